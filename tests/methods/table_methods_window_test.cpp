// The methods window's H.O. 211 (with Sadler's technique under a sight in the forbidden zone),
// S-table and H.O. 214 commands as the student uses them: the worksheets, the options that
// re-run them, the refusals.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "methods/sight_reduction_methods_window.h"
#include "methods_window_fixture.h"
#include "platform/window/form.h"
#include "support/program_test.h"

using namespace wtest;
using methods::Form8;

namespace {

class TableMethods : public MethodsWindowTest {
 protected:
  // The forbidden-zone sight of the course: GHA 89 30.0', Dec 5 00.0' N, Ho 3 40.0', DR 40 N 0 W.
  void TypeZoneSight() {
    Type("89", "30", "5", "0", "N ", "3", "40", "40", "0", "N ", "0", "0", "W ");
  }
  QString LineStarting(const QString &what) const {
    for (const QString &l : surfaceLines(*w))
      if (l.startsWith(what)) return l;
    return {};
  }
  // Picks an option by clicking its button (its caption may not reach the middle of the control).
  void Pick(const char *name) {
    auto *o = find<QRadioButton>(*w, name);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    processEvents();
  }
  bool Visible(const char *name) const { return find<QWidget>(*w, name)->isVisible(); }
  bool Ticked(const char *name) const { return find<QCheckBox>(*w, name)->isChecked(); }
};

}  // namespace

TEST_F(TableMethods, TheirButtonsAreEnabled) {
  for (const char *b : {"cmd211", "cmd214", "cmdSTable"})
    EXPECT_TRUE(find<QWidget>(*w, b)->isEnabled()) << b;
}

TEST_F(TableMethods, HO211InTheZoneOffersSadlersTechnique) {
  TypeZoneSight();
  click(*w, "cmd211");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(LineStarting("t*"), "t*       89°30'W        A       1.7");
  EXPECT_EQ(LineStarting(" ").trimmed(), "INTERCEPT and AZIMUTH by AGETON'S METHOD (H.O. 211)");
  EXPECT_FALSE(LineStarting(QString(35, ' ') + " or use Sadler").isEmpty());
  for (const char *shown : {"frame211", "Line6", "Line11", "chkSadler", "cmdMerDiag"})
    EXPECT_TRUE(Visible(shown)) << shown;
  EXPECT_FALSE(Visible("Line14"));
  EXPECT_FALSE(Ticked("chkSadler"));
  EXPECT_NEAR(w->data().K211, 84.19, 0.01);

  // Ticked: the technique's worksheet, the box still there.
  click(*w, "chkSadler");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(LineStarting("Hc(h1+h2)").left(16), "Hc(h1+h2)  3°36'");
  EXPECT_TRUE(LineStarting("a ").startsWith("a             4 miles T    Zn 274°"));
  for (const char *shown : {"frame211", "Line14", "Line15", "Line16", "chkSadler"})
    EXPECT_TRUE(Visible(shown)) << shown;
  EXPECT_FALSE(Visible("Line6"));
  EXPECT_TRUE(Ticked("chkSadler"));
  EXPECT_EQ(focused(), find<QWidget>(*w, "chkSadler"));
  EXPECT_DOUBLE_EQ(w->data().Htot, 3.6);  // the projection draws the technique's Hc

  // The version option re-runs H.O. 211, which unticks the box.
  Pick("optOriginal");
  EXPECT_FALSE(Ticked("chkSadler"));
  EXPECT_EQ(LineStarting("t*").left(17), "t*       89°30.0'");
  click(*w, "chkSadler");
  EXPECT_EQ(LineStarting("h1").left(18), "h1         3°12.5'");
  // Unticked: H.O. 211 again.
  click(*w, "chkSadler");
  EXPECT_FALSE(LineStarting("K ~ L").isEmpty());
  EXPECT_TRUE(Visible("chkSadler"));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TableMethods, RefusalsLeaveNothingShown) {
  Type("0", "0", "20", "0", "N ", "30", "0", "40", "0", "N ", "0", "0", "W ");
  click(*w, "cmd211");
  EXPECT_EQ(lastMessage(),
            "For Compact H.O. 211 without interpolation, meridian angle t must be at least 0.5'.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(Visible("frame211"));
  EXPECT_FALSE(find<QWidget>(*w, "cmdMerDiag")->isEnabled());
  EXPECT_TRUE(w->data().Abort211);

  // The meridian angle moved to 90 degrees after the zone worksheet: the technique is not
  // offered on the K of a sight the page no longer shows.
  TypeZoneSight();
  click(*w, "cmd211");
  ASSERT_TRUE(Visible("chkSadler"));
  ASSERT_TRUE(typeInto(*w, "txtGHAMin", "59.5"));
  EXPECT_FALSE(find<QWidget>(*w, "chkSadler")->isEnabled());
  click(*w, "chkSadler");
  EXPECT_FALSE(Ticked("chkSadler"));
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  // Sadler's technique on that sight: its message, then one H.O. 211 reduction.
  click(*w, "cmd211");
  ASSERT_TRUE(Visible("chkSadler"));
  clearMessages();
  click(*w, "chkSadler");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0],
            "For Sadler Technique using Compact H.O. 211 without interpolation, "
            "meridian angle t must be at least 0.5' away from 90º.");
  EXPECT_FALSE(Ticked("chkSadler"));
  EXPECT_EQ(LineStarting("t*").left(15), "t*       90°00'");
  EXPECT_FALSE(w->data().Abort211);
}

