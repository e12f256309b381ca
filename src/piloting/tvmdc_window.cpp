#include "piloting/tvmdc_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

#include "numtext/bounds.h"
#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/input/focus_hold.h"
#include "platform/page/printing.h"
#include "platform/system/clock.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

using platform::InputBox;

namespace {

// A corrected variation above 99 degrees.
QColor LargeVariationBackColor() { return platform::ColorFromNumber(51455); }

using platform::Q;

}  // namespace

// ---- The boxes of the left section ------------------------------------------------------------

void HeadingBox::keyPressEvent(QKeyEvent *event) {
  // While another box holds the focus for its value, an edit is refused before the window sees
  // the key: nothing is recomputed from it.
  if (focusHold().KeyRefused(event)) {
    event->accept();
    return;
  }
  const bool take = !beforeKey || beforeKey(event);
  if (take)
    InputBox::keyPressEvent(event);
  else
    event->accept();  // discarded, without a beep
  if (afterKey) afterKey(event);
}

void HeadingBox::focusOutEvent(QFocusEvent *event) {
  InputBox::focusOutEvent(event);
  if (!left || platform::FocusHold::IsOwnFocusChange(event->reason())) return;
  left();
}

// ---- The window -------------------------------------------------------------------------------

Form17::Form17() {
  platform::DesignWindow(*this, QStringLiteral("TVMDC"), 8160, 3480);
  buildControls();
  connectHandlers();
  Form_Initialize();
}

void Form17::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  const std::pair<HeadingBox *, Box> boxes[] = {{txtTrue, Box::True},
                                                {txtVariation, Box::Variation},
                                                {txtMagnetic, Box::Magnetic},
                                                {txtDeviation, Box::Deviation},
                                                {txtCompass, Box::Compass}};
  for (const auto &[b, which] : boxes) {
    const Box w = which;
    const QString name = b->objectName();
    b->beforeKey = [this, w](QKeyEvent *e) {
      inKey_ = true;
      return TakesKey(w, e);
    };
    b->afterKey = [this, w, name](QKeyEvent *e) {
      inKey_ = false;
      platform::Guard(
          name, [&] { KeyDone(w); }, this);
      // Enter: the student is done with the heading.
      if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) TellRefusedRows();
    };
    // Left for another control: told once the focus change has finished.
    b->left = [this] { QTimer::singleShot(0, this, [this] { TellRefusedRows(); }); };
    // A heading box's text changed by the student (a key, a paste) is a heading typed: the box
    // tells so before its change handlers run. A text pasted from the box's menu is taken as
    // typed: the others follow it.
    connect(b, &QLineEdit::textEdited, this, [this, w, name] {
      if (w == Box::True || w == Box::Magnetic || w == Box::Compass) typedHeading_ = w;
      if (!inKey_)
        platform::Guard(
            name, [&] { KeyDone(w); }, this);
    });
  }
  connect(txtDeviation, &QLineEdit::textChanged, this, [this] { DeviationLetterFollowsBox(); });
  txtMagnetic->config().afterChange = [this] { txtMagnetic_Change(); };
  txtCompass->config().afterChange = [this] { txtCompass_Change(); };

  OnClick(cboV, [this] { cboV_Click(); });
  OnClick(cboD, [this] { cboD_Click(); });
  OnClick(chkDev, [this] { chkDev_Click(); });
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));

  for (InputBox *b : {txtCVDeg, txtCVMin, txtCY, txtChange, txtYI})
    b->config().afterChange = [this] { CorrectedVariation(); };
  OnClick(cboCV, [this] { CorrectedVariation(); });
  OnClick(cboIncDec, [this] { CorrectedVariation(); });
}

void Form17::Form_Initialize() {
  untold_.reset();
  toldHeading_.clear();
  typedHeading_.reset();
  Empty({txtTrue, txtMagnetic, txtCompass, txtVariation, txtDeviation});
  values_ = CompassValues{};
  MagneticDriven = false;
  CompassDriven = false;
}

void Form17::Form_Load() {
  platform::SelectListText(cboV, QStringLiteral("W "));
  platform::SelectListText(cboD, QStringLiteral("W "));
  platform::SelectListText(cboCV, QStringLiteral("W "));
  platform::SelectListText(cboIncDec, QStringLiteral("Increasing"));
  txtYI->setText(QString::number(platform::Today().year()));
  Empty({txtTrue, txtMagnetic, txtCompass, txtVariation, txtDeviation});
  values_ = CompassValues{};
  typedHeading_.reset();
  MagneticDriven = false;
  CompassDriven = false;
}

