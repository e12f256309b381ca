// The sailings window across changes of sailing and function: what a function hides holds no
// text, every shown box of the run is open unless a shown box closes it, and nothing is worked or
// printed from a box the student cannot see. Each state is checked against a fresh window given
// only what the first one shows.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/colours.h"
#include "sailings/sailings_window.h"
#include "sailings_fixture.h"
#include "support/program_test.h"
#include "support/seeded.h"
#include "support/window_test.h"

using namespace wtest;
using platform::InputBox;
using sailings::Form12;

namespace {

// Variables of a window's own, built before it.
struct ApartData {
  sailings::Form12Data apartData;
};

// A sailings window built apart from the program's own, loaded and shown.
class SailingsApart : private ApartData, public Form12 {
 public:
  SailingsApart() : Form12(apartData) {
    Form_Load();
    showForTest(*this);
  }
};

const char *const kSailings[] = {"optMidLat", "optMercatorE", "optMercatorS", "optAccurateRhumb",
                                 "optGreatCircle"};
const char *const kFunctions[] = {"optCD", "optL2Lo2", "optSD", "optICD", "optL2Lo2GC"};

// The boxes in the order a fresh window is given them: the minutes before their degrees (a pole
// or 180 then empties them, as it did in the window copied), the positions before the course (the
// start's latitude rules write the course), the run's boxes last.
const char *const kBoxes[] = {"txtL1Min",   "txtL1Deg",   "txtLo1Min", "txtLo1Deg", "txtL2Min",
                              "txtL2Deg",   "txtLo2Min",  "txtLo2Deg", "txtFix1LM", "txtFix1LD",
                              "txtFix1LoM", "txtFix1LoD", "txtMLDeg",  "txtL3Min",  "txtL3Deg",
                              "txtCourse",  "txtDist",    "txtLog1",   "txtLog2",   "txtSpeed",
                              "txtTime1",   "txtTime2",   "txtTimeh",  "txtTimem"};
const char *const kLists[] = {"cboL1",     "cboLo1", "cboL2",    "cboLo2", "cboFix1L",
                              "cboFix1Lo", "cboML",  "cboMLmin", "cboL3"};

bool Shown(const Form12 &w, const QWidget *c) { return c->isVisibleTo(&w); }

// A fresh window given what `a` shows: its sailing and function, its shown ticks, list choices
// and box texts; Calculate pressed when `a` shows results.
void GiveWhatItShows(const Form12 &a, Form12 &b) {
  for (const char *o : kSailings)
    if (find<QRadioButton>(a, o)->isChecked()) click(b, o);
  for (const char *o : kFunctions) {
    auto *option = find<QRadioButton>(a, o);
    if (Shown(a, option) && option->isChecked()) click(b, o);
  }
  for (const char *t : {"chkDriftAngle", "chkML", "chkComposite"}) {
    auto *tick = find<QCheckBox>(a, t);
    if (Shown(a, tick) && tick->isChecked() != find<QCheckBox>(b, t)->isChecked()) click(b, t);
  }
  for (const char *l : kLists) {
    auto *list = find<QComboBox>(a, l);
    if (Shown(a, list) && list->currentIndex() >= 0) choose(b, l, list->currentText());
  }
  // A box of the run greyed with its text is closed so only by the order of the changes that
  // led there: it is written first, every way of giving the run is opened again by a log reading
  // written and emptied (the last box changed decides), and the open texts written after it close
  // what they close.
  const QStringList run = {"txtDist",  "txtLog1",  "txtLog2",  "txtSpeed",
                           "txtTime1", "txtTime2", "txtTimeh", "txtTimem"};
  std::vector<const char *> open;
  bool greyed = false;
  for (const char *name : kBoxes) {
    const InputBox *box = wtest::box(a, name);
    if (!Shown(a, box)) continue;
    if (run.contains(name) && !box->isEnabled() && !box->text().isEmpty()) {
      setText(b, name, box->text());
      greyed = true;
    } else {
      open.push_back(name);
    }
  }
  if (greyed) {
    const char *log = wtest::box(b, "txtLog1")->text().isEmpty() ? "txtLog1" : "txtLog2";
    setText(b, log, "1");
    setText(b, log, "");
  }
  for (const char *name : open) setText(b, name, wtest::box(a, name)->text());
  if (!surfaceOf(a).empty()) click(b, "cmdCalculate");
}

// What the student sees of a window: each named control shown or not, and each shown one with its
// text, tick, choice, enabled state and colour; and the printed lines.
struct Seen {
  std::map<std::string, std::string> controls;
  QStringList printed;
};

Seen SeenIn(const Form12 &w) {
  Seen seen;
  for (const QWidget *c : w.findChildren<QWidget *>()) {
    const QString name = c->objectName();
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    QString state = Shown(w, c) ? "shown" : "hidden";
    if (Shown(w, c)) {
      state += c->isEnabled() ? ", enabled" : ", disabled";
      if (auto *x = qobject_cast<const InputBox *>(c)) {
        state += ", \"" + x->text() + "\", " + x->backColor().name();
      } else if (auto *x = qobject_cast<const QAbstractButton *>(c)) {
        state += (x->isChecked() ? ", checked \"" : ", unchecked \"") + x->text() + "\"";
      } else if (auto *x = qobject_cast<const QComboBox *>(c)) {
        state += ", \"" + x->currentText() + "\"";
      }
    }
    seen.controls[name.toStdString()] = state.toStdString();
  }
  seen.printed = surfaceLines(w);
  return seen;
}

// Two views of a window alike, control by control; false, after the failures, when they differ.
bool ExpectSeenAlike(const Seen &a, const Seen &b, const std::string &trace) {
  SCOPED_TRACE(trace);
  bool alike = true;
  for (const auto &[name, state] : a.controls) {
    const auto it = b.controls.find(name);
    if (it == b.controls.end()) continue;
    EXPECT_EQ(state, it->second) << name;
    alike = alike && state == it->second;
  }
  EXPECT_EQ(a.printed, b.printed) << "printed lines";
  return alike && a.printed == b.printed;
}

// The two windows alike as the student sees them.
bool ExpectAlike(const Form12 &a, const Form12 &b, const std::string &trace) {
  return ExpectSeenAlike(SeenIn(a), SeenIn(b), trace);
}

// Builds a fresh window, gives it what `a` shows, compares, and gives the activation back to `a`.
bool ExpectAsFresh(Form12 &a, const std::string &trace) {
  bool alike = false;
  {
    SailingsApart b;
    GiveWhatItShows(a, b);
    alike = ExpectAlike(a, b, trace);
  }
  showForTest(a);
  return alike;
}

class SailingsSwitch : public ProgramTest {
 protected:
  void SetUp() override {
    w = std::make_unique<SailingsApart>();
    clearMessages();
  }
  void TearDown() override { w.reset(); }

