// Keys held down on the program's controls, sent as a keyboard sends them (support/held_keys.h):
// a key that presses a control acts once for each press however long it is held and however its
// repeats arrive, a message box or question that its press brought up waits through the repeats
// for a new press, and every other key keeps its repeat. Presses that a tool sends at once each
// act.
#include "support/held_keys.h"
#include "noon/noon_sight_window.h"
#include "piloting/deviation_window.h"
#include "piloting/tvmdc_window.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "sailings/sailings_window.h"
#include "sight/sight_reduction_window.h"
#include "support/program_test.h"
#include "utilities/favorite_places_window.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSignalSpy>

#include <string>

using namespace wtest;

namespace {

constexpr Repeats kEveryWay[] = {Repeats::Presses, Repeats::Pairs, Repeats::Unmarked};

std::string Held(Qt::Key key, Repeats how) {
  return std::string(key == Qt::Key_Space ? "Space" : "Enter") + ", repeats as " + NameOf(how);
}

// The message boxes shown as the student sees them, for the test's lifetime.
struct RealBoxes {
  RealBoxes() { platform::StopScriptingMessages(); }
  ~RealBoxes() { platform::ScriptMessages(); }
  RealBoxes(const RealBoxes &) = delete;
  RealBoxes &operator=(const RealBoxes &) = delete;
};

class HeldKeys : public ProgramTest {
 protected:
  HeldKeys() {
    // No system printer: a print goes to a PDF file in the working folder.
    platform::SetPrinterBackend({[] { return QStringList(); }, [] { return QString(); },
                                 [](QPrinter &, const QString &) {}});
    // The main menu stays open, so that closing a window does not end the run.
    showForTest(platform::ShowForm(QStringLiteral("Form3")));
    clearMessages();
  }

  // The PDF files in the working folder, by name.
  static std::string Pdfs() {
    return QDir().entryList({"*.pdf"}, QDir::Files, QDir::Name).join(", ").toStdString();
  }
  static void RemovePdfs() {
    for (const QString &f : QDir().entryList({"*.pdf"}, QDir::Files)) QFile::remove(f);
  }
  static void WritePlaces(const QByteArray &lines) {
    QFile f(QStringLiteral("Favorite_Places.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines);
  }
  static bool BoxUp() { return !BoxShown().isEmpty(); }
};

}  // namespace

// The sight reduction's Print, focused, held down by Enter or by Space for 3 s: one PDF, and its
// "Printed to" message stays up through the repeats (Space prints on the release) until a new
// press of Enter closes it; the focus is back on Print.
TEST_F(HeldKeys, APrintButtonHeldDownPrintsOnce) {
  const RealBoxes boxes;
  auto &w = showWindow<sight::Form1>();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    for (const Repeats how : kEveryWay) {
      SCOPED_TRACE(Held(key, how));
      RemovePdfs();
      ASSERT_TRUE(moveFocus(w, "cmdPrint"));
      KeyScript keys;
      keys.hold(key, {}, 3000, how)
          .waitFor(&BoxUp, "the message of the print")
          .then([] {
            EXPECT_EQ(Pdfs(), "Sight Reduction.pdf");
            EXPECT_TRUE(BoxShown().startsWith("Printed to ")) << BoxShown().toStdString();
          })
          .tap(Qt::Key_Return)
          .then([&w] {
            EXPECT_EQ(BoxShown().toStdString(), "");
            EXPECT_EQ(focused(), find<QWidget>(w, "cmdPrint"));
          });
      EXPECT_TRUE(keys.play());
      EXPECT_EQ(Pdfs(), "Sight Reduction.pdf");
    }
  }
}

// Favourite Places, a place selected, Remove Location held down by Enter or Space: "Are you
// sure?" comes up once and stays up through the repeats; the place is still there, and Escape
// (a new press) keeps it.
TEST_F(HeldKeys, ARemoveHeldDownAsksOnceAndNoRepeatAnswers) {
  // Two place lines, so that the list opens without a word about them.
  const QByteArray rest =
      "45\xB0"
      "30.0'N   122\xB0"
      "05.5'W       0\xB0     360\xB0    NH\r\n";
  WritePlaces("Alpha" + QByteArray(32, ' ') + rest + "Zulu" + QByteArray(33, ' ') + rest);
  const RealBoxes boxes;
  auto &w = showWindow<utilities::Form7>();
  auto *list = find<QListWidget>(w, "lstFavorites");
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    for (const Repeats how : kEveryWay) {
      SCOPED_TRACE(Held(key, how));
      if (list->count() != 2 || list->item(0)->text() != QStringLiteral("Alpha")) {
        list->clear();
        list->addItems({QStringLiteral("Alpha"), QStringLiteral("Zulu")});
      }
      list->setCurrentRow(0);
      ASSERT_TRUE(moveFocus(w, "cmdRemoveLocation"));
      KeyScript keys;
      keys.hold(key, {}, 3000, how)
          .waitFor(&BoxUp, "the question")
          .then([&] {
            EXPECT_EQ(BoxShown().toStdString(), "Are you sure?");
            EXPECT_EQ(list->count(), 2);
          })
          .tap(Qt::Key_Escape)
          .then([] { EXPECT_EQ(BoxShown().toStdString(), ""); });
      EXPECT_TRUE(keys.play());
      EXPECT_EQ(w.ListLines().join(", ").toStdString(), "Alpha, Zulu");
    }
  }
}

