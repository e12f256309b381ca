// Form23: the tide window: the height of tide at a desired time at a subordinate station, laid
// out as the course's tide worksheet, by the calculation, Table 3 or either Rule of Twelfths.
#pragma once

#include "platform/window/result.h"
#include "tides/core/tide_height.h"
#include "tides/substation_window.h"
#include "tides/tide_data.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tides {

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
