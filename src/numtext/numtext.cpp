// Number texts and the shared rounding rules (see numtext.h).
#include "numtext/numtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numtext/deg_min.h"

namespace numtext {
namespace {

// The decimal digits of |x| to `significant` digits: digits "d1d2...", x = 0.d1d2... * 10^(exp+1),
// that is d1.d2... * 10^exp. Trailing zeros are kept (exactly `significant` digits).
struct Decimal {
  std::string digits;
  int exp = 0;
  bool zero = true;
};

Decimal ToDecimal(double x, int significant) {
  Decimal d;
  const double a = std::fabs(x);
  if (a == 0) {
    d.digits = std::string(significant, '0');
    return d;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, a);
  // buf: "d.ddddde+XX" (or "de+XX" for one digit)
  const char *p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  d.exp = (*p == 'e') ? std::atoi(p + 1) : 0;
  d.zero = false;
  return d;
}

std::string StripTrailingZeros(std::string s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

// The general number form with `significant` digits, without sign.
std::string GeneralMagnitude(double x, int significant) {
  const Decimal d = ToDecimal(x, significant);
  if (d.zero) return "0";
  const std::string digits = StripTrailingZeros(d.digits);
  if (d.exp < -4 || d.exp >= significant) {
    std::string s(1, digits[0]);
    if (digits.size() > 1) s += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", d.exp < 0 ? '-' : '+', std::abs(d.exp));
    return s + e;
  }
  if (d.exp < 0) return "." + std::string(-d.exp - 1, '0') + digits;
  const size_t intDigits = static_cast<size_t>(d.exp) + 1;
  if (digits.size() <= intDigits) return digits + std::string(intDigits - digits.size(), '0');
  return digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

std::string SignedGeneral(double x, int significant, bool leadingBlank) {
  Finite(x, kNotFinite);
  const std::string m = GeneralMagnitude(x, significant);
  if (x < 0 && m != "0") return "-" + m;
  return leadingBlank ? " " + m : m;
}

// A number pattern split into its parts.
struct Pattern {
  std::string prefix, suffix;  // literal text around the placeholders
  int minInt = 0;              // integer digits always written
  int decimals = 0;            // digits after the point
  int minDecimals = 0;         // decimals always written ("0" placeholders)
  bool point = false;
};

Pattern ParsePattern(std::string_view pat) {
  Pattern p;
  size_t i = 0;
  auto isBody = [](char c) { return c == '0' || c == '#' || c == '.'; };
  while (i < pat.size() && !isBody(pat[i])) p.prefix.push_back(pat[i++]);
  // Integer placeholders.
  int intCount = 0, firstZero = -1;
  while (i < pat.size() && (pat[i] == '0' || pat[i] == '#')) {
    if (pat[i] == '0' && firstZero < 0) firstZero = intCount;
    ++intCount;
    ++i;
  }
  p.minInt = firstZero < 0 ? 0 : intCount - firstZero;
  if (i < pat.size() && pat[i] == '.') {
    p.point = true;
    ++i;
    while (i < pat.size() && (pat[i] == '0' || pat[i] == '#')) {
      ++p.decimals;
      if (pat[i] == '0') p.minDecimals = p.decimals;
      ++i;
    }
  }
  p.suffix = std::string(pat.substr(i));
  return p;
}

// |x| rounded half away from zero to `decimals` places on its decimal form of `significant`
// digits: the whole digits and the fraction digits (exactly `decimals` of them).
void RoundDecimal(double x, int significant, int decimals, std::string &whole, std::string &frac) {
  const Decimal d = ToDecimal(x, significant);
  // Place the digits on a grid: position k of `digits` has place value 10^(exp - k).
  // Build a string of all digits from 10^max(exp,0) down to 10^-decimals.
  const int top = d.zero ? 0 : std::max(d.exp, 0);
  const int n = top + 1 + decimals;  // digits from 10^top down to 10^-decimals
  std::string grid(static_cast<size_t>(n), '0');
  bool roundUp = false;
  if (!d.zero) {
    for (size_t k = 0; k < d.digits.size(); ++k) {
      const int place = d.exp - static_cast<int>(k);
      const int pos = top - place;  // index in grid
      if (pos < n) {
        grid[static_cast<size_t>(pos)] = d.digits[k];
      } else if (pos == n) {
        roundUp = d.digits[k] >= '5';
        break;
      } else {
        break;
      }
    }
  }
  if (roundUp) {
    int k = n - 1;
    for (; k >= 0; --k) {
      if (grid[static_cast<size_t>(k)] == '9') {
        grid[static_cast<size_t>(k)] = '0';
      } else {
        ++grid[static_cast<size_t>(k)];
        break;
      }
    }
    if (k < 0) grid.insert(grid.begin(), '1');
  }
  const size_t wholeLen = grid.size() - static_cast<size_t>(decimals);
  whole = grid.substr(0, wholeLen);
  frac = grid.substr(wholeLen);
  // No leading zeros in the whole part (an empty whole part is zero).
  const size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? std::string() : whole.substr(nz);
}

std::string FormatDigits(double x, std::string_view pattern, int significant) {
  Finite(x, kNotFinite);
  if (pattern.empty()) return SignedGeneral(x, significant, false);
  const Pattern p = ParsePattern(pattern);
  std::string whole, frac;
  RoundDecimal(x, significant, p.decimals, whole, frac);
  const bool isZero = whole.empty() && frac.find_first_not_of('0') == std::string::npos;
  if (static_cast<int>(whole.size()) < p.minInt)
    whole.insert(0, static_cast<size_t>(p.minInt) - whole.size(), '0');
  // Optional decimals ("#" after the last "0") drop their trailing zeros.
  while (static_cast<int>(frac.size()) > p.minDecimals && frac.back() == '0') frac.pop_back();
  std::string s = p.prefix + whole;
  if (p.point) s += "." + frac;
  s += p.suffix;
  if (x < 0 && !isZero) s.insert(0, "-");
  return s;
}

}  // namespace

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string num;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) num.push_back(text[i++]);
  bool point = false, digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      num.push_back(c);
      digits = true;
    } else if (c == '.' && !point) {
      num.push_back(c);
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  return std::strtod(num.c_str(), nullptr);
}

std::string CommaToPoint(std::string_view text) {
  std::string s(text);
  for (char &c : s)
    if (c == ',') c = '.';
  return s;
}

std::string Mid(std::string_view text, size_t from, size_t n) {
  return from - 1 < text.size() ? std::string(text.substr(from - 1, n)) : std::string();
}

double ValComma(std::string_view text) { return Val(CommaToPoint(text)); }

double ReadAngle(std::string_view degrees, std::string_view minutes, bool negative) {
  const double v = Val(degrees) + Val(minutes) / 60.0;
  return negative ? -v : v;
}

double ZoneOfLongitude(double longitude, Hemisphere side) {
  const double zone = RoundHalfUp(longitude / 15);
  return side == Hemisphere::E ? -zone : zone;
}

double SignedLongitudeZone(double longitude) { return RoundHalfUp(longitude / 15.0); }

Hemisphere ParseHemisphere(std::string_view text) {
  std::string_view letter = text;
  if (letter.size() == 2 && letter[1] == ' ') letter.remove_suffix(1);
  if (letter == "N") return Hemisphere::N;
  if (letter == "S") return Hemisphere::S;
  if (letter == "E") return Hemisphere::E;
  if (letter == "W") return Hemisphere::W;
  throw UnknownHemisphere(text);
}

std::string HemisphereText(Hemisphere h) {
  switch (h) {
    case Hemisphere::N: return "N ";
    case Hemisphere::S: return "S ";
    case Hemisphere::E: return "E ";
    case Hemisphere::W: return "W ";
  }
  return "N ";
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }
int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
int DayMinutes(int minutes) { return ((minutes % 1440) + 1440) % 1440; }

static double PowerOfTen(int decimals) {
  double s = 1;
  for (int i = 0; i < decimals; ++i) s *= 10;
  return s;
}

double RoundHalfUp(double x, int decimals, double half) {
  const double s = PowerOfTen(decimals);
  if (decimals == 0) return std::floor(x + half);
  return std::floor(x * s + half) / s;
}

double RoundHalfUpScaled(double scaled, int decimals, double half) {
  return std::floor(scaled + half) / PowerOfTen(decimals);
}

// Single-precision step: the sum scaled + half is rounded to a single before the floor, and the
// quotient by the power of ten is a single, so the result is the float nearest the decimal.
float RoundHalfUpScaledSingle(float scaled, int decimals, float half) {
  return std::floor(scaled + half) / static_cast<float>(PowerOfTen(decimals));
}

double RoundHalfAway(double x, int decimals, double half) {
  const double s = PowerOfTen(decimals);
  const double m =
      decimals == 0 ? std::floor(std::fabs(x) + half) : std::floor(std::fabs(x) * s + half) / s;
  return Sgn(x) * m;
}

double RoundHalfEven(double x) {
  const double f = std::floor(x);
  const double diff = x - f;
  if (diff < 0.5) return f;
  if (diff > 0.5) return f + 1;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

std::string Str(double x) { return SignedGeneral(x, 15, true); }
std::string StrSingle(float x) { return SignedGeneral(x, 7, true); }
std::string PrintText(double x) { return Str(x) + " "; }
std::string PrintTextSingle(float x) { return StrSingle(x) + " "; }
std::string PlainText(double x) { return SignedGeneral(x, 15, false); }

int Len(std::string_view text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Format(double x, std::string_view pattern) { return FormatDigits(x, pattern, 15); }
std::string FormatSingle(float x, std::string_view pattern) { return FormatDigits(x, pattern, 7); }

int PatternPlaces(std::string_view pattern) { return ParsePattern(pattern).decimals; }

double RoundMinutes(double minutes, double half) { return std::floor(minutes * 10 + half) / 10; }

std::string DegMinText(double degrees) {
  Finite(degrees, kNotFinite);
  const DegMin p = SplitMagnitude(degrees);
  return (ShowsMinus(p.negative, p.deg, p.min) ? "-" : "") + Format(p.deg, "0") + kDegree +
         Format(p.min, "00.0") + "'";
}

std::string DegMinText(double degrees, double minutes) {
  return Format(degrees, "0") + kDegree + Format(minutes, "00.0") + "'";
}

std::string MonthName(int month) {
  static const char *const kNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

}  // namespace numtext
