/*
 * Builds the texts of the fix window: each saved sight becomes a row of placed columns, and a
 * FixResult becomes the lines printed under the list. The two-argument FixLines lays out these
 * lines, and the one-argument form gives it the sight reduction's time line and DR name, both
 * taken from the fix's zone time.
 */
#include "sight/core/fix_text.h"

#include <cmath>

#include "numtext/numtext.h"

namespace sight {

using numtext::Format;
using numtext::kDegree;

namespace {

std::string Clock(int h, int m, int s) {
  return Format(h, "00") + "-" + Format(m, "00") + "-" + Format(s, "00");
}

// A typed angle: its degrees in `degFormat`, the degree sign, minutes "00.0", "'", the name.
std::string Typed(const std::string &deg, const std::string &min, numtext::Hemisphere name,
                  const char *degFormat) {
  return Format(numtext::Val(deg), degFormat) + kDegree + Format(numtext::ValComma(min), "00.0") +
         "'" + numtext::HemisphereText(name);
}

// Width of the typed degrees' magnitude once formatted whole: "5" gives 1 and "125" gives 3.
// FixListRow subtracts it from the start column so that the degrees of every row end in the same
// column.
int Digits(const std::string &deg) {
  return numtext::Len(Format(std::fabs(numtext::Val(deg)), "0"));
}

}  // namespace

std::vector<ColumnText> FixListRow(const SavedSight &s) {
  return {
      {9, s.BodyName},
      {27, Clock(s.ZTh, s.ZTm, s.ZTs)},
      {44, Format(std::fabs(s.Intercept), "0.0") + " " + s.InterceptSide},
      {56, Format(s.Zn, "000") + kDegree},
      {69 - Digits(s.DRLatDegText), Typed(s.DRLatDegText, s.DRLatMinText, s.DRLatName, "#0")},
      {85 - Digits(s.DRLoDegText), Typed(s.DRLoDegText, s.DRLoMinText, s.DRLoName, "##0")},
  };
}

std::vector<std::string> FixLines(const FixResult &fix, const std::string &timeLine,
                                  const std::string &dr) {
  std::string distance = "Fix is " + Format(fix.Distance, "##0.0") + " nautical miles from " + dr;
  // Distance is already rounded to 0.1, so a fix closer than about 0.05 miles prints 0.0 and gets
  // no bearing.
  if (fix.Distance != 0)
    distance += ", at a bearing of " + Format(fix.Bearing, "000") + kDegree + " True";
  std::vector<std::string> lines;
  if (!timeLine.empty()) lines.push_back(timeLine);
  lines.insert(lines.end(), {
                                "",
                                "Fix L  =  " + Format(fix.LatDeg, "#0") + kDegree +
                                    Format(fix.LatMin, "00.0") + "'" + std::string(1, fix.LatName),
                                "Fix Lo = " + Format(fix.LoDeg, "##0") + kDegree +
                                    Format(fix.LoMin, "00.0") + "'" + std::string(1, fix.LoName),
                                distance,
                            });
  return lines;
}

std::vector<std::string> FixLines(const FixResult &fix) {
  const std::string time = Clock(fix.ZTh, fix.ZTm, fix.ZTs);
  // A zone time of 19-42-30 gives "Fix at ZT = 19-42-30" and "…miles from 19-42-30 DR".
  return FixLines(fix, "Fix at ZT = " + time, time + " DR");
}

}  // namespace sight
