// The sight reduction window's time diagram: the equation of time shown while its button is
// held, and what the diagram's labels keep clear of.
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>

#include <cmath>

#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/controls.h"
#include "sight/core/boxes.h"
#include "sight/core/equation_of_time.h"
#include "sight/sight_reduction_rows.h"
#include "sight/sight_reduction_window.h"
#include "sight/time_diagram_view.h"

namespace sight {

using platform::Q;

// ---- The equation of time ---------------------------------------------------------------------

void Form1::cmdEqT_MouseDown() {
  if (platform::CommandBlocked(this)) return;
  // Worked on a copy of the records: the release reduces the sight again.
  const EquationOfTime e = EquationOfTimePress(data_.State);
  surface_->SetDrawStyle(platform::DrawStyle::Solid);
  DrawRay(*surface_, e.OtherSun.AngleDeg);
  // The other Sun's label, then the equation of time in the upper left corner of the box, each
  // where it meets none of the texts printed.
  TimeDiagramLabelLayout l = DiagramLabelLayout();
  const TimeDiagramLabel sun =
      PlaceTimeDiagramLabel(RayLabel(e.OtherSun.Label, e.OtherSun.AngleDeg), l);
  PrintLabel(*surface_, sun);
  l.Fixed.push_back(TimeDiagramLabelBox(sun, l));
  // Where the diagram's box has no room for it, the equation of time may go lower in the middle
  // column, down to the law-of-cosines box.
  l.Area.Bottom = kBoxTopTwips;
  const TimeDiagramLabel eqt = PlaceTimeDiagramLabel({e.Text, kEqTTextX, kEqTTextY}, l);
  PrintLabel(*surface_, eqt);
}

TimeDiagramLabelLayout Form1::DiagramLabelLayout() const {
  using platform::toPixels, platform::toTwips;
  TimeDiagramLabelLayout l;
  const QFont font = surface_->CurrentFont();
  l.Width = [font](const std::string &text) {
    return toTwips(QFontMetricsF(font).horizontalAdvance(Q(text)));
  };
  l.Height = toTwips(surface_->LineHeightPixels());
  l.Area = {kDiagramBoxLeft, kDiagramBoxTop, kDiagramBoxRight, kDiagramBoxBottom};
  auto twips = [](const QRectF &px) {
    return numtext::LabelBox{toTwips(px.left()), toTwips(px.top()), toTwips(px.right()),
                             toTwips(px.bottom())};
  };
  // The meridian's letters where their labels show them.
  for (const QLabel *label : {lblM, lblSmallm}) {
    const QFontMetrics fm(label->font());
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           QSize(fm.horizontalAdvance(label->text()), fm.height()),
                                           label->contentsRect());
    l.Fixed.push_back(twips(QRectF(text.translated(label->pos()))));
  }
  if (cmdEqT->isVisibleTo(this)) l.Fixed.push_back(twips(QRectF(cmdEqT->geometry())));
  // Each text printed in the middle column, as the surface paints it (from the rounded corner):
  // a line of the form or the box (printed from the left margin) across the whole column, so that
  // no label reads as a part of it; a label by the stretch of its characters.
  const double left = toPixels(kDiagramBoxLeft), right = toPixels(kDiagramBoxRight);
  const QPointF origin = surface_->mapTo(this, QPoint(0, 0));
  for (const platform::SurfaceText &t : surface_->texts()) {
    const QFontMetricsF fm(t.font);
    const QPointF corner(std::round(t.pixel.x()) + origin.x(),
                         std::round(t.pixel.y()) + origin.y());
    QRectF stretch;
    for (int i = 0; i < t.text.size(); ++i) {
      if (t.text[i].isSpace()) continue;
      const QRectF cell(corner.x() + fm.horizontalAdvance(t.text.left(i)), corner.y(),
                        fm.horizontalAdvance(t.text[i]), t.lineHeight);
      if (cell.right() > left && cell.left() < right)
        stretch = stretch.isNull() ? cell : stretch.united(cell);
    }
    if (stretch.isNull()) continue;
    if (t.pixel.x() == toPixels(kPrintLeftTwips))
      stretch.setCoords(left, stretch.top(), right, stretch.bottom());
    l.Fixed.push_back(twips(stretch));
  }
  return l;
}

void Form1::cmdEqT_MouseUp() {
  if (platform::CommandBlocked(this)) return;
  cmdReduce_Click();
}

}  // namespace sight
