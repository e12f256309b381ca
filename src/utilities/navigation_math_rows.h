// What the six tools of the navigation math window (Form15) share: the columns and tab stops of
// their areas, a caption on the line of its boxes, the height of the command buttons and the
// frame of the "+" and "-" options. Each tool's rows, rules and handlers stand in the tool's own
// file, with the platform names that file uses.
#pragma once

#include "platform/input/fields.h"
#include "platform/system/strings.h"
#include "platform/window/layout.h"
#include "utilities/navigation_math_window.h"

namespace utilities {

namespace navigation_math {

inline constexpr int kLeft = 120;    // left column of areas
inline constexpr int kRight = 5880;  // right column of areas
// The column of the boxes of the time of day and the time zone calculators.
inline constexpr int kZoneLeft = 8040;

// The tab stops of the areas, in the order the Tab key visits them.
inline constexpr int kInterpolationTab = 1;
inline constexpr int kAngleTab = 13;
inline constexpr int kTimesTab = 24;
inline constexpr int kConverterTab = 36;
inline constexpr int kTimeOfDayTab = 48;
inline constexpr int kTimeZoneTab = 62;
inline constexpr int kPrintTab = 66;

// The height of the command buttons.
inline constexpr int kButtonHeight = 345;

// A label row on the line of the boxes at its `top`: 30 twips lower. The window sizes every
// caption to its text.
platform::Control Caption(platform::Control row);

// A frame holding the "+" and "-" operator options ("-" in bold), one tab stop each.
platform::Layout OperatorRows(const char *frameName, QGroupBox *Form15::*frame, const char *add,
                              QRadioButton *Form15::*plus, const char *subtract,
                              QRadioButton *Form15::*minus, int left, int top, int tab);

// The rows of each tool, in the order they are built.
platform::Layout InterpolationRows();
platform::Layout ConverterRows();
platform::Layout AngleRows();
platform::Layout TimeAdditionRows();
platform::Layout TimeOfDayRows();
platform::Layout TimeZoneRows();

}  // namespace navigation_math

}  // namespace utilities
