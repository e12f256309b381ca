#include "piloting/bearings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>

#include "numtext/numtext.h"
#include "piloting/core/bearings.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;

namespace {

using platform::kBoxHeight, platform::kLabelHeight;

std::string S(const QString &s) { return s.toStdString(); }
QString Q(const std::string &s) { return QString::fromStdString(s); }

bool HoldsText(const InputBox *b) { return !b->text().isEmpty(); }

// A box enabled with NormalBackColor, or disabled with InactiveBackColor, by the interlock.
void Enable(InputBox *b, bool on) {
  b->setEnabled(on);
  b->setBackColor(on ? platform::NormalBackColor() : platform::InactiveBackColor());
}

}  // namespace

Form21::Form21() {
  platform::DesignWindow(
      *this, QStringLiteral("Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings"),
      11520, 6360);
  buildControls();

  // The three tools' results, each taken off by its own inputs only.
  resultDistance =
      new platform::Result(this, QStringLiteral("resultDistance"), [this] { surface_->Cls(); });
  resultDistance->watch({txtCourse, txtBearing1, txtBearing2, txtDist, txtSpeed, txtTimeh, txtTimem,
                         txtLog1, txtLog2, txtTime1, txtTime2});
  resultFix = new platform::Result(this, QStringLiteral("resultFix"), [this] { HideFix(); });
  resultFix->watch({txtL1Deg, txtL1Min, cboL1, txtLo1Deg, txtLo1Min, cboLo1, txtBg1, txtL2Deg,
                    txtL2Min, cboL2, txtLo2Deg, txtLo2Min, cboLo2, txtBg2, chkReciprocal});
  resultCMG =
      new platform::Result(this, QStringLiteral("resultCMG"), [this] { HideResultCourse(); });
  resultCMG->watch({txtB1, txtB2, txtB3, txtI1, txtI2});

  connectHandlers();
}

