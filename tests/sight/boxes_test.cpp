/*
 * Checks, column by column, the text that DisplayLOC and DisplayPolaris lay out for the
 * law-of-cosines box and the Polaris box. Box() builds one law-of-cosines input whose decimal
 * values and their degree and minute parts agree. Each test changes a few fields of it and reads
 * slices of the returned TextBlock lines with At, by a column counted from 1 and a width. The
 * expected widths count the degree sign as one character.
 */
#include "sight/core/boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/text_columns.h"

using namespace sight;
using wtest::At;

namespace {

// Each value agrees with its parts. LHA 35.123456° is 35°07.4', since 0.123456 × 60 = 7.41. Lat 41
// + 30.5/60 = 41.508333 is printed as 41.50833. Hc 30.123456° matches its parts in the same way.
LocBoxInput Box() {
  LocBoxInput in;
  in.LHA = 35.123456;
  in.LHADeg = 35;
  in.LHAMin = 7.4;
  in.LDegText = "41";
  in.LatMinText = "30.5";
  in.LName = numtext::Hemisphere::N;
  in.Lat = 41 + 30.5 / 60;
  // A negative total declination is a south one. It prints as 12°03.5'S in the degree column and
  // as 12.05833 in the decimal column.
  in.TotDE = -(12 + 3.5 / 60);
  in.TotDEDeg = 12;
  in.TotDEMin = 3.5;
  in.Loc.Hc = 30.123456;
  in.Loc.HcDeg = 30;
  in.Loc.HcMin = 7.4;
  in.Loc.Z = 123.456;
  // Zn 237 is 360 − 123.456 = 236.544, rounded. This is consistent with the west LHA, which shows
  // Z as "N 123.5° W".
  in.Loc.ZN = 237;
  in.Loc.Intercept = 2.3;
  // Ho is held in minutes of arc (30 × 60 + 9.7 = 1809.7) beside its degree and minute parts. The
  // intercept 2.3 is Ho 30°09.7' less Hc 30°07.4'.
  in.Ho = 30 * 60 + 9.7;
  in.HoDeg = 30;
  in.HoMin = 9.7;
  in.EP.EPLat = 41.49;
  in.EP.EPLatDeg = 41;
  in.EP.EPLatMin = 29.4;
  in.EP.EPLo = 70.1;
  in.EP.EPLoDeg = 70;
  in.EP.EPLoMin = 6.0;
  return in;
}

}  // namespace

TEST(LawOfCosinesBox, ColumnsOfTheBox) {
  const TextBlock b = DisplayLOC(Box());
  EXPECT_EQ(b.TopTwips, 6460);
  ASSERT_EQ(b.Lines.size(), 10u);
  const auto &L = b.Lines;
  EXPECT_EQ(At(L[0], 23, 9), "INTERCEPT");
  EXPECT_EQ(At(L[1], 45, 3), "LHA");
  EXPECT_EQ(At(L[1], 50, 8), "35\u00B007.4'");
  EXPECT_EQ(At(L[1], 60, 12), "-------> LHA");
  // The decimal LHA is rounded to five places: 35.123456 becomes 35.12346.
  EXPECT_EQ(At(L[1], 78, 9), "35.12346\u00B0");
  EXPECT_EQ(At(L[2], 50, 10), "41\u00B030.5'N ");
  EXPECT_EQ(At(L[2], 60, 16), "-------> Lat (+)");
  EXPECT_EQ(At(L[2], 78, 8), "41.50833");
  EXPECT_EQ(At(L[3], 50, 9), "12\u00B003.5'S");
  EXPECT_EQ(At(L[3], 60, 16), "-------> Dec (-)");  // south declination, north latitude
  EXPECT_EQ(At(L[3], 78, 8), "12.05833");
  EXPECT_EQ(
      L[4],
      "(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->   Hc 30.12346\u00B0");
  EXPECT_EQ(
      L[5],
      "(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->   Z  N 123.5\u00B0 W");
  EXPECT_EQ(L[6], "Hc  30\u00B007.4'");  // degrees end in column 6
  EXPECT_EQ(L[7], "Ho  30\u00B009.7'");
  // A positive intercept reads as toward: "T", with Ho > Hc.
  EXPECT_EQ(At(L[8], 1, 30), " a      2.3 nm T  Ho > Hc....T");
  EXPECT_EQ(At(L[8], 70, 7), "Zn 237\u00B0");
}

