// The sight reduction methods window: its lasting data's Meridian Diagram, the window built and
// its handlers connected, the method buttons' commands and enabled states, and the sight read
// from the boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <utility>

#include "methods/sight_reduction_methods_window.h"
#include "platform/input/fields.h"
#include "platform/system/strings.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/links.h"
#include "platform/window/place_writes.h"
#include "platform/window/result.h"
#include "sight/shared/fix_commands.h"
#include "sight/shared/meridian_source.h"

namespace methods {

using platform::InputBox;
using platform::S;

// ---- The lasting data -------------------------------------------------------------------------

void Form8Data::cmdMerDiag_Click() {
  if (!Reduced) return;
  sight::ShowMeridianDiagram(*this);
  if (Form8 *f = platform::IfOpen<Form8>()) f->cmdMerDiag->setEnabled(false);
}

// ---- The window -------------------------------------------------------------------------------

Form8::Form8(Form8Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("Sight Reduction Methods"), 11700, 6240,
                         platform::Placement::Desktop, 15);

  buildControls();
  connectHandlers();

  worksheet =
      new platform::Result(this, QStringLiteral("resultWorksheet"), [this] { DropWorksheet(); });
  worksheet->watch({txtGHADeg, txtGHAMin, txtDecDeg, txtDecMin, cboDec, txtHoDeg, txtHoMin, txtLDeg,
                    txtLMin, cboL, txtLoDeg, txtLoMin, cboLo, txtTime});
  worksheet->handOn(cmdSave);
  worksheet->handOn(cmdMerDiag);
  worksheet->handOn(chkSadler);
  // A changed input also takes off the projection drawn from this window's reduction.
  connect(worksheet, &platform::Result::dropped, this, [this](QWidget *input) {
    if (input) sight::ReductionDropped(data_);
  });
}

void Form8::connectHandlers() {
  LockMinutes();
  ConnectMethods();
  ConnectOptionReruns();
  ConnectCheckBoxes();
  ConnectClearAndFix();
}

void Form8::LockMinutes() {
  // The minutes boxes that the degrees lock at their maximum: the DR position's emptied, the
  // declination's and Ho's with their text kept. At the lock those degrees are out of range, and
  // held, while the minutes read other than 0 as well: minutes there would be read as an angle
  // past the zenith or the pole, and no command may read 90 degrees 30'.
  txtLDeg->config().lock = {{txtLMin}, 90};
  txtLoDeg->config().lock = {{txtLoMin}, 180};
  const std::pair<InputBox *, InputBox *> keptMinutes[] = {{txtDecDeg, txtDecMin},
                                                           {txtHoDeg, txtHoMin}};
  for (const auto &[degrees, minutes] : keptMinutes) {
    platform::FieldConfig &c = degrees->config();
    c.lock = {{minutes}, 90, false};
    const platform::TextTest beyond = [above = c.outOfRange, at = c.lock.at,
                                       minutes = minutes](const QString &t) {
      return above(t) || (platform::ValOf(t) == at && minutes->value() != 0);
    };
    c.outOfRange = beyond;
    c.keepFocus = beyond;
  }
}

void Form8::ConnectMethods() {
  txtHoDeg->config().afterChange = [this] { UpdateMethodButtons(); };
  txtHoMin->config().afterChange = [this] { UpdateMethodButtons(); };

  // The methods, each under the name of its calculation. A button without a command stays
  // disabled (UpdateMethodButtons).
  const struct {
    QPushButton *button;
    void (Form8::*click)();
    const char *calculation;
  } methods[] = {{cmdLawOfCosines, &Form8::cmdLawOfCosines_Click, "Law of cosines"},
                 {cmdNASR, &Form8::cmdNASR_Click, "NASR"},
                 {cmd249, &Form8::cmd249_Click, "Pub. 249"},
                 {cmd229, &Form8::cmd229_Click, "Pub. 229"},
                 {cmdWeems, &Form8::cmdWeems_Click, "Weems"},
                 {cmd208, &Form8::cmd208_Click, "H.O. 208"},
                 {cmd211, &Form8::cmd211_Click, "H.O. 211"},
                 {cmdSTable, &Form8::cmdSTable_Click, "S-Table"},
                 {cmd214, &Form8::cmd214_Click, "H.O. 214"}};
  for (const auto &m : methods)
    AddMethod(
        m.button, [this, click = m.click] { (this->*click)(); },
        QString::fromLatin1(m.calculation));
}

