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

namespace {

// The places a label of one size may take inside the room's area, Gap off its edges: its width
// and height, and the highest and lowest tops and the leftmost and rightmost lefts.
struct LabelRange {
  double w = 0, h = 0;
  double highest = 0, lowest = 0, leftmost = 0, rightmost = 0;

  bool HoldsTop(double top) const { return top >= highest - kHair && top <= lowest + kHair; }
  bool Holds(double left, double top) const {
    return HoldsTop(top) && left >= leftmost - kHair && left <= rightmost + kHair;
  }
};

LabelRange RangeOf(const LabelBox &at, const LabelRoom &room) {
  LabelRange r;
  r.w = at.Right - at.Left;
  r.h = at.Bottom - at.Top;
  r.highest = room.Area.Top + room.Gap;
  r.lowest = room.Area.Bottom - room.Gap - r.h;
  r.leftmost = room.Area.Left + room.Gap;
  r.rightmost = room.Area.Right - room.Gap - r.w;
  return r;
}

// The tops just clear of each text above or below, and of the area's edges.
std::vector<double> TopsClearOfTexts(const LabelRange &r, const LabelRoom &room) {
  std::vector<double> tops = {r.highest, r.lowest};
  for (const LabelBox &o : room.Taken) {
    tops.push_back(o.Top - room.Gap - r.h);
    tops.push_back(o.Bottom + room.Gap);
  }
  return tops;
}

// The lefts just clear of each text on either side, the label's own and the area's edges.
std::vector<double> LeftsClearOfTexts(const LabelBox &at, const LabelRange &r,
                                      const LabelRoom &room) {
  std::vector<double> lefts = {at.Left, r.leftmost, r.rightmost};
  for (const LabelBox &o : room.Taken) {
    lefts.push_back(o.Left - room.Gap - r.w);
    lefts.push_back(o.Right + room.Gap);
  }
  return lefts;
}

// The tops of a label at `left` just above or below each disc, added to `out`.
void TopsClearOfDiscs(const LabelRange &r, const LabelRoom &room, double left,
                      std::vector<double> &out) {
  for (const LabelDisc &d : room.Discs) {
    double half = 0;
    if (!HalfChord(d, std::max({left - d.X, 0.0, d.X - (left + r.w)}), half)) continue;
    out.push_back(d.Y + half);
    out.push_back(d.Y - half - r.h);
  }
}

// Straight up or down to the nearest clear top of `tops` (up first, wherever a clear place above
// exists, when `upFirst`); `at` where none is clear.
LabelBox VerticalMove(const LabelBox &at, const LabelRoom &room, const LabelRange &r,
                      const std::vector<double> &tops, bool upFirst) {
  double best = at.Top, distance = -1;
  bool bestUp = false;
  for (const double top : tops) {
    if (!r.HoldsTop(top)) continue;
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

// The nearest clear place of those considered so far (of two equally far the first), and `at`
// while none is.
struct NearestPlace {
  const LabelBox &at;
  const LabelRoom &room;
  const LabelRange &range;
  LabelBox best = at;
  double distance = -1;

  void Consider(double left, double top) {
    if (!range.Holds(left, top)) return;
    const double d = std::hypot(left - at.Left, top - at.Top);
    if (distance >= 0 && d >= distance) return;
    const LabelBox r = At(at, left, top);
    if (!LabelClear(r, room)) return;
    best = r;
    distance = d;
  }
};

// Along each row of `tops`: every left of `lefts`, and the places just clear of a disc.
void ConsiderRows(NearestPlace &n, const std::vector<double> &tops,
                  const std::vector<double> &lefts) {
  for (const double top : tops) {
    for (const double left : lefts) n.Consider(left, top);
    for (const LabelDisc &d : n.room.Discs) {
      double half = 0;
      if (!HalfChord(d, std::max({top - d.Y, 0.0, d.Y - (top + n.range.h)}), half)) continue;
      n.Consider(d.X + half, top);
      n.Consider(d.X - half - n.range.w, top);
    }
  }
}

// Along each column of `lefts`: the places just clear of a disc.
void ConsiderColumns(NearestPlace &n, const std::vector<double> &lefts) {
  for (const double left : lefts) {
    std::vector<double> along;
    TopsClearOfDiscs(n.range, n.room, left, along);
    for (const double top : along) n.Consider(left, top);
  }
}

// Off a disc diagonally: the label's corner nearest the disc pushed straight out from it.
void ConsiderOffDiscs(NearestPlace &n) {
  const LabelBox &at = n.at;
  for (const LabelDisc &d : n.room.Discs)
    for (const double cx : {d.X - n.range.w, d.X})
      for (const double cy : {d.Y - n.range.h, d.Y}) {
        const double r = std::hypot(at.Left - cx, at.Top - cy);
        if (r > 0)
          n.Consider(cx + (at.Left - cx) * d.Radius / r, cy + (at.Top - cy) * d.Radius / r);
      }
}

// Any way, by the shortest distance: every pair of a left and a top just clear of something, the
// places just clear of a disc along the row or the column of each, and the places straight out
// from a disc.
LabelBox AnyMove(const LabelBox &at, const LabelRoom &room, const LabelRange &r,
                 std::vector<double> tops) {
  tops.push_back(at.Top);
  const std::vector<double> lefts = LeftsClearOfTexts(at, r, room);
  NearestPlace n{at, room, r};
  ConsiderRows(n, tops, lefts);
  ConsiderColumns(n, lefts);
  ConsiderOffDiscs(n);
  return n.best;
}

}  // namespace

LabelBox LeastMove(const LabelBox &at, const LabelRoom &room, LabelMove move) {
  if (LabelClear(at, room)) return at;
  const LabelRange range = RangeOf(at, room);
  std::vector<double> tops = TopsClearOfTexts(range, room);
  if (move == LabelMove::Any) return AnyMove(at, room, range, tops);
  TopsClearOfDiscs(range, room, at.Left, tops);
  return VerticalMove(at, room, range, tops, move == LabelMove::VerticalUpFirst);
}

}  // namespace numtext
