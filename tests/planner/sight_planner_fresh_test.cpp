// The sight planner against a fresh window: what a window shows after the student's actions, a
// close and a reopening is what a window opened for the first time shows for the same boxes and
// options; and the twilight table's midnight.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "planner/sight_planner_window.h"
#include "platform/page/surface.h"
#include "platform/system/clock.h"
#include "support/ink.h"
#include "support/program_test.h"
#include "support/seeded.h"

using namespace wtest;
using planner::Form2;

namespace {

class PlannerFresh : public ProgramTest {
 protected:
  PlannerFresh() : ProgramTest(WorkDir::Temporary) {
    platform::SetClock(QDateTime(QDate(2025, 1, 6), QTime(10, 0)));
  }
  // A window of a new run: nothing kept from the windows before.
  Form2 &Fresh() {
    restartRun();
    return Open();
  }
  // The planner opened from the main menu, which stays open so that a close ends nothing.
  Form2 &Open() {
    showForTest(platform::ShowForm("Form3"));
    Form2 &f = showWindow<Form2>();
    clearMessages();
    return f;
  }
  static void Reopen(Form2 *&w, PlannerFresh &t) {
    w->close();
    processEvents();
    w = &t.Open();
  }
};

// Everything the window draws and prints, each item with its place and colour, and the compass
// letters where they stand.
QStringList Drawn(Form2 &w) {
  QStringList out;
  for (const platform::SurfaceText &t : w.surface().texts())
    out << QString("text %1 at %2,%3 %4")
               .arg(t.text)
               .arg(t.pixel.x(), 0, 'f', 2)
               .arg(t.pixel.y(), 0, 'f', 2)
               .arg(t.color.name());
  for (const platform::SurfaceShape &s : w.surface().shapes())
    out << QString("shape %1 %2,%3 %4,%5 r%6 %7 %8 %9")
               .arg(int(s.kind))
               .arg(s.p1.x(), 0, 'f', 2)
               .arg(s.p1.y(), 0, 'f', 2)
               .arg(s.p2.x(), 0, 'f', 2)
               .arg(s.p2.y(), 0, 'f', 2)
               .arg(s.rx, 0, 'f', 2)
               .arg(s.color.name())
               .arg(s.filled)
               .arg(int(s.style));
  return out;
}

// The controls as the student sees them: each shown control's place, state and text.
QStringList Controls(Form2 &w) {
  QStringList out;
  for (QWidget *c : w.findChildren<QWidget *>()) {
    if (c->objectName().isEmpty() || !c->isVisibleTo(&w)) continue;
    QString s =
        QString("%1 %2,%3 %4").arg(c->objectName()).arg(c->x()).arg(c->y()).arg(c->isEnabled());
    if (auto *e = qobject_cast<QLineEdit *>(c)) s += " [" + e->text() + "]";
    if (auto *l = qobject_cast<QLabel *>(c)) s += " [" + l->text() + "]";
    if (auto *b = qobject_cast<QComboBox *>(c)) s += " [" + b->currentText() + "]";
    if (auto *b = qobject_cast<QAbstractButton *>(c)) s += b->isChecked() ? " on" : " off";
    out << s;
  }
  return out;
}

void ExpectSame(const QStringList &a, const QStringList &b, const char *what) {
  EXPECT_EQ(a.size(), b.size()) << what;
  for (int i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) {
      ADD_FAILURE() << what << " " << i << ": " << a[i].toStdString() << " / "
                    << b[i].toStdString();
      return;
    }
}

}  // namespace

