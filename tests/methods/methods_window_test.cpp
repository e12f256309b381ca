// The sight reduction methods window as the student uses it: the boxes' rules in the window,
// the frame every method command runs, the law of cosines and NASR worksheets, the option
// re-runs, the two Clear commands and the Meridian Diagram button.
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "methods/sight_reduction_methods_window.h"
#include "methods_window_fixture.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/links.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_data.h"
#include "support/access_keys.h"
#include "support/ink.h"
#include "support/program_test.h"
#include "support/seeded.h"
#include "support/tab_ring.h"

using namespace wtest;
using methods::Form8;

namespace {

// An angle in tenths of a minute as its two boxes take it: whole degrees, and minutes with the
// tenths ("23.4").
std::pair<std::string, std::string> Boxes(int tenths) {
  char minutes[8];
  std::snprintf(minutes, sizeof minutes, "%.1f", (tenths % 600) / 10.0);
  return {std::to_string(tenths / 600), minutes};
}

// A sight in tenths of a minute: GHA, Dec, Ho, DR L and Lo; Dec and L south, Lo east negative.
struct TenthsSight {
  int gha, dec, ho, lat, lo;
};

class MethodsWindow : public MethodsWindowTest {
 protected:
  using MethodsWindowTest::Type;
  // A sight in tenths of a minute typed into the boxes; returns it as typed, for a trace.
  std::string Type(const TenthsSight &x) {
    const auto [ghaDeg, ghaMin] = Boxes(x.gha);
    const auto [decDeg, decMin] = Boxes(std::abs(x.dec));
    const auto [hoDeg, hoMin] = Boxes(x.ho);
    const auto [lDeg, lMin] = Boxes(std::abs(x.lat));
    const auto [loDeg, loMin] = Boxes(std::abs(x.lo));
    Type(ghaDeg.c_str(), ghaMin.c_str(), decDeg.c_str(), decMin.c_str(), x.dec < 0 ? "S " : "N ",
         hoDeg.c_str(), hoMin.c_str(), lDeg.c_str(), lMin.c_str(), x.lat < 0 ? "S " : "N ",
         loDeg.c_str(), loMin.c_str(), x.lo < 0 ? "E " : "W ");
    return "GHA " + ghaDeg + " " + ghaMin + " Dec " + decDeg + " " + decMin +
           (x.dec < 0 ? "S" : "N") + " Ho " + hoDeg + " " + hoMin + " L " + lDeg + " " + lMin +
           (x.lat < 0 ? "S" : "N") + " Lo " + loDeg + " " + loMin + (x.lo < 0 ? "E" : "W");
  }
  // The worked NASR sight: GHA 20°10.0', Dec 23°12.4' N, Ho 59°45.0', DR 40°12.0' N 50°18.0' W.
  void TypeWorkedSight() {
    Type("20", "10", "23", "12.4", "N ", "59", "45", "40", "12", "N ", "50", "18", "W ");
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
  for (const char *c : {"cboDec", "cboL"}) EXPECT_EQ(find<QComboBox>(*w, c)->currentText(), "N ");
  EXPECT_EQ(find<QComboBox>(*w, "cboLo")->currentText(), "W ");
  for (const char *o : {"optFull", "optNATable", "optCompact", "optPepperday", "optd"})
    EXPECT_TRUE(find<QRadioButton>(*w, o)->isChecked()) << o;
  for (const char *hidden : {"cmdMerDiag", "cmdSave", "cmdFix", "framePrecision", "frameNASRUsing",
                             "frame211", "frameS", "frame214", "Label9", "chkDSD", "chkSadler",
                             "chkInterpolateB", "Shape1", "Line4", "Line23"})
    EXPECT_FALSE(Visible(hidden)) << hidden;
  EXPECT_TRUE(Enabled("cmdLawOfCosines"));
  EXPECT_TRUE(Enabled("cmdNASR"));
  for (const char *b : {"cmd249", "cmd229", "cmdWeems", "cmd208", "cmd211", "cmd214", "cmdSTable"})
    EXPECT_TRUE(Enabled(b)) << b;
  EXPECT_EQ(find<QPushButton>(*w, "cmd249")->text(), "Pub. &249 Vol. 2 && 3");
}

TEST_F(MethodsWindow, EveryNameListItemReadsAsItsSide) {
  using numtext::Hemisphere;
  struct List {
    const char *name;
    Hemisphere methods::Inputs::*side;
    std::vector<std::pair<QString, Hemisphere>> items;
  };
  const List lists[] = {
      {"cboDec", &methods::Inputs::DecName, {{"N ", Hemisphere::N}, {"S ", Hemisphere::S}}},
      {"cboL", &methods::Inputs::LName, {{"N ", Hemisphere::N}, {"S ", Hemisphere::S}}},
      {"cboLo", &methods::Inputs::LoName, {{"W ", Hemisphere::W}, {"E ", Hemisphere::E}}},
  };
  for (const List &l : lists) {
    auto *list = find<QComboBox>(*w, l.name);
    ASSERT_EQ(list->count(), static_cast<int>(l.items.size())) << l.name;
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_EQ(list->itemText(i), l.items[i].first) << l.name;
      list->setCurrentIndex(i);
      const Hemisphere side = w->ReadInputs().*l.side;
      EXPECT_EQ(side, l.items[i].second) << l.name << " " << i;
      // The worksheets print the side as the list shows it.
      EXPECT_EQ(numtext::HemisphereText(side), l.items[i].first.toStdString()) << l.name;
    }
  }
  // A list text that names no side is a fault of the window, not a side read as another.
  auto *lo = find<QComboBox>(*w, "cboLo");
  lo->addItem(QStringLiteral("X "));
  lo->setCurrentIndex(lo->count() - 1);
  EXPECT_THROW(w->ReadInputs(), numtext::UnknownHemisphere);
}

// Each input of the sight has its own box: the one of its name, with its tool tip, read back as
// that input.
TEST_F(MethodsWindow, EveryInputHasItsBox) {
  using methods::Box;
  const struct {
    Box input;
    const char *name, *tip;
  } inputs[] = {{Box::GHADeg, "txtGHADeg", "Range 0 to 719"},
                {Box::GHAMin, "txtGHAMin", "Range 0 to 59.9"},
                {Box::DecDeg, "txtDecDeg", "Range 0 to 90"},
                {Box::DecMin, "txtDecMin", "Range 0 to 59.9"},
                {Box::HoDeg, "txtHoDeg",
                 "Range 0 to 88 for LoC, 0 to 75 for NASR, 0 to 85 for 229, 0 to 90 for others"},
                {Box::HoMin, "txtHoMin", "Range -59.9 to 59.9"},
                {Box::LDeg, "txtLDeg", "Range 0 to 90"},
                {Box::LMin, "txtLMin", "Range 0 to 59.9"},
                {Box::LoDeg, "txtLoDeg", "Range 0 to 180"},
                {Box::LoMin, "txtLoMin", "Range 0 to 59.9"},
                {Box::Time, "txtTime", "Range 0000 to 2359"}};
  ASSERT_EQ(std::size(inputs), static_cast<size_t>(methods::kBoxCount));
  for (const auto &[input, name, tip] : inputs) {
    platform::InputBox *b = box(*w, name);
    EXPECT_EQ(w->BoxOf(input), b) << name;
    EXPECT_EQ(b->toolTip(), QString::fromLatin1(tip)) << name;
    setText(*w, name, QStringLiteral("12"));
    EXPECT_EQ(w->ReadInputs().Text(input), "12") << name;
  }
  EXPECT_TRUE(messages().isEmpty());
}

namespace {

// A box's own range tests on a text: out of range at a change (with the message), out of range
// by the colour alone, and the focus held at leaving.
struct RangeJudgement {
  bool out, quiet, keep;
};
RangeJudgement Judged(const platform::InputBox *b, const QString &text) {
  const platform::FieldConfig &c = b->config();
  return {c.outOfRange && c.outOfRange(text), c.outOfRangeQuiet && c.outOfRangeQuiet(text),
          c.keepFocus && c.keepFocus(text)};
}

}  // namespace

TEST_F(MethodsWindow, RangeTestsAtChangeAndAtLeaving) {
  struct RangeCase {
    const char *box;
    const char *text;
    bool outOnChange;
    bool keepsFocus;
    bool quiet = false;  // out of range shown by the colour alone
  };
  const RangeCase cases[] = {
      {"txtGHADeg", "720", true, true},       {"txtGHADeg", "719", false, false},
      {"txtGHAMin", "59.9", false, false},    {"txtGHAMin", "60", true, true},
      {"txtDecDeg", "91", true, true},        {"txtDecDeg", "90", false, false},
      {"txtHoDeg", "91", true, true},         {"txtLDeg", "90", false, false},
      {"txtLDeg", "91", true, true},          {"txtLoDeg", "180", false, false},
      {"txtLoDeg", "181", true, true},        {"txtHoMin", "-59.9", false, false},
      {"txtHoMin", "-60", false, true, true}, {"txtHoMin", "60", true, true},
      {"txtTime", "2359", false, false},      {"txtTime", "2360", true, true},
      {"txtTime", "2400", true, true},        {"txtTime", "236", false, true},
      {"txtTime", "", false, false},          {"txtLoMin", ".", false, false},
  };
  for (const RangeCase &c : cases) {
    const RangeJudgement j = Judged(box(*w, c.box), QString::fromLatin1(c.text));
    EXPECT_EQ(j.out, c.outOnChange) << c.box << " " << c.text;
    EXPECT_EQ(j.quiet, c.quiet) << c.box << " " << c.text;
    EXPECT_EQ(j.keep, c.keepsFocus) << c.box << " " << c.text;
  }
}

TEST_F(MethodsWindow, DeclinationOrHoOf90WithMinutesIsFlaggedAndHeld) {
  struct Case {
    const char *deg, *min;
    const char *minText;
    bool held;
  } cases[] = {{"txtDecDeg", "txtDecMin", "30", true}, {"txtDecDeg", "txtDecMin", "0", false},
               {"txtDecDeg", "txtDecMin", "", false},  {"txtHoDeg", "txtHoMin", "30", true},
               {"txtHoDeg", "txtHoMin", "0.1", true},  {"txtHoDeg", "txtHoMin", "-5", true},
               {"txtHoDeg", "txtHoMin", "0", false},   {"txtHoDeg", "txtHoMin", "", false}};
  for (const Case &c : cases) {
    setText(*w, c.min, QString::fromLatin1(c.minText));
    const platform::InputBox *degrees = box(*w, c.deg);
    const RangeJudgement j = Judged(degrees, QStringLiteral("90"));
    EXPECT_EQ(j.out, c.held) << c.deg << " " << c.minText;
    EXPECT_EQ(j.keep, c.held) << c.deg << " " << c.minText;
    const platform::CompanionLock &lock = degrees->config().lock;
    EXPECT_EQ(lock.at, 90) << c.deg;
    ASSERT_EQ(lock.companions.size(), 1) << c.deg;
    EXPECT_EQ(lock.companions.front(), box(*w, c.min)) << c.deg;
    EXPECT_FALSE(lock.empty) << c.deg;  // the minutes stay in the locked box
  }
}

TEST_F(MethodsWindow, LocksOfTheDegreesBoxes) {
  EXPECT_TRUE(box(*w, "txtLDeg")->config().lock.empty);
  EXPECT_EQ(box(*w, "txtLDeg")->config().lock.companions.value(0), box(*w, "txtLMin"));
  EXPECT_EQ(box(*w, "txtLoDeg")->config().lock.at, 180);
  EXPECT_FALSE(box(*w, "txtHoDeg")->config().lock.empty);
  EXPECT_TRUE(box(*w, "txtGHADeg")->config().lock.companions.isEmpty());
  setText(*w, "txtLDeg", QStringLiteral("90"));
  EXPECT_FALSE(box(*w, "txtLMin")->isEnabled());
  setText(*w, "txtLDeg", QStringLiteral("9"));
  EXPECT_TRUE(box(*w, "txtLMin")->isEnabled());
  setText(*w, "txtHoDeg", QStringLiteral("90"));
  EXPECT_FALSE(box(*w, "txtHoMin")->isEnabled());
}

// The keys and lengths of the boxes: whole degrees, minutes with a point, Ho minutes with a
// sign typed at the start, the watch time in digits.
TEST_F(MethodsWindow, KeysAndLengthsOfTheBoxes) {
  EXPECT_EQ(box(*w, "txtGHADeg")->config().maxLength, 3);
  EXPECT_EQ(box(*w, "txtHoMin")->config().maxLength, 5);
  platform::InputBox *hoMin = box(*w, "txtHoMin");
  for (const QChar key : {QChar('-'), QChar('+'), QChar('.'), QChar('7')})
    EXPECT_TRUE(hoMin->takesKey(key)) << key.toLatin1();
  EXPECT_FALSE(box(*w, "txtGHADeg")->takesKey(QChar('.')));
  EXPECT_TRUE(box(*w, "txtLoMin")->takesKey(QChar('.')));
  EXPECT_FALSE(box(*w, "txtLoMin")->takesKey(QChar('-')));
  EXPECT_FALSE(box(*w, "txtTime")->takesKey(QChar('.')));
  EXPECT_TRUE(box(*w, "txtTime")->takesKey(QChar('5')));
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

  // So is an Ho of 90 with minutes: no command reads 90 degrees 30'.
  ASSERT_TRUE(typeInto(*w, "txtHoMin", "30"));
  ASSERT_TRUE(typeInto(*w, "txtHoDeg", "90"));
  EXPECT_EQ(box(*w, "txtHoMin")->text(), "30");
  EXPECT_FALSE(box(*w, "txtHoMin")->isEnabled());
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(box(*w, "txtHoDeg")->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));
  ASSERT_TRUE(typeInto(*w, "txtHoDeg", "89"));
  EXPECT_TRUE(moveFocus(*w, "txtLDeg"));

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

// Ho minutes below -59.9: the box turns red and holds the focus with no message box, so no key
// typed meanwhile is lost; above 59.9 "Out of Range" as in every box.
TEST_F(MethodsWindow, HoMinutesBelowTheRangeTurnRedAndHoldWithoutAMessage) {
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtHoMin", "-60.5"));
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(box(*w, "txtHoMin")->text(), "-60.5");
  EXPECT_EQ(box(*w, "txtHoMin")->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));
  EXPECT_EQ(box(*w, "txtHoMin")->backColor(), platform::ErrorBackColor());
  click(*w, "cmdLawOfCosines");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtHoMin", "-59.9"));
  EXPECT_EQ(box(*w, "txtHoMin")->backColor(), platform::NormalBackColor());
  EXPECT_TRUE(moveFocus(*w, "txtLDeg"));
  ASSERT_TRUE(typeInto(*w, "txtHoMin", "60"));
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));
}

