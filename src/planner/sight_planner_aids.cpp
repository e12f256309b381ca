// Form2, the sight planner: the helper stars and the best-bodies aid with its held rotation,
// stopped whenever the window is hidden or unloaded.
#include "planner/sight_planner_window.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

#include "numtext/angles.h"
#include "platform/window/result.h"

namespace planner {

void Form2::chkHelper_Click() {
  surface_->ScaleDefault();
  Form2Data &d = data_;
  QCheckBox *classes[3] = {chkFirst, chkSecond, chkThird};
  bool *saved[3] = {&d.SavedShowFirst, &d.SavedShowSecond, &d.SavedShowThird};
  if (chkHelper->isChecked()) {
    for (int k = 0; k < 3; ++k) *saved[k] = classes[k]->isChecked();
    for (QCheckBox *c : classes) {
      c->setChecked(true);
      c->setEnabled(false);
    }
  } else {
    for (int k = 0; k < 3; ++k) {
      classes[k]->setEnabled(true);
      classes[k]->setChecked(*saved[k]);
    }
  }
  RedrawView();
}

void Form2::optOff_Click() {
  StopRotation();
  surface_->ScaleDefault();
  CmdView_Click();
  cmdCW->setEnabled(false);
  cmdCCW->setEnabled(false);
}

void Form2::optTwo_Click() {
  surface_->ScaleDefault();
  // A view refused (no desired time, no such date) draws no lines to turn.
  if (!ViewCommand()) return;
  cmdCW->setEnabled(true);
  cmdCCW->setEnabled(true);
}

void Form2::optThreeBoat_Click() { optTwo_Click(); }
void Form2::optThreeBeach_Click() { optTwo_Click(); }

void Form2::cmdCW_MouseDown(int button) { BestBodies(-1, button); }
void Form2::cmdCCW_MouseDown(int button) { BestBodies(+1, button); }
void Form2::cmdCW_MouseUp() { StopRotation(); }
void Form2::cmdCCW_MouseUp() { StopRotation(); }

void Form2::BestBodies(double sign, int button) {
  Form2Data &d = data_;
  if (button & platform::kLeftButton) {
    d.RotationPause = 92;
    d.RotationStep = static_cast<float>(numtext::Rad(sign));
  }
  if (button & platform::kRightButton) {
    d.RotationPause = 9;
    d.RotationStep = static_cast<float>(numtext::Rad(sign));
  }
  // Before any left or right press there is no step to repeat.
  if (d.RotationStep == 0) return;
  if (!resultChart->standing()) return;
  if (!optTwo->isChecked() && !optThreeBoat->isChecked() && !optThreeBeach->isChecked()) return;
  // A date that does not exist starts nothing (its message once, not at every step).
  d.DateInvalidFlag = false;
  if (!CheckDate()) {
    d.DateInvalidFlag = false;
    return;
  }
  rotatingTwoBody_ = optTwo->isChecked();
  surface_->ScaleDefault();
  d.RotateActive = true;
  DisplayTwilights(LatLong(Inputs()));
  BestBodiesStep();
}

void Form2::BestBodiesStep() {
  Form2Data &d = data_;
  if (!d.RotateActive) return;
  surface_->ScaleDefault();
  surface_->Cls();
  d.ClearTimeOnTwilights = false;
  // A step that cannot draw (the date no longer exists) ends the rotation unturned.
  if (!TwilightStep() || !resultChart->standing()) {
    StopRotation();
    ReleaseRegions();
    return;
  }
  float &angle = rotatingTwoBody_ ? d.TwoBodyAngle : d.ThreeBodyAngle;
  angle += d.RotationStep;  // Single-precision step: a single sum of singles
  DisplayView();
  if (d.RotateActive) RotationTimer->start(d.RotationPause);
}

void Form2::hideEvent(QHideEvent *event) {
  StopRotation();
  platform::Form::hideEvent(event);
}

void Form2::Form_Unload() { StopRotation(); }

}  // namespace planner