// Clear: the five boxes emptied, the stored values 0. The emptying interpolates nothing, so no
// box is refilled by the deviation table.
void Form17::cmdClear_Click() { Form_Initialize(); }

// Empties boxes without the interpolation their change would run with the table in use (their
// range test still runs: an empty box is in range).
void Form17::Empty(std::initializer_list<HeadingBox *> boxes) {
  const bool was = emptying_;
  emptying_ = true;
  for (HeadingBox *b : boxes) b->setText(QString());
  emptying_ = was;
}

void Form17::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// ---- Helpers ----------------------------------------------------------------------------------

bool Form17::TableInUse() const { return chkDev->isChecked(); }

void Form17::DeviationLetterFollowsBox() {
  if (TableInUse() && txtDeviation->text().isEmpty()) cboD->setCurrentIndex(-1);
}

// Whether the headings shown follow from one the student typed: the heading box last typed into
// holds text. While none does (a variation typed into an empty section writes Magnetic 000 from
// the empty box), the headings are no course or bearing of the student's.
bool Form17::HeadingTyped() const {
  return typedHeading_ && !BoxOf(*typedHeading_)->text().isEmpty();
}

void Form17::SetTableInUse(bool on) { chkDev->setChecked(on); }
Carry Form17::Direction() const { return optUp->isChecked() ? Carry::Up : Carry::Down; }

HeadingBox *Form17::BoxOf(Box which) const {
  switch (which) {
    case Box::True: return txtTrue;
    case Box::Variation: return txtVariation;
    case Box::Magnetic: return txtMagnetic;
    case Box::Deviation: return txtDeviation;
    case Box::Compass: return txtCompass;
  }
  return txtTrue;
}

float &Form17::ValueOf(Box which) {
  switch (which) {
    case Box::True: return values_.True;
    case Box::Variation: return values_.Variation;
    case Box::Magnetic: return values_.Magnetic;
    case Box::Deviation: return values_.Deviation;
    case Box::Compass: return values_.Compass;
  }
  return values_.True;
}

// The signed value of the variation or deviation box.
float Form17::SignedBox(Box which) const {
  if (which == Box::Variation) return Signed(txtVariation->value(), platform::ListHemisphere(cboV));
  return Signed(txtDeviation->value(), platform::ListHemisphere(cboD));
}

void Form17::RangeTest(InputBox *box) {
  box->setBackColor(platform::NormalBackColor());
  box->TestRange();
}

// ---- Keys -------------------------------------------------------------------------------------

// Whether one of the five boxes takes a key: a digit it has room for (a selection the digit
// replaces counts as gone) and Backspace; the deviation box takes nothing while the table gives
// the deviation. Every other typed character is discarded without a beep; moving keys, Delete,
// the window's access keys and the standard editing keys (a paste through the box's filter) go
// on as in every box, and the other boxes follow what they change as they follow a typed digit.
bool Form17::TakesKey(Box which, QKeyEvent *event) const {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::AltModifier) return true;
  if (which == Box::Deviation && TableInUse()) return false;
  if (platform::IsEditingKey(event)) return true;
  const QString typed = event->text();
  const bool backspace = key == Qt::Key_Backspace;
  const bool character =
      backspace || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
      (!typed.isEmpty() && (typed.at(0).isPrint() || (mods & Qt::ControlModifier)));
  if (!character) return true;
  if (backspace) return true;
  HeadingBox *box = BoxOf(which);
  const bool digit = !(mods & Qt::ControlModifier) && typed.size() == 1 &&
                     typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9');
  const int kept = static_cast<int>(box->text().length() - box->selectedText().length());
  return digit && kept < box->config().maxLength;
}

// After every key: the box's stored value is the value its text shows (Backspace and Delete
// included), and the box's recomputation runs. Single-precision step: the box's number is
// stored rounded to a single.
void Form17::KeyDone(Box which) {
  ValueOf(which) = which == Box::Variation || which == Box::Deviation
                       ? SignedBox(which)
                       : static_cast<float>(BoxOf(which)->value());
  Recompute(which);
}

void Form17::Recompute(Box which) {
  switch (which) {
    case Box::True: FromTrue(); break;
    case Box::Variation: VariationChanged(); break;
    case Box::Magnetic: FromMagnetic(); break;
    case Box::Deviation: DeviationChanged(); break;
    case Box::Compass: FromCompass(); break;
  }
}

// ---- The recomputations -----------------------------------------------------------------------