// The deviation table, a row typed, Clear held down by Enter: "Are you sure?" comes up once and
// stays up through the repeats; the row is kept, and Escape keeps it.
TEST_F(HeldKeys, TheDeviationTablesClearHeldDownAsksOnceAndNoRepeatAnswers) {
  auto &tvmdc = showWindow<piloting::Form17>();
  click(tvmdc, "chkDev");
  auto *table = platform::IfOpen<piloting::Form26>();
  ASSERT_NE(table, nullptr);
  showForTest(*table);
  const RealBoxes boxes;
  for (const Repeats how : kEveryWay) {
    SCOPED_TRACE(NameOf(how));
    ASSERT_TRUE(typeInto(*table, "txtM(0)", "10"));
    ASSERT_TRUE(moveFocus(*table, "cmdClear"));
    KeyScript keys;
    keys.hold(Qt::Key_Return, {}, 3000, how)
        .waitFor(&BoxUp, "the question")
        .then([] { EXPECT_EQ(BoxShown().toStdString(), "Are you sure?"); })
        .tap(Qt::Key_Escape)
        .then([] { EXPECT_EQ(BoxShown().toStdString(), ""); });
    EXPECT_TRUE(keys.play());
    EXPECT_EQ(box(*table, "txtM(0)")->text().toStdString(), "10");
  }
}

// The noon sight's DST tick box and its artificial horizon option, held down by Space for 2 s:
// each acts once (the tick box changes once, the option is clicked once).
TEST_F(HeldKeys, ATickBoxAndAnOptionHeldDownBySpaceActOnce) {
  auto &w = showWindow<noon::Form5>();
  auto *dst = find<QCheckBox>(w, "chkDST");
  auto *artificial = find<QRadioButton>(w, "optHorizonArtificial");
  for (const Repeats how : kEveryWay) {
    SCOPED_TRACE(NameOf(how));
    for (QAbstractButton *control :
         {static_cast<QAbstractButton *>(dst), static_cast<QAbstractButton *>(artificial)}) {
      SCOPED_TRACE(control->objectName().toStdString());
      find<QRadioButton>(w, "optHorizonNatural")->click();
      const bool was = control->isChecked();
      control->setFocus(Qt::TabFocusReason);
      processEvents();
      QSignalSpy clicks(control, &QAbstractButton::clicked);
      QElapsedTimer since;
      KeyScript keys;
      // Counted once the program has run longer than a kept release of Space can wait, in its
      // own time: a second click would have come by then.
      keys.hold(Qt::Key_Space, {}, 2000, how)
          .waitFor([&] { return clicks.count() > 0; }, "the click of the release")
          .then([&] { since.start(); })
          .waitFor([&] { return since.elapsed() > 500; }, "half a second");
      ASSERT_TRUE(keys.play());
      EXPECT_EQ(clicks.count(), 1);
      EXPECT_EQ(control->isChecked(), control == dst ? !was : true);
    }
  }
}

// Presses sent at once by a tool: `a` typed in Favourite Places' name box and Alt+A a
// millisecond later (the name takes the a, and Add acts); Clear But Use of the sailings by
// Alt+U twice, a millisecond apart and then within one millisecond (it acts each time).
TEST_F(HeldKeys, PressesSentAtOnceEachAct) {
  auto &places = showWindow<utilities::Form7>();
  ASSERT_TRUE(moveFocus(places, "txtNewName"));
  QSignalSpy add(find<QAbstractButton>(places, "cmdAddLocation"), &QAbstractButton::clicked);
  KeyScript typed;
  typed.press(Qt::Key_A)
      .after(1)
      .release(Qt::Key_A)
      .press(Qt::Key_Alt, Qt::AltModifier)
      .press(Qt::Key_A, Qt::AltModifier)
      .after(1)
      .release(Qt::Key_A, Qt::AltModifier)
      .release(Qt::Key_Alt);
  ASSERT_TRUE(typed.play());
  EXPECT_EQ(box(places, "txtNewName")->text().toStdString(), "a");
  EXPECT_EQ(add.count(), 1);

  auto &sailings = showWindow<sailings::Form12>();
  QSignalSpy use(find<QAbstractButton>(sailings, "cmdClearSwap"), &QAbstractButton::clicked);
  KeyScript twice;
  for (const quint64 apart : {1, 0}) {
    twice.after(1000)
        .press(Qt::Key_U, Qt::AltModifier)
        .after(apart)
        .release(Qt::Key_U, Qt::AltModifier)
        .press(Qt::Key_U, Qt::AltModifier)
        .after(apart)
        .release(Qt::Key_U, Qt::AltModifier);
  }
  ASSERT_TRUE(twice.play());
  EXPECT_EQ(use.count(), 4);
}