TEST_F(TableMethods, STableInBothVersions) {
  Type("350", "0", "20", "59.7", "N ", "", "-20", "30", "0", "N ", "0", "0", "W ");
  click(*w, "cmdSTable");
  EXPECT_EQ(LineStarting("LHA*"), "LHA*     350°00'        S    71.694");
  EXPECT_EQ(LineStarting("obs.alt"), "obs.alt   -0°20'");
  for (const char *shown : {"frameS", "Line6", "Line11", "cmdMerDiag"})
    EXPECT_TRUE(Visible(shown)) << shown;
  EXPECT_FALSE(Visible("frame211"));
  Pick("optFarley");
  EXPECT_EQ(LineStarting("LHA*"), "LHA*    - 10°00'        S1   76.033");
  EXPECT_EQ(focused(), find<QWidget>(*w, "optFarley"));  // the option keeps the focus
  EXPECT_EQ(w->data().LHA, 350);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TableMethods, HO214EachSolution) {
  Type("50", "20", "23", "12.4", "N ", "21", "30", "40", "12", "N ", "30", "30", "E ");
  click(*w, "cmd214");
  EXPECT_TRUE(LineStarting("Asm Lo").startsWith("Asm Lo (+)    30°40.0'E"));
  EXPECT_FALSE(LineStarting(QString(34, ' ') + "AP/EP L").isEmpty());
  EXPECT_TRUE(Visible("frame214"));
  EXPECT_TRUE(Visible("Label9"));
  EXPECT_NEAR(w->data().AsmLo, -(30 + 40 / 60.0), 1e-12);

  Pick("optdt");
  EXPECT_TRUE(LineStarting("DR Lo").startsWith("DR Lo  (+)    30°30.0'E"));
  EXPECT_DOUBLE_EQ(w->data().AsmLo, -30.5);

  Pick("optdtL");
  EXPECT_TRUE(LineStarting(QString(34, ' ') + "AP/EP").isEmpty());
  EXPECT_FALSE(LineStarting(QString(34, ' ') + "   EP L").isEmpty());
  EXPECT_TRUE(LineStarting("Hc ").contains("ΔL corr."));
  EXPECT_TRUE(messages().isEmpty());
}

// An observed altitude a hair below the horizon prints as 0°00.0' (0°00' where a method takes
// whole minutes) with no minus sign; one that prints as a tenth or a minute keeps its sign.
TEST_F(TableMethods, AnAltitudeThatPrintsAsZeroHasNoSign) {
  struct Case {
    const char *command;
    const char *zeroMinutes, *zeroShown;  // minutes typed, and the altitude as it prints
    const char *signedMinutes, *signedShown;
  };
  const Case cases[] = {
      {"cmdLawOfCosines", "-0.04", "0\u00B000.0'", "-0.06", "0\u00B000.1'"},
      {"cmd208", "-0.04", "0\u00B000.0'", "-0.06", "0\u00B000.1'"},
      {"cmd214", "-0.04", "0\u00B000.0'", "-0.06", "0\u00B000.1'"},
      {"cmd229", "-0.04", "0\u00B000.0'", "-0.06", "0\u00B000.1'"},
      {"cmdWeems", "-0.04", "0\u00B000.0'", "-0.06", "0\u00B000.1'"},
      {"cmd249", "-0.4", "0\u00B000'", "-0.6", "0\u00B001'"},
      {"cmd211", "-0.4", "0\u00B000'", "-0.6", "0\u00B001'"},
      {"cmdSTable", "-0.4", "0\u00B000'", "-0.6", "0\u00B001'"},
  };
  for (const Case &c : cases) {
    for (bool zero : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.command << (zero ? " zero" : " signed"));
      Type("50", "20", "23", "12.4", "N ", "0", zero ? c.zeroMinutes : c.signedMinutes, "40", "12",
           "N ", "30", "30", "E ");
      click(*w, c.command);
      // "Ho" (or "obs.alt"), the minus sign if any, the altitude.
      const QRegularExpression ho(
          "(?:Ho|obs\\.alt) +(-?) *" +
          QRegularExpression::escape(QString::fromUtf8(zero ? c.zeroShown : c.signedShown)));
      QString sign = "none";
      for (const QString &l : surfaceLines(*w)) {
        const QRegularExpressionMatch m = ho.match(l);
        if (m.hasMatch()) sign = m.captured(1);
      }
      EXPECT_EQ(sign.toStdString(), zero ? "" : "-");
    }
  }
}
