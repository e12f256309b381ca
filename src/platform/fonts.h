// The fonts the windows name: "Tahoma" (windows and controls), "MS Sans Serif" (a few buttons,
// and the default print font of a window that sets none), "Courier New" (worksheets and
// fixed-column lists), "Arial" (the planner's twilight table, parts of the currents worksheet)
// and "Symbol" (Greek letters).
//
// Where Debian's fonts-wine is installed, LoadFonts adds its Tahoma (regular and bold), Symbol
// and MS Sans Serif from /usr/share/wine/fonts to the program. Courier New and Arial come from
// fonts-liberation, whose Liberation Mono and Liberation Sans have the same character widths.
// Every name falls back cleanly: Tahoma and MS Sans Serif to Liberation Sans then DejaVu Sans,
// Courier New to Liberation Mono then DejaVu Sans Mono, Arial to Liberation Sans then DejaVu
// Sans, Symbol to DejaVu Sans (which has the Greek letters).
//
// Sizes are in points at 96 dots per inch, rounded to whole pixels as the windows were
// designed: 8 and 8.25 points are 11 pixels, 9.75 points 13, 12 points 16. A font's size in
// pixels is therefore the same on every screen, and so are the columns of a worksheet.
//
// The Symbol font shows Greek letters for Latin ones ("D" is a capital delta, "a" alpha, "p"
// pi). Text meant for it is written through SymbolText, which gives the Greek letters
// themselves; the window surface does so by itself when its font is "Symbol".
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

inline constexpr const char *kTahoma = "Tahoma";
inline constexpr const char *kMsSansSerif = "MS Sans Serif";
inline constexpr const char *kCourierNew = "Courier New";
inline constexpr const char *kArial = "Arial";
inline constexpr const char *kSymbol = "Symbol";

// Adds the fonts of fonts-wine to the program when the files are there; safe to call again.
// Needs a QGuiApplication. Returns the families it added (empty when none were found).
QStringList LoadFonts();

// The families tried, in order, for a font name a window gives.
QStringList FontFamilies(const QString &name);

// Points (at 96 dpi) to whole pixels: 8.25 -> 11.
int PointsToPixels(double points);

// A font by the name a window gives it. LoadFonts runs first if it has not yet.
QFont WindowFont(const QString &name, double points = 8.25, bool bold = false,
                 bool italic = false, bool underline = false);

// The name a window gave a font made by WindowFont ("Courier New", not the family that serves).
QString FontName(const QFont &font);

// True when the font was asked for as "Symbol".
bool IsSymbolFont(const QFont &font);

// The Greek letters the Symbol font shows for the Latin letters of `text` ("D" -> "Δ",
// "a" -> "α"); other characters stay as they are.
QString SymbolText(const QString &text);

// The family that actually serves a font name on this machine ("Liberation Mono" for
// "Courier New" where no Courier New is installed).
QString ServingFamily(const QString &name);

}  // namespace platform