TEST_F(MethodsWindow, HoLimitsTheMethodButtons) {
  struct Case {
    const char *deg, *min;
    bool loc, nasr;
  } cases[] = {{"75", "0", true, true},    {"75", "0.1", true, false}, {"75", "-5", true, false},
               {"76", "-30", true, false}, {"88", "0", true, false},   {"88", "0.1", false, false},
               {"90", "", false, false},   {"45", "", true, true}};
  for (const Case &c : cases) {
    Enter("txtHoDeg", "45");
    Enter("txtHoMin", c.min);
    Enter("txtHoDeg", c.deg);
    EXPECT_EQ(Enabled("cmdLawOfCosines"), c.loc) << c.deg << " " << c.min;
    EXPECT_EQ(Enabled("cmdNASR"), c.nasr) << c.deg << " " << c.min;
    EXPECT_EQ(Enabled("cmd229"), std::atoi(c.deg) <= 85) << c.deg << " " << c.min;
  }
}

TEST_F(MethodsWindow, LawOfCosinesWorksheetAndItsPrecisionOption) {
  // On the meridian, the body 10° south of the zenith.
  Type("70", "", "20", "", "N ", "80", "", "30", "", "N ", "70", "", "W ");
  click(*w, "cmdLawOfCosines");
  EXPECT_TRUE(LineWith(*w, "INTERCEPT and AZIMUTH by the LAW of COSINES METHOD")
                  .startsWith(QString(22, ' ')));
  EXPECT_EQ(LineStarting("Hc "), "Hc  80°00.0'");
  EXPECT_TRUE(LineWith(*w, "= cos Z").contains("Z  N  180.0° W"));
  EXPECT_TRUE(LineWith(*w, "Zn ").contains("Zn 180°"));
  EXPECT_TRUE(LineWith(*w, " nm").startsWith(" a      0.0 nm"));
  EXPECT_TRUE(Visible("framePrecision"));
  EXPECT_TRUE(Visible("cmdSave"));
  EXPECT_TRUE(Visible("cmdMerDiag") && Enabled("cmdMerDiag"));
  EXPECT_FALSE(Visible("Shape1"));

  // The option re-runs at once: the declination 40 N puts the body north.
  ASSERT_TRUE(typeInto(*w, "txtDecDeg", "40"));
  click(*w, "optRound");
  EXPECT_TRUE(LineWith(*w, "= cos Z").contains("Z  N  0.0° W"));
  EXPECT_TRUE(LineWith(*w, "Zn ").contains("Zn 000°"));
  EXPECT_TRUE(LineWith(*w, "= sin Hc").contains("80.00000°"));
}

TEST_F(MethodsWindow, NasrWorksheetOfTheWorkedSight) {
  TypeWorkedSight();
  click(*w, "cmdNASR");
  const QStringList lines = surfaceLines(*w);
  ASSERT_GE(lines.size(), 15);
  EXPECT_TRUE(
      LineWith(*w, "NAUTICAL ALMANAC")
          .contains("INTERCEPT and AZIMUTH by the NAUTICAL ALMANAC SIGHT REDUCTION TABLES"));
  EXPECT_TRUE(LineWith(*w, "Asm Lo (").contains("50°10'W"));
  EXPECT_TRUE(LineWith(*w, "Asm L ").contains("Asm L 40°N"));
  EXPECT_EQ(LineWith(*w, "Tot GHA").mid(34, 8), "A 22°31'");
  EXPECT_TRUE(LineWith(*w, "corr 2").contains("(A' 31, Z2º 45)"));
  EXPECT_TRUE(LineWith(*w, "Hc ").contains("59°40'"));
  EXPECT_TRUE(LineWith(*w, "Z   N").contains("114.1° E"));
  EXPECT_TRUE(LineWith(*w, "Toward").contains("Zn 114°"));
  for (const char *shown : {"Shape1", "Shape2", "Line4", "frameNASRUsing", "cmdMerDiag"})
    EXPECT_TRUE(Visible(shown)) << shown;
  for (const char *hidden : {"framePrecision", "cmdSave", "Shape3"})
    EXPECT_FALSE(Visible(hidden)) << hidden;

  // The other edition of the auxiliary table re-runs NASR.
  clearMessages();
  click(*w, "optVLMRTable");
  EXPECT_TRUE(LineWith(*w, "Hc ").contains("59°40'"));
  EXPECT_TRUE(messages().isEmpty());
}

namespace {

// The EP's latitude (south negative) or longitude (west positive) as a worksheet prints it, on
// one line or two: `label` "L" or "Lo" after "EP" (not "AP/EP"); false when none is printed.
bool PrintedEP(const QStringList &lines, const char *label, double &x) {
  const QRegularExpression re(QString(R"((?<!/)EP %1\s*(\d+)°(\d+\.\d)'([NSWE]))").arg(label));
  for (const QString &line : lines) {
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch()) continue;
    const bool negative = m.captured(3) == "S" || m.captured(3) == "E";
    x = (m.captured(1).toDouble() + m.captured(2).toDouble() / 60) * (negative ? -1 : 1);
    return true;
  }
  return false;
}

}  // namespace

