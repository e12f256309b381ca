#include "piloting/tvmdc_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

#include "numtext/numtext.h"
#include "piloting/deviation_table_source.h"
#include "piloting/deviation_window.h"
#include "platform/build.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/guard.h"
#include "platform/layout.h"
#include "platform/links.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/strings.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;

namespace {

using platform::kBoxHeight;
constexpr int kRowTop = 600;  // the True row
constexpr int kTvmdcRowPitch = 420;
constexpr int kRightLeft = 4200;  // the chart data section

// A corrected variation above 99 degrees.
QColor LargeVariationBackColor() { return platform::ColorFromNumber(51455); }

using platform::Q;

// The two arrows of the direction frame: down under the left option, up under the right one.
class DirectionArrows : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2));
    const int top = 4, bottom = height() - 4;
    const int left = width() / 4, right = 3 * width() / 4;
    p.drawLine(left, top, left, bottom);
    p.drawLine(left, bottom, left - 6, bottom - 10);
    p.drawLine(left, bottom, left + 6, bottom - 10);
    p.drawLine(right, top, right, bottom);
    p.drawLine(right, top, right - 6, top + 10);
    p.drawLine(right, top, right + 6, top + 10);
  }
};

}  // namespace

// ---- The boxes of the left section ------------------------------------------------------------

void HeadingBox::keyPressEvent(QKeyEvent *event) {
  const bool take = !beforeKey || beforeKey(event);
  if (take)
    InputBox::keyPressEvent(event);
  else
    event->accept();  // discarded, without a beep
  if (afterKey) afterKey(event);
}

void HeadingBox::focusOutEvent(QFocusEvent *event) {
  InputBox::focusOutEvent(event);
  const Qt::FocusReason r = event->reason();
  if (!left || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason ||
      platform::MsgBoxShowing())
    return;
  left();
}

// ---- The window -------------------------------------------------------------------------------

Form17::Form17() {
  platform::DesignWindow(*this, QStringLiteral("TVMDC"), 8160, 3480);
  buildControls();
  connectHandlers();
  Form_Initialize();
}

