// The window surface: what a window prints and draws on itself, kept and repainted.
//
// A Surface is a transparent layer over a window's client area (or over a picture area) that
// lies under every control and lets the mouse through. A window makes one as its first child:
//     surface_ = platform::WindowSurface(this);
// It follows the window's size. Everything printed or drawn on it is kept as a list of items
// and painted again whenever the window needs it: it stays when the window is covered,
// minimised or hidden and shown again, and only Cls clears it.
//
// Coordinates. The default scale is twips (15 twips = 1 pixel) from the top-left corner of the
// client area, y growing downward. Scale(left, top, right, bottom) sets a user scale mapped
// onto the present client area: (left, top) is the top-left corner and (right, bottom) the
// bottom-right one, so a top above the bottom makes y grow upward. ScaleDefault returns to
// twips. The scale applies to every position given or read after it; items already drawn keep
// their place. Positions are kept in pixels (fractions included).
//
// The current position (CurrentX, CurrentY, in the present scale) is where the next print
// begins and where Line without a start point starts. After a line it is the line's end,
// after a circle its centre, after a box its second corner. Cls sets it to (0, 0).
//
// Printing. A print statement is a list of items printed one after another from the current
// position, the text's top-left corner at the position:
//   "text"      text in the current font and ForeColor (transparent background);
//   Tab(n)      moves to character column n of the line (1 at the left edge); when the
//               position is already past column n, to column n of the next line;
//   Spc(n)      writes n blanks;
//   Zone()      the "," of a print statement: moves to the next print zone (every 14 columns);
//   Num(x)      a number without a pattern: numtext::PrintText(x), a leading blank when not
//               negative and one blank after it (Format texts are passed as plain text).
// The statement ends its line (LineEnd::Break: back to the left edge, one line height down) or
// leaves the position after its last item (LineEnd::Keep), so that the next print continues on
// the same line. A column is the width of one character cell of the current font: the fixed
// advance of a fixed-pitch font (Courier New), the average character width of any other.
// Text printed in the "Symbol" font shows its Greek letters (fonts.h).
//
// Drawing. Line, LineTo, Box, Circle (with arcs, pies and an aspect ratio) and PSet draw in
// ForeColor (or the colour given), DrawWidth pixels wide, in DrawStyle; a Transparent (invisible)
// style draws nothing and only moves the current position. A circle's or box's inside is
// filled with FillColor when FillStyle is Solid. Arcs run counterclockwise on the screen from
// the start angle to the end angle, in radians from the +x axis; a negative angle also draws
// the radius to that end (both negative make a pie). A circle's radius is measured along x.
//
// Read-back for tests: texts() (each text with its pixel position, its position in the scale
// it was printed in, and its column), lines() (the texts grouped into printed lines, each
// placed at its column with blanks, as a student reads a worksheet), and shapes().
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "numtext/print_page.h"
#include "platform/system/strings.h"

namespace platform {

enum class DrawStyle { Solid, Dash, Dot, DashDot, DashDotDot, Transparent, InsideSolid };
enum class FillStyle { Solid, Transparent };
enum class LineEnd { Break, Keep };

// One item of a print statement.
struct PrintItem {
  enum class Kind { Text, Tab, Spc, Zone };
  Kind kind = Kind::Text;
  QString text;
  int n = 0;

  PrintItem(const QString &t) : text(t) {}
  PrintItem(const char *t) : text(QString::fromUtf8(t)) {}
  PrintItem(const std::string &t) : text(Q(t)) {}
  PrintItem(Kind k, int count) : kind(k), n(count) {}
};

inline PrintItem Tab(int column) { return PrintItem(PrintItem::Kind::Tab, column); }

// The print items of a row of texts at their tab columns.
inline std::vector<PrintItem> ColumnRow(const std::vector<numtext::ColumnText> &texts) {
  std::vector<PrintItem> row;
  for (const numtext::ColumnText &c : texts) {
    row.push_back(Tab(c.Column));
    row.push_back(c.Text);
  }
  return row;
}
inline PrintItem Spc(int count) { return PrintItem(PrintItem::Kind::Spc, count); }
inline PrintItem Zone() { return PrintItem(PrintItem::Kind::Zone, 0); }
PrintItem Num(double x);

// A printed text as the surface keeps it.
struct SurfaceText {
  QString text;        // as shown (Symbol text in its Greek letters)
  QPointF pixel;       // top-left corner, pixels from the surface's top-left
  QPointF user;        // the same point in the scale in force when it was printed
  int column = 1;      // character column of its start (1 at the left edge)
  double columnWidth;  // pixels per column of its font
  double lineHeight;   // pixels per line of its font
  double ascent;       // pixels from the top to the base line
  double width;        // pixels
  QFont font;
  QString fontName;  // the name the window gave ("Courier New")
  QColor color;
};

// A drawn item as the surface keeps it.
struct SurfaceShape {
  enum class Kind { Line, Box, Circle, Point };
  Kind kind = Kind::Line;
  QPointF p1, p2;                    // pixels: ends of a line, corners of a box, centre (p1)
  QPointF u1, u2;                    // the same in the scale in force when drawn
  double rx = 0, ry = 0;             // circle radii in pixels
  double radius = 0;                 // circle radius as given (scale units along x)
  std::optional<double> start, end;  // arc angles as given (radians)
  QColor color;
  int width = 1;
  DrawStyle style = DrawStyle::Solid;
  bool filled = false;  // the inside is filled
  QColor fillColor;
};

class Surface : public QWidget {
  Q_OBJECT