// A DR 20' east of the 180th meridian (GHA 100°00.0', Dec 10°00.0' N, Ho 11°30.0', DR 10°00.0' N
// 179°40.0' E): every method's EP lies within its tables of the point of the line of position
// nearest the DR, worked here on the sphere, and no longitude above 180 prints anywhere.
TEST_F(MethodsWindow, EveryMethodBesideTheDateLine) {
  Type("100", "0", "10", "0", "N ", "11", "30", "10", "0", "N ", "179", "40", "E ");
  const double r = numtext::kPi / 180, lat = 10 * r, dec = 10 * r,
               lha = (100 + 179 + 40.0 / 60) * r;
  const double hc =
      std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha));
  const double zn =
      std::atan2(-std::cos(dec) * std::sin(lha),
                 std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(lha));
  const double run = 11.5 * r - hc;  // toward the body
  const double epLat =
      std::asin(std::sin(lat) * std::cos(run) + std::cos(lat) * std::sin(run) * std::cos(zn));
  const double epEast = std::atan2(std::sin(zn) * std::sin(run) * std::cos(lat),
                                   std::cos(run) - std::sin(lat) * std::sin(epLat));
  double epLo = -(179 + 40.0 / 60) - epEast / r;  // west positive
  if (epLo > 180) epLo -= 360;
  if (epLo <= -180) epLo += 360;
  ASSERT_NEAR((11.5 * r - hc) / r * 60, 22, 1);  // the DR lies 22' from the line of position
  ASSERT_GT(epLo, 179.9);                        // just west of 180

  const QRegularExpression longitude(R"((\d+)°(\d+)(\.\d)?'[WE])");
  struct Run {
    const char *button, *option;
    double miles;  // the method's table error
  } runs[] = {{"cmdLawOfCosines", nullptr, 0.2}, {"cmdNASR", nullptr, 3},
              {"cmd249", nullptr, 2.5},          {"cmd229", nullptr, 1},
              {"cmdWeems", nullptr, 1},          {"cmd208", nullptr, 1},
              {"cmd214", "optd", 1.5},           {"cmd214", "optdt", 1.5},
              {"cmd214", "optdtL", 1.5},         {"cmd211", nullptr, 3},
              {"cmdSTable", nullptr, 3}};
  for (const Run &run : runs) {
    const QString id = QString(run.button) + " " + (run.option ? run.option : "");
    click(*w, run.button);
    if (run.option) click(*w, run.option);
    const QStringList lines = surfaceLines(*w);
    double l = 0, lo = 0;
    ASSERT_TRUE(PrintedEP(lines, "L", l) && PrintedEP(lines, "Lo", lo)) << id.toStdString();
    for (const QString &line : lines) {
      for (const QRegularExpressionMatch &m : longitude.globalMatch(line)) {
        const double deg = m.captured(1).toDouble() + m.captured(2).toDouble() / 60 +
                           m.captured(3).mid(1).toDouble() / 600;
        EXPECT_LE(deg, 180.0) << id.toStdString() << ": " << line.toStdString();
      }
    }
    const double apart =
        std::hypot((l - epLat / r) * 60, std::remainder(lo - epLo, 360.0) * 60 * std::cos(lat));
    EXPECT_LE(apart, run.miles) << id.toStdString() << " EP " << l << " " << lo;
    if (QString(run.button) == "cmdLawOfCosines") {
      EXPECT_TRUE(LineWith(*w, "EP Lo").contains("EP Lo 179°57.6'W"));
    }
    if (QString(run.button) == "cmdNASR") {
      EXPECT_NEAR(LineWith(*w, "DR-LOP Distance").split(' ', Qt::SkipEmptyParts)[2].toDouble(), 22,
                  1.5);
    }
  }
}

// The assumed longitude printed beside 0 and 180: GHA less the assumed LHA within 180 either way,
// exactly 180 on the DR's side, named by the printed figure; each case against the longitude
// worked here in tenths of a minute (whole minutes for NASR), every method that prints one.
TEST_F(MethodsWindow, AssumedLongitudeAtTheWraps) {
  struct Case {
    const char *ghaDeg, *ghaMin, *loDeg, *loMin, *loName, *lDeg, *decDeg;
    const char *tables, *nasr;  // as printed, blanks taken out
  } cases[] = {
      {"359", "0.3", "179", "40", "E ", "60", "40", "AsmLo(+)179°59.7'E", "AsmLo(+)180°00'E"},
      {"359", "59.7", "0", "10", "W ", "40", "20", "AsmLo(+)0°00.3'E", "AsmLo()0°00'"},
      {"100", "0", "179", "40", "E ", "10", "10", "AsmLo(+)180°00.0'E", "AsmLo(+)180°00'E"},
      {"100", "18", "179", "50", "W ", "40", "20", "AsmLo(+)179°42.0'E", "AsmLo(+)179°42'E"},
      {"0", "0.3", "0", "10", "E ", "40", "20", "AsmLo(-)0°00.3'W", "AsmLo()0°00'"},
      {"180", "0", "179", "50", "W ", "40", "20", "AsmLo(-)180°00.0'W", "AsmLo(-)180°00'W"},
      {"180", "0", "179", "50", "E ", "40", "20", "AsmLo(+)180°00.0'E", "AsmLo(+)180°00'E"},
  };
  // "AsmLo(s)d°mm.m'N" for a longitude in tenths of a minute (west positive), or in whole minutes.
  auto shown = [](long long x, bool tenths) {
    const long long a = std::llabs(x), unit = tenths ? 600 : 60;
    char figure[32];
    if (tenths)
      std::snprintf(figure, sizeof figure, "%lld°%02lld.%lld'", a / unit, a % unit / 10, a % 10);
    else
      std::snprintf(figure, sizeof figure, "%lld°%02lld'", a / unit, a % unit);
    return std::string("AsmLo(") + (x > 0 ? "-" : (x < 0 ? "+" : "")) + ")" + figure +
           (x > 0 ? "W" : (x < 0 ? "E" : ""));
  };
  for (const Case &c : cases) {
    Type(c.ghaDeg, c.ghaMin, c.decDeg, "0", "N ", "30", "0", c.lDeg, "0", "N ", c.loDeg, c.loMin,
         c.loName);
    // The assumed LHA and longitude, in tenths of a minute.
    const long long turn = 360 * 600, half = turn / 2;
    const long long gha = std::atoll(c.ghaDeg) * 600 + std::llround(std::atof(c.ghaMin) * 10);
    const bool east = c.loName[0] == 'E';
    const long long dr = (std::atoll(c.loDeg) * 600 + std::atoll(c.loMin) * 10) * (east ? -1 : 1);
    const long long asmLha = (((gha - dr) % turn + turn) % turn + 300) / 600 % 360;
    auto within180 = [&](long long x, long long halfTurn) {
      x %= 2 * halfTurn;
      if (x > halfTurn) x -= 2 * halfTurn;
      if (x < -halfTurn) x += 2 * halfTurn;
      if (std::llabs(x) == halfTurn) x = east ? -halfTurn : halfTurn;
      return x;
    };
    const long long tables = within180(gha - asmLha * 600, half);
    const long long ghaWholeMinutes = std::atoll(c.ghaDeg) * 60 + std::llround(std::atof(c.ghaMin));
    const long long nasr = within180(ghaWholeMinutes - asmLha * 60, half / 10);
    ASSERT_EQ(shown(tables, true), c.tables) << c.ghaDeg << " " << c.ghaMin;
    ASSERT_EQ(shown(nasr, false), c.nasr) << c.ghaDeg << " " << c.ghaMin;

    for (const char *button : {"cmdNASR", "cmd249", "cmd229", "cmdWeems", "cmd208", "cmd214"}) {
      if (std::string(button) == "cmd214") click(*w, "optd");
      click(*w, button);
      if (std::string(button) == "cmd208" && asmLha % 180 == 0) continue;  // refused there
      if (std::string(button) == "cmdNASR") {
        // The total GHA in the sums' whole minutes: a full circle is written 0°00'.
        const long long m = ghaWholeMinutes % (360 * 60);
        char total[32];
        std::snprintf(total, sizeof total, "TotGHA%lld°%02lld'", m / 60, m % 60);
        QString totalLine = LineWith(*w, "Tot GHA");
        totalLine.remove(' ');
        EXPECT_TRUE(totalLine.startsWith(QString::fromUtf8(total)))
            << totalLine.toStdString() << " for " << total;
      }
      // The longitude with its name: up to the minutes' sign, and the letter after it.
      QString line = LineWith(*w, "Asm Lo (");
      line.remove(' ');
      const qsizetype prime = line.indexOf('\'');
      line = line.left(prime + 1) + line.mid(prime + 1, 1).remove(QRegularExpression("[^WE]"));
      EXPECT_EQ(line.toStdString(), std::string(button) == "cmdNASR" ? c.nasr : c.tables)
          << button << ": GHA " << c.ghaDeg << " " << c.ghaMin << " DR " << c.loDeg << " "
          << c.loMin << c.loName;
    }
  }
}

