// Windows as they first show: no printed text and no caption inks a pixel within two of the
// window's edges, and no command button's frame runs down the first or last two pixel columns.
#include "platform/window/form.h"
#include "support/ink.h"
#include "support/program_test.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class WindowEdges : public wtest::ProgramTest {};

TEST_F(WindowEdges, TextAndButtonsKeepClearOfTheSides) {
  // The windows whose captions, printed lines or button frames stood on an edge.
  const char *const windows[] = {"Form22",         "Form18",           "Form6",
                                 "Form11",         "Form23",           "Form25",
                                 "frmPointsOnGCR", "frmPointsOnRhumb", "Form12"};
  for (const char *name : windows) {
    platform::Form &w = platform::ShowForm(QString::fromLatin1(name));
    wtest::processEvents();
    for (const QString &e : wtest::CaptionsNearEdges(w))
      ADD_FAILURE() << name << ": " << e.toStdString();
    for (const QString &e : wtest::InkNearEdges(wtest::PrintedInkBox(w), w))
      ADD_FAILURE() << name << ": printed ink " << e.toStdString();
    // A button's frame is drawn along its edges; a button may stand at the top.
    for (const QPushButton *b : w.findChildren<const QPushButton *>()) {
      if (!b->isVisibleTo(&w)) continue;
      const QRect frame(b->mapTo(&w, QPoint(0, 0)), b->size());
      for (const QString &e : wtest::InkNearEdges(frame, w))
        if (!e.startsWith(QLatin1String("top")))
          ADD_FAILURE() << name << ": " << b->objectName().toStdString() << " " << e.toStdString();
    }
  }
}

}  // namespace
