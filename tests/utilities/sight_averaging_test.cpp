// Sight averaging: the fit, residuals, differences and averages, and the window as the student
// uses it.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "numtext/fault.h"
#include "platform/input/colours.h"
#include "support/ink.h"
#include "support/program_test.h"
#include "support/seeded.h"
#include "support/window_test.h"
#include "utilities/core/sight_averaging.h"
#include "utilities/sight_averaging_window.h"

using namespace wtest;
using namespace utilities;

namespace {

// Lines from (time, degrees, minutes) triples; the rest empty and ticked.
SightLines Typed(std::initializer_list<std::array<const char *, 3>> typed) {
  SightLines lines;
  std::size_t k = 0;
  for (const auto &t : typed) {
    lines[k].Time = t[0];
    lines[k].HsDeg = t[1];
    lines[k].HsMin = t[2];
    ++k;
  }
  return lines;
}

// The printed texts of a block's steps, one string per step ("" for a step that prints nothing),
// each cell as "column:text".
std::vector<std::string> Steps(const PrintBlock &b) {
  std::vector<std::string> out;
  for (const PrintStep &s : b.Steps) {
    std::string line;
    for (const PrintCell &c : s.Cells)
      line += (line.empty() ? "" : " ") + std::to_string(c.Column) + ":" + c.Text;
    out.push_back(line);
  }
  return out;
}

TEST(SightAveraging, LineValues) {
  EXPECT_EQ(WatchTimeSeconds("235950"), 86390);
  EXPECT_EQ(WatchTimeSeconds("240010"), 86410);  // a run across midnight
  EXPECT_EQ(WatchTimeSeconds(""), 0);
  SightLineText l{"120000", "45", "12.5", "", true};
  EXPECT_EQ(AltitudeSeconds(l), 45 * 3600 + 12.5 * 60);
  l.HsSec = "30";
  EXPECT_EQ(AltitudeSeconds(l), 45 * 3600 + 12.5 * 60 + 30);
}

TEST(SightAveraging, ChecksOfTheRun) {
  EXPECT_EQ(CheckRun(Typed({{"120000", "45", ""}, {"120100", "", ""}})).Check,
            RunCheck::DataMismatch);
  EXPECT_EQ(CheckRun(Typed({{"120000", "45", ""}})).Check, RunCheck::TooFewLines);
  SightLines gap = Typed({{"120000", "45", ""}, {"", "", ""}, {"120200", "45", "2"}});
  EXPECT_EQ(CheckRun(gap).Check, RunCheck::MissingData);
  // A time not later than the one above, wherever it stands.
  EXPECT_EQ(CheckRun(Typed({{"100300", "30", "0"}, {"100100", "30", "10"}})).Check,
            RunCheck::OutOfOrder);
  EXPECT_EQ(
      CheckRun(Typed({{"100000", "30", "0"}, {"100100", "30", "10"}, {"100100", "30", ""}})).Check,
      RunCheck::OutOfOrder);
  const RunCount ok = CheckRun(Typed({{"120000", "", "5"}, {"120100", "45", ""}}));
  EXPECT_EQ(ok.Check, RunCheck::Ok);
  EXPECT_EQ(ok.N, 2);
}

TEST(SightAveraging, TwoSightsAMinuteApart) {
  const SightLines lines = Typed({{"120000", "45", "10.0"}, {"120100", "45", "11.0"}});
  std::optional<SightAnalysis> a = AnalyzeRun(lines, 2);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->n, 2);
  EXPECT_NEAR(a->Slope, 1.0 / 60, 1e-12);
  ASSERT_TRUE(a->Difference[0]);
  EXPECT_EQ(a->Difference[0]->Seconds, 60);
  EXPECT_FALSE(a->Difference[1]);
  const std::vector<PrintBlock> p = AnalysisPrint(*a);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].TopTwips, 1150);
  EXPECT_EQ(Steps(p[0]), (std::vector<std::string>{"65:0.0", "65:0.0"}));
  EXPECT_EQ(p[1].TopTwips, 1300);
  EXPECT_EQ(Steps(p[1]), (std::vector<std::string>{"81:60 94:+1.0 108:+0.02"}));
}

TEST(SightAveraging, ResidualsRoundToATenthWithTheirSign) {
  SightAnalysis a;
  a.N = 4;
  a.Ticked = {true, true, true, true};
  a.Residual = {0.04f, -0.06f, 0.05f, -1.24f};
  EXPECT_EQ(Steps(AnalysisPrint(a)[0]),
            (std::vector<std::string>{"65:0.0", "65:-0.1", "65:+0.1", "65:-1.2"}));
  EXPECT_FLOAT_EQ(a.Residual[1], -0.1f);  // the rounded value is kept
  const std::vector<PrintBlock> printed = AnalysisPrint(a);
  for (const PrintStep &s : printed[0].Steps) EXPECT_EQ(s.DownTwips, 160);
}

