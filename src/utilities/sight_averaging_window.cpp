#include "utilities/sight_averaging_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "numtext/numtext.h"
#include "platform/icons/icons.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"

namespace utilities {

using platform::InputBox;
using platform::tw;

namespace {

constexpr int kFirstRowTop = 1080;
constexpr int kRowStep = 360;

// Left edges of a line's controls, twips.
constexpr int kAveragingTimeLeft = 240;
constexpr int kDegLeft = 1320;
constexpr int kMinLeft = 1920;
constexpr int kSecLeft = 2520;
constexpr int kCheckLeft = 3120;
// One printed line of the window font, Tahoma 8.25 pt, on the window's design: 200 twips.
constexpr double kPrintLineTwips = 200;

using platform::S;

// The last hour of a watch time (a run that crosses midnight reads its hours on past 23).
constexpr int kLastWatchHour = 24;

// A watch time "hhmmss", hours to 24; the window adds what the order of the lines asks.
platform::FieldConfig WatchTimeField() { return platform::ClockTimeField(6, kLastWatchHour); }

// The tab stops: the format first, then each line's five, then the commands.
constexpr int kLineTabs = 5;
constexpr int kFirstLineTab = 3;
constexpr int kCommandTab = kFirstLineTab + kLineTabs * kAveragingLines;

// The rows of line `i`: the watch time, the altitude in degrees, minutes and seconds and the
// tick of the analysis. The minutes' format and the time's order are set by buildControls.
platform::Layout LineRows(int i) {
  using namespace platform;
  using K = Kind;
  const auto k = static_cast<std::size_t>(i);
  const int top = kFirstRowTop + kRowStep * i;
  const int tab = kFirstLineTab + kLineTabs * i;
  return {
      {.kind = K::Box,
       ZEN_NAMED_AT(Form9, txtTime, k),
       .left = kAveragingTimeLeft,
       .top = top,
       .width = 855,
       .tab = tab,
       .config = WatchTimeField()},
      {.kind = K::Box,
       ZEN_NAMED_AT(Form9, txtHsDeg, k),
       .left = kDegLeft,
       .top = top,
       .width = 480,
       .tab = tab + 1,
       .config = DegreesField(3, 145)},
      {.kind = K::Label,
       ZEN_NAMED_AT(Form9, lblHsDeg, k),
       .left = kDegLeft + 490,
       .top = top,
       .text = "\u00B0"},
      {.kind = K::Box,
       ZEN_NAMED_AT(Form9, txtHsMin, k),
       .left = kMinLeft,
       .top = top,
       .width = 480,
       .tip = platform::kDmsMinutesTip,
       .tab = tab + 2},
      {.kind = K::Label,
       ZEN_NAMED_AT(Form9, lblHsMin, k),
       .left = kMinLeft + 490,
       .top = top,
       .text = "'"},
      {.kind = K::Box,
       ZEN_NAMED_AT(Form9, txtHsSec, k),
       .left = kSecLeft,
       .top = top,
       .width = 360,
       .tab = tab + 3,
       .config = SecondsField(2, 59)},
      {.kind = K::Label,
       ZEN_NAMED_AT(Form9, lblHsSec, k),
       .left = kSecLeft + 370,
       .top = top,
       .text = "\""},
      {.kind = K::Check,
       ZEN_NAMED_AT(Form9, Check1, k),
       .left = kCheckLeft,
       .top = top + 15,
       .width = 255,
       .height = 255,
       .tab = tab + 4,
       .small = false},
  };
}

}  // namespace

Form9::Form9() {
  platform::DesignWindow(*this, QStringLiteral("Sight Averaging"), 10080, 6720);
  surface_ = platform::WindowSurface(this);
  buildControls();

  // The averages and the analysis read every line's boxes and tick and the format: a change
  // takes them off the window (Calculate Averages prints the stored analysis again only beside
  // the sights it was fitted to).
  resultAveraging = new platform::Result(this, QStringLiteral("resultAveraging"), [this] {
    BlankAverages();
    ShowAnalysisHeadings(false);
  });
  resultAveraging->watchAll(this);

  connectHandlers();
}

const platform::Layout &Form9::layout() {
  static const platform::Layout table = [] {
    using namespace platform;
    using K = Kind;
    constexpr int kHeadingTop = 810;
    constexpr int kCommandTop = 4920, kCommandHeight = 375;
    Layout rows = platform::Joined(
        {{{.kind = K::Frame,
           ZEN_NAMED(Form9, Frame1),
           .left = 240,
           .top = 60,
           .width = 2400,
           .height = 540,
           .text = "hs format"}},
         platform::InFrame(In(&Form9::Frame1), {{.kind = K::Option,
                                                 ZEN_NAMED(Form9, optHsDMm),
                                                 .left = 120,
                                                 .top = 240,
                                                 .width = 960,
                                                 .height = 240,
                                                 .text = "DM.m",
                                                 .tab = 1,
                                                 .small = false},
                                                {.kind = K::Option,
                                                 ZEN_NAMED(Form9, optHsDMS),
                                                 .left = 1200,
                                                 .top = 240,
                                                 .width = 960,
                                                 .height = 240,
                                                 .text = "DMS",
                                                 .tab = 2,
                                                 .small = false}}),
         {{.kind = K::PrintButton,
           ZEN_NAMED(Form9, cmdPrint),
           .left = 9690,
           .top = 60,
           .tab = kCommandTab + 3},

          {.kind = K::Label,
           ZEN_NAMED(Form9, lblTime),
           .left = kAveragingTimeLeft,
           .top = kHeadingTop,
           .text = "WT (hhmmss)",
           .tip = "Watch Time"},
          {.kind = K::Label,
           ZEN_NAMED(Form9, lblHs),
           .left = kDegLeft + 120,
           .top = kHeadingTop,
           .text = "hs",
           .tip = "Sextant Altitude"},
          // The analysis headings stand over the columns the analysis is printed in, placed by
          // buildControls; the rule under "Differences" as wide as the headings under it.
          {.kind = K::Label,
           ZEN_NAMED(Form9, lblResidual),
           .left = 0,
           .top = kHeadingTop,
           .text = "Residual (')"},
          {.kind = K::Label,
           ZEN_NAMED(Form9, lblDifferences),
           .left = 0,
           .top = 480,
           .text = "Differences"},
          {.kind = K::Label,
           ZEN_NAMED(Form9, lblTimeDiff),
           .left = 0,
           .top = kHeadingTop,
           .text = "WT (secs)"},
          {.kind = K::Label,
           ZEN_NAMED(Form9, lblhsDiff),
           .left = 0,
           .top = kHeadingTop,
           .text = "hs (')"},
          {.kind = K::Label,
           ZEN_NAMED(Form9, lblhsWTDiff),
           .left = 0,
           .top = kHeadingTop,
           .text = "hs/WT ('/sec)"},
          // The rule over the headings of the differences, as long as buildControls makes it.
          {.kind = K::Line, ZEN_NAMED(Form9, Line1), .left = 0, .top = 735}}});
    for (int i = 0; i < kAveragingLines; ++i) {
      const Layout line = LineRows(i);
      rows.insert(rows.end(), line.begin(), line.end());
    }
    rows.insert(rows.end(), {
                                {.kind = K::Button,
                                 ZEN_NAMED(Form9, cmdAnalyze),
                                 .left = 240,
                                 .top = kCommandTop,
                                 .width = 1455,
                                 .height = kCommandHeight,
                                 .text = "&Analyze",
                                 .tab = kCommandTab},
                                {.kind = K::Button,
                                 ZEN_NAMED(Form9, cmdCalculate),
                                 .left = 1860,
                                 .top = kCommandTop,
                                 .width = 1935,
                                 .height = kCommandHeight,
                                 .text = "&Calculate Averages",
                                 .tab = kCommandTab + 1},
                                {.kind = K::Button,
                                 ZEN_NAMED(Form9, cmdClear),
                                 .left = 3960,
                                 .top = kCommandTop,
                                 .width = 1455,
                                 .height = kCommandHeight,
                                 .text = "Clea&r All",
                                 .tab = kCommandTab + 2},
                            });
    return rows;
  }();
  return table;
}

void Form9::buildControls() {
  using namespace platform;
  BuildLayout(*this, layout());
  grpHs = Group(this, {optHsDMm, optHsDMS});

  // The analysis headings over their print columns of the window's font.
  const double column =
      toTwips(ColumnWidth(WindowFont(QString::fromLatin1(kTahoma), 8.25)));  // twips per column
  auto columnLeft = [column](int n) { return static_cast<int>((n - 1) * column); };
  const std::pair<QLabel *, int> headings[] = {{lblResidual, columnLeft(65) - 240},
                                               {lblDifferences, columnLeft(94) - 120},
                                               {lblTimeDiff, columnLeft(81) - 120},
                                               {lblhsDiff, columnLeft(94)},
                                               {lblhsWTDiff, columnLeft(108) - 120}};
  for (const auto &[label, left] : headings) label->move(tw(left), label->y());
  const int ruleLeft = tw(columnLeft(81) - 120);
  Line1->setGeometry(ruleLeft, Line1->y(), lblhsWTDiff->geometry().right() - ruleLeft, 1);

  const auto dms = [this] { return optHsDMS->isChecked(); };
  for (int i = 0; i < kAveragingLines; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // A time is left only in order with the lines above and below it, and as its family leaves it.
    txtTime[k]->config().keepFocus = [this, i, own = txtTime[k]->config().keepFocus](
                                         const QString &t) { return HeldForOrder(i) || own(t); };
    // Held for the order of the lines, the box says so again, as the commands would.
    txtTime[k]->config().held = [this, i] {
      if (HeldForOrder(i)) SayOutOfOrder();
    };
    txtTime[k]->config().afterChange = [this, i] { txtTime_Change(i); };
    txtHsMin[k]->config() = DmsMinutesField(dms, 4);
    txtHsDeg[k]->config().lock = {{txtHsMin[k], txtHsSec[k]}, 145};
    // A line emptied gives up its tick box at once: a sight typed there later takes part until
    // the student unticks its box.
    for (InputBox *b : {txtTime[k], txtHsDeg[k], txtHsMin[k], txtHsSec[k]})
      connect(b, &QLineEdit::textChanged, this, [this, k] {
        if (!IsEmptyLine(Lines()[k])) return;
        Check1[k]->setVisible(false);
        Check1[k]->setChecked(true);
      });
    Check1[k]->setChecked(true);
    Check1[k]->setVisible(false);
  }

  // Design states.
  optHsDMm->setChecked(true);
  for (int i = 0; i < kAveragingLines; ++i) {
    const auto k = static_cast<std::size_t>(i);
    txtHsSec[k]->setVisible(false);
    lblHsSec[k]->setVisible(false);
    if (i > 0) EnableLine(i, false);
  }
  ShowAnalysisHeadings(false);
}

void Form9::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  OnClick(optHsDMm, [this] { optHsDMm_Click(); });
  OnClick(optHsDMS, [this] { optHsDMS_Click(); });
  OnCommand(
      cmdAnalyze, [this] { cmdAnalyze_Click(); }, QStringLiteral("Analysis"));
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("Averages"));
  OnCommand(
      cmdClear, [this] { cmdClear_Click(); }, QStringLiteral("Clear All"));
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form9::Form_Load() { TickAllOnAnalyze = true; }

