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

std::string ClockText(int hours, int minutes) {
  return numtext::Format(hours, "00") + numtext::Format(minutes, "00");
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