TEST(SightAveraging, AnUntickedSightIsLeftOutOfTheFit) {
  // Altitudes on a line of 1' a minute, but line 2 is 5' off it and unticked.
  SightLines lines = Typed({{"120000", "30", "0.0"},
                            {"120100", "30", "1.0"},
                            {"120200", "30", "7.0"},
                            {"120300", "30", "3.0"},
                            {"120400", "30", "4.0"}});
  lines[2].Ticked = false;
  std::optional<SightAnalysis> a = AnalyzeRun(lines, 5);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->n, 4);
  EXPECT_NEAR(a->Intercept, 30 * 60 - 720, 1e-9);  // 1'/min back to T = 0
  ASSERT_TRUE(a->Difference[1]);
  EXPECT_EQ(a->Difference[1]->Seconds, 120);  // line 1 against line 3
  EXPECT_FALSE(a->Difference[2]);
  const std::vector<PrintBlock> p = AnalysisPrint(*a);
  EXPECT_EQ(Steps(p[0]), (std::vector<std::string>{"65:0.0", "65:0.0", "", "65:0.0", "65:0.0"}));
  EXPECT_EQ(p[0].Steps[2].DownTwips, 360);
  EXPECT_EQ(Steps(p[1]),
            (std::vector<std::string>{"81:60 94:+1.0 108:+0.02", "81:120 94:+2.0 108:+0.02", "",
                                      "81:60 94:+1.0 108:+0.02"}));
  EXPECT_EQ(p[1].Steps[2].DownTwips, 360);

  // With line 0 unticked the differences start lower.
  lines[0].Ticked = false;
  a = AnalyzeRun(lines, 5);
  ASSERT_TRUE(a);
  EXPECT_EQ(AnalysisPrint(*a)[1].TopTwips, 1400);
}

// An analysis belongs to the sights it was fitted to: the same lines ticked, with the same times
// and altitudes. Lines without data count as unticked, so a line typed afterwards and left
// unticked changes nothing.
TEST(SightAveraging, AnAnalysisFitsOnlyItsOwnSights) {
  const SightLines typed = Typed({{"120000", "45", "10.0"},
                                  {"120100", "45", "11.0"},
                                  {"120200", "45", "30.0"},
                                  {"120300", "45", "31.0"}});
  SightLines analysed = typed;
  analysed[3].Ticked = false;
  const std::optional<SightAnalysis> a = AnalyzeRun(analysed, 4);
  ASSERT_TRUE(a);
  EXPECT_TRUE(AnalysisFits(*a, analysed, 4));

  struct Change {
    const char *what;
    void (*apply)(SightLines &);
    bool fits;
  };
  const Change changes[] = {
      {"a fitted line unticked", [](SightLines &l) { l[2].Ticked = false; }, false},
      {"the unticked line ticked", [](SightLines &l) { l[3].Ticked = true; }, false},
      {"an altitude edited", [](SightLines &l) { l[1].HsMin = "12.0"; }, false},
      {"a time edited", [](SightLines &l) { l[0].Time = "115900"; }, false},
      {"the same altitude typed otherwise", [](SightLines &l) { l[1].HsMin = "11"; }, true},
      {"the unticked line edited", [](SightLines &l) { l[3].HsMin = "40.0"; }, true},
      {"a line typed below, unticked",
       [](SightLines &l) {
         l[4] = {"120400", "45", "32.0", "", false};
       },
       true},
  };
  for (const Change &c : changes) {
    SightLines now = analysed;
    c.apply(now);
    const RunCount count = CheckRun(now);
    ASSERT_EQ(count.Check, RunCheck::Ok) << c.what;
    EXPECT_EQ(AnalysisFits(*a, now, count.N), c.fits) << c.what;
  }
}

TEST(SightAveraging, FallingAltitudesAndEqualTimes) {
  SightLines lines =
      Typed({{"120000", "30", "10.0"}, {"120000", "30", "9.0"}, {"120100", "30", "8.0"}});
  std::optional<SightAnalysis> a = AnalyzeRun(lines, 3);
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->Difference[0]);
  EXPECT_EQ(a->Difference[0]->Seconds, 0);
  EXPECT_FALSE(a->Difference[0]->Rate);  // no rate over no time
  EXPECT_EQ(Steps(AnalysisPrint(*a)[1])[0], "81:0 94:-1.0");
  EXPECT_EQ(Steps(AnalysisPrint(*a)[1])[1], "81:60 94:-1.0 108:-0.02");

  lines[2].Ticked = false;  // the two left share one time: no line can be fitted
  EXPECT_THROW(AnalyzeRun(lines, 3), numtext::ComputationFault);
  lines[1].Ticked = false;
  EXPECT_FALSE(AnalyzeRun(lines, 3));  // fewer than two ticked
}

struct AverageCase {
  SightLines lines;
  int n;
  const char *time;
  const char *altitude;
};

TEST(SightAveraging, Averages) {
  const AverageCase cases[] = {
      {Typed({{"120000", "45", "10.0"}, {"120100", "45", "11.0"}}), 2, "12-00-30", "45\u00B010.5'"},
      // 3599.5 s: the half second rounds up and carries into the hour.
      {Typed({{"005959", "20", "0"}, {"010000", "20", "0"}}), 2, "01-00-00", "20\u00B000.0'"},
      // 59.95' rounds to 60.0' and carries into the degrees.
      {Typed({{"100000", "45", "59.9"}, {"100010", "46", "0"}}), 2, "10-00-05", "46\u00B000.0'"},
      {Typed({{"235950", "5", "1"}, {"240010", "5", "2"}, {"240030", "5", "3"}}), 3, "24-00-10",
       "5\u00B002.0'"},
      {Typed({{"090000", "120", "50.0"}, {"090200", "121", "20.0"}}), 2, "09-01-00",
       "121\u00B005.0'"},
  };
  for (const AverageCase &c : cases) {
    const std::optional<SightAverages> av = AverageRun(c.lines, c.n);
    ASSERT_TRUE(av);
    const std::vector<std::string> s = Steps(AveragesPrint(*av));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], "12:Average WT 33:Average hs");
    const std::string degrees =
        std::string(c.altitude).substr(0, std::string(c.altitude).find("\u00B0"));
    // The degrees end in column 35, the sign and minutes after them in the same text.
    EXPECT_EQ(s[1], "13:" + std::string(c.time) + " " + std::to_string(36 - degrees.size()) + ":" +
                        c.altitude);
  }
  SightLines none = Typed({{"120000", "45", ""}, {"120100", "45", ""}});
  none[0].Ticked = none[1].Ticked = false;
  EXPECT_FALSE(AverageRun(none, 2));
}

