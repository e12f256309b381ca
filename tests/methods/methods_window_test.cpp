// The sight reduction methods window as the student uses it: the boxes' rules in the window,
// the frame every method command runs, the law of cosines and NASR worksheets, the option
// re-runs, the two Clear commands and the Meridian Diagram button.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "methods/sight_reduction_methods_window.h"
#include "platform/colours.h"
#include "platform/form.h"
#include "platform/surface.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"
#include "support/program_test.h"

using namespace wtest;
using methods::Form8;

namespace {

class MethodsWindow : public OneWindow<Form8> {
 protected:
  // A sight typed box by box: GHA, Dec, Ho, DR L, DR Lo (degrees and minutes) and the names.
  void Type(const char *ghaDeg, const char *ghaMin, const char *decDeg, const char *decMin,
            const char *decName, const char *hoDeg, const char *hoMin, const char *lDeg,
            const char *lMin, const char *lName, const char *loDeg, const char *loMin,
            const char *loName) {
    const std::pair<const char *, const char *> boxes[] = {
        {"txtGHADeg", ghaDeg}, {"txtGHAMin", ghaMin}, {"txtDecDeg", decDeg},
        {"txtDecMin", decMin}, {"txtHoDeg", hoDeg},   {"txtHoMin", hoMin},
        {"txtLDeg", lDeg},     {"txtLMin", lMin},     {"txtLoDeg", loDeg},
        {"txtLoMin", loMin}};
    for (const auto &[name, text] : boxes) Enter(name, text);
    choose(*w, "cboDec", decName);
    choose(*w, "cboL", lName);
    choose(*w, "cboLo", loName);
  }
  // Replaces a box's text as the student does (an empty text: the old one selected and deleted).
  void Enter(const char *name, const char *text) {
    ASSERT_TRUE(typeInto(*w, name, QString::fromUtf8(text))) << name;
    if (!*text) pressKey(*w, name, Qt::Key_Backspace);
  }
  // The worked NASR sight: GHA 20°10.0', Dec 23°12.4' N, Ho 59°45.0', DR 40°12.0' N 50°18.0' W.
  void TypeWorkedSight() {
    Type("20", "10", "23", "12.4", "N ", "59", "45", "40", "12", "N ", "50", "18", "W ");
  }

  QString LineWith(const QString &what) const {
    for (const QString &l : surfaceLines(*w))
      if (l.contains(what)) return l;
    return {};
  }
  QString LineStarting(const QString &what) const {
    for (const QString &l : surfaceLines(*w))
      if (l.startsWith(what)) return l;
    return {};
  }
  bool Visible(const char *name) const { return find<QWidget>(*w, name)->isVisible(); }
  bool Enabled(const char *name) const { return find<QWidget>(*w, name)->isEnabled(); }
};

}  // namespace

TEST_F(MethodsWindow, OpensInItsDesignState) {
  EXPECT_EQ(w->windowTitle(), "Sight Reduction Methods");
  for (const char *c : {"cboDec", "cboL"})
    EXPECT_EQ(find<QComboBox>(*w, c)->currentText(), "N ");
  EXPECT_EQ(find<QComboBox>(*w, "cboLo")->currentText(), "W ");
  for (const char *o : {"optFull", "optNATable", "optCompact", "optPepperday", "optd"})
    EXPECT_TRUE(find<QRadioButton>(*w, o)->isChecked()) << o;
  for (const char *hidden :
       {"cmdMerDiag", "cmdSave", "cmdFix", "framePrecision", "frameNASRUsing", "frame211",
        "frameS", "frame214", "Label9", "chkDSD", "chkSadler", "chkInterpolateB", "Shape1",
        "Line4", "Line23"})
    EXPECT_FALSE(Visible(hidden)) << hidden;
  EXPECT_TRUE(Enabled("cmdLawOfCosines"));
  EXPECT_TRUE(Enabled("cmdNASR"));
  // The methods not yet part of the window stay disabled whatever Ho allows.
  for (const char *b : {"cmd249", "cmd229", "cmdWeems", "cmd211", "cmd214", "cmd208", "cmdSTable"})
    EXPECT_FALSE(Enabled(b)) << b;
  EXPECT_EQ(find<QPushButton>(*w, "cmd249")->text(), "Pub. &249 Vol. 2 && 3");
}

