// The field families (see fields.h): the standard tests and each family's configuration, read
// from the figures it is given.
#include "platform/input/fields.h"

#include "numtext/bounds.h"
#include "platform/system/strings.h"

#include <utility>

namespace platform {

// ---- Tests ------------------------------------------------------------------------------------

TextTest Above(double maximum) {
  // The maximum itself passes: with 90, "90" is in range and "91" is not.
  return [maximum](const QString &t) { return ValOf(t) > maximum; };
}

TextTest Outside(double low, double high) {
  // Both bounds belong to the range: with 1900 and 2100, 2100 passes and 2101 fails.
  return [low, high](const QString &t) {
    const double v = ValOf(t);
    return v < low || v > high;
  };
}

TextTest WhenLength(int chars, TextTest test) {
  // Shorter text never fails, so a year half typed ("19") is not shown out of range while the
  // student is still typing.
  return [chars, test](const QString &t) { return t.length() >= chars && test(t); };
}

TextTest ClockTimeOutOfRange(int digits, int lastHour) {
  return [digits, lastHour](const QString &t) {
    return numtext::ClockTimeOutOfRange(S(t), digits, lastHour);
  };
}

TextTest ClockTimeKeepsFocus(int digits, int lastHour) {
  return [digits, lastHour](const QString &t) {
    return numtext::ClockTimeKeepsFocus(S(t), digits, lastHour);
  };
}

TextTest YearKeepsFocus(int first, int last) {
  return [first, last](const QString &t) {
    const double v = ValOf(t);
    // Any length but four holds the focus, the empty text included, even though `WhenLength`
    // leaves such text unmarked.
    return t.length() != 4 || v < first || v > last;
  };
}

// ---- Families ---------------------------------------------------------------------------------

namespace {
// A family's box of `maxLength` characters, out of range and held above `maximum`.
FieldConfig UpTo(FieldFamily family, int maxLength, double maximum, bool point) {
  FieldConfig s;
  s.family = family;
  s.maxLength = maxLength;
  s.point = point;
  // One bound serves as both the range test and the focus hold, so a value shown out of range also
  // cannot be left.
  s.outOfRange = Above(maximum);
  s.keepFocus = Above(maximum);
  s.tip = RangeTip(0, maximum);
  return s;
}

// The run's minutes above their bound beside the hours `hours` reads (none: no hours).
TextTest RunMinutesOutOfRange(int digits, QPointer<const InputBox> hours) {
  return [digits, hours](const QString &t) {
    // The hours are read at each test, not when the test is built; a null or destroyed hours box
    // counts as 0 hours.
    return ValOf(t) > numtext::RunMinutesBound(hours ? hours->value() : 0, digits);
  };
}
}  // namespace

FieldConfig DegreesField(int maxLength, double maximum) {
  return UpTo(FieldFamily::Degrees, maxLength, maximum, false);
}

FieldConfig MinutesField(int maxLength, double maximum) {
  return UpTo(FieldFamily::Minutes, maxLength, maximum, true);
}

FieldConfig DmsMinutesField(std::function<bool()> dms, int maxLength) {
  FieldConfig s;
  s.family = FieldFamily::DmsMinutes;
  s.maxLength = maxLength;
  // `dms` is read at each call, so switching the format changes whether a point is allowed without
  // rebuilding the box.
  s.pointWhile = [dms] { return !dms(); };
  const TextTest test = [dms](const QString &t) {
    // Under DMS, 59.5 fails against kLastMinute; under DM.m the same text passes against
    // kMaxMinutes.
    return ValOf(t) > (dms() ? numtext::kLastMinute : numtext::kMaxMinutes);
  };
  s.outOfRange = test;
  s.keepFocus = test;
  s.tip = kDmsMinutesTip;
  return s;
}

FieldConfig SecondsField(int maxLength, double maximum) {
  return UpTo(FieldFamily::Seconds, maxLength, maximum, false);
}

FieldConfig ClockTimeField(int digits, int lastHour) {
  FieldConfig s;
  s.family = FieldFamily::ClockTime;
  s.maxLength = digits;
  // The two tests differ: out of range is judged only on complete text, while leaving is refused
  // for any non-empty incomplete text too.
  s.outOfRange = ClockTimeOutOfRange(digits, lastHour);
  s.keepFocus = ClockTimeKeepsFocus(digits, lastHour);
  s.tip = ClockTimeTip(digits, lastHour);
  return s;
}

FieldConfig YearField(int first, int last) {
  FieldConfig s;
  s.family = FieldFamily::Year;
  s.maxLength = 4;
  // An incomplete year is never shown out of range, yet `keepFocus` still holds it.
  s.outOfRange = WhenLength(4, Outside(first, last));
  s.keepFocus = YearKeepsFocus(first, last);
  s.tip = RangeTip(first, last);
  return s;
}

FieldConfig ZoneHoursField(std::function<bool()> manual, double low, double high) {
  FieldConfig s;
  s.family = FieldFamily::ZoneHours;
  s.maxLength = 3;
  s.signs = QStringLiteral("+-");
  // Read at each call, so the colour follows the current `manual` state.
  s.baseColor = [manual] { return manual() ? NormalBackColor() : LockedBackColor(); };
  const TextTest outside = Outside(low, high);
  // The range colour depends on `manual`, but `keepFocus` below does not, so a locked box can
  // still hold the focus.
  s.outOfRange = [manual, outside](const QString &t) { return manual() && outside(t); };
  s.keepFocus = outside;
  // Only the tip truncates: a bound of 5.5 reads 5 there, while the test still compares against
  // 5.5.
  s.tip = ZoneHoursTip(static_cast<int>(low), static_cast<int>(high));
  return s;
}

FieldConfig QuantityField(int maxLength, bool point) {
  FieldConfig s;
  s.family = FieldFamily::Quantity;
  s.maxLength = maxLength;
  s.point = point;
  return s;
}

FieldConfig QuantityUpToField(int maxLength, double maximum) {
  return UpTo(FieldFamily::Quantity, maxLength, maximum, true);
}

FieldConfig SignedQuantityField(int maxLength, bool point) {
  // Keeps the quantity's length and point rules and adds the leading minus, still with no test.
  FieldConfig s = QuantityField(maxLength, point);
  s.family = FieldFamily::SignedQuantity;
  s.signs = QStringLiteral("-");
  return s;
}

FieldConfig WholeNumberField(int maxLength, double maximum) {
  FieldConfig s;
  s.family = FieldFamily::WholeNumber;
  s.maxLength = maxLength;
  // Any negative maximum, such as the default -1, leaves the box with no test and no tip; 0 is a
  // real bound.
  if (maximum >= 0) {
    s.outOfRange = Above(maximum);
    s.tip = RangeTip(0, maximum);
  }
  return s;
}

FieldConfig RunMinutesField(int digits) {
  // No `keepFocus` is set, so an out-of-range run time is marked but never holds the focus.
  FieldConfig s = WholeNumberField(digits);
  s.outOfRange = RunMinutesOutOfRange(digits, nullptr);
  s.tip = RunMinutesTip(digits);
  return s;
}

void RunMinutesBeside(InputBox &minutes, const InputBox &hours) {
  // Only the range test is replaced; the tip keeps stating both bounds, and `maxLength` serves as
  // the digit count.
  minutes.config().outOfRange = RunMinutesOutOfRange(minutes.config().maxLength, &hours);
}

FieldConfig WithoutChange(FieldConfig config) {
  config.change = false;
  return config;
}

FieldConfig WithLengthTip(FieldConfig config, BoundWords words) {
  // For a `maxLength` of 3 this is 999; only the tip changes, and the box's tests stay as they
  // were.
  const double largest = numtext::LargestWhole(config.maxLength);
  config.tip = words == BoundWords::Range ? RangeTip(0, largest) : MaximumTip(largest);
  return config;
}

}  // namespace platform
