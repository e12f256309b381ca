// Planner inputs: range rules of the boxes, the DR position and the zone description.
#include <gtest/gtest.h>

#include "planner/core/inputs.h"

using namespace planner;

namespace {

// One row per box edit: the box, its text, the zone option, and what OnChange is expected to
// report.
struct ChangeCase {
  PlannerBox box;
  const char *text;
  ZoneOption zone;
  bool outOfRange;
  MinutesBoxAction minutes;
  IndicatorAction indicator;
};

// Latitude 90 and longitude 180 empty and lock the minutes, since no minutes can follow them; an
// out-of-range 91 leaves the minutes enabled as typed.
const ChangeCase kChanges[] = {
    {PlannerBox::LDeg, "90", ZoneOption::Auto, false, MinutesBoxAction::EmptyAndLock,
     IndicatorAction::None},
    {PlannerBox::LDeg, "9", ZoneOption::Auto, false, MinutesBoxAction::EnableNormal,
     IndicatorAction::None},
    {PlannerBox::LDeg, "91", ZoneOption::Auto, true, MinutesBoxAction::EnableKeep,
     IndicatorAction::None},
    {PlannerBox::LoDeg, "180", ZoneOption::Auto, false, MinutesBoxAction::EmptyAndLock,
     IndicatorAction::None},
    {PlannerBox::LMin, "59.9", ZoneOption::Auto, false, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::LMin, "60", ZoneOption::Auto, true, MinutesBoxAction::None, IndicatorAction::None},
    {PlannerBox::LMin, "12,5", ZoneOption::Auto, false, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::ZDh, "-14", ZoneOption::Manual, false, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::ZDh, "-15", ZoneOption::Manual, true, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::ZDh, "-15", ZoneOption::Auto, false, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::Time, "2360", ZoneOption::Auto, true, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::Time, "2400", ZoneOption::Auto, true, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::Time, "236", ZoneOption::Auto, false, MinutesBoxAction::None,
     IndicatorAction::Hide},
    {PlannerBox::Time, "", ZoneOption::Auto, false, MinutesBoxAction::None,
     IndicatorAction::RunWarning},
    {PlannerBox::Time, "2359", ZoneOption::Auto, false, MinutesBoxAction::None,
     IndicatorAction::RunWarning},
    {PlannerBox::Year, "1900", ZoneOption::Auto, true, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::Year, "190", ZoneOption::Auto, false, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::HighAz, "361", ZoneOption::Auto, true, MinutesBoxAction::None,
     IndicatorAction::None},
    {PlannerBox::MinimumAltitude, "90", ZoneOption::Auto, false, MinutesBoxAction::None,
     IndicatorAction::None},
};

}  // namespace

TEST(PlannerInputs, ChangeHandlers) {
  for (const ChangeCase &c : kChanges) {
    SCOPED_TRACE(c.text);
    const ChangeEffect e = OnChange(c.box, c.text, c.zone);
    EXPECT_EQ(e.OutOfRange, c.outOfRange);
    EXPECT_EQ(e.Minutes, c.minutes);
    EXPECT_EQ(e.Indicator, c.indicator);
  }
  // A new year asks for the date check, longitude minutes ask for the automatic zone, and under UT
  // the zone box takes the locked colour.
  EXPECT_TRUE(OnChange(PlannerBox::Year, "2024", ZoneOption::Auto).RunCheckDate);
  EXPECT_TRUE(OnChange(PlannerBox::LoMin, "5", ZoneOption::Auto).RunAutoZD);
  EXPECT_EQ(OnChange(PlannerBox::ZDh, "0", ZoneOption::UT).Colour, BackColour::Locked);
  EXPECT_EQ(OnChange(PlannerBox::ZDh, "0", ZoneOption::Manual).Colour, BackColour::Normal);
}

// Checked on leaving a box: here an incomplete time and an empty year are refused, an empty time
// is accepted, and 59.95 longitude minutes are refused.
TEST(PlannerInputs, ValidationKeepsTheFocus) {
  struct Case {
    PlannerBox box;
    const char *text;
    bool refuses;
  };
  const Case cases[] = {
      {PlannerBox::ZDh, "-14", false},    {PlannerBox::ZDh, "-15", true},
      {PlannerBox::ZDh, "12", false},     {PlannerBox::Time, "236", true},
      {PlannerBox::Time, "", false},      {PlannerBox::Time, "0000", false},
      {PlannerBox::Time, "2360", true},   {PlannerBox::Time, "2400", true},
      {PlannerBox::Time, "2359", false},  {PlannerBox::Year, "", true},
      {PlannerBox::Year, "1900", true},   {PlannerBox::Year, "2099", false},
      {PlannerBox::LDeg, "91", true},     {PlannerBox::LoDeg, "180", false},
      {PlannerBox::LoMin, "59.95", true}, {PlannerBox::LowAz, "360", false},
  };
  for (const Case &c : cases) EXPECT_EQ(ValidationRefuses(c.box, c.text), c.refuses) << c.text;
}

