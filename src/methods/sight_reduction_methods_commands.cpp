// The sight reduction methods window's frame of every method command and the refusal that
// stops one, the law of cosines, and Clear, Save for Fix, Establish Fix and Meridian Diagram.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "methods/core/law_of_cosines.h"
#include "methods/sight_reduction_methods_window.h"
#include "platform/page/surface.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/window/controls.h"
#include "platform/window/links.h"
#include "platform/window/result.h"
#include "sight/shared/fix_list.h"
#include "sight/shared/meridian_source.h"

namespace methods {

using platform::InputBox;

// ---- The frame of every method ----------------------------------------------------------------

void Form8::RunMethod(const Method &method) {
  // A command raised by a change made inside another command does not run again: the window
  // shows the outer command's result.
  if (running_) return;
  running_ = true;
  struct Reset {
    bool &flag;
    ~Reset() { flag = false; }
  } reset{running_};
  worksheet->begin();

  // The controls of other methods hidden.
  chkDSD->setVisible(method.showDSD);
  if (method.hideSadler) chkSadler->hide();
  platform::ShowAll(method.hide, false);
  // The sight in decimal degrees.
  data_.V = DecimalDegrees(ReadInputs());
  data_.L = data_.V.L;
  data_.Dec = data_.V.Dec;
  data_.LHA = data_.V.LHA;
  data_.Reduced = false;
  // The method's computation, then its worksheet, inside the guard.
  Outcome outcome = Outcome::Stopped;
  const bool ran = platform::Guard(
      method.calculation,
      [&] {
        outcome = method.compute();
        if (outcome == Outcome::Done) method.worksheet();
      },
      this);
  if (!ran || outcome == Outcome::Stopped) {
    // Nothing of the stopped run is shown or handed on, nor any frame of an earlier worksheet.
    PrepareWorksheet({}, true);
    data_.Snapshot.reset();
    cmdSave->hide();
    sight::ReductionDropped(data_);
    return;
  }
  // Save for Fix where the method offers it, and the meridian diagram.
  cmdSave->setVisible(method.offersSave);
  if (!method.offersSave) data_.Snapshot.reset();
  cmdMerDiag->show();
  data_.Reduced = true;
  worksheet->shown();  // Save for Fix, Meridian Diagram and Sadler's technique enabled
}

Form8::Outcome Form8::Refused(const QString &message, bool *abort) {
  if (abort) *abort = true;
  PrepareWorksheet({}, true);
  platform::MsgBox(message);
  return Outcome::Stopped;
}

// ---- The law of cosines ----------------------------------------------------------------------

void Form8::cmdLawOfCosines_Click() {
  LocValues v;
  EPResult ep;
  Method m;
  m.calculation = QStringLiteral("Law of cosines");
  m.offersSave = true;
  m.compute = [&] {
    const Inputs in = ReadInputs();
    try {
      v = LawOfCosines(in, optRound->isChecked() ? LocPrecision::Rounded : LocPrecision::Full);
    } catch (const NoAzimuth &) {
      return Refused(QString::fromUtf8(kNoAzimuthMessage));
    }
    data_.V = v.V;
    data_.L = v.V.L;
    data_.Dec = v.V.Dec;
    data_.LHA = v.V.LHA;
    data_.Htot = v.Htot;
    data_.ZN = v.ZN;
    ep = EstimatedPosition(v.V.L, v.V.Lo, v.ZN, v.Intercept);
    data_.Snapshot = SnapshotLoCSight(in, v);
    return Outcome::Done;
  };
  m.worksheet = [&] { DisplayLOC(v, ep); };
  RunMethod(m);
}

// ---- Clear, Save, Fix, Meridian Diagram, Print ------------------------------------------------

void Form8::ClearWorksheet(bool keepDR) {
  // The reduction goes with the boxes it was worked from.
  worksheet->drop();
  sight::ReductionDropped(data_);
  for (InputBox *b : {txtGHADeg, txtGHAMin, txtDecDeg, txtDecMin, txtHoDeg, txtHoMin})
    b->setText(QString());
  if (!keepDR)
    for (InputBox *b : {txtLDeg, txtLMin, txtLoDeg, txtLoMin}) b->setText(QString());
  txtTime->setText(QString());
  platform::ShowAll(decorations_, false);
  platform::ShowAll({frameNASRUsing, framePrecision}, false);
  {
    // Unticked without running Pub. 229 on the emptied boxes.
    const QSignalBlocker quiet(chkDSD);
    chkDSD->setChecked(false);
  }
  platform::ShowAll({chkDSD, chkSadler, chkInterpolateB, frame211, frame214, Label9}, false);
  surface_->Cls();
  // The cleared reduction is dropped: nothing can save it or draw it any more.
  data_.Snapshot.reset();
  data_.Reduced = false;
  cmdSave->hide();
  cmdMerDiag->setEnabled(false);
  txtGHADeg->setFocus();
}

void Form8::DropWorksheet() {
  platform::ShowAll(decorations_, false);
  Label9->hide();
  surface_->ScaleDefault();
  surface_->Cls();
  data_.Snapshot.reset();
  data_.Reduced = false;
}

void Form8::cmdClear_Click() { ClearWorksheet(false); }
void Form8::cmdClearSome_Click() { ClearWorksheet(true); }

void Form8::cmdSave_Click() {
  if (!data_.Snapshot) return;
  if (data_.Store.Save(*data_.Snapshot) == SavedLoCSights::SaveResult::Full) {
    platform::MsgBox(QString::fromLatin1(kLoCStoreFullMessage));
    return;
  }
  if (data_.Store.SaveCount() > 1) cmdFix->show();
  cmdSave->hide();
}

void Form8::cmdFix_Click() {
  const int rows = data_.Store.SaveCount() >= 2 ? data_.Store.ListRows() : 0;
  platform::ForEachLinked<LoCFixListWindow>([rows](LoCFixListWindow &w) { w.ShowFixList(rows); });
  data_.FixData();
}

void Form8::cmdMerDiag_Click() { data_.cmdMerDiag_Click(); }

}  // namespace methods
