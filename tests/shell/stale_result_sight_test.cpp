// Results of the sight windows after a change of an input they read: the sight reduction window,
// the sight reduction methods window (each method), the noon sight window and the two fix
// windows take their result off at the first change, and disable what hands it on (Save for
// Fix, Meridian Diagram, Sadler's technique), until the command runs again.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "methods/core/decimal_degrees.h"
#include "methods/core/law_of_cosines.h"
#include "methods/loc_fix_window.h"
#include "methods/sight_reduction_methods_window.h"
#include "noon/noon_sight_window.h"
#include "platform/page/surface.h"
#include "platform/system/clock.h"
#include "sight/core/reduction.h"
#include "sight/establish_fix_window.h"
#include "sight/fix_and_projection_fixture.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"
#include "sight/sun_sight_fixture.h"
#include "support/ink.h"
#include "support/program_test.h"
#include "support/stale_result.h"

using namespace wtest;
using methods::Form11;
using methods::Form8;
using noon::Form5;
using sight::Form1;
using sight::Form22;
using sight::Form4;

namespace {

QStringList Texts(const std::vector<std::string> &lines) {
  QStringList out;
  for (const std::string &l : lines) out << QString::fromStdString(l);
  return out;
}

// ---- The sight reduction window ------------------------------------------------------------

// The form and the law-of-cosines box of the Sun sight, printed from 30 twips (two pixels) in
// from the window's left edge.
void ExpectSunSightReduced(QWidget &w) {
  sight::SightState state;
  const sight::ReduceResult r = sight::ReduceSight(fixture::SunSightInputs(), state);
  ASSERT_EQ(r.Stop, sight::ReduceStop::None);
  QStringList printed;
  for (const platform::SurfaceText &t : surfaceOf(w).texts())
    if (t.pixel.x() == 2) printed << t.text;
  EXPECT_EQ(printed, Texts(r.Form.Lines) + Texts(r.Box.Lines));
  EXPECT_TRUE(find<QWidget>(w, "cmdEqT")->isVisible());
}

// The output of a reduction gone: nothing printed, no time diagram, no EqT.
void ExpectNoReduction(QWidget &w) {
  EXPECT_TRUE(surfaceOf(w).empty()) << surfaceOf(w).lines().join('|').toStdString();
  for (const char *name : {"cmdEqT", "lblM", "lblSmallm"})
    EXPECT_FALSE(find<QWidget>(w, name)->isVisible()) << name;
}

// The altitude panel's figures of a sight as typed, and the different ones each change types.
struct AltitudeFigures {
  const char *hsDeg, *hsDegChanged, *hsMin, *hsMinChanged, *ieMin, *ieMinChanged, *he, *heChanged;
  const char *dsUnit, *dsUnitChanged;  // the list's item as the window opens, and another
};

// The changes of the altitude panel (the sextant altitude, index error, horizon, height of eye,
// temperature and pressure), each with its undoing; Center, which hides the height of eye and
// which Lower does not bring back, last.
std::vector<InputChange> AltitudePanelChanges(const AltitudeFigures &a) {
  const std::string hsMin = a.hsMin, ieMin = a.ieMin;
  const auto restoreHsAndIE = [hsMin, ieMin](QWidget &w) {
    click(w, "optHsDMm");
    EXPECT_TRUE(typeInto(w, "txtHsMin", QString::fromStdString(hsMin)));
    EXPECT_TRUE(typeInto(w, "txtIEmin", QString::fromStdString(ieMin)));
  };
  return {
      Type("txtHsDeg", a.hsDegChanged, a.hsDeg),
      Type("txtHsMin", a.hsMinChanged, a.hsMin),
      Write("txtHsSec", "30", ""),
      Type("txtIEdeg", "1", ""),
      Type("txtIEmin", a.ieMinChanged, a.ieMin),
      Write("txtIESec", "30", ""),
      Choose("cboIE", "off the arc (val.)", "on the arc"),
      Other(
          "click optHsDMS", {"optHsDMS", "optHsDMm"}, [](QWidget &w) { click(w, "optHsDMS"); },
          restoreHsAndIE),
      Click("optHorizonArtificial", "optHorizonNatural"),
      Click("optHorizonDipShort", "optHorizonNatural"),
      Click("optHorizonBubble", "optHorizonNatural"),
      Type("txtHE", a.heChanged, a.he),
      Choose("cboHE", "m ", "ft"),
      Write("txtDsDist", "2", ""),
      Choose("cboDsUnit", a.dsUnitChanged, a.dsUnit),
      Click("optStdTPNo", "OptStdTPYes"),
      Write("txtTemperature", "60", "50"),
      Choose("cboTemperature", "C ", "F "),
      Write("txtPressure", "30", "29.83"),
      Choose("cboPressure", "mbar", "in Hg"),
      Click("optCenter", "optLower"),
  };
}

std::vector<InputChange> SunSightChanges() {
  std::vector<InputChange> out = {
      Choose("cboDay", "16", "15"),
      Choose("cboMonth", "Apr", "Mar"),
      Type("txtYear", "2023", "2024"),
      Type("txtTime", "143525", "143025"),
      Type("txtWEMin", "1", "0"),
      Type("txtWESec", "13", "12"),
      Choose("cboWE", "slow", "fast"),
      Click("optZDManual", "optZDAuto"),
      Click("optZDUT", "optZDAuto"),
      Write("txtZDh", "+4", "+5"),
      Choose("cboZDm", "30", "00"),
      Tick("chkDST"),
      Type("txtSightNo", "2", ""),
      Choose("cboBody", "Moon", "Sun"),
      Click("optUpper", "optLower"),
      Choose("cboSun", "Accurate val. of hourly GHA/d", "NA val. of hourly GHA/d"),
      Choose("cboStars", "Accurate vals. of SHA/Dec", "NA vals. of SHA/Dec"),
      Choose("cboPlanets", "Accurate vals. of v/d, GHA/Dec", "NA vals. of v/d, GHA/Dec"),
      Choose("cboPolaris", "Full reduction of Polaris sight", "Latitude by altitude of Polaris"),
      Type("txtLDeg", "42", "41"),
      Type("txtLMin", "23.5", "22.5"),
      Choose("cboL", "S ", "N "),
      Type("txtLoDeg", "72", "71"),
      Type("txtLoMin", "16.3", "15.3"),
      Choose("cboLo", "E ", "W "),
      Other(
          "a favourite place written by its window", {},
          [](QWidget &w) {
            places::PlaceFields place;
            place.LatDeg = "42", place.LatMin = "0", place.LoDeg = "70", place.LoMin = "0";
            place.North = place.West = true;
            place.Horizon = places::PlaceHorizon::Natural;
            static_cast<Form1 &>(w).ApplyPlace(place);
            processEvents();
          },
          [](QWidget &w) {
            for (const auto &[name, text] : {std::pair{"txtLDeg", "41"},
                                             {"txtLMin", "22.5"},
                                             {"txtLoDeg", "71"},
                                             {"txtLoMin", "15.3"}})
              EXPECT_TRUE(typeInto(w, name, text)) << name;
          }),
  };
  const std::vector<InputChange> altitude =
      AltitudePanelChanges({"34", "45", "10.0", "11.0", "2.1", "2.2", "12", "13", "yards", "feet"});
  out.insert(out.end(), altitude.begin(), altitude.end());
  return out;
}

// ---- The sight reduction methods window ------------------------------------------------------

// A sight as typed: GHA, Dec, Ho, DR L, DR Lo (degrees and minutes), the watch time.
struct MethodSight {
  const char *boxes[11];  // txtGHADeg ... txtLoMin, txtTime
  const char *dec, *lat, *lo;
};
const char *const kMethodBoxes[11] = {"txtGHADeg", "txtGHAMin", "txtDecDeg", "txtDecMin",
                                      "txtHoDeg",  "txtHoMin",  "txtLDeg",   "txtLMin",
                                      "txtLoDeg",  "txtLoMin",  "txtTime"};

void TypeMethodSight(QWidget &w, const MethodSight &s) {
  for (int i = 0; i < 11; ++i) {
    EXPECT_TRUE(typeInto(w, kMethodBoxes[i], QString::fromLatin1(s.boxes[i]))) << kMethodBoxes[i];
    if (!*s.boxes[i]) pressKey(w, kMethodBoxes[i], Qt::Key_Backspace);
  }
  choose(w, "cboDec", s.dec);
  choose(w, "cboL", s.lat);
  choose(w, "cboLo", s.lo);
}

// Each box of the sight typed one step away from its worked value, each name list the other side.
std::vector<InputChange> MethodSightChanges(const MethodSight &s) {
  std::vector<InputChange> out;
  for (int i = 0; i < 11; ++i) {
    const QString worked = QString::fromLatin1(s.boxes[i]);
    QString other;
    if (worked.isEmpty())
      other = i == 10 ? QStringLiteral("1200") : QStringLiteral("1");
    else
      other = QString::number(worked.toDouble() + (worked.toDouble() >= 50 ? -1 : 1));
    out.push_back(Type(kMethodBoxes[i], other, worked));
  }
  const auto otherSide = [](const char *side) {
    const QString s = QString::fromLatin1(side);
    return s == "N " ? "S " : s == "S " ? "N " : s == "W " ? "E " : "W ";
  };
  out.push_back(Choose("cboDec", otherSide(s.dec), s.dec));
  out.push_back(Choose("cboL", otherSide(s.lat), s.lat));
  out.push_back(Choose("cboLo", otherSide(s.lo), s.lo));
  return out;
}

// The worked sight of the NASR tables: GHA 20°10.0', Dec 23°12.4' N, Ho 59°45.0',
// DR 40°12.0' N 50°18.0' W.
const MethodSight kNasrSight{
    {"20", "10", "23", "12.4", "59", "45", "40", "12", "50", "18", ""}, "N ", "N ", "W "};
const MethodSight kPub249Sight{
    {"100", "30.4", "15", "20", "59", "52", "40", "10", "80", "20", ""}, "N ", "N ", "W "};
const MethodSight kPub229Sight{
    {"100", "30.4", "15", "20.3", "59", "52", "40", "10", "80", "20", ""}, "N ", "N ", "W "};
const MethodSight kWeemsSight{
    {"60", "20", "20", "10", "68", "50", "40", "10", "50", "20", ""}, "N ", "N ", "W "};
const MethodSight kHO208Sight{
    {"80", "20", "20", "10", "57", "30", "40", "10", "50", "20", ""}, "N ", "N ", "W "};
// The forbidden-zone sight of H.O. 211, which Sadler's technique reduces.
const MethodSight kZoneSight{
    {"89", "30", "5", "0", "3", "40", "40", "0", "0", "0", ""}, "N ", "N ", "W "};
const MethodSight kSTableSight{
    {"350", "0", "20", "59.7", "", "-20", "30", "0", "0", "0", ""}, "N ", "N ", "W "};
const MethodSight kHO214Sight{
    {"50", "20", "23", "12.4", "21", "30", "40", "12", "30", "30", ""}, "N ", "N ", "E "};

// The law-of-cosines worksheet of the NASR sight, worked by the core from the same sight.
void ExpectNasrSightByLawOfCosines(QWidget &w) {
  methods::Inputs in;
  in.GHADeg = "20", in.GHAMin = "10", in.DecDeg = "23", in.DecMin = "12.4";
  in.HoDeg = "59", in.HoMin = "45", in.LDeg = "40", in.LMin = "12", in.LoDeg = "50";
  in.LoMin = "18";
  const methods::LocValues v = methods::LawOfCosines(in, methods::LocPrecision::Full);
  const methods::EPResult ep = methods::EstimatedPosition(v.V.L, v.V.Lo, v.ZN, v.Intercept);
  EXPECT_EQ(surfaceLines(w), Texts(methods::DisplayLOC(in, v, ep).Lines));
}

// The worksheet's line with `what` contains `figure`.
std::function<void(QWidget &)> Shows(const QString &what, const QString &figure) {
  return [what, figure](QWidget &w) {
    EXPECT_TRUE(LineWith(w, what).contains(figure))
        << "no \"" << figure.toStdString() << "\" in " << surfaceLines(w).join('|').toStdString();
  };
}

// The worksheet's line that starts with `what` contains `figure`.
std::function<void(QWidget &)> ShowsOnLineStarting(const QString &what, const QString &figure) {
  return [what, figure](QWidget &w) {
    QString line;
    for (const QString &l : surfaceLines(w))
      if (l.startsWith(what)) line = l;
    EXPECT_TRUE(line.contains(figure))
        << "no \"" << figure.toStdString() << "\" in " << surfaceLines(w).join('|').toStdString();
  };
}

// A worksheet gone: nothing printed and none of its rules.
void ExpectNoWorksheet(QWidget &w) {
  EXPECT_TRUE(surfaceOf(w).empty()) << surfaceOf(w).lines().join('|').toStdString();
  for (const char *rule :
       {"Shape1", "Shape2", "Shape3", "Line4", "Line6", "Line9", "Line14", "Line17", "Line23"})
    EXPECT_FALSE(find<QWidget>(w, rule)->isVisible()) << rule;
}

// ---- The noon sight window ----------------------------------------------------------------

// Block Island, 71°15.3' W, on 15 March 2024 (the window's date).
void TypeNoonLongitude(QWidget &w) {
  EXPECT_TRUE(typeInto(w, "txtLoDeg", "71"));
  EXPECT_TRUE(typeInto(w, "txtLoMin", "15.3"));
}

// The sight at noon: hs 46°30.0', IE 2.0' on the arc, HE 10 ft, the Sun to the south.
void TypeNoonSight(QWidget &w) {
  TypeNoonLongitude(w);
  click(w, "cmdLAN");
  for (const auto &[name, text] :
       {std::pair{"txtHsDeg", "46"}, {"txtHsMin", "30.0"}, {"txtIEmin", "2.0"}, {"txtHE", "10"}})
    EXPECT_TRUE(typeInto(w, name, text)) << name;
  click(w, "optAzS");
}

void ExpectTimeOfLAN(QWidget &w) {
  const QStringList lines = surfaceLines(w);
  EXPECT_EQ(lines.value(0), "         TIME OF LAN");
  EXPECT_EQ(lines.value(lines.size() - 1), "     ZT of LAN   11-53-44");
  EXPECT_EQ(box(w, "txtTime")->text(), "115344");
}

void ExpectNoonSight(QWidget &w) {
  EXPECT_TRUE(LineWith(w, "L=Dec+Co-Alt").endsWith("41°34.8'N"));
  EXPECT_TRUE(LineWith(w, "Lo by obs. ZT of LAN").endsWith("71°15.4'W"));
  EXPECT_TRUE(find<QWidget>(w, "Line6")->isVisible());
}

// The noon sight gone: no worksheet, diagram or longitude (the time of LAN may stand).
void ExpectNoNoonSight(QWidget &w) {
  for (const char *what : {"ALTITUDE", "ALMANAC - Dec", "Lo by obs. ZT of LAN", "Observer"})
    EXPECT_TRUE(LineWith(w, what).isEmpty()) << what;
  for (const char *c : {"Line6", "Line19", "lbl50N", "lblEquator", "lblN", "lblZ"})
    EXPECT_FALSE(find<QWidget>(w, c)->isVisible()) << c;
}

// The inputs of the time of LAN: each change also empties the observed time.
std::vector<InputChange> LANInputChanges() {
  return {Choose("cboDay", "16", "15"),
          Choose("cboMonth", "Apr", "Mar"),
          Type("txtYear", "2023", "2024"),
          Type("txtLoDeg", "72", "71"),
          Type("txtLoMin", "16.3", "15.3"),
          Choose("cboLo", "E ", "W "),
          Click("optZDManual", "optZDAuto"),
          Click("optZDUT", "optZDAuto"),
          Write("txtZDh", "+4", "+5"),
          Choose("cboZDm", "30", "00"),
          Tick("chkDST")};
}

// The same, each undone together with the observed time of noon typed again.
std::vector<InputChange> NoonSightChanges() {
  std::vector<InputChange> out;
  for (InputChange c : LANInputChanges()) {
    c.undo = [undo = c.undo](QWidget &w) {
      undo(w);
      EXPECT_TRUE(typeInto(w, "txtTime", "115344"));
    };
    out.push_back(c);
  }
  const std::vector<InputChange> more = {
      Type("txtTime", "115400", "115344"), Click("optUpper", "optLower"),
      Click("optAzN", "optAzS"),           Click("optDRL", "optAzS"),
      Write("txtDRLDeg", "41", ""),        Write("txtDRLMin", "30", ""),
      Choose("cboDRL", "S ", "N "),
  };
  out.insert(out.end(), more.begin(), more.end());
  const std::vector<InputChange> altitude =
      AltitudePanelChanges({"46", "47", "30.0", "31.0", "2.0", "2.1", "10", "11", "feet", "yards"});
  out.insert(out.end(), altitude.begin(), altitude.end());
  return out;
}

// ---- The fix windows ------------------------------------------------------------------------

// The printed lines from the fix's place down (the list stands above it).
QStringList FixLines(const QWidget &w) {
  QStringList out;
  for (const platform::SurfaceText &t : surfaceOf(w).texts())
    if (t.pixel.y() >= 6278 / 15.0 - 1) out << t.text;
  return out;
}

void ExpectWorkedFix(QWidget &w) {
  const QStringList lines = FixLines(w);
  EXPECT_TRUE(lines.contains("Fix L  =  40°00.0'N")) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains("Fix Lo = 70°00.0'W")) << lines.join('|').toStdString();
}