// Every other key keeps its repeat however the repeats arrive: a letter held in Favourite Places'
// name box types it again at each repeat and Backspace held takes one more, an arrow held in the
// list moves on, and an arrow held on the noon sight's horizon options moves the choice along.
TEST_F(HeldKeys, EveryOtherKeyKeepsItsRepeat) {
  WritePlaces("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  const quint64 delay = quint64(platform::KeyboardRepeatDelay());
  // Held as long as the delay and `repeats` repeats take.
  const auto heldFor = [delay](int repeats) { return delay + quint64(repeats - 1) * 40 + 20; };
  for (const Repeats how : kEveryWay) {
    SCOPED_TRACE(NameOf(how));
    auto &places = showWindow<utilities::Form7>();
    auto *name = box(places, "txtNewName");
    auto *list = find<QListWidget>(places, "lstFavorites");
    name->clear();
    ASSERT_TRUE(moveFocus(places, "txtNewName"));
    KeyScript keys;
    keys.hold(Qt::Key_B, {}, heldFor(5), how)
        .then([&] { EXPECT_EQ(name->text().toStdString(), "bbbbbb"); })
        .hold(Qt::Key_Backspace, {}, heldFor(3), how)
        .then([&] {
          EXPECT_EQ(name->text().toStdString(), "bb");
          list->setCurrentRow(0);
          list->setFocus(Qt::TabFocusReason);
        })
        .hold(Qt::Key_Down, {}, heldFor(4), how)
        .then([&] { EXPECT_EQ(list->currentRow(), 5); });
    ASSERT_TRUE(keys.play());

    auto &noon = showWindow<noon::Form5>();
    find<QRadioButton>(noon, "optHorizonNatural")->click();
    ASSERT_TRUE(moveFocus(noon, "optHorizonNatural"));
    KeyScript arrows;
    arrows.hold(Qt::Key_Right, {}, heldFor(2), how);
    ASSERT_TRUE(arrows.play());
    EXPECT_TRUE(find<QRadioButton>(noon, "optHorizonBubble")->isChecked());
  }
}

// Space presses a control on its release. A key typed right after Space was let go, sooner than
// a repeat of Space could come, lands where the command left the focus, as it does a moment
// later: Favourite Places, a place on a dip short horizon with no distance, Add held by Space and
// let go, 2 a millisecond later: Add names the distance box and gives it the focus, and the 2 is
// typed there.
TEST_F(HeldKeys, AKeyTypedRightAfterSpaceLandsWhereTheCommandLeftTheFocus) {
  for (const Repeats how : kEveryWay) {
    for (const bool atOnce : {true, false}) {
      SCOPED_TRACE(std::string(NameOf(how)) + (atOnce ? ", 2 at once" : ", 2 a moment later"));
      restartRun();
      auto &w = showWindow<utilities::Form7>();
      ASSERT_TRUE(typeInto(w, "txtNewName", "Home"));
      ASSERT_TRUE(typeInto(w, "txtLDeg", "45"));
      ASSERT_TRUE(typeInto(w, "txtLoDeg", "122"));
      find<QRadioButton>(w, "optHorizonDipShort")->click();
      ASSERT_TRUE(moveFocus(w, "cmdAddLocation"));
      clearMessages();
      KeyScript keys;
      keys.hold(Qt::Key_Space, {}, 1000, how);
      if (!atOnce) keys.waitFor([] { return !messages().isEmpty(); }, "Add's message");
      keys.after(1).press(Qt::Key_2).after(1).release(Qt::Key_2);
      ASSERT_TRUE(keys.play());
      EXPECT_EQ(messages().size(), 1);
      EXPECT_EQ(focused(), box(w, "txtDsDist"));
      EXPECT_EQ(box(w, "txtDsDist")->text().toStdString(), "2");
    }
  }
}

// And a key typed right after Space let go of Print goes to the message the print brings up:
// Enter a millisecond after the release closes "Printed to", and prints nothing more.
TEST_F(HeldKeys, EnterRightAfterSpaceLetGoOfPrintAnswersItsMessage) {
  const RealBoxes boxes;
  auto &w = showWindow<sight::Form1>();
  for (const Repeats how : kEveryWay) {
    SCOPED_TRACE(NameOf(how));
    RemovePdfs();
    ASSERT_TRUE(moveFocus(w, "cmdPrint"));
    KeyScript keys;
    keys.hold(Qt::Key_Space, {}, 1000, how)
        .after(1)
        .press(Qt::Key_Return)
        .after(80)
        .release(Qt::Key_Return)
        .then([&w] {
          EXPECT_EQ(BoxShown().toStdString(), "");
          EXPECT_EQ(focused(), find<QWidget>(w, "cmdPrint"));
        });
    EXPECT_TRUE(keys.play());
    EXPECT_EQ(Pdfs(), "Sight Reduction.pdf");
  }
}
