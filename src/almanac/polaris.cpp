// The Polaris means over the year of a sight.
#include "almanac/polaris.h"

#include <cmath>
#include <string>

#include "almanac/hour_angles.h"
#include "almanac/stars.h"
#include "almanac/time_scales.h"
#include "numtext/numtext.h"

namespace almanac {

namespace {

const int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsGregorianLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

void GreenwichForPolaris(int16_t year, int epoch, AlmanacInstant &inst) {
  const int k = epoch;
  // The month lengths of a common year; the year and its leap.
  int monthLength[12];
  for (int m = 0; m < 12; ++m) monthLength[m] = kMonthLength[m];
  inst.LYear = year;
  inst.LLeap = IsGregorianLeap(inst.LYear);
  // The days of the months before the epoch's month.
  int day = 0;
  for (int m = 1; m <= k - 1; ++m) day += monthLength[m - 1];
  if (k >= 3 && inst.LLeap) day += 1;
  inst.LDayOfYear = static_cast<int16_t>(day);
  // The Greenwich year and day of the year; day 0 is the last day of the same year.
  inst.GYear = year;
  inst.GDayOfYear = inst.LDayOfYear;
  inst.GLeap = IsGregorianLeap(inst.GYear);
  if (inst.GDayOfYear == 0) inst.GDayOfYear = inst.GLeap ? 366 : 365;
  // February of a leap year.
  if (inst.GLeap) monthLength[1] = 29;
  // Month and day by counting down the month lengths.
  int countdown = inst.GDayOfYear;
  for (int m = 1; m <= 12; ++m) {
    const int next = countdown - monthLength[m - 1];
    if (next < 1) {
      inst.GMonth = static_cast<int16_t>(m);
      inst.GDay = static_cast<int16_t>(countdown);
      break;
    }
    countdown = next;
  }
  // The month's name.
  inst.GMonthName = numtext::MonthName(inst.GMonth);
}

void JulianForPolaris(int epoch, AlmanacInstant &inst) {
  const int k = epoch;
  // The day with the fraction of the UT clock time, and the day at the whole hour and at the next.
  inst.GDayFrac = inst.GDay + inst.UTh / 24.0 + inst.UTm / 1440.0 + inst.UTs / 86400.0;
  inst.GDayHr = inst.GDay + inst.UTh / 24.0;
  inst.GDayNext = inst.GDay + (inst.UTh + 1) / 24.0;
  // The epoch's own month number, January and February as months 13 and 14.
  inst.JDYear = inst.GYear;
  inst.GMonth = static_cast<int16_t>(k);
  if (k < 3) {
    inst.JDYear = static_cast<int16_t>(inst.JDYear - 1);
    inst.GMonth = static_cast<int16_t>(inst.GMonth + 12);
  }
  // The Julian date, and the Julian centuries of TT from it.
  inst.JD = JulianDate(inst.JDYear, inst.GMonth, inst.GDayFrac);
  inst.T = Centuries(inst.JD, inst.DeltaT);
}

void PolarisMeans(int16_t year, const AlmanacInstant &inst, EarthAngles &earth,
                  ApparentPlace &place, HourlyValues &hours, const AltCorrections &alt) {
  place.PolSHAMean = 0.0;
  place.PolDecMean = 0.0;
  // Each epoch's instant: the sight's UT clock time on the epoch's date.
  AlmanacInstant at = inst;
  for (int epoch = 1; epoch <= 12; ++epoch) {
    GreenwichForPolaris(year, epoch, at);
    Delta_T(at);
    JulianForPolaris(epoch, at);
    const double T = Stars(at, earth, place);
    HourAngles(at.JD, T, earth, place, hours, alt);
    place.PolSHAMean = place.PolSHAMean + place.SHA;
    place.PolDecMean = place.PolDecMean + place.Dec;
  }
  // The means of the twelve epochs.
  place.PolSHAMean = place.PolSHAMean / 12.0;
  place.PolDecMean = place.PolDecMean / 12.0;
}

}  // namespace almanac