// No fix printed; the list of the three sights still there.
void ExpectListWithoutFix(QWidget &w) {
  EXPECT_TRUE(FixLines(w).isEmpty()) << FixLines(w).join('|').toStdString();
  EXPECT_EQ(surfaceOf(w).lines().size(), 3);
}

// Every box of the list ticked and unticked once (the hidden ones by code, as the window's
// commands tick them).
std::vector<InputChange> TickEveryBox() {
  static const std::string names[12] = {"Check1", "Check2",  "Check3",  "Check4",
                                        "Check5", "Check6",  "Check7",  "Check8",
                                        "Check9", "Check10", "Check11", "Check12"};
  std::vector<InputChange> out;
  for (const std::string &n : names) out.push_back(Tick(n.c_str()));
  return out;
}

// A law-of-cosines sight of the worked fix, as Save for Fix stores it.
methods::SavedLoCSight LoCSight(int i) {
  const sight::SavedSight s = fixture::Star(i);
  methods::SavedLoCSight x;
  x.Intercept = s.Intercept;
  x.InterceptSide = s.InterceptSide;
  x.Zn = s.Zn;
  x.DRLat = s.DRLat;
  x.DRLatDegText = s.DRLatDegText;
  x.DRLatMinText = s.DRLatMinText;
  x.DRLatName = s.DRLatName;
  x.DRLo = s.DRLo;
  x.DRLoDegText = s.DRLoDegText;
  x.DRLoMinText = s.DRLoMinText;
  x.DRLoName = s.DRLoName;
  x.GHA = s.GHA;
  x.Dec = s.Dec;
  x.HoDegrees = s.HoDegrees;
  return x;
}

