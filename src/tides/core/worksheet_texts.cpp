#include "tides/core/worksheet_texts.h"

#include <cmath>

#include "numtext/numtext.h"

namespace tides {

int ClockMinutes(std::string_view text) {
  const std::string_view first = text.substr(0, 2);
  const std::string_view last = text.size() > 2 ? text.substr(text.size() - 2) : text;
  return static_cast<int>(std::lround(60 * numtext::Val(first) + numtext::Val(last)));
}

HoursMinutes SplitMinutes(int minutes) {
  const int hours = static_cast<int>(numtext::Int(minutes / 60.0));
  return {hours, minutes - 60 * hours};
}

int DayMinutes(int minutes) { return ((minutes % 1440) + 1440) % 1440; }

std::string ClockText(int minutes) {
  const int m = DayMinutes(minutes);
  return numtext::Format(m / 60, "00") + numtext::Format(m % 60, "00");
}

std::string IntervalText(int hours, int minutes) {
  return numtext::PrintText(hours) + " h " + numtext::Format(minutes, "00") + " m";
}

std::string SignedHeight(double x) {
  return (x < 0 ? "-" : "+") + numtext::Format(std::fabs(x), "0.0");
}

std::string SignedHeightSingle(float x) {
  return (x < 0 ? "-" : "+") + numtext::FormatSingle(std::fabs(x), "0.0");
}

}  // namespace tides