  // A step of a case: a control clicked ("optSD"), a box typed ("txtL1Deg=40") or emptied
  // ("txtLog2="), or a list chosen ("cboLo2=E ").
  void Do(const std::string &step) {
    const auto eq = step.find('=');
    if (eq == std::string::npos) {
      click(*w, step.c_str());
      return;
    }
    const std::string name = step.substr(0, eq);
    const QString value = QString::fromStdString(step.substr(eq + 1));
    if (name.rfind("cbo", 0) == 0) {
      choose(*w, name.c_str(), value);
    } else if (value.isEmpty()) {
      box(*w, name.c_str())->clear();
      processEvents();
    } else {
      EXPECT_TRUE(typeInto(*w, name.c_str(), value)) << step;
    }
  }

  // A fresh window in place of the one tested: `steps` done from the window as it opens, and no
  // message kept.
  void FreshWindow(const std::vector<std::string> &steps) {
    w = std::make_unique<SailingsApart>();
    for (const std::string &step : steps) Do(step);
    clearMessages();
  }

  std::unique_ptr<SailingsApart> w;
};

// Each run box the window shows is open unless a shown box that closes it holds text.
void ExpectRunBoxesOpen(const Form12 &w, const std::vector<const char *> &closed) {
  for (const char *name : {"txtL2Deg", "txtL2Min", "txtLo2Deg", "txtLo2Min"}) {
    const InputBox *b = box(w, name);
    if (!Shown(w, b)) {
      EXPECT_TRUE(b->text().isEmpty()) << name << " hidden with a text";
    }
  }
  for (const char *name : {"txtCourse", "txtDist", "txtLog1", "txtLog2", "txtSpeed", "txtTime1",
                           "txtTime2", "txtTimeh", "txtTimem"}) {
    const InputBox *b = box(w, name);
    if (!Shown(w, b)) {
      EXPECT_TRUE(b->text().isEmpty()) << name << " hidden with a text";
      continue;
    }
    bool shut = false;
    for (const char *c : closed) shut = shut || std::string(c) == name;
    EXPECT_EQ(b->isEnabled(), !shut) << name;
    if (!shut) {
      EXPECT_NE(b->backColor(), platform::InactiveBackColor()) << name;
    }
  }
}

struct SwitchCase {
  const char *name;
  std::vector<std::string> steps;         // from the window as it opens
  std::vector<const char *> closed;       // the shown run boxes a shown box closes
  bool printed;                           // the last change of sailing printed a result
  std::vector<std::string> then;          // typed next, then Calculate
  std::vector<std::string> expectedText;  // printed after that Calculate (packed, in order)
};

QString Packed(QString s) { return s.remove(' '); }

// The texts the window printed, in the order printed, without their blanks: the figures as they
// follow their captions, whatever the widths of the texts between them.
QString Written(const Form12 &w) {
  QString all;
  for (const platform::SurfaceText &t : surfaceOf(w).texts()) all += t.text;
  return Packed(all);
}

// The cases of faults seen, and more: a change of sailing under a function that hides boxes typed
// for another function.
TEST_F(SailingsSwitch, AChangeOfSailingWorksOnlyFromTheBoxesTheFunctionShows) {
  const SwitchCase cases[] = {
      {"a great circle's distance left behind under Set and Drift",
       {"optSD", "optGreatCircle", "optL2Lo2GC", "txtL1Deg=40", "txtL1Min=00.0", "txtLo1Deg=10",
        "txtLo1Min=00.0", "txtCourse=120.3", "txtDist=9000", "cmdCalculate", "optMercatorE"},
       {},
       false,
       {"txtL2Deg=40", "txtLo2Deg=9", "txtTimeh=4"},
       {"Set", "TotalDrift", "Drift", "M1"}},
      {"set and drift's run time left behind under the great-circle destination",
       {"optGreatCircle", "optL2Lo2GC", "optMidLat", "optSD", "txtL1Deg=40", "txtL1Min=00.0",
        "txtLo1Deg=10", "txtLo1Min=00.0", "txtL2Deg=40", "txtL2Min=00.0", "txtLo2Deg=9",
        "txtLo2Min=00.0", "txtTimeh=4", "cmdCalculate", "optGreatCircle"},
       {},
       false,
       {"txtCourse=90", "txtDist=100"},
       {"L239°58.8'N", "Lo27°49.5'W", "Maximumlatitude", "Finalcourse"}},
      {"a rhumb destination's speed and clock times left behind",
       {"optGreatCircle", "optL2Lo2GC", "optMidLat", "optL2Lo2", "txtL1Deg=40", "txtLo1Deg=10",
        "txtCourse=090", "txtSpeed=10", "txtTime1=0800", "txtTime2=1000", "cmdCalculate",
        "optGreatCircle"},
       {},
       false,
       {"txtCourse=90", "txtDist=100"},
       {"L239°58.8'N", "Lo27°49.5'W", "Maximumlatitude", "Finalcourse"}},
      {"a rhumb destination's logs left behind",
       {"optGreatCircle", "optL2Lo2GC", "optMidLat", "optL2Lo2", "txtL1Deg=40", "txtLo1Deg=10",
        "txtCourse=090", "txtLog1=100", "txtLog2=160", "cmdCalculate", "optGreatCircle"},
       {},
       false,
       {"txtCourse=45", "txtDist=60"},
       {"L240°42.2'N", "Lo29°04.0'W", "Maximumlatitude", "Finalcourse"}},
      {"a red speed",
       {"optMercatorS", "optL2Lo2", "txtL1Deg=40", "txtLo1Deg=10", "txtCourse=090", "txtTimeh=2",
        "txtSpeed=200", "cmdCalculate", "optMidLat"},
       {"txtDist", "txtLog1", "txtLog2", "txtTime1", "txtTime2"},
       false,
       {"txtSpeed=20"},
       {"L240°00.0'N", "Lo2", "Distance40.0nm"}},
      {"a great circle's second position left behind, then a destination worked again",
       {"optL2Lo2", "optGreatCircle", "txtL1Deg=40", "txtLo1Deg=10", "txtL2Deg=41", "txtLo2Deg=11",
        "cmdCalculate", "optMercatorE", "txtCourse=045", "txtSpeed=10", "txtTimeh=3",
        "optAccurateRhumb"},
       {"txtDist", "txtLog1", "txtLog2", "txtTime1", "txtTime2"},
       true,
       {},
       {"L240°21.2'N", "Lo2", "Distance30.0nm"}},
      {"a rhumb destination's course kept by the great circle's destination",
       {"optGreatCircle", "optL2Lo2GC", "optMidLat", "optL2Lo2", "txtL1Deg=40", "txtL1Min=00.0",
        "txtLo1Deg=10", "txtLo1Min=00.0", "txtCourse=090", "txtDist=100", "cmdCalculate",
        "optGreatCircle"},
       {},
       true,
       {},
       {"L239°58.8'N", "Lo27°49.5'W", "Finalcourse091.40"}},
      {"the great circle's destination there and back through a rhumb line",
       {"optL2Lo2", "optGreatCircle", "optL2Lo2GC", "txtL1Deg=40", "txtLo1Deg=10", "cboLo1=E ",
        "txtCourse=270", "txtDist=100", "cmdCalculate", "optMercatorE", "optGreatCircle"},
       {},
       true,
       {},
       {"L239°58.8'N", "Lo27°49.5'E", "Finalcourse268.60"}},
      {"a course locked at the pole, then a rhumb destination",
       {"optGreatCircle", "optL2Lo2GC", "txtL1Deg=90", "optICD", "optMidLat", "optL2Lo2"},
       {},
       false,
       {"txtL1Deg=40", "txtLo1Deg=10", "txtCourse=180", "txtDist=60"},
       {"L239°00.0'N", "Lo210°00.0'W"}},
  };
  for (const SwitchCase &c : cases) {
    SCOPED_TRACE(c.name);
    w = std::make_unique<SailingsApart>();
    clearMessages();
    for (const std::string &s : c.steps) Do(s);
    ExpectRunBoxesOpen(*w, c.closed);
    EXPECT_EQ(!surfaceOf(*w).empty(), c.printed) << surfaceOf(*w).allText().toStdString();
    if (!c.printed) {
      EXPECT_FALSE(w->cmdPoints->isEnabled());
      EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
    }
    ExpectAsFresh(*w, c.name);
    for (const std::string &s : c.then) Do(s);
    // What was typed went where it was typed.
    for (const std::string &s : c.then) {
      const auto eq = s.find('=');
      EXPECT_EQ(box(*w, s.substr(0, eq).c_str())->text().toStdString(), s.substr(eq + 1));
    }
    clearMessages();
    click(*w, "cmdCalculate");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
    const QString printed = Packed(surfaceOf(*w).allText());
    qsizetype from = 0;
    for (const std::string &t : c.expectedText) {
      const qsizetype at = printed.indexOf(QString::fromStdString(t), from);
      EXPECT_GE(at, 0) << t << " in " << printed.toStdString();
      if (at >= 0) from = at + 1;
    }
    ExpectAsFresh(*w, std::string(c.name) + ", calculated");
  }
}

// The boxes a function may hide, with their texts.
std::vector<std::pair<const InputBox *, QString>> FunctionTexts(const Form12 &w) {
  std::vector<std::pair<const InputBox *, QString>> texts;
  for (const char *name :
       {"txtL2Deg", "txtL2Min", "txtLo2Deg", "txtLo2Min", "txtCourse", "txtDist", "txtLog1",
        "txtLog2", "txtSpeed", "txtTime1", "txtTime2", "txtTimeh", "txtTimem"}) {
    const InputBox *b = box(w, name);
    texts.emplace_back(b, b->text());
  }
  return texts;
}

// A look at another sailing loses nothing typed: under each function, with each way of giving
// the run, a change to a sailing whose function hides boxes and back shows every box as it was
// typed, with the same result printed.
TEST_F(SailingsSwitch, ALookAtAnotherSailingLosesNoInput) {
  using Typed = std::vector<std::pair<const char *, const char *>>;
  const Typed second = {
      {"txtL2Min", "30"}, {"txtL2Deg", "41"}, {"txtLo2Min", "15.5"}, {"txtLo2Deg", "9"}};
  auto with = [](Typed a, const Typed &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char *function;
    Typed typed;  // besides the start
  };
  const Case rhumb[] = {
      {"optCD", second},
      {"optL2Lo2", {{"txtCourse", "045"}, {"txtDist", "100"}}},
      {"optL2Lo2", {{"txtCourse", "200"}, {"txtLog1", "100"}, {"txtLog2", "160.5"}}},
      {"optL2Lo2",
       {{"txtCourse", "300"}, {"txtSpeed", "12.5"}, {"txtTimeh", "2"}, {"txtTimem", "30"}}},
      {"optL2Lo2",
       {{"txtCourse", "090"}, {"txtSpeed", "8"}, {"txtTime1", "0800"}, {"txtTime2", "1130"}}},
      {"optL2Lo2", {{"txtCourse", "135"}, {"txtSpeed", "10"}, {"txtTimem", "150"}}},
      {"optSD", with(second, {{"txtTimeh", "3"}})},
      {"optSD", with(second, {{"txtTime1", "2230"}, {"txtTime2", "2345"}})},
  };
  const Case greatCircle[] = {
      {"optICD", second},
      {"optL2Lo2GC", {{"txtCourse", "045"}, {"txtDist", "1000"}}},
  };
  struct Group {
    const char *sailing, *other;
    std::span<const Case> cases;
    std::vector<const char *> otherFunctions;  // the other sailing's
  };
  const Group groups[] = {
      {"optMercatorE", "optGreatCircle", rhumb, {"optICD", "optL2Lo2GC"}},
      {"optGreatCircle", "optAccurateRhumb", greatCircle, {"optCD", "optL2Lo2", "optSD"}},
  };
  for (const Group &g : groups) {
    for (const Case &c : g.cases) {
      for (const char *otherFunction : g.otherFunctions) {
        std::string trace = std::string(g.sailing) + " " + c.function + " via " + g.other + " " +
                            otherFunction + ":";
        for (const auto &[name, text] : c.typed) trace += std::string(" ") + name + "=" + text;
        SCOPED_TRACE(trace);
        w = std::make_unique<SailingsApart>();
        for (const char *o : {g.other, otherFunction, g.sailing, c.function}) click(*w, o);
        for (const std::string step : {"txtL1Deg=40", "txtL1Min=12.5", "txtLo1Deg=10", "cboLo1=E "})
          Do(step);
        for (const auto &[name, text] : c.typed) ASSERT_TRUE(typeInto(*w, name, text));
        click(*w, "cmdCalculate");
        ASSERT_FALSE(surfaceOf(*w).empty());
        const auto typed = FunctionTexts(*w);
        const QStringList printed = surfaceLines(*w);
        clearMessages();
        click(*w, g.other);
        click(*w, g.sailing);
        EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
        EXPECT_EQ(FunctionTexts(*w), typed);
        EXPECT_EQ(surfaceLines(*w), printed);
        ExpectAsFresh(*w, trace);
      }
    }
  }
}

// The texts kept aside come back, the last changed first, each unless a text shown (or already
// back) gives the run in a way that excludes it; those that do not come back are let go, but for
// a text greyed when it was hidden, which comes back greyed beside the text that closes it. Clear
// All, the swap clear and a function chosen let every kept text go.
TEST_F(SailingsSwitch, KeptTextsComeBackUnlessAShownTextExcludesThem) {
  struct Case {
    const char *name;
    std::vector<std::string> steps;                            // from the window as it opens
    std::vector<std::pair<const char *, const char *>> shown;  // the function's boxes with text
    double run;  // the run worked from 15°N 60°E on 045 (nautical miles); 0: nothing printed
  };
  const std::vector<std::string> destination = {"optGreatCircle", "optL2Lo2GC",   "optMercatorE",
                                                "optL2Lo2",       "txtL1Deg=15",  "txtLo1Deg=60",
                                                "cboLo1=E ",      "txtCourse=045"};
  auto then = [&destination](std::vector<std::string> steps) {
    steps.insert(steps.begin(), destination.begin(), destination.end());
    return steps;
  };
  const Case cases[] = {
      {"the great circle's distance shown excludes the speed and the run time",
       then({"txtSpeed=10", "txtTimeh=2", "cmdCalculate", "optGreatCircle", "txtDist=50",
             "optMercatorE"}),
       {{"txtCourse", "045"}, {"txtDist", "50"}},
       50},
      {"a greyed log reading back greyed beside the speed changed after it",
       then({"txtLog1=100", "txtLog2=110", "txtLog2=", "txtSpeed=10", "txtTimeh=2",
             "optGreatCircle", "optMercatorE"}),
       {{"txtCourse", "045"}, {"txtLog1", "100"}, {"txtSpeed", "10"}, {"txtTimeh", "2"}},
       10 * 2.0},
      {"Clear All lets the kept texts go",
       then({"txtSpeed=10", "txtTimeh=2", "optGreatCircle", "cmdClearAll", "txtL1Deg=15",
             "txtLo1Deg=60", "cboLo1=E ", "optMercatorE"}),
       {},
       0},
      {"the swap clear lets the kept texts go",
       then({"txtSpeed=10", "txtTimeh=2", "optGreatCircle", "txtDist=50", "cmdCalculate",
             "cmdClearSwap", "optMercatorE"}),
       {},
       0},
      {"a function chosen lets the kept texts go",
       then({"txtDist=100", "optGreatCircle", "optICD", "optMercatorE"}),
       {},
       0},
      {"a speed beyond its bound comes back red, and nothing is worked",
       then({"txtSpeed=200", "optGreatCircle", "optMercatorE"}),
       {{"txtCourse", "045"}, {"txtSpeed", "200"}},
       0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    w = std::make_unique<SailingsApart>();
    for (const std::string &s : c.steps) {
      clearMessages();
      Do(s);
    }
    // The last change of sailing says nothing of the texts it brings back or lets go.
    EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
    for (const auto &[b, text] : FunctionTexts(*w)) {
      QString expected;
      for (const auto &[name, t] : c.shown)
        if (b->objectName() == name) expected = t;
      EXPECT_EQ(b->text(), expected) << b->objectName().toStdString();
    }
    const QString printed = Packed(surfaceOf(*w).allText());
    EXPECT_EQ(printed.isEmpty(), c.run == 0) << printed.toStdString();
    if (c.run != 0) {
      // Mercator sailing on 045: the difference of longitude is the meridional difference.
      const double dLat = c.run * std::cos(std::numbers::pi / 4) / 60;
      const double dLon =
          (sailtest::MeridionalPartsWGS72(15 + dLat) - sailtest::MeridionalPartsWGS72(15)) / 60;
      EXPECT_TRUE(printed.contains(
          "L2" + QString::fromStdString(sailtest::DegreesMinutes(15 + dLat)) + "N"))
          << printed.toStdString();
      EXPECT_TRUE(printed.contains(
          "Lo2" + QString::fromStdString(sailtest::DegreesMinutes(60 + dLon)) + "E"))
          << printed.toStdString();
    }
    if (w->txtSpeed->value() > 99.9) {  // the speed box's published bound
      EXPECT_EQ(w->txtSpeed->backColor(), platform::ErrorBackColor());
      EXPECT_EQ(focused(), w->txtSpeed);
    }
    ExpectAsFresh(*w, c.name);
  }
}

// Set and drift by Mercator (WGS72) from the DR 15°N 60°E to the fix 14°48'N 60°12'E between the
// clock times 0800 and 1200; a look at the great circle between them and back prints the drift
// and the run time again.
TEST_F(SailingsSwitch, ClockTimesComeBackAfterALookAtTheGreatCircle) {
  recordMessages();
  for (const std::string s : {"optMercatorE", "optSD", "txtL1Deg=15", "txtLo1Deg=60", "cboLo1=E ",
                              "txtL2Min=48", "txtL2Deg=14", "txtLo2Min=12", "txtLo2Deg=60",
                              "cboLo2=E ", "txtTime1=0800", "txtTime2=1200", "cmdCalculate"})
    Do(s);
  // The set by Mercator sailing: the course angle from the difference of longitude and the
  // meridional difference, the drift over the run of 4 hours.
  const double angle =
      std::atan(12 / (sailtest::MeridionalPartsWGS72(15) - sailtest::MeridionalPartsWGS72(14.8)));
  const double set = 180 - angle * 180 / std::numbers::pi, drift = 12 / std::cos(angle) / 4;
  const QString packed = Packed(surfaceOf(*w).allText());
  ASSERT_TRUE(packed.contains("Set" + QString::number(set, 'f', 2) + "°")) << set;  // 135.80
  ASSERT_TRUE(packed.contains("Drift" + QString::number(drift, 'f', 1) + "kn")) << drift;
  ASSERT_TRUE(packed.contains("RunTime4h00m")) << packed.toStdString();
  const QStringList printed = surfaceLines(*w);
  click(*w, "optGreatCircle");
  EXPECT_TRUE(Packed(surfaceOf(*w).allText()).contains("GreatCircle"));
  click(*w, "optMercatorE");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
  EXPECT_EQ(w->txtTime1->text(), "0800");
  EXPECT_EQ(w->txtTime2->text(), "1200");
  EXPECT_EQ(surfaceLines(*w), printed);
}

// Set and drift by Mercator (WGS72) from the DR 15°N 60°W to the fix 14°48'N 60°12'W, and the
// destination from 15°N 60°W on 045 at 10 kn, by Mercator and by mid-latitude, over the run from
// 0800 to 1010 (2 h 10 min), as printed (packed).
QStringList RunFrom0800To1010(bool setAndDrift, bool mercator) {
  const double hours = 130.0 / 60;
  auto number = [](double x, int decimals) { return QString::number(x, 'f', decimals); };
  if (setAndDrift) {
    // The course angle from the difference of longitude and the meridional difference (Mercator)
    // or the departure at the mid-latitude and the difference of latitude.
    const double angle = mercator ? std::atan(12 / (sailtest::MeridionalPartsWGS72(15) -
                                                    sailtest::MeridionalPartsWGS72(14.8)))
                                  : std::atan(12 * std::cos(14.9 * std::numbers::pi / 180) / 12);
    const double drift = 12 / std::cos(angle);
    return {"Set" + number(180 + angle * 180 / std::numbers::pi, 2) + "°",
            "TotalDrift" + number(drift, 1) + "nm", "Drift" + number(drift / hours, 1) + "kn",
            "RunTime2h10m"};
  }
  const double run = 10 * hours, dLat = run * std::cos(std::numbers::pi / 4) / 60;
  const double dLon =
      mercator
          ? (sailtest::MeridionalPartsWGS72(15 + dLat) - sailtest::MeridionalPartsWGS72(15)) / 60
          : dLat / std::cos((15 + dLat / 2) * std::numbers::pi / 180);
  return {"L2" + QString::fromStdString(sailtest::DegreesMinutes(15 + dLat)) + "N",
          "Lo2" + QString::fromStdString(sailtest::DegreesMinutes(60 - dLon)) + "W", "RunTime2h10m",
          number(run, 1) + "nm"};
}

// The start latitude tested again at a change of sailing keeps the course typed for the
// great-circle destination, whichever rhumb-line function the look went through: the route is
// worked again as before. Its hemisphere chosen, the start latitude lets the course go.
TEST_F(SailingsSwitch, TheCourseStaysWhenTheStartLatitudeIsTestedAgain) {
  for (const char *rhumb : {"optCD", "optL2Lo2", "optSD"}) {
    SCOPED_TRACE(rhumb);
    w = std::make_unique<SailingsApart>();
    Do(rhumb);
    for (const std::string s : {"optGreatCircle", "optL2Lo2GC", "txtL1Deg=15", "txtLo1Deg=60",
                                "cboLo1=E ", "txtCourse=045", "txtDist=30", "cmdCalculate"})
      Do(s);
    const QStringList printed = surfaceLines(*w);
    ASSERT_FALSE(printed.isEmpty());
    clearMessages();
    Do("optMercatorE");
    Do("optGreatCircle");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
    EXPECT_EQ(w->txtCourse->text(), "045");
    EXPECT_TRUE(w->txtCourse->isEnabled());
    EXPECT_EQ(surfaceLines(*w), printed);
    Do("cboL1=S ");
    EXPECT_TRUE(w->txtCourse->text().isEmpty());
  }
}

// The clock times of the tests of a clock time its own box refuses: Time1 or Time2 typed beside the
// other's complete time (Time1 0800, Time2 1010). Neither empty nor four digits, its box refuses
// it; four digits are worked.
struct ClockTime {
  const char *box, *text;
  bool Complete() const { return std::string(text).size() == 4; }
  std::string Step() const { return std::string(box) + "=" + text; }
  std::string Other() const {
    return std::string(box) == "txtTime1" ? "txtTime2=1010" : "txtTime1=0800";
  }
};
const ClockTime kClockTimes[] = {{"txtTime1", "8"},    {"txtTime1", "08"},  {"txtTime1", "080"},
                                 {"txtTime1", "0800"}, {"txtTime2", "1"},   {"txtTime2", "10"},
                                 {"txtTime2", "960"},  {"txtTime2", "1010"}};

// A command and what it prints of the run from 0800 to 1010 by mid-latitude sailing (packed).
struct ClockCommand {
  const char *name;
  QStringList printed;
};

// The functions that show the clock times: set and drift from the DR 15°00'N 60°00'W to the fix
// 14°48'N 60°12'W, and the destination from 15°00'N 60°00'W on 045 at 10 kn, what each is given
// after the start, and their commands (the traverse table with the destination, in whole degrees
// and miles).
struct ClockFunction {
  const char *option;
  bool setAndDrift;
  std::vector<std::string> typed;
  std::vector<ClockCommand> commands;
};
const std::vector<ClockFunction> &ClockFunctions() {
  static const std::vector<ClockFunction> functions = {
      {"optSD",
       true,
       {"txtL2Deg=14", "txtL2Min=48", "txtLo2Deg=60", "txtLo2Min=12"},
       {{"cmdCalculate", RunFrom0800To1010(true, false)}}},
      {"optL2Lo2",
       false,
       {"txtCourse=045", "txtSpeed=10"},
       {{"cmdCalculate", RunFrom0800To1010(false, false)},
        {"cmdTraverse", {"L215°15'N", "Lo259°45'W", "RunTime2h10m"}}}},
  };
  return functions;
}

// The steps to a window under `sailing` and the function `f` with the start, the function's boxes,
// the other clock time and `clock` typed.
std::vector<std::string> ClockRun(const char *sailing, const ClockFunction &f,
                                  const ClockTime &clock) {
  std::vector<std::string> steps = {sailing,       f.option,       "txtL1Deg=15",
                                    "txtL1Min=00", "txtLo1Deg=60", "txtLo1Min=00"};
  steps.insert(steps.end(), f.typed.begin(), f.typed.end());
  steps.push_back(clock.Other());
  steps.push_back(clock.Step());
  return steps;
}

// What a result by `sailing` prints of the run from 0800 to 1010: the figures by mid-latitude and
// by Mercator (WGS72) sailing, the run time by the others.
QStringList PrintedOfTheRun(bool setAndDrift, const std::string &sailing) {
  if (sailing == "optMidLat" || sailing == "optMercatorE")
    return RunFrom0800To1010(setAndDrift, sailing == "optMercatorE");
  return {"RunTime2h10m"};
}

void ExpectPrinted(const Form12 &w, const QStringList &texts) {
  const QString printed = Written(w);
  for (const QString &t : texts)
    EXPECT_TRUE(printed.contains(t)) << t.toStdString() << " in " << printed.toStdString();
}

// What a clock time its box refuses leaves after a change of sailing or a look: nothing printed,
// no route handed on, the box red.
void ExpectNothingWorked(Form12 &w, const InputBox *clock) {
  EXPECT_TRUE(surfaceOf(w).empty()) << surfaceOf(w).allText().toStdString();
  EXPECT_EQ(clock->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(w.data().LastRoute);
  EXPECT_FALSE(w.cmdRhumbPoints->isEnabled());
}

// The window under `sailing` with `clock` typed, after a change or a look that says nothing: a
// clock time its box refuses has worked nothing, a complete one the run, as a fresh window does.
void ExpectClockJudged(Form12 &w, const ClockFunction &f, const ClockTime &clock,
                       const std::string &sailing, const std::string &trace) {
  const InputBox *typed = box(w, clock.box);
  EXPECT_EQ(typed->text(), clock.text);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
  if (!clock.Complete()) {
    ExpectNothingWorked(w, typed);
    return;
  }
  ExpectPrinted(w, PrintedOfTheRun(f.setAndDrift, sailing));
  ExpectAsFresh(w, trace);
}

// A clock time its own box refuses (neither empty nor four digits) works nothing at a change of
// sailing, which says nothing; a complete clock time is worked by the new sailing, under each
// function that shows the clock times.
TEST_F(SailingsSwitch, AClockTimeItsBoxRefusesWorksNothingAtAChangeOfSailing) {
  // The change of sailing from each rhumb-line sailing to the next.
  const std::pair<const char *, const char *> changes[] = {{"optMidLat", "optMercatorE"},
                                                           {"optMercatorE", "optMercatorS"},
                                                           {"optMercatorS", "optAccurateRhumb"},
                                                           {"optAccurateRhumb", "optMidLat"}};
  for (const ClockFunction &f : ClockFunctions()) {
    for (const ClockTime &clock : kClockTimes) {
      for (const auto &[from, to] : changes) {
        const std::string trace = std::string(f.option) + " " + clock.Step() +
                                  ", typed before the change " + from + " to " + to;
        SCOPED_TRACE(trace);
        FreshWindow(ClockRun(from, f, clock));
        Do(to);
        ExpectClockJudged(*w, f, clock, to, trace);
      }
    }
  }
}

// The looks at the great circle a clock time comes back from, to mid-latitude sailing: a look, one
// with L1's minutes edited there, and one with them held there (beyond their bound), which hold
// the focus on the return until they are mended.
struct ClockLook {
  const char *name;
  std::vector<std::string> steps;  // from mid-latitude sailing and back
  bool held;
};
const ClockLook kClockLooks[] = {
    {"after a look at the great circle", {"optGreatCircle", "optMidLat"}, false},
    {"after a look with L1's minutes edited there",
     {"optGreatCircle", "txtL1Min=0", "optMidLat"},
     false},
    {"after a look with L1's minutes held there, then mended",
     {"optGreatCircle", "txtL1Min=75", "optMidLat"},
     true},
};

// Back from a look, a clock time its box refuses works nothing, and the return says nothing; a
// complete one is worked as before. (Back from the look that holds L1's minutes, the clock time is
// judged by the commands, once the minutes are mended.)
TEST_F(SailingsSwitch, AClockTimeItsBoxRefusesWorksNothingAfterALook) {
  for (const ClockFunction &f : ClockFunctions()) {
    for (const ClockTime &clock : kClockTimes) {
      for (const ClockLook *look : {&kClockLooks[0], &kClockLooks[1]}) {
        const std::string trace = std::string(f.option) + " " + clock.Step() + ", " + look->name;
        SCOPED_TRACE(trace);
        FreshWindow(ClockRun("optMidLat", f, clock));
        for (const std::string &step : look->steps) Do(step);
        ExpectClockJudged(*w, f, clock, "optMidLat", trace);
      }
    }
  }
}

// Calculate and the traverse table after a look (each of them) or in a fresh window given the same
// texts work nothing from a clock time its box refuses: the box takes the focus back and holds it,
// red, with the beep and no message. A complete clock time is worked, with no message.
TEST_F(SailingsSwitch, AClockTimeItsBoxRefusesWorksNothingByACommand) {
  // The function's commands, each after the one before.
  auto expectCommands = [this](const ClockFunction &f, const ClockTime &clock) {
    InputBox *typed = box(*w, clock.box);
    EXPECT_EQ(typed->text(), clock.text);
    clearMessages();
    for (const ClockCommand &command : f.commands) {
      SCOPED_TRACE(command.name);
      platform::ResetBeepCount();
      Do(command.name);
      processEvents();
      EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
      if (clock.Complete()) {
        ExpectPrinted(*w, command.printed);
        continue;
      }
      EXPECT_EQ(platform::BeepCount(), 1);
      EXPECT_TRUE(surfaceOf(*w).empty()) << surfaceOf(*w).allText().toStdString();
      EXPECT_EQ(focused(), typed);
      EXPECT_EQ(typed->backColor(), platform::ErrorBackColor());
      EXPECT_FALSE(w->data().LastRoute);
      EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
      // Held: the focus stays in the box.
      EXPECT_FALSE(moveFocus(*w, "txtL1Deg"));
    }
  };
  for (const ClockFunction &f : ClockFunctions()) {
    for (const ClockTime &clock : kClockTimes) {
      const std::string trace = std::string(f.option) + " " + clock.Step() + ", ";
      for (const ClockLook &look : kClockLooks) {
        SCOPED_TRACE(trace + look.name);
        FreshWindow(ClockRun("optMidLat", f, clock));
        for (const std::string &step : look.steps) Do(step);
        if (look.held) {
          EXPECT_EQ(focused(), w->txtL1Min);
          Do("txtL1Min=0");
        }
        expectCommands(f, clock);
      }
      SCOPED_TRACE(trace + "in a fresh window");
      FreshWindow(ClockRun("optMidLat", f, clock));
      auto given = std::make_unique<SailingsApart>();
      GiveWhatItShows(*w, *given);
      w = std::move(given);
      expectCommands(f, clock);
    }
  }
}

// A text greyed with its text by a way of giving the run typed after it (the one-sided closings:
// the hours by minutes above 59, Log1 by a distance or a speed after Log2 was emptied, the minutes
// by Log1 after a speed typed and cleared) comes back greyed with its text after a look at either
// great-circle function, beside the text that closes it: the window shows what it showed before
// the look, worked or refused as it was. Mended, the run is worked as typed.
TEST_F(SailingsSwitch, AKeptTextGreyedComesBackGreyed) {
  struct Case {
    const char *name, *sailing, *function;
    std::vector<std::string> typed;   // after the sailing and the function
    const char *greyed;               // the box greyed with its text
    std::vector<std::string> mended;  // typed after the look, before Calculate
    QStringList printed;              // by that Calculate (packed)
  };
  // Set and drift at mid-latitude from the DR 20°S 30°W to the fix 20°10'S 29°50'W: the
  // departure at the mid-latitude 20°05'S, over 2 h 59 min.
  const double dep = 10 * std::cos((20 + 5.0 / 60) * std::numbers::pi / 180);
  const double drift = std::hypot(10, dep);
  auto number = [](double x, int decimals) { return QString::number(x, 'f', decimals); };
  const QStringList setAndDrift = {
      "Set" + number(180 - std::atan(dep / 10) * 180 / std::numbers::pi, 2) + "°",  // 136.80
      "TotalDrift" + number(drift, 1) + "nm", "Drift" + number(drift / (179.0 / 60), 1) + "kn"};
  // The destination from 15°N 60°E on 045 (Mercator, WGS72), its run in nautical miles.
  auto destination = [](double run) {
    const double dLat = run * std::cos(std::numbers::pi / 4) / 60;
    const double dLon =
        (sailtest::MeridionalPartsWGS72(15 + dLat) - sailtest::MeridionalPartsWGS72(15)) / 60;
    return QStringList{"L2" + QString::fromStdString(sailtest::DegreesMinutes(15 + dLat)) + "N",
                       "Lo2" + QString::fromStdString(sailtest::DegreesMinutes(60 + dLon)) + "E"};
  };
  const std::vector<std::string> start = {"txtL1Deg=15", "txtLo1Deg=60", "cboLo1=E ",
                                          "txtCourse=045"};
  auto from15N60E = [&start](std::vector<std::string> run) {
    run.insert(run.begin(), start.begin(), start.end());
    return run;
  };
  const Case cases[] = {
      {"the hours by minutes above 59, in set and drift",
       "optMidLat",
       "optSD",
       {"txtL1Deg=20", "cboL1=S ", "txtLo1Deg=30", "txtL2Deg=20", "txtL2Min=10", "cboL2=S ",
        "txtLo2Deg=29", "txtLo2Min=50", "txtTimeh=2", "txtTimem=75"},
       "txtTimeh",
       {"txtTimem=59"},
       setAndDrift},
      {"the hours by minutes above 59, at 10 kn",
       "optMercatorE",
       "optL2Lo2",
       from15N60E({"txtSpeed=10", "txtTimeh=2", "txtTimem=75"}),
       "txtTimeh",
       {"txtTimem=59"},
       destination(10 * 179.0 / 60)},
      {"Log1 by a distance after Log2 was emptied",
       "optMercatorE",
       "optL2Lo2",
       from15N60E({"txtLog1=100", "txtLog2=110", "txtLog2=", "txtDist=30"}),
       "txtLog1",
       {},
       destination(30)},
      {"Log1 by a speed after Log2 was emptied",
       "optMercatorE",
       "optL2Lo2",
       from15N60E({"txtLog1=100", "txtLog2=110", "txtLog2=", "txtSpeed=10", "txtTimeh=2"}),
       "txtLog1",
       {},
       destination(20)},
      {"the minutes by Log1 after a speed typed and cleared",
       "optMercatorE",
       "optL2Lo2",
       from15N60E({"txtTimem=57", "txtSpeed=10", "txtSpeed=", "txtLog1=100", "txtLog2=130"}),
       "txtTimem",
       {},
       destination(30)},
  };
  for (const Case &c : cases) {
    for (const char *look : {"optICD", "optL2Lo2GC"}) {
      const std::string trace = std::string(c.name) + ", a look by " + look;
      SCOPED_TRACE(trace);
      w = std::make_unique<SailingsApart>();
      for (const char *o : {"optGreatCircle", look, c.sailing, c.function}) Do(o);
      for (const std::string &s : c.typed) Do(s);
      Do("cmdCalculate");
      const InputBox *greyed = box(*w, c.greyed);
      ASSERT_FALSE(greyed->isEnabled());
      ASSERT_FALSE(greyed->text().isEmpty());
      const Seen before = SeenIn(*w);
      clearMessages();
      Do("optGreatCircle");
      Do(c.sailing);
      EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
      ExpectSeenAlike(before, SeenIn(*w), trace);
      ExpectAsFresh(*w, trace);

      for (const std::string &s : c.mended) Do(s);
      EXPECT_TRUE(greyed->isEnabled() == !c.mended.empty());
      clearMessages();
      Do("cmdCalculate");
      EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
      const QString printed = Written(*w);
      for (const QString &t : c.printed)
        EXPECT_TRUE(printed.contains(t)) << t.toStdString() << " in " << printed.toStdString();
    }
  }
}

// The values a student types into each box: mostly in range, a few out of it.
struct BoxValues {
  const char *box;
  std::vector<const char *> values;
};
const BoxValues kTyping[] = {
    {"txtL1Deg", {"0", "12", "40", "45", "84", "86", "90"}},
    {"txtL1Min", {"0", "30.5", "59.9"}},
    {"txtLo1Deg", {"0", "10", "120", "179", "180"}},
    {"txtLo1Min", {"0", "15", "45.5"}},
    {"txtL2Deg", {"0", "12", "41", "44", "85", "90"}},
    {"txtL2Min", {"0", "30", "12.5"}},
    {"txtLo2Deg", {"0", "9", "11", "170", "180"}},
    {"txtLo2Min", {"0", "20", "45.5"}},
    {"txtFix1LD", {"39", "40"}},
    {"txtFix1LM", {"30"}},
    {"txtFix1LoD", {"10", "11"}},
    {"txtCourse", {"0", "45", "90", "120.3", "180", "270", "359.9"}},
    {"txtDist", {"100", "600", "9000", "10801"}},
    {"txtLog1", {"100", "160"}},
    {"txtLog2", {"160", "250"}},
    {"txtSpeed", {"10", "12.5", "200"}},
    {"txtTime1", {"0800", "2330"}},
    {"txtTime2", {"1000", "0130"}},
    {"txtTimeh", {"0", "2", "4"}},
    {"txtTimem", {"30", "75", "120"}},
};

constexpr std::size_t kFirstRunBox = 11;  // the course, then the distance and the run

// A box holding the focus with a value it refuses is mended first, as the student must.
void MendHeldFocus(Form12 &w) {
  auto *held = qobject_cast<InputBox *>(focused());
  if (!held || held->window() != &w || !held->keepsFocus()) return;
  const bool clock = held == w.txtTime1 || held == w.txtTime2;
  EXPECT_TRUE(typeInto(w, held->objectName().toLatin1().constData(), clock ? "0900" : "1"));
}

// The texts of the boxes the window shows.
std::vector<std::pair<const InputBox *, QString>> ShownTexts(const Form12 &w) {
  std::vector<std::pair<const InputBox *, QString>> texts;
  for (const InputBox *b : w.findChildren<InputBox *>())
    if (Shown(w, b)) texts.emplace_back(b, b->text());
  return texts;
}

// A change of sailing keeps the text of each box shown before and after it, but for the pole
// under the great circle: a latitude of 90 lets go of its minutes, and the destination's course
// from the pole is the meridian.
bool ExpectShownTextsKept(const Form12 &w,
                          const std::vector<std::pair<const InputBox *, QString>> &before,
                          const std::string &trace) {
  const bool gc = w.optGreatCircle->isChecked();
  auto atPole = [gc](const InputBox *deg) { return gc && deg->value() == 90; };
  bool kept = true;
  for (const auto &[b, text] : before) {
    if (!Shown(w, b)) continue;
    if ((b == w.txtL1Min && atPole(w.txtL1Deg)) || (b == w.txtL2Min && atPole(w.txtL2Deg)) ||
        (b == w.txtCourse && atPole(w.txtL1Deg) && w.optL2Lo2GC->isChecked()))
      continue;
    EXPECT_EQ(b->text(), text) << b->objectName().toStdString() << " changed; " << trace;
    kept = kept && b->text() == text;
  }
  return kept;
}

// Every change of sailing, under every pair of functions, with each shown box of a route typed:
// the boxes shown before and after keep their texts.
TEST_F(SailingsSwitch, EveryChangeOfSailingKeepsTheBoxesStillShown) {
  const char *const typed[][2] = {{"txtL1Deg", "40"},  {"txtL1Min", "12.5"}, {"txtLo1Deg", "10"},
                                  {"txtLo1Min", "30"}, {"txtL2Deg", "41"},   {"txtL2Min", "0"},
                                  {"txtLo2Deg", "9"},  {"txtLo2Min", "45"},  {"txtCourse", "090"},
                                  {"txtDist", "100"},  {"txtTimeh", "4"}};
  for (const char *from : kSailings)
    for (const char *to : kSailings)
      for (const char *rhumb : {"optCD", "optL2Lo2", "optSD"})
        for (const char *gc : {"optICD", "optL2Lo2GC"}) {
          const std::string trace = std::string(rhumb) + " " + gc + ", " + from + " to " + to;
          w = std::make_unique<SailingsApart>();
          for (const char *o : {"optGreatCircle", gc, "optMidLat", rhumb, from}) click(*w, o);
          for (const auto &[name, value] : typed) {
            const InputBox *b = box(*w, name);
            if (Shown(*w, b) && b->isEnabled()) {
              EXPECT_TRUE(typeInto(*w, name, value)) << name << "; " << trace;
            }
          }
          const auto before = ShownTexts(*w);
          click(*w, to);
          ExpectShownTextsKept(*w, before, trace);
        }
}

// The way of giving the run a box belongs to (none for the others), and whether a text in one
// box excludes a text in the other, as the boxes close each other: a speed goes with a run time
// or clock times, two boxes of one way go together, but for run minutes above 59 beside hours.
enum class Way { None, Distance, Logs, Speed, Clocks, RunTime };
Way WayOf(const Form12 &w, const InputBox *b) {
  if (b == w.txtDist) return Way::Distance;
  if (b == w.txtLog1 || b == w.txtLog2) return Way::Logs;
  if (b == w.txtSpeed) return Way::Speed;
  if (b == w.txtTime1 || b == w.txtTime2) return Way::Clocks;
  if (b == w.txtTimeh || b == w.txtTimem) return Way::RunTime;
  return Way::None;
}
bool Excludes(const Form12 &w, const InputBox *a, const InputBox *b) {
  const Way x = WayOf(w, a), y = WayOf(w, b);
  if (x == Way::None || y == Way::None) return false;
  if (x == y) {
    return (a == w.txtTimem && b == w.txtTimeh && a->value() > 59) ||
           (b == w.txtTimem && a == w.txtTimeh && b->value() > 59);
  }
  const bool speedWithTime = (x == Way::Speed && (y == Way::Clocks || y == Way::RunTime)) ||
                             (y == Way::Speed && (x == Way::Clocks || x == Way::RunTime));
  return !speedWithTime;
}

// The boxes a change of sailing showed again hold the text each last showed, or none where a text
// shown gives the run in a way that excludes it (or the function chosen since let it go, when
// `last` was emptied). The pole under the great circle rewrites its minutes and the destination's
// course.
bool ExpectShownAgain(const Form12 &w, const std::vector<const InputBox *> &hiddenBefore,
                      const std::map<const InputBox *, QString> &last, const std::string &trace) {
  const bool gc = w.optGreatCircle->isChecked();
  bool alike = true;
  for (const InputBox *b : hiddenBefore) {
    if (!Shown(w, b)) continue;
    if ((b == w.txtL2Min && gc && w.txtL2Deg->value() == 90) ||
        (b == w.txtCourse && gc && w.optL2Lo2GC->isChecked() && w.txtL1Deg->value() == 90))
      continue;
    const auto it = last.find(b);
    const QString was = it == last.end() ? QString() : it->second;
    if (b->text() == was) continue;
    const bool excluded = b->text().isEmpty() && std::ranges::any_of(ShownTexts(w), [&](auto &t) {
                            return !t.second.isEmpty() && Excludes(w, t.first, b);
                          });
    EXPECT_TRUE(excluded) << b->objectName().toStdString() << " shown again with \""
                          << b->text().toStdString() << "\", last \"" << was.toStdString() << "\"; "
                          << trace;
    alike = alike && excluded;
  }
  return alike;
}

// Seeded histories of a student's actions: the window after each one against a fresh window given
// only what it shows, and the boxes a change of sailing shows again against what they last showed.
TEST_F(SailingsSwitch, AHistoryOfChangesShowsWhatAFreshWindowShows) {
  recordMessages();
  for (unsigned seed = 1; seed <= Histories(6u, 40u); ++seed) {
    Seeded next(6300 + seed);
    w = std::make_unique<SailingsApart>();
    // Each group of functions is given its choice first, as a student who has used both, so that
    // a change of sailing later meets any pair of functions.
    const std::string opening[] = {"optGreatCircle", kFunctions[3 + next(2)], kSailings[next(4)],
                                   kFunctions[next(3)]};
    std::string history;
    for (const std::string &act : opening) {
      click(*w, act.c_str());
      history += act + " ";
    }
    // The text each box a function may hide showed last.
    std::map<const InputBox *, QString> last;
    for (int step = 0; step < 24; ++step) {
      const int kind = next(20);
      std::string act;
      std::vector<std::pair<const InputBox *, QString>> shownBefore;
      std::vector<const InputBox *> hiddenBefore;
      if (kind < 5) {
        act = kSailings[next(5)];
        shownBefore = ShownTexts(*w);
        for (const auto &[b, text] : FunctionTexts(*w))
          if (!Shown(*w, b)) hiddenBefore.push_back(b);
        click(*w, act.c_str());
      } else if (kind < 7) {
        const int k = w->optGreatCircle->isChecked() ? 3 + next(2) : next(3);
        act = kFunctions[k];
        // A function chosen empties every box and lets every kept text go.
        if (!find<QRadioButton>(*w, act.c_str())->isChecked()) last.clear();
        click(*w, act.c_str());
      } else if (kind < 16) {
        // The run's boxes as often as the positions.
        std::vector<const BoxValues *> open, run;
        for (std::size_t k = 0; k < std::size(kTyping); ++k) {
          const InputBox *x = box(*w, kTyping[k].box);
          if (!Shown(*w, x) || !x->isEnabled()) continue;
          open.push_back(&kTyping[k]);
          if (k >= kFirstRunBox) run.push_back(&kTyping[k]);
        }
        if (!run.empty() && next(2) == 0) open = run;
        if (open.empty()) continue;
        MendHeldFocus(*w);
        const BoxValues &b = *open[next(static_cast<int>(open.size()))];
        const char *value = b.values[next(static_cast<int>(b.values.size()))];
        act = std::string(b.box) + "=" + value;
        EXPECT_TRUE(typeInto(*w, b.box, value)) << act;
      } else if (kind < 18) {
        act = "cmdCalculate";
        click(*w, act.c_str());
      } else if (kind < 19) {
        const char *lists[] = {"cboL1", "cboLo1", "cboL2", "cboLo2"};
        const char *l = lists[next(4)];
        auto *list = find<QComboBox>(*w, l);
        if (!Shown(*w, list)) continue;
        const QString other = list->itemText(list->currentIndex() == 0 ? 1 : 0);
        act = std::string(l) + "=" + other.toStdString();
        choose(*w, l, other);
      } else {
        if (!Shown(*w, w->chkDriftAngle)) continue;
        act = "chkDriftAngle";
        click(*w, act.c_str());
      }
      history += act + " ";
      const std::string trace = "seed " + std::to_string(seed) + ": " + history;
      bool hiddenEmpty = true;
      for (const BoxValues &typed : kTyping) {
        const char *name = typed.box;
        const InputBox *b = box(*w, name);
        hiddenEmpty = hiddenEmpty && (Shown(*w, b) || b->text().isEmpty());
        EXPECT_TRUE(Shown(*w, b) || b->text().isEmpty())
            << name << " hidden with a text; " << trace;
      }
      const bool kept = ExpectShownTextsKept(*w, shownBefore, trace) &&
                        ExpectShownAgain(*w, hiddenBefore, last, trace);
      for (const auto &[b, text] : FunctionTexts(*w))
        if (Shown(*w, b)) last[b] = text;
      // One difference is enough to follow the history that led to it.
      if (!hiddenEmpty || !kept || !ExpectAsFresh(*w, trace)) break;
    }
  }
}

}  // namespace
