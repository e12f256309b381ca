// The words of the range tips, each kept for the run.
#include "numtext/bounds.h"

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace numtext {

namespace {

// The text kept for the run: a row of a layout table holds it by its pointer. One copy of each
// wording, however often it is asked for.
const char *Kept(std::string text) {
  static std::mutex guard;
  static std::set<std::string> texts;  // a set's elements never move
  const std::lock_guard<std::mutex> lock(guard);
  return texts.insert(std::move(text)).first->c_str();
}

// A bound in as few digits as it needs (15 significant at most), or with `decimals` places.
std::string Bound(double value, int decimals = -1) {
  char text[64];
  if (decimals < 0)
    std::snprintf(text, sizeof text, "%.15g", value);
  else
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

double LargestWhole(int digits) {
  double largest = 1;
  for (int i = 0; i < digits; ++i) largest *= 10;
  return largest - 1;
}

const char *RangeTip(double low, double high, int decimals) {
  return Kept("Range " + Bound(low) + " to " + Bound(high, decimals));
}

const char *SignedRangeTip(double high) { return Kept("Range +/- 0 to " + Bound(high)); }

const char *MaximumTip(double high, const char *words) {
  return Kept(std::string(words) + " " + Bound(high));
}

const char *ClockTimeTip(int digits, int lastHour) {
  char hours[16];
  std::snprintf(hours, sizeof hours, "%02d", lastHour);
  const std::string last = hours + std::string(digits == 4 ? "59" : "5959");
  return Kept("Range " + std::string(static_cast<std::size_t>(digits), '0') + " to " + last);
}

const char *WithFullStop(const char *tip) { return Kept(std::string(tip) + "."); }

std::string ZoneHoursRange(int low, int high) {
  return std::to_string(low) + " to +" + std::to_string(high);
}

const char *ZoneHoursTip(int low, int high) {
  return Kept("Range " + ZoneHoursRange(low, high) + ".  Lo E is -.");
}

}  // namespace numtext