class StaleResults : public ProgramTest {
 protected:
  StaleResults() { platform::SetClock(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); }

  static StaleCase SightReduction() {
    return {"sight reduction",
            []() -> QWidget & {
              Form1 &w = showWindow<Form1>();
              fixture::TypeSunSight(w);
              return w;
            },
            [](QWidget &w) { click(w, "cmdReduce"); },
            ExpectSunSightReduced,
            ExpectNoReduction,
            "resultWorksheet",
            SunSightChanges(),
            {"cmdSave", "cmdMerDiag"}};
  }

  static StaleCase Method(const char *name, const MethodSight &s, const char *command,
                          std::function<void(QWidget &)> expectShown,
                          std::vector<const char *> handOns = {"cmdMerDiag"},
                          std::function<void(QWidget &)> before = {}) {
    return {name,
            [s]() -> QWidget & {
              Form8 &w = showWindow<Form8>();
              TypeMethodSight(w, s);
              return w;
            },
            [command, before](QWidget &w) {
              if (before) before(w);
              click(w, command);
            },
            std::move(expectShown),
            ExpectNoWorksheet,
            "resultWorksheet",
            MethodSightChanges(s),
            std::move(handOns)};
  }

  static StaleCase TimeOfLAN() {
    return {"time of LAN",
            []() -> QWidget & {
              Form5 &w = showWindow<Form5>();
              TypeNoonLongitude(w);
              return w;
            },
            [](QWidget &w) { click(w, "cmdLAN"); },
            ExpectTimeOfLAN,
            NothingPrinted(),
            "resultLAN",
            LANInputChanges(),
            {}};
  }