void Form21::buildControls() {
  using namespace platform;
  surface_ = platform::WindowSurface(this);

  auto label = [this](QWidget *parent, const char *name, const QString &caption, int left,
                      int top) {
    return Label(parent ? parent : this, name, caption, left, top, kLabelHeight);
  };
  auto text = [this](const char *name, const QString &caption, int left, int top, int width,
                     int height) {
    QLabel *l = Label(this, name, caption, left, top, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(tw(left), tw(top), tw(width), tw(height));
    FitHeight(l);
    return l;
  };
  auto box = [this](const char *name, FieldConfig config, int left, int top, int width,
                    const char *tip) {
    return Box(this, name, std::move(config), left, top, width, kBoxHeight, tip);
  };
  auto command = [this](const char *name, const QString &caption, int left, int top, int width) {
    return Button(this, name, caption, left, top, width, 360);
  };
  auto output = [this](const char *name, int left, int top, int width) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setGeometry(tw(left), tw(top), tw(width), tw(kBoxHeight));
    return e;
  };
  auto rule = [this](int left, int top, int width, int height) {
    auto *f = new QFrame(this);
    f->setGeometry(tw(left), tw(top), std::max(tw(width), 1), std::max(tw(height), 1));
    SetBackColor(f, QColor(0, 0, 0));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
  };
  const QString deg = QString(QChar(0x00B0));

  // The three tools: distance on the left, fix and CMG on the right.
  rule(5520, 120, 1, 6120);
  rule(5640, 3540, 5760, 1);

  // ---- Distance by two bearings ----
  Label1 = text("Label1",
                "    Calculates the distance of a fixed object by two bearings and              "
                "the distance and time to object when object is abeam.          Assumes a "
                "constant course and speed, moving towards object.",
                120, 90, 5280, 600);
  // The caption's runs of blanks break its lines where its first line ends.
  Label1->resize(Label1->fontMetrics().horizontalAdvance(QStringLiteral(
                     "    Calculates the distance of a fixed object by two bearings and")) +
                     6,
                 Label1->height());
  FitHeight(Label1);
  frmBearings = new QGroupBox(QStringLiteral("Bearings are"), this);
  frmBearings->setObjectName("frmBearings");
  frmBearings->setGeometry(tw(120), tw(780), tw(5280), tw(510));
  auto option = [this](const char *name, const char *caption, int left, int width) {
    return Option(frmBearings, name, QString::fromLatin1(caption), left, 230, width, 240, false);
  };
  optRel = option("optRel", "Relative (bow)", 120, 1500);
  optTrue = option("optTrue", "True", 1740, 900);
  optMag = option("optMag", "Magnetic", 2760, 1200);
  optComp = option("optComp", "Compass", 4080, 1100);

  lblVesselCourse = label(nullptr, "lblVesselCourse", "Vessel Course", 240, 1440);
  FieldConfig course = QuantityUpToField(3, 359);
  txtCourse = box("txtCourse", course, 2400, 1410, 600, "Range 0 to 359");
  lblCourse = label(nullptr, "lblCourse", deg + " True", 3060, 1440);

  FieldConfig bearing = QuantityField(3);
  bearing.outOfRange = [this](const QString &t) { return BearingOutOfRange(t); };
  bearing.keepFocus = bearing.outOfRange;
  const char *bearingTip = "Range 1 to 90 if relative; 0 to 359 otherwise";
  Label2 = label(nullptr, "Label2", "First bearing to object", 240, 1800);
  txtBearing1 = box("txtBearing1", bearing, 2400, 1770, 600, bearingTip);
  lblB1 = label(nullptr, "lblB1", deg + " Relative (off the bow)", 3060, 1800);
  Label3 = label(nullptr, "Label3", "Second bearing to object", 240, 2160);
  txtBearing2 = box("txtBearing2", bearing, 2400, 2130, 600, bearingTip);
  lblB2 = label(nullptr, "lblB2", deg + " Relative (off the bow)", 3060, 2160);

  Label4 = label(nullptr, "Label4", "Distance traveled between bearings", 240, 2490);
  lblDistance = label(nullptr, "lblDistance", "Distance", 240, 2790);
  txtDist = box("txtDist", QuantityUpToField(4, 99.9), 1080, 2760, 600, "Range 0 to 99.9");
  lblnm = label(nullptr, "lblnm", "nm", 1740, 2790);
  lblor = label(nullptr, "lblor", "OR", 2280, 2790);
  lblLog1 = label(nullptr, "lblLog1", "Log1", 240, 3120);
  txtLog1 = box("txtLog1", QuantityUpToField(6, 9999.9), 1080, 3090, 840, "Range 0 to 9999.9");
  lblLog1nm = label(nullptr, "lblLog1nm", "nm", 1980, 3120);
  lblLog2 = label(nullptr, "lblLog2", "Log2", 240, 3450);
  txtLog2 = box("txtLog2", QuantityUpToField(6, 9999.9), 1080, 3420, 840, "Range 0 to 9999.9");
  lblLog2nm = label(nullptr, "lblLog2nm", "nm", 1980, 3450);

  lblSpeed = label(nullptr, "lblSpeed", "Speed", 2880, 2790);
  txtSpeed = box("txtSpeed", QuantityUpToField(4, 99.9), 4080, 2760, 600, "Range 0 to 99.9");
  lblkn = label(nullptr, "lblkn", "kn", 4740, 2790);
  lblTime = label(nullptr, "lblTime", "Run Time", 2880, 3120);
  txtTimeh = box("txtTimeh", WholeNumberField(2), 4080, 3090, 360, "Range 0 to 99");
  lblh = label(nullptr, "lblh", "h", 4470, 3120);
  FieldConfig minutes = WholeNumberField(2);
  minutes.outOfRange = [this](const QString &t) {
    MinuteLimit = txtTimeh->value() != 0 ? 59 : 99;
    return numtext::Val(S(t)) > MinuteLimit;
  };
  minutes.keepFocus = [this](const QString &t) { return numtext::Val(S(t)) > MinuteLimit; };
  txtTimem = box("txtTimem", minutes, 4620, 3090, 360, "Range 0 to 99 or 59");
  lblm = label(nullptr, "lblm", "m", 5010, 3120);
  lblTime1 = label(nullptr, "lblTime1", "Time1 (hhmm)", 2880, 3450);
  txtTime1 = box("txtTime1", ClockTimeField(4), 4080, 3420, 600, "Range 0000 to 2359");
  lblTime2 = label(nullptr, "lblTime2", "Time2 (hhmm)", 2880, 3780);
  txtTime2 = box("txtTime2", ClockTimeField(4), 4080, 3750, 600, "Range 0000 to 2359");

  // Calculate and Clear side by side under the run inputs, above the printed results.
  cmdCalculateD = command("cmdCalculateD", "Calculate &Distance", 240, 4110, 1900);
  cmdClearD = command("cmdClearD", "Clea&r", 2280, 4110, 900);

  // ---- Fix by cross bearings ----
  Label15 = text("Label15", "Calculates a fix from two cross bearings on charted objects.", 5640,
                 90, 5400, 240);
  lblDRL = label(nullptr, "lblDRL", "L1", 5640, 510);
  std::tie(txtL1Deg, lblLDeg, txtL1Min, lblLMin, cboL1) =
      LatitudeRow(this, 6000, 480, {"txtL1Deg", "lblLDeg", "txtL1Min", "lblLMin", "cboL1"})
          .controls();
  lblDRLo = label(nullptr, "lblDRLo", "Lo1", 7920, 510);
  std::tie(txtLo1Deg, lblLoDeg, txtLo1Min, lblLoMin, cboLo1) =
      LongitudeRow(this, 8400, 480, {"txtLo1Deg", "lblLoDeg", "txtLo1Min", "lblLoMin", "cboLo1"})
          .controls();
  Label16 = label(nullptr, "Label16", "Bearing 1", 5640, 870);
  txtBg1 = box("txtBg1", QuantityUpToField(5, 359.9), 6480, 840, 600, "Range 0 to 359.9");
  Label17 = label(nullptr, "Label17", deg + "T", 7140, 870);

  Label24 = label(nullptr, "Label24", "L2", 5640, 1290);
  std::tie(txtL2Deg, Label23, txtL2Min, Label22, cboL2) =
      LatitudeRow(this, 6000, 1260, {"txtL2Deg", "Label23", "txtL2Min", "Label22", "cboL2"})
          .controls();
  Label21 = label(nullptr, "Label21", "Lo2", 7920, 1290);
  std::tie(txtLo2Deg, Label20, txtLo2Min, Label19, cboLo2) =
      LongitudeRow(this, 8400, 1260, {"txtLo2Deg", "Label20", "txtLo2Min", "Label19", "cboLo2"})
          .controls();
  Label25 = label(nullptr, "Label25", "Bearing 2", 5640, 1650);
  txtBg2 = box("txtBg2", QuantityUpToField(5, 359.9), 6480, 1620, 600, "Range 0 to 359.9");
  Label18 = label(nullptr, "Label18", deg + "T", 7140, 1650);

  chkReciprocal =
      Check(this, "chkReciprocal", "Use reciprocal bearings", 7920, 1620, 2400, 285, false);

  cmdCalculateF2 =
      command("cmdCalculateF2", "Calculate &Fix from Cross Bearings", 5640, 2040, 3000);
  cmdClearF2 = command("cmdClearF2", "Cle&ar", 8760, 2040, 900);

  Label26 = label(nullptr, "Label26", "Fix L", 5640, 2550);
  txtFixL = output("txtFixL", 6240, 2520, 1200);
  Label27 = label(nullptr, "Label27", "Fix Lo", 7680, 2550);
  txtFixLo = output("txtFixLo", 8400, 2520, 1320);
  Label28 = label(nullptr, "Label28", "Bearing angular separation outside recommended range.", 5640,
                  2940);

  // ---- Course made good by three bearings ----
  Label5 = text("Label5",
                "Calculates the course made good (CMG) given three bearings on the same object at "
                "different times and the time or distance intervals between them.  Bearings in "
                "whole degrees.  Intervals in time or distance (see Help).",
                5640, 3660, 5760, 600);
  Label13 = label(nullptr, "Label13", "1st Bearing", 5640, 4410);
  txtB1 = box("txtB1", DegreesField(3, 359), 6720, 4380, 480, "Range 0 to 359");
  Label7 = label(nullptr, "Label7", deg, 7215, 4380);
  Label11 = label(nullptr, "Label11", "2nd Bearing", 5640, 4770);
  txtB2 = box("txtB2", DegreesField(3, 359), 6720, 4740, 480, "Range 0 to 359");
  Label8 = label(nullptr, "Label8", deg, 7215, 4740);
  Label6 = label(nullptr, "Label6", "3rd Bearing", 5640, 5130);
  txtB3 = box("txtB3", DegreesField(3, 359), 6720, 5100, 480, "Range 0 to 359");
  Label9 = label(nullptr, "Label9", deg, 7215, 5100);
  Label12 = label(nullptr, "Label12", "1st Interval", 7800, 4590);
  txtI1 = box("txtI1", QuantityField(5), 8880, 4560, 600, nullptr);
  Label10 = label(nullptr, "Label10", "2nd Interval", 7800, 4950);
  txtI2 = box("txtI2", QuantityField(5), 8880, 4920, 600, nullptr);

  cmdCalculateC = command("cmdCalculateC", "Calculate &CMG", 5640, 5640, 1800);
  cmdClearC = command("cmdClearC", "Cl&ear", 7560, 5640, 900);
  Label14 = label(nullptr, "Label14", "CMG", 8760, 5700);
  txtResultCourse = output("txtResultCourse", 9240, 5670, 720);

  cmdPrint = platform::PrintButton(this, 11160, 60);

  // Start state.
  optRel->setChecked(true);
  for (QWidget *w : std::initializer_list<QWidget *>{lblVesselCourse, txtCourse, lblCourse, Label14,
                                                     txtResultCourse, Label26, Label27, Label28})
    w->setVisible(false);

  platform::TabOrder({txtCourse,     txtBearing1,   txtBearing2,    optRel,          optTrue,
                      optMag,        optComp,       txtDist,        txtLog1,         txtLog2,
                      txtSpeed,      txtTimeh,      txtTimem,       txtTime1,        txtTime2,
                      cmdCalculateD, cmdClearD,     txtL1Deg,       txtL1Min,        cboL1,
                      txtLo1Deg,     txtLo1Min,     cboLo1,         txtBg1,          txtL2Deg,
                      txtL2Min,      cboL2,         txtLo2Deg,      txtLo2Min,       cboLo2,
                      txtBg2,        chkReciprocal, cmdCalculateF2, cmdClearF2,      txtFixL,
                      txtFixLo,      txtB1,         txtB2,          txtB3,           txtI1,
                      txtI2,         cmdCalculateC, cmdClearC,      txtResultCourse, cmdPrint});
  txtBearing1->setFocus();
}

