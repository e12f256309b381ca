// Form23: the tide window: the height of tide at a desired time at a subordinate station, laid
// out as the course's tide worksheet, by the calculation, Table 3 or either Rule of Twelfths.
#pragma once

#include <optional>

#include "platform/result.h"
#include "tides/core/tide_height.h"
#include "tides/substation_window.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tides {

// What the tide window keeps for the whole run: its working values and the public values that
// the Vertical Clearances button and the clearance window read.
struct Form23Data : platform::FormData {
  TideWork Work;
  // Calculate has been pressed since the window was loaded or cleared (also a run that stopped
  // at a check).
  bool Flag = false;
  // The predicted height of tide of the latest run that computed one, in tenths.
  float TideHeight() const { return Work.TideHeight; }
  // The height handed to Vertical Clearances: that of the worksheet on the window; none before
  // such a run, after Clear, after a run refused or stopped by a check, and once a box the
  // worksheet read changes.
  std::optional<float> HandedHeight;
};

class Form23 : public platform::FormWith<Form23Data, SubstationWindow> {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form23";

  explicit Form23(Form23Data &data);

  // Handlers.
  void cmdTides_Click();
  void cmdClear_Click();
  void cmdVertical_Click();
  void optCalc_Click();
  void optTable3_Click();
  void optRule_Click();
  void optAltRule_Click();

  // The boxes as the calculation reads them, and the chosen method.
  TideBoxes Boxes() const;
  TideMethod Method() const;
  // The box of a field the calculation writes or sends the student back to.
  platform::InputBox *BoxOf(TideField f) const;

  // ---- Controls, named as the window's controls (with the shared ones) ----
  platform::InputBox *txtTimeHigh, *txtHtHigh, *txtTimeLow, *txtHtLow, *txtTab2HighHour,
      *txtTab2HighMin, *txtTab2HtHigh, *txtTab2LowHour, *txtTab2LowMin, *txtTab2HtLow;
  QGroupBox *fraMethod;
  QRadioButton *optCalc, *optTable3, *optAltRule, *optRule;
  QPushButton *cmdTides, *cmdClear, *cmdVertical;
  // The printed worksheet, with the height handed to Vertical Clearances.
  platform::Result *resultTide = nullptr;

 protected:
  void Form_Load() override;

 private:
  void calculate() override;
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
};

}  // namespace tides