// The planner closed after each orientation and opened again: the same date, place and time,
// Show Names and View draw the chart that a window opened for the first time draws, turned for
// the direction the options show.
TEST_F(PlannerFresh, AReopenedPlannerDrawsTheChartOfTheDirectionShown) {
  struct Case {
    const char *day, *month, *year, *lat, *latSide, *lon, *lonSide, *time;
    const char *view, *facing;
  };
  const Case cases[] = {
      {"6 ", "Jan", "2025", "40", "N ", "74", "W ", "1830", "optOverhead", "optN"},
      {"6 ", "Jan", "2025", "40", "N ", "74", "W ", "1830", "optOverhead", "optE"},
      {"6 ", "Jan", "2025", "40", "N ", "74", "W ", "1830", "optOverhead", "optW"},
      {"6 ", "Jan", "2025", "40", "N ", "74", "W ", "1830", "optOverhead", "optS"},
      {"14", "Mar", "2024", "34", "S ", "151", "E ", "0500", "optStarFinder", "optE"},
      {"14", "Mar", "2024", "34", "S ", "151", "E ", "0500", "optHorizon", "optW"},
      {"14", "Mar", "2024", "34", "S ", "151", "E ", "0500", "optHorizon", "optN"},
  };
  auto show = [](Form2 &f, const Case &c) {
    choose(f, "cboDay", c.day);
    choose(f, "cboMonth", c.month);
    ASSERT_TRUE(typeInto(f, "txtYear", c.year));
    ASSERT_TRUE(typeInto(f, "txtLDeg", c.lat));
    choose(f, "cboL", c.latSide);
    ASSERT_TRUE(typeInto(f, "txtLoDeg", c.lon));
    choose(f, "cboLo", c.lonSide);
    click(f, "cmdTwilights");
    ASSERT_TRUE(typeInto(f, "txtTime", c.time));
    click(f, "CmdView");
    if (!f.chkNames->isChecked()) click(f, "chkNames");
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.day) + c.month + c.year + " " + c.view + " " + c.facing);
    Form2 *w = &Fresh();
    show(*w, c);
    click(*w, c.view);
    click(*w, c.facing);
    ASSERT_TRUE(w->data().ViewShown);
    Reopen(w, *this);
    EXPECT_TRUE(w->optS->isChecked());
    EXPECT_TRUE(w->optOverhead->isChecked());
    show(*w, c);
    const QStringList drawn = Drawn(*w), controls = Controls(*w);
    Form2 &f = Fresh();
    show(f, c);
    ExpectSame(drawn, Drawn(f), "drawn");
    ExpectSame(controls, Controls(f), "controls");
  }
}

