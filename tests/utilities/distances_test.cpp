// Distances: horizon, geographical range and the three vertical-angle methods, with the
// heights, the dip and the index correction they are reduced with.
#include <gtest/gtest.h>

#include <cmath>

#include "numtext/angles.h"
#include "utilities/core/distances.h"

using namespace utilities;

namespace {

// Builds inputs that hold only a height of eye. The unit goes through the same parser the window's
// unit list uses, so it takes that list's item texts (metres as "m ", with its blank).
DistanceInputs Eye(const char *he, const char *unit = "ft") {
  DistanceInputs in;
  in.HEText = he;
  in.HEUnit = almanac::ParseHeightUnit(unit);
  return in;
}

// Flattens every item of every printed line into "column:text", in print order, so that one
// comparison checks both wording and placement.
std::vector<std::string> Texts(const DistanceResult &r) {
  std::vector<std::string> out;
  for (const DistanceLine &l : r.Lines)
    for (const DistanceLine::Item &i : l.Items)
      out.push_back(std::to_string(i.Column) + ":" + i.Text);
  return out;
}

}  // namespace

TEST(Distances, HorizonAndGeographicalRange) {
  DistanceInputs in = Eye("9");
  EXPECT_EQ(Texts(CalculateDistance(in)),
            (std::vector<std::string>{"54:Distance of the Horizon", "56:3.5 nm = 4.0 mi"}));
  // The same inputs are reused: the eye height of 9 ft stays, and the object height of 100 ft is
  // added for the range.
  in.Method = DistanceMethod::GeographicRange;
  in.HOText = "100";
  EXPECT_EQ(
      Texts(CalculateDistance(in)),
      (std::vector<std::string>{"49:Geographical Range of Visibility", "55:15.2 nm = 17.5 mi"}));
}

// One height as typed, with what it must come to in feet and the dip that is expected for it.
struct HeightCase {
  const char *text, *unit;
  double feet;
  double dip;  // arcmin, for the dip taken at this height
};
// Metres and centimetres are turned into feet through 3.28095 per metre. The 1.6 m and 1.7 m rows
// expect different coefficients on the root, and 170 cm must give exactly the dip of 1.7 m.
const HeightCase kHeights[] = {
    {"2", "m ", 6.5619, 1.76 * std::sqrt(2.0)},
    {"24", "in", 2, 1.4},
    {"61", "cm", 2.0013795, 1.79 * 0.6},
    {"5", "ft", 5, 2.15},
    {"7.6", "ft", 7.6, 2.64},
    {"7.7", "ft", 7.7, 0.970003 * std::sqrt(7.7)},
    {"1.6", "m ", 1.6 * 3.28095, 1.79 * std::sqrt(1.6)},
    {"1.7", "m ", 1.7 * 3.28095, 1.76 * std::sqrt(1.7)},
    {"30", "in", 2.5, 1.525},
    {"170", "cm", 170 * 0.0328095, 1.76 * std::sqrt(1.7)},
};

TEST(Distances, HeightsInFeetAndTheDipTheyTake) {
  for (const HeightCase &c : kHeights) {
    SCOPED_TRACE(std::string(c.text) + " " + c.unit);
    const Heights h = HeightConversion(Eye(c.text, c.unit));
    EXPECT_NEAR(h.he, c.feet, 1e-5);
    // The dip is taken from the height and unit system that HeightConversion hands on, not from
    // the feet. The 1e-9 bound means each row's formula must match, not merely its rounded value.
    EXPECT_NEAR(Dip(h.DipHeight, h.Metric), c.dip, 1e-9);
  }
  EXPECT_NEAR(Dip(5, false), 2.15, 1e-12);
  EXPECT_NEAR(Dip(7.6, false), 2.64, 1e-12);
  // 0.970003 × √7.7 is 2.6917, which rounds to 2.69.
  EXPECT_NEAR(std::round(Dip(7.7, false) * 100) / 100, 2.69, 1e-12);
  // 1.79 × √1.6 is 2.2642 and 1.76 × √1.7 is 2.2948, which round to 2.26 and 2.29.
  EXPECT_NEAR(std::round(Dip(1.6, true) * 100) / 100, 2.26, 1e-12);
  EXPECT_NEAR(std::round(Dip(1.7, true) * 100) / 100, 2.29, 1e-12);
}

