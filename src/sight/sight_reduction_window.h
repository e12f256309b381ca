// Form1: the sight reduction window: the inputs of one sight, Reduce Sight, the sight reduction
// form with the law-of-cosines or Polaris box, the time diagram, and Save for Fix.
#pragma once

#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

#include "altitude/altitude_panel.h"
#include "places/place.h"
#include "platform/input/fields.h"
#include "platform/input/hold_button.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/zone_panel.h"
#include "sight/core/reduction.h"
#include "sight/core/saved_sights.h"
#include "sight/core/time_diagram.h"
#include "sight/sight_reduction_data.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace platform {
class Result;
}

namespace sight {

class Form1 : public platform::FormWith<Form1Data>,
              public places::PlaceTarget,
              public altitude::AltitudePanel,
              public platform::ZonePanel {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form1";

  explicit Form1(Form1Data &data);

  platform::Surface &surface() { return *surface_; }

  // The inputs of the sight as the controls hold them.
  SightInputs Inputs() const;

  // A stored place: the position, the horizon and the zone description.
  void ApplyPlace(const places::PlaceFields &place) override;

  // Handlers (also run by code, as the student's own choices run them).
  void cmdReduce_Click();
  void cmdSave_Click();
  void cmdFix_Click();
  void cmdMerDiag_Click();
  void cmdPrint_Click();
  void cmdEqT_MouseDown();
  void cmdEqT_MouseUp();

  // The printed reduction (form, box, time diagram): the first change of any input of the
  // sight takes it off and disables Save for Fix and Meridian Diagram until Reduce Sight runs
  // again. The form's layout options re-run the reduction instead.
  platform::Result *worksheet = nullptr;

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;

  QLabel *lblDate, *lblDay, *lblMonth, *lblYear, *lblTime, *lblWE, *lblWEmin, *lblWEsec,
      *lblSightNo, *lblBody, *lblDRL, *lblLDeg, *lblLMin, *lblDRLo, *lblLoDeg, *lblLoMin, *lblM,
      *lblSmallm;

  QComboBox *cboDay, *cboMonth, *cboWE, *cboBody, *cboSun, *cboStars, *cboPlanets, *cboPolaris,
      *cboL, *cboLo;

  platform::InputBox *txtYear, *txtTime, *txtWEMin, *txtWESec, *txtSightNo, *txtLDeg, *txtLMin,
      *txtLoDeg, *txtLoMin;

  QRadioButton *optLower, *optUpper, *optCenter;

  QGroupBox *frmLimb;
  QPushButton *cmdReduce, *cmdSave, *cmdFix, *cmdMerDiag, *cmdPrint;
  platform::HoldButton *cmdEqT;  // reports a press and a release with any mouse button

 protected:
  void Form_Load() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();

  // List and option handlers.
  void cboBody_Click();
  void cboDay_Click();
  void cboMonth_Click();
  void cboLo_Click();
  void frmLimb_Click();
  void optZDAuto_Click();
  void optZDManual_Click();
  void optZDUT_Click();
  void optHoSRForm_Click();
  void optHoParameters_Click();

  // The zone description from the DR longitude (Auto) and the date check.
  void AutoZDCalc();
  void CheckDate();
  void Caution();

  int SelectedBodyItem() const;
  int &BodyNumber() { return data_.State.Place.BodyNumber; }
  void ShowDiagramLabels(bool on);
  void UpdateCommandButtons();
  // The reduction taken off the page: its output, the time diagram's labels and EqT, what Save
  // for Fix would store, and the projection drawn from it.
  void DropReduction();
  void PrintBlock(const TextBlock &block, int nudgeTwips = 0);
  // The steps of Reduce Sight: a refusal before any output (true when refused), the warnings
  // that let it go on, the latitude by Polaris that ran out of its table, the printed form, box
  // and time diagram, and the commands that follow a reduction.
  bool RefusedReduction(const ReduceResult &r);
  void ShowReductionWarnings(const ReduceResult &r);
  void DropPolarisLatitude(const ReduceResult &r);
  void PrintReduction(const ReduceResult &r);
  void OfferReductionCommands(const ReduceResult &r);
  // What the time diagram's labels keep clear of: the window's "M" and "m", the EqT button and
  // every text now printed in the diagram's box.
  TimeDiagramLabelLayout DiagramLabelLayout() const;
};

}  // namespace sight
