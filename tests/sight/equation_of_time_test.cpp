/*
 * Tests the equation-of-time press that follows a sight reduction. Each case reduces a sight of 15
 * March 2024 with ReduceSight, which fills a SightState. EquationOfTimePress then reads that state
 * for the other Sun's symbol and angle and for the equation in seconds and as text. When ERFA is
 * built in, both are checked against a reference Sun.
 */
#include "sight/core/equation_of_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reference_sky.h"

using namespace sight;

namespace {

// Only zone time, body and list item vary; zone +5 and the longitude 70°15.2' fix UT and lo below.
SightInputs SightAt(const char *zoneTime, const char *body, int item) {
  SightInputs in;
  in.DayText = "15";
  in.Month = 3;
  in.MonthText = "Mar";
  in.YearText = "2024";
  in.TimeText = zoneTime;
  in.ZDhText = "+5";
  in.LDegText = "41";
  in.LoDegText = "70";
  in.LoMinText = "15.2";
  in.HsDegText = "35";
  in.HEText = "16";
  in.BodyName = body;
  in.BodyItem = item;
  return in;
}

}  // namespace

TEST(EquationOfTime, TheOtherSunAndTheValue) {
  struct Case {
    const char *zt, *body;
    int item;
    const char *symbol;
    int uh, um, us;
  };
  const Case cases[] = {
      {"143012", "Sun", 64, "O", 19, 30, 12},
      {"143012", "Vega", 49, "o", 19, 30, 12},
      {"070500", "Sun", 64, "O", 12, 5, 0},  // the apparent Sun just east of Greenwich
      {"070500", "Moon", 62, "o", 12, 5, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.body << " " << c.zt);
    SightState state;
    const ReduceResult r = ReduceSight(SightAt(c.zt, c.body, c.item), state);
    ASSERT_EQ(r.Stop, ReduceStop::None);
    const EquationOfTime e = EquationOfTimePress(state);
    EXPECT_EQ(e.OtherSun.Label, c.symbol);
    // UT is the zone time plus the +5 zone: 14-30-12 gives 19-30-12.
    const double ut = c.uh + c.um / 60.0 + c.us / 3600.0;
    const double lo = 70 + 15.2 / 60;
    if (std::string(c.symbol) == "O") {
      EXPECT_NEAR(e.OtherSun.AngleDeg, 15 * ut - lo - 90, 1e-9);
    }
    // Mid-March the apparent Sun runs some 8.7 minutes behind the mean Sun.
    EXPECT_NEAR(e.EqTSeconds, -523, 8);
    EXPECT_EQ(e.Text.substr(0, 6), "(-)08m");
#if ZEN_HAVE_ERFA
    const reference::Place sun = reference::Sun(reference::At(2024, 3, 15, c.uh, c.um, c.us));
    // The Sun's GHA times 240 gives seconds of time; the mean Sun's is (UT − 12) h, and the
    // difference is folded into ±12 h.
    double eqt = sun.GHA * 240 - (ut - 12) * 3600;
    if (eqt > 43200) eqt -= 86400;
    if (eqt < -43200) eqt += 86400;
    EXPECT_NEAR(e.EqTSeconds, eqt, 1.5);
    if (std::string(c.symbol) == "o") {
      EXPECT_NEAR(e.OtherSun.AngleDeg, sun.GHA - lo + 90, 0.01);
    }
#endif
  }
}

TEST(EquationOfTime, TheRecordsOfTheReductionStayAsTheyWere) {
  SightState state;
  ReduceSight(SightAt("143012", "Vega", 49), state);
  const double lha = state.Hours.LHA;
  // The press must leave the body number and LHA of the reduction unchanged.
  EquationOfTimePress(state);
  EXPECT_EQ(state.Place.BodyNumber, 49);
  EXPECT_EQ(state.Hours.LHA, lha);
}
