/*
 * Builds the meridian figure for a noon sight from its latitude, declination and observed
 * altitude, then places the figure's labels. DisplayMeridianDiagram fills both the old form's
 * three radii and the new form's marks whatever the chosen form, and PlaceDiagramLabels reads only
 * the chosen form's part. Labels are placed in printing order, each tested against the fixed boxes
 * and every label placed before it, so the order decides which label moves. Old-form places are
 * turned into window twips for the tests and back into the user scale when stored.
 */
#include "noon/core/meridian_diagram.h"

#include <algorithm>
#include <cmath>

#include "numtext/angles.h"
#include "numtext/fault.h"

namespace noon {

MeridianDiagram DisplayMeridianDiagram(NoonForm form, double noonLat, double totDE, double ho,
                                       AtLAN at, double drl) {
  MeridianDiagram d;
  d.Form = form;
  numtext::Finite(noonLat);
  numtext::Finite(totDE);
  numtext::Finite(ho);

  // Old form.
  d.Old.Equator = {90 - noonLat, 1600, 200, "Q"};
  // The elevated pole lies opposite the equator's radius: at 30 N, Q is at 60 and Pn at 150
  // degrees; at 30 S, Q is at 120 and Ps at 30 degrees.
  if (noonLat >= 0)
    d.Old.Pole = {180 - noonLat, 1600, 150, "Pn"};
  else
    d.Old.Pole = {-noonLat, 1500, 150, "Ps"};
  const double h = ho / 60;
  // Uses the same bearing rule as the latitude working, so the Sun is drawn on the side the
  // latitude case took; south means the angle is counted from +x.
  const bool south = at == AtLAN::SunSouth || (at == AtLAN::DRL && drl >= totDE);
  d.Old.Sun = {south ? h : 180 - h, 1550, 150, "O"};

  // New form.
  d.New.SunY = NoonDiagScale(totDE);
  // The label tops stand 100 twips above their marks (7160 against the scale's 7260).
  d.New.SunLabelY = 7160 - 18 * totDE;
  d.New.Observer = std::fabs(noonLat) <= 50;
  d.New.ObserverY = NoonDiagScale(noonLat);
  d.New.ObserverLabelY = 7160 - 18 * noonLat;
  return d;
}

// ---- The labels ----

double DiagramLabelLayout::WidthOf(const std::string &text) const {
  // With no measure, "Observer" is taken as 8 × 100 = 800 twips wide.
  return Width ? Width(text) : kDiagramCharWidth * static_cast<double>(text.size());
}

namespace {

// The old form's user scale and the window's twips: x to the right in both, y upward in the
// scale, one unit a twip vertically.
constexpr double kTwipsPerUnitX = kClientWidth / (kOldScaleRight - kOldScaleLeft);
// The x factor is 7260 / 7350, about 0.988 twip a unit, and the y factor is 8520 / 8520 = 1.
constexpr double kTwipsPerUnitY = kClientHeight / (kOldScaleTop - kOldScaleBottom);

double OldToTwipsX(double x) { return (x - kOldScaleLeft) * kTwipsPerUnitX; }
double OldToTwipsY(double y) { return (kOldScaleTop - y) * kTwipsPerUnitY; }
double TwipsToOldY(double y) { return kOldScaleTop - y / kTwipsPerUnitY; }

}  // namespace

LabelBox LabelBoxOf(const DiagramLabel &label, NoonForm form, const DiagramLabelLayout &l) {
  const double left = form == NoonForm::Old ? OldToTwipsX(label.X) : label.X;
  const double top = form == NoonForm::Old ? OldToTwipsY(label.Y) : label.Y;
  return {left, top, left + l.WidthOf(label.Text), top + l.Height};
}

std::vector<DiagramLabel> PlaceDiagramLabels(const MeridianDiagram &d,
                                             const DiagramLabelLayout &l) {
  std::vector<DiagramLabel> labels;
  if (d.Form == NoonForm::Old) {
    for (const DiagramRadius *r : {&d.Old.Equator, &d.Old.Pole, &d.Old.Sun}) {
      const double a = numtext::Rad(r->AngleDeg);
      labels.push_back(
          {r->Label, r->LabelRadius * std::cos(a), r->LabelRadius * std::sin(a) + r->LabelRaise});
    }
  } else {
    labels.push_back({"Sun", 5650, d.New.SunLabelY});
    if (d.New.Observer) {
      labels.push_back({"Observer", 5650, d.New.ObserverLabelY});
      const double y1 = d.New.SunLabelY + l.Height, y2 = d.New.ObserverLabelY + l.Height;
      // "Co-Alt" is set from the places of "Sun" and "Observer" before either has been moved.
      labels.push_back({"Co-Alt", 4200, (y1 + y2) / 2 - 200});
    }
  }
  std::vector<LabelBox> taken = l.Fixed;
  for (DiagramLabel &label : labels) {
    const LabelBox at = LabelBoxOf(label, d.Form, l);
    // The old form's labels stand above and outside the half circle: up moves them away from it.
    const numtext::LabelRoom room{kDiagramArea, taken, {}, kLabelGap};
    const double top =
        numtext::LeastMove(at, room,
                           d.Form == NoonForm::Old ? numtext::LabelMove::VerticalUpFirst
                                                   : numtext::LabelMove::Vertical)
            .Top;
    if (top != at.Top) {
      // Only the top is taken from LeastMove, because labels move straight up or down, so X never
      // changes.
      label.Y = d.Form == NoonForm::Old ? TwipsToOldY(top) : top;
      label.Moved = true;
    }
    // The label's final box joins the taken ones, so later labels clear it where it ended up.
    taken.push_back(LabelBoxOf(label, d.Form, l));
  }
  return labels;
}

}  // namespace noon