  static StaleCase NoonSight() {
    return {"noon sight",
            []() -> QWidget & {
              Form5 &w = showWindow<Form5>();
              TypeNoonSight(w);
              return w;
            },
            [](QWidget &w) { click(w, "cmdNoonSight"); },
            ExpectNoonSight,
            ExpectNoNoonSight,
            "resultNoonSight",
            NoonSightChanges(),
            {}};
  }

  static StaleCase EstablishFix() {
    return {"Establish Fix",
            []() -> QWidget & {
              sight::Form1Data &d = platform::Data<Form1>();
              for (int i = 0; i < 3; ++i) d.Store.Save(fixture::Star(i));
              platform::Open<Form1>().cmdFix_Click();
              Form4 &f = *platform::IfOpen<Form4>();
              showForTest(f);
              for (int k = 0; k < 3; ++k) f.Check[k]->setChecked(true);
              return f;
            },
            [](QWidget &w) { click(w, "cmdFix"); },
            ExpectWorkedFix,
            ExpectListWithoutFix,
            "resultFix",
            TickEveryBox(),
            {}};
  }

  static StaleCase EstablishLoCFix() {
    return {"Establish LoC Fix",
            []() -> QWidget & {
              Form8 &m = showWindow<Form8>();
              for (int i = 0; i < 3; ++i) m.data().Store.Save(LoCSight(i));
              m.cmdFix_Click();
              Form11 &f = *platform::IfOpen<Form11>();
              showForTest(f);
              for (int k = 0; k < 3; ++k) f.Check[k]->setChecked(true);
              return f;
            },
            [](QWidget &w) { click(w, "cmdFix"); },
            ExpectWorkedFix,
            ExpectListWithoutFix,
            "resultFix",
            TickEveryBox(),
            {}};
  }
};

}  // namespace

