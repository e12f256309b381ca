// The retained window surface (see surface.h).
#include "platform/page/surface.h"

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "platform/page/fonts.h"
#include "platform/system/guard.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {
namespace {

using numtext::Deg;
using numtext::kPi;
// Print zones start every 14 columns: Zone moves from any column in 1..14 to column 15, and from
// 15..28 to column 29.
constexpr int kZoneColumns = 14;
// Without the slack, a position exactly on a boundary such as 3 column widths may divide to
// 2.9999999 and floor into column 3 instead of 4.
constexpr double kColumnSlack = 1e-6;  // a position on a column boundary belongs to that column

double ColumnWidthOf(const QFont &f) { return ColumnWidth(f); }

// InsideSolid paints as a plain solid line. The return after the switch covers a value outside the
// enumeration.
Qt::PenStyle PenStyleOf(DrawStyle s) {
  switch (s) {
    case DrawStyle::Dash: return Qt::DashLine;
    case DrawStyle::Dot: return Qt::DotLine;
    case DrawStyle::DashDot: return Qt::DashDotLine;
    case DrawStyle::DashDotDot: return Qt::DashDotDotLine;
    case DrawStyle::Transparent: return Qt::NoPen;
    case DrawStyle::Solid:
    case DrawStyle::InsideSolid: return Qt::SolidLine;
  }
  return Qt::SolidLine;
}

}  // namespace

PrintItem Num(double x) { return PrintItem(numtext::PrintText(x)); }