namespace {

using platform::Control, platform::FieldConfig;

constexpr int Row(int k) { return kRowTop + k * kTvmdcRowPitch; }
constexpr int kChartColumn = kRightLeft + 1500;  // the boxes of the chart data

// A heading box of the left section, of its own class (configured by its row).
QWidget *MakeHeadingBox(QWidget *parent, const QString &name, const QString &) {
  return new HeadingBox(parent, name, FieldConfig{});
}

QWidget *MakeArrows(QWidget *parent, const QString &, const QString &) {
  auto *arrows = new DirectionArrows(parent);
  arrows->setAttribute(Qt::WA_TransparentForMouseEvents);
  return arrows;
}

// The keys of the five boxes go through the window first: no beep for a refused key.
FieldConfig HeadingField(int maxLength) {
  FieldConfig config = platform::WholeNumberField(maxLength);
  config.beep = false;
  return config;
}

// True is tested against 359 by the box's own change handler.
FieldConfig TrueField() {
  FieldConfig config = HeadingField(3);
  config.outOfRange = platform::Above(359);
  config.keepFocus = platform::Above(359);
  return config;
}

// Magnetic and Compass test their range in the window's own handlers, which the deviation
// table's interpolation guards against writing back.
FieldConfig HandledHeadingField() {
  FieldConfig config = HeadingField(3);
  config.afterChangeOnly = true;
  config.keepFocus = platform::Above(359);
  return config;
}

// Variation and deviation have no change handler.
FieldConfig CorrectionField(int maxLength) {
  return platform::WithoutChange(HeadingField(maxLength));
}

// The names of a variation or deviation.
QStringList WestEast() { return {"W ", "E "}; }
// The ways the variation changes.
QStringList Changes() { return {"Increasing", "Decreasing"}; }

// The left section: the direction, the five rows and Clear; the table box above them.
platform::Layout HeadingRows() {
  using namespace platform;
  using K = Kind;
  using W = Form17;
  return platform::Joined(
      {{{.kind = K::Check,
         ZEN_NAMED(W, chkDev),
         .left = 120,
         .top = 90,
         .width = 3000,
         .height = 255,
         .text = "Use Small Deviation Table",
         .tab = 19,
         .small = false},
        {.kind = K::PrintButton, ZEN_NAMED(W, cmdPrint), .left = 7740, .top = 60, .tab = 18},

        // The direction frame with its two options and arrows.
        {.kind = K::Frame,
         ZEN_NAMED(W, Frame1),
         .left = 120,
         .top = kRowTop - 120,
         .width = 1080,
         .height = 2160,
         .text = "  Direction"}},
       platform::InFrame(In(&W::Frame1), {{.kind = K::Option,
                                           ZEN_NAMED(W, optDown),
                                           .left = 180,
                                           .top = 270,
                                           .width = 300,
                                           .height = 255,
                                           .tip = "True to Compass",
                                           .tab = 15,
                                           .small = false},
                                          {.kind = K::Option,
                                           ZEN_NAMED(W, optUp),
                                           .left = 660,
                                           .top = 270,
                                           .width = 300,
                                           .height = 255,
                                           .tip = "Compass to True",
                                           .tab = 16,
                                           .small = false},
                                          {.kind = K::Custom,
                                           .name = nullptr,
                                           .left = 60,
                                           .top = 600,
                                           .width = 960,
                                           .height = 1440,
                                           .make = MakeArrows}}),
       {// The five rows.
        {.kind = K::Label, ZEN_NAMED(W, lblTrue), .left = 1380, .top = Row(0) + 30, .text = "True"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtTrue),
         .left = 2280,
         .top = Row(0),
         .width = 540,
         .height = kBoxHeight,
         .tip = "Range 0 to 359",
         .tab = 1,
         .config = TrueField(),
         .make = MakeHeadingBox},
        {.kind = K::Label,
         ZEN_NAMED(W, lblVariation),
         .left = 1380,
         .top = Row(1) + 30,
         .text = "Variation"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtVariation),
         .left = 2280,
         .top = Row(1),
         .width = 540,
         .height = kBoxHeight,
         .tip = "Range 0 to 99",
         .tab = 2,
         .config = CorrectionField(2),
         .make = MakeHeadingBox},
        {.kind = K::List,
         ZEN_NAMED(W, cboV),
         .left = 3060,
         .top = Row(1),
         .width = 600,
         .tab = 11,
         .items = WestEast()},
        {.kind = K::Label,
         ZEN_NAMED(W, lblMagnetic),
         .left = 1380,
         .top = Row(2) + 30,
         .text = "Magnetic"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtMagnetic),
         .left = 2280,
         .top = Row(2),
         .width = 540,
         .height = kBoxHeight,
         .tip = "Range 0 to 359",
         .tab = 3,
         .config = HandledHeadingField(),
         .make = MakeHeadingBox},
        {.kind = K::Label,
         ZEN_NAMED(W, lblDeviation),
         .left = 1380,
         .top = Row(3) + 30,
         .text = "Deviation"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtDeviation),
         .left = 2280,
         .top = Row(3),
         .width = 540,
         .height = kBoxHeight,
         .tip = "Range 0 to 9",
         .tab = 4,
         .config = CorrectionField(1),
         .make = MakeHeadingBox},
        {.kind = K::List,
         ZEN_NAMED(W, cboD),
         .left = 3060,
         .top = Row(3),
         .width = 600,
         .tab = 12,
         .items = WestEast()},
        {.kind = K::Label,
         ZEN_NAMED(W, lblCompass),
         .left = 1380,
         .top = Row(4) + 30,
         .text = "Compass"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtCompass),
         .left = 2280,
         .top = Row(4),
         .width = 540,
         .height = kBoxHeight,
         .tip = "Range 0 to 359",
         .tab = 5,
         .config = HandledHeadingField(),
         .make = MakeHeadingBox},
        {.kind = K::Label, .left = 2840, .top = Row(0), .text = "°"},
        {.kind = K::Label, .left = 2840, .top = Row(1), .text = "°"},
        {.kind = K::Label, .left = 2840, .top = Row(2), .text = "°"},
        {.kind = K::Label, .left = 2840, .top = Row(3), .text = "°"},
        {.kind = K::Label, .left = 2840, .top = Row(4), .text = "°"},

        {.kind = K::Button,
         ZEN_NAMED(W, cmdClear),
         .left = 2280,
         .top = Row(4) + 480,
         .width = 1095,
         .height = 360,
         .text = "&Clear",
         .tab = 17},
        // The line between the sections.
        {.kind = K::Line, .name = nullptr, .left = kRightLeft - 180, .top = 0, .height = 3480}}});
}

