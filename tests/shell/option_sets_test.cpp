// The option buttons and check boxes of the windows: each answers a click anywhere in its
// rectangle, not only on its indicator and caption, and each set of options is one stop of the
// Tab key (the arrow keys move within it).
#include <QAbstractButton>
#include <QTest>

#include "platform/window/form.h"
#include "support/program_test.h"

using namespace wtest;

namespace {

struct OptionSet {
  const char *window;
  std::vector<const char *> controls;  // one set: its options, or a single check box
};

const OptionSet kSets[] = {
    {"Form10", {"optArcToTime", "optTimeToArc"}},
    {"Form10", {"optLMTtoZT", "optZTtoLMT"}},
    {"Form9", {"optHsDMm", "optHsDMS"}},
    {"Form21", {"chkReciprocal"}},
    {"Form17", {"optDown", "optUp"}},
    {"Form23", {"optCalc", "optTable3", "optAltRule", "optRule"}},
};

// The controls of the set that the Tab key stops at.
int TabStops(const QWidget &window, const OptionSet &set) {
  int stops = 0;
  for (const char *name : set.controls) {
    const auto *c = find<QAbstractButton>(window, name);
    if (c && (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isVisibleTo(&window) &&
        c->isEnabled())
      ++stops;
  }
  return stops;
}

class OptionSets : public ProgramTest {};

}  // namespace

TEST_F(OptionSets, EachAnswersAClickAnywhereInItsRectangleAndIsOneTabStop) {
  for (const OptionSet &set : kSets) {
    SCOPED_TRACE(std::string(set.window) + " " + set.controls.front());
    platform::Form &w = platform::ShowForm(QString::fromLatin1(set.window));
    showForTest(w);
    EXPECT_EQ(TabStops(w, set), 1);
    for (const char *name : set.controls) {
      auto *b = find<QAbstractButton>(w, name);
      if (!b) continue;
      const bool before = b->isChecked();
      if (before && set.controls.size() > 1) continue;  // chosen already
      // The corner farthest from the indicator, past the end of any caption.
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 2, b->height() - 2));
      processEvents();
      EXPECT_NE(b->isChecked(), before) << name;
      EXPECT_EQ(TabStops(w, set), 1) << "after " << name;
    }
    w.close();
    processEvents();
  }
}