// The NASR form's frames and rule as the student reads the worksheet (and its print, an image
// of the window): every line runs between rows, clear of the ink of each character above and
// below it, for sights whose rows reach high and low (brackets, degree signs, a negative F and a
// body below the horizon).
TEST_F(MethodsWindow, NasrFramesRunBetweenTheRows) {
  const std::array<const char *, 13> sights[] = {
      {"20", "10", "23", "12.4", "N ", "59", "45", "40", "12", "N ", "50", "18", "W "},
      {"330", "0", "45", "30", "N ", "40", "0", "40", "0", "N ", "0", "", "W "},
      {"100", "0", "20", "0", "S ", "5", "0", "50", "0", "N ", "10", "0", "E "},
      {"200", "30", "5", "15", "N ", "0", "10", "10", "30", "S ", "150", "45", "W "},
  };
  for (const auto &s : sights) {
    Type(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12]);
    click(*w, "cmdNASR");
    ASSERT_TRUE(Visible("Shape1")) << s[0];
    const platform::Surface &surface = surfaceOf(*w);
    const std::vector<InkCell> ink = PrintedInk(surface, *w);
    // The one-pixel lines a frame or rule paints, in window pixels.
    std::vector<std::pair<QString, QRectF>> strokes;
    for (const char *name : {"Shape1", "Shape2", "Line4"}) {
      const QRect g = find<QWidget>(*w, name)->geometry();
      if (g.height() == 1 || g.width() == 1) {
        strokes.push_back({name, QRectF(g)});
        continue;
      }
      strokes.push_back({QString(name) + " top", QRectF(g.left(), g.top(), g.width(), 1)});
      strokes.push_back({QString(name) + " bottom", QRectF(g.left(), g.bottom(), g.width(), 1)});
      strokes.push_back({QString(name) + " left", QRectF(g.left(), g.top(), 1, g.height())});
      strokes.push_back({QString(name) + " right", QRectF(g.right(), g.top(), 1, g.height())});
    }
    // The ink as the surface paints it, less a quarter pixel of a base line between pixels.
    for (const auto &[what, line] : strokes)
      for (const InkCell &c : ink)
        EXPECT_FALSE(line.intersects(c.rect.adjusted(0.25, 0.25, -0.25, -0.25)))
            << what.toStdString() << " crosses '" << QString(c.c).toStdString() << "' of \""
            << surface.texts()[c.text].text.toStdString() << "\" (sight " << s[0] << ")";
  }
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

// The window's letters in each state that shows other controls: every method's worksheet with
// its options, and Save for Fix beside Establish Fix once two sights are saved.
TEST_F(MethodsWindow, EachAccessKeyReachesOneControlInEveryState) {
  ExpectOneControlForEachAccessKey(*w, QStringLiteral("as it opens"));
  TypeWorkedSight();
  for (const char *method : {"cmdLawOfCosines", "cmdNASR", "cmd249", "cmd229", "cmdWeems", "cmd211",
                             "cmd214", "cmd208", "cmdSTable"}) {
    click(*w, method);
    ExpectOneControlForEachAccessKey(*w, QStringLiteral("after ") + QLatin1String(method));
  }
  click(*w, "cmdLawOfCosines");
  EXPECT_TRUE(Visible("cmdSave") && Visible("cmdMerDiag") && Visible("cmdSTable"));
  for (int saved = 0; saved < 2; ++saved) {
    click(*w, "cmdSave");
    click(*w, "cmdLawOfCosines");
  }
  EXPECT_TRUE(Visible("cmdSave") && Visible("cmdFix"));
  ExpectOneControlForEachAccessKey(*w, QStringLiteral("two sights saved"));
  EXPECT_EQ(QKeySequence::mnemonic(find<QPushButton>(*w, "cmdSave")->text()).toString(), "Alt+S");
  EXPECT_EQ(QKeySequence::mnemonic(find<QPushButton>(*w, "cmdSTable")->text()).toString(), "Alt+T");
}

TEST_F(MethodsWindow, TheMeridianDiagramOncePerReduction) {
  TypeWorkedSight();
  click(*w, "cmdNASR");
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
  for (const char *b :
       {"txtGHADeg", "txtGHAMin", "txtDecDeg", "txtDecMin", "txtHoDeg", "txtHoMin", "txtTime"})
    EXPECT_EQ(box(*w, b)->text(), "") << b;
  EXPECT_EQ(box(*w, "txtLDeg")->text(), "40");
  EXPECT_EQ(box(*w, "txtLoMin")->text(), "18");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(Visible("framePrecision"));
  EXPECT_TRUE(find<QRadioButton>(*w, "optRound")->isChecked());
  EXPECT_EQ(focused(), box(*w, "txtGHADeg"));
  // The cleared reduction is dropped: no button saves it or draws it.
  EXPECT_FALSE(Visible("cmdSave"));
  EXPECT_FALSE(Enabled("cmdMerDiag"));
  EXPECT_FALSE(w->data().Reduced);
  w->cmdSave_Click();
  EXPECT_EQ(w->data().Store.SaveCount(), 0);

  // Clear All after a reduction drops it the same way.
  TypeWorkedSight();
  click(*w, "cmdLawOfCosines");
  ASSERT_TRUE(Enabled("cmdMerDiag"));
  click(*w, "cmdClear");
  for (const char *b : {"txtLDeg", "txtLMin", "txtLoDeg", "txtLoMin"})
    EXPECT_EQ(box(*w, b)->text(), "") << b;
  EXPECT_FALSE(Visible("cmdSave"));
  EXPECT_FALSE(Enabled("cmdMerDiag"));
  EXPECT_FALSE(w->data().Reduced);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MethodsWindow, NoAzimuthAtTheZenithStopsTheCommand) {
  TypeWorkedSight();
  click(*w, "cmdLawOfCosines");
  // The body at the zenith: Hc 90°00.0'.
  Type("50", "18", "40", "12", "N ", "88", "", "40", "12", "N ", "50", "18", "W ");
  // No earlier worksheet stands behind the message.
  int linesBehind = -1;
  recordMessages([&](const platform::MsgRecord &) {
    linesBehind = static_cast<int>(surfaceLines(*w).size());
    return platform::MsgAnswer::Ok;
  });
  click(*w, "cmdLawOfCosines");
  EXPECT_EQ(lastMessage(), "Azimuth is undefined at a DR latitude or Hc of 90º.");
  EXPECT_EQ(linesBehind, 0);
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(Visible("cmdSave"));
  EXPECT_FALSE(Enabled("cmdMerDiag"));
  EXPECT_FALSE(w->data().Reduced);
}

TEST_F(MethodsWindow, AssumedLongitudeTakesItsOwnSide) {
  // DR 0°20.0' W, GHA 9°50.0': Asm LHA 10°, the AP 0°10' east.
  Type("9", "50", "10", "", "N ", "40", "", "30", "", "N ", "0", "20", "W ");
  click(*w, "cmdNASR");
  EXPECT_TRUE(LineWith(*w, "Asm Lo (").contains("Asm Lo (+)  0°10'E"));
  EXPECT_TRUE(LineWith(*w, "   Asm LHA").contains(" 10°"));
}

// An EP whose minutes print as 60.0 is the next whole degree. NASR from 6 59.7' N 86 07.2' E: the
// EP lies the DR-LOP distance from the DR along the azimuth (toward the body when T), and its
// latitude comes to 6 59.95' (59.94999999999999 in the binary sum). Worked again here from the
// DR, the distance and Zn as printed, rounded half up to 0.1' with 60.0' carried.
TEST_F(MethodsWindow, NasrEPWhoseMinutesPrintAsSixtyCarriesIntoTheDegrees) {
  Type("236", "4.2", "25", "15.9", "N ", "49", "34.8", "6", "59.7", "N ", "86", "7.2", "E ");
  click(*w, "cmdNASR");
  ASSERT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  const QString distanceLine = LineWith(*w, "DR-LOP Distance");
  const QRegularExpressionMatch d =
      QRegularExpression("DR-LOP Distance ([0-9.]+) nm ([TA ])").match(distanceLine);
  ASSERT_TRUE(d.hasMatch()) << distanceLine.toStdString();
  const long double distance = d.captured(1).toDouble() * (d.captured(2) == "T" ? -1 : 1);
  const QRegularExpressionMatch z = QRegularExpression("Zn (\\d{3})°").match(LineWith(*w, "Zn "));
  ASSERT_TRUE(z.hasMatch());
  const long double zn = z.captured(1).toDouble() * numtext::kPi / 180;
  const long double minutes = 59.7L - distance * std::cos(zn);
  const auto tenths = static_cast<long long>(std::floor(minutes * 10 + 0.5L + 1e-9L));
  const QString expected = QString("EP L %1°%2'N")
                               .arg(6 + tenths / 600)
                               .arg(static_cast<double>(tenths % 600) / 10, 4, 'f', 1, '0');
  EXPECT_EQ(expected, "EP L 7°00.0'N");
  EXPECT_TRUE(LineStarting(QString(34, ' ') + "   EP L ").contains(expected))
      << LineStarting(QString(34, ' ') + "   EP L ").toStdString();
  EXPECT_FALSE(surfaceLines(*w).join("\n").contains("°60"));
}

// A body 65 degrees below the horizon (Pub. 249, Hc -65 19', an intercept of 7511 miles): the
// run from the AP and the one from the DR would both pass the pole, so neither the AP/EP nor the
// EP is printed, each line saying why.
TEST_F(MethodsWindow, NoEPWhereItsLatitudeWouldPassThePole) {
  Type("100", "30.4", "15", "20", "N ", "59", "52", "40", "10", "S ", "80", "20", "E ");
  click(*w, "cmd249");
  const QStringList lines = surfaceLines(*w);
  EXPECT_EQ(LineStarting(QString(34, ' ') + "AP/EP"),
            QString(34, ' ') + "AP/EP not computed: the run would reach or pass a pole");
  EXPECT_EQ(LineStarting(QString(34, ' ') + "   EP"),
            QString(34, ' ') + "   EP not computed: the run would reach or pass a pole");
  EXPECT_FALSE(lines.join("\n").contains("EP L"));
}

namespace {

// Every latitude of a worksheet: a figure after an "L" label (DR L, Asm L, Asm L*, AP/EP L, EP L)
// or "Lat", whole degrees and minutes if any, named N or S: read back in degrees, with the
// minutes as printed.
struct NamedFigure {
  double degrees;
  double minutes;
  QString text;
};
std::vector<NamedFigure> Latitudes(const QStringList &lines) {
  static const QRegularExpression figure(
      "\\b(?:L\\*?|Lat)\\s+(\\d+)°(?:(\\d+(?:\\.\\d+)?)')?\\s?[NS](?![a-z])");
  std::vector<NamedFigure> out;
  for (const QString &l : lines)
    for (auto it = figure.globalMatch(l); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const double minutes = m.captured(2).isEmpty() ? 0 : m.captured(2).toDouble();
      out.push_back({m.captured(1).toDouble() + minutes / 60, minutes, m.captured(0)});
    }
  return out;
}

}  // namespace