TEST(LawOfCosinesBox, EdgeCases) {
  // A negative Hc between 0 and -1 degree: "-" in column 5, 0 in column 6.
  LocBoxInput in = Box();
  // Hc of −0.5° is carried as 0 degrees and −30 minutes. The sign lives in the minutes when the
  // degrees are zero, and the line prints "-0".
  in.Loc.Hc = -0.5;
  in.Loc.HcDeg = 0;
  in.Loc.HcMin = -30.0;
  in.Loc.Intercept = 0;
  // A zero Zn prints with three digits, as 000.
  in.Loc.ZN = 0;
  in.LHA = 180;
  in.LName = numtext::Hemisphere::S;
  in.TotDE = 0;
  in.Ho = -3.0;
  in.HoDeg = 0;
  in.HoMin = -3.0;
  TextBlock b = DisplayLOC(in);
  EXPECT_EQ(b.Lines[6], "Hc  -0\u00B030.0'");
  EXPECT_EQ(b.Lines[7], "Ho  -0\u00B003.0'");
  EXPECT_EQ(b.Lines[5].substr(b.Lines[5].size() - 2), " W");  // LHA 180 counts as west
  EXPECT_EQ(At(b.Lines[3], 60, 16), "-------> Dec (-)");      // "S " with a zero declination
  EXPECT_EQ(At(b.Lines[8], 1, 15), " a      0.0 nm ");        // no Toward or Away
  EXPECT_EQ(At(b.Lines[8], 16, 4), "    ");
  EXPECT_EQ(At(b.Lines[8], 70, 7), "Zn 000\u00B0");

  // A two-digit negative altitude and an away intercept; east LHA.
  in = Box();
  // An intercept of −14.25 prints as its magnitude to a tenth, 14.3. The negative sign turns it
  // into "A" and "Hc > Ho....Away".
  in.Loc.Hc = -12.5;
  in.Loc.HcDeg = -12;
  in.Loc.HcMin = -30.0;
  in.Loc.Intercept = -14.25;
  // An LHA past 180 counts as east, so Z ends in " E".
  in.LHA = 300;
  b = DisplayLOC(in);
  EXPECT_EQ(b.Lines[6], "Hc -12\u00B030.0'");
  EXPECT_EQ(At(b.Lines[8], 1, 33), " a     14.3 nm A  Hc > Ho....Away");
  EXPECT_EQ(b.Lines[5].substr(b.Lines[5].size() - 2), " E");
}

TEST(LawOfCosinesBox, EstimatedPositionLine) {
  LocBoxInput in = Box();
  ASSERT_EQ(DisplayLOC(in).Lines.size(), 10u);  // the EP line follows the intercept line
  // A negative EP longitude prints as east. Its magnitude is held in EPLoDeg and EPLoMin.
  in.EP.EPLo = -(179 + 50.0 / 60);
  in.EP.EPLoDeg = 179;
  in.EP.EPLoMin = 50.0;
  TextBlock b = DisplayLOC(in);
  EXPECT_EQ(b.Lines.back(), "EP L 41\u00B029.4'N   EP Lo 179\u00B050.0'E");

  // Each pole status replaces the EP line with its fixed text, which stays the last line.
  in.EP.Status = EPStatus::DRAtPole;
  EXPECT_EQ(DisplayLOC(in).Lines.back(), kEPAtPoleText);
  in.EP.Status = EPStatus::BeyondPole;
  EXPECT_EQ(DisplayLOC(in).Lines.back(), kEPBeyondPoleText);
}

