// The selection of a box that gets the focus back after a real message box: a box the window's
// focus was not in when the message opened (the command's button had it, or the student had left
// the box) comes up with its whole text selected, so that the value typed again replaces it; the
// box the student was typing in when the message opened over it goes on where the caret was, and
// so does a box the validation takes straight back from Tab.
#include "platform/input/fields.h"
#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/real_boxes.h"

#include <QComboBox>

#include <utility>
#include <vector>

using namespace wtest;

namespace {

struct FocusCase {
  const char *what;
  const char *window;
  std::vector<const char *> clicked = {};  // options and ticks clicked first
  std::vector<std::pair<const char *, const char *>> typed = {};
  std::vector<std::pair<const char *, const char *>> lists = {};  // list items chosen
  // Then, in order: a box clicked with the mouse, a button clicked, or "Tab" pressed.
  std::vector<const char *> then = {};
  std::vector<Qt::Key> answers = {};  // the keys the message boxes are answered with
  QStringList messages = {};
  const char *box = nullptr;  // where the focus is afterwards
  bool selected = true;       // its whole text selected; else the caret at its end
};

const FocusCase kCases[] = {
    {.what = "a chosen mid-latitude refused by Calculate, OK",
     .window = "Form12",
     .clicked = {"chkML"},
     .typed = {{"txtL1Deg", "40"},
               {"txtL1Min", "10"},
               {"txtLo1Deg", "60"},
               {"txtLo1Min", "00"},
               {"txtL2Deg", "41"},
               {"txtL2Min", "10"},
               {"txtLo2Deg", "60"},
               {"txtLo2Min", "30"},
               {"txtMLDeg", "40"}},
     .lists = {{"cboMLmin", "30"}},
     .then = {"cmdCalculate"},
     .answers = {Qt::Key_Return},
     .box = "txtMLDeg"},
    {.what = "clock times out of order refused by Calculate, Escape",
     .window = "Form12",
     .clicked = {"optL2Lo2"},
     .typed = {{"txtL1Deg", "40"},
               {"txtL1Min", "00"},
               {"txtLo1Deg", "70"},
               {"txtLo1Min", "00"},
               {"txtCourse", "045"},
               {"txtSpeed", "10"},
               {"txtTime1", "1030"},
               {"txtTime2", "0930"}},
     .then = {"cmdCalculate"},
     .answers = {Qt::Key_Escape},
     .box = "txtTime2"},
    {.what = "run minutes left at 75, refused by Calculate",
     .window = "Form12",
     .clicked = {"optSD"},
     .typed = {{"txtTimeh", "2"}, {"txtTimem", "75"}},
     .then = {"txtTimeh", "cmdCalculate"},
     .answers = {Qt::Key_Return, Qt::Key_Return},
     .messages = {"Out of Range", "Out of Range"},
     .box = "txtTimem"},
    {.what = "bearings' clock times out of order refused by Calculate",
     .window = "Form21",
     .typed = {{"txtBearing1", "030"},
               {"txtBearing2", "045"},
               {"txtSpeed", "10"},
               {"txtTime1", "1030"},
               {"txtTime2", "0930"}},
     .then = {"cmdCalculateD"},
     .answers = {Qt::Key_Return},
     .box = "txtTime2"},
    // The caret kept.
    {.what = "the box typed in when its message opened",
     .window = "Form12",
     .typed = {{"txtL1Min", "75"}},
     .answers = {Qt::Key_Return},
     .messages = {"Out of Range"},
     .box = "txtL1Min",
     .selected = false},
    {.what = "a clock time held at Tab",
     .window = "Form12",
     .clicked = {"optSD"},
     .typed = {{"txtTime1", "103"}},
     .then = {"Tab"},
     .box = "txtTime1",
     .selected = false},
};

class FocusSelection : public ProgramTest {};

}  // namespace

TEST_F(FocusSelection, ABoxTheFocusWasNotInComesUpSelected) {
  for (const FocusCase &c : kCases) {
    SCOPED_TRACE(c.what);
    restartRun();
    QWidget *w = &platform::ShowForm(QString::fromLatin1(c.window));
    showForTest(*w);
    for (const char *name : c.clicked) click(*w, name);
    KeysInBoxes keys(c.answers);
    for (const auto &[name, text] : c.typed) ASSERT_TRUE(typeInto(*w, name, text)) << name;
    for (const auto &[name, item] : c.lists) {
      auto *list = find<QComboBox>(*w, name);
      ASSERT_TRUE(list);
      list->setCurrentIndex(list->findText(QString::fromLatin1(item)));
    }
    for (const char *name : c.then) {
      if (QLatin1String(name) == QLatin1String("Tab")) {
        QTest::keyClick(focused(), Qt::Key_Tab);
      } else if (auto *other = qobject_cast<platform::InputBox *>(find<QWidget>(*w, name))) {
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(3, other->height() / 2));
      } else {
        click(*w, name);
      }
      processEvents();
    }
    EXPECT_TRUE(keys.allPressed()) << keys.texts().join('|').toStdString();
    EXPECT_EQ(keys.unexpected(), 0) << keys.texts().join('|').toStdString();
    if (!c.messages.isEmpty()) {
      EXPECT_EQ(keys.texts(), c.messages);
    }
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, 1000))
        << "the window is not active again";
    processEvents();
    platform::InputBox *b = box(*w, c.box);
    ASSERT_TRUE(b);
    EXPECT_EQ(focused(), b);
    ASSERT_FALSE(b->text().isEmpty());
    if (c.selected) {
      EXPECT_EQ(b->selectedText(), b->text()) << b->text().toStdString();
    } else {
      EXPECT_FALSE(b->hasSelectedText()) << b->selectedText().toStdString();
      EXPECT_EQ(b->cursorPosition(), b->text().length());
    }
  }
}
