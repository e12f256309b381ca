#include "piloting/tvmdc_window.h"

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

#include "numtext/numtext.h"
#include "piloting/deviation_window.h"
#include "platform/build.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;

namespace {

using platform::kBoxHeight, platform::kLabelHeight;
constexpr int kRowTop = 600;  // the True row
constexpr int kRowPitch = 420;
constexpr int kRightLeft = 4200;  // the chart data section

// A corrected variation above 99 degrees.
QColor LargeVariationBackColor() { return platform::ColorFromNumber(51455); }

QString Q(const std::string &s) { return QString::fromStdString(s); }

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

// ---- The window -------------------------------------------------------------------------------

Form17::Form17() {
  platform::DesignWindow(*this, QStringLiteral("TVMDC"), 8160, 3480);
  buildControls();
  connectHandlers();
  Form_Initialize();
}

void Form17::buildControls() {
  using namespace platform;
  auto label = [this](const char *name, const QString &caption, int left, int top) {
    return Label(this, name, caption, left, top, kLabelHeight);
  };
  auto list = [this](const char *name, const QStringList &items, int left, int top, int width) {
    return List(this, name, items, left, top, width, 300);
  };
  const QString degree = QString(QChar(0x00B0));

  chkDev = Check(this, "chkDev", "Use Small Deviation Table", 120, 90, 3000, 255, false);

  cmdPrint = platform::PrintButton(this, 7740, 60);

  // The direction frame with its two options and arrows.
  Frame1 = new QGroupBox(QStringLiteral("  Direction"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(tw(120), tw(kRowTop - 120), tw(1080), tw(2160));
  optDown = Option(Frame1, "optDown", QString(), 180, 270, 300, 255, false);
  optDown->setToolTip(QStringLiteral("True to Compass"));
  optUp = Option(Frame1, "optUp", QString(), 660, 270, 300, 255, false);
  optUp->setToolTip(QStringLiteral("Compass to True"));
  Group(this, {optDown, optUp});
  auto *arrows = new DirectionArrows(Frame1);
  arrows->setGeometry(tw(60), tw(600), tw(960), tw(1440));
  arrows->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The five rows.
  auto heading = [this](const char *name, int maxLength, int top, const char *tip) {
    auto config = WholeNumberField(maxLength);
    config.beep = false;
    auto *b = new HeadingBox(this, QString::fromLatin1(name), config);
    b->setGeometry(tw(2280), tw(top), tw(540), tw(kBoxHeight));
    b->setToolTip(QString::fromLatin1(tip));
    return b;
  };
  const int rows[] = {kRowTop, kRowTop + kRowPitch, kRowTop + 2 * kRowPitch,
                      kRowTop + 3 * kRowPitch, kRowTop + 4 * kRowPitch};
  lblTrue = label("lblTrue", "True", 1380, rows[0] + 30);
  txtTrue = heading("txtTrue", 3, rows[0], "Range 0 to 359");
  lblVariation = label("lblVariation", "Variation", 1380, rows[1] + 30);
  txtVariation = heading("txtVariation", 2, rows[1], "Range 0 to 99");
  cboV = list("cboV", {"W ", "E "}, 3060, rows[1], 600);
  lblMagnetic = label("lblMagnetic", "Magnetic", 1380, rows[2] + 30);
  txtMagnetic = heading("txtMagnetic", 3, rows[2], "Range 0 to 359");
  lblDeviation = label("lblDeviation", "Deviation", 1380, rows[3] + 30);
  txtDeviation = heading("txtDeviation", 1, rows[3], "Range 0 to 9");
  cboD = list("cboD", {"W ", "E "}, 3060, rows[3], 600);
  lblCompass = label("lblCompass", "Compass", 1380, rows[4] + 30);
  txtCompass = heading("txtCompass", 3, rows[4], "Range 0 to 359");
  for (int r : rows) label("", degree, 2840, r);

  // The three headings are tested against 359; variation and deviation have no change handler.
  txtTrue->config().outOfRange = Above(359);
  txtTrue->config().keepFocus = Above(359);
  // Magnetic and Compass test their range in the window's own handlers, which the deviation
  // table's interpolation guards against writing back.
  for (HeadingBox *b : {txtMagnetic, txtCompass}) {
    b->config().afterChangeOnly = true;
    b->config().keepFocus = Above(359);
  }
  for (HeadingBox *b : {txtVariation, txtDeviation}) b->config().change = false;
  // Disabled while the table gives the deviation, and read all the same: the text stays dark.
  for (QWidget *b : {static_cast<QWidget *>(txtDeviation), static_cast<QWidget *>(cboD)}) {
    QPalette p = b->palette();
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
      p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    b->setPalette(p);
  }

  cmdClear = Button(this, "cmdClear", "&Clear", 2280, rows[4] + 480, 1095, 360);

  // The line between the sections.
  auto *line = new QWidget(this);
  line->setGeometry(tw(kRightLeft - 180), 0, 1, tw(3480));
  SetBackColor(line, QColor(0, 0, 0));

  // Chart data.
  lblChartData = label("lblChartData", "Chart Data", kRightLeft, 120);
  QFont underlined = font();
  underlined.setUnderline(true);
  lblChartData->setFont(underlined);
  lblChartData->adjustSize();

  auto box = [this](const char *name, FieldConfig config, int left, int top, int width,
                    const char *tip) {
    return platform::Box(this, name, std::move(config), left, top, width, kBoxHeight, tip);
  };
  const int c1 = kRightLeft + 1500;
  lblChartVariation = label("lblChartVariation", "Chart Variation", kRightLeft, 630);
  txtCVDeg = box("txtCVDeg", WholeNumberField(2), c1, 600, 360, "Range 0 to 99");
  label("", degree, c1 + 375, 600);
  txtCVMin = box("txtCVMin", SecondsField(2, 59), c1 + 480, 600, 360, "Range 0 to 59");
  label("", "'", c1 + 855, 600);
  cboCV = list("cboCV", {"W ", "E "}, c1 + 960, 600, 600);
  lblYear = label("lblYear", "Year", kRightLeft, 1050);
  txtCY = box("txtCY", WholeNumberField(4), c1, 1020, 600, "Limited to 4 digits");

  lblAnnualChange = label("lblAnnualChange", "Annual Change", kRightLeft, 1470);
  txtChange = box("txtChange", SecondsField(0, 59), c1, 1440, 480, "Range 0 to 59");
  label("", "'", c1 + 495, 1440);
  cboIncDec = list("cboIncDec", {"Increasing", "Decreasing"}, c1 + 600, 1440, 1215);

  lblYearOfInterest = label("lblYearOfInterest", "Year of Interest", kRightLeft, 1890);
  txtYI = box("txtYI", WholeNumberField(4), c1, 1860, 600, "Limited to 4 digits");

  lblCorrectedVariation = label("lblCorrectedVariation", "Corrected Variation", kRightLeft, 2490);
  txtCorrVar = ResultBox(this, "txtCorrVar", c1, 2460, 600, kBoxHeight);
  label("", degree, c1 + 615, 2460);
  txtEW = ResultBox(this, "txtEW", c1 + 720, 2460, 420, kBoxHeight);
  lblRounded = label("lblRounded", "(rounded to whole degrees)", c1 - 300, 2820);

  optDown->setChecked(true);

  platform::TabOrder({txtTrue, txtVariation, txtMagnetic, txtDeviation, txtCompass, txtCVDeg,
                      txtCVMin, txtCY, txtChange, cboIncDec, cboV, cboD, cboCV, txtYI, optDown,
                      optUp, cmdClear, cmdPrint, chkDev});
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
    b->afterKey = [this, w, name](QKeyEvent *) {
      inKey_ = false;
      platform::Guard(
          name, [&] { KeyDone(w); }, this);
    };
    // A text pasted from the box's menu is taken as typed: the others follow it.
    connect(b, &QLineEdit::textEdited, this, [this, w, name] {
      if (!inKey_)
        platform::Guard(
            name, [&] { KeyDone(w); }, this);
    });
  }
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
// the deviation. Every other typed character is discarded without a beep; moving keys, Delete
// and the window's access keys go on as usual.
bool Form17::TakesKey(Box which, QKeyEvent *event) const {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::AltModifier) return true;
  if (which == Box::Deviation && TableInUse()) return false;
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
// included), and the box's recomputation runs.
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

void Form17::FromTrue() {
  piloting::FromTrue(values_, SignedBox(Box::Variation), SignedBox(Box::Deviation));
  txtMagnetic->setText(Q(HeadingText(values_.Magnetic)));
  // With the table, the Magnetic box's change handler gives Deviation and Compass.
  if (TableInUse()) return;
  txtCompass->setText(Q(HeadingText(values_.Compass)));
}

// With the table, the Magnetic box's change handler has already interpolated Deviation and
// Compass from it: True follows through the variation.
void Form17::FromMagnetic() {
  piloting::FromMagnetic(values_, SignedBox(Box::Variation), SignedBox(Box::Deviation));
  txtTrue->setText(Q(HeadingText(values_.True)));
  if (!TableInUse()) txtCompass->setText(Q(HeadingText(values_.Compass)));
}

// With the table, the Compass box's change handler has already interpolated Deviation and
// Magnetic (or emptied them for a compass heading out of range): True follows.
void Form17::FromCompass() {
  if (TableInUse() && txtMagnetic->text().isEmpty()) {
    Empty({txtTrue});
    return;
  }
  piloting::FromCompass(values_, SignedBox(Box::Variation), SignedBox(Box::Deviation));
  txtTrue->setText(Q(HeadingText(values_.True)));
  if (!TableInUse()) txtMagnetic->setText(Q(HeadingText(values_.Magnetic)));
}

void Form17::VariationChanged() {
  piloting::VariationChanged(values_, Direction(), txtMagnetic->value(), TableInUse());
  txtTrue->setText(Q(HeadingText(values_.True)));
  txtMagnetic->setText(Q(HeadingText(values_.Magnetic)));
  if (TableInUse()) return;
  txtDeviation->setText(Q(MagnitudeText(values_.Deviation, "##")));
  txtCompass->setText(Q(HeadingText(values_.Compass)));
}

void Form17::DeviationChanged() {
  if (TableInUse()) return;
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
  RowIndex = r.RowIndex;
  InterpolatedDeviation = r.Deviation;
  txtDeviation->setText(Q(r.DeviationText));
  platform::SelectListText(cboD, Q(r.DeviationName));
  values_.Deviation = static_cast<float>(r.Deviation);
  guard = true;
  other->setText(Q(r.OtherHeadingText));
  guard = false;
}

void Form17::DevInterpC() {
  if (MagneticDriven) return;
  Form26 &table = platform::Open<Form26>();
  const std::optional<DeviationInterpolation> r =
      piloting::DevInterpC(txtCompass->value(), table.data().DeviationTable);
  if (!r) {
    // A compass heading of 360 or more (reported by its box) gives no deviation: nothing that
    // followed from the previous heading is left standing.
    Empty({txtDeviation, txtMagnetic});
    return;
  }
  values_.Compass = static_cast<float>(txtCompass->value());
  ShowInterpolation(*r, CompassDriven, txtMagnetic);
  values_.Magnetic = static_cast<float>(txtMagnetic->value());
}

void Form17::DevInterpM() {
  if (CompassDriven) return;
  Form26 &table = platform::Open<Form26>();
  const std::array<double, kDeviationRows> rows = RowMagneticHeadings(table.MagneticColumn());
  TableMagnetic.fill(0);
  for (int i = 0; i < kDeviationRows; ++i) TableMagnetic[i] = rows[i];
  if (TableMagnetic[0] > 180) TableMagnetic[0] -= 360;
  const DeviationInterpolation r =
      piloting::DevInterpM(txtMagnetic->value(), rows, table.data().DeviationTable);
  values_.Magnetic = static_cast<float>(txtMagnetic->value());
  ShowInterpolation(r, MagneticDriven, txtCompass);
  values_.Compass = static_cast<float>(txtCompass->value());
}

// The table box: ticked, the deviation table window is shown and gives the deviation; unticked,
// it is hidden (its rows written to the file) and the deviation is typed again.
void Form17::chkDev_Click() {
  const bool both = !txtTrue->text().isEmpty() && !txtVariation->text().isEmpty();
  if (TableInUse()) {
    platform::Show<Form26>();
    if (both) {
      // Magnetic from True and the variation, then Deviation and Compass from the table.
      values_.True = static_cast<float>(txtTrue->value());
      FromTrue();
      DevInterpM();
    } else {
      Empty({txtMagnetic, txtCompass, txtDeviation});
    }
    cboD->setEnabled(false);
    txtDeviation->setEnabled(false);
  } else {
    if (Form26 *table = platform::IfOpen<Form26>()) table->HideAndSave();
    if (both) txtMagnetic_Change();
    Empty({txtCompass, txtDeviation});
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