struct IndexCase {
  const char *deg, *min, *kind;
  double ic;
};
// An off-arc reading of d°m' is expected to give +(60d − m)'. So 2°22.3' gives 97.7', the same as
// an off-arc value of 1°37.7'. On the arc, the minutes are subtracted.
const IndexCase kIndex[] = {
    {"3", "0", "off the arc (rdg.)", 180},     {"1", "0", "off the arc (rdg.)", 60},
    {"2", "22.3", "off the arc (rdg.)", 97.7}, {"1", "37.7", "off the arc (val.)", 97.7},
    {"0", "2.5", "on the arc", -2.5},
};

TEST(Distances, IndexCorrection) {
  for (const IndexCase &c : kIndex) {
    DistanceInputs in;
    in.IEDegText = c.deg;
    in.IEMinText = c.min;
    in.IESide = almanac::ParseIndexErrorSide(c.kind);
    // AltitudeCorrection is called with an angle of 0, so IC alone shows the index error's sign
    // and size in minutes.
    EXPECT_NEAR(AltitudeCorrection(in, 0).IC, c.ic, 1e-9) << c.deg << " " << c.min << " " << c.kind;
  }
}

TEST(Distances, VerticalAngleMethods) {
  // Waterline to top: 100 ft at 0°30.0' is 100 / tan 0.5° / 6076.1154 nm.
  DistanceInputs in;
  in.Method = DistanceMethod::WaterlineTop;
  in.HOText = "100";
  in.HsMinText = "30";
  DistanceResult r = CalculateDistance(in);
  EXPECT_EQ(r.Message, "");
  // 100 / tan 0.5° is 11458.7 ft, or 1.8858 nm, which prints as 1.89 nm and 2.17 mi.
  EXPECT_NEAR(r.D, 100 / std::tan(0.5 * numtext::kPi / 180) / 6076.1154, 1e-12);
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"55:Distance to Object", "55:1.89 nm = 2.17 mi",
                                                "49:(Corrected Vertical Angle 0\u00B030.0')"}));

  // Waterline to sea horizon, 9 ft, 1°00.0'.
  in = Eye("9");
  in.Method = DistanceMethod::WaterlineSea;
  in.HsDegText = "1";
  r = CalculateDistance(in);
  // The expected distance is rebuilt step by step, so r.D must follow the same formula to 1e-9.
  const double h = 9 / 6076.1154, s = std::sqrt(h / 3440.1 * 1.6558),
               t = std::tan(numtext::kPi / 180);
  const double u = (t + s) * (1 - s * t);
  const double D = (3440.1 * u - std::sqrt(3440.1 * u * 3440.1 * u - 2 * h * 3440.1 * 0.8279)) *
                   2025.3718 / 0.8279;
  EXPECT_NEAR(r.D, D, 1e-9);
  ASSERT_EQ(r.Lines.size(), 3u);
  EXPECT_EQ(r.Lines[1].Items[0].Column, 49);
  // At this short range the second line gives the distance in yards.
  EXPECT_NE(r.Lines[1].Items[0].Text.find(" yards = "), std::string::npos);

  // Sea horizon to top: both heights 0 give no distance at any positive angle.
  in = DistanceInputs{};
  in.Method = DistanceMethod::SeaHorizonTop;
  in.HsDegText = "5";
  r = CalculateDistance(in);
  EXPECT_EQ(Texts(r)[1], "55:0.0 nm = 0.0 mi");
}