// A seeded history of what a student does (boxes typed, lists chosen, commands, view options,
// closing and opening the planner) and then a fresh window given only what the first one shows:
// the boxes, lists and options it shows, the same command: the same controls and the same page
// or chart.
TEST_F(PlannerFresh, ASeededHistoryShowsWhatAFreshWindowShows) {
  const char *const zoneActions[] = {"optZDAuto", "optZDManual", "optZDUT",
                                     "chkDST",    "optCenter",   "optLimb"};
  const char *const viewActions[] = {"optOverhead", "optStarFinder", "optHorizon", "optN",
                                     "optS",        "optE",          "optW",       "chkNames",
                                     "chkLimit",    "chkFirst",      "chkSecond",  "chkThird"};
  const char *const otherCommands[] = {"cmdTwilights", "CmdVisible", "cmdData"};
  const char *const commands[] = {"CmdView", "CmdView", "CmdVisible", "cmdData", "cmdTwilights"};
  const char *const viewOptions[] = {"optOverhead", "optStarFinder", "optHorizon", "optN",
                                     "optS",        "optE",          "optW"};
  const char *const ticks[] = {"chkNames", "chkLimit", "chkFirst", "chkSecond", "chkThird"};
  Seeded g(60104);
  int compared = 0, charts = 0;
  const int runs = Histories(12, 30);
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE("history " + std::to_string(run));
    Form2 *w = &Fresh();
    ASSERT_TRUE(typeInto(*w, "txtLDeg", QString::number(g(70))));
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", QString::number(g(180))));
    auto clickShown = [&w](const char *name) {
      QWidget *c = w->findChild<QWidget *>(name);
      if (c && c->isVisibleTo(w) && c->isEnabled()) click(*w, name);
    };
    for (int k = 0; k < 30; ++k) {
      switch (g(14)) {
        case 0:
          ASSERT_TRUE(typeInto(*w, "txtLDeg", QString::number(g(70))));
          ASSERT_TRUE(typeInto(*w, "txtLoDeg", QString::number(g(180))));
          break;
        case 1:
          if (!w->txtTime->isVisible()) {
            click(*w, "cmdTwilights");
          } else {
            ASSERT_TRUE(typeInto(*w, "txtTime", QString::asprintf("%02d%02d", g(24), g(60))));
          }
          break;
        case 2:
          choose(*w, "cboL", g(2) ? "S " : "N ");
          choose(*w, "cboLo", g(2) ? "E " : "W ");
          break;
        case 3: Reopen(w, *this); break;
        case 4:
          if (w->txtZDh->isEnabled() && g(2)) {
            ASSERT_TRUE(typeInto(*w, "txtZDh", QString::number(g(12))));
          } else {
            clickShown(zoneActions[g(6)]);
          }
          break;
        case 5:
          if (w->txtTime->isVisible() && w->txtTime->text().size() < 4) {
            ASSERT_TRUE(typeInto(*w, "txtTime", QString::asprintf("%02d%02d", g(24), g(60))));
          }
          clickShown("CmdView");
          break;
        case 6: clickShown(otherCommands[g(3)]); break;
        default: clickShown(viewActions[g(12)]); break;
      }
    }
    // The last command the student gives, and what the first window then shows.
    if (!w->txtTime->isVisible()) click(*w, "cmdTwilights");
    if (w->txtTime->text().size() < 4) {
      ASSERT_TRUE(typeInto(*w, "txtTime", "1830"));
    }
    const char *command = commands[g(5)];
    click(*w, command);
    clearMessages();
    const QStringList drawn = Drawn(*w), controls = Controls(*w);
    charts += w->data().ViewShown;
    struct Shown {
      QString name, text;
      bool on;
    };
    std::vector<Shown> shown;
    for (const char *name : {"cboDay",
                             "cboMonth",
                             "txtYear",
                             "txtLDeg",
                             "txtLMin",
                             "cboL",
                             "txtLoDeg",
                             "txtLoMin",
                             "cboLo",
                             "optZDAuto",
                             "optZDManual",
                             "optZDUT",
                             "txtZDh",
                             "cboZDm",
                             "chkDST",
                             "optLimb",
                             "optCenter",
                             "txtTime",
                             "txtMinimumAltitude",
                             "txtLowAz",
                             "txtHighAz"}) {
      QWidget *c = w->findChild<QWidget *>(name);
      if (!c->isVisibleTo(w)) continue;
      QString text;
      if (auto *e = qobject_cast<QLineEdit *>(c)) text = e->text();
      if (auto *b = qobject_cast<QComboBox *>(c)) text = b->currentText();
      auto *b = qobject_cast<QAbstractButton *>(c);
      shown.push_back({name, text, b && b->isChecked()});
    }
    std::vector<QString> viewShown;
    if (w->FrameView->isVisible())
      for (const char *name : viewOptions)
        if (find<QRadioButton>(*w, name)->isChecked()) viewShown.push_back(name);
    std::vector<std::pair<QString, bool>> ticksShown;
    for (const char *name : ticks)
      if (find<QAbstractButton>(*w, name)->isVisibleTo(w))
        ticksShown.push_back({name, find<QAbstractButton>(*w, name)->isChecked()});

    // The fresh window, given what the first one shows, in the order a student fills it in.
    Form2 &f = Fresh();
    for (const Shown &s : shown) {
      const QByteArray n = s.name.toUtf8();
      QWidget *c = f.findChild<QWidget *>(s.name);
      if (s.name == "txtTime") click(f, "cmdTwilights");
      auto *b = qobject_cast<QAbstractButton *>(c);
      if (qobject_cast<QComboBox *>(c)) {
        choose(f, n.constData(), s.text);
      } else if (auto *e = qobject_cast<QLineEdit *>(c)) {
        if (e->text() != s.text) {
          ASSERT_TRUE(typeInto(f, n.constData(), s.text));
        }
      } else if (b && b->isChecked() != s.on) {
        click(f, n.constData());
      }
    }
    if (!viewShown.empty() || !ticksShown.empty()) {
      click(f, "CmdView");
      for (const QString &name : viewShown) click(f, name.toUtf8().constData());
      for (const auto &[name, on] : ticksShown)
        if (find<QAbstractButton>(f, name.toUtf8().constData())->isChecked() != on)
          click(f, name.toUtf8().constData());
    }
    click(f, command);
    clearMessages();
    ExpectSame(drawn, Drawn(f), "drawn");
    ExpectSame(controls, Controls(f), "controls");
    ++compared;
  }
  EXPECT_EQ(compared, runs);
  EXPECT_GE(charts, 3);
}