// Every window of the table: the worked example, each input changed once, the command again.
TEST_F(StaleResults, EveryInputTakesTheResultOffAndDisablesItsHandOns) {
  const auto tickSadler = [](QWidget &w) {
    click(w, "cmd211");
    ASSERT_TRUE(find<QWidget>(w, "chkSadler")->isVisible());
  };
  const StaleCase cases[] = {
      SightReduction(),
      Method("law of cosines", kNasrSight, "cmdLawOfCosines", ExpectNasrSightByLawOfCosines,
             {"cmdSave", "cmdMerDiag"}),
      Method("NASR", kNasrSight, "cmdNASR", Shows("Hc ", "59°40'")),
      Method("Pub. 249", kPub249Sight, "cmd249", Shows("Dec Incr", "Zn  221°")),
      Method("Pub. 229", kPub229Sight, "cmd229", ShowsOnLineStarting("Hc ", "59°47.7'")),
      Method("Weems", kWeemsSight, "cmdWeems", Shows("A+B", "68°24.0'")),
      Method("H.O. 208", kHO208Sight, "cmd208", Shows("a ", "6.1 nm A")),
      Method("H.O. 211 in the forbidden zone", kZoneSight, "cmd211",
             Shows("t*", "89°30'W        A       1.7"), {"cmdMerDiag", "chkSadler"}),
      Method("Sadler", kZoneSight, "chkSadler", Shows("Hc(h1+h2)", "3°36'"),
             {"cmdMerDiag", "chkSadler"}, tickSadler),
      Method("S-table", kSTableSight, "cmdSTable", Shows("LHA*", "350°00'        S    71.694")),
      Method("H.O. 214", kHO214Sight, "cmd214", Shows("Asm Lo (+)", "30°40.0'E")),
      TimeOfLAN(),
      NoonSight(),
      EstablishFix(),
      EstablishLoCFix(),
  };
  for (const StaleCase &c : cases) {
    restartRun();
    RunStaleCase(c);
  }
}