// The chart data, right of the line between the sections.
platform::Layout ChartRows() {
  using namespace platform;
  using K = Kind;
  using W = Form17;
  constexpr int c1 = kChartColumn;
  return {
      {.kind = K::Label,
       ZEN_NAMED(W, lblChartData),
       .left = kRightLeft,
       .top = 120,
       .text = "Chart Data",
       .font = {.family = platform::kTahoma, .underline = true}},
      {.kind = K::Label,
       ZEN_NAMED(W, lblChartVariation),
       .left = kRightLeft,
       .top = 630,
       .text = "Chart Variation"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtCVDeg),
       .left = c1,
       .top = 600,
       .width = 360,
       .tip = "Range 0 to 99",
       .tab = 6,
       .config = WholeNumberField(2)},
      {.kind = K::Label, .left = c1 + 375, .top = 600, .text = "°"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtCVMin),
       .left = c1 + 480,
       .top = 600,
       .width = 360,
       .tip = "Range 0 to 59",
       .tab = 7,
       .config = SecondsField(2, 59)},
      {.kind = K::Label, .left = c1 + 855, .top = 600, .text = "'"},
      {.kind = K::List,
       ZEN_NAMED(W, cboCV),
       .left = c1 + 960,
       .top = 600,
       .width = 600,
       .tab = 13,
       .items = WestEast()},
      {.kind = K::Label, ZEN_NAMED(W, lblYear), .left = kRightLeft, .top = 1050, .text = "Year"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtCY),
       .left = c1,
       .top = 1020,
       .width = 600,
       .tip = "Limited to 4 digits",
       .tab = 8,
       .config = WholeNumberField(4)},

      {.kind = K::Label,
       ZEN_NAMED(W, lblAnnualChange),
       .left = kRightLeft,
       .top = 1470,
       .text = "Annual Change"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtChange),
       .left = c1,
       .top = 1440,
       .width = 480,
       .tip = "Range 0 to 59",
       .tab = 9,
       .config = SecondsField(0, 59)},
      {.kind = K::Label, .left = c1 + 495, .top = 1440, .text = "'"},
      {.kind = K::List,
       ZEN_NAMED(W, cboIncDec),
       .left = c1 + 600,
       .top = 1440,
       .width = 1215,
       .tab = 10,
       .items = Changes()},

      {.kind = K::Label,
       ZEN_NAMED(W, lblYearOfInterest),
       .left = kRightLeft,
       .top = 1890,
       .text = "Year of Interest"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtYI),
       .left = c1,
       .top = 1860,
       .width = 600,
       .tip = "Limited to 4 digits",
       .tab = 14,
       .config = WholeNumberField(4)},

      {.kind = K::Label,
       ZEN_NAMED(W, lblCorrectedVariation),
       .left = kRightLeft,
       .top = 2490,
       .text = "Corrected Variation"},
      {.kind = K::ResultBox, ZEN_NAMED(W, txtCorrVar), .left = c1, .top = 2460, .width = 600},
      {.kind = K::Label, .left = c1 + 615, .top = 2460, .text = "°"},
      {.kind = K::ResultBox, ZEN_NAMED(W, txtEW), .left = c1 + 720, .top = 2460, .width = 420},
      {.kind = K::Label,
       ZEN_NAMED(W, lblRounded),
       .left = c1 - 300,
       .top = 2820,
       .text = "(rounded to whole degrees)"},
  };
}

}  // namespace

const platform::Layout &Form17::layout() {
  static const platform::Layout table = platform::Joined({HeadingRows(), ChartRows()});
  return table;
}