TEST(Distances, Refusals) {
  DistanceInputs in = Eye("20");
  in.Method = DistanceMethod::SeaHorizonTop;
  // An eye height of 20 ft above an object of 10 ft is refused by this method only.
  in.HOText = "10";
  EXPECT_EQ(CalculateDistance(in).Message, kEyeAboveObjectMessage);
  // Below the eye is accepted by the other methods.
  in.Method = DistanceMethod::GeographicRange;
  EXPECT_EQ(CalculateDistance(in).Message, "");

  in.Method = DistanceMethod::WaterlineTop;
  // An empty hs reads as 0, so the corrected angle is not above zero.
  EXPECT_EQ(CalculateDistance(in).Message, kAngleNotAboveZeroMessage);  // hs empty: 0
  in.Method = DistanceMethod::WaterlineSea;
  EXPECT_EQ(CalculateDistance(in).Message, kAngleNotAboveZeroMessage);
  in.HsDegText = "89";
  in.IEDegText = "9";
  // An off-arc value of 9° on 89° takes the corrected angle past 90°.
  in.IESide = almanac::IndexErrorSide::OffTheArcValue;
  EXPECT_EQ(CalculateDistance(in).Message, "Corrected altitude cannot exceed 90\u00BA");
  // Sea horizon to top takes a negative angle.
  in = DistanceInputs{};
  in.Method = DistanceMethod::SeaHorizonTop;
  in.HOText = "100";
  // With hs empty, the 30' of index error leaves a corrected angle of −0°30.0'. Sea horizon to top
  // accepts it.
  in.IEMinText = "30";
  DistanceResult r = CalculateDistance(in);
  EXPECT_EQ(r.Message, "");
  EXPECT_EQ(r.Lines[2].Items[0].Text, "(Corrected Vertical Angle -0\u00B030.0')");
}

// Near 90° the waterline-to-sea-horizon formula has no distance: a message, not a fault.
TEST(Distances, WaterlineToSeaHorizonNear90HasNoDistance) {
  EXPECT_FALSE(WaterlineSeaDistance(100, 89.9).has_value());
  // A height of 9999 m, given in feet, has no distance already at 88.5°.
  EXPECT_FALSE(WaterlineSeaDistance(9999 * 3.28095, 88.5).has_value());
  EXPECT_TRUE(WaterlineSeaDistance(100, 80).has_value());
  DistanceInputs in = Eye("100");
  in.Method = DistanceMethod::WaterlineSea;
  in.HsDegText = "89";
  // 89°55' from 100 ft gives the no-distance message and prints nothing.
  in.HsMinText = "55";
  const DistanceResult r = CalculateDistance(in);
  EXPECT_EQ(r.Message, kNoDistanceMessage);
  EXPECT_TRUE(r.Lines.empty());
}

// -1°30.0' prints one minus sign; -1°59.96' prints as minus 2°00.0'.
TEST(Distances, CorrectedAngleLineCarriesSixtyMinutes) {
  DistanceInputs in;
  in.Method = DistanceMethod::SeaHorizonTop;
  in.HOText = "10";
  in.IEDegText = "1";
  in.IEMinText = "30";
  EXPECT_EQ(CalculateDistance(in).Lines[2].Items[0].Text,
            "(Corrected Vertical Angle -1\u00B030.0')");
  // −1°59.96' rounds to 60.0', which carries into the degrees as −2°00.0'.
  in.IEMinText = "59.96";
  EXPECT_EQ(CalculateDistance(in).Lines[2].Items[0].Text,
            "(Corrected Vertical Angle -2\u00B000.0')");
}

// Sea horizon to top from 3 ft, the top 500 ft, hs 0°01.6': the corrected angle lies a hair below
// zero and prints as 0°00.0', without a sign.
TEST(Distances, ACorrectedAngleThatPrintsAsZeroHasNoSign) {
  DistanceInputs in = Eye("3");
  in.Method = DistanceMethod::SeaHorizonTop;
  in.HOText = "500";
  in.HsMinText = "1.6";
  const DistanceResult r = CalculateDistance(in);
  ASSERT_EQ(r.Message, "");
  // The angle is negative, but it rounds to 0°00.0', and that is printed without a minus sign.
  EXPECT_LT(r.Angle.A, 0);
  EXPECT_EQ(r.Lines[2].Items[0].Text, "(Corrected Vertical Angle 0\u00B000.0')");
}