// Save for Fix in the sight reduction window: a sight whose inputs changed is not saved, so the
// fix never gets a sight that the worksheet no longer showed.
TEST_F(StaleResults, TheSightReductionWindowSavesNoSightAfterAChange) {
  Form1 &w = showWindow<Form1>();
  fixture::TypeSunSight(w);
  click(w, "cmdReduce");
  ASSERT_TRUE(w.cmdSave->isEnabled());
  ASSERT_TRUE(typeInto(w, "txtHsDeg", "45"));
  EXPECT_FALSE(w.cmdSave->isEnabled());
  // Disabled, Save for Fix and Meridian Diagram look it: their captions 3:1 to 4.5:1 on the face.
  ASSERT_FALSE(w.cmdMerDiag->isEnabled());
  EXPECT_TRUE(DisabledTextFaults(w).isEmpty()) << DisabledTextFaults(w).join(' ').toStdString();
  click(w, "cmdSave");
  w.cmdSave_Click();  // nor by code
  EXPECT_EQ(w.data().IU(), 0);
  // Reduced again, the sight on the page is saved: hs 45.
  click(w, "cmdReduce");
  click(w, "cmdSave");
  ASSERT_EQ(w.data().IU(), 1);
  EXPECT_NEAR(w.data().Store.Sight(1).HoDegrees, w.data().State.Alt.Ho / 60, 1e-12);
  EXPECT_GT(w.data().Store.Sight(1).HoDegrees, 44);
}

