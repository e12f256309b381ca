// The mean SHA and declination of Polaris over the year of a sight, for latitude by the
// altitude of Polaris: the plain averages of its apparent SHA and declination at twelve
// epochs, one for each month of the year, at the records' UT clock time.
//
// The epochs (GreenwichForPolaris gives the last day of the month before, JulianForPolaris
// puts that day number into the epoch's month, and the Julian-date formula carries a day
// beyond the month's length into the next month): 31 January; 3 March (2 March in a leap
// year); 28 March (29 March); 1 May; 30 May; 1 July; 30 July; 31 August; 1 October;
// 30 October; 1 December; 30 December.
#pragma once

#include <cstdint>

#include "almanac/records.h"

namespace almanac {

// Sight reduction window, with place.BodyNumber = 0 (Polaris).
// Given: year (the value of the year box), inst.UTh, inst.UTm, inst.UTs, alt.DRLo.
// Returned: PolSHAMean and PolDecMean (degrees); earth, place and hours describe the twelfth
//   epoch (everything Stars and HourAngles write). The instant is not changed: each epoch is
//   worked on a copy of it.
void PolarisMeans(int16_t year, const AlmanacInstant &inst, EarthAngles &earth,
                  ApparentPlace &place, HourlyValues &hours, const AltCorrections &alt);

// The date of epoch `epoch` (1..12) into the epoch's instant: LYear, LLeap, LDayOfYear (the days of
// the months before the epoch's month, plus one from March in a leap year), GYear, GDayOfYear (0
// becomes the last day of the year), GLeap, GMonth, GDay, GMonthName. Epoch 1 gives 31 December of
// the year, epoch k the last day of month k - 1.
void GreenwichForPolaris(int16_t year, int epoch, AlmanacInstant &inst);

// Julian's steps for epoch `epoch` (1..12), into the epoch's instant: GDayFrac, GDayHr, GDayNext
// from GDay and the UT clock parts; JDYear and GMonth from the epoch number (plus 12 for epochs 1
// and 2, with the year less one); JD by the Julian-date formula (Gregorian term folded in,
// 1901..2099); T = (JD - 2451545 + DeltaT/86400)/36525.
void JulianForPolaris(int epoch, AlmanacInstant &inst);

}  // namespace almanac
