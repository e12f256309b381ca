#include "tides/core/clearance.h"

#include "numtext/numtext.h"

namespace tides {
namespace {

using numtext::Int;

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
  r.VertClearance = static_cast<float>(in.CH + r.MHWHeight - in.Ht);
  r.ActualClearance = static_cast<float>(r.VertClearance - in.BH);
  r.ActualClearance = Tenths(r.ActualClearance);
  r.DepthClearance = static_cast<float>(in.CD + in.Ht - in.Draft);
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
      .Texts({" = ", N(in.CH), " + ", S(r.MHWHeight), " - ", N(in.Ht), " = ", S(r.VertClearance)})
      .EndLine();
  sheet.Vertical.Text("  Actual Clearance = Vertical Clearance - Boat Height");
  sheet.Vertical.Tab(18)
      .Texts({" = ", S(r.VertClearance), " - ", N(in.BH), " = ", S(r.ActualClearance)})
      .EndLine();
  sheet.Depth
      .Text(
          "  Depth Clearance (under keel) = Charted Depth + Height of Tide above MLLW - Boat's "
          "Draft")
      .EndLine();
  sheet.Depth.Tab(30)
      .Texts({" = ", N(in.CD), " + ", N(in.Ht), " - ", N(in.Draft), " = ", S(r.DepthClearance)})
      .EndLine();
  return sheet;
}

}  // namespace tides
