// The field families of the input boxes (box.h): each family's keys, maximum length, range test,
// validation and tip, all given from the figures it is handed, and the standard tests the
// families are made of. A bound or a tip of a family is changed here alone.
//
// The family factories below give each family's keys, maximum length and tests; a window takes
// the factory for each box of its table and adjusts what differs:
//
//   txtLDeg = new InputBox(this, "txtLDeg", DegreesField(2, 90));
//   txtLMin = new InputBox(this, "txtLMin", MinutesField());
//   txtLDeg->config().lock = {{txtLMin}, 90};
//   txtLoDeg->config().afterChange = [this] { AutoZDCalc(); };
//   auto p = QuantityField(5);
//   p.pointWhile = [this] { return cboPressure->currentText() != "mbar"; };
//   p.outOfRange = [this](const QString &t) { ... };
#pragma once

#include "platform/input/box.h"
#include "platform/input/tips.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace platform {

// ---- The standard tests -----------------------------------------------------------------------

// Val(text) > maximum.
TextTest Above(double maximum);
// Val(text) < low or Val(text) > high.
TextTest Outside(double low, double high);
// `test` only when the text has at least `chars` characters (a complete year, a pressure).
TextTest WhenLength(int chars, TextTest test);
// A clock time of `digits` digits ("hhmmss" 6, "hhmm" 4) whose hours run to `lastHour`: complete
// and hh > lastHour, mm > 59 or ss > 59 (the parts read from characters 1-2, 3-4, 5-6;
// numtext::ClockTimeOutOfRange, which the cores test too).
TextTest ClockTimeOutOfRange(int digits, int lastHour = 23);
// A clock time may be left only empty or complete and in range (numtext::ClockTimeKeepsFocus).
TextTest ClockTimeKeepsFocus(int digits, int lastHour = 23);
// A year may be left only with exactly four characters from `first` to `last`.
TextTest YearKeepsFocus(int first, int last);

// ---- The families -----------------------------------------------------------------------------

// The families bounded above (degrees, minutes, seconds, a quantity, a count) state their range
// in their tip ("Range 0 to 359"), and so do a clock time and a year; a row may give its own.
//
// Whole degrees up to `maximum`: out of range and focus kept above it.
FieldConfig DegreesField(int maxLength, double maximum);
// Decimal minutes: one point; out of range and focus kept above `maximum` (the minutes of an
// angle typed to the tenth, 59.9, unless a row gives another).
FieldConfig MinutesField(int maxLength = 4, double maximum = numtext::kMaxMinutes);
// Minutes of an angle typed as DM.m or DMS: a point only under DM.m; above 59.9 (DM.m) or 59
// (DMS) out of range and focus kept. `dms` tells whether the DMS format is chosen. Its tip states
// both ranges (kDmsMinutesTip).
FieldConfig DmsMinutesField(std::function<bool()> dms, int maxLength = 4);
// Whole seconds: out of range and focus kept above `maximum`.
FieldConfig SecondsField(int maxLength = 2, double maximum = numtext::kLastMinute);
// Clock time "hhmmss" (6 digits) or "hhmm" (4) whose hours run to `lastHour` (23, a time of the
// day; a watch time that runs past midnight goes on to 24, a time of hours as far as two digits
// go to 99): its range test, validation and tip ("Range 0000 to 2359") all read `digits` and
// `lastHour`. Tested only when complete; left only empty or complete and in range.
FieldConfig ClockTimeField(int digits = 6, int lastHour = 23);
// Year of four digits from `first` to `last`: tested when four characters long; left only
// with four characters in range (an empty year box keeps the focus).
FieldConfig YearField(int first = kFirstYear, int last = kLastYear);
// Signed zone hours: "+" or "-" at the start, three characters. The back colour is
// LockedBackColor unless `manual` is true; under `manual` a value below `low` or above `high`
// is out of range. The focus is kept below `low` or above `high` whatever `manual` says.
FieldConfig ZoneHoursField(std::function<bool()> manual, double low = kLowestZone,
                           double high = kHighestZone);
// A quantity: digits and (where `point`) one point; no test.
FieldConfig QuantityField(int maxLength, bool point = true);
// A quantity up to `maximum` (a speed, a range, a direction): digits and one point; out of
// range and focus kept above it.
FieldConfig QuantityUpToField(int maxLength, double maximum);
// A signed quantity: "-" at the start, digits and (where `point`) one point; no test.
FieldConfig SignedQuantityField(int maxLength, bool point = true);
// A plain count: digits; out of range above `maximum` when given (no validation).
FieldConfig WholeNumberField(int maxLength, double maximum = -1);
// The minutes of a run time typed as hours and minutes: whole minutes of `digits` digits, out of
// range (no validation) above 59 beside hours, else above as many as the digits hold (999 for
// three: the whole run in minutes; numtext::RunMinutesBound); its tip states both ("Range 0 to 999
// or 59"). Its hours box is built after the table's rows: until the window gives it
// (RunMinutesBeside), the box reads no hours.
FieldConfig RunMinutesField(int digits);
// `minutes`, a box of RunMinutesField, bounded from now on beside the hours its `hours` box reads.
void RunMinutesBeside(InputBox &minutes, const InputBox &hours);
// `config` without a change handler: a box read only by the commands of its window.
FieldConfig WithoutChange(FieldConfig config);

// How a tip words a box's bound: "Range 0 to 99" or "Maximum 99".
enum class BoundWords { Range, Maximum };
// `config` with the tip of a box bounded by its length alone: the largest whole number its
// `maxLength` digits hold, "Range 0 to 99" for two (or "Maximum 99"). The tip adds no test: the
// box takes what its length lets the student type, as before.
FieldConfig WithLengthTip(FieldConfig config, BoundWords words = BoundWords::Range);

}  // namespace platform