// Over a seeded spread of sights typed within the boxes' ranges (most of them far from the DR's
// line of position, so that the intercepts run to thousands of miles), every method's worksheet
// prints no latitude beyond 90 degrees and no minutes of 60, and where a run would pass a pole
// the line says so.
TEST_F(MethodsWindow, NoMethodPrintsALatitudeBeyondThePole) {
  wtest::Seeded g(7106);
  const auto minutes = [&] { return numtext::Format(g(600) / 10.0, "0.0"); };
  const char *const commands[] = {"cmdLawOfCosines", "cmdNASR", "cmd249",    "cmd229", "cmdWeems",
                                  "cmd208",          "cmd211",  "cmdSTable", "cmd214"};
  int figures = 0, notComputed = 0;
  for (int i = 0; i < 40; ++i) {
    const std::string gha = std::to_string(g(360)), ghaMin = minutes();
    const std::string dec = std::to_string(g(90)), decMin = minutes();
    const std::string ho = std::to_string(1 + g(74)), hoMin = minutes();
    const std::string lat = std::to_string(g(90)), latMin = minutes();
    const std::string lon = std::to_string(g(180)), lonMin = minutes();
    const bool decNorth = g(2), latNorth = g(2), east = g(2);
    Type(gha.c_str(), ghaMin.c_str(), dec.c_str(), decMin.c_str(), decNorth ? "N " : "S ",
         ho.c_str(), hoMin.c_str(), lat.c_str(), latMin.c_str(), latNorth ? "N " : "S ",
         lon.c_str(), lonMin.c_str(), east ? "E " : "W ");
    for (const char *command : commands) {
      recordMessages();
      click(*w, command);
      const QStringList lines = surfaceLines(*w);
      const std::string sight = gha + " " + ghaMin + " " + dec + " " + decMin + " " + ho + " " +
                                hoMin + " " + lat + " " + latMin + " " + lon + " " + lonMin;
      for (const NamedFigure &f : Latitudes(lines)) {
        ++figures;
        EXPECT_LE(f.degrees, 90.0) << command << " " << sight << ": " << f.text.toStdString();
        EXPECT_LT(f.minutes, 60.0) << command << " " << sight << ": " << f.text.toStdString();
      }
      for (const QString &l : lines) {
        EXPECT_FALSE(l.contains("°60")) << command << " " << sight << ": " << l.toStdString();
        if (l.contains("not computed: the run would reach or pass a pole")) ++notComputed;
      }
    }
  }
  // The spread met both: positions printed, and runs that would pass a pole.
  EXPECT_GT(figures, 0);
  EXPECT_GT(notComputed, 0);
}

// ---- Pub. 249, Pub. 229, Weems and H.O. 208 ----------------------------------------------------

namespace {

// A check box clicked on its square, as the student ticks it.
void Tick(const QWidget &w, const char *name) {
  auto *b = find<QCheckBox>(w, name);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  processEvents();
}

}  // namespace

TEST_F(MethodsWindow, Pub249WorksheetWithItsFrame) {
  Type("100", "30.4", "15", "20", "N ", "59", "52", "40", "10", "N ", "80", "20", "W ");
  click(*w, "cmd249");
  EXPECT_TRUE(
      LineStarting("GHA").endsWith("Tab Hc   59\u00B030'           d (+) 52'            "
                                   "Tab Z N 139\u00B0 W"));
  EXPECT_TRUE(LineStarting("Dec Incr").endsWith("Zn  221\u00B0"));
  EXPECT_FALSE(LineWith(*w, "d corr. = 20 x  52 / 60 => +17").isEmpty());
  for (const char *shown : {"Shape3", "Line4"}) EXPECT_TRUE(Visible(shown)) << shown;
  for (const char *hidden : {"chkDSD", "chkInterpolateB", "Shape1", "cmdSave", "frameNASRUsing"})
    EXPECT_FALSE(Visible(hidden)) << hidden;
  EXPECT_TRUE(Enabled("cmdMerDiag"));
  EXPECT_DOUBLE_EQ(w->data().ZN, 221);
}

TEST_F(MethodsWindow, Pub229AndTheDSDBox) {
  Type("100", "30.4", "15", "20.3", "N ", "59", "52", "40", "10", "N ", "80", "20", "W ");
  click(*w, "cmd229");
  EXPECT_TRUE(Visible("chkDSD"));
  EXPECT_TRUE(Enabled("chkDSD"));
  EXPECT_TRUE(LineStarting("Hc ").contains("59\u00B047.7'"));
  // Ticking the box runs the command again, with the 0.1' correction.
  Tick(*w, "chkDSD");
  EXPECT_TRUE(LineStarting("Hc ").contains("59\u00B047.8'"));
  EXPECT_TRUE(LineStarting("             a ").contains("4.2 miles T"));
  Tick(*w, "chkDSD");
  EXPECT_TRUE(LineStarting("Hc ").contains("59\u00B047.7'"));
  // Above 85 degrees the tables end: the changed Ho takes the worksheet off, and the box does
  // not run the disabled command.
  Enter("txtHoDeg", "86");
  ASSERT_FALSE(Enabled("cmd229"));
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  Tick(*w, "chkDSD");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  Enter("txtHoDeg", "59");
  // A correction of 0.3' or more is always added: the box is disabled.
  Type("2", "0", "38", "30", "N ", "80", "0", "40", "0", "N ", "0", "0", "W ");
  click(*w, "cmd229");
  EXPECT_TRUE(LineStarting("Hc ").contains("DSD corr (+)  2.1'"));
  EXPECT_FALSE(Enabled("chkDSD"));
  // Another method hides the box.
  click(*w, "cmd249");
  EXPECT_FALSE(Visible("chkDSD"));
}

TEST_F(MethodsWindow, SettingsClickedWhileABoxHoldsTheFocusStayAsWorked) {
  // A box out of range holds the focus: an option or check box clicked then runs nothing and
  // goes back, so the settings shown are those of the worksheet.
  Type("100", "30.4", "15", "20.3", "N ", "59", "52", "40", "10", "N ", "80", "20", "W ");
  click(*w, "cmdLawOfCosines");
  ASSERT_TRUE(typeInto(*w, "txtGHADeg", "720"));
  clearMessages();
  click(*w, "optRound");
  EXPECT_TRUE(find<QRadioButton>(*w, "optFull")->isChecked());
  EXPECT_FALSE(find<QRadioButton>(*w, "optRound")->isChecked());
  EXPECT_EQ(focused(), box(*w, "txtGHADeg"));
  // Once the box is put right the option takes.
  ASSERT_TRUE(typeInto(*w, "txtGHADeg", "100"));
  click(*w, "optRound");
  EXPECT_TRUE(find<QRadioButton>(*w, "optRound")->isChecked());

  click(*w, "cmd229");
  ASSERT_TRUE(LineStarting("Hc ").contains("59\u00B047.7'"));
  ASSERT_TRUE(typeInto(*w, "txtGHADeg", "720"));
  EXPECT_TRUE(surfaceLines(*w).isEmpty());  // the GHA the worksheet read is gone
  Tick(*w, "chkDSD");
  EXPECT_FALSE(find<QCheckBox>(*w, "chkDSD")->isChecked());
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_TRUE(messages().size() == 1 && lastMessage() == "Out of Range");
}

