// The labels a figure prints beside its lines and marks, placed so that none prints over
// another: a label stands where its figure puts it unless it would meet a text already there,
// and then moves the least distance that clears them all, into a place inside the figure's area.
#pragma once

#include <vector>

namespace numtext {

// A rectangle of a figure, y downward (Top above Bottom), in the figure's units.
struct LabelBox {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A round mark of the figure (a circle and what it holds) that labels keep out of.
struct LabelDisc {
  double X = 0, Y = 0, Radius = 0;
};

// What a label must keep clear of: the texts already printed (fixed labels, lines of a form,
// labels placed before it) by at least Gap, the discs (no gap: a label may touch a circle's
// outside), and, once moved, the area's edges by Gap.
struct LabelRoom {
  LabelBox Area;
  std::vector<LabelBox> Taken;
  std::vector<LabelDisc> Discs;
  double Gap = 0;
};

// Whether two rectangles stand at least `gap` apart (a hair's tolerance for places computed at
// the gap).
bool LabelsApart(const LabelBox &a, const LabelBox &b, double gap);

// Whether a label's rectangle stands clear of everything the room holds (the area aside).
bool LabelClear(const LabelBox &r, const LabelRoom &room);

// How a label may move: straight up or down; the same, up wherever a clear place above exists
// (a label above a figure moves away from it); or in any direction.
enum class LabelMove { Vertical, VerticalUpFirst, Any };

// The place of a label that its figure puts at `at`: `at` itself where it stands clear, else
// the clear place inside the area, Gap off its edges, that is the least move away (straight up
// or down, or in any direction by the shortest distance); `at` where no such place exists. The
// places tried are those just clear of a text, a disc or an edge, along each way the label may
// move; of two equally far the first found.
LabelBox LeastMove(const LabelBox &at, const LabelRoom &room, LabelMove move);

}  // namespace numtext