// The surface starts in kMsSansSerif at 8 points, lets mouse events through and takes no focus;
// lower() puts it beneath its sibling controls. Without a parent it keeps its default geometry and
// follows no size.
Surface::Surface(QWidget *parent) : QWidget(parent), fontName_(QString::fromLatin1(kMsSansSerif)) {
  setObjectName(QStringLiteral("surface"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  if (parent) {
    setGeometry(parent->rect());
    parent->installEventFilter(this);
  }
  lower();
}

// Only the parent's resize is acted on. Returning the base class result lets the parent still
// handle every event itself.
bool Surface::eventFilter(QObject *watched, QEvent *event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

// ---- Clearing and the current position --------------------------------------------------------

void Surface::Cls() {
  // The three lists are cleared together because order_ holds indices into texts_ and shapes_, and
  // paintEvent would read a stale index.
  texts_.clear();
  shapes_.clear();
  order_.clear();
  // The position goes to scale point (0, 0), which under a user scale need not be the top-left
  // pixel: with Scale(100, 0, 200, 100) on a 300-pixel-wide area it is pixel x = -300.
  const QPointF origin = ToPixels(0, 0);
  px_ = origin.x();
  py_ = origin.y();
  update();
}

// The position is kept in pixels and converted on each read, so after Scale the same spot reads in
// the new units. SetCurrentX keeps y by passing the present CurrentY through.
double Surface::CurrentX() const { return ToScale(QPointF(px_, py_)).x(); }
double Surface::CurrentY() const { return ToScale(QPointF(px_, py_)).y(); }
void Surface::SetCurrentX(double x) { px_ = ToPixels(x, CurrentY()).x(); }
void Surface::SetCurrentY(double y) { py_ = ToPixels(CurrentX(), y).y(); }
void Surface::SetCurrent(double x, double y) {
  const QPointF p = ToPixels(x, y);
  px_ = p.x();
  py_ = p.y();
}

// ---- Scale ------------------------------------------------------------------------------------

void Surface::Scale(double left, double top, double right, double bottom) {
  // Equal corners would make scaleX or scaleY divide by zero, and a non-finite corner would spoil
  // every position. Either case throws and leaves the earlier scale in force.
  if (right == left || bottom == top || !std::isfinite(left) || !std::isfinite(top) ||
      !std::isfinite(right) || !std::isfinite(bottom))
    throw numtext::ComputationFault("an empty or invalid drawing scale");
  userScale_ = true;
  left_ = left;
  top_ = top;
  // Width and height keep their sign: Scale(0, 100, 100, 0) gives height -100, so scaleY is
  // negative and y grows upward.
  width_ = right - left;
  height_ = bottom - top;
}

void Surface::ScaleDefault() { userScale_ = false; }

double Surface::ScaleLeft() const { return userScale_ ? left_ : 0; }
double Surface::ScaleTop() const { return userScale_ ? top_ : 0; }
double Surface::ScaleWidth() const { return userScale_ ? width_ : toTwips(width()); }
double Surface::ScaleHeight() const { return userScale_ ? height_ : toTwips(height()); }

// Gives pixels per unit. A user scale spreads its width over the widget's pixels (300 pixels over
// Scale(0, 0, 100, 100) is 3 per unit); the default is pixels per twip. A zero-width widget gives
// 0.
double Surface::scaleX() const { return userScale_ ? width() / width_ : toPixels(1.0); }
double Surface::scaleY() const { return userScale_ ? height() / height_ : toPixels(1.0); }

// Example: on a 200-pixel-high area, Scale(0, 100, 100, 0) gives scaleY = 200 / -100 = -2, so y =
// 25 lands at (25 - 100) * -2 = 150 pixels.
QPointF Surface::ToPixels(double x, double y) const {
  return QPointF((x - ScaleLeft()) * scaleX(), (y - ScaleTop()) * scaleY());
}

QPointF Surface::ToScale(const QPointF &pixel) const {
  const double sx = scaleX(), sy = scaleY();
  // A zero-sized widget under a user scale has no inverse, so the scale's top-left corner is
  // returned instead of dividing by zero.
  if (sx == 0 || sy == 0) return QPointF(ScaleLeft(), ScaleTop());
  return QPointF(ScaleLeft() + pixel.x() / sx, ScaleTop() + pixel.y() / sy);
}

// ---- Fonts ------------------------------------------------------------------------------------

void Surface::SetFont(const QString &name, double points, bool bold, bool italic, bool underline) {
  // Only the stored fields change. CurrentFont builds the QFont anew from them on each call, and
  // texts already printed keep their own font.
  fontName_ = name;
  fontPoints_ = points;
  bold_ = bold;
  italic_ = italic;
  underline_ = underline;
}
void Surface::SetFontName(const QString &name) { fontName_ = name; }
void Surface::SetFontBold(bool on) { bold_ = on; }
void Surface::SetFontUnderline(bool on) { underline_ = on; }

QFont Surface::CurrentFont() const {
  return WindowFont(fontName_, fontPoints_, bold_, italic_, underline_);
}

double Surface::ColumnWidthPixels() const { return ColumnWidthOf(CurrentFont()); }
double Surface::LineHeightPixels() const { return WindowLineMetrics(CurrentFont()).height; }

// The Symbol conversion is the same one printText uses, so the width matches what would be
// printed. Dividing by scaleX makes the width negative under a right-to-left scale.
double Surface::TextWidth(const QString &text) const {
  const QString shown = IsSymbolName(fontName_) ? SymbolText(text) : text;
  return QFontMetricsF(CurrentFont()).horizontalAdvance(shown) / scaleX();
}

// The text is not looked at: every text's height is one line of the present font.
double Surface::TextHeight(const QString &) const { return LineHeightPixels() / scaleY(); }

int Surface::Column() const {
  // Example with 8-pixel columns: pixel 0 is column 1, 15.9 is column 2 and 16 is column 3. A
  // position left of the edge gives column 0 or less.
  return static_cast<int>(std::floor(px_ / ColumnWidthPixels() + kColumnSlack)) + 1;
}

void Surface::SetBackColor(const std::optional<QColor> &c) {
  back_ = c;
  update();
}

// ---- Printing ---------------------------------------------------------------------------------

void Surface::printText(const QString &text) {
  const QFont f = CurrentFont();
  const QString shown = IsSymbolName(fontName_) ? SymbolText(text) : text;
  const QFontMetricsF fm(f);
  const double w = fm.horizontalAdvance(shown);
  // A text of blanks only is not stored but still moves the position by its width, so it acts as a
  // gap.
  if (!shown.trimmed().isEmpty()) {
    SurfaceText t;
    t.text = shown;
    t.pixel = QPointF(px_, py_);
    t.user = ToScale(t.pixel);
    t.columnWidth = ColumnWidthOf(f);
    // The column is taken before px_ moves past the text, so it is the start column; lines()
    // places the text by it.
    t.column = Column();  // the column the text starts in
    const LineMetrics lm = WindowLineMetrics(f);
    t.lineHeight = lm.height;
    t.ascent = lm.ascent;
    t.width = w;
    t.font = f;
    t.fontName = fontName_;
    t.color = fore_;
    texts_.push_back(t);
    // order_ keeps texts and shapes in the order they were made, which is the order they paint in.
    order_.push_back({true, texts_.size() - 1});
    update();
  }
  px_ += w;
}

void Surface::newLine() {
  // The left edge is pixel 0, not the user scale's left. The line height is added in pixels
  // downward, even under a y-up scale.
  px_ = 0;
  py_ += LineHeightPixels();
}

void Surface::Print(const std::vector<PrintItem> &items, LineEnd end) {
  for (const PrintItem &item : items) {
    switch (item.kind) {
      case PrintItem::Kind::Text: printText(item.text); break;
      case PrintItem::Kind::Tab: {
        // A column below 1 counts as 1. At column 5, Tab(3) starts a new line and moves to column
        // 3 there; at column 3, Tab(3) stays on the same line.
        const int n = std::max(1, item.n);
        if (Column() > n) newLine();
        px_ = (n - 1) * ColumnWidthPixels();
        break;
      }
      case PrintItem::Kind::Spc:
        // Spc moves by the width of n blanks in the font, which in a proportional font need not be
        // n columns. A count of zero or less moves nothing.
        if (item.n > 0)
          px_ += QFontMetricsF(CurrentFont()).horizontalAdvance(QString(item.n, QLatin1Char(' ')));
        break;
      case PrintItem::Kind::Zone: {
        // Zone always advances to the next zone, even from a zone's first column: column 1 (col0
        // 0) goes to column 15, and column 15 (col0 14) goes to column 29.
        const int col0 = Column() - 1;
        px_ = ((col0 / kZoneColumns) + 1) * kZoneColumns * ColumnWidthPixels();
        break;
      }
    }
  }
  if (end == LineEnd::Break) newLine();
}

void Surface::Print(std::initializer_list<PrintItem> items, LineEnd end) {
  Print(std::vector<PrintItem>(items), end);
}

void Surface::Print() { newLine(); }

void Surface::PrintPage(const numtext::PrintPage &page) {
  using Kind = numtext::PrintOp::Kind;
  // The page's pitches are in scale units. A column pitch places tabs by distance alone, and a
  // line pitch lays lines on a fixed grid from `top`, whatever the font's line height.
  const double columnTwips = page.ColumnPitch();
  const double lineTwips = page.LinePitch();
  double top = CurrentY();
  int row = 0;
  // With a line pitch: a line ended, or a tab that has gone on to the next line, puts the
  // position on the page's next line.
  auto keepPitch = [&](bool newLine) {
    if (lineTwips <= 0) return;
    // Grid row k lies at top + k * lineTwips. A line end always takes the next row, while after a
    // tab Y is moved only when it has gone more than half a unit past the present row. This test
    // assumes y grows downward.
    if (newLine || CurrentY() > top + row * lineTwips + 0.5) {
      ++row;
      SetCurrentY(top + row * lineTwips);
    }
  };
  for (const numtext::PrintOp &op : page.Ops()) {
    switch (op.kind) {
      // Each text keeps the position, so only the page's EndLine operations end lines.
      case Kind::Text: Print({Q(op.text)}, LineEnd::Keep); break;
      case Kind::Tab:
        if (columnTwips > 0) {
          // With a column pitch, a tab sets X directly and never breaks the line, even when the
          // position is already past that column.
          SetCurrentX((std::max(1, op.column) - 1) * columnTwips);
        } else {
          // Without a column pitch, the surface's Tab may break the line, and keepPitch then snaps
          // Y onto the next grid row.
          Print({Tab(op.column)}, LineEnd::Keep);
          keepPitch(false);
        }
        break;
      case Kind::EndLine:
        Print();
        keepPitch(true);
        break;
      case Kind::MoveTo:
        SetCurrent(op.x, op.y);
        // A move or a clear starts a new grid at the new Y, from row 0.
        top = CurrentY();
        row = 0;
        break;
      case Kind::MoveX: SetCurrentX(op.x); break;
      case Kind::Bold: SetFontBold(op.on); break;
      case Kind::Underline: SetFontUnderline(op.on); break;
      case Kind::Cls:
        Cls();
        top = CurrentY();
        row = 0;
        break;
    }
  }
}

// ---- Drawing ----------------------------------------------------------------------------------

void Surface::addShape(SurfaceShape s) {
  shapes_.push_back(std::move(s));
  order_.push_back({false, shapes_.size() - 1});
  update();
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
  SetCurrent(x1, y1);
  LineTo(x2, y2, color);
}

void Surface::LineTo(double x2, double y2, std::optional<QColor> color) {
  // The start is the current pixel position wherever it was set, so u1 is that position read in
  // the present scale, while u2 is the end as given.
  const QPointF from(px_, py_);
  const QPointF to = ToPixels(x2, y2);
  // A transparent line records nothing but still moves the position to its end.
  if (drawStyle_ != DrawStyle::Transparent) {
    SurfaceShape s;
    s.kind = SurfaceShape::Kind::Line;
    s.p1 = from;
    s.p2 = to;
    s.u1 = ToScale(from);
    s.u2 = QPointF(x2, y2);
    s.color = colorOr(color);
    s.width = drawWidth_;
    s.style = drawStyle_;
    addShape(s);
  }
  px_ = to.x();
  py_ = to.y();
}

void Surface::Box(double x1, double y1, double x2, double y2, std::optional<QColor> color,
                  bool filled) {
  SurfaceShape s;
  s.kind = SurfaceShape::Kind::Box;
  s.p1 = ToPixels(x1, y1);
  s.p2 = ToPixels(x2, y2);
  s.u1 = QPointF(x1, y1);
  s.u2 = QPointF(x2, y2);
  s.color = colorOr(color);
  s.width = drawWidth_;
  s.style = drawStyle_;
  // `filled` takes precedence over the fill style and fills with the line colour; otherwise a
  // Solid fill style fills with FillColor.
  if (filled) {
    s.filled = true;
    s.fillColor = s.color;
  } else if (fillStyle_ == FillStyle::Solid) {
    s.filled = true;
    s.fillColor = fillColor_;
  }
  // A transparent but filled box is kept and painted with no pen. An unfilled transparent box only
  // moves the position to its second corner.
  if (s.style != DrawStyle::Transparent || s.filled) addShape(s);
  px_ = s.p2.x();
  py_ = s.p2.y();
}

void Surface::Circle(double x, double y, double radius, std::optional<QColor> color,
                     std::optional<double> start, std::optional<double> end, double aspect) {
  SurfaceShape s;
  s.kind = SurfaceShape::Kind::Circle;
  s.p1 = ToPixels(x, y);
  s.u1 = QPointF(x, y);
  s.radius = radius;
  // Both radii come from the x scale, so under a scale with unequal x and y units the circle still
  // stays round in pixels.
  const double r = std::fabs(radius * scaleX());
  const double a = aspect > 0 ? aspect : 1.0;
  // The larger radius stays r: aspect 2 with r = 30 pixels gives rx 15 and ry 30, and aspect 0.5
  // gives rx 30 and ry 15. An aspect of zero or less counts as 1.
  if (a <= 1) {
    s.rx = r;
    s.ry = r * a;
  } else {
    s.ry = r;
    s.rx = r / a;
  }
  s.start = start;
  s.end = end;
  s.color = colorOr(color);
  s.width = drawWidth_;
  s.style = drawStyle_;
  // Only a whole circle or a pie (both angles negative) counts as closed and can be filled. An
  // arc, with or without one radius, is never filled.
  const bool closed = (!start && !end) || (start && end && *start < 0 && *end < 0);
  if (closed && fillStyle_ == FillStyle::Solid) {
    s.filled = true;
    s.fillColor = fillColor_;
  }
  if (s.style != DrawStyle::Transparent || s.filled) addShape(s);
  px_ = s.p1.x();
  py_ = s.p1.y();
}

void Surface::PSet(double x, double y, std::optional<QColor> color) {
  SurfaceShape s;
  s.kind = SurfaceShape::Kind::Point;
  s.p1 = s.p2 = ToPixels(x, y);
  s.u1 = s.u2 = QPointF(x, y);
  s.color = colorOr(color);
  s.width = drawWidth_;
  s.style = drawStyle_;
  if (s.style != DrawStyle::Transparent) addShape(s);
  px_ = s.p1.x();
  py_ = s.p1.y();
}

// ---- Painting ---------------------------------------------------------------------------------

namespace {

// A text at its pixel, its base line its ascent below its top, unsmoothed.
void PaintText(QPainter &p, const SurfaceText &t) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(t.font);
  p.setPen(t.color);
  // drawText takes the base line, so the rounded top is moved down by the ascent. Rounding the
  // position and turning off smoothing keep the text on whole pixels.
  p.drawText(QPointF(std::round(t.pixel.x()), std::round(t.pixel.y()) + t.ascent), t.text);
}

// The path of an arc of the circle `s` from its start angle to its end (radians,
// counter-clockwise from +x; a negative angle draws the radius to that end too, both a closed
// sector).
QPainterPath ArcPath(const SurfaceShape &s) {
  const QRectF box(s.p1.x() - s.rx, s.p1.y() - s.ry, 2 * s.rx, 2 * s.ry);
  // Only the size of each angle is used here; its sign only decides whether the radius to that end
  // is drawn.
  const double a0 = std::fabs(s.start.value_or(0.0));
  const double a1 = std::fabs(s.end.value_or(2 * kPi));
  const double startDeg = Deg(a0);
  double span = Deg(a1 - a0);
  // A span of zero or less goes once more around: start 3π/2 and end π/2 give 270° and -180°, so
  // the span becomes 180°. Equal angles give a full 360°.
  if (span <= 0) span += 360;
  const bool toStart = s.start && *s.start < 0;
  const bool toEnd = s.end && *s.end < 0;
  QPainterPath path;
  const QPointF centre = s.p1;
  // Screen y grows downward, so the sine is subtracted to run counter-clockwise as seen. This
  // point is where arcTo begins, so no extra segment joins it.
  const QPointF first(centre.x() + s.rx * std::cos(a0), centre.y() - s.ry * std::sin(a0));
  if (toStart) {
    path.moveTo(centre);
    path.lineTo(first);
  } else {
    path.moveTo(first);
  }
  path.arcTo(box, startDeg, span);
  if (toEnd) path.lineTo(centre);
  // With both radii drawn, the path closes at the centre and forms the pie that gets filled.
  if (toStart && toEnd) path.closeSubpath();
  return path;
}

// A circle, smoothed: the whole ellipse, or the arc between its angles.
void PaintCircle(QPainter &p, const SurfaceShape &s) {
  p.setRenderHint(QPainter::Antialiasing, true);
  if (!s.start && !s.end) {
    p.drawEllipse(QRectF(s.p1.x() - s.rx, s.p1.y() - s.ry, 2 * s.rx, 2 * s.ry));
    return;
  }
  p.drawPath(ArcPath(s));
}

// A line, point, box or circle in its colour, width and style, filled when it is.
void PaintShape(QPainter &p, const SurfaceShape &s) {
  QPen pen(s.color);
  pen.setWidth(s.width);
  pen.setStyle(PenStyleOf(s.style));
  // Flat caps end a thick line exactly at its end points instead of past them.
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.setBrush(s.filled ? QBrush(s.fillColor) : QBrush(Qt::NoBrush));
  switch (s.kind) {
    case SurfaceShape::Kind::Line:
      p.setRenderHint(QPainter::Antialiasing, true);
      p.drawLine(s.p1, s.p2);
      break;
    case SurfaceShape::Kind::Point:
      p.setRenderHint(QPainter::Antialiasing, false);
      p.drawPoint(s.p1);
      break;
    case SurfaceShape::Kind::Box:
      p.setRenderHint(QPainter::Antialiasing, false);
      // normalized() accepts the corners in any order, including the swapped ones a y-up scale
      // produces.
      p.drawRect(QRectF(s.p1, s.p2).normalized());
      break;
    case SurfaceShape::Kind::Circle: PaintCircle(p, s); break;
  }
}

}  // namespace

void Surface::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // The back colour goes under everything. Every item is then repainted on each paint, in the
  // order it was made.
  if (back_) p.fillRect(rect(), *back_);
  for (const Ref &ref : order_) {
    if (ref.text)
      PaintText(p, texts_[ref.index]);
    else
      PaintShape(p, shapes_[ref.index]);
  }
}

// ---- Read-back --------------------------------------------------------------------------------

QStringList Surface::lines() const {
  // Rows by vertical position (texts within half a pixel share a row), left to right.
  std::map<long long, std::vector<const SurfaceText *>> rows;
  // Texts are grouped by twice their y, rounded: y 10.2 gives key 20 and y 10.3 gives key 21.
  for (const SurfaceText &t : texts_) rows[std::llround(t.pixel.y() * 2)].push_back(&t);
  QStringList out;
  std::vector<long long> keys;
  for (const auto &row : rows) keys.push_back(row.first);
  // Merge keys one apart (the half-pixel rounding may split a row).
  std::vector<std::vector<const SurfaceText *>> merged;
  long long last = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Keys one apart join one row, so 10.2 and 10.3 print as one line. The joining chains: keys
    // 20, 21 and 22 all fall into a single row.
    if (i == 0 || keys[i] - last > 1) merged.emplace_back();
    const auto &items = rows[keys[i]];
    merged.back().insert(merged.back().end(), items.begin(), items.end());
    last = keys[i];
  }
  for (auto &row : merged) {
    // The sort is stable, so texts at the same x keep their print order and the later one
    // overwrites the earlier.
    std::stable_sort(row.begin(), row.end(), [](const SurfaceText *a, const SurfaceText *b) {
      return a->pixel.x() < b->pixel.x();
    });
    QString line;
    for (const SurfaceText *t : row) {
      // Each text goes at the column stored when it was printed, not at its pixel, with blanks
      // padding a shorter line. Characters it covers are replaced, and those beyond it are kept.
      const int at = std::max(0, t->column - 1);
      if (line.length() < at) line += QString(at - line.length(), QLatin1Char(' '));
      line = line.left(at) + t->text + line.mid(at + t->text.length());
    }
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    // Trailing blanks, such as the one after a Num, have already been dropped.
    out << line;
  }
  return out;
}

QString Surface::allText() const { return lines().join(QLatin1Char('\n')); }

}  // namespace platform

#include "moc_surface.cpp"