TEST_F(StaleResults, TheMethodsWindowSavesNoSightAfterAChange) {
  Form8 &w = showWindow<Form8>();
  TypeMethodSight(w, kNasrSight);
  click(w, "cmdLawOfCosines");
  ASSERT_TRUE(w.cmdSave->isEnabled());
  choose(w, "cboL", "S ");
  EXPECT_FALSE(w.cmdSave->isEnabled());
  click(w, "cmdSave");
  w.cmdSave_Click();
  EXPECT_EQ(w.data().Store.SaveCount(), 0);
  click(w, "cmdLawOfCosines");
  click(w, "cmdSave");
  ASSERT_EQ(w.data().Store.SaveCount(), 1);
  EXPECT_EQ(w.data().Store.Slot(1).DRLatName, numtext::Hemisphere::S);
}

// The projection drawn from a reduction goes with it; its options redraw only a reduction that
// stands. Laying the form out anew, or reducing again on the same inputs, keeps it.
TEST_F(StaleResults, TheMeridianDiagramGoesWithTheReductionItDrew) {
  Form1 &w = showWindow<Form1>();
  fixture::TypeSunSight(w);
  click(w, "cmdReduce");
  click(w, "cmdMerDiag");
  Form22 *p = platform::IfOpen<Form22>();
  ASSERT_NE(p, nullptr);
  ASSERT_FALSE(surfaceOf(*p).empty());
  click(w, "optHoParameters");
  click(w, "cmdReduce");
  EXPECT_FALSE(surfaceOf(*p).empty());
  EXPECT_TRUE(p->figure->standing());

  showForTest(w);
  ASSERT_TRUE(typeInto(w, "txtLoDeg", "72"));
  EXPECT_TRUE(surfaceOf(*p).empty());
  EXPECT_FALSE(w.cmdMerDiag->isEnabled());
  showForTest(*p);
  click(*p, "optCircle");  // nothing to redraw
  EXPECT_TRUE(surfaceOf(*p).empty());

  // Reduced again: drawn on request, from the new longitude.
  showForTest(w);
  click(w, "cmdReduce");
  EXPECT_TRUE(surfaceOf(*p).empty());
  click(w, "cmdMerDiag");
  EXPECT_FALSE(surfaceOf(*p).empty());
  EXPECT_EQ(w.data().LHA, w.data().State.Hours.LHA);

  // The same in the methods window.
  Form8 &m = showWindow<Form8>();
  TypeMethodSight(m, kNasrSight);
  click(m, "cmdNASR");
  click(m, "cmdMerDiag");
  ASSERT_FALSE(surfaceOf(*p).empty());
  EXPECT_TRUE(m.data().FlagMD());
  showForTest(m);
  ASSERT_TRUE(typeInto(m, "txtHoMin", "46"));
  EXPECT_TRUE(surfaceOf(*p).empty());
  EXPECT_FALSE(m.cmdMerDiag->isEnabled());
  showForTest(*p);
  click(*p, "optEllipse");
  EXPECT_TRUE(surfaceOf(*p).empty());

  // A window opened anew shows its design values: its last reduction is not drawn again.
  showForTest(m);
  click(m, "cmdNASR");
  click(m, "cmdMerDiag");
  ASSERT_FALSE(surfaceOf(*p).empty());
  m.close();
  processEvents();
  EXPECT_FALSE(surfaceOf(*p).empty());  // closing leaves it
  platform::Show<Form8>();
  EXPECT_TRUE(surfaceOf(*p).empty());
}

