// Form21: distance by two bearings, fix by cross bearings and course made good by three
// bearings, three tools in one window, each in its own file (bearings_*.cpp).
#pragma once

#include "piloting/core/bearings.h"
#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"

namespace piloting {

class Form21 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form21";

  Form21();

  platform::Surface &surface() { return *surface_; }

  // Reads the two charted positions of the fix tool into L1, Lo1, L2, Lo2 (degrees; south
  // latitude and east longitude negative).
  void LatLong();

  // Handlers (also run by code).
  void optRel_Click();
  void optTrue_Click();
  void optMag_Click();
  void optComp_Click();
  void cmdClearD_Click();
  void cmdClearF2_Click();
  void cmdClearC_Click();
  void cmdCalculateD_Click();
  void cmdCalculateF2_Click();
  void cmdCalculateC_Click();
  void cmdPrint_Click();

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;

  // Distance by two bearings.
  QLabel *Label1, *lblVesselCourse, *lblCourse, *Label2, *lblB1, *Label3, *lblB2, *Label4,
      *lblDistance, *lblnm, *lblor, *lblSpeed, *lblkn, *lblTime, *lblh, *lblm, *lblLog1, *lblLog1nm,
      *lblLog2, *lblLog2nm, *lblTime1, *lblTime2;
  QGroupBox *frmBearings;
  QRadioButton *optRel, *optTrue, *optMag, *optComp;
  platform::InputBox *txtCourse, *txtBearing1, *txtBearing2, *txtDist, *txtSpeed, *txtTimeh,
      *txtTimem, *txtLog1, *txtLog2, *txtTime1, *txtTime2;
  QPushButton *cmdCalculateD, *cmdClearD;

  // Fix by cross bearings.
  QLabel *Label15, *lblDRL, *lblLDeg, *lblLMin, *lblDRLo, *lblLoDeg, *lblLoMin, *Label16, *Label17,
      *Label24, *Label23, *Label22, *Label21, *Label20, *Label19, *Label25, *Label18, *Label26,
      *Label27, *Label28;
  platform::InputBox *txtL1Deg, *txtL1Min, *txtLo1Deg, *txtLo1Min, *txtL2Deg, *txtL2Min, *txtLo2Deg,
      *txtLo2Min, *txtBg1, *txtBg2;
  QComboBox *cboL1, *cboLo1, *cboL2, *cboLo2;
  QCheckBox *chkReciprocal;
  QPushButton *cmdCalculateF2, *cmdClearF2;
  QLineEdit *txtFixL, *txtFixLo;

  // Course made good by three bearings.
  QLabel *Label5, *Label13, *Label7, *Label11, *Label8, *Label6, *Label9, *Label12, *Label10,
      *Label14;
  platform::InputBox *txtB1, *txtB2, *txtB3, *txtI1, *txtI2;
  QPushButton *cmdCalculateC, *cmdClearC;
  QLineEdit *txtResultCourse;

  QPushButton *cmdPrint;

  // The printed distances, the fix and the course made good.
  platform::Result *resultDistance = nullptr, *resultFix = nullptr, *resultCMG = nullptr;

  // Window values.
  double L1 = 0, Lo1 = 0, L2 = 0, Lo2 = 0;

 protected:
  void Form_Load() override;

 private:
  enum class BearingType { Relative, True, Magnetic, Compass };
  static const platform::Layout &layout();
  void buildControls();
  // Each tool's rules, result and handlers once the rows are built, in the tool's own file.
  void setUpDistance();
  void setUpFix();
  void setUpCourse();
  void SetBearingType(BearingType type);
  bool BearingOutOfRange(const QString &text) const;
  // The interlock of the distance inputs, run by the change of `changed`.
  void Interlock(platform::InputBox *changed);
  void txtTimem_Change();
  // The distance tool's box a message sends the student to; none for None.
  platform::InputBox *DistanceBox(TwoBearingsBox box) const;
  // The fix tool's box a message sends the student to.
  platform::InputBox *FixBox(CrossBearingsBox box) const;
  // The course made good no longer shown (its caption and box hidden, the box emptied).
  void HideResultCourse();
  // The fix no longer shown (its captions, boxes and warning hidden, the boxes emptied).
  void HideFix();
  void ClearSurface();
  static void FitHeight(QLabel *label);

  BearingType type_ = BearingType::Relative;
  bool restoring_ = false;
};

}  // namespace piloting