TEST_F(MethodsWindow, BoxesKeepTheFocusAndLockTheirMinutes) {
  // Out of range: red, the message, the focus held.
  ASSERT_TRUE(typeInto(*w, "txtGHADeg", "720"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(box(*w, "txtGHADeg")->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtGHAMin"));
  ASSERT_TRUE(typeInto(*w, "txtGHADeg", "719"));
  EXPECT_TRUE(moveFocus(*w, "txtGHAMin"));

  // A declination of 90 with minutes is flagged and may not be left.
  ASSERT_TRUE(typeInto(*w, "txtDecMin", "30"));
  ASSERT_TRUE(typeInto(*w, "txtDecDeg", "90"));
  EXPECT_EQ(box(*w, "txtDecMin")->text(), "30");
  EXPECT_FALSE(box(*w, "txtDecMin")->isEnabled());
  EXPECT_EQ(box(*w, "txtDecDeg")->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtHoDeg"));
  ASSERT_TRUE(typeInto(*w, "txtDecDeg", "89"));
  EXPECT_TRUE(box(*w, "txtDecMin")->isEnabled());

  // Latitude 90 empties and locks its minutes; longitude 180 likewise.
  ASSERT_TRUE(typeInto(*w, "txtLMin", "12"));
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "90"));
  EXPECT_EQ(box(*w, "txtLMin")->text(), "");
  EXPECT_EQ(box(*w, "txtLMin")->backColor(), platform::LockedBackColor());
  ASSERT_TRUE(typeInto(*w, "txtLoMin", "5"));
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "180"));
  EXPECT_EQ(box(*w, "txtLoMin")->text(), "");
  EXPECT_FALSE(box(*w, "txtLoMin")->isEnabled());
}

TEST_F(MethodsWindow, HoLimitsTheMethodButtons) {
  struct Case {
    const char *deg, *min;
    bool loc, nasr;
  } cases[] = {{"75", "0", true, true},   {"75", "0.1", true, false}, {"75", "-5", true, false},
               {"76", "-30", true, false}, {"88", "0", true, false}, {"88", "0.1", false, false},
               {"90", "", false, false},   {"45", "", true, true}};
  for (const Case &c : cases) {
    Enter("txtHoDeg", "45");
    Enter("txtHoMin", c.min);
    Enter("txtHoDeg", c.deg);
    EXPECT_EQ(Enabled("cmdLawOfCosines"), c.loc) << c.deg << " " << c.min;
    EXPECT_EQ(Enabled("cmdNASR"), c.nasr) << c.deg << " " << c.min;
    EXPECT_FALSE(Enabled("cmd229")) << "not yet part of the window";
  }
}

TEST_F(MethodsWindow, LawOfCosinesWorksheetAndItsPrecisionOption) {
  // On the meridian, the body 10° south of the zenith.
  Type("70", "", "20", "", "N ", "80", "", "30", "", "N ", "70", "", "W ");
  click(*w, "cmdLawOfCosines");
  EXPECT_TRUE(LineWith("INTERCEPT and AZIMUTH by the LAW of COSINES METHOD").startsWith(
      QString(22, ' ')));
  EXPECT_EQ(LineStarting("Hc "), "Hc  80°00.0'");
  EXPECT_TRUE(LineWith("= cos Z").contains("Z  N  180.0° W"));
  EXPECT_TRUE(LineWith("Zn ").contains("Zn 180°"));
  EXPECT_TRUE(LineWith(" nm").startsWith(" a      0.0 nm"));
  EXPECT_TRUE(Visible("framePrecision"));
  EXPECT_TRUE(Visible("cmdSave"));
  EXPECT_TRUE(Visible("cmdMerDiag") && Enabled("cmdMerDiag"));
  EXPECT_FALSE(Visible("Shape1"));

  // The option re-runs at once: the declination 40 N puts the body north.
  ASSERT_TRUE(typeInto(*w, "txtDecDeg", "40"));
  click(*w, "optRound");
  EXPECT_TRUE(LineWith("= cos Z").contains("Z  N  0.0° W"));
  EXPECT_TRUE(LineWith("Zn ").contains("Zn 000°"));
  EXPECT_TRUE(LineWith("= sin Hc").contains("80.00000°"));
}