void Form9::EnableLine(int i, bool on) {
  const auto k = static_cast<std::size_t>(i);
  for (InputBox *b : {txtTime[k], txtHsDeg[k], txtHsMin[k], txtHsSec[k]}) {
    b->setBackColor(on ? platform::NormalBackColor() : platform::LockedBackColor());
    b->setEnabled(on);
  }
}

void Form9::ShowAnalysisHeadings(bool on) {
  platform::ShowAll({lblResidual, lblDifferences, lblTimeDiff, lblhsDiff, lblhsWTDiff, Line1}, on);
}

SightLines Form9::Lines() const {
  SightLines lines;
  const bool dms = optHsDMS->isChecked();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    lines[k].Time = S(txtTime[k]->text());
    lines[k].HsDeg = S(txtHsDeg[k]->text());
    lines[k].HsMin = S(txtHsMin[k]->text());
    lines[k].HsSec = dms ? S(txtHsSec[k]->text()) : std::string();
    lines[k].Ticked = Check1[k]->isChecked();
  }
  return lines;
}

// ---- Time entry and the format ----------------------------------------------------------------

// A time is compared with the line above it and, since a corrected time can overtake the next
// one, the line below is compared with it again: its red and its flag follow the order.
void Form9::txtTime_Change(int i) {
  const QString text = txtTime[static_cast<std::size_t>(i)]->text();
  if (text.length() == 6 && i <= kAveragingLines - 2) EnableLine(i + 1, true);
  const bool thisLine = i > 0 && CompareWithLineAbove(i);
  const bool lineBelow = i + 1 < kAveragingLines && CompareWithLineAbove(i + 1);
  if (thisLine || lineBelow) SayOutOfOrder();
}

