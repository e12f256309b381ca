#include "utilities/sight_averaging_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"

namespace utilities {

using platform::InputBox;
using platform::tw;

namespace {

constexpr int kFirstRowTop = 1080;
constexpr int kRowStep = 360;

// Left edges of a line's controls, twips.
constexpr int kTimeLeft = 240;
constexpr int kDegLeft = 1320;
constexpr int kMinLeft = 1920;
constexpr int kSecLeft = 2520;
constexpr int kCheckLeft = 3120;
// One printed line of the window font, Tahoma 8.25 pt, on the window's design: 200 twips.
constexpr double kPrintLineTwips = 200;

double ValOf(const QString &t) { return numtext::Val(t.toStdString()); }
std::string S(const QString &s) { return s.toStdString(); }

// A watch time "hhmmss" whose hours run to 24 (a run that crosses midnight).
bool WatchTimeOutOfRange(const QString &t) {
  return t.length() == 6 &&
         (ValOf(t.mid(0, 2)) > 24 || ValOf(t.mid(2, 2)) > 59 || ValOf(t.mid(4, 2)) > 59);
}

QString Indexed(const char *name, int i) {
  return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i);
}

}  // namespace

Form9::Form9() {
  using namespace platform;
  DesignWindow(*this, QStringLiteral("Sight Averaging"), 10080, 6720);
  const QFont font = WindowFont(QString::fromLatin1(kTahoma), 8.25);  // the window's font

  surface_ = platform::WindowSurface(this);

  auto command = [this](const char *name, const QString &caption, int left, int width) {
    return Button(this, name, caption, left, 4920, width, 375);
  };
  const QString degree = QString(QChar(0x00B0));

  Frame1 = new QGroupBox(QStringLiteral("hs format"), this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(tw(240), tw(60), tw(2400), tw(540));
  optHsDMm = Option(Frame1, "optHsDMm", "DM.m", 120, 240, 960, 240, false);
  optHsDMS = Option(Frame1, "optHsDMS", "DMS", 1200, 240, 960, 240, false);
  grpHs = Group(this, {optHsDMm, optHsDMS});

  cmdPrint = platform::PrintButton(this, 9690, 60);

  lblTime = Label(this, "lblTime", "WT (hhmmss)", kTimeLeft, 810);
  lblTime->setToolTip("Watch Time");
  lblHs = Label(this, "lblHs", "hs", kDegLeft + 120, 810);
  lblHs->setToolTip("Sextant Altitude");

  // The analysis headings stand over the columns the analysis is printed in.
  const double column = ColumnWidth(font) * kTwipsPerPixel;  // twips per print column
  auto columnLeft = [column](int n) { return static_cast<int>((n - 1) * column); };
  lblResidual = Label(this, "lblResidual", "Residual (')", columnLeft(65) - 240, 810);
  lblDifferences = Label(this, "lblDifferences", "Differences", columnLeft(94) - 120, 480);
  lblTimeDiff = Label(this, "lblTimeDiff", "WT (secs)", columnLeft(81) - 120, 810);
  lblhsDiff = Label(this, "lblhsDiff", "hs (')", columnLeft(94), 810);
  lblhsWTDiff = Label(this, "lblhsWTDiff", "hs/WT ('/sec)", columnLeft(108) - 120, 810);
  Line1 = new QWidget(this);
  Line1->setObjectName("Line1");
  Line1->setGeometry(tw(columnLeft(81) - 120), tw(735),
                     lblhsWTDiff->geometry().right() - tw(columnLeft(81) - 120), 1);
  SetBackColor(Line1, QColor(0, 0, 0));

  const auto dms = [this] { return optHsDMS->isChecked(); };
  for (int i = 0; i < kAveragingLines; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int top = kFirstRowTop + kRowStep * i;
    auto box = [this, top](const QString &name, FieldConfig config, int left, int width,
                           const char *tip) {
      return Box(this, name, std::move(config), left, top, width, tip);
    };

    FieldConfig time = ClockTimeField(6);
    time.outOfRange = WatchTimeOutOfRange;
    time.keepFocus = [this, i](const QString &t) {
      if (i > 0 && OutOfOrder[static_cast<std::size_t>(i)]) return true;
      return !t.isEmpty() && (t.length() != 6 || WatchTimeOutOfRange(t));
    };
    time.afterChange = [this, i] { txtTime_Change(i); };
    txtTime[k] = box(Indexed("txtTime", i), time, kTimeLeft, 855, "Range 000000 to 245959");
    txtHsDeg[k] =
        box(Indexed("txtHsDeg", i), DegreesField(3, 145), kDegLeft, 480, "Range 0 to 145");
    lblHsDeg[k] = Label(this, Indexed("lblHsDeg", i), degree, kDegLeft + 490, top);
    txtHsMin[k] = box(Indexed("txtHsMin", i), DmsMinutesField(dms, 4), kMinLeft, 480,
                      "Range 0 to 59.9 (DM.m) or 59 (DMS)");
    lblHsMin[k] = Label(this, Indexed("lblHsMin", i), "'", kMinLeft + 490, top);
    txtHsSec[k] = box(Indexed("txtHsSec", i), SecondsField(2, 59), kSecLeft, 360, "Range 0 to 59");
    lblHsSec[k] = Label(this, Indexed("lblHsSec", i), "\"", kSecLeft + 370, top);
    txtHsDeg[k]->config().lock = {{txtHsMin[k], txtHsSec[k]}, 145};

    Check1[k] = Check(this, Indexed("Check1", i), QString(), kCheckLeft, top + 15, 255, 255, false);
    Check1[k]->setChecked(true);
    Check1[k]->setVisible(false);
  }

  cmdAnalyze = command("cmdAnalyze", "&Analyze", 240, 1455);
  cmdCalculate = command("cmdCalculate", "&Calculate Averages", 1860, 1935);
  cmdClear = command("cmdClear", "Clea&r All", 3960, 1455);

  // Design states.
  optHsDMm->setChecked(true);
  for (int i = 0; i < kAveragingLines; ++i) {
    const auto k = static_cast<std::size_t>(i);
    txtHsSec[k]->setVisible(false);
    lblHsSec[k]->setVisible(false);
    if (i > 0) EnableLine(i, false);
  }
  ShowAnalysisHeadings(false);

  // Tab order: the format, the lines one after another, the commands.
  std::vector<QWidget *> order = {optHsDMm, optHsDMS};
  for (std::size_t k = 0; k < static_cast<std::size_t>(kAveragingLines); ++k)
    order.insert(order.end(), {txtTime[k], txtHsDeg[k], txtHsMin[k], txtHsSec[k], Check1[k]});
  order.insert(order.end(), {cmdAnalyze, cmdCalculate, cmdClear, cmdPrint});
  platform::TabOrder(order);

  // The averages and the analysis read every line's boxes and tick and the format: a change
  // takes them off the window (Calculate Averages prints the stored analysis again only beside
  // the sights it was fitted to).
  resultAveraging = new platform::Result(this, QStringLiteral("resultAveraging"), [this] {
    BlankAverages();
    ShowAnalysisHeadings(false);
  });
  resultAveraging->watchAll(this);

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
  for (QWidget *w : {static_cast<QWidget *>(lblResidual), static_cast<QWidget *>(lblDifferences),
                     static_cast<QWidget *>(lblTimeDiff), static_cast<QWidget *>(lblhsDiff),
                     static_cast<QWidget *>(lblhsWTDiff), Line1})
    w->setVisible(on);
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

void Form9::txtTime_Change(int i) {
  const auto k = static_cast<std::size_t>(i);
  const QString text = txtTime[k]->text();
  if (text.length() == 6 && i <= kAveragingLines - 2) EnableLine(i + 1, true);
  if (i > 0) {
    OutOfOrder[k] = false;
    if (text.length() == 6 && ValOf(txtTime[k - 1]->text()) >= ValOf(text)) {
      txtTime[k]->setBackColor(platform::ErrorBackColor());
      platform::MsgBox(QString::fromLatin1(kOutOfOrderMessage), platform::MsgButtons::Ok,
                       platform::MsgIcon::None, QString(), this);
      OutOfOrder[k] = true;
    }
  }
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
  const SightLines typed = Lines();
  for (std::size_t k = 0; k < typed.size(); ++k) {
    if (!IsEmptyLine(typed[k])) continue;
    Check1[k]->setVisible(false);
    Check1[k]->setChecked(false);
  }
  const RunCount count = CheckRun(Lines());
  switch (count.Check) {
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

void Form9::cmdClear_Click() {
  for (std::size_t k = 0; k < static_cast<std::size_t>(kAveragingLines); ++k)
    for (InputBox *b : {txtTime[k], txtHsDeg[k], txtHsMin[k], txtHsSec[k]}) b->clear();
  BlankAverages();
  for (QCheckBox *c : Check1) c->setVisible(false);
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