// A phenomenon in the day's last half minute carries to "2400" in the twilight table, as the
// Moon line prints it, and the indicator counts the minute before it in the phenomenon's
// stretch.
TEST_F(PlannerFresh, ACarryFromTheDaysLastHalfMinutePrints2400) {
  struct Case {
    const char *day, *month, *year, *lat, *latMin, *latSide, *lon, *lonMin, *lonSide, *zdh;
    bool dst;
    const char *row;           // the phenomenon's name in the table
    const char *minuteBefore;  // the indicator at 2359
  };
  const Case cases[] = {
      {"16", "Dec", "2060", "58", "5.4", "S ", "29", "30.2", "W ", "0", true, "Sunset", "Day"},
      {"8 ", "Sep", "2049", "15", "0", "N ", "178", "18", "E ", "7", false,
       "End of PM Nautical Twilight", "Twilight"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.day) + c.month + c.year + " " + c.row);
    Form2 &w = Fresh();
    choose(w, "cboDay", c.day);
    choose(w, "cboMonth", c.month);
    ASSERT_TRUE(typeInto(w, "txtYear", c.year));
    ASSERT_TRUE(typeInto(w, "txtLDeg", c.lat));
    ASSERT_TRUE(typeInto(w, "txtLMin", c.latMin));
    choose(w, "cboL", c.latSide);
    ASSERT_TRUE(typeInto(w, "txtLoDeg", c.lon));
    ASSERT_TRUE(typeInto(w, "txtLoMin", c.lonMin));
    choose(w, "cboLo", c.lonSide);
    click(w, "optZDManual");
    ASSERT_TRUE(typeInto(w, "txtZDh", c.zdh));
    if (w.chkDST->isChecked() != c.dst) click(w, "chkDST");
    click(w, "cmdTwilights");
    // The time printed on the phenomenon's line, beside its name.
    const platform::SurfaceText *name = nullptr;
    for (const platform::SurfaceText &t : w.surface().texts())
      if (t.text == c.row) name = &t;
    ASSERT_NE(name, nullptr);
    QString time;
    for (const platform::SurfaceText &t : w.surface().texts())
      if (std::fabs(t.user.y() - name->user.y()) < 1 && t.pixel.x() > name->pixel.x() &&
          time.isEmpty()) {
        time = t.text;
      }
    EXPECT_EQ(time, "2400");
    ASSERT_TRUE(typeInto(w, "txtTime", "2359"));
    EXPECT_EQ(w.txtWarning->text(), c.minuteBefore);
  }
}

// A name beside its disc, to the right or to the left, keeps two pixels of paper between its ink
// and the disc as painted (its radius and half its pen), in both circle views and every
// orientation.
TEST_F(PlannerFresh, ANameStandsTwoPixelsOffItsDisc) {
  struct Case {
    const char *day, *month, *year, *lat, *latSide, *lon, *lonSide, *time;
  };
  const Case cases[] = {
      {"21", "Dec", "2020", "40", "N ", "74", "W ", "1730"},
      {"14", "Mar", "2024", "34", "S ", "151", "E ", "0500"},
  };
  int left = 0, right = 0;
  for (const Case &c : cases) {
    Form2 &w = Fresh();
    choose(w, "cboDay", c.day);
    choose(w, "cboMonth", c.month);
    ASSERT_TRUE(typeInto(w, "txtYear", c.year));
    ASSERT_TRUE(typeInto(w, "txtLDeg", c.lat));
    choose(w, "cboL", c.latSide);
    ASSERT_TRUE(typeInto(w, "txtLoDeg", c.lon));
    choose(w, "cboLo", c.lonSide);
    click(w, "cmdTwilights");
    ASSERT_TRUE(typeInto(w, "txtTime", c.time));
    click(w, "CmdView");
    click(w, "chkNames");
    for (const char *view : {"optOverhead", "optStarFinder"})
      for (const char *facing : {"optN", "optS", "optE", "optW"}) {
        click(w, view);
        click(w, facing);
        SCOPED_TRACE(std::string(c.day) + c.month + c.year + " " + view + " " + facing);
        const std::vector<InkCell> ink = PrintedInk(w.surface(), w);
        const QPointF origin = w.surface().mapTo(&w, QPoint(0, 0));
        const double chartTop = w.FrameDisplay->geometry().bottom();
        const auto &texts = w.surface().texts();
        for (std::size_t k = 0; k < texts.size(); ++k) {
          if (texts[k].pixel.y() <= chartTop) continue;
          QRectF name;
          for (const InkCell &cell : ink)
            if (cell.text == k) name = name.isNull() ? cell.rect : name.united(cell.rect);
          // Its own disc: the filled disc nearest the name's ink.
          const platform::SurfaceShape *disc = nullptr;
          double gap = 1e9;
          for (const platform::SurfaceShape &s : w.surface().shapes()) {
            if (s.kind != platform::SurfaceShape::Kind::Circle || !s.filled) continue;
            const QPointF o = s.p1 + origin;
            const double dx = std::max({name.left() - o.x(), 0.0, o.x() - name.right()});
            const double dy = std::max({name.top() - o.y(), 0.0, o.y() - name.bottom()});
            const double d = std::hypot(dx, dy) - s.rx - 0.5;
            if (d < gap) {
              gap = d;
              disc = &s;
            }
          }
          if (!disc) continue;
          const QPointF o = disc->p1 + origin;
          // Beside the disc: the name's line crosses the disc's centre line.
          if (name.top() > o.y() || name.bottom() < o.y()) continue;
          (name.right() < o.x() ? left : right)++;
          EXPECT_GE(gap, 2.0) << texts[k].text.toStdString();
        }
      }
  }
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 20);
}