TEST_F(MethodsWindow, NasrWorksheetOfTheWorkedSight) {
  TypeWorkedSight();
  click(*w, "cmdNASR");
  const QStringList lines = surfaceLines(*w);
  ASSERT_GE(lines.size(), 15);
  EXPECT_TRUE(LineWith("NAUTICAL ALMANAC").contains(
      "INTERCEPT and AZIMUTH by the NAUTICAL ALMANAC SIGHT REDUCTION TABLES"));
  EXPECT_TRUE(LineWith("Asm Lo (").contains("50°10'W"));
  EXPECT_TRUE(LineWith("Asm L ").contains("Asm L 40°N"));
  EXPECT_EQ(LineWith("Tot GHA").mid(34, 8), "A 22°31'");
  EXPECT_TRUE(LineWith("corr 2").contains("(A' 31, Z2º 45)"));
  EXPECT_TRUE(LineWith("Hc ").contains("59°40'"));
  EXPECT_TRUE(LineWith("Z   N").contains("114.1° E"));
  EXPECT_TRUE(LineWith("Toward").contains("Zn 114°"));
  for (const char *shown : {"Shape1", "Shape2", "Line4", "frameNASRUsing", "cmdMerDiag"})
    EXPECT_TRUE(Visible(shown)) << shown;
  for (const char *hidden : {"framePrecision", "cmdSave", "Shape3"})
    EXPECT_FALSE(Visible(hidden)) << hidden;

  // The other edition of the auxiliary table re-runs NASR.
  clearMessages();
  click(*w, "optVLMRTable");
  EXPECT_TRUE(LineWith("Hc ").contains("59°40'"));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MethodsWindow, SaveForFixOnlyAfterTheLawOfCosines) {
  TypeWorkedSight();
  click(*w, "cmdLawOfCosines");
  EXPECT_TRUE(Visible("cmdSave"));
  click(*w, "cmdNASR");
  EXPECT_FALSE(Visible("cmdSave"));
  click(*w, "cmdLawOfCosines");
  click(*w, "cmdSave");
  EXPECT_FALSE(Visible("cmdSave"));
  EXPECT_FALSE(Visible("cmdFix"));  // one saved sight
}

TEST_F(MethodsWindow, EveryCommandMakesThisWindowTheLatestReduction) {
  auto &f1 = platform::Data<sight::Form1>();
  f1.SetFlagSRFLoCNASR(true);
  TypeWorkedSight();
  click(*w, "cmdNASR");
  EXPECT_TRUE(w->data().FlagSRFLoCNASR());
  EXPECT_FALSE(f1.FlagSRFLoCNASR());

  // The diagram once per reduction.
  click(*w, "cmdMerDiag");
  EXPECT_TRUE(w->data().FlagMD());
  EXPECT_FALSE(Enabled("cmdMerDiag"));
  EXPECT_EQ(platform::StateOf("Form22"), platform::WindowState::OpenVisible);
  click(*w, "cmdLawOfCosines");
  EXPECT_TRUE(Enabled("cmdMerDiag"));
}