bool Form9::HeldForOrder(int i) const {
  return (i > 0 && OutOfOrder[static_cast<std::size_t>(i)]) ||
         (i + 1 < kAveragingLines && OutOfOrder[static_cast<std::size_t>(i + 1)]);
}

void Form9::SayOutOfOrder() {
  platform::MsgBox(QString::fromLatin1(kOutOfOrderMessage), platform::MsgIcon::None, QString(),
                   this);
}

bool Form9::CompareWithLineAbove(int i) {
  const auto k = static_cast<std::size_t>(i);
  const QString text = txtTime[k]->text();
  const bool was = OutOfOrder[k];
  OutOfOrder[k] = TimeOutOfOrder(S(txtTime[k - 1]->text()), S(text));
  if (OutOfOrder[k])
    txtTime[k]->setBackColor(platform::ErrorBackColor());
  else if (was && !txtTime[k]->config().outOfRange(text))
    txtTime[k]->setBackColor(platform::NormalBackColor());
  return OutOfOrder[k];
}

void Form9::optHsDMm_Click() { FormatChosen(false); }
void Form9::optHsDMS_Click() { FormatChosen(true); }

// The seconds shown in DMS only; every line's minutes and seconds emptied.
void Form9::FormatChosen(bool seconds) {
  for (std::size_t k = 0; k < static_cast<std::size_t>(kAveragingLines); ++k) {
    txtHsSec[k]->setVisible(seconds);
    lblHsSec[k]->setVisible(seconds);
    txtHsMin[k]->clear();
    txtHsSec[k]->clear();
  }
  // The stored analysis was fitted to the minutes just emptied: it is not printed again.
  AnalysisShown = false;
}

