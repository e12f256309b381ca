// Form9: Sight Averaging: up to ten sextant altitudes of one body with their watch times, the
// analysis of the run against its least-squares line (residuals and differences, with a tick box
// per sight to leave bad ones out), and the average watch time and altitude.
#pragma once

#include <array>
#include <optional>

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "utilities/core/sight_averaging.h"

class QButtonGroup;

namespace platform {
class Result;
}

namespace utilities {

class Form9 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form9";
  Form9();

  platform::Surface &surface() { return *surface_; }

  // The inputs of the ten lines as their boxes and tick boxes hold them.
  SightLines Lines() const;

  void cmdAnalyze_Click();
  void cmdCalculate_Click();
  void cmdClear_Click();
  void cmdPrint_Click();
  // Prints the averages of the last Calculate Averages / the stored analysis / clears the surface.
  void DisplayAverages();
  void DisplayAnalysis();
  void BlankAverages();

  // ---- Controls, named as the window's controls (arrays by line, "txtTime(3)") ----
  platform::Surface *surface_ = nullptr;
  QGroupBox *Frame1;
  QRadioButton *optHsDMm, *optHsDMS;
  QLabel *lblTime, *lblHs, *lblResidual, *lblDifferences, *lblTimeDiff, *lblhsDiff, *lblhsWTDiff;
  QWidget *Line1;
  std::array<platform::InputBox *, kAveragingLines> txtTime{}, txtHsDeg{}, txtHsMin{}, txtHsSec{};
  std::array<QLabel *, kAveragingLines> lblHsDeg{}, lblHsMin{}, lblHsSec{};
  std::array<QCheckBox *, kAveragingLines> Check1{};
  QPushButton *cmdAnalyze, *cmdCalculate, *cmdClear, *cmdPrint;
  // What Analyze or Calculate Averages printed: taken off at a change of any time, altitude,
  // tick or the format.
  platform::Result *resultAveraging;

  // Window flags.
  bool TickAllOnAnalyze = true;
  bool AnalysisShown = false;
  std::array<bool, kAveragingLines> OutOfOrder{};

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void txtTime_Change(int i);
  // Sets line i's order flag and red from the line above; true when it is out of order.
  bool CompareWithLineAbove(int i);
  // Line i's time may not be left while it or the line below stands out of order.
  bool HeldForOrder(int i) const;
  void SayOutOfOrder();
  void optHsDMm_Click();
  void optHsDMS_Click();
  void FormatChosen(bool seconds);
  void EnableLine(int i, bool on);
  void ShowAnalysisHeadings(bool on);
  void PrintBlock(const utilities::PrintBlock &block);

  QButtonGroup *grpHs;
  SightAnalysis analysis_;  // the stored analysis, until the next Analyze runs to its end
  SightAverages averages_;  // the averages of the last Calculate Averages
};

}  // namespace utilities
