// Form1: the sight reduction window: the inputs of one sight, Reduce Sight, the sight reduction
// form with the law-of-cosines or Polaris box, the time diagram, and Save for Fix.
#pragma once

#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

#include "altitude/altitude_panel.h"
#include "places/place.h"
#include "platform/fields.h"
#include "platform/form.h"
#include "platform/hold_button.h"
#include "platform/layout.h"
#include "platform/surface.h"
#include "platform/zone_panel.h"
#include "sight/core/reduction.h"
#include "sight/core/saved_sights.h"
#include "sight/meridian_projection_window.h"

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

// What the sight reduction window keeps for the whole run: its almanac records, the saved
// sights, and the values the fix window and the meridian projection read.
struct Form1Data : platform::FormData, MeridianDiagramSource {
  SightState State;   // the almanac records and the results of the latest reduction
  SavedSights Store;  // the sights saved for a fix (fifty at most)

  // The latest reduction, as the meridian projection reads it (degrees; south negative).
  double Lat = 0, Hc = 0, ZN = 0, LHA = 0, TotDE = 0;

  // What Save for Fix stores: the snapshot of the latest finished reduction (none before the
  // first, none after latitude by Polaris, and none once an input it read has changed).
  std::optional<SavedSight> Snapshot;

  // The latest reduction stands on the window: printed, and none of its inputs changed since.
  bool Reduced = false;
  bool ReductionStands() const override { return Reduced; }

  // FixData1 to FixData12: the records of the listed sights as the fix window reads them,
  // FixDataRecords[k - 1] for FixDatak; filled by FixData().
  std::array<std::optional<FixDataRecord>, kFixListRows> FixDataRecords;
  const std::optional<FixDataRecord> &FixDataK(int k) const { return FixDataRecords.at(k - 1); }
  // Packs the last listed sights of the store into FixData1 to FixData12.
  void FixData();

  // The number of saved sights.
  int IU() const { return Store.Count(); }

  MeridianDiagramInput MeridianDiagram() const { return {Lat, Hc, ZN, LHA, TotDE}; }
  MeridianDiagramInput MeridianInput() const override { return MeridianDiagram(); }
  // The window's Meridian Diagram command; while the window is closed, the same drawing without
  // opening it. A reduction that no longer stands is not drawn.
  void cmdMerDiag_Click() override;
};

class Form1 : public platform::Form,
              public places::PlaceTarget,
              public altitude::AltitudePanel,
              public platform::ZonePanel {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form1";
  using Data = Form1Data;

  explicit Form1(Form1Data &data);

  Form1Data &data() { return data_; }
  platform::Surface &surface() { return *surface_; }

  // Reads the DR position: Lat, DRLo, LMinStr, LoMinStr.
  void LatLong();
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
  void optLower_Click();
  void optUpper_Click();
  void optCenter_Click();
  void optHorizonNatural_Click();
  void optHorizonArtificial_Click();
  void optHorizonDipShort_Click();
  void optHorizonBubble_Click();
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
  QPointF EqTTextPlace(const QString &text) const;

  Form1Data &data_;
};

}  // namespace sight