void Form21::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;

  for (InputBox *b : {txtDist, txtLog1, txtLog2, txtSpeed, txtTimeh, txtTime1, txtTime2})
    b->config().afterChange = [this, b] { Interlock(b); };
  txtTimem->config().afterChange = [this] { txtTimem_Change(); };

  OnClick(optRel, [this] { optRel_Click(); });
  OnClick(optTrue, [this] { optTrue_Click(); });
  OnClick(optMag, [this] { optMag_Click(); });
  OnClick(optComp, [this] { optComp_Click(); });

  OnCommand(
      cmdCalculateD, [this] { cmdCalculateD_Click(); }, QStringLiteral("Distance by two bearings"));
  OnCommand(cmdClearD, [this] { cmdClearD_Click(); });
  OnCommand(
      cmdCalculateF2, [this] { cmdCalculateF2_Click(); }, QStringLiteral("Fix by cross bearings"));
  OnCommand(cmdClearF2, [this] { cmdClearF2_Click(); });
  OnCommand(
      cmdCalculateC, [this] { cmdCalculateC_Click(); }, QStringLiteral("Course made good"));
  OnCommand(cmdClearC, [this] { cmdClearC_Click(); });
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form21::Form_Load() {
  for (QComboBox *c : {cboL1, cboLo1, cboL2, cboLo2}) c->setCurrentIndex(0);
}

