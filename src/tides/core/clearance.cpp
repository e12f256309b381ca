#include "tides/core/clearance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "numtext/numtext.h"

namespace tides {
namespace {

using numtext::Int;

// The decimal places of a typed height: those of its general-format text, the text the box held
// (at most four in a box of five characters; 12.35 has two). A text with an exponent, which no
// box holds, is taken to the ninth place.
int Places(double x) {
  const std::string text = numtext::PlainText(x);
  if (text.find('E') != std::string::npos) return 9;
  const size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Exact sums of typed decimals: every term as a whole number of units of the last decimal place
// that any of them has (12.35 and 4.6 as 1235 and 460 hundredths).
struct Exact {
  int places;
  double scale;  // 10^places

  explicit Exact(std::initializer_list<double> terms) : places(0) {
    for (double t : terms) places = std::max(places, Places(t));
    places = std::min(places, 9);
    scale = std::pow(10.0, places);
  }
  // The term in units of the last place (exact for a term of no more places).
  int64_t Units(double x) const { return std::llround(x * scale); }
  // The nearest double to a sum in units: a quotient of two whole doubles, rounded once.
  double Value(int64_t units) const { return static_cast<double>(units) / scale; }
};

// RoundHalfUp(x, 1) on a stored Single. Single-precision step: the tenths are rounded from the
// single's own value and held as a single again.
float Tenths(float x) { return static_cast<float>(numtext::RoundHalfUp(x, 1)); }

std::string N(double x) { return numtext::PrintText(x); }
std::string S(float x) { return numtext::PrintTextSingle(x); }

}  // namespace

ClearanceResult VerticalClearances(const ClearanceInputs &in) {
  ClearanceResult r;
  // Single-precision step: each sum is worked in double and rounded to a single as it is stored.
  r.MHWHeight = static_cast<float>(in.MTR * 0.5 + in.MTL);
  r.MHWHeight = Tenths(r.MHWHeight);
  // The height of MHW as the tenths it was rounded to (the single 4.6f stands for 4.6).
  const double mhwTenths = std::round(static_cast<double>(r.MHWHeight) * 10) / 10;

  const Exact vert{in.CH, mhwTenths, in.Ht, in.BH};
  const int64_t vertUnits = vert.Units(in.CH) + vert.Units(mhwTenths) - vert.Units(in.Ht);
  r.VertClearance = vert.Value(vertUnits);
  // Single-precision step: the exact vertical clearance less the boat height, stored as a
  // single, then rounded to tenths on that single (-2.45 is -2.4500000477 and gives -2.5).
  r.ActualClearance = static_cast<float>(vert.Value(vertUnits - vert.Units(in.BH)));
  r.ActualClearance = Tenths(r.ActualClearance);

  const Exact depth{in.CD, in.Ht, in.Draft};
  r.DepthClearance = depth.Value(depth.Units(in.CD) + depth.Units(in.Ht) - depth.Units(in.Draft));
  return r;
}

ClearanceSheet ClearanceFormulas(const ClearanceInputs &in, const ClearanceResult &r) {
  ClearanceSheet sheet;
  // Lines 1 and 5 leave the position at their end; the tab back to a column to their left
  // puts lines 2 and 6 on the next line.
  sheet.Vertical.Text("  Height of MHW above MLLW = 1/2 Mean Range + Mean Tide");
  sheet.Vertical.Tab(30)
      .Texts({" = 1/2 (", N(in.MTR), ") + ", N(in.MTL), " = ", S(r.MHWHeight)})
      .EndLine();
  sheet.Vertical
      .Text(
          "  Vertical Clearance = Charted Height + Height of MHW above MLLW - Height of Tide above "
          "MLLW")
      .EndLine();
  sheet.Vertical.Tab(19)
      .Texts({" = ", N(in.CH), " + ", S(r.MHWHeight), " - ", N(in.Ht), " = ", N(r.VertClearance)})
      .EndLine();
  sheet.Vertical.Text("  Actual Clearance = Vertical Clearance - Boat Height");
  sheet.Vertical.Tab(18)
      .Texts({" = ", N(r.VertClearance), " - ", N(in.BH), " = ", S(r.ActualClearance)})
      .EndLine();
  sheet.Depth
      .Text(
          "  Depth Clearance (under keel) = Charted Depth + Height of Tide above MLLW - Boat's "
          "Draft")
      .EndLine();
  sheet.Depth.Tab(30)
      .Texts({" = ", N(in.CD), " + ", N(in.Ht), " - ", N(in.Draft), " = ", N(r.DepthClearance)})
      .EndLine();
  return sheet;
}

}  // namespace tides
