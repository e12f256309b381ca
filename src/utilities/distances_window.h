// Form14: Distances: distance of the horizon, geographical range of visibility, and distance
// off an object by a vertical sextant angle in three arrangements.
#pragma once

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "utilities/core/distances.h"

namespace platform {
class Result;
}

namespace utilities {

class Form14 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form14";
  Form14();

  platform::Surface &surface() { return *surface_; }

  // The method and the boxes as the reading of the heights and the angle takes them.
  DistanceInputs Inputs() const;
  // Reads and converts both heights; reads hs and the index error and reduces the angle.
  Heights HeightConversion() const;
  VerticalAngle AltitudeCorrection(double dip);

  void cmdCalculate_Click();
  void optDistHorizon_Click();
  void optGeogRange_Click();
  void optVertWaterTop_Click();
  void optVertWaterSea_Click();
  void optVertSeaTop_Click();
  void optHsDMm_Click();
  void optHsDMS_Click();
  void cmdPrint_Click();

  platform::Surface *surface_ = nullptr;
  QGroupBox *frameSelect;
  QRadioButton *optDistHorizon, *optGeogRange, *optVertWaterTop, *optVertWaterSea, *optVertSeaTop;
  QLabel *lblHE, *lblHo, *lblHs, *lblHsDeg, *lblHsMin, *lblHsSec, *lblIE, *lblIEdeg, *lblIEmin,
      *lblIESec, *lblHsFormat;
  platform::InputBox *txtHE, *txtHO, *txtHsDeg, *txtHsMin, *txtHsSec, *txtIEdeg, *txtIEmin,
      *txtIESec;
  QComboBox *cboHE, *cboHO, *cboIE;
  QRadioButton *optHsDMm, *optHsDMS;
  QPushButton *cmdCalculate, *cmdPrint;
  // The printed distance, taken off at a change of any input.
  platform::Result *resultDistance;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void MethodChosen(bool he, bool ho, bool angle);
  void ShowSeconds(bool on);
  DistanceMethod Method() const;
};

}  // namespace utilities