void Form17::buildControls() {
  platform::BuildLayout(*this, layout());
  platform::Group(this, {optDown, optUp});

  // Disabled while the table gives the deviation, and read all the same: the text stays dark.
  for (QWidget *b : {static_cast<QWidget *>(txtDeviation), static_cast<QWidget *>(cboD)}) {
    QPalette p = b->palette();
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
      p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    b->setPalette(p);
  }

  lblChartData->adjustSize();

  optDown->setChecked(true);
  txtTrue->setFocus();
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
  if (box->value() > 359) {
    box->setBackColor(platform::ErrorBackColor());
    platform::MsgBox(QStringLiteral("Out of Range"), platform::MsgButtons::Ok,
                     platform::MsgIcon::None, QString(), this);
  }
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
// boxes. The headings that would follow from it, and the deviation the table would give for
// them, are emptied, so no box shows a figure worked from it. True when `source` holds one.
bool Form17::RefusedHeading(HeadingBox *source) {
  if (source->value() <= 359) return false;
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

// ---- Magnetic and Compass with the deviation table --------------------------------------------

// A typed or written heading is tested and, with the table in use, gives the deviation and the
// other heading. The interpolation's own write into the other box raises its guard, so that it
// does not interpolate back; the guard is lowered again once the write is done.
void Form17::txtMagnetic_Change() {
  if (CompassDriven) return;
  RangeTest(txtMagnetic);
  if (!TableInUse() || emptying_) return;
  if (RefusedHeading(txtMagnetic)) return;
  DevInterpM();
}

void Form17::txtCompass_Change() {
  if (MagneticDriven) return;
  RangeTest(txtCompass);
  if (!TableInUse() || emptying_) return;
  DevInterpC();
}

// The deviation the interpolation gives, into the deviation box and its list and the stored
// value; the other heading into its box under the guard of the heading that drove it.
void Form17::ShowInterpolation(const DeviationInterpolation &r, bool &guard, HeadingBox *other) {
  untold_.reset();
  toldHeading_.clear();
  RowIndex = r.RowIndex;
  InterpolatedDeviation = r.Deviation;
  txtDeviation->setText(Q(r.DeviationText));
  platform::SelectListText(cboD, Q(r.DeviationName));
  // Single-precision step: the interpolated deviation is stored rounded to a single, as the
  // other stored values are; the box shows the double's digits.
  values_.Deviation = static_cast<float>(r.Deviation);
  guard = true;
  other->setText(Q(r.OtherHeadingText));
  guard = false;
}

// A row of the table that the interpolation needs holds a magnetic heading out of range: no
// deviation is worked from it. The student is told which row; the boxes typed stay as they are,
// and the caller empties what would have followed from the table. True when so. While no heading
// was typed, nothing is said of a row: the heading worked from the empty boxes is none of the
// student's. While the student is in a heading box, the heading worked from it may be half typed
// ("1" of "180"): the refusal is told once the student is done with the box, so that no message
// box takes the keyboard from it between keys. `heading` is the box the interpolation worked from.
bool Form17::TableRowsRefused(const DeviationTableSource &table, const std::vector<int> &needed,
                              const HeadingBox *heading) {
  const std::array<std::optional<double>, kDeviationRows> column = table.MagneticColumn();
  const std::vector<int> bad = RowsOutOfRange(column, needed);
  untold_.reset();
  if (bad.empty()) return false;
  if (!HeadingTyped()) return true;
  QStringList named;
  for (const int row : bad)
    named << QStringLiteral("compass %1 (%2)")
                 .arg(CompassRowHeading(row))
                 .arg(column[static_cast<std::size_t>(row)].value_or(0));
  untold_ = RowRefusal{
      QStringLiteral("The deviation table's %1 for %2 %3 a magnetic heading out of range (0 to "
                     "%4): no deviation is worked from %5.\nCorrect %6 in the table.")
          .arg(bad.size() == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
               named.join(QStringLiteral(", ")),
               bad.size() == 1 ? QStringLiteral("holds") : QStringLiteral("hold"))
          .arg(kLargestMagneticHeading)
          .arg(bad.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"),
               bad.size() == 1 ? QStringLiteral("the row") : QStringLiteral("the rows")),
      heading->objectName() + QLatin1Char(' ') + heading->text()};
  if (!InHeadingBox()) TellRefusedRows();
  return true;
}

// Whether the keyboard is in one of the five boxes of this window.
bool Form17::InHeadingBox() const {
  const QWidget *f = QApplication::focusWidget();
  for (const HeadingBox *b : {txtTrue, txtVariation, txtMagnetic, txtDeviation, txtCompass})
    if (f == b) return true;
  return false;
}

// Tells the refusal of table rows met for the heading shown, if any, once: the same heading is
// not told again until a deviation has been worked, the section cleared (as every change of a row
// clears it) or the table box ticked anew.
void Form17::TellRefusedRows() {
  if (!untold_) return;
  const RowRefusal r = *std::exchange(untold_, std::nullopt);
  if (r.heading == toldHeading_) return;
  toldHeading_ = r.heading;
  platform::MsgBox(r.message, platform::MsgButtons::Ok, platform::MsgIcon::None, QString(), this);
}

void Form17::DevInterpC() {
  if (MagneticDriven) return;
  platform::ForEachLinked<DeviationTableSource>([this](DeviationTableSource &table) {
    if (TableRowsRefused(table, RowsForCompass(txtCompass->value()), txtCompass)) {
      Empty({txtDeviation, txtMagnetic});
      return;
    }
    const std::optional<DeviationInterpolation> r =
        piloting::DevInterpC(txtCompass->value(), table.Table());
    if (!r) {
      // A compass heading of 360 or more (reported by its box) gives no deviation: nothing that
      // followed from the previous heading is left standing.
      Empty({txtDeviation, txtMagnetic});
      return;
    }
    // Single-precision step: the headings are stored from their boxes rounded to singles.
    values_.Compass = static_cast<float>(txtCompass->value());
    ShowInterpolation(*r, CompassDriven, txtMagnetic);
    values_.Magnetic = static_cast<float>(txtMagnetic->value());
  });
}

void Form17::DevInterpM() {
  if (CompassDriven) return;
  platform::ForEachLinked<DeviationTableSource>([this](DeviationTableSource &table) {
    if (TableRowsRefused(table, RowsForMagnetic(), txtMagnetic)) {
      Empty({txtDeviation, txtCompass});
      return;
    }
    const std::array<double, kDeviationRows> rows = RowMagneticHeadings(table.MagneticColumn());
    TableMagnetic.fill(0);
    for (int i = 0; i < kDeviationRows; ++i) TableMagnetic[i] = rows[i];
    if (TableMagnetic[0] > 180) TableMagnetic[0] -= 360;
    const DeviationInterpolation r =
        piloting::DevInterpM(txtMagnetic->value(), rows, table.Table());
    // Single-precision step: the headings are stored from their boxes rounded to singles.
    values_.Magnetic = static_cast<float>(txtMagnetic->value());
    ShowInterpolation(r, MagneticDriven, txtCompass);
    values_.Compass = static_cast<float>(txtCompass->value());
  });
}

// The table box: ticked, the deviation table window is shown and gives the deviation; unticked,
// it is hidden (its rows written to the file) and the deviation is typed again.
void Form17::chkDev_Click() {
  const bool both = !txtTrue->text().isEmpty() && !txtVariation->text().isEmpty();
  untold_.reset();
  toldHeading_.clear();
  if (TableInUse()) {
    platform::Show<Form26>();
    if (both && !RefusedHeading(txtTrue)) {
      // Magnetic from True and the variation, then Deviation and Compass from the table.
      // Single-precision step: True is stored from its box rounded to a single.
      values_.True = static_cast<float>(txtTrue->value());
      FromTrue();
      DevInterpM();
    } else {
      Empty({txtMagnetic, txtCompass, txtDeviation});
    }
    DeviationLetterFollowsBox();
    cboD->setEnabled(false);
    txtDeviation->setEnabled(false);
  } else {
    platform::ForEachLinked<DeviationTableOpen>(
        [](DeviationTableOpen &table) { table.HideAndSave(); });
    if (both) txtMagnetic_Change();
    Empty({txtCompass, txtDeviation});
    // A list the table left without a letter is back on its first item, "W ", as at load; the
    // student's own letter stays. Nothing is worked from it: the Deviation box is empty.
    if (cboD->currentIndex() < 0) {
      const QSignalBlocker quiet(cboD);
      platform::SelectListText(cboD, QStringLiteral("W "));
    }
    cboD->setEnabled(true);
    txtDeviation->setEnabled(true);
    MagneticDriven = false;
    CompassDriven = false;
  }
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
