// The noon sight window's meridian diagram: the old form's half circle with its radii and
// labels, or the new form's Sun and observer on the scale; and what the labels keep clear of.
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>

#include <cmath>
#include <vector>

#include "noon/noon_sight_window.h"
#include "numtext/angles.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"

namespace noon {

using platform::Q;

namespace {

// The old form's half circle on its scale: the arc, the horizon, the radius to the zenith and the
// ticks.
void DrawHalfCircle(platform::Surface &s) {
  s.Scale(kOldScaleLeft, kOldScaleTop, kOldScaleRight, kOldScaleBottom);
  s.SetDrawStyle(platform::DrawStyle::Solid);
  // Single-precision step: the full turn is held as a single (6.2831855), so the half circle
  // ends at the single pi, a little past the double one.
  const float twoPi = static_cast<float>(2.0 * numtext::kPi);
  s.Circle(0, 0, kOldRadius, {}, 0.0, static_cast<double>(twoPi / 2));
  s.Line(-kOldRadius, 0, kOldRadius, 0);  // the horizon
  s.Line(0, 0, 0, kOldRadius);            // to the zenith
  // Ticks every 5 degrees from 1350 to 1400, and every 10 from 1300. Single-precision step:
  // the tick angle is summed in single precision, step by step, so its rounding accumulates and
  // decides whether the last tick (at the half turn) is drawn.
  auto ticks = [&s, twoPi](float step, double inner, double outer) {
    for (float a = 0; a <= twoPi / 2; a += step) {
      const double c = std::cos(static_cast<double>(a)), n = std::sin(static_cast<double>(a));
      s.Line(inner * c, inner * n, outer * c, outer * n);
    }
  };
  ticks(twoPi / 72, 1350, 1400);
  ticks(twoPi / 36, 1300, 1350);
}

// The old form's radii to the equator, the pole and the Sun, each followed by its label where it
// stands clear of the others.
void DrawRadii(platform::Surface &s, const MeridianDiagram &d,
               const std::vector<DiagramLabel> &labels) {
  const DiagramRadius *radii[3] = {&d.Old.Equator, &d.Old.Pole, &d.Old.Sun};
  for (std::size_t k = 0; k < 3; ++k) {
    const double a = numtext::Rad(radii[k]->AngleDeg);
    s.Line(0, 0, kOldRadius * std::cos(a), kOldRadius * std::sin(a));
    s.SetCurrent(labels[k].X, labels[k].Y);
    s.Print({Q(labels[k].Text)});
  }
}

// The new form: the Sun's line with its label and the Sun's disk, then the observer's line with
// its labels where the observer stands on the scale.
void DrawSunAndObserver(platform::Surface &s, const MeridianDiagram &d,
                        const std::vector<DiagramLabel> &labels) {
  s.Line(4900, d.New.SunY, 5520, d.New.SunY);
  s.SetCurrent(labels[0].X, labels[0].Y);
  s.Print({Q(labels[0].Text)});
  s.SetFillStyle(platform::FillStyle::Transparent);
  s.Circle(5520, d.New.SunY, 70);
  s.SetFillStyle(platform::FillStyle::Solid);
  s.Circle(5520, d.New.SunY, 23);
  if (d.New.Observer) {
    s.Line(4900, d.New.ObserverY, 5520, d.New.ObserverY);
    for (std::size_t k = 1; k < labels.size(); ++k) {
      s.SetCurrent(labels[k].X, labels[k].Y);
      s.Print({Q(labels[k].Text)});
    }
  }
}

}  // namespace

// The labels are placed once the form's own labels are shown, so that they keep clear of them.
void Form5::DisplayMeridianDiagram(const MeridianDiagram &d) {
  platform::Surface &s = *surface_;
  if (d.Form == NoonForm::Old) {
    ShowNewFormControls(false);
    DrawHalfCircle(s);
    ShowOldFormControls(true);
    DrawRadii(s, d, PlaceDiagramLabels(d, DiagramLabelLayoutOf()));
    return;
  }
  ShowOldFormControls(false);
  ShowNewFormControls(true);
  DrawSunAndObserver(s, d, PlaceDiagramLabels(d, DiagramLabelLayoutOf()));
}

DiagramLabelLayout Form5::DiagramLabelLayoutOf() const {
  DiagramLabelLayout l;
  const QFont font = surface_->CurrentFont();
  l.Width = [font](const std::string &text) {
    return platform::toTwips(QFontMetricsF(font).horizontalAdvance(Q(text)));
  };
  l.Height = platform::toTwips(surface_->LineHeightPixels());
  for (QLabel *label : {lblN, lblS, lblZ, lbl50N, lblEquator, lbl50S}) {
    if (!label->isVisibleTo(this)) continue;
    // The text where the label shows it in its rectangle.
    const QFontMetrics fm(label->font());
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           QSize(fm.horizontalAdvance(label->text()), fm.height()),
                                           label->contentsRect());
    const QRect r = text.translated(label->pos());
    l.Fixed.push_back({platform::toTwips(r.left()), platform::toTwips(r.top()),
                       platform::toTwips(r.left() + r.width()),
                       platform::toTwips(r.top() + r.height())});
  }
  return l;
}

}  // namespace noon