TEST(PolarisBox, Layout) {
  PolarisBoxInput in;
  in.Corr.PolLHAAriesDeg = 0;
  in.Corr.PolLHAAriesMin = 0.0;
  in.Corr.PolA0Deg = 1;
  in.Corr.PolA0Min = 2.3;
  in.Corr.PolA1 = 0.6;
  in.Corr.PolA2 = 0.9;
  in.Corr.PolCorrDeg = 1;
  in.Corr.PolCorrMin = 3.8;
  in.Corr.PolarisCorr = 3.8;
  in.Latitude = PolarisLatitude(41, 12.3, 3.8, 41.25);
  in.Ho = 41 * 60 + 12.3;
  in.HoDeg = 41;
  in.HoMin = 12.3;
  in.ZN = 359.64;
  in.DRLatTyped = true;
  in.LDegText = "41";
  in.LMinText = "15";
  in.LName = numtext::Hemisphere::N;
  in.LoDegText = "5";
  // A comma typed as the decimal point still reads as 7.5 minutes, shown as 07.5'.
  in.LoMinText = "7,5";
  in.LoName = numtext::Hemisphere::W;
  const TextBlock b = DisplayPolaris(in);
  ASSERT_EQ(b.Lines.size(), 10u);
  const auto &L = b.Lines;
  EXPECT_EQ(At(L[0], 32, 31), "LATITUDE by ALTITUDE of POLARIS");
  EXPECT_EQ(At(L[1], 1, 22), "LHA Aries      0\u00B000.0'");
  EXPECT_EQ(At(L[1], 38, 18), "Polaris Correction");
  EXPECT_EQ(At(L[1], 73, 20), "Latitude Computation");
  EXPECT_EQ(At(L[2], 42, 14), "a0     1\u00B002.3'");
  EXPECT_EQ(At(L[2], 77, 15), "Ho     41\u00B012.3'");
  EXPECT_EQ(At(L[3], 42, 14), "a1       00.6'");
  EXPECT_EQ(At(L[3], 75, 17), "Corr (+)    03.8'");
  EXPECT_EQ(At(L[4], 76, 17), "Lat     41\u00B016.1'N");
  // The total 1°03.8' is a0 1°02.3' plus a1 0.6' plus a2 0.9'. Less the 1°00.0' of the next line,
  // it leaves the 03.8' correction.
  EXPECT_EQ(At(L[5], 39, 17), "Total     1\u00B003.8'");
  EXPECT_EQ(At(L[5], 73, 21), "DR Lat     41\u00B015.0'N ");
  EXPECT_EQ(At(L[6], 41, 15), "    (-) 1\u00B000.0'");
  // The l diff is Lat 41°16.1' (Ho 41°12.3' plus the 3.8' correction) less DR Lat 41°15.0'.
  EXPECT_EQ(At(L[6], 73, 19), "l diff      0\u00B001.1'");
  EXPECT_EQ(At(L[7], 40, 16), "Corr (+)   03.8'");
  EXPECT_EQ(At(L[7], 77, 14), "Zn      359.6\u00B0");
  EXPECT_EQ(L[8], "EP L   41\u00B016.1'N");
  EXPECT_EQ(L[9], "EP Lo   5\u00B007.5'W ");
}

TEST(PolarisBox, AzimuthToATenthWithNorthAsZero) {
  struct Case {
    double zn;
    const char *shown;
  };
  // The azimuth rounds to a tenth before 360 is shown as 0. So 359.95 gives 0.0, while 359.9499
  // stays 359.9, and 0.05 rounds up to 0.1.
  const Case cases[] = {{359.95, "0.0"}, {359.9999, "0.0"}, {359.9499, "359.9"},
                        {0.04, "0.0"},   {0.05, "0.1"},     {180.05, "180.1"}};
  for (const Case &c : cases) {
    PolarisBoxInput in;
    in.Latitude = PolarisLatitude(45, 0, 0, 0);
    in.ZN = c.zn;
    // Index 76 of the line is column 77, where the Zn field starts in the layout test.
    EXPECT_EQ(DisplayPolaris(in).Lines[7].substr(76), std::string("Zn      ") + c.shown + "\u00B0")
        << c.zn;
  }
}

TEST(PolarisBox, NoDRLatitudeAndAZeroCorrection) {
  PolarisBoxInput in;
  // A zero correction prints "( )" with 00.0' on both lines, even though PolCorrDeg is set to 1.
  in.Corr.PolarisCorr = 0;
  in.Corr.PolCorrDeg = 1;
  in.Latitude = PolarisLatitude(45, 0, 0, 0);
  in.HoDeg = 45;
  in.DRLatTyped = false;
  const TextBlock b = DisplayPolaris(in);
  EXPECT_EQ(At(b.Lines[3], 75, 17), "Corr ( )    00.0'");
  EXPECT_EQ(At(b.Lines[7], 40, 16), "Corr ( )   00.0'");
  EXPECT_EQ(At(b.Lines[7], 77, 8), "Zn      ");
  EXPECT_EQ(b.Lines[5].find("DR Lat"), std::string::npos);
  EXPECT_EQ(b.Lines[6].find("l diff"), std::string::npos);
}