TEST_F(MethodsWindow, WeemsAndTheTableBOption) {
  Type("60", "20", "20", "10", "N ", "68", "50", "40", "10", "N ", "50", "20", "W ");
  click(*w, "cmdWeems");
  EXPECT_TRUE(Visible("chkInterpolateB"));
  for (const char *rule : {"Line17", "Line20", "Line23"}) EXPECT_TRUE(Visible(rule)) << rule;
  EXPECT_TRUE(LineWith(*w, "A+B").contains("68\u00B024.0'"));
  EXPECT_TRUE(LineWith(*w, "(bottom)").endsWith("Zn 206\u00B018'"));
  Tick(*w, "chkInterpolateB");
  EXPECT_TRUE(LineWith(*w, "A+B").contains("68\u00B023.7'"));
  EXPECT_TRUE(LineWith(*w, "(bottom)").endsWith("Zn 206\u00B018.0'"));
  // Below the celestial horizon: the message, no worksheet (nor an earlier one's frame),
  // nothing to draw.
  Enter("txtDecDeg", "60");
  choose(*w, "cboDec", "S ");
  click(*w, "cmdLawOfCosines");
  ASSERT_TRUE(Visible("framePrecision"));
  clearMessages();
  click(*w, "cmdWeems");
  EXPECT_FALSE(Visible("framePrecision"));
  EXPECT_EQ(lastMessage(), "Check input data.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(Visible("Line17"));
  EXPECT_FALSE(Visible("chkInterpolateB"));
  EXPECT_FALSE(Enabled("cmdMerDiag"));
  EXPECT_FALSE(w->data().Reduced);
}

TEST_F(MethodsWindow, HO208WorksheetAndItsRefusal) {
  Type("80", "20", "20", "10", "N ", "57", "30", "40", "10", "N ", "50", "20", "W ");
  click(*w, "cmd208");
  EXPECT_TRUE(LineStarting("Hc ").contains("A+B    7348"));
  EXPECT_TRUE(LineStarting("a ").contains("6.1 nm A     Computed greater - Away"));
  for (const char *rule : {"Line9", "Line10", "Line11", "Line12", "Line13"})
    EXPECT_TRUE(Visible(rule)) << rule;
  EXPECT_TRUE(Enabled("cmdMerDiag"));
  EXPECT_NEAR(w->data().ZN, 241.2, 1e-9);
  // The rules it shares with the H.O. 211 form stand at its own places whichever form ran before.
  const auto places = [this] {
    std::vector<QRect> r;
    for (const char *rule : {"Line9", "Line10", "Line11"})
      r.push_back(find<QWidget>(*w, rule)->geometry());
    return r;
  };
  const std::vector<QRect> own = places();
  click(*w, "cmd211");
  ASSERT_TRUE(Visible("frame211"));
  EXPECT_NE(places(), own);
  click(*w, "cmd208");
  EXPECT_EQ(places(), own);
  // LHA 0.4: refused; Meridian Diagram stays disabled and the worksheet is gone, with the
  // option frame of the worksheet shown before it.
  Enter("txtGHADeg", "50");
  Enter("txtGHAMin", "44");
  click(*w, "cmd214");
  ASSERT_TRUE(Visible("frame214"));
  clearMessages();
  click(*w, "cmd208");
  EXPECT_EQ(lastMessage(),
            "For H.O. 208, LHA (GHA - LoW, GHA + LoE) to nearest whole degree "
            "cannot be 0\u00BA or 180\u00BA.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(Visible("Line9"));
  EXPECT_FALSE(Visible("frame214"));
  EXPECT_FALSE(Enabled("cmdMerDiag"));
  EXPECT_TRUE(w->data().Abort208);
  // On the equator the latitude list is left as the student set it.
  Type("80", "20", "20", "10", "N ", "57", "30", "0", "20", "S ", "50", "20", "W ");
  click(*w, "cmd208");
  EXPECT_FALSE(w->data().Abort208);
  EXPECT_EQ(find<QComboBox>(*w, "cboL")->currentText(), "S ");
  EXPECT_TRUE(LineStarting("Asm L ").startsWith("Asm L        0\u00B0N "));
}

namespace {

// A figure as its lines, circles, arcs and labels, in the figure's scale: as the projection
// shows it, and as the core draws it from a reduction's values.
using FigureItems = std::vector<std::string>;
std::string Item(char kind, double a, double b, double c, double d) {
  char text[96];
  std::snprintf(text, sizeof text, "%c %.2f %.2f %.2f %.2f", kind, a, b, c, d);
  return text;
}
FigureItems ShownFigure(sight::Form22 &p) {
  FigureItems out;
  for (const platform::SurfaceShape &sh : surfaceOf(p).shapes()) {
    if (sh.kind == platform::SurfaceShape::Kind::Line)
      out.push_back(Item('L', sh.u1.x(), sh.u1.y(), sh.u2.x(), sh.u2.y()));
    else
      out.push_back(Item(sh.start ? 'A' : 'C', sh.u1.x(), sh.u1.y(), sh.radius, 0));
  }
  for (const platform::SurfaceText &t : surfaceOf(p).texts())
    out.push_back(t.text.toStdString() + Item(' ', t.user.x(), t.user.y(), 0, 0));
  return out;
}
FigureItems FigureOf(const sight::MeridianDiagramInput &in, sight::MeridianVariant v) {
  FigureItems shapes, labels;
  for (const sight::DiagramItem &it : sight::DrawMeridianDiagram(in, v).items) {
    switch (it.kind) {
      case sight::DiagramItem::Kind::Line:
        shapes.push_back(Item('L', it.x1, it.y1, it.x2, it.y2));
        break;
      case sight::DiagramItem::Kind::Circle:
        shapes.push_back(Item('C', it.x1, it.y1, it.radius, 0));
        break;
      case sight::DiagramItem::Kind::Arc:
        shapes.push_back(Item('A', it.x1, it.y1, it.radius, 0));
        break;
      case sight::DiagramItem::Kind::Text:
        labels.push_back(it.text + Item(' ', it.x1, it.y1, 0, 0));
    }
  }
  shapes.insert(shapes.end(), labels.begin(), labels.end());
  return shapes;
}

// A Sun sight typed into the sight reduction window (15 Mar 2024, 143025, 41° N 71° W, Hs 34°,
// HE 12 ft), for the tests that reduce in both windows.
void TypeSightWindowSight(platform::Form &s) {
  choose(s, "cboDay", "15");
  choose(s, "cboMonth", "Mar");
  for (const auto &[name, text] : {std::pair{"txtYear", "2024"},
                                   {"txtTime", "143025"},
                                   {"txtLDeg", "41"},
                                   {"txtLoDeg", "71"},
                                   {"txtHsDeg", "34"},
                                   {"txtHE", "12"}})
    ASSERT_TRUE(typeInto(s, name, text)) << name;
}

}  // namespace

TEST_F(MethodsWindow, TheProjectionFollowsTheLatestReductionOfEitherWindow) {
  // Sight Reduction's lasting data, as the program links it.
  sight::Form1Data &f1 = *platform::Linked<sight::Form1Data>().at(0);
  TypeWorkedSight();
  click(*w, "cmdNASR");
  click(*w, "cmdMerDiag");
  EXPECT_TRUE(w->data().FlagMD());
  // The projection reached this window's reduction through its link, and drew it.
  {
    auto *projection = platform::IfOpen<sight::Form22>();
    ASSERT_TRUE(projection);
    EXPECT_EQ(ShownFigure(*projection),
              FigureOf(w->data().MeridianInput(), sight::MeridianVariant::Ellipses));
  }

  // A reduction and its diagram in the sight reduction window take the projection over.
  platform::Form &s = platform::ShowForm(QStringLiteral("Form1"));
  showForTest(s);
  TypeSightWindowSight(s);
  if (HasFatalFailure()) return;
  click(s, "cmdReduce");
  ASSERT_TRUE(f1.Reduced);
  click(s, "cmdMerDiag");
  EXPECT_TRUE(f1.FlagMD());
  EXPECT_FALSE(w->data().FlagMD());

  // A new reduction here: the projection's options redraw the sight reduction window's figure,
  // which is the one on the projection.
  showForTest(*w);
  click(*w, "cmdLawOfCosines");
  auto *projection = platform::IfOpen<sight::Form22>();
  ASSERT_TRUE(projection);
  const FigureItems sightFigure = FigureOf(f1.MeridianInput(), sight::MeridianVariant::Circles);
  click(*projection, "optCircle");
  EXPECT_TRUE(f1.FlagMD());
  EXPECT_TRUE(Enabled("cmdMerDiag"));
  EXPECT_EQ(ShownFigure(*projection), sightFigure);

  // A stopped command here leaves the figure of the other window as it is.
  showForTest(*w);
  Type("50", "18", "40", "12", "N ", "88", "", "40", "12", "N ", "50", "18", "W ");
  click(*w, "cmdLawOfCosines");
  ASSERT_FALSE(w->data().Reduced);
  click(*projection, "optEllipse");
  EXPECT_EQ(ShownFigure(*projection),
            FigureOf(f1.MeridianInput(), sight::MeridianVariant::Ellipses));
}

// The projection's options after reductions in either window, diagrams asked for, and boxes
// changed, in several orders: each option draws the figure on the projection again from the
// values it was drawn with, and nothing once the reduction it was drawn from has gone.
TEST_F(MethodsWindow, TheProjectionsOptionsRedrawTheFigureItShows) {
  sight::Form1Data &f1 = *platform::Linked<sight::Form1Data>().at(0);
  platform::Form &s = platform::ShowForm(QStringLiteral("Form1"));
  showForTest(s);
  TypeSightWindowSight(s);
  if (HasFatalFailure()) return;
  showForTest(*w);
  TypeWorkedSight();

  // r, R: a reduction in the sight reduction or the methods window; d, D: its Meridian Diagram;
  // c, C: a box of that window changed.
  const struct {
    const char *steps;
    char drawnFrom;  // 'r', 'R' or 0: whose figure the options draw
  } kCases[] = {
      {"rdRC", 'r'},   {"rdR", 'r'}, {"RDr", 'R'},  {"rdc", 0},   {"RDrdC", 'r'}, {"RDC", 0},
      {"rdcrdR", 'r'}, {"RDCR", 0},  {"rdRD", 'R'}, {"RDrdc", 0}, {"rdRDc", 'R'},
  };
  bool hsAlt = false, hoAlt = false;
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.steps);
    std::optional<sight::MeridianDiagramInput> drawn;
    // Neither reduction stands at the start of a case: the figure is off.
    hsAlt = !hsAlt;
    showForTest(s);
    ASSERT_TRUE(typeInto(s, "txtHsDeg", hsAlt ? "35" : "34"));
    hoAlt = !hoAlt;
    showForTest(*w);
    Enter("txtHoMin", hoAlt ? "50" : "45");
    for (const char *step = c.steps; *step; ++step) {
      switch (*step) {
        case 'r':
          showForTest(s);
          click(s, "cmdReduce");
          break;
        case 'R':
          showForTest(*w);
          click(*w, "cmdLawOfCosines");
          break;
        case 'd':
          ASSERT_TRUE(find<QPushButton>(s, "cmdMerDiag")->isEnabled());
          click(s, "cmdMerDiag");
          drawn = f1.MeridianInput();
          break;
        case 'D':
          ASSERT_TRUE(Enabled("cmdMerDiag"));
          click(*w, "cmdMerDiag");
          drawn = w->data().MeridianInput();
          break;
        case 'c':
          hsAlt = !hsAlt;
          showForTest(s);
          ASSERT_TRUE(typeInto(s, "txtHsDeg", hsAlt ? "35" : "34"));
          break;
        case 'C':
          hoAlt = !hoAlt;
          showForTest(*w);
          Enter("txtHoMin", hoAlt ? "50" : "45");
          break;
      }
    }
    ASSERT_TRUE(drawn);
    auto *projection = platform::IfOpen<sight::Form22>();
    ASSERT_TRUE(projection);
    for (const auto variant : {sight::MeridianVariant::Circles, sight::MeridianVariant::Ellipses}) {
      click(*projection, variant == sight::MeridianVariant::Circles ? "optCircle" : "optEllipse");
      EXPECT_EQ(ShownFigure(*projection), c.drawnFrom ? FigureOf(*drawn, variant) : FigureItems{});
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  }
}

namespace {

// The commands that reduce a sight, each as the student runs it: a button, or an option of
// H.O. 214 (which runs it again with that solution); whether the method works from an assumed
// position (and hands the projection that position's latitude).
struct Reducing {
  const char *name, *option;
  bool assumed;
};
const Reducing kReducing[] = {
    {"cmdLawOfCosines", nullptr, false}, {"cmdNASR", nullptr, true},    {"cmd249", nullptr, true},
    {"cmd229", nullptr, true},           {"cmdWeems", nullptr, true},   {"cmd208", nullptr, true},
    {"cmd211", nullptr, false},          {"cmdSTable", nullptr, false}, {"cmd214", "optd", true},
    {"cmd214", "optdt", true},           {"cmd214", "optdtL", false},
};

}  // namespace

// A sight near either transit reduced by every method: the figure is drawn from the latitude
// and LHA at which the method worked the Hc it hands on (an assumed position's, for a method
// that works from one), so a consistent sight is drawn. The worked sight lies 0.84 degree from
// lower transit, its Hc at the DR 5°35.0'; then a seeded spread within a degree of LHA 0 and
// 180, high latitudes and declinations most, Ho the Hc at the DR worked here.
TEST_F(MethodsWindow, EveryMethodDrawsAConsistentSightNearTheMeridian) {
  std::vector<TenthsSight> sights = {{(80 * 60 + 2) * 10 + 4, (45 * 60 + 11) * 10 + 6,
                                      (5 * 60 + 22) * 10 + 8, (50 * 60 + 23) * 10 + 2,
                                      -((100 * 60 + 48) * 10 + 2)}};
  constexpr int kTurn = 360 * 600;
  wtest::Seeded rng(7101);
  auto pick = [&rng](int lo, int hi) { return lo + rng(hi - lo + 1); };
  while (sights.size() < 61) {
    const bool lower = sights.size() % 2 == 1;
    TenthsSight x{};
    x.lat = sights.size() % 4 < 2 ? pick(70 * 600, 89 * 600 + 599) : pick(0, 70 * 600);
    x.lat *= pick(0, 1) ? 1 : -1;
    x.dec = pick(0, 1) ? pick(45 * 600, 75 * 600) : pick(0, 89 * 600);
    x.dec *= (pick(0, 3) ? 1 : -1) * (x.lat < 0 ? -1 : 1);
    x.lo = pick(0, 179 * 600);
    x.lo *= pick(0, 1) ? 1 : -1;
    const int lha = ((lower ? 180 * 600 : 0) + pick(-600, 600) + kTurn) % kTurn;
    x.gha = (lha + x.lo + 2 * kTurn) % kTurn;
    const double L = numtext::Rad(x.lat / 600.0), D = numtext::Rad(x.dec / 600.0);
    const double t = numtext::Rad((((x.gha - x.lo) % kTurn + kTurn) % kTurn) / 600.0);
    const double hc =
        std::asin(std::sin(L) * std::sin(D) + std::cos(L) * std::cos(D) * std::cos(t));
    x.ho = static_cast<int>(std::lround(hc * 180 / numtext::kPi * 600));
    if (x.ho < 300 || x.ho > 85 * 600) continue;
    sights.push_back(x);
  }

  int drawn = 0;
  for (const TenthsSight &x : sights) {
    const std::string typed = Type(x);
    SCOPED_TRACE(typed);
    for (const Reducing &r : kReducing) {
      SCOPED_TRACE(r.option ? r.option : r.name);
      if (!Enabled(r.name)) continue;  // the Ho boxes rule the method out
      click(*w, r.name);
      if (r.option) click(*w, r.option);
      if (!w->data().Reduced) continue;  // refused: the method's own limits
      const sight::MeridianDiagramInput in = w->data().MeridianInput();
      if (r.assumed) {
        EXPECT_EQ(in.Lat, w->data().AsmL);
      } else {
        EXPECT_NEAR(in.Lat, x.lat / 600.0, 0.5 / 60 + 1e-12);  // at the whole minute
      }
      const sight::MeridianDiagram d =
          sight::DrawMeridianDiagram(in, sight::MeridianVariant::Ellipses);
      EXPECT_FALSE(d.badSight) << "L " << in.Lat << " LHA " << in.LHA << " Hc " << in.Hc;
      drawn += d.hasBody;
    }
  }
  EXPECT_GT(drawn, 400);
}

// Low sights near the meridian at high latitude, reduced by every method: the parallels of
// altitude and declination are nearly parallel there, and the tenths of a minute in a table
// method's Hc carry their crossing beyond the meridian circle. An Hc within a minute of one that
// meets the parallel of declination draws the body at that parallel's nearer end, on the circle.
// The worked sight, GHA 190°11.9', Dec 18°10.4' S, Ho 0°17.5', DR 72°07.1' S 10°12.0' W, was
// refused after NASR, Pub. 249, Weems and H.O. 211; then a seeded spread at 55-89 degrees within
// half a degree of either transit, Ho under 5 degrees.
TEST_F(MethodsWindow, LowSightsOnTheMeridianAtHighLatitudeAreDrawn) {
  std::vector<TenthsSight> sights = {{(190 * 60 + 11) * 10 + 9, -((18 * 60 + 10) * 10 + 4),
                                      (0 * 60 + 17) * 10 + 5, -((72 * 60 + 7) * 10 + 1),
                                      (10 * 60 + 12) * 10}};
  constexpr int kTurn = 360 * 600;
  wtest::Seeded rng(4206);
  auto pick = [&rng](int lo, int hi) { return lo + rng(hi - lo + 1); };
  while (sights.size() < 81) {
    const bool lower = sights.size() % 2 == 1;
    TenthsSight x{};
    x.lat = pick(55 * 600, 89 * 600);
    x.lat *= pick(0, 1) ? 1 : -1;
    const int h = pick(1, 5 * 600);
    // Lower transit: Hc = |L| + |Dec| - 90, Dec of L's name; upper transit with Dec of the
    // contrary name: Hc = 90 - |L| - |Dec|.
    const int decAbs = lower ? 90 * 600 - std::abs(x.lat) + h : 90 * 600 - std::abs(x.lat) - h;
    if (decAbs < 0 || decAbs >= 90 * 600) continue;
    x.dec = decAbs * ((x.lat < 0) == lower ? -1 : 1);
    x.lo = pick(0, 179 * 600);
    x.lo *= pick(0, 1) ? 1 : -1;
    const int lha = ((lower ? 180 * 600 : 0) + pick(-300, 300) + kTurn) % kTurn;
    x.gha = (lha + x.lo + 2 * kTurn) % kTurn;
    const double L = numtext::Rad(x.lat / 600.0), D = numtext::Rad(x.dec / 600.0);
    const double hc = std::asin(std::sin(L) * std::sin(D) +
                                std::cos(L) * std::cos(D) * std::cos(numtext::Rad(lha / 600.0)));
    x.ho = static_cast<int>(std::lround(hc * 180 / numtext::kPi * 600));
    if (x.ho < 1 || x.ho >= 5 * 600) continue;
    sights.push_back(x);
  }

  int drawn = 0, atTheEnd = 0;
  for (const TenthsSight &x : sights) {
    SCOPED_TRACE(Type(x));
    for (const Reducing &r : kReducing) {
      SCOPED_TRACE(r.option ? r.option : r.name);
      if (!Enabled(r.name)) continue;  // the Ho boxes rule the method out
      click(*w, r.name);
      if (r.option) click(*w, r.option);
      if (!w->data().Reduced) continue;  // refused: the method's own limits
      const sight::MeridianDiagramInput in = w->data().MeridianInput();
      for (sight::MeridianVariant v :
           {sight::MeridianVariant::Ellipses, sight::MeridianVariant::Circles}) {
        const sight::MeridianDiagram d = sight::DrawMeridianDiagram(in, v);
        ASSERT_FALSE(d.badSight) << "L " << in.Lat << " LHA " << in.LHA << " Hc " << in.Hc
                                 << " Dec " << in.TotDE;
        ASSERT_TRUE(d.hasBody);
        // The dot lies on the parallel of declination, within the meridian circle, at a height
        // within a minute of arc of the Hc's (and the half unit of the figure's singles).
        const double L = numtext::Rad(in.Lat), D = numtext::Rad(in.TotDE);
        // The parallel of declination: its points P have P . Pn = 3000 sin Dec (Pn at 180 - L).
        const double nx = -std::cos(L), ny = std::sin(L);
        const double dist = std::fabs(d.BodyX * nx + d.BodyY * ny - 3000 * std::sin(D));
        EXPECT_LT(dist, 0.5);
        EXPECT_LE(std::hypot(d.BodyX, d.BodyY), 3000.5);
        const double y = 3000 * std::sin(numtext::Rad(in.Hc));
        const double minute = 3000 * std::sin(numtext::Rad(1.0 / 60));
        EXPECT_NEAR(d.BodyY, y, minute + 0.5);
        if (v == sight::MeridianVariant::Ellipses) {
          ++drawn;
          atTheEnd += std::fabs(d.BodyY - y) > 1e-3;
        }
      }
    }
  }
  EXPECT_GT(drawn, 400);
  EXPECT_GT(atTheEnd, 10);
}

// Sights on the meridian drawn with Circles: the vertical circle runs from the zenith through the
// body to the nadir. DR 7°36.0' S on the meridian of a body of Dec 43°10.2' N (Law of Cosines, Ho
// 39°14.0'): the body stands north of the zenith, and the arc was once drawn through the south
// point. DR 72°07.1' S 10°12.0' W, GHA 190°11.9', Dec 18°10.4' S, Ho 0°17.5' (H.O. 211): the body
// at the south point, and the arc was once drawn through the north point. Each mirrored north.
TEST_F(MethodsWindow, OnTheMeridianTheVerticalCircleRunsThroughTheBody) {
  struct Sight {
    const char *ghaDeg, *ghaMin, *decDeg, *decMin, *ho, *hoMin, *lDeg, *lMin, *loDeg, *loMin;
    const char *button;
    bool southDR;
  };
  const Sight sights[] = {
      {"0", "0", "43", "10.2", "39", "14", "7", "36", "0", "0", "cmdLawOfCosines", true},
      {"0", "0", "43", "10.2", "39", "14", "7", "36", "0", "0", "cmdLawOfCosines", false},
      {"190", "11.9", "18", "10.4", "0", "17.5", "72", "7.1", "10", "12", "cmd211", true},
      {"190", "11.9", "18", "10.4", "0", "17.5", "72", "7.1", "10", "12", "cmd211", false},
  };
  for (const Sight &x : sights) {
    SCOPED_TRACE(testing::Message() << x.button << " L " << x.lDeg << (x.southDR ? " S" : " N"));
    // Case 1 names the declination contrary to the latitude; case 2 the same.
    const bool sameName = std::string(x.button) == "cmd211";
    const char *latName = x.southDR ? "S " : "N ";
    const char *decName = (x.southDR == sameName) ? "S " : "N ";
    Type(x.ghaDeg, x.ghaMin, x.decDeg, x.decMin, decName, x.ho, x.hoMin, x.lDeg, x.lMin, latName,
         x.loDeg, x.loMin, "W ");
    click(*w, x.button);
    ASSERT_TRUE(w->data().Reduced);
    const sight::MeridianDiagramInput in = w->data().MeridianInput();
    const sight::MeridianDiagram d =
        sight::DrawMeridianDiagram(in, sight::MeridianVariant::Circles);
    ASSERT_TRUE(d.hasBody);
    // The body on the meridian: north of the zenith in the first sight (south of it mirrored),
    // at the south point in the second (the north point mirrored).
    const bool bodyNorth = sameName ? !x.southDR : x.southDR;
    EXPECT_EQ(d.BodyX < 0, bodyNorth);
    EXPECT_NEAR(std::hypot(d.BodyX, d.BodyY), 3000, 0.5);
    int arcs = 0;
    for (const sight::DiagramItem &it : d.items) {
      if (it.element != sight::MeridianElement::VerticalCircle) continue;
      ASSERT_EQ(it.kind, sight::DiagramItem::Kind::Arc);
      ++arcs;
      // Both ends at the zenith and the nadir, and the body on the counterclockwise sweep.
      for (double a : {it.start, it.end})
        EXPECT_NEAR(std::fabs(it.radius * std::sin(a)), 3000, 0.5);
      const double toBody = std::atan2(d.BodyY - it.y1, d.BodyX - it.x1);
      const double past = std::fmod(toBody - it.start + 4 * numtext::kPi, 2 * numtext::kPi);
      EXPECT_LE(past, sight::ArcSweep(it.start, it.end) + 1e-6);
      // The half drawn is the body's: its middle lies on the body's side of the zenith.
      const double middle = it.start + sight::ArcSweep(it.start, it.end) / 2;
      EXPECT_EQ(it.x1 + it.radius * std::cos(middle) < 0, bodyNorth);
    }
    EXPECT_EQ(arcs, 1);
    // Its construction line starts where that half meets the horizon, at the body's own point.
    int lines = 0;
    for (const sight::DiagramItem &it : d.items) {
      if (it.element != sight::MeridianElement::VerticalConstruction) continue;
      ++lines;
      EXPECT_NEAR(it.x1, bodyNorth ? -3000 : 3000, 0.5);
    }
    EXPECT_EQ(lines, 1);
  }
}

// Favourite Places' Use writes the DR position into this window, creating it when it is not
// open, and the boxes' own handlers run.
class MethodsPlace : public ProgramTest {
 protected:
  MethodsPlace() : ProgramTest(WorkDir::Temporary) {}
};

TEST_F(MethodsPlace, FavouritePlacesUseWritesTheDR) {
  showForTest(platform::ShowForm("Form3"));
  platform::Form &places = platform::ShowForm("Form7");
  showForTest(places);
  for (const auto &[name, text] : {std::pair{"txtNewName", "Lighthouse"},
                                   {"txtLDeg", "45"},
                                   {"txtLMin", "30"},
                                   {"txtLoDeg", "180"}})
    ASSERT_TRUE(typeInto(places, name, text)) << name;
  choose(places, "cboLo", "E ");
  click(places, "cmdAddLocation");
  find<QListWidget>(places, "lstFavorites")->setCurrentRow(0);
  processEvents();
  ASSERT_EQ(platform::StateOf("Form8"), platform::WindowState::NotCreated);
  click(places, "cmdUse");
  auto &f8 = platform::Open<Form8>();
  EXPECT_EQ(f8.txtLDeg->text(), "45");
  EXPECT_EQ(f8.txtLMin->text(), "30.0");
  EXPECT_EQ(f8.cboL->currentText(), "N ");
  EXPECT_EQ(f8.txtLoDeg->text(), "180");
  EXPECT_EQ(f8.cboLo->currentText(), "E ");
  // The longitude box's own handler ran: 180 locks its minutes, and the minutes the place
  // writes after it do not undo the lock.
  EXPECT_FALSE(f8.txtLoMin->isEnabled());
  EXPECT_EQ(f8.txtLoMin->text(), "");
  EXPECT_EQ(f8.txtLoMin->backColor(), platform::LockedBackColor());
}

// Every worksheet keeps its ink two pixels clear of the window's edges (the lines started on
// the left edge), and no figure of the Weems form stands on its dotted line or a pixel beside
// it, the seven-digit B entries of a meridian angle of 180 degrees and of a declination of 90
// among them.
TEST_F(MethodsWindow, WorksheetsKeepClearOfTheEdgesAndOffTheWeemsDottedLine) {
  auto expectClear = [this](const std::string &what) {
    ASSERT_FALSE(surfaceLines(*w).isEmpty()) << what;
    for (const QString &e : InkNearEdges(PrintedInkBox(*w), *w))
      ADD_FAILURE() << what << ": " << e.toStdString();
  };
  TypeWorkedSight();
  for (const char *method : {"cmdLawOfCosines", "cmdNASR", "cmd249", "cmd229", "cmdWeems", "cmd211",
                             "cmd214", "cmd208", "cmdSTable"}) {
    click(*w, method);
    expectClear(method);
  }
  struct WeemsCase {
    std::array<const char *, 13> sight;  // as Type takes it
    const char *line;                    // the row of the long figure
  };
  const WeemsCase cases[] = {
      // The worked sight, and the body on the lower meridian at 70 N: t 180 degrees.
      {{"20", "10", "23", "12.4", "N ", "59", "45", "40", "12", "N ", "50", "18", "W "},
       "--> +B  30103"},
      {{"230", "20", "40", "10", "N ", "20", "10", "70", "10", "N ", "50", "20", "W "},
       "--> +B1591199"},
      // A declination of 89 59.9 enters B at 90 degrees.
      {{"60", "20", "89", "59.9", "N ", "40", "10", "40", "10", "N ", "50", "20", "W "}, "-->  B1"},
  };
  for (const WeemsCase &c : cases) {
    const auto &x = c.sight;
    Type(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12]);
    click(*w, "cmdWeems");
    ASSERT_FALSE(LineWith(*w, QString::fromUtf8(c.line)).isEmpty())
        << c.line << "\n"
        << surfaceLines(*w).join('\n').toStdString();
    expectClear(c.line);
    ASSERT_TRUE(Visible("Line17"));
    for (const QString &on : InkOnRule(*w, *w->Line17))
      ADD_FAILURE() << c.line << ": " << on.toStdString();
  }
}

