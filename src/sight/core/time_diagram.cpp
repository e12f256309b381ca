/*
 * Builds the rays of the time diagram from a sight's longitude, Aries hour angle, LHA and UT, then
 * sets each labelled ray's text out along its ray. A label is moved only when numtext::LeastMove
 * shifts its box away from the diagram's centre circle and from labels already placed. Angles are
 * degrees, with the observer's upper meridian at 90. Labels are placed in ray order, so earlier
 * rays keep their spots.
 */
#include "sight/core/time_diagram.h"

#include <cmath>

#include "almanac/body_codes.h"
#include "numtext/angles.h"

namespace sight {

TimeDiagram DisplayTimeDiagram(const TimeDiagramBody &in) {
  TimeDiagram d;
  const int body = in.BodyNumber;
  const double lo = in.DRLo;
  d.Rays.push_back({90.0, false, ""});        // upper branch of the observer's meridian
  d.Rays.push_back({270.0, true, ""});        // lower branch
  // DRLo is west positive, so lo 70 puts Greenwich's upper branch at 20 and its lower branch at
  // -160.
  d.Rays.push_back({-lo - 90.0, true, "g"});  // lower branch of Greenwich
  d.Rays.push_back({90.0 - lo, false, "G"});  // upper branch of Greenwich
  namespace b = almanac::sight_body;
  // Aries lies GHAAries further round from Greenwich's upper branch and is drawn only for star
  // sights.
  if (b::IsStar(body)) d.Rays.push_back({90.0 - lo + in.GHAAries, false, "V"});  // Aries
  if (!b::IsSun(body)) {
    const char *symbol = b::IsStar(body) ? "*" : (b::IsPlanet(body) ? "P" : "(");
    // LHA is counted from the observer's upper branch at 90.
    d.Rays.push_back({in.LHA + 90.0, false, symbol});
    // The mean Sun at the sight's instant: its GHA is 15 UT + 180 degrees.
    d.Rays.push_back({-lo - 90.0 + 15.0 * in.UTHours, false, "O"});
  } else {
    // A Sun sight draws only the apparent Sun, with no mean Sun ray.
    d.Rays.push_back({in.LHA + 90.0, false, "o"});  // the apparent Sun
  }
  return d;
}

// ---- The labels ----

double TimeDiagramLabelLayout::WidthOf(const std::string &text) const {
  // Without a Width measure, each character counts as kDiagramCharWidth.
  return Width ? Width(text) : kDiagramCharWidth * static_cast<double>(text.size());
}

TimeDiagramLabel RayLabel(const std::string &text, double angleDeg) {
  // The label point lies kDiagramLabelRadius out along the ray, lifted by kDiagramLabelRaise, with
  // y growing upward.
  const double a = numtext::Rad(angleDeg);
  return {text, kDiagramLabelRadius * std::cos(a),
          kDiagramLabelRadius * std::sin(a) + kDiagramLabelRaise};
}

numtext::LabelBox TimeDiagramLabelBox(const TimeDiagramLabel &label,
                                      const TimeDiagramLabelLayout &l) {
  // Diagram x and upward y become box left and downward top: the diagram origin maps to
  // (-kDiagramLeft, kDiagramTop), and the box runs the text's width to the right and Height down.
  const double left = label.X - kDiagramLeft, top = kDiagramTop - label.Y;
  return {left, top, left + l.WidthOf(label.Text), top + l.Height};
}

TimeDiagramLabel PlaceTimeDiagramLabel(TimeDiagramLabel label, const TimeDiagramLabelLayout &l,
                                       const std::vector<numtext::LabelBox> &placed) {
  // Besides l's Area and Fixed, the room holds a circle of kDiagramInkRadius about the diagram
  // origin and every box placed so far.
  numtext::LabelRoom room{
      l.Area, l.Fixed, {{-kDiagramLeft, kDiagramTop, kDiagramInkRadius}}, kDiagramLabelGap};
  room.Taken.insert(room.Taken.end(), placed.begin(), placed.end());
  const numtext::LabelBox at = TimeDiagramLabelBox(label, l);
  const numtext::LabelBox to = numtext::LeastMove(at, room, numtext::LabelMove::Any);
  // Only a box that LeastMove shifts is mapped back through the inverse of TimeDiagramLabelBox and
  // flagged Moved.
  if (to.Left != at.Left || to.Top != at.Top) {
    label.X = to.Left + kDiagramLeft;
    label.Y = kDiagramTop - to.Top;
    label.Moved = true;
  }
  return label;
}

std::vector<TimeDiagramLabel> PlaceTimeDiagramLabels(const TimeDiagram &d,
                                                     const TimeDiagramLabelLayout &l) {
  std::vector<TimeDiagramLabel> labels;
  std::vector<numtext::LabelBox> placed;
  for (const DiagramRay &ray : d.Rays) {
    // The meridian branches carry no label and take no room.
    if (ray.Label.empty()) continue;
    labels.push_back(PlaceTimeDiagramLabel(RayLabel(ray.Label, ray.AngleDeg), l, placed));
    // The box recorded is the one after placement, so later labels avoid where this label actually
    // ended up.
    placed.push_back(TimeDiagramLabelBox(labels.back(), l));
  }
  return labels;
}

}  // namespace sight
