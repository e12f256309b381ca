// The fonts the windows name: "Tahoma" (windows and controls), "MS Sans Serif" (a few buttons,
// and the default print font of a window that sets none), "Courier New" (worksheets and
// fixed-column lists), "Arial" (the planner's twilight table, parts of the currents worksheet)
// and "Symbol" (Greek letters).
//
// Every text is drawn from outlines, at any size and at any display scale. Where Debian's
// fonts-wine is installed, LoadFonts adds its Tahoma (the regular face; bold is that face
// emboldened, since the bold file draws no heavier strokes) from /usr/share/wine/fonts to the
// program. The MS Sans Serif of fonts-wine is never used: it holds bitmaps alone (strikes of 13,
// 16 and 20 pixels), which come out tiny on a screen of a display scale of 2, blank on paper,
// and, drawn once at a size it has no strike for, leave its glyphs not drawn before blank on the
// screen from then on. A window that names it is drawn in Tahoma. Courier New and Arial come
// from fonts-liberation, whose Liberation Mono and Liberation Sans have the same character
// widths. Every name falls back cleanly: Tahoma and MS Sans Serif to Liberation Sans then DejaVu
// Sans, Courier New to Liberation Mono then DejaVu Sans Mono, Arial to Liberation Sans then
// DejaVu Sans; a family this machine has only as bitmaps is passed over.
//
// Sizes are in points at 96 dots per inch, rounded to whole pixels as the windows were
// designed: 8 and 8.25 points are 11 pixels, 9.75 points 13, 12 points 16. A font's size in
// pixels is therefore the same on every screen, and so are the columns of a worksheet.
//
// Greek letters. The windows name the Symbol font, which shows Greek letters for Latin ones
// ("D" a capital delta, "a" alpha, "p" pi). Here Greek is written as Greek: SymbolText turns the
// Latin letters into the Greek ones, and WindowFont("Symbol") is a serif face with Greek letters
// (Liberation Serif, else DejaVu Serif). The symbol.ttf of fonts-wine is not used: it is
// symbol-encoded, and Greek text drawn with it comes out as other signs (a delta as an empty
// set). A label showing a delta is written
//     lbl->setFont(WindowFont("Symbol", 8.25)); lbl->setText(SymbolText("D"));
// and the window surface turns text printed in its "Symbol" font into Greek by itself.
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

// The families tried, in order, for a font name a window gives (before a family this machine
// has only as bitmaps is passed over).
QStringList FontFamilies(const QString &name);

// True when the family `family` is drawn from outlines here, or is not on this machine at all
// (the system's font configuration then serves a face of its own choice, from outlines where
// it has one); false for a face of bitmaps alone.
bool DrawnFromOutlines(const QString &family);

// Points (at 96 dpi) to whole pixels: 8.25 -> 11.
int PointsToPixels(double points);

// A font by the name a window gives it. LoadFonts runs first if it has not yet.
QFont WindowFont(const QString &name, double points = 8.25, bool bold = false, bool italic = false,
                 bool underline = false);

// Width of one character column of the font in pixels: the fixed advance of a fixed-pitch
// font, the average character width of any other: the weighted average of the lower-case
// letters and the blank that defines it.
double ColumnWidth(const QFont &font);

// Height of a printed line and the distance from its top to the base line, in pixels, as the
// desktop the windows were laid out on measures them: from the font's Windows ascent and descent
// (the OS/2 table), else Qt's own. They differ from Qt's for a font that asks for its
// typographic metrics (the Tahoma of fonts-wine: 13.3 pixels a line at 8.25 points, not 11).
struct LineMetrics {
  double height = 0;
  double ascent = 0;
};
LineMetrics WindowLineMetrics(const QFont &font);

// True for the name "Symbol" (any case).
bool IsSymbolName(const QString &name);

// The Greek letters the Symbol font shows for the Latin letters of `text` ("D" -> "Δ",
// "a" -> "α"); other characters stay as they are.
QString SymbolText(const QString &text);

// The family that actually serves a font name on this machine ("Liberation Mono" for
// "Courier New" where no Courier New is installed).
QString ServingFamily(const QString &name);

}  // namespace platform
