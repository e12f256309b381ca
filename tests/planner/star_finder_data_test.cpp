// The star finder data table's columns, and the helper catalogue as the planner reads it.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "numtext/numtext.h"
#include "planner/core/helper_catalogue.h"
#include "planner/core/helpers.h"
#include "planner/core/star_finder_data.h"
#include "support/text_columns.h"

using namespace planner;

namespace {

using wtest::At;

// Each case sets the zone option, minutes string and ZD, then names a zero-based line of the
// printed page, a starting column on it and the text expected there.
struct DataCase {
  const char *what;
  ZoneOption zone;
  const char *zdm;
  double ZD;
  int line;
  int column;
  const char *text;
};

}  // namespace

// The inputs and state are the same for every case except the zone fields, so each case checks one
// slice of one line of the same data page.
TEST(StarFinderData, Columns) {
  const DataCase cases[] = {
      {"latitude", ZoneOption::Auto, "00", 5, 0, 57, "5\u00B003.2'N "},
      {"time", ZoneOption::Auto, "00", 5, 1, 15, "1830"},
      {"zone +5 under Auto", ZoneOption::Auto, "00", 5, 2, 11, "(+) 05"},
      {"manual -9 h 30 min", ZoneOption::Manual, "30", -9.5, 2, 11, "(-) 0930"},
      {"manual +5 h 30 min with DST", ZoneOption::Manual, "30", 4.5, 2, 11, "(+) 0430"},
      {"UT", ZoneOption::UT, "00", 0, 2, 11, "( ) 00"},
      {"UT of the instant", ZoneOption::Auto, "00", 5, 3, 15, "2330"},
      {"Greenwich date of the 15th", ZoneOption::Auto, "00", 5, 4, 14, " 15 Mar 2024"},
      {"GHA Aries", ZoneOption::Auto, "00", 5, 6, 16, "112\u00B004.0'"},
      {"DR Lo west", ZoneOption::Auto, "00", 5, 7, 1, "DR Lo       (-) 74\u00B030.0'W "},
      {"LHA Aries 7.26", ZoneOption::Auto, "00", 5, 8, 18, "7\u00B015.6' = 7.3\u00B0"},
      {"GHA Moon", ZoneOption::Auto, "00", 5, 10, 62, "45\u00B000.0'"},
      {"RA Sun", ZoneOption::Auto, "00", 5, 11, 16, "355\u00B012.3' = 355.2\u00B0"},
      {"zero declination", ZoneOption::Auto, "00", 5, 12, 16, "0.0\u00B0 "},
      {"Moon's declination", ZoneOption::Auto, "00", 5, 12, 61, "18.4\u00B0N"},
      {"planet heading", ZoneOption::Auto, "00", 5, 14, 1, "Planet"},
      {"Venus SHA, RA, Dec", ZoneOption::Auto, "00", 5, 15, 16, "25.3\u00B0"},
      {"Mars SHA: point in 18", ZoneOption::Auto, "00", 5, 16, 17, "5.0\u00B0"},
      {"Mars RA: point in 38", ZoneOption::Auto, "00", 5, 16, 35, "355.0\u00B0"},
      {"Mars Dec: point in 54", ZoneOption::Auto, "00", 5, 16, 52, "12.5\u00B0S"},
  };
  for (const DataCase &c : cases) {
    SCOPED_TRACE(c.what);
    PlannerInputs in;
    in.Date = {"15", 3, "2024"};
    in.Time = "1830";
    in.LDeg = "5";
    in.LMin = "03.2";
    in.LoDeg = "74";
    in.LoMin = "30";
    in.Zone = c.zone;
    in.ZDm = c.zdm;
    PlannerState s;
    s.Inst.ZD = c.ZD;
    s.Inst.UTh = 23;
    s.Inst.UTm = 30;
    s.Inst.GDay = 15;
    s.Inst.GMonthName = "Mar";
    s.Inst.GYear = 2024;
    s.Alt.DRLo = 74.5;
    s.Earth.GHAAriesDeg = 112;
    s.Earth.GHAAriesMin = 4.0;
    // LHA Aries 7.26 degrees prints as 7°15.6' = 7.3°: the minutes come from the LHAAriesMin
    // field, and the decimal is the value rounded to one place.
    s.Earth.LHAAries = 7.26;
    s.Earth.LHAAriesDeg = 7;
    s.Earth.LHAAriesMin = 15.6;
    s.SS[1] = {4.8, 20, 355.2, 355, 12.3, " ", 0, 20, 0};
    s.SS[2] = {300, 45, 60, 60, 0, "N", 18.4, 45, 0};
    s.SS[3] = {25.3, 0, 334.7, 334, 42, "S", 11.2, 0, 0};
    s.SS[4] = {5.0, 0, 355.0, 355, 0, "S", 12.5, 0, 0};
    const numtext::PrintPage b = DisplayData(in, LatLong(in), s);
    // Fixing the first op's y at 3500 and the count at 19 lines pins the layout, so the line
    // indices in the cases stay meaningful.
    ASSERT_EQ(b.Ops().front().y, 3500);
    ASSERT_EQ(b.Read().size(), 19u);
    const std::string line = b.Read()[static_cast<std::size_t>(c.line)].Text;
    // The slice's width comes from numtext::Len of the expected text, not from its byte count. The
    // whole line is streamed on failure.
    EXPECT_EQ(At(line, c.column, numtext::Len(c.text)), c.text) << line;
  }
}

TEST(HelperCatalogue, Rows) {
  const std::vector<HelperStar> &h = HelperCatalogue();
  ASSERT_EQ(h.size(), 70u);
  // Southern declinations with the sign on the degrees or, at 0 degrees, on the minutes.
  EXPECT_NEAR(HelperDec(h[15]), -(1 + 56 / 60.0 + 34 / 3600.0), 1e-12);
  // This entry has 0 degrees, so its southern sign rides on the minutes, giving -(17'57").
  EXPECT_NEAR(HelperDec(h[16]), -(17 / 60.0 + 57 / 3600.0), 1e-12);
  EXPECT_NEAR(HelperDec(h[67]), -(49 / 60.0 + 17 / 3600.0), 1e-12);
  // RA is stored as hours, minutes and seconds, and multiplying by 15 gives degrees: 11h01m50s
  // becomes about 165.458 degrees.
  EXPECT_NEAR(HelperRA(h[0]), 15 * (11 + 1 / 60.0 + 50 / 3600.0), 1e-12);
  // One star twice.
  EXPECT_EQ(HelperRA(h[46]), HelperRA(h[48]));
  EXPECT_EQ(HelperDec(h[46]), HelperDec(h[48]));
  EXPECT_EQ(h[46].Magnitude, h[48].Magnitude);
  // The starting values of 99 and -99 lie outside any magnitude, so the first star replaces both.
  double low = 99, high = -99;
  for (const HelperStar &star : h) {
    low = std::min(low, star.Magnitude);
    high = std::max(high, star.Magnitude);
    // Every magnitude in the catalogue, from 1.3 to 5.5, must map to a group above zero.
    EXPECT_GT(HelperGroup(star.Magnitude), 0);
  }
  EXPECT_EQ(low, 1.3);
  EXPECT_EQ(high, 5.5);
}
