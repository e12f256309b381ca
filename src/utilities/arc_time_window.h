// Form10: Arc-Time, LMT-ZT Conversion: arc to time or time to arc, and local mean time to zone
// time or back from the longitude and its zone meridian, at one press of Convert.
#pragma once

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "utilities/core/arc_time.h"

class QButtonGroup;

namespace platform {
class Result;
}

namespace utilities {

class Form10 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form10";
  Form10();

  platform::Surface &surface() { return *surface_; }

  void cmdConvert_Click();
  // Clears the window surface and prints the results of the last Convert.
  void Display();
  void cmdPrint_Click();

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;
  QGroupBox *Frame1, *Frame2;
  QRadioButton *optArcToTime, *optTimeToArc, *optLMTtoZT, *optZTtoLMT;
  QLabel *lblArc, *lblDeg, *lblMin, *lblTime, *lblLMT, *lblZT, *lblLo, *lblLoDeg, *lblLoMin;
  platform::InputBox *txtDeg, *txtMin, *txtTime, *txtTime2, *txtLoDeg, *txtLoMin;
  QComboBox *cboLo;
  QPushButton *cmdConvert, *cmdPrint;
  // The printed conversions, taken off at a change of any input.
  platform::Result *resultConversion;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void optArcToTime_Click();
  void optTimeToArc_Click();
  void optLMTtoZT_Click();
  void optZTtoLMT_Click();
  void ShowArc(bool on);

  QButtonGroup *grpArcTime, *grpLmtZt;
  ArcTimeDisplay results_;  // the results of the last Convert
};

}  // namespace utilities
