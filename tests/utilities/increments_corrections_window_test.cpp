// The increments and corrections window: forwards and backwards entries, the object rules and
// the 2002 note.
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>

#include <cmath>
#include <vector>

#include "platform/input/colours.h"
#include "support/seeded.h"
#include "utilities/increments_corrections_window.h"
#include "window_fixture.h"

using namespace wtest;
using utilities::Form19;

using IncrementsWindow = UtilityWindow<Form19>;

namespace {

// What the almanac's table gives each object: its hourly rate (degrees), its last entry
// (15°00.0', 15°02.5', 14°19.0', in tenths of a minute of arc) and its largest degrees.
struct TableOf {
  const char *option;
  double rate;
  int lastTenths;
  int maxDegrees;
};
const TableOf kSun{"optSunPlanets", 15, 9000, 15};
const TableOf kAries{"optAries", 15.04106864, 9025, 15};
const TableOf kMoon{"optMoon", 14 + 19.0 / 60, 8590, 14};

int Tenths(const QString &minutes) {
  return static_cast<int>(std::lround(minutes.toDouble() * 10));
}

// The line of the time of d degrees and `tenths` tenths of a minute of arc: at `rate` degrees an
// hour the increment gains `rate` minutes of arc a minute, so the seconds are
// (600 d + tenths) / 10 * 60 / rate, rounded half up.
QString TimeLine(const TableOf &object, int d, int tenths) {
  const int seconds = static_cast<int>(std::floor((600.0 * d + tenths) * 6 / object.rate + 0.5));
  return QStringLiteral("25:Time %1m%2s").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

TEST_F(IncrementsWindow, OpensForwardsWithTheEmptyEntry) {
  EXPECT_EQ(w->windowTitle(), "Increments and Corrections");
  EXPECT_TRUE(w->optFwd->isChecked());
  EXPECT_FALSE(w->optSunPlanets->isChecked() || w->optAries->isChecked() ||
               w->optMoon->isChecked());
  EXPECT_TRUE(w->txtUTm->isVisible());
  EXPECT_FALSE(w->txtDeg->isVisible());
  EXPECT_EQ(Printed(), (QStringList{"19:GHA Increment 0\u00B000.0'", "30:corr  0.0'"}));
  EXPECT_TRUE(messages().isEmpty());
}

// Until an object is chosen the boxes refuse every key; the message comes once, not at each key.
// The message opens over this window, not over the main menu behind it.
TEST_F(IncrementsWindow, AnEntryNeedsAnObject) {
  platform::ShowForm("Form3");
  showForTest(*w);
  platform::ResetBeepCount();
  ASSERT_TRUE(typeInto(*w, "txtUTm", "12"));
  ASSERT_TRUE(typeInto(*w, "txtvd", "5"));
  QGuiApplication::clipboard()->setText("3");
  pressKey(*w, "txtUTs", Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(messages(), QStringList{"You must select an object."});
  EXPECT_EQ(platform::RecordedMessages().first().owner, w);
  EXPECT_EQ(platform::BeepCount(), 4);  // each key and the paste
  for (const char *b : {"txtUTm", "txtUTs", "txtvd"}) EXPECT_EQ(box(*w, b)->text(), "") << b;
  clearMessages();
  click(*w, "optAries");
  ASSERT_TRUE(typeInto(*w, "txtUTm", "12"));
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(Printed()[0], "19:GHA Increment 3\u00B000.5'");
}

TEST_F(IncrementsWindow, ForwardsWithThe2002Note) {
  click(*w, "optAries");
  ASSERT_TRUE(typeInto(*w, "txtUTm", "11"));
  ASSERT_TRUE(typeInto(*w, "txtUTs", "58"));
  EXPECT_EQ(Printed()[0], "19:GHA Increment 3\u00B000.0'");
  click(*w, "optSunPlanets");
  ASSERT_TRUE(typeInto(*w, "txtUTm", "22"));
  ASSERT_TRUE(typeInto(*w, "txtvd", "2.80"));
  EXPECT_EQ(Printed().mid(1),
            (QStringList{"30:corr  1.0'",
                         "1:     corr is for 2002 and later Almanac.  Pre-2002 value is 1.1'"}));
  ASSERT_TRUE(typeInto(*w, "txtUTm", "42"));
  ASSERT_TRUE(typeInto(*w, "txtvd", "15.6"));
  EXPECT_EQ(Printed().mid(1), QStringList{"30:corr  11.1'"});
  ASSERT_TRUE(typeInto(*w, "txtUTs", "61"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_EQ(w->txtUTs->backColor(), platform::ErrorBackColor());
}

TEST_F(IncrementsWindow, BackwardsAndTheObjectLimits) {
  click(*w, "optBack");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(w->txtDeg->isVisible());
  EXPECT_FALSE(w->txtUTm->isVisible());
  click(*w, "optAries");
  ASSERT_TRUE(typeInto(*w, "txtDeg", "15"));
  ASSERT_TRUE(typeInto(*w, "txtMin", "2.5"));
  EXPECT_EQ(Printed(), QStringList{"25:Time 60m00s"});
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtMin", "2.6"));
  EXPECT_EQ(lastMessage(), "Illegal value");
  EXPECT_EQ(w->txtMin->backColor(), platform::ErrorBackColor());
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(moveFocus(*w, "txtDeg"));  // the limit does not hold the focus

  // The Moon chosen with 15 degrees standing: the degrees are out of range and no time is
  // worked from them.
  ASSERT_TRUE(typeInto(*w, "txtMin", "0"));
  clearMessages();
  click(*w, "optMoon");
  EXPECT_EQ(messages().first(), "Out of Range");
  EXPECT_EQ(w->txtDeg->backColor(), platform::ErrorBackColor());
  EXPECT_TRUE(Printed().isEmpty()) << Printed().join('|').toStdString();
}

// The degrees and the minutes are one entry, judged whole at each change of either: beyond the
// object's last entry the minutes stand red, "Illegal value" is shown and nothing is printed,
// nor when the window is activated again; inside it the minutes are white and the time printed.
// Degrees out of range are refused by their own box alone.
TEST_F(IncrementsWindow, TheObjectLimitsHoldWhicheverBoxIsTypedLast) {
  enum class Outcome { Inside, Beyond, DegreesOut };
  struct Typed {
    const char *box, *text;
  };
  struct Case {
    const char *name;
    const TableOf &object;
    std::vector<Typed> typed;  // in order, in Backwards with the object chosen
    Outcome outcome;           // of the last of them
  };
  const Case cases[] = {
      {"Sun, minutes 10 then degrees 15",
       kSun,
       {{"txtMin", "10"}, {"txtDeg", "15"}},
       Outcome::Beyond},
      {"Sun, degrees 15 then minutes 10",
       kSun,
       {{"txtDeg", "15"}, {"txtMin", "10"}},
       Outcome::Beyond},
      {"Sun, minutes 0 then degrees 15",
       kSun,
       {{"txtMin", "0"}, {"txtDeg", "15"}},
       Outcome::Inside},
      {"Moon, minutes 30 then degrees 14",
       kMoon,
       {{"txtMin", "30"}, {"txtDeg", "14"}},
       Outcome::Beyond},
      {"Moon, degrees 14 then minutes 30",
       kMoon,
       {{"txtDeg", "14"}, {"txtMin", "30"}},
       Outcome::Beyond},
      {"Moon, minutes 19 then degrees 14",
       kMoon,
       {{"txtMin", "19"}, {"txtDeg", "14"}},
       Outcome::Inside},
      {"Aries, minutes 2.6 then degrees 15",
       kAries,
       {{"txtMin", "2.6"}, {"txtDeg", "15"}},
       Outcome::Beyond},
      {"Aries, degrees 15 then minutes 2.6",
       kAries,
       {{"txtDeg", "15"}, {"txtMin", "2.6"}},
       Outcome::Beyond},
      {"Aries, minutes 2.5 then degrees 15",
       kAries,
       {{"txtMin", "2.5"}, {"txtDeg", "15"}},
       Outcome::Inside},
      {"Aries 15 and 2.6, then degrees 14",
       kAries,
       {{"txtDeg", "15"}, {"txtMin", "2.6"}, {"txtDeg", "14"}},
       Outcome::Inside},
      {"Sun 15 and 10, then minutes 0",
       kSun,
       {{"txtDeg", "15"}, {"txtMin", "10"}, {"txtMin", "0"}},
       Outcome::Inside},
      // Beyond the Moon's 14°19.0', then degrees the Moon has not: the degrees are at fault.
      {"Moon 14 and 30, then degrees 15",
       kMoon,
       {{"txtDeg", "14"}, {"txtMin", "30"}, {"txtDeg", "15"}},
       Outcome::DegreesOut},
  };
  const QColor normal = platform::NormalBackColor(), error = platform::ErrorBackColor();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    restartRun();
    SetUp();
    click(*w, "optBack");
    click(*w, c.object.option);
    for (const Typed &t : c.typed) {
      if (&t == &c.typed.back()) clearMessages();
      ASSERT_TRUE(typeInto(*w, t.box, t.text)) << t.box;
    }
    const int d = w->txtDeg->text().toInt(), tenths = Tenths(w->txtMin->text());
    ASSERT_EQ(600 * d + tenths > c.object.lastTenths, c.outcome != Outcome::Inside);
    QStringList shown = messages();  // at each keystroke of the last box typed
    shown.removeDuplicates();
    QStringList printed;
    switch (c.outcome) {
      case Outcome::Inside:
        EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
        printed = {TimeLine(c.object, d, tenths)};
        break;
      case Outcome::Beyond: EXPECT_EQ(shown, QStringList{"Illegal value"}); break;
      case Outcome::DegreesOut: EXPECT_EQ(shown, QStringList{"Out of Range"}); break;
    }
    EXPECT_EQ(w->txtDeg->backColor(), c.outcome == Outcome::DegreesOut ? error : normal);
    EXPECT_EQ(w->txtMin->backColor(), c.outcome == Outcome::Beyond ? error : normal);
    EXPECT_EQ(Printed(), printed);
    QWidget other;
    showForTest(other);
    showForTest(*w);
    EXPECT_EQ(Printed(), printed) << "activated again";
  }
}

// Nothing is printed from a box that stands red: an object chosen, the mode chosen again,
// another box changed or the window activated prints nothing while a box of the mode shown is
// refused; the entry put right, by the red box or by the other box of the entry, it is printed
// again.
TEST_F(IncrementsWindow, NothingIsPrintedBesideARedBox) {
  struct Step {
    const char *control;
    const char *text;  // typed into the box; null: the option is clicked
  };
  struct Case {
    const char *name;
    std::vector<Step> steps;
    const char *message;  // the last message shown
    const char *red;      // the box left red
    Step mend;            // the student puts the entry right
    const char *printed;  // and the entry is printed
  };
  const Case cases[] = {
      {"70 minutes, then the Moon",
       {{"optSunPlanets", nullptr},
        {"txtUTm", "10"},
        {"txtUTs", "00"},
        {"txtUTm", "70"},
        {"optMoon", nullptr}},
       "Out of Range",
       "txtUTm",
       {"txtUTm", "10"},
       "19:GHA Increment 2\u00B023.2'"},
      {"65 minutes, then the Sun",
       {{"optMoon", nullptr},
        {"txtUTm", "10"},
        {"txtUTs", "00"},
        {"txtUTm", "65"},
        {"optSunPlanets", nullptr}},
       "Out of Range",
       "txtUTm",
       {"txtUTm", "10"},
       "19:GHA Increment 2\u00B030.0'"},
      {"Aries 15 degrees 2.6, Forwards, then Backwards again",
       {{"optBack", nullptr},
        {"optAries", nullptr},
        {"txtDeg", "15"},
        {"txtMin", "2.6"},
        {"optFwd", nullptr},
        {"optBack", nullptr}},
       "Illegal value",
       "txtMin",
       {"txtMin", "2.5"},
       "25:Time 60m00s"},
      {"Aries 14 degrees 2.6, then 15 degrees",
       {{"optBack", nullptr},
        {"optAries", nullptr},
        {"txtDeg", "14"},
        {"txtMin", "2.6"},
        {"txtDeg", "15"}},
       "Illegal value",
       "txtMin",
       {"txtDeg", "14"},
       "25:Time 56m01s"},
      {"61 seconds, then the window activated",
       {{"optSunPlanets", nullptr}, {"txtUTm", "10"}, {"txtUTs", "61"}, {"activate", nullptr}},
       "Out of Range",
       "txtUTs",
       {"txtUTs", "00"},
       "19:GHA Increment 2\u00B030.0'"},
  };
  const auto act = [this](const Step &s) {
    if (QString(s.control) == "activate") {
      QWidget other;
      showForTest(other);
      showForTest(*w);
    } else if (s.text) {
      ASSERT_TRUE(typeInto(*w, s.control, s.text)) << s.control;
    } else {
      click(*w, s.control);
    }
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    restartRun();
    SetUp();
    for (const Step &s : c.steps) act(s);
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(box(*w, c.red)->backColor(), platform::ErrorBackColor());
    EXPECT_TRUE(Printed().isEmpty()) << Printed().join('|').toStdString();
    act(c.mend);
    EXPECT_EQ(box(*w, c.red)->backColor(), platform::NormalBackColor());
    EXPECT_EQ(Printed().value(0), c.printed);
  }
}

// Backwards before any object was ever chosen: no rate, so no time, and no failure.
TEST_F(IncrementsWindow, BackwardsWithoutAnObjectPrintsNothing) {
  click(*w, "optBack");
  QWidget other;
  showForTest(other);
  showForTest(*w);
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtDeg", "1"));
  EXPECT_EQ(lastMessage(), "You must select an object.");
  EXPECT_EQ(w->txtDeg->text(), "");
}

// The backwards boxes are tested only in Backwards: in Forwards an object choice leaves them
// alone (no message, no colour), and choosing Backwards tests them against the object chosen
// meanwhile and prints their time unless one is refused, as an object choice does in Backwards.
TEST_F(IncrementsWindow, TheBackwardsBoxesAreTestedOnlyInBackwards) {
  struct Case {
    const char *name;
    const char *backObject, *deg, *min;  // the backwards entry first typed
    const char *between;                 // an object chosen in Backwards after it, or null
    const char *fwdObject;               // the object chosen in Forwards
    const char *forwards;                // the forwards line for 10 m 00 s
    QStringList messages;                // the messages on choosing Backwards
    QColor degColour, minColour;
    const char *time;  // the time printed, or null: nothing (a box refused)
  };
  const QColor normal = platform::NormalBackColor(), error = platform::ErrorBackColor();
  const Case cases[] = {
      {"Sun 15 degrees, then the Moon",
       "optSunPlanets",
       "15",
       "0",
       nullptr,
       "optMoon",
       "19:GHA Increment 2\u00B023.2'",
       {"Out of Range"},
       error,
       normal,
       nullptr},
      {"Aries 15 degrees 2.5, then the Sun",
       "optAries",
       "15",
       "2.5",
       nullptr,
       "optSunPlanets",
       "19:GHA Increment 2\u00B030.0'",
       {"Illegal value"},
       normal,
       error,
       nullptr},
      {"red under the Moon, then the Sun",
       "optSunPlanets",
       "15",
       "0",
       "optMoon",
       "optSunPlanets",
       "19:GHA Increment 2\u00B030.0'",
       {},
       normal,
       normal,
       "25:Time 60m00s"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    restartRun();
    SetUp();
    click(*w, "optBack");
    click(*w, c.backObject);
    ASSERT_TRUE(typeInto(*w, "txtDeg", c.deg));
    ASSERT_TRUE(typeInto(*w, "txtMin", c.min));
    ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    if (c.between) click(*w, c.between);
    const QColor degBefore = w->txtDeg->backColor(), minBefore = w->txtMin->backColor();

    click(*w, "optFwd");
    ASSERT_TRUE(typeInto(*w, "txtUTm", "10"));
    ASSERT_TRUE(typeInto(*w, "txtUTs", "00"));
    clearMessages();
    click(*w, c.fwdObject);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(w->txtDeg->backColor(), degBefore);  // the hidden boxes left alone
    EXPECT_EQ(w->txtMin->backColor(), minBefore);
    EXPECT_EQ(Printed().value(0), c.forwards);

    click(*w, "optBack");
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(w->txtDeg->backColor(), c.degColour);
    EXPECT_EQ(w->txtMin->backColor(), c.minColour);
    EXPECT_EQ(Printed(), c.time ? QStringList{c.time} : QStringList{});
  }
}

// A seeded history of a student's actions against a fresh window given only what the window
// shows: the mode, the object and the texts of the shown boxes. Both print the same: the entry's
// time, or nothing with the minutes red and "Illegal value" for an entry beyond the object's
// last; in Forwards the window may also show nothing yet. A box out of its own range is left
// out, since a fresh window cannot be given it (the box keeps the focus). Along the history,
// each backwards entry shown is judged against the object's last.
TEST_F(IncrementsWindow, AFreshWindowGivenWhatItShowsPrintsTheSame) {
  const TableOf *objects[] = {&kSun, &kAries, &kMoon};
  const std::vector<const char *> forwardBoxes = {"txtUTm", "txtUTs", "txtvd"};
  const std::vector<const char *> backwardBoxes = {"txtDeg", "txtMin"};
  const auto chosen = [this, &objects] {
    int object = 0;
    while (!find<QRadioButton>(*w, objects[object]->option)->isChecked()) ++object;
    return object;
  };
  // In Backwards, with degrees the object has, the minutes stand red exactly when the entry shown
  // lies beyond the object's last, and then nothing is printed.
  const auto beyondShown = [this, &objects, &chosen] {
    const TableOf &object = *objects[chosen()];
    const int d = w->txtDeg->text().toInt();
    if (w->optFwd->isChecked() || d > object.maxDegrees) return false;
    const bool beyond = 600 * d + Tenths(w->txtMin->text()) > object.lastTenths;
    const QString entry = w->txtDeg->text() + "|" + w->txtMin->text();
    EXPECT_EQ(w->txtMin->backColor() == platform::ErrorBackColor(), beyond) << entry.toStdString();
    if (beyond) {
      EXPECT_TRUE(Printed().isEmpty()) << entry.toStdString();
    }
    return beyond;
  };
  int beyondSeen = 0;
  for (unsigned seed = 1; seed <= wtest::Histories(20u, 80u); ++seed) {
    SCOPED_TRACE(seed);
    restartRun();
    SetUp();
    wtest::Seeded g(seed);
    click(*w, objects[g(3)]->option);
    bool beyond = false;
    for (int step = 0; step < 24; ++step) {
      switch (g(6)) {
        case 0: click(*w, objects[g(3)]->option); break;
        case 1: click(*w, w->optFwd->isChecked() ? "optBack" : "optFwd"); break;
        default: {
          const bool fwd = w->optFwd->isChecked();
          const char *name = fwd ? forwardBoxes[static_cast<std::size_t>(g(3))]
                                 : backwardBoxes[static_cast<std::size_t>(g(2))];
          QString text;
          // The degrees and minutes reach past each object's last entry (the Moon's 14°19.0'
          // too) and past the Moon's 14 degrees.
          if (QString(name) == "txtDeg")
            text = QString::number(14 + g(2));
          else if (QString(name) == "txtMin")
            text = QString::number(g(300) / 10.0, 'f', 1);
          else if (QString(name) == "txtvd")
            text = QString::number(g(200) / 10.0, 'f', 1);
          else
            text = QString::number(g(61));
          if (!typeInto(*w, name, text)) {
            // A box above its range keeps the focus: the student types a value in range.
            ASSERT_TRUE(typeInto(*w, qPrintable(focused()->objectName()), "1"));
          }
        }
      }
      beyond = beyondShown();
    }
    const bool fwd = w->optFwd->isChecked();
    const int object = chosen();
    QStringList texts;
    for (const char *name : fwd ? forwardBoxes : backwardBoxes) texts << box(*w, name)->text();
    const QColor error = platform::ErrorBackColor();
    if (fwd ? std::ranges::any_of(
                  forwardBoxes,
                  [this, error](const char *b) { return box(*w, b)->backColor() == error; })
            : texts[0].toInt() > objects[object]->maxDegrees)
      continue;
    const QStringList first = Printed();
    if (fwd && first.isEmpty()) continue;  // Forwards just chosen: nothing printed yet

    restartRun();
    SetUp();
    click(*w, objects[object]->option);
    if (!fwd) click(*w, "optBack");
    int i = 0;
    for (const char *name : fwd ? forwardBoxes : backwardBoxes)
      if (!texts[i++].isEmpty()) {
        ASSERT_TRUE(typeInto(*w, name, texts[i - 1]));
      }
    EXPECT_EQ(first, Printed()) << texts.join('|').toStdString();
    if (beyond) {
      ++beyondSeen;
      EXPECT_EQ(lastMessage(), "Illegal value");
      EXPECT_EQ(w->txtMin->backColor(), error);
    }
  }
  EXPECT_GT(beyondSeen, 0) << "no history ended beyond an object's last entry";
}