void Form21::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// ---- Public procedures ----------------------------------------------------------------------

void Form21::LatLong() {
  using numtext::Hemisphere;
  auto side = [](const QComboBox *list, Hemisphere negative) {
    return platform::ListHemisphere(list) == negative;
  };
  L1 = CoordinateFromBoxes(S(txtL1Deg->text()), S(txtL1Min->text()), side(cboL1, Hemisphere::S));
  Lo1 =
      CoordinateFromBoxes(S(txtLo1Deg->text()), S(txtLo1Min->text()), side(cboLo1, Hemisphere::E));
  L2 = CoordinateFromBoxes(S(txtL2Deg->text()), S(txtL2Min->text()), side(cboL2, Hemisphere::S));
  Lo2 =
      CoordinateFromBoxes(S(txtLo2Deg->text()), S(txtLo2Min->text()), side(cboLo2, Hemisphere::E));
}

double Form21::Atan2(double y, double x) const { return piloting::Atan2(y, x); }

// ---- Inputs ---------------------------------------------------------------------------------

bool Form21::BearingOutOfRange(const QString &text) const {
  const double v = numtext::Val(S(text));
  if (type_ == BearingType::Relative) return !text.isEmpty() && (v < 1 || v > 90);
  return v > 359;
}

void Form21::Interlock(InputBox *changed) {
  const auto enable = [changed](InputBox *b, bool on) {
    if (b == changed) {
      b->setEnabled(on);  // the changed box keeps the colour of its own range test
      return;
    }
    Enable(b, on);
  };
  if (changed == txtDist) {
    const bool off = HoldsText(txtDist);
    for (InputBox *b : {txtSpeed, txtTimeh, txtTimem, txtLog1, txtLog2, txtTime1, txtTime2})
      enable(b, !off);
  } else if (changed == txtLog1 || changed == txtLog2) {
    const bool off = HoldsText(changed);
    for (InputBox *b : {txtSpeed, txtTimeh, txtTimem, txtTime1, txtTime2, txtDist}) enable(b, !off);
    enable(txtLog1, true);
    enable(txtLog2, true);
  } else if (changed == txtSpeed) {
    const bool off = HoldsText(txtSpeed) || HoldsText(txtTime1) || HoldsText(txtTime2);
    for (InputBox *b : {txtDist, txtLog1, txtLog2}) enable(b, !off);
  } else if (changed == txtTimeh || changed == txtTimem) {
    const bool off = HoldsText(txtSpeed) || HoldsText(txtTimeh) || HoldsText(txtTimem);
    for (InputBox *b : {txtDist, txtLog1, txtLog2}) enable(b, !off);
    const bool run = HoldsText(txtTimeh) || HoldsText(txtTimem);
    for (InputBox *b : {txtTime1, txtTime2}) enable(b, !run);
  } else if (changed == txtTime1 || changed == txtTime2) {
    const bool off = HoldsText(txtSpeed) || HoldsText(txtTime1) || HoldsText(txtTime2);
    for (InputBox *b : {txtDist, txtTimeh, txtTimem, txtLog1, txtLog2}) enable(b, !off);
    if (!HoldsText(txtTime1) && !HoldsText(txtTime2))
      for (InputBox *b : {txtTimeh, txtTimem}) enable(b, true);
  }
}