// ---- Analyze, Calculate Averages, Clear All ---------------------------------------------------

void Form9::cmdAnalyze_Click() {
  resultAveraging->begin();
  const RunCount count = CheckRun(Lines());
  switch (count.Check) {
    case RunCheck::OutOfOrder: platform::MsgBox(QString::fromLatin1(kOutOfOrderMessage)); return;
    case RunCheck::DataMismatch:
      platform::MsgBox(QString::fromLatin1(kDataMismatchMessage));
      return;
    case RunCheck::TooFewLines: return;
    case RunCheck::MissingData:
      platform::MsgBox(QString::fromLatin1(kMissingDataAnalyzeMessage));
      return;
    case RunCheck::Ok: break;
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(count.N); ++k) {
    Check1[k]->setVisible(true);
    if (TickAllOnAnalyze) Check1[k]->setChecked(true);
  }
  ShowAnalysisHeadings(true);

  const std::optional<SightAnalysis> analysis = AnalyzeRun(Lines(), count.N);
  if (!analysis) {
    platform::MsgBox(QString::fromLatin1(kTooFewCheckedMessage));
    return;
  }
  analysis_ = *analysis;
  surface_->Cls();
  DisplayAnalysis();
  AnalysisShown = true;
  TickAllOnAnalyze = false;
  resultAveraging->shown();
}