// Tab goes through the inputs in their order, the methods row by row, the Clear buttons, then the
// shown method's own setting, Save for Fix, Establish Fix and Meridian Diagram as they show, and
// Print last: after each method, both ways round.
TEST_F(MethodsWindow, TabGoesThroughTheInputsTheMethodsAndTheirSettings) {
  const QStringList head = {
      "txtGHAMin", "txtDecDeg",       "txtDecMin", "cboDec",    "txtHoDeg", "txtHoMin",
      "txtLDeg",   "txtLMin",         "cboL",      "txtLoDeg",  "txtLoMin", "cboLo",
      "txtTime",   "cmdLawOfCosines", "cmdNASR",   "cmd249",    "cmd229",   "cmdWeems",
      "cmd211",    "cmd214",          "cmd208",    "cmdSTable", "cmdClear", "cmdClearSome"};
  ExpectTabRing(*w, "txtGHADeg", head + QStringList{"cmdPrint"});
  struct Case {
    const char *method;
    QStringList after;  // after the Clear buttons
  };
  const Case cases[] = {
      {"cmdLawOfCosines", {"optFull", "cmdSave", "cmdMerDiag", "cmdPrint"}},
      {"cmdNASR", {"optNATable", "cmdMerDiag", "cmdPrint"}},
      {"cmd249", {"cmdMerDiag", "cmdPrint"}},
      {"cmd229", {"chkDSD", "cmdMerDiag", "cmdPrint"}},
      {"cmdWeems", {"chkInterpolateB", "cmdMerDiag", "cmdPrint"}},
      {"cmd211", {"optCompact", "cmdMerDiag", "cmdPrint"}},
      {"cmd214", {"optd", "cmdMerDiag", "cmdPrint"}},
      {"cmd208", {"cmdMerDiag", "cmdPrint"}},
      {"cmdSTable", {"optPepperday", "cmdMerDiag", "cmdPrint"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.method);
    Type("100", "0", "20", "0", "N ", "40", "0", "30", "0", "N ", "70", "0", "W ");
    click(*w, c.method);
    ExpectTabRing(*w, "txtGHADeg", head + c.after);
  }
  // Two law-of-cosines sights saved bring Establish Fix (Save for Fix goes with the save).
  for (int i = 0; i < 2; ++i) {
    Type("100", "0", "20", "0", "N ", "40", "0", "30", "0", "N ", "70", "0", "W ");
    click(*w, "cmdLawOfCosines");
    click(*w, "cmdSave");
  }
  ExpectTabRing(*w, "txtGHADeg", head + QStringList{"optFull", "cmdFix", "cmdMerDiag", "cmdPrint"});
}