TEST_F(MethodsWindow, ClearAllAndClearExceptDR) {
  TypeWorkedSight();
  ASSERT_TRUE(typeInto(*w, "txtTime", "0930"));
  click(*w, "optRound");  // not running: no reduction yet shown
  click(*w, "cmdLawOfCosines");
  click(*w, "cmdClearSome");
  for (const char *b : {"txtGHADeg", "txtGHAMin", "txtDecDeg", "txtDecMin", "txtHoDeg",
                        "txtHoMin", "txtTime"})
    EXPECT_EQ(box(*w, b)->text(), "") << b;
  EXPECT_EQ(box(*w, "txtLDeg")->text(), "40");
  EXPECT_EQ(box(*w, "txtLoMin")->text(), "18");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(Visible("framePrecision"));
  EXPECT_TRUE(Visible("cmdSave"));
  EXPECT_TRUE(find<QRadioButton>(*w, "optRound")->isChecked());
  EXPECT_EQ(focused(), box(*w, "txtGHADeg"));

  click(*w, "cmdClear");
  for (const char *b : {"txtLDeg", "txtLMin", "txtLoDeg", "txtLoMin"})
    EXPECT_EQ(box(*w, b)->text(), "") << b;
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MethodsWindow, NoAzimuthAtTheZenithStopsTheCommand) {
  TypeWorkedSight();
  click(*w, "cmdLawOfCosines");
  // The body at the zenith: Hc 90°00.0'.
  Type("50", "18", "40", "12", "N ", "88", "", "40", "12", "N ", "50", "18", "W ");
  click(*w, "cmdLawOfCosines");
  EXPECT_EQ(lastMessage(), "Azimuth is undefined at a DR latitude or Hc of 90º.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(Visible("cmdSave"));
  EXPECT_FALSE(Enabled("cmdMerDiag"));
  EXPECT_TRUE(w->data().FlagSRFLoCNASR());
  EXPECT_FALSE(w->data().Reduced);
}

TEST_F(MethodsWindow, AssumedLongitudeTakesItsOwnSide) {
  // DR 0°20.0' W, GHA 9°50.0': Asm LHA 10°, the AP 0°10' east.
  Type("9", "50", "10", "", "N ", "40", "", "30", "", "N ", "0", "20", "W ");
  click(*w, "cmdNASR");
  EXPECT_TRUE(LineWith("Asm Lo (").contains("Asm Lo (+)  0°10'E"));
  EXPECT_TRUE(LineWith("   Asm LHA").contains(" 10°"));
}

TEST_F(MethodsWindow, TheProjectionFollowsTheLatestReductionOfEitherWindow) {
  auto &f1 = platform::Data<sight::Form1>();
  TypeWorkedSight();
  click(*w, "cmdNASR");
  click(*w, "cmdMerDiag");
  EXPECT_TRUE(w->data().FlagMD());

  // A reduction and its diagram in the sight reduction window take both flags over.
  auto &s = platform::Show<sight::Form1>();
  showForTest(s);
  choose(s, "cboDay", "15");
  choose(s, "cboMonth", "Mar");
  for (const auto &[name, text] :
       {std::pair{"txtYear", "2024"}, {"txtTime", "143025"}, {"txtLDeg", "41"},
        {"txtLoDeg", "71"}, {"txtHsDeg", "34"}, {"txtHE", "12"}})
    ASSERT_TRUE(typeInto(s, name, text)) << name;
  click(s, "cmdReduce");
  ASSERT_TRUE(f1.FlagSRFLoCNASR());
  EXPECT_FALSE(w->data().FlagSRFLoCNASR());
  click(s, "cmdMerDiag");
  EXPECT_TRUE(f1.FlagMD());
  EXPECT_FALSE(w->data().FlagMD());

  // A new reduction here: the projection's option redraws this window's figure.
  showForTest(*w);
  click(*w, "cmdLawOfCosines");
  auto *projection = platform::IfOpen<sight::Form22>();
  ASSERT_TRUE(projection);
  click(*projection, "optCircle");
  EXPECT_TRUE(w->data().FlagMD());
  EXPECT_FALSE(f1.FlagMD());
  EXPECT_FALSE(Enabled("cmdMerDiag"));

  // A stopped command leaves nothing to draw: the option redraws nothing new.
  showForTest(*w);
  Type("50", "18", "40", "12", "N ", "88", "", "40", "12", "N ", "50", "18", "W ");
  click(*w, "cmdLawOfCosines");
  ASSERT_FALSE(w->data().Reduced);
  projection->surface->Cls();
  click(*projection, "optEllipse");
  EXPECT_TRUE(projection->surface->empty());
}