// ---- The window -----------------------------------------------------------------------------

class AveragingWindow : public OneWindow<Form9> {
 protected:
  static const char *Name(const char *control, int i) {
    static std::string s;
    s = std::string(control) + "(" + std::to_string(i) + ")";
    return s.c_str();
  }
  void TypeLine(int i, const char *time, const char *deg, const char *min) {
    ASSERT_TRUE(typeInto(*w, Name("txtTime", i), time));
    ASSERT_TRUE(typeInto(*w, Name("txtHsDeg", i), deg));
    ASSERT_TRUE(typeInto(*w, Name("txtHsMin", i), min));
  }
  QCheckBox *Tick(int i) { return find<QCheckBox>(*w, Name("Check1", i)); }
};

TEST_F(AveragingWindow, AnalyzeThenAverage) {
  EXPECT_EQ(w->windowTitle(), "Sight Averaging");
  EXPECT_FALSE(box(*w, "txtTime(1)")->isEnabled());
  EXPECT_EQ(box(*w, "txtTime(1)")->backColor(), platform::LockedBackColor());
  EXPECT_FALSE(box(*w, "txtHsSec(0)")->isVisible());
  EXPECT_FALSE(find<QLabel>(*w, "lblResidual")->isVisible());

  TypeLine(0, "120000", "45", "10.0");
  EXPECT_TRUE(box(*w, "txtTime(1)")->isEnabled());  // a complete time opens the next line
  TypeLine(1, "120100", "45", "11.0");
  TypeLine(2, "120200", "45", "12.0");
  click(*w, "cmdAnalyze");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tick(i)->isVisible() && Tick(i)->isChecked());
  EXPECT_FALSE(Tick(3)->isVisible());
  EXPECT_TRUE(find<QLabel>(*w, "lblResidual")->isVisible());
  EXPECT_TRUE(find<QWidget>(*w, "Line1")->isVisible());
  const auto &texts = surfaceOf(*w).texts();
  ASSERT_EQ(texts.size(), 3u + 2 * 3);
  EXPECT_EQ(texts[0].text, "0.0");
  EXPECT_EQ(texts[0].column, 65);
  EXPECT_DOUBLE_EQ(texts[0].user.y(), 1150);
  EXPECT_EQ(texts[3].text, "60");
  EXPECT_EQ(texts[3].column, 81);
  EXPECT_EQ(texts[4].text, "+1.0");
  EXPECT_EQ(texts[5].text, "+0.02");
  EXPECT_DOUBLE_EQ(texts[3].user.y(), 1300);
  EXPECT_TRUE(w->AnalysisShown);
  EXPECT_FALSE(w->TickAllOnAnalyze);

  // The ticks as analysed: the averages and the stored analysis again.
  click(*w, "cmdCalculate");
  EXPECT_EQ(surfaceOf(*w).texts().size(), 4u + 3 + 2 * 3);
  EXPECT_TRUE(surfaceLines(*w).last().contains("12-01-00"));

  // One sight unticked since: the averages of the two, and no analysis of the three beside them.
  Tick(2)->setChecked(false);
  click(*w, "cmdCalculate");
  QStringList lines = surfaceLines(*w);
  EXPECT_TRUE(lines.last().contains("12-00-30")) << lines.join("|").toStdString();
  EXPECT_TRUE(lines.last().contains("45\u00B010.5'"));
  EXPECT_EQ(surfaceOf(*w).texts().size(), 4u);

  // Two unticked: the averages alone.
  TypeLine(3, "120300", "45", "13.0");
  click(*w, "cmdAnalyze");
  Tick(0)->setChecked(false);
  EXPECT_FALSE(Tick(2)->isChecked());  // a shown box keeps the student's untick
  EXPECT_TRUE(Tick(3)->isChecked());   // a line typed after an analysis takes part
  Tick(3)->setChecked(true);
  Tick(2)->setChecked(true);
  Tick(1)->setChecked(false);
  click(*w, "cmdCalculate");
  EXPECT_EQ(surfaceOf(*w).texts().size(), 4u);
  EXPECT_TRUE(surfaceLines(*w).last().contains("12-02-30"));
}