TEST(PlannerInputs, KeyFilters) {
  // The arguments after the key are the box text, the cursor position and the selection length;
  // character 8 is backspace.
  EXPECT_TRUE(KeyAccepted(PlannerBox::LDeg, '7', "", 0, 0));
  EXPECT_FALSE(KeyAccepted(PlannerBox::LDeg, '.', "", 0, 0));
  EXPECT_FALSE(KeyAccepted(PlannerBox::Time, '\r', "12", 2, 0));
  EXPECT_TRUE(KeyAccepted(PlannerBox::Time, 8, "12", 2, 0));
  // One decimal point only, unless the existing point lies within the selection, which the key
  // replaces.
  EXPECT_TRUE(KeyAccepted(PlannerBox::LMin, '.', "12", 2, 0));
  EXPECT_FALSE(KeyAccepted(PlannerBox::LMin, '.', "1.2", 3, 0));
  EXPECT_TRUE(KeyAccepted(PlannerBox::LMin, '.', "1.2", 1, 1));  // the point is selected
  EXPECT_FALSE(KeyAccepted(PlannerBox::LMin, ',', "12", 2, 0));
  // A minus is accepted only at position 0.
  EXPECT_TRUE(KeyAccepted(PlannerBox::ZDh, '-', "-5", 0, 0));
  EXPECT_FALSE(KeyAccepted(PlannerBox::ZDh, '-', "5", 1, 0));
  EXPECT_EQ(MaxLength(PlannerBox::LoDeg), 3);
  EXPECT_EQ(ToolTip(PlannerBox::ZDh), "Range -14 to +12.  Lo E is -.");
  EXPECT_EQ(ToolTip(PlannerBox::Time), "");
}

TEST(PlannerInputs, LatLong) {
  PlannerInputs in;
  in.LDeg = "90";
  in.L = numtext::Hemisphere::S;
  in.LoDeg = "74";
  in.LoMin = "30,0";
  in.Lo = numtext::Hemisphere::E;
  // 90 S is read as -89.999999999 and not -90; an east longitude is negative, so 74 30 E gives
  // -74.5, and the comma minutes are shown back as "30.0".
  LatLongResult r = LatLong(in);
  EXPECT_EQ(r.DRL, -89.999999999);
  EXPECT_EQ(r.DRLo, -74.5);
  EXPECT_EQ(r.LoMinText, "30.0");
  in.LDeg = "40";
  in.LMin = "12,5";
  in.L = numtext::Hemisphere::N;
  r = LatLong(in);
  // 40 degrees and 12.5 minutes give 40 + 12.5 / 60 = 40.2083 degrees.
  EXPECT_DOUBLE_EQ(r.DRL, 40.0 + 12.5 / 60.0);
}

TEST(PlannerInputs, ZoneDescription) {
  PlannerInputs in;
  in.LoDeg = "74";
  in.Lo = numtext::Hemisphere::W;
  almanac::AlmanacInstant t;
  // Under Auto the zone comes from the longitude: 74 W gives +5 and 74 E gives -5; Manual gives no
  // text.
  EXPECT_EQ(AutoZoneText(in, t).value(), "+5");
  in.Lo = numtext::Hemisphere::E;
  EXPECT_EQ(AutoZoneText(in, t).value(), "-5");
  in.Zone = ZoneOption::Manual;
  EXPECT_FALSE(AutoZoneText(in, t).has_value());
  in.Zone = ZoneOption::UT;
  in.ZDh = "+5";
  in.DST = true;
  // The UT option gives zone "0" and no daylight saving, whatever is typed in those boxes.
  const almanac::ZoneDateInput z = ZoneDateOf(in);
  EXPECT_EQ(z.ZDh, "0");
  EXPECT_FALSE(z.DST);
  // 0730 is 7 x 3600 + 30 x 60 = 27000 seconds.
  EXPECT_EQ(DesiredZoneSeconds("0730"), 27000);
  EXPECT_EQ(DesiredZoneSeconds("0000"), 0);
}
