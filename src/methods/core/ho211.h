// H.O. 211, the Compact or the Original table: the reduction at the DR position through the
// auxiliary angles R and K, every A and B value computed and rounded as the table prints it,
// the forbidden zone of K (82 to 98 degrees), and the worksheet. Also the pieces Sadler's
// technique shares with it: the entry rounding of minutes, the inverse lookup of an A value and
// the worksheet's printing of entry angles and table values.
//
// Angles in decimal degrees; latitudes and declinations are magnitudes with their names in the
// lists; LHA 0..360; intercepts in minutes of arc, positive toward.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"
#include "methods/core/table_functions.h"

namespace methods {

// How the minutes of an angle are rounded. Compact: whole minutes (the meridian angle with
// numtext::kHalfUpPast1e8 for the half). Original: half minutes for table entries, tenths for the
// observed altitude and for Sadler's half sum.
enum class MinuteStep { Entry, MeridianAngle, Tenths };
double RoundMinutes211(double minutes, HO211Version v, MinuteStep s);

// An angle split at the table's entry rounding: whole degrees by Int and the minutes rounded
// as MinuteStep says for the edition (numtext's splits with whole, half or tenth minutes);
// minutes that come to 60 are 0 with the degrees one more.
DegMin Split211(double x, HO211Version v, MinuteStep s);

// The angle (degrees) whose A value is a: its sine is 1 / 10^(a / 100000); 90 when that is 1 or
// more (a not positive).
double InverseA(double a);

// Ho as the H.O. 211 forms enter it: the typed value in degrees, its whole degrees (the box
// rounded half to even) and its minutes rounded for the version (to the whole minute Compact,
// to 0.1' Original), 60 carried. The minutes may be negative.
struct Ho211Entry {
  double Degrees = 0;  // degrees
  int Deg = 0;         // whole degrees
  double Min = 0;      // minutes (arcmin)
};
Ho211Entry ObservedAltitude211(const Inputs &in, HO211Version v);

// The azimuth angle Z (degrees, 0..90 before any 180 - Z) whose A value is az, and A(Z) to 0.1;
// an az not above 0 gives 90 and an A(Z) of 0.
struct AzimuthOfA {
  double Z = 0;  // degrees
  // Single-precision step: A(Z) is held as a single, rounded to 0.1 from the single A value.
  float AZ = 0;
};
// Single-precision step: the A value arrives as a single (a sum or difference of single table
// values rounded to a single).
AzimuthOfA AzimuthFromA(float az);

// True when K lies in the forbidden zone of H.O. 211 (82 to 98 degrees).
bool InForbiddenZone(double K);

// Whether the azimuth angle Z found from its sine (0 to 90) stands as it is rather than as
// 180 - Z, Z being counted from the elevated pole. The perpendicular from the body meets the
// observer's meridian at K from the equator on the declination's side (K up to 180, past the
// pole); Z is acute when that foot lies poleward of the observer, less than 180 degrees along
// the meridian: with the same names when K exceeds L, with contrary names when K + L exceeds
// 180 (t above 90 degrees and the body below the horizon, seen across the pole). L is the
// latitude's magnitude.
bool AzimuthAngleAcute(bool sameName, double K, double L);

// The refusals' messages (the meridian angle or the declination below the table's first entry).
std::string RefusalT211(HO211Version v);
std::string RefusalDec211(HO211Version v);

// Angles in degrees, a DegMin their whole degrees and minutes (arcmin); the table values A and
// B in the table's units, 100000 log10 of a cosecant or a secant (table_functions.h).
struct Ho211Values {
  std::string Refusal;    // not empty: the message shown; the reduction stopped there
  double LHA = 0;         // GHA - Lo by whole turns, degrees, unrounded
  double MerAngle = 0;    // t, degrees: LHA, or 360 - LHA above 180 (named E)
  DegMin T;               // t at the table entry
  double DecMin = 0;      // declination minutes (arcmin) at the entry
  double DecEntry = 0;    // declination at the entry, degrees
  DegMin DecShown;        // the declination as the worksheet shows it (carried)
  double At = 0, Bd = 0;  // A(t) and B(d), table units
  // Single-precision step: the table values A and B below are singles, as the table functions give
  // them, and their sums and differences (A(R), A(K), A(Hc)) are rounded to singles; each enters
  // its inverse from the single.
  float Ad = 0, AR = 0;
  double R = 0;  // degrees, exact
  DegMin REntry;
  // Single-precision step: B(R) and A(K) are singles (to 0.001 where the table is interpolated).
  float BR = 0, AK = 0;
  double K = 0;  // degrees, after 180 - K for t above 90
  DegMin KEntry;
  double KL = 0;  // exact K ~ L, degrees
  DegMin KLEntry;
  // Single-precision step: B(K~L) and the sum A(Hc) are singles.
  float BKL = 0, AHc = 0;
  double Hc211 = 0;  // degrees, never negative
  DegMin HcEntryParts;
  double HcEntry = 0;  // degrees, signed
  // Single-precision step: B(Hc) is a single.
  float BHc = 0;
  double HoDegrees = 0;  // typed Ho, degrees
  int HoDeg = 0;
  double HoMin = 0;      // arcmin, rounded per version; may be negative
  double Intercept = 0;  // minutes (arcmin), positive toward
  // Single-precision step: A(Z) is a single, to 0.1.
  float AZ = 0;
  double Z = 0;  // azimuth angle, degrees
  DegMin ZEntry;
  double ZN = 0;    // true azimuth, degrees
  double Htot = 0;  // signed Hc for the meridian projection, degrees
  double L = 0;     // DR latitude at the entry, degrees, south negative
};

// The reduction (v from DecimalDegrees: only its GHA and Lo are read).
Ho211Values HO211(const Inputs &in, const DecimalValues &v, HO211Version version);

// The worksheet, with the EP laid off from the DR (EstimatedPosition of L, Lo, ZN, Intercept).
// In the forbidden zone it carries the zone notes (the window then shows chkSadler).
TextBlock Display211(const Inputs &in, const Ho211Values &h, const EPResult &ep,
                     HO211Version version);

// Printing shared with the Sadler worksheet.
namespace ho211print {
// An entry angle with its degree sign in column `degreeColumn`, a "-" directly before a
// negative one; minutes "00" (Compact) or "00.0" (Original), carried when they print as 60.
void Angle(Sheet &w, int degreeColumn, int deg, double min, HO211Version v, bool negative = false);
// "0.0" below the version's threshold, else "0".
std::string TableFormat(double value, HO211Version v);
// "0.0" when the value has a fractional part, else "0".
std::string SumFormat(double value);
// At label column c the label, then the value (format `fmt`) with its units digit in c + 8.
void Value(Sheet &w, int c, const std::string &label, double value, const std::string &fmt);
// A table value of a form's row, at label column `column`: in TableFormat, or in SumFormat for a
// sum or difference of table values.
struct Entry {
  int column;
  const char *label;
  double value;
  bool sum = false;
};
// A form's row: the label, an entry angle with its degree sign in `degreeColumn` (negative: a
// "-" directly before it), `after` (a name, arrows), the table values; then the line ends.
void Row(Sheet &w, HO211Version v, const char *label, int degreeColumn, const DegMin &angle,
         bool negative, std::string_view after, std::initializer_list<Entry> values);
// The azimuth on the intercept's line: "Zn" at `znColumn` and Zn ("000") three columns on with
// `znArrows`; at `zColumn` "Z ", the latitude's name and Z, " W" or " E" and `zArrows` (one
// "<-" more for Compact); A(Z) at its value column `aColumn`.
struct AzimuthItems {
  int znColumn;
  const char *znArrows;
  int zColumn;
  const char *zArrows;
  int aColumn;
};
void Azimuth(Sheet &w, const AzimuthItems &at, Hemisphere latName, double ZN, const DegMin &Z,
             bool west, float AZ, HO211Version v);
// The EP line: "EP L ", latitude, then `gap` and "EP Lo ", longitude.
void EPLine(Sheet &w, int column, const EPResult &ep, const char *gap);
}  // namespace ho211print

}  // namespace methods
