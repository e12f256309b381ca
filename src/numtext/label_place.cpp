// Labels of a figure placed clear of one another.
#include "numtext/label_place.h"

#include <algorithm>
#include <cmath>

namespace numtext {

namespace {

constexpr double kHair = 1e-9;

// The distance from a point to the nearest point of a rectangle (0 inside it).
double DistanceTo(const LabelBox &r, double x, double y) {
  const double dx = std::max({r.Left - x, 0.0, x - r.Right});
  const double dy = std::max({r.Top - y, 0.0, y - r.Bottom});
  return std::hypot(dx, dy);
}

// The half chord of a disc at a distance `off` from its centre (none beyond the disc).
bool HalfChord(const LabelDisc &d, double off, double &half) {
  if (off >= d.Radius) return false;
  half = std::sqrt(d.Radius * d.Radius - off * off);
  return true;
}

LabelBox At(const LabelBox &r, double left, double top) {
  return {left, top, left + (r.Right - r.Left), top + (r.Bottom - r.Top)};
}

}  // namespace

bool LabelsApart(const LabelBox &a, const LabelBox &b, double gap) {
  const double g = gap - kHair;
  return a.Right + g <= b.Left || b.Right + g <= a.Left || a.Bottom + g <= b.Top ||
         b.Bottom + g <= a.Top;
}

bool LabelClear(const LabelBox &r, const LabelRoom &room) {
  for (const LabelBox &o : room.Taken)
    if (!LabelsApart(r, o, room.Gap)) return false;
  for (const LabelDisc &d : room.Discs)
    if (DistanceTo(r, d.X, d.Y) < d.Radius - kHair) return false;
  return true;
}

LabelBox LeastMove(const LabelBox &at, const LabelRoom &room, LabelMove move) {
  if (LabelClear(at, room)) return at;
  const double w = at.Right - at.Left, h = at.Bottom - at.Top, gap = room.Gap;
  const double highest = room.Area.Top + gap, lowest = room.Area.Bottom - gap - h;
  const double leftmost = room.Area.Left + gap, rightmost = room.Area.Right - gap - w;

  // The tops just clear of each text above or below, and of the area's edges.
  std::vector<double> tops = {highest, lowest};
  for (const LabelBox &o : room.Taken) {
    tops.push_back(o.Top - gap - h);
    tops.push_back(o.Bottom + gap);
  }
  // The tops of a label at `left` just above or below each disc.
  auto discTops = [&room, w, h](double left, std::vector<double> &out) {
    for (const LabelDisc &d : room.Discs) {
      double half = 0;
      if (!HalfChord(d, std::max({left - d.X, 0.0, d.X - (left + w)}), half)) continue;
      out.push_back(d.Y + half);
      out.push_back(d.Y - half - h);
    }
  };
  auto inside = [&](double left, double top) {
    return top >= highest - kHair && top <= lowest + kHair && left >= leftmost - kHair &&
           left <= rightmost + kHair;
  };

  if (move != LabelMove::Any) {
    discTops(at.Left, tops);
    const bool upFirst = move == LabelMove::VerticalUpFirst;
    double best = at.Top, distance = -1;
    bool bestUp = false;
    for (const double top : tops) {
      if (top < highest - kHair || top > lowest + kHair) continue;
      if (!LabelClear(At(at, at.Left, top), room)) continue;
      const double d = std::fabs(top - at.Top);
      const bool up = upFirst && top < at.Top;
      if (distance < 0 || (up && !bestUp) || (up == bestUp && d < distance)) {
        best = top;
        distance = d;
        bestUp = up;
      }
    }
    return At(at, at.Left, best);
  }

  // Any way: every pair of a left and a top just clear of something, the places just clear of a
  // disc along the row or the column of each, and the places straight out from a disc.
  tops.push_back(at.Top);
  std::vector<double> lefts = {at.Left, leftmost, rightmost};
  for (const LabelBox &o : room.Taken) {
    lefts.push_back(o.Left - gap - w);
    lefts.push_back(o.Right + gap);
  }
  LabelBox best = at;
  double distance = -1;
  auto consider = [&](double left, double top) {
    if (!inside(left, top)) return;
    const double d = std::hypot(left - at.Left, top - at.Top);
    if (distance >= 0 && d >= distance) return;
    const LabelBox r = At(at, left, top);
    if (!LabelClear(r, room)) return;
    best = r;
    distance = d;
  };
  for (const double top : tops) {
    for (const double left : lefts) consider(left, top);
    for (const LabelDisc &d : room.Discs) {
      double half = 0;
      if (!HalfChord(d, std::max({top - d.Y, 0.0, d.Y - (top + h)}), half)) continue;
      consider(d.X + half, top);
      consider(d.X - half - w, top);
    }
  }
  for (const double left : lefts) {
    std::vector<double> along;
    discTops(left, along);
    for (const double top : along) consider(left, top);
  }
  // Off a disc diagonally: the label's corner nearest the disc pushed straight out from it.
  for (const LabelDisc &d : room.Discs)
    for (const double cx : {d.X - w, d.X})
      for (const double cy : {d.Y - h, d.Y}) {
        const double r = std::hypot(at.Left - cx, at.Top - cy);
        if (r > 0) consider(cx + (at.Left - cx) * d.Radius / r, cy + (at.Top - cy) * d.Radius / r);
      }
  return best;
}

}  // namespace numtext