void Form21::txtTimem_Change() {
  Interlock(txtTimem);
  // More than 59 minutes are whole hours typed as minutes: the hour box is then not used.
  Enable(txtTimeh, txtTimem->value() <= 59);
}

// ---- Bearing type ---------------------------------------------------------------------------

void Form21::SetBearingType(BearingType type) {
  if (restoring_) return;
  if (platform::CommandBlocked(this)) {
    // A box keeps the focus: the type stays as it was.
    restoring_ = true;
    QRadioButton *shown = type_ == BearingType::Relative   ? optRel
                          : type_ == BearingType::True     ? optTrue
                          : type_ == BearingType::Magnetic ? optMag
                                                           : optComp;
    shown->setChecked(true);
    restoring_ = false;
    return;
  }
  cmdClearD_Click();
  type_ = type;
  const bool relative = type == BearingType::Relative;
  for (QWidget *w : std::initializer_list<QWidget *>{lblVesselCourse, txtCourse, lblCourse})
    w->setVisible(!relative);
  const QString deg = QString(QChar(0x00B0));
  QString unit = deg + " Relative (off the bow)";
  if (type == BearingType::True) unit = deg + " True";
  if (type == BearingType::Magnetic) unit = deg + " Magnetic";
  if (type == BearingType::Compass) unit = deg + " Compass";
  if (!relative) lblCourse->setText(unit);
  lblB1->setText(unit);
  lblB2->setText(unit);
  for (QLabel *l : {lblCourse, lblB1, lblB2}) l->resize(l->sizeHint().width(), l->height());
}

void Form21::optRel_Click() { SetBearingType(BearingType::Relative); }
void Form21::optTrue_Click() { SetBearingType(BearingType::True); }
void Form21::optMag_Click() { SetBearingType(BearingType::Magnetic); }
void Form21::optComp_Click() { SetBearingType(BearingType::Compass); }

// ---- Clear buttons --------------------------------------------------------------------------

void Form21::cmdClearD_Click() {
  resultDistance->drop();
  surface_->Cls();
  for (InputBox *b : {txtCourse, txtBearing1, txtBearing2, txtDist, txtSpeed, txtTimeh, txtTimem,
                      txtLog1, txtLog2, txtTime1, txtTime2})
    b->setText(QString());
}

