#include "numtext/label_place.h"
#include "support/seeded.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using numtext::LabelBox;
using numtext::LabelDisc;
using numtext::LabelMove;
using numtext::LabelRoom;
using numtext::LeastMove;

// A label 100 wide and 20 high stays where it is put unless it meets a text or a disc; then it
// moves the least distance, inside the area and a gap of 10 off its edges and the texts.
TEST(LeastMove, ALabelMovesOnlyWhereItMeetsAndThenTheLeast) {
  const LabelBox area{0, 0, 1000, 1000};
  const LabelBox at{400, 400, 500, 420};
  struct Case {
    const char *what;
    std::vector<LabelBox> taken;
    std::vector<LabelDisc> discs;
    LabelMove move;
    double left, top;
  };
  const Case cases[] = {
      {"clear", {{0, 0, 50, 50}}, {}, LabelMove::Any, 400, 400},
      {"clear by the gap exactly", {{510, 400, 600, 420}}, {}, LabelMove::Any, 400, 400},
      // Over the right end of a text that runs on to the right: left of it is nearest.
      {"a text on the right", {{480, 390, 900, 430}}, {}, LabelMove::Any, 370, 400},
      // A tall text on the right: up or down would be farther than left.
      {"a tall text", {{490, 300, 520, 500}}, {}, LabelMove::Any, 380, 400},
      // A wide text just below: up is nearest.
      {"a wide text below", {{100, 415, 900, 440}}, {}, LabelMove::Any, 400, 385},
      // The same, straight up or down only; up first even where down is nearer.
      {"straight, a text above", {{100, 395, 900, 405}}, {}, LabelMove::Vertical, 400, 415},
      {"up first", {{100, 395, 900, 405}}, {}, LabelMove::VerticalUpFirst, 400, 365},
      // Inside a disc's edge: just outside it, toward the nearer side along a row or column.
      {"a disc", {}, {{550, 410, 60}}, LabelMove::Any, 390, 400},
      {"a disc below", {}, {{450, 480, 70}}, LabelMove::Any, 400, 390},
      // A disc at the lower right corner: straight out from it, nearer than along the row or
      // the column (397.64).
      {"a disc at a corner",
       {},
       {{520, 440, 30}},
       LabelMove::Any,
       420 - 30 / std::sqrt(2.0),
       420 - 30 / std::sqrt(2.0)},
      // Two texts side by side leave no room between them: up over both.
      {"between two texts",
       {{330, 390, 420, 430}, {480, 390, 600, 430}},
       {},
       LabelMove::Any,
       400,
       360},
      // Walled in by the area's edges and a text across it: no place; it stays.
      {"no room", {{0, 380, 1000, 440}}, {}, LabelMove::Any, 400, 400},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    LabelRoom room{area, c.taken, c.discs, 10};
    if (std::string(c.what) == "no room") room.Area = {0, 370, 1000, 450};
    const LabelBox to = LeastMove(at, room, c.move);
    EXPECT_NEAR(to.Left, c.left, 1e-9);
    EXPECT_NEAR(to.Top, c.top, 1e-9);
    EXPECT_NEAR(to.Right - to.Left, 100, 1e-9);
    EXPECT_NEAR(to.Bottom - to.Top, 20, 1e-9);
    if (to.Left != at.Left || to.Top != at.Top) {
      EXPECT_TRUE(numtext::LabelClear(to, room));
    }
  }
}

// Over a seeded spread of crowded rooms, a moved label stands clear, inside the area, and no
// clear place on a fine grid lies nearer than the one it took.
TEST(LeastMove, NoClearPlaceIsNearerThanTheOneTaken) {
  wtest::Seeded uniform(1234);
  int moved = 0;
  for (int trial = 0; trial < 300; ++trial) {
    LabelRoom room{{0, 0, 600, 400}, {}, {}, 5};
    for (int k = 0; k < 6; ++k) {
      const double x = uniform(0, 560), y = uniform(0, 380);
      room.Taken.push_back({x, y, x + uniform(10, 120), y + uniform(10, 30)});
    }
    if (trial % 2) room.Discs.push_back({uniform(100, 500), uniform(100, 300), uniform(20, 80)});
    // On a text, or on the disc.
    const bool onDisc = !room.Discs.empty() && trial % 4 == 1;
    const double x = (onDisc ? room.Discs[0].X : room.Taken[0].Left) + uniform(-40, 20);
    const double y = (onDisc ? room.Discs[0].Y : room.Taken[0].Top) + uniform(-15, 10);
    const LabelBox at{x, y, x + 40, y + 15};
    const LabelBox to = LeastMove(at, room, LabelMove::Any);
    if (numtext::LabelClear(at, room)) {
      EXPECT_EQ(to.Left, at.Left);
      EXPECT_EQ(to.Top, at.Top);
      continue;
    }
    if (to.Left == at.Left && to.Top == at.Top) continue;  // nowhere to go
    ++moved;
    ASSERT_TRUE(numtext::LabelClear(to, room)) << trial;
    EXPECT_GE(to.Left, room.Area.Left + room.Gap - 1e-9);
    EXPECT_LE(to.Right, room.Area.Right - room.Gap + 1e-9);
    EXPECT_GE(to.Top, room.Area.Top + room.Gap - 1e-9);
    EXPECT_LE(to.Bottom, room.Area.Bottom - room.Gap + 1e-9);
    const double taken = std::hypot(to.Left - at.Left, to.Top - at.Top);
    // A grid of half units: a place clear by a hair more than the gap, nearer by more than a
    // unit, would be a nearer place missed.
    LabelRoom strict = room;
    strict.Gap += 0.01;
    for (auto &d : strict.Discs) d.Radius += 0.01;
    for (double dx = -taken + 1; dx <= taken - 1; dx += 0.5)
      for (double dy = -taken + 1; dy <= taken - 1; dy += 0.5) {
        if (std::hypot(dx, dy) >= taken - 1) continue;
        const LabelBox r{at.Left + dx, at.Top + dy, at.Right + dx, at.Bottom + dy};
        if (r.Left < strict.Area.Left + strict.Gap || r.Right > strict.Area.Right - strict.Gap ||
            r.Top < strict.Area.Top + strict.Gap || r.Bottom > strict.Area.Bottom - strict.Gap)
          continue;
        ASSERT_FALSE(numtext::LabelClear(r, strict))
            << trial << ": clear at " << r.Left << " " << r.Top << ", nearer than " << taken;
      }
  }
  EXPECT_GT(moved, 200);
}