void Form8::ConnectOptionReruns() {
  // Options re-run their method. Nothing runs while a box keeps the focus, and an option clicked
  // then goes back to what it was: the window's settings show what the worksheet was worked with.
  const std::pair<QRadioButton *, QPushButton *> reruns[] = {{optRound, cmdLawOfCosines},
                                                             {optFull, cmdLawOfCosines},
                                                             {optNATable, cmdNASR},
                                                             {optVLMRTable, cmdNASR},
                                                             {optCompact, cmd211},
                                                             {optOriginal, cmd211},
                                                             {optPepperday, cmdSTable},
                                                             {optFarley, cmdSTable},
                                                             {optd, cmd214},
                                                             {optdt, cmd214},
                                                             {optdtL, cmd214}};
  for (const auto &[option, command] : reruns) {
    if (option->isChecked()) chosen_[option->group()] = option;
    platform::OnClick(option, [this, option = option, command = command] {
      QRadioButton *&chosen = chosen_[option->group()];
      if (platform::CommandRefused(this)) {
        if (chosen && chosen != option) {
          const QSignalBlocker quiet(option), quietToo(chosen);
          chosen->setChecked(true);
        }
        return;
      }
      chosen = option;
      Rerun(command);
    });
  }
}

bool Form8::TickRefused(QCheckBox *check) {
  if (!platform::CommandRefused(this)) return false;
  const QSignalBlocker quiet(check);
  check->setChecked(!check->isChecked());
  return true;
}

void Form8::ConnectCheckBoxes() {
  // Sadler's technique runs on the latest H.O. 211 reduction; Always use DSD and Interpolate
  // Table B re-run their method.
  platform::OnClick(chkSadler, [this] {
    if (!TickRefused(chkSadler)) chkSadler_Click();
  });
  platform::OnClick(chkDSD, [this] {
    if (!TickRefused(chkDSD)) Rerun(cmd229);
  });
  platform::OnClick(chkInterpolateB, [this] {
    if (!TickRefused(chkInterpolateB)) Rerun(cmdWeems);
  });
}

void Form8::ConnectClearAndFix() {
  platform::OnCommand(cmdClear, [this] { cmdClear_Click(); });
  platform::OnCommand(cmdClearSome, [this] { cmdClearSome_Click(); });
  sight::ConnectFixCommands(this);
}

void Form8::Form_Load() {
  for (QComboBox *c : {cboDec, cboL, cboLo}) c->setCurrentIndex(0);
  // The saved sights outlast the window: with two or more, the fix can be reached at once.
  cmdFix->setVisible(data_.Store.SaveCount() > 1);
  // The boxes are back at their design values: the last reduction no longer stands.
  data_.Snapshot.reset();
  if (data_.Reduced) {
    data_.Reduced = false;
    sight::ReductionDropped(data_);
  }
}

void Form8::AddMethod(QPushButton *button, std::function<void()> command,
                      const QString &calculation) {
  commands_[button] = command;
  platform::OnCommand(button, std::move(command), calculation);
  UpdateMethodButtons();
}

void Form8::Rerun(QPushButton *button) {
  const auto it = commands_.find(button);
  // A command the Ho boxes have disabled is not run by its options either.
  if (it == commands_.end() || !button->isEnabled() || platform::CommandBlocked(this)) return;
  it->second();
}

void Form8::UpdateMethodButtons() {
  const MethodButtons allowed = MethodButtonsFor(S(txtHoDeg->text()), S(txtHoMin->text()));
  for (QPushButton *b :
       {cmdLawOfCosines, cmdNASR, cmd249, cmd229, cmdWeems, cmd211, cmd214, cmd208, cmdSTable}) {
    bool on = commands_.count(b) > 0;
    if (b == cmdLawOfCosines) on = on && allowed.LawOfCosines;
    if (b == cmdNASR) on = on && allowed.NASR;
    if (b == cmd229) on = on && allowed.Pub229;
    b->setEnabled(on);
  }
}

void Form8::ApplyPlace(const places::PlaceFields &place) {
  platform::WritePlacePosition(place, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo);
}

InputBox *Form8::BoxOf(Box b) const {
  switch (b) {
    case Box::GHADeg: return txtGHADeg;
    case Box::GHAMin: return txtGHAMin;
    case Box::DecDeg: return txtDecDeg;
    case Box::DecMin: return txtDecMin;
    case Box::HoDeg: return txtHoDeg;
    case Box::HoMin: return txtHoMin;
    case Box::LDeg: return txtLDeg;
    case Box::LMin: return txtLMin;
    case Box::LoDeg: return txtLoDeg;
    case Box::LoMin: return txtLoMin;
    case Box::Time: break;
  }
  return txtTime;
}

Inputs Form8::ReadInputs() const {
  Inputs in;
  const InputBox *const boxes[kBoxCount] = {txtGHADeg, txtGHAMin, txtDecDeg, txtDecMin,
                                            txtHoDeg,  txtHoMin,  txtLDeg,   txtLMin,
                                            txtLoDeg,  txtLoMin,  txtTime};
  for (int i = 0; i < kBoxCount; ++i)
    if (boxes[i]) in.Text(static_cast<Box>(i)) = S(boxes[i]->text());
  if (cboDec) in.DecName = platform::ListHemisphere(cboDec);
  if (cboL) in.LName = platform::ListHemisphere(cboL);
  if (cboLo) in.LoName = platform::ListHemisphere(cboLo);
  return in;
}

}  // namespace methods

#include "moc_sight_reduction_methods_window.cpp"
