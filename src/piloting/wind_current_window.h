// Form13: the wind and current window: the course to steer and speed of advance, the course to
// steer and speed required, or the course and speed made good, with current and leeway.
#pragma once

#include <array>

#include "piloting/core/wind_current.h"
#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"

namespace piloting {

class Form13 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form13";

  Form13();

  platform::Surface &surface() { return *surface_; }

  // The inputs as the controls hold them.
  WindCurrentInputs Inputs() const;

  // Handlers (also run by code).
  void Form_Initialize();
  void optCTSSOA_Click();
  void optCTSPLC_Click();
  void optCMGSMG_Click();
  void cmdCalculate_Click();
  void cmdClear_Click();
  void cmdPrint_Click();

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;
  QGroupBox *Frame1;
  QRadioButton *optCTSSOA, *optCTSPLC, *optCMGSMG;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
      *Label11, *Label12, *Label13, *Label14, *Label15, *lblDCT, *lblST;
  platform::InputBox *txtDC, *txtCS, *txtSet, *txtDrift, *txtDriftAngle;
  QComboBox *cboWind;
  QPushButton *cmdCalculate, *cmdClear, *cmdPrint;

  // The printed lines of each problem (resultCTSSOA, resultCTSPLC, resultCMGSMG).
  platform::Result *ResultOf(CurrentProblem problem) const;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void txtDriftAngle_Change();

  std::array<platform::Result *, 3> results_{};
};

}  // namespace piloting
