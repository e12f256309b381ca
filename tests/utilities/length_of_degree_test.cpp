// Length of a degree on the sphere and on the WGS84 spheroid.
#include <gtest/gtest.h>

#include "numtext/numtext.h"
#include "utilities/core/length_of_degree.h"

using namespace utilities;

namespace {
// Turns one DegreeLength into the four texts a table row shows. Feet and meters are whole numbers
// and both kinds of miles have three decimals, so the checks compare printed figures rather than
// doubles.
std::vector<std::string> Shown(const DegreeLength &d) {
  using numtext::FormatSingle;
  return {FormatSingle(d.Feet, "#0"), FormatSingle(d.Meters, "#0"),
          FormatSingle(d.StatuteMiles, "#0.000"), FormatSingle(d.NauticalMiles, "#0.000")};
}
using V = std::vector<std::string>;
}  // namespace

TEST(LengthOfDegree, TheCheckValues) {
  DegreeLengths l = LengthsOfDegree(0);
  // On the sphere a degree of latitude is 60 nautical miles at every latitude, that is 60 × 1852 =
  // 111120 m, so the sphere rows repeat at 0 and 45.
  EXPECT_EQ(Shown(l.SphereLat), (V{"364567", "111120", "69.047", "60.000"}));
  EXPECT_EQ(Shown(l.WGS84Lat), (V{"362777", "110574", "68.708", "59.705"}));
  EXPECT_EQ(Shown(l.SphereLo), (V{"364567", "111120", "69.047", "60.000"}));
  EXPECT_EQ(Shown(l.WGS84Lo), (V{"365221", "111319", "69.171", "60.108"}));

  l = LengthsOfDegree(45);
  EXPECT_EQ(Shown(l.SphereLat), (V{"364567", "111120", "69.047", "60.000"}));
  EXPECT_EQ(Shown(l.WGS84Lat), (V{"364605", "111132", "69.054", "60.006"}));
  // The sphere's degree of longitude is the latitude degree times cos 45: 111120 × 0.70711 ≈ 78574
  // m and 60 × 0.70711 ≈ 42.426 nautical miles.
  EXPECT_EQ(Shown(l.SphereLo), (V{"257788", "78574", "48.823", "42.426"}));
  EXPECT_EQ(Shown(l.WGS84Lo), (V{"258684", "78847", "48.993", "42.574"}));

  l = LengthsOfDegree(90);
  EXPECT_EQ(Shown(l.WGS84Lat), (V{"366450", "111694", "69.403", "60.310"}));
  // At 90 the meridians meet, so both longitude lengths print as zero.
  EXPECT_EQ(Shown(l.SphereLo), (V{"0", "0", "0.000", "0.000"}));
  EXPECT_EQ(Shown(l.WGS84Lo), (V{"0", "0", "0.000", "0.000"}));
}

TEST(LengthOfDegree, TableLayout) {
  const std::vector<DegreeLengthLine> t = DegreeLengthTable(LengthsOfDegree(0));
  // The 13 lines are the title, a blank line, the column header, then a heading and four unit rows
  // for latitude and the same again for longitude.
  ASSERT_EQ(t.size(), 13u);
  EXPECT_EQ(t[0].Items[0].Column, 14);
  EXPECT_EQ(t[0].Items[0].Text, "Length of a Degree at Specified Latitude");
  EXPECT_TRUE(t[1].Items.empty());
  EXPECT_EQ(t[2].Items[1].Column, 50);
  EXPECT_EQ(t[3].Items[0].Text, "Length of a degree of latitude");
  EXPECT_EQ(t[8].Items[0].Text, "Length of a degree of longitude");
  // Each unit row puts its label at column 5, the sphere figure at 35 and the WGS84 figure at 54.
  for (int i : {4, 5, 6, 7, 9, 10, 11, 12}) {
    EXPECT_EQ(t[i].Items[0].Column, 5);
    EXPECT_EQ(t[i].Items[1].Column, 35);
    EXPECT_EQ(t[i].Items[2].Column, 54);
  }
  EXPECT_EQ(t[12].Items[0].Text, "Nautical Miles");
  EXPECT_EQ(t[12].Items[2].Text, "60.108");
}
