// Vertical, actual and depth clearances of a passage under an overhead object.
//
// From the height of tide at the desired time and the chart and tide-table values:
//   height of MHW above MLLW = 1/2 mean range + mean tide level        (to tenths)
//   vertical clearance       = charted height + MHW above MLLW - tide  (not rounded)
//   actual clearance         = vertical clearance - boat height        (to tenths)
//   depth clearance          = charted depth + tide - draft            (not rounded)
// All heights in one linear unit of the student's choice; nothing is converted. The inputs are
// Doubles as the boxes read them. The two unrounded clearances are worked exactly in the
// decimals typed (the height of MHW entering as the tenths it is rounded to), so a clearance of
// exactly 0 prints "0" and one of 8.1 prints "8.1", never binary noise. The two rounded results
// are Singles: each is rounded to single precision where it is stored, and its rounding to
// tenths works on that stored value (RoundHalfUp(x, 1), the product in double precision), so a
// value whose exact decimal ends in 5 hundredths goes the way its single-precision value lies.
#pragma once

#include "numtext/print_page.h"

namespace tides {

struct ClearanceInputs {
  double Ht = 0;     // height of tide at the desired time (above MLLW)
  double CH = 0;     // charted height of the object (above MHW)
  double MTR = 0;    // mean tidal range (Table 2)
  double MTL = 0;    // mean tide level (Table 2)
  double BH = 0;     // boat (mast) height
  double CD = 0;     // charted depth
  double Draft = 0;  // boat's draft
};

// Single-precision step: the height of MHW and the actual clearance are singles, each rounded
// to a single where it is stored and then to tenths. The vertical and depth clearances are exact
// decimals, held as the double nearest to them (their general-format text is the decimal
// itself); the actual clearance is the exact vertical clearance less the boat height, stored
// as a single and then rounded.
struct ClearanceResult {
  float MHWHeight = 0;        // to tenths
  double VertClearance = 0;   // exact, not rounded
  float ActualClearance = 0;  // to tenths
  double DepthClearance = 0;  // exact, not rounded
};

ClearanceResult VerticalClearances(const ClearanceInputs &in);

// The printed formulas: lines 1 to 6 (from 2460 twips) and lines 7 and 8 (from 5040 twips),
// each result as its formula in words and the same formula in numbers.
struct ClearanceSheet {
  numtext::PrintPage Vertical;
  numtext::PrintPage Depth;
};
ClearanceSheet ClearanceFormulas(const ClearanceInputs &in, const ClearanceResult &r);

}  // namespace tides