// Sadler's technique works with the K of the last H.O. 211 run: once an input changed, it is
// not offered until H.O. 211 runs again.
TEST_F(StaleResults, SadlersTechniqueNeedsTheStandingHO211Reduction) {
  Form8 &w = showWindow<Form8>();
  TypeMethodSight(w, kZoneSight);
  click(w, "cmd211");
  ASSERT_TRUE(w.chkSadler->isVisible());
  ASSERT_TRUE(w.chkSadler->isEnabled());
  ASSERT_TRUE(typeInto(w, "txtGHAMin", "40"));
  EXPECT_FALSE(w.chkSadler->isEnabled());
  click(w, "chkSadler");
  EXPECT_FALSE(w.chkSadler->isChecked());
  EXPECT_TRUE(surfaceOf(w).empty());
  click(w, "cmd211");
  ASSERT_TRUE(w.chkSadler->isEnabled());
  click(w, "chkSadler");
  EXPECT_TRUE(w.chkSadler->isChecked());
  EXPECT_FALSE(LineWith(w, "Hc(h1+h2)").isEmpty());
}

// A change that the noon sight reads but the time of LAN does not takes off the worksheet and
// leaves the time of LAN; Get Zone Time of LAN writing the observed time takes off the noon
// sight that read it, and prints its own box.
TEST_F(StaleResults, TheNoonSightGoesAndTheTimeOfLANStays) {
  Form5 &w = showWindow<Form5>();
  TypeNoonSight(w);
  click(w, "cmdNoonSight");
  ExpectNoonSight(w);
  ASSERT_TRUE(typeInto(w, "txtHsMin", "31.0"));
  ExpectNoNoonSight(w);
  ExpectTimeOfLAN(w);
  EXPECT_TRUE(w.lan->standing());

  click(w, "cmdNoonSight");
  ASSERT_TRUE(w.noonSight->standing());
  ASSERT_TRUE(typeInto(w, "txtTime", "115400"));  // the observed time moves on a little
  click(w, "cmdNoonSight");
  ASSERT_TRUE(w.noonSight->standing());
  click(w, "cmdLAN");  // writes 115344 back
  EXPECT_FALSE(w.noonSight->standing());
  EXPECT_TRUE(w.lan->standing());
  ExpectNoNoonSight(w);
  ExpectTimeOfLAN(w);
}