// A heading above 359 is refused by its box, which reports it: it is not carried into the other
// boxes. An empty heading box is no heading either: it is not read as 0. The headings that would
// follow from it, and the deviation the table would give for them, are emptied, so no box shows
// a figure worked from it (nor one left from an earlier heading). True when `source` is so.
bool Form17::RefusedHeading(HeadingBox *source) {
  if (source->value() <= numtext::kMaxWholeDirection && !source->text().isEmpty()) return false;
  untold_.reset();
  for (HeadingBox *b : {txtTrue, txtMagnetic, txtCompass})
    if (b != source) Empty({b});
  if (TableInUse()) Empty({txtDeviation});
  return true;
}

void Form17::FromTrue() {
  if (RefusedHeading(txtTrue)) return;
  piloting::FromTrue(values_, SignedBox(Box::Variation), SignedBox(Box::Deviation));
  txtMagnetic->setText(Q(HeadingText(values_.Magnetic)));
  // With the table, the Magnetic box's change handler gives Deviation and Compass.
  if (TableInUse()) return;
  txtCompass->setText(Q(HeadingText(values_.Compass)));
}

// With the table, the Magnetic box's change handler has already interpolated Deviation and
// Compass from it: True follows through the variation.
void Form17::FromMagnetic() {
  if (RefusedHeading(txtMagnetic)) return;
  piloting::FromMagnetic(values_, SignedBox(Box::Variation), SignedBox(Box::Deviation));
  txtTrue->setText(Q(HeadingText(values_.True)));
  if (!TableInUse()) txtCompass->setText(Q(HeadingText(values_.Compass)));
}

// With the table, the Compass box's change handler has already interpolated Deviation and
// Magnetic (or emptied them for a compass heading out of range): True follows.
void Form17::FromCompass() {
  if (RefusedHeading(txtCompass)) return;
  if (TableInUse() && txtMagnetic->text().isEmpty()) {
    Empty({txtTrue});
    return;
  }
  piloting::FromCompass(values_, SignedBox(Box::Variation), SignedBox(Box::Deviation));
  txtTrue->setText(Q(HeadingText(values_.True)));
  if (!TableInUse()) txtMagnetic->setText(Q(HeadingText(values_.Magnetic)));
}

void Form17::VariationChanged() {
  if (RefusedHeading(Direction() == Carry::Down ? txtTrue : txtMagnetic)) return;
  piloting::VariationChanged(values_, Direction(), txtMagnetic->value(), TableInUse());
  txtTrue->setText(Q(HeadingText(values_.True)));
  txtMagnetic->setText(Q(HeadingText(values_.Magnetic)));
  if (TableInUse()) return;
  txtDeviation->setText(Q(MagnitudeText(values_.Deviation, "##")));
  txtCompass->setText(Q(HeadingText(values_.Compass)));
}

void Form17::DeviationChanged() {
  if (TableInUse()) return;
  if (RefusedHeading(Direction() == Carry::Down ? txtMagnetic : txtCompass)) return;
  piloting::DeviationChanged(values_, Direction());
  txtTrue->setText(Q(HeadingText(values_.True)));
  txtVariation->setText(Q(MagnitudeText(values_.Variation, "###")));
  txtMagnetic->setText(Q(HeadingText(values_.Magnetic)));
  txtCompass->setText(Q(HeadingText(values_.Compass)));
}

void Form17::cboV_Click() {
  values_.Variation = SignedBox(Box::Variation);
  VariationChanged();
}

void Form17::cboD_Click() {
  if (TableInUse()) return;
  values_.Deviation = SignedBox(Box::Deviation);
  DeviationChanged();
}

// ---- Corrected variation ----------------------------------------------------------------------

void Form17::CorrectedVariation() {
  ChartVariationInputs in;
  in.Degrees = txtCVDeg->value();
  in.Minutes = txtCVMin->value();
  in.Name = platform::ListHemisphere(cboCV);
  in.ChartYear = txtCY->value();
  in.AnnualChange = txtChange->value();
  in.Change = platform::ListValue(cboIncDec, ParseAnnualChange);
  in.YearOfInterest = txtYI->value();
  const std::optional<CorrectedVariationResult> r = piloting::CorrectedVariation(in);
  // An annual change too large for the rule (already reported out of range) gives no result.
  const bool large = !r || r->Large;
  txtEW->setText(r ? Q(r->Name) : QString());
  for (QLineEdit *d : {txtCorrVar, txtEW})
    platform::SetBackColor(d, large ? LargeVariationBackColor() : platform::NormalBackColor());
  txtCorrVar->setText(r ? Q(r->Text) : QString());
}

}  // namespace piloting

#include "moc_tvmdc_window.cpp"
