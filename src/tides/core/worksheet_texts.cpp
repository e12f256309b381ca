#include "tides/core/worksheet_texts.h"

#include "numtext/numtext.h"

namespace tides {

HoursMinutes SplitMinutes(int minutes) {
  const int hours = static_cast<int>(numtext::Int(minutes / 60.0));
  return {hours, minutes - 60 * hours};
}

std::string ClockText(int minutes) {
  const int m = numtext::DayMinutes(minutes);
  return numtext::Format(m / 60, "00") + numtext::Format(m % 60, "00");
}

std::string IntervalText(int hours, int minutes) {
  return numtext::PrintText(hours) + " h " + numtext::Format(minutes, "00") + " m";
}

namespace {

// The sign goes by the figure as printed: Format writes a height that rounds to zero without
// its "-", and the line then gives it the "+" of any height not below zero.
std::string WithPlus(std::string text) { return text[0] == '-' ? text : "+" + text; }

}  // namespace

std::string SignedHeight(double x) { return WithPlus(numtext::Format(x, "0.0")); }

std::string SignedHeightSingle(float x) { return WithPlus(numtext::FormatSingle(x, "0.0")); }

}  // namespace tides