void Form21::cmdClearF2_Click() {
  resultFix->drop();
  for (InputBox *b : {txtBg1, txtBg2, txtL1Deg, txtL1Min, txtLo1Deg, txtLo1Min, txtL2Deg, txtL2Min,
                      txtLo2Deg, txtLo2Min})
    b->setText(QString());
  HideFix();
  chkReciprocal->setChecked(false);
}

void Form21::HideFix() {
  for (QWidget *w : std::initializer_list<QWidget *>{Label26, Label27, txtFixL, txtFixLo, Label28})
    w->setVisible(false);
  txtFixL->clear();
  txtFixLo->clear();
}

// A description at least as tall as its wrapped lines, so that the last one shows whole.
void Form21::FitHeight(QLabel *label) {
  label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
}

void Form21::cmdClearC_Click() {
  resultCMG->drop();
  for (InputBox *b : {txtB1, txtB2, txtB3, txtI1, txtI2}) b->setText(QString());
  HideResultCourse();
}

void Form21::HideResultCourse() {
  Label14->setVisible(false);
  txtResultCourse->setVisible(false);
  txtResultCourse->clear();
}

// ---- Calculations ---------------------------------------------------------------------------

void Form21::cmdCalculateD_Click() {
  TwoBearingsInput in;
  in.Course = S(txtCourse->text());
  in.Bearing1 = S(txtBearing1->text());
  in.Bearing2 = S(txtBearing2->text());
  in.Time1 = S(txtTime1->text());
  in.Time2 = S(txtTime2->text());
  in.Timeh = S(txtTimeh->text());
  in.Timem = S(txtTimem->text());
  in.Log1 = S(txtLog1->text());
  in.Log2 = S(txtLog2->text());
  in.Dist = S(txtDist->text());
  in.Speed = S(txtSpeed->text());
  // A refused run leaves no distances of earlier inputs beside the boxes.
  resultDistance->begin();
  const TwoBearingsResult r = DistanceByTwoBearings(in);
  if (!r.Message.empty()) {
    platform::MsgBox(Q(r.Message));
    return;
  }
  surface_->Cls();
  surface_->SetCurrent(0, kTwoBearingsTop);
  for (const std::string &line : r.Lines)
    surface_->Print({platform::Tab(kTwoBearingsColumn), Q(line)});
  resultDistance->shown();
}

// The fix and the course made good clear the window surface: the printed distances go.
void Form21::ClearSurface() {
  surface_->Cls();
  resultDistance->forget();
}

void Form21::cmdCalculateF2_Click() {
  // A refused fix leaves no fix of earlier bearings.
  resultFix->begin();
  HideFix();
  LatLong();
  const CrossBearingsFix fix = FixByCrossBearings(
      {L1, Lo1, L2, Lo2, txtBg1->value(), txtBg2->value(), chkReciprocal->isChecked()});
  if (!fix.Message.empty()) {
    platform::MsgBox(Q(fix.Message));
    return;
  }
  ClearSurface();
  Label26->setVisible(true);
  txtFixL->setVisible(true);
  txtFixL->setText(Q(fix.FixL));
  Label27->setVisible(true);
  txtFixLo->setVisible(true);
  txtFixLo->setText(Q(fix.FixLo));
  Label28->setVisible(fix.Warning);
  resultFix->shown();
}

void Form21::cmdCalculateC_Click() {
  const ThreeBearings b = ReadThreeBearings(S(txtB1->text()), S(txtB2->text()), S(txtB3->text()),
                                            S(txtI1->text()), S(txtI2->text()));
  // A refused or stopped run, or a search that finds no track, leaves no course of earlier
  // bearings.
  resultCMG->begin();
  HideResultCourse();
  const std::string check = CheckThreeBearings(b);
  if (!check.empty()) {
    platform::MsgBox(QString::fromUtf8(check.c_str()));
    return;
  }
  if (!BearingsInOrder(b)) {
    const platform::MsgAnswer reply =
        platform::MsgBox(QString::fromUtf8(kNotMonotonicQuestion), platform::MsgButtons::YesNo);
    if (reply != platform::MsgAnswer::Yes) return;
  }
  const int cmg = CourseMadeGood(b);
  ClearSurface();
  Label14->setVisible(true);
  txtResultCourse->setVisible(true);
  txtResultCourse->setText(Q(numtext::Format(cmg, "000")) + QChar(0x00B0));
  resultCMG->shown();
}

}  // namespace piloting