 public:
  // A surface over `parent`'s whole client area, following its size.
  explicit Surface(QWidget *parent);

  // ---- Clearing and the current position ----
  void Cls();
  double CurrentX() const;
  double CurrentY() const;
  void SetCurrentX(double x);
  void SetCurrentY(double y);
  void SetCurrent(double x, double y);

  // ---- Printing ----
  void Print(std::initializer_list<PrintItem> items, LineEnd end = LineEnd::Break);
  void Print(const std::vector<PrintItem> &items, LineEnd end = LineEnd::Break);
  // An empty print statement: ends the line.
  void Print();
  // Carries out a page's print operations in order, from the current position (the page's
  // texts in the surface's font and colour; its bold and underline changes stay in force).
  void PrintPage(const numtext::PrintPage &page);
  // Width and height of a text in the present font, in the present scale (a y-up scale gives a
  // negative height).
  double TextWidth(const QString &text) const;
  double TextHeight(const QString &text = QString()) const;
  // The character column of the current position (1 at the left edge).
  int Column() const;
  // Pixels per column and per line of the present font.
  double ColumnWidthPixels() const;
  double LineHeightPixels() const;

  // ---- Font and colours ----
  void SetFont(const QString &name, double points, bool bold = false, bool italic = false,
               bool underline = false);
  void SetFontName(const QString &name);
  void SetFontBold(bool on);
  void SetFontUnderline(bool on);
  bool FontBold() const { return bold_; }
  QFont CurrentFont() const;

  void SetForeColor(const QColor &c) { fore_ = c; }
  QColor ForeColor() const { return fore_; }
  // A back colour fills the surface; none (the default) lets the window's own colour show.
  void SetBackColor(const std::optional<QColor> &c);
  void SetFillColor(const QColor &c) { fillColor_ = c; }
  void SetFillStyle(FillStyle s) { fillStyle_ = s; }
  void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  void SetDrawStyle(DrawStyle s) { drawStyle_ = s; }

  // ---- Drawing (scale units) ----
  void Line(double x1, double y1, double x2, double y2, std::optional<QColor> color = {});
  void LineTo(double x2, double y2, std::optional<QColor> color = {});
  // A rectangle between two corners; `filled` fills it with the line colour (otherwise the
  // fill style and colour apply).
  void Box(double x1, double y1, double x2, double y2, std::optional<QColor> color = {},
           bool filled = false);
  void Circle(double x, double y, double radius, std::optional<QColor> color = {},
              std::optional<double> start = {}, std::optional<double> end = {},
              double aspect = 1.0);
  void PSet(double x, double y, std::optional<QColor> color = {});

  // ---- Scale ----
  void Scale(double left, double top, double right, double bottom);
  void ScaleDefault();
  bool UserScale() const { return userScale_; }
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  QPointF ToPixels(double x, double y) const;
  QPointF ToScale(const QPointF &pixel) const;

  // ---- Read-back ----
  const std::vector<SurfaceText> &texts() const { return texts_; }
  const std::vector<SurfaceShape> &shapes() const { return shapes_; }
  // The printed lines from top to bottom, each text placed at its column (blanks between,
  // trailing blanks removed; a text that overlaps an earlier one overwrites its characters).
  QStringList lines() const;
  // All lines joined with "\n".
  QString allText() const;
  bool empty() const { return order_.empty(); }

 protected:
  void paintEvent(QPaintEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Ref {
    bool text;
    size_t index;
  };
  void printText(const QString &text);
  void newLine();
  double scaleX() const;  // pixels per unit
  double scaleY() const;
  QColor colorOr(const std::optional<QColor> &c) const { return c ? *c : fore_; }
  void addShape(SurfaceShape s);

  bool userScale_ = false;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;  // user scale
  double px_ = 0, py_ = 0;                              // current position, pixels
  QString fontName_;
  double fontPoints_ = 8;
  bool bold_ = false, italic_ = false, underline_ = false;
  QColor fore_ = Qt::black;
  std::optional<QColor> back_;
  QColor fillColor_ = Qt::black;
  FillStyle fillStyle_ = FillStyle::Transparent;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  std::vector<SurfaceText> texts_;
  std::vector<SurfaceShape> shapes_;
  std::vector<Ref> order_;
};

}  // namespace platform
