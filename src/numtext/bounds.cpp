// The bounds' rules and the words of the range tips.
#include "numtext/bounds.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace numtext {

namespace {

// A bound in as few digits as it needs (15 significant at most), or with `decimals` places.
std::string Bound(double value, int decimals = -1) {
  char text[64];
  if (decimals < 0)
    std::snprintf(text, sizeof text, "%.15g", value);
  else
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The hours, minutes and seconds of a clock time, each part read as Val reads its two characters.
bool ClockPartsOutOfRange(std::string_view text, int digits, int lastHour) {
  const auto part = [text](std::size_t from) { return Val(text.substr(from, 2)); };
  if (part(0) > lastHour) return true;
  if (part(2) > kLastMinute) return true;
  return digits >= 6 && part(4) > kLastMinute;
}

bool Complete(std::string_view text, int digits) {
  return text.size() == static_cast<std::size_t>(digits);
}

}  // namespace

double LargestWhole(int digits) {
  double largest = 1;
  for (int i = 0; i < digits; ++i) largest *= 10;
  return largest - 1;
}

bool ClockTimeOutOfRange(std::string_view text, int digits, int lastHour) {
  return Complete(text, digits) && ClockPartsOutOfRange(text, digits, lastHour);
}

bool ClockTimeKeepsFocus(std::string_view text, int digits, int lastHour) {
  if (text.empty()) return false;
  return !Complete(text, digits) || ClockPartsOutOfRange(text, digits, lastHour);
}

double RunMinutesBound(double hours, int digits) {
  return hours != 0 ? kLastMinute : LargestWhole(digits);
}

bool RunMinutesAreTheWholeRun(double minutes) { return minutes > kLastMinute; }

std::string RangeWords(double low, double high, int decimals) {
  return "Range " + Bound(low) + " to " + Bound(high, decimals);
}

std::string SignedRangeWords(double high) { return "Range +/- 0 to " + Bound(high); }

std::string MaximumWords(double high, std::string_view words) {
  return std::string(words) + " " + Bound(high);
}

std::string ClockTimeWords(int digits, int lastHour) {
  char hours[16];
  std::snprintf(hours, sizeof hours, "%02d", lastHour);
  const std::string minutes = Bound(kLastMinute);
  const std::string last = hours + (digits == 4 ? minutes : minutes + minutes);
  return "Range " + std::string(static_cast<std::size_t>(digits), '0') + " to " + last;
}

std::string RunMinutesWords(int digits) {
  return RangeWords(0, LargestWhole(digits)) + " or " + Bound(kLastMinute);
}

std::string ZoneHoursRange(int low, int high) {
  return std::to_string(low) + " to +" + std::to_string(high);
}

std::string ZoneHoursWords(int low, int high) {
  return "Range " + ZoneHoursRange(low, high) + ".  Lo E is -.";
}

}  // namespace numtext