void Form9::cmdCalculate_Click() {
  resultAveraging->begin();
  const SightLines lines = Lines();
  const RunCount count = CheckRun(lines);
  switch (count.Check) {
    case RunCheck::OutOfOrder:
      platform::MsgBox(QString::fromLatin1(kOutOfOrderMessage));
      BlankAverages();
      return;
    case RunCheck::DataMismatch:
      platform::MsgBox(QString::fromLatin1(kDataMismatchMessage));
      BlankAverages();
      return;
    case RunCheck::TooFewLines: return;
    case RunCheck::MissingData:
      platform::MsgBox(QString::fromLatin1(kMissingDataAveragesMessage));
      BlankAverages();
      return;
    case RunCheck::Ok: break;
  }
  const std::optional<SightAverages> averages = AverageRun(lines, count.N);
  if (!averages) return;
  averages_ = *averages;
  surface_->Cls();
  DisplayAverages();

  // The stored analysis again beside the averages, but only while the lines ticked are the
  // sights it was fitted to: residuals of another set of sights are not shown beside these.
  int ticked = 0;
  for (int i = 0; i < count.N; ++i) ticked += lines[static_cast<std::size_t>(i)].Ticked ? 1 : 0;
  if (AnalysisShown && count.N - ticked < 2 && AnalysisFits(analysis_, lines, count.N)) {
    ShowAnalysisHeadings(true);
    DisplayAnalysis();
  }
  resultAveraging->shown();
}

// The lines are emptied from the bottom up, so that no time is compared with a line that is
// about to go. The tick boxes hide ticked, as at opening.
void Form9::cmdClear_Click() {
  for (std::size_t k = kAveragingLines; k-- > 0;)
    for (InputBox *b : {txtTime[k], txtHsDeg[k], txtHsMin[k], txtHsSec[k]}) b->clear();
  BlankAverages();
  platform::ShowAll(Check1, false);
  for (QCheckBox *tick : Check1) tick->setChecked(true);
  for (int i = 1; i < kAveragingLines; ++i) EnableLine(i, false);
  ShowAnalysisHeadings(false);
  TickAllOnAnalyze = true;
  AnalysisShown = false;
}

void Form9::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// ---- Printing on the window -------------------------------------------------------------------

void Form9::PrintBlock(const utilities::PrintBlock &block) {
  surface_->SetFont(QString::fromLatin1(platform::kTahoma), 8.25);
  surface_->SetCurrent(0, block.TopTwips);
  for (const PrintStep &step : block.Steps) {
    const double top = surface_->CurrentY();
    if (step.Printed) surface_->Print(platform::ColumnRow(step.Cells));
    // A printed line takes the window font's line as the window was laid out with it, so that
    // the rows keep to the input lines 360 twips apart whatever the font's height here.
    surface_->SetCurrentY(top + (step.Printed ? kPrintLineTwips : 0) + step.DownTwips);
  }
}

void Form9::DisplayAnalysis() {
  for (const utilities::PrintBlock &block : AnalysisPrint(analysis_)) PrintBlock(block);
}

void Form9::DisplayAverages() { PrintBlock(AveragesPrint(averages_)); }

void Form9::BlankAverages() {
  surface_->Cls();
  surface_->SetCurrentY(6000);
}

}  // namespace utilities

#include "moc_sight_averaging_window.cpp"