// A sight unticked after Analyze: Calculate Averages prints the averages of the sights ticked
// and leaves out the fit of the three, whose residuals include the sight left out. Analyze again
// fits the two, and that analysis is printed with their averages.
TEST_F(AveragingWindow, AnUntickedSightTakesItsAnalysisAway) {
  TypeLine(0, "120000", "45", "10.0");
  TypeLine(1, "120100", "45", "11.0");
  TypeLine(2, "120200", "45", "30.0");
  click(*w, "cmdAnalyze");
  auto printed = [this] {
    QStringList out;
    for (const auto &t : surfaceOf(*w).texts()) out << t.text;
    return out;
  };
  EXPECT_EQ(printed().mid(0, 3), (QStringList{"+3.0", "-6.0", "+3.0"}));

  Tick(2)->setChecked(false);
  click(*w, "cmdCalculate");
  QStringList texts = printed();
  EXPECT_EQ(texts.size(), 4) << texts.join("|").toStdString();
  EXPECT_TRUE(texts.contains("12-00-30"));
  EXPECT_FALSE(texts.contains("+3.0") || texts.contains("-6.0"));

  click(*w, "cmdAnalyze");
  click(*w, "cmdCalculate");
  texts = printed();
  EXPECT_EQ(texts, (QStringList{"Average WT", "Average hs", "12-00-30", "45\u00B010.5'", "0.0",
                                "0.0", "60", "+1.0", "+0.02"}));

  // Ticked again, or an altitude edited, after that analysis: the averages alone.
  Tick(2)->setChecked(true);
  click(*w, "cmdCalculate");
  EXPECT_EQ(printed().size(), 4);
  EXPECT_TRUE(printed().contains("12-01-00"));
  Tick(2)->setChecked(false);
  click(*w, "cmdCalculate");
  EXPECT_EQ(printed().size(), 9);
  ASSERT_TRUE(typeInto(*w, "txtHsMin(1)", "12.0"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(printed().size(), 4);
  EXPECT_TRUE(printed().contains("45\u00B011.0'"));
}

// The averages line as the student reads it, for altitudes of one, two and three digits of
// degrees: the degree sign's ink is clear of every digit before it, and no printed text, label or
// rule covers another.
TEST_F(AveragingWindow, TheAverageAltitudeReadsClearly) {
  const std::array<const char *, 4> cases[] = {
      {"5", "10.0", "5", "12.2"},      // 5°11.1'
      {"30", "25.0", "30", "25.2"},    // 30°25.1'
      {"88", "59.0", "88", "59.0"},    // 88°59.0'
      {"120", "50.0", "121", "20.0"},  // 121°05.0'
  };
  for (const auto &c : cases) {
    click(*w, "cmdClear");
    TypeLine(0, "120000", c[0], c[1]);
    TypeLine(1, "120100", c[2], c[3]);
    click(*w, "cmdCalculate");
    const platform::Surface &s = surfaceOf(*w);
    const std::vector<InkCell> ink = PrintedInk(s, *w);
    const auto sign =
        std::find_if(ink.begin(), ink.end(), [](const InkCell &k) { return k.c == QChar(0x00B0); });
    ASSERT_NE(sign, ink.end()) << c[0];
    int digits = 0;
    for (auto k = ink.begin(); k != sign; ++k) {
      if (!k->c.isDigit() || s.texts()[k->text].user.y() != s.texts()[sign->text].user.y())
        continue;
      if (s.texts()[k->text].text.contains('-')) continue;  // the watch time
      ++digits;
      EXPECT_FALSE(k->rect.intersects(sign->rect))
          << "the sign over '" << k->c.toLatin1() << "' of " << c[0];
      EXPECT_LE(k->rect.right(), sign->rect.left()) << c[0];  // the sign after its digits
    }
    EXPECT_EQ(digits, static_cast<int>(std::strlen(c[2]))) << c[0];
    for (const QString &covered : CoveredInk(*w)) ADD_FAILURE() << covered.toStdString();
  }
}

TEST_F(AveragingWindow, TheTimesMustRunOn) {
  TypeLine(0, "235950", "30", "0");
  ASSERT_TRUE(typeInto(*w, "txtTime(1)", "240010"));  // past midnight: in order
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(moveFocus(*w, "txtHsDeg(1)"));

  ASSERT_TRUE(typeInto(*w, "txtTime(2)", "240010"));
  EXPECT_EQ(lastMessage(), "Out of chronological order");
  EXPECT_EQ(box(*w, "txtTime(2)")->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtHsDeg(2)"));
  click(*w, "cmdAnalyze");  // refused while the time may not be left
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtTime(2)", "240011"));
  EXPECT_EQ(box(*w, "txtTime(2)")->backColor(), platform::NormalBackColor());
  EXPECT_TRUE(moveFocus(*w, "txtHsDeg(2)"));

  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtTime(3)", "246000"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  ASSERT_TRUE(typeInto(*w, "txtTime(3)", "2500"));
  EXPECT_FALSE(moveFocus(*w, "txtHsDeg(3)"));  // incomplete
  pressKey(*w, "txtTime(3)", Qt::Key_Backspace);
  pressKey(*w, "txtTime(3)", Qt::Key_Backspace);
  pressKey(*w, "txtTime(3)", Qt::Key_Backspace);
  pressKey(*w, "txtTime(3)", Qt::Key_Backspace);
  EXPECT_TRUE(moveFocus(*w, "txtHsDeg(3)"));  // an empty time may be left
}

TEST_F(AveragingWindow, AltitudeFormatAndLimit) {
  ASSERT_TRUE(typeInto(*w, "txtHsMin(0)", "12.5"));
  ASSERT_TRUE(typeInto(*w, "txtHsDeg(0)", "145"));
  EXPECT_TRUE(box(*w, "txtHsMin(0)")->text().isEmpty());
  EXPECT_FALSE(box(*w, "txtHsMin(0)")->isEnabled());
  ASSERT_TRUE(typeInto(*w, "txtHsDeg(0)", "144"));
  EXPECT_TRUE(box(*w, "txtHsMin(0)")->isEnabled());
  EXPECT_EQ(box(*w, "txtHsMin(0)")->backColor(), platform::NormalBackColor());

  click(*w, "optHsDMS");
  EXPECT_TRUE(box(*w, "txtHsSec(0)")->isVisible());
  ASSERT_TRUE(typeInto(*w, "txtHsMin(0)", "12.5"));
  EXPECT_EQ(box(*w, "txtHsMin(0)")->text(), "125");  // no point under DMS
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtHsMin(0)", "12"));
  ASSERT_TRUE(typeInto(*w, "txtHsSec(0)", "30"));
  click(*w, "optHsDMm");
  EXPECT_TRUE(box(*w, "txtHsMin(0)")->text().isEmpty());
  EXPECT_TRUE(box(*w, "txtHsSec(0)")->text().isEmpty());  // no hidden seconds stay
  EXPECT_EQ(box(*w, "txtHsDeg(0)")->text(), "144");
}

// A format switch empties the minutes the printed figures came from: the figures go, and the
// stored analysis is not printed again beside the altitudes typed afterwards.
TEST_F(AveragingWindow, AFormatSwitchDropsTheFigures) {
  for (const char *format : {"optHsDMS", "optHsDMm"}) {
    TypeLine(0, "120000", "45", "10");
    TypeLine(1, "120100", "45", "11");
    TypeLine(2, "120200", "45", "12");
    click(*w, "cmdAnalyze");
    click(*w, "cmdCalculate");
    ASSERT_FALSE(surfaceLines(*w).isEmpty());
    click(*w, format);
    EXPECT_TRUE(surfaceLines(*w).isEmpty()) << format;
    EXPECT_FALSE(find<QLabel>(*w, "lblResidual")->isVisible());
    EXPECT_TRUE(Tick(0)->isChecked());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(typeInto(*w, Name("txtHsMin", i), "20"));
    click(*w, "cmdCalculate");
    EXPECT_EQ(surfaceOf(*w).texts().size(), 4u) << format;  // the averages alone
  }
}

TEST_F(AveragingWindow, RefusalsAndClearAll) {
  TypeLine(0, "120000", "45", "10.0");
  ASSERT_TRUE(typeInto(*w, "txtTime(1)", "120100"));
  click(*w, "cmdAnalyze");
  EXPECT_EQ(lastMessage(), "Data mismatch - number of times does not equal number of altitudes");
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(), "Data mismatch - number of times does not equal number of altitudes");

  // A line left empty between two lines with data.
  setText(*w, "txtTime(1)", "");
  TypeLine(2, "120200", "45", "12.0");
  clearMessages();
  click(*w, "cmdAnalyze");
  EXPECT_EQ(lastMessage(), "Missing data");
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(), "Missing data.  Use Analyze to eliminate a line.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());

  // One sight checked.
  TypeLine(1, "120100", "45", "11.0");
  clearMessages();
  click(*w, "cmdAnalyze");
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_FALSE(surfaceLines(*w).isEmpty());
  Tick(0)->setChecked(false);
  EXPECT_TRUE(surfaceLines(*w).isEmpty());  // the analysis was fitted with that sight
  EXPECT_FALSE(find<QLabel>(*w, "lblResidual")->isVisible());
  Tick(1)->setChecked(false);
  click(*w, "cmdAnalyze");
  EXPECT_EQ(lastMessage(), "Analysis requires at least two sights to be checked.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());

  // A time corrected past the next one is refused, and taken back.
  Tick(0)->setChecked(true);
  ASSERT_TRUE(typeInto(*w, "txtTime(0)", "120200"));
  EXPECT_EQ(lastMessage(), "Out of chronological order");
  ASSERT_TRUE(typeInto(*w, "txtTime(0)", "120000"));

  // Every checked sight at one time (two altitudes typed without their times, two times
  // without their altitudes): reported, nothing fails.
  TypeLine(3, "120300", "", "");
  for (const char *b : {"txtTime(0)", "txtTime(1)", "txtHsDeg(2)", "txtHsMin(2)"}) {
    ASSERT_TRUE(typeInto(*w, b, ""));
    pressKey(*w, b, Qt::Key_Backspace);
  }
  Tick(1)->setChecked(true);
  clearMessages();
  click(*w, "cmdAnalyze");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(lastMessage().contains("same watch time")) << lastMessage().toStdString();

  click(*w, "cmdClear");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_TRUE(box(*w, "txtTime(0)")->text().isEmpty());
  EXPECT_FALSE(box(*w, "txtTime(1)")->isEnabled());
  EXPECT_FALSE(Tick(0)->isVisible());
  EXPECT_FALSE(find<QLabel>(*w, "lblResidual")->isVisible());
  EXPECT_TRUE(w->TickAllOnAnalyze);
  EXPECT_FALSE(w->AnalysisShown);
}

// ---- Which sights take part, and the order of the times -------------------------------------

struct Sight {
  const char *time, *deg, *min;
};

// The averages of the sights worked, computed here: the mean watch time to the nearest second
// and the mean altitude to 0.1' (no case lies on a half).
QStringList MeanOf(const std::vector<Sight> &sights) {
  double sumT = 0, sumTenths = 0;
  for (const Sight &s : sights) {
    const int t = std::atoi(s.time);
    sumT += 3600 * (t / 10000) + 60 * (t / 100 % 100) + t % 100;
    sumTenths += 600 * std::atoi(s.deg) + std::lround(10 * std::atof(s.min));
  }
  const auto n = static_cast<double>(sights.size());
  const long T = std::lround(sumT / n), H = std::lround(sumTenths / n);
  return {QString::asprintf("%02ld-%02ld-%02ld", T / 3600, T / 60 % 60, T % 60),
          QString::asprintf("%ld\u00B0%02ld.%ld'", H / 600, H % 600 / 10, H % 10)};
}

// A student's action on the window.
struct Act {
  enum What { Type, Analyze, Calculate, Clear, Untick, Empty } what;
  int line = 0;
  Sight sight{};
};

class AveragingStudent : public AveragingWindow {
 protected:
  void EmptyBox(const char *name) {
    ASSERT_TRUE(typeInto(*w, name, ""));
    pressKey(*w, name, Qt::Key_Backspace);
  }
  void Do(const Act &a) {
    switch (a.what) {
      case Act::Type: TypeLine(a.line, a.sight.time, a.sight.deg, a.sight.min); break;
      case Act::Analyze: click(*w, "cmdAnalyze"); break;
      case Act::Calculate: click(*w, "cmdCalculate"); break;
      case Act::Clear: click(*w, "cmdClear"); break;
      case Act::Untick:
        ASSERT_TRUE(Tick(a.line)->isVisible() && Tick(a.line)->isChecked());
        click(*w, Name("Check1", a.line));
        ASSERT_FALSE(Tick(a.line)->isChecked());
        break;
      case Act::Empty:
        for (const char *box : {"txtTime", "txtHsDeg", "txtHsMin"}) EmptyBox(Name(box, a.line));
        break;
    }
  }
  QStringList Printed() const {
    QStringList out;
    for (const auto &t : surfaceOf(*w).texts()) out << t.text;
    return out;
  }
};

Act TypeAct(int line, Sight s) { return {Act::Type, line, s}; }

// A line takes part unless the student can see its tick box unticked: lines typed after an
// analysis, after Clear All or into a line emptied are averaged with the others; a shown box
// unticked still leaves its line out.
TEST_F(AveragingStudent, OnlyAShownUntickedBoxLeavesASightOut) {
  const Sight a0{"100000", "30", "00.0"}, a1{"100100", "30", "10.0"}, a2{"100200", "30", "20.0"},
      a3{"100300", "30", "30.0"}, a4{"100400", "30", "40.0"};
  const Sight b0{"090000", "20", "00.0"}, b1{"090100", "20", "05.0"}, b2{"090200", "20", "10.0"},
      b3{"090300", "20", "15.0"};
  const Sight c0{"110000", "40", "00.0"}, c1{"110100", "40", "10.0"}, c2{"110200", "40", "20.0"},
      c3{"110300", "40", "30.0"};
  const Sight d3{"100300", "30", "50.0"};
  struct Case {
    const char *name;
    std::vector<Act> acts;
    std::vector<Sight> worked;
    QStringList shown;
  };
  const Case cases[] = {
      {"two lines typed after an analysis",
       {TypeAct(0, a0),
        TypeAct(1, a1),
        TypeAct(2, a2),
        {Act::Analyze},
        TypeAct(3, a3),
        TypeAct(4, a4)},
       {a0, a1, a2, a3, a4},
       {"10-02-00", "30\u00B020.0'"}},
      {"four lines typed after an untick and Clear All",
       {TypeAct(0, b0),
        TypeAct(1, b1),
        TypeAct(2, b2),
        TypeAct(3, b3),
        {Act::Analyze},
        {Act::Untick, 1},
        {Act::Calculate},
        {Act::Clear},
        TypeAct(0, c0),
        TypeAct(1, c1),
        TypeAct(2, c2),
        TypeAct(3, c3)},
       {c0, c1, c2, c3},
       {"11-01-30", "40\u00B015.0'"}},
      {"an unticked line emptied, analysed without it and typed again",
       {TypeAct(0, a0),
        TypeAct(1, a1),
        TypeAct(2, a2),
        TypeAct(3, a3),
        {Act::Analyze},
        {Act::Untick, 3},
        {Act::Empty, 3},
        {Act::Analyze},
        TypeAct(3, d3)},
       {a0, a1, a2, d3},
       {"10-01-30", "30\u00B020.0'"}},
      {"an unticked line emptied gives up its box, and is typed again",
       {TypeAct(0, a0),
        TypeAct(1, a1),
        TypeAct(2, a2),
        TypeAct(3, a3),
        {Act::Analyze},
        {Act::Untick, 3},
        {Act::Empty, 3},
        {Act::Calculate},
        TypeAct(3, d3)},
       {a0, a1, a2, d3},
       {"10-01-30", "30\u00B020.0'"}},
      {"the only lines unticked and emptied, then typed again",
       {TypeAct(0, b0),
        TypeAct(1, b1),
        {Act::Analyze},
        {Act::Untick, 0},
        {Act::Untick, 1},
        {Act::Empty, 1},
        {Act::Empty, 0},
        TypeAct(0, c0),
        TypeAct(1, c1)},
       {c0, c1},
       {"11-00-30", "40\u00B005.0'"}},
      {"a shown box unticked still leaves its line out",
       {TypeAct(0, a0),
        TypeAct(1, a1),
        TypeAct(2, a2),
        {Act::Analyze},
        {Act::Untick, 1},
        TypeAct(3, a3)},
       {a0, a2, a3},
       {"10-01-40", "30\u00B016.7'"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    restartRun();
    SetUp();
    for (const Act &a : c.acts) Do(a);
    click(*w, "cmdCalculate");
    const QStringList printed = Printed();
    ASSERT_GE(printed.size(), 4) << printed.join('|').toStdString();
    EXPECT_EQ(printed.mid(2, 2), c.shown);
    EXPECT_EQ(printed.mid(2, 2), MeanOf(c.worked));
    for (int i = 0; i < kAveragingLines; ++i)  // every hidden tick box is ticked
      if (!Tick(i)->isVisible()) {
        EXPECT_TRUE(Tick(i)->isChecked()) << i;
      }
  }
}

// A corrected time is compared with the lines above and below it: a time that overtakes the
// next line turns that line red and keeps the focus, and the commands refuse; the correction
// (or emptying the time) clears it.
TEST_F(AveragingStudent, ACorrectedTimeKeepsTheLinesInOrder) {
  const Sight l0{"100000", "30", "00.0"}, l1{"100100", "30", "10.0"}, l2{"100200", "30", "20.0"},
      l3{"100300", "30", "30.0"};
  struct Case {
    const char *name;
    int lines;         // lines typed first, from l0
    int edited;        // the line whose time is corrected
    const char *bad;   // the time typed there
    int red;           // the line it puts out of order
    const char *good;  // then typed there ("" empties it)
  };
  const Case cases[] = {
      {"the first time past the second", 3, 0, "100300", 1, "095900"},
      {"a middle time past the next, then emptied", 3, 1, "100300", 2, ""},
      {"a time equal to the next", 4, 2, "100300", 3, "100230"},
      {"a time not later than the one above", 3, 2, "100100", 2, "100130"},
  };
  const Sight typed[] = {l0, l1, l2, l3};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    restartRun();
    SetUp();
    for (int i = 0; i < c.lines; ++i) Do(TypeAct(i, typed[i]));
    ASSERT_TRUE(messages().isEmpty());
    const QString redBox = Name("txtTime", c.red);
    ASSERT_TRUE(typeInto(*w, Name("txtTime", c.edited), c.bad));
    EXPECT_EQ(messages(), QStringList{"Out of chronological order"});
    EXPECT_EQ(box(*w, qPrintable(redBox))->backColor(), platform::ErrorBackColor());
    EXPECT_TRUE(w->OutOfOrder[static_cast<std::size_t>(c.red)]);
    // The focus stays, and each attempt to leave or to run a command says why again.
    clearMessages();
    EXPECT_FALSE(moveFocus(*w, Name("txtHsDeg", c.edited)));
    EXPECT_EQ(focused(), box(*w, Name("txtTime", c.edited)));
    EXPECT_EQ(messages(), QStringList{"Out of chronological order"});
    for (const char *command : {"cmdAnalyze", "cmdCalculate"}) {
      clearMessages();
      click(*w, command);
      EXPECT_EQ(focused(), box(*w, Name("txtTime", c.edited))) << command;
      EXPECT_EQ(messages(), QStringList{"Out of chronological order"}) << command;
    }
    EXPECT_TRUE(surfaceOf(*w).texts().empty());  // no interval of -120 s

    clearMessages();
    if (*c.good) {
      ASSERT_TRUE(typeInto(*w, Name("txtTime", c.edited), c.good));
    } else {
      EmptyBox(Name("txtTime", c.edited));
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(box(*w, qPrintable(redBox))->backColor(), platform::NormalBackColor());
    EXPECT_FALSE(w->OutOfOrder[static_cast<std::size_t>(c.red)]);
    EXPECT_TRUE(moveFocus(*w, Name("txtHsDeg", c.edited)));
  }

  // A time written by code, with the focus elsewhere: the commands stop all the same.
  restartRun();
  SetUp();
  for (int i = 0; i < 3; ++i) Do(TypeAct(i, typed[i]));
  setText(*w, "txtTime(0)", "100300");
  ASSERT_NE(focused(), box(*w, "txtTime(0)"));
  for (const char *command : {"cmdAnalyze", "cmdCalculate"}) {
    clearMessages();
    click(*w, command);
    EXPECT_EQ(messages(), QStringList{"Out of chronological order"}) << command;
    EXPECT_TRUE(surfaceOf(*w).texts().empty()) << command;
  }
}

// What the student sees of the window: the format, the texts of the shown boxes and the shown
// tick boxes with their ticks.
struct ShownAveraging {
  bool dms = false;
  std::array<std::array<QString, 4>, kAveragingLines> texts;
  std::array<int, kAveragingLines> tick{};  // -1 hidden, 0 unticked, 1 ticked
};

class AveragingHistory : public AveragingStudent {
 protected:
  static QString Clock(int t) {
    return QString::asprintf("%02d%02d%02d", t / 3600, t / 60 % 60, t % 60);
  }
  int TimeOf(int i) {
    const QString t = box(*w, Name("txtTime", i))->text();
    return 3600 * t.mid(0, 2).toInt() + 60 * t.mid(2, 2).toInt() + t.mid(4, 2).toInt();
  }
  int Filled() {
    int n = 0;
    while (n < kAveragingLines && !box(*w, Name("txtTime", n))->text().isEmpty()) ++n;
    return n;
  }
  bool Dms() const { return w->optHsDMS->isChecked(); }
  QString Minutes(wtest::Seeded &g) {
    return Dms() ? QString::number(g(60)) : QString::asprintf("%.1f", g(600) / 10.0);
  }

  // One random action of a student; the window's answers to a corrected time are checked as it
  // goes.
  void Step(wtest::Seeded &g) {
    const int filled = Filled();
    switch (g(13)) {
      case 0:
      case 1:
      case 2:
      case 10: {  // the next line
        if (filled == kAveragingLines) break;
        const int t = filled == 0 ? 8 * 3600 + g(3600) : TimeOf(filled - 1) + 1 + g(120);
        ASSERT_TRUE(typeInto(*w, Name("txtTime", filled), Clock(t)));
        ASSERT_TRUE(typeInto(*w, Name("txtHsDeg", filled), QString::number(10 + g(70))));
        ASSERT_TRUE(typeInto(*w, Name("txtHsMin", filled), Minutes(g)));
        if (Dms()) {
          ASSERT_TRUE(typeInto(*w, Name("txtHsSec", filled), QString::number(g(60))));
        }
        break;
      }
      case 3: click(*w, "cmdAnalyze"); break;
      case 4: click(*w, "cmdCalculate"); break;
      case 5:
      case 11: {  // a shown tick box clicked
        std::vector<int> shown;
        for (int i = 0; i < kAveragingLines; ++i)
          if (Tick(i)->isVisible()) shown.push_back(i);
        if (!shown.empty())
          click(*w,
                Name("Check1", shown[static_cast<std::size_t>(g(static_cast<int>(shown.size())))]));
        break;
      }
      case 6:
        if (g(3) == 0)
          click(*w, "cmdClear");
        else
          click(*w, Dms() ? "optHsDMm" : "optHsDMS");
        break;
      case 7:
        if (filled > 0) {
          ASSERT_TRUE(typeInto(*w, Name("txtHsMin", g(filled)), Minutes(g)));
        }
        break;
      case 8:
        if (filled > 0)
          for (const char *b : {"txtTime", "txtHsDeg", "txtHsMin", "txtHsSec"})
            if (box(*w, Name(b, filled - 1))->isVisible()) EmptyBox(Name(b, filled - 1));
        break;
      case 9:
      case 12: {  // a time corrected
        if (filled == 0) break;
        const int i = g(filled);
        const QString was = box(*w, Name("txtTime", i))->text();
        const int t = TimeOf(i) + g(241) - 120;
        const bool afterAbove = i == 0 || t > TimeOf(i - 1);
        const bool beforeBelow = i + 1 == filled || t < TimeOf(i + 1);
        clearMessages();
        ASSERT_TRUE(typeInto(*w, Name("txtTime", i), Clock(t)));
        if (afterAbove && beforeBelow) {
          EXPECT_FALSE(messages().contains("Out of chronological order"));
          break;
        }
        EXPECT_TRUE(messages().contains("Out of chronological order")) << Clock(t).toStdString();
        const int red = afterAbove ? i + 1 : i;
        EXPECT_EQ(box(*w, Name("txtTime", red))->backColor(), platform::ErrorBackColor());
        EXPECT_FALSE(moveFocus(*w, Name("txtHsDeg", i)));
        click(*w, "cmdCalculate");  // the changed time took the figures off; none come back
        EXPECT_TRUE(Printed().isEmpty()) << Printed().join('|').toStdString();
        ASSERT_TRUE(typeInto(*w, Name("txtTime", i), was));
        EXPECT_EQ(box(*w, Name("txtTime", red))->backColor(), platform::NormalBackColor());
        break;
      }
    }
  }

  ShownAveraging Shown() {
    ShownAveraging s;
    s.dms = Dms();
    for (int i = 0; i < kAveragingLines; ++i) {
      const auto k = static_cast<std::size_t>(i);
      int b = 0;
      for (const char *name : {"txtTime", "txtHsDeg", "txtHsMin", "txtHsSec"}) {
        const platform::InputBox *x = box(*w, Name(name, i));
        s.texts[k][static_cast<std::size_t>(b++)] = x->isVisible() ? x->text() : QString();
      }
      s.tick[k] = Tick(i)->isVisible() ? (Tick(i)->isChecked() ? 1 : 0) : -1;
    }
    return s;
  }

  // A fresh window given what `s` shows: the format, the lines typed in order, and an analysis
  // to show the tick boxes the student unticked.
  void Give(const ShownAveraging &s) {
    if (s.dms) click(*w, "optHsDMS");
    for (int i = 0; i < kAveragingLines; ++i) {
      int b = 0;
      for (const char *name : {"txtTime", "txtHsDeg", "txtHsMin", "txtHsSec"}) {
        const QString &text = s.texts[static_cast<std::size_t>(i)][static_cast<std::size_t>(b++)];
        if (!text.isEmpty()) {
          ASSERT_TRUE(typeInto(*w, Name(name, i), text));
        }
      }
    }
    if (std::find(s.tick.begin(), s.tick.end(), 0) == s.tick.end()) return;
    click(*w, "cmdAnalyze");
    for (int i = 0; i < kAveragingLines; ++i)
      if (s.tick[static_cast<std::size_t>(i)] == 0 && Tick(i)->isVisible())
        click(*w, Name("Check1", i));
  }

  // The averages, then an analysis and the averages beside it: the texts printed and the
  // messages of each command, and the lines the student sees left out (a shown box unticked;
  // a box shown ticked or hidden takes part alike).
  QString Commands() {
    QStringList out;
    clearMessages();
    click(*w, "cmdCalculate");
    out << "averages:" + Printed().mid(0, 4).join('|') << "messages:" + messages().join('|');
    for (const char *command : {"cmdAnalyze", "cmdCalculate"}) {
      clearMessages();
      click(*w, command);
      out << QString::fromLatin1(command) + ":" + Printed().join('|')
          << "messages:" + messages().join('|');
    }
    QString ticks;
    for (int i = 0; i < kAveragingLines; ++i)
      ticks += Tick(i)->isVisible() && !Tick(i)->isChecked() ? "0" : "+";
    out << "left out:" + ticks;
    return out.join('\n');
  }
};

// A seeded history of a student's actions against a fresh window given only what the window
// shows at its end: both print the same averages and the same analysis.
TEST_F(AveragingHistory, AFreshWindowGivenWhatItShowsPrintsTheSame) {
  for (unsigned seed = 1; seed <= wtest::Histories(16u, 64u); ++seed) {
    SCOPED_TRACE(seed);
    restartRun();
    SetUp();
    wtest::Seeded g(seed);
    for (int step = 0; step < 24; ++step) {
      Step(g);
      if (HasFatalFailure()) return;
    }
    const ShownAveraging shown = Shown();
    const QString first = Commands();
    restartRun();
    SetUp();
    Give(shown);
    EXPECT_EQ(Commands().toStdString(), first.toStdString());
  }
}

}  // namespace
