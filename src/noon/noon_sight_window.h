// Form5: the noon sight window: the zone time of local apparent noon, the latitude by the Sun's
// meridian altitude with its worksheet, the longitude from the observed time of noon, and the
// meridian diagram.
#pragma once

#include <QPushButton>

#include <vector>

#include "altitude/altitude_panel.h"
#include "noon/core/lan_time.h"
#include "noon/core/meridian_diagram.h"
#include "noon/core/noon_sight.h"
#include "noon/core/noon_state.h"
#include "places/place.h"
#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/zone_panel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace platform {
class Result;
}

namespace noon {

class Form5 : public platform::Form,
              public places::PlaceTarget,
              public altitude::AltitudePanel,
              public platform::ZonePanel {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form5";

  Form5();

  platform::Surface &surface() { return *surface_; }
  // What the window keeps while it is open.
  NoonState &state() { return state_; }
  // The inputs as the controls hold them.
  NoonInputs Inputs() const;

  // A stored place: the DR position, the horizon and the zone description.
  void ApplyPlace(const places::PlaceFields &place) override;

  // Commands (also run by code, as the options run the noon sight).
  void cmdLAN_Click();
  void cmdNoonSight_Click();
  void cmdPrint_Click();

  // The meridian diagram for the latest noon sight.
  void DisplayMeridianDiagram(const MeridianDiagram &d);

  // The two results of the window, both printed on its surface. The time of LAN reads the date,
  // the DR longitude and the zone description; the noon sight reads every input but the form
  // options (which run it again). The first change of an input takes its result off; Get Zone
  // Time of LAN writing the observed time takes off the noon sight that read it.
  platform::Result *lan = nullptr;
  platform::Result *noonSight = nullptr;

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;

  QLabel *lblDate, *lblDay, *lblMonth, *lblYear, *lblDRLo, *lblLoDeg, *lblLoMin, *lblSelectZD,
      *lblTime, *lblDRLDeg, *lblDRLMin;
  // The meridian diagram's labels.
  QLabel *lblN, *lblS, *lblZ, *lblEquator, *lbl50N, *lbl50S;
  // The meridian diagram's scale: Line6 down it and Line9 to Line19 across it.
  QFrame *Line6, *Line9, *Line10, *Line11, *Line12, *Line13, *Line14, *Line15, *Line16, *Line17,
      *Line18, *Line19;

  QComboBox *cboDay, *cboMonth, *cboLo, *cboDRL;

  platform::InputBox *txtYear, *txtLoDeg, *txtLoMin, *txtTime, *txtDRLDeg, *txtDRLMin;

  QRadioButton *optLower, *optUpper, *optCenter, *optAzN, *optAzS, *optDRL, *optNew, *optOld;

  QGroupBox *frmLimb, *frmAtLAN;
  QPushButton *cmdLAN, *cmdNoonSight, *cmdPrint;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void Form_Initialize();

  // Handlers of the lists, the check box and the options.
  void cboDay_Click();
  void cboMonth_Click();
  void cboLo_Click();
  void cboZDm_Click();
  void chkDST_Click();
  void optZDAuto_Click();
  void optZDManual_Click();
  void optZDUT_Click();
  void optAzN_Click();
  void optAzS_Click();
  void optDRL_Click();
  void FormOption_Click();  // optHoSRForm, optHoParameters, optNew, optOld
  void txtTime_Change();
  bool TimeKeepsFocus(const QString &text) const;

  // The window's own procedures.
  void AutoZDCalc();
  void CheckDate();
  void ClearNoonResults();
  // The results taken off the page: the time of LAN with everything printed; the noon sight
  // with its diagram, the time of LAN box staying while that result stands.
  void DropLAN();
  void DropNoonSight();
  void Caution();
  void PrintBlock(const TextBlock &block);

  void ShowNoonCommand(bool on);
  void ShowOldFormControls(bool on);
  void ShowNewFormControls(bool on);
  // What placing the diagram's printed labels needs: the surface's font measured in twips and
  // the texts of the form's own labels now shown.
  DiagramLabelLayout DiagramLabelLayoutOf() const;
  void EnableDRLatitude(bool on);

  NoonState state_;
  TextBlock lanBox_;  // the TIME OF LAN box of the standing time of LAN
  QButtonGroup *grpForm;
};

}  // namespace noon
