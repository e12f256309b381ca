// Sight averaging: the fit, residuals, differences and averages, and the window as the student
// uses it.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cstring>

#include "numtext/fault.h"
#include "platform/colours.h"
#include "support/ink.h"
#include "support/program_test.h"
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
  Tick(2)->setChecked(false);
  EXPECT_FALSE(Tick(3)->isChecked());  // ticks are set by the first analysis only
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

  // Every checked sight at one time: reported, nothing fails.
  Tick(0)->setChecked(true);
  ASSERT_TRUE(typeInto(*w, "txtTime(0)", "120200"));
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

}  // namespace
