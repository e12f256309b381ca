// The Nautical Almanac's altitude correction table for the Sun (apparent altitudes 10° to
// 90°), and the display parts of the apparent and observed altitudes.
#pragma once

#include "almanac/records.h"

namespace almanac {

// The Sun's main correction by the table, for the apparent altitude ac.ha (arcmin) in the
// Greenwich year and month of t: the October-March or April-September column of the
// edition before 2004 or from 2004, the upper limb 32.3' (Oct-Mar) or 31.8' (Apr-Sep) below
// the lower, and for the upper limb a further -1.2' of irradiation in the editions of 1954
// to 1968. Finishes the correction: writes MainCorr, TotCorr = MainCorr - AddlRef (rounded
// to 0.1' half away from zero), Ho = ha + TotCorr and the parts haDeg, haMin, HoDeg,
// HoMin. Refr is the working field and is left holding the main correction.
// The sight reduction window passes upperLimb = (BodyNumber == sight_body::kSunUpperLimb), the noon
// sight window its Upper option.
void SunMainAlt(bool upperLimb, const AlmanacInstant &t, AltCorrections &ac);

// The table's main correction (arcmin) alone, same rules.
double SunMainCorrection(double ha, int year, int month, bool upperLimb);

// haDeg := ha/60 truncated toward zero; haMin := |ha - 60 haDeg| rounded to 0.1' half up.
// Minutes that come to 60.0 become 0 and carry one degree away from zero.
void SetHaParts(AltCorrections &ac);

// HoDeg := Ho/60 truncated toward zero; HoMin := Ho - 60 HoDeg rounded to 0.1' half up, with
// its sign (negative for a negative Ho, so that 60 HoDeg + HoMin is Ho to 0.1'), or its
// absolute value when absoluteMinutes (the noon sight window's form). Minutes of 60.0 become
// 0 and carry one degree away from zero.
void SetHoParts(AltCorrections &ac, bool absoluteMinutes = false);

}  // namespace almanac
