#include "piloting/bearings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "numtext/numtext.h"
#include "piloting/core/bearings.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;

namespace {

using platform::kBoxHeight;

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

namespace {

using platform::Control, platform::Kind, platform::Writer;

// A figure the window writes that the student may still tab to and copy: read-only, in the
// desktop's own colours.
QWidget *MakeOutput(QWidget *parent, const QString &, const QString &) {
  auto *e = new QLineEdit(parent);
  e->setReadOnly(true);
  return e;
}

Control Output(const char *name, int left, int top, int width, Writer into, int tab) {
  return {.kind = Kind::Custom,
          .name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = kBoxHeight,
          .into = std::move(into),
          .tab = tab,
          .make = MakeOutput};
}

// An option of the Bearings are frame, in the desktop's own style.
Control BearingOption(const char *name, const char *caption, int left, int width, Writer into,
                      int tab) {
  return {.kind = Kind::Option,
          .name = name,
          .left = left,
          .top = 230,
          .width = width,
          .height = 240,
          .text = caption,
          .into = std::move(into),
          .tab = tab,
          .frame = platform::In(&Form21::frmBearings),
          .small = false};
}

// A charted position of the fix, its degrees, minutes and list taking the stops from `tab`.
Control ChartedPosition(Kind kind, int left, int top, platform::PositionNames names,
                        platform::RowWriter row, int tab) {
  return {.kind = kind,
          .name = nullptr,
          .left = left,
          .top = top,
          .width = 0,
          .height = 0,
          .tab = tab,
          .rowNames = names,
          .row = std::move(row)};
}

const char kBearingTip[] = "Range 1 to 90 if relative; 0 to 359 otherwise";
constexpr int kCommand = 360;  // the height of the command buttons

// Distance by two bearings, on the left, and the lines between the tools.
platform::Layout DistanceRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  return {
      {K::Line, nullptr, 5520, 120, 0, 6120},
      {K::Line, nullptr, 5640, 3540, 5760, 0},

      {K::Label, "Label1", 120, 90, 5280, 600,
       "    Calculates the distance of a fixed object by two bearings and              the "
       "distance and time to object when object is abeam.          Assumes a constant course "
       "and speed, moving towards object.",
       Into(&W::Label1)},
      {K::Frame, "frmBearings", 120, 780, 5280, 510, "Bearings are", Into(&W::frmBearings)},
      BearingOption("optRel", "Relative (bow)", 120, 1500, Into(&W::optRel), 4),
      BearingOption("optTrue", "True", 1740, 900, Into(&W::optTrue), 5),
      BearingOption("optMag", "Magnetic", 2760, 1200, Into(&W::optMag), 6),
      BearingOption("optComp", "Compass", 4080, 1100, Into(&W::optComp), 7),

      {K::Label, "lblVesselCourse", 240, 1440, 0, 0, "Vessel Course", Into(&W::lblVesselCourse)},
      {K::Box, "txtCourse", 2400, 1410, 600, 0, "Range 0 to 359", Into(&W::txtCourse), 1,
       QuantityUpToField(3, 359)},
      {K::Label, "lblCourse", 3060, 1440, 0, 0, "° True", Into(&W::lblCourse)},

      {K::Label, "Label2", 240, 1800, 0, 0, "First bearing to object", Into(&W::Label2)},
      {K::Box, "txtBearing1", 2400, 1770, 600, 0, kBearingTip, Into(&W::txtBearing1), 2,
       QuantityField(3)},
      {K::Label, "lblB1", 3060, 1800, 0, 0, "° Relative (off the bow)", Into(&W::lblB1)},
      {K::Label, "Label3", 240, 2160, 0, 0, "Second bearing to object", Into(&W::Label3)},
      {K::Box, "txtBearing2", 2400, 2130, 600, 0, kBearingTip, Into(&W::txtBearing2), 3,
       QuantityField(3)},
      {K::Label, "lblB2", 3060, 2160, 0, 0, "° Relative (off the bow)", Into(&W::lblB2)},

      {K::Label, "Label4", 240, 2490, 0, 0, "Distance traveled between bearings", Into(&W::Label4)},
      {K::Label, "lblDistance", 240, 2790, 0, 0, "Distance", Into(&W::lblDistance)},
      {K::Box, "txtDist", 1080, 2760, 600, 0, "Range 0 to 99.9", Into(&W::txtDist), 8,
       QuantityUpToField(4, 99.9)},
      {K::Label, "lblnm", 1740, 2790, 0, 0, "nm", Into(&W::lblnm)},
      {K::Label, "lblor", 2280, 2790, 0, 0, "OR", Into(&W::lblor)},
      {K::Label, "lblLog1", 240, 3120, 0, 0, "Log1", Into(&W::lblLog1)},
      {K::Box, "txtLog1", 1080, 3090, 840, 0, "Range 0 to 9999.9", Into(&W::txtLog1), 9,
       QuantityUpToField(6, 9999.9)},
      {K::Label, "lblLog1nm", 1980, 3120, 0, 0, "nm", Into(&W::lblLog1nm)},
      {K::Label, "lblLog2", 240, 3450, 0, 0, "Log2", Into(&W::lblLog2)},
      {K::Box, "txtLog2", 1080, 3420, 840, 0, "Range 0 to 9999.9", Into(&W::txtLog2), 10,
       QuantityUpToField(6, 9999.9)},
      {K::Label, "lblLog2nm", 1980, 3450, 0, 0, "nm", Into(&W::lblLog2nm)},

      {K::Label, "lblSpeed", 2880, 2790, 0, 0, "Speed", Into(&W::lblSpeed)},
      {K::Box, "txtSpeed", 4080, 2760, 600, 0, "Range 0 to 99.9", Into(&W::txtSpeed), 11,
       QuantityUpToField(4, 99.9)},
      {K::Label, "lblkn", 4740, 2790, 0, 0, "kn", Into(&W::lblkn)},
      {K::Label, "lblTime", 2880, 3120, 0, 0, "Run Time", Into(&W::lblTime)},
      {K::Box, "txtTimeh", 4080, 3090, 360, 0, "Range 0 to 99", Into(&W::txtTimeh), 12,
       WholeNumberField(2)},
      {K::Label, "lblh", 4470, 3120, 0, 0, "h", Into(&W::lblh)},
      {K::Box, "txtTimem", 4620, 3090, 360, 0, "Range 0 to 99 or 59", Into(&W::txtTimem), 13,
       WholeNumberField(2)},
      {K::Label, "lblm", 5010, 3120, 0, 0, "m", Into(&W::lblm)},
      {K::Label, "lblTime1", 2880, 3450, 0, 0, "Time1 (hhmm)", Into(&W::lblTime1)},
      {K::Box, "txtTime1", 4080, 3420, 600, 0, "Range 0000 to 2359", Into(&W::txtTime1), 14,
       ClockTimeField(4)},
      {K::Label, "lblTime2", 2880, 3780, 0, 0, "Time2 (hhmm)", Into(&W::lblTime2)},
      {K::Box, "txtTime2", 4080, 3750, 600, 0, "Range 0000 to 2359", Into(&W::txtTime2), 15,
       ClockTimeField(4)},

      // Calculate and Clear side by side under the run inputs, above the printed results.
      {K::Button, "cmdCalculateD", 240, 4110, 1900, kCommand, "Calculate &Distance",
       Into(&W::cmdCalculateD), 16},
      {K::Button, "cmdClearD", 2280, 4110, 900, kCommand, "Clea&r", Into(&W::cmdClearD), 17},
  };
}

// Fix by cross bearings, at the top right.
platform::Layout FixRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  return {
      {K::Label, "Label15", 5640, 90, 5400, 240,
       "Calculates a fix from two cross bearings on charted objects.", Into(&W::Label15)},
      {K::Label, "lblDRL", 5640, 510, 0, 0, "L1", Into(&W::lblDRL)},
      ChartedPosition(K::Latitude, 6000, 480,
                      {"txtL1Deg", "lblLDeg", "txtL1Min", "lblLMin", "cboL1"},
                      IntoRow(&W::txtL1Deg, &W::lblLDeg, &W::txtL1Min, &W::lblLMin, &W::cboL1), 18),
      {K::Label, "lblDRLo", 7920, 510, 0, 0, "Lo1", Into(&W::lblDRLo)},
      ChartedPosition(
          K::Longitude, 8400, 480, {"txtLo1Deg", "lblLoDeg", "txtLo1Min", "lblLoMin", "cboLo1"},
          IntoRow(&W::txtLo1Deg, &W::lblLoDeg, &W::txtLo1Min, &W::lblLoMin, &W::cboLo1), 21),
      {K::Label, "Label16", 5640, 870, 0, 0, "Bearing 1", Into(&W::Label16)},
      {K::Box, "txtBg1", 6480, 840, 600, 0, "Range 0 to 359.9", Into(&W::txtBg1), 24,
       QuantityUpToField(5, 359.9)},
      {K::Label, "Label17", 7140, 870, 0, 0, "°T", Into(&W::Label17)},

      {K::Label, "Label24", 5640, 1290, 0, 0, "L2", Into(&W::Label24)},
      ChartedPosition(K::Latitude, 6000, 1260,
                      {"txtL2Deg", "Label23", "txtL2Min", "Label22", "cboL2"},
                      IntoRow(&W::txtL2Deg, &W::Label23, &W::txtL2Min, &W::Label22, &W::cboL2), 25),
      {K::Label, "Label21", 7920, 1290, 0, 0, "Lo2", Into(&W::Label21)},
      ChartedPosition(
          K::Longitude, 8400, 1260, {"txtLo2Deg", "Label20", "txtLo2Min", "Label19", "cboLo2"},
          IntoRow(&W::txtLo2Deg, &W::Label20, &W::txtLo2Min, &W::Label19, &W::cboLo2), 28),
      {K::Label, "Label25", 5640, 1650, 0, 0, "Bearing 2", Into(&W::Label25)},
      {K::Box, "txtBg2", 6480, 1620, 600, 0, "Range 0 to 359.9", Into(&W::txtBg2), 31,
       QuantityUpToField(5, 359.9)},
      {K::Label, "Label18", 7140, 1650, 0, 0, "°T", Into(&W::Label18)},

      {.kind = K::Check,
       .name = "chkReciprocal",
       .left = 7920,
       .top = 1620,
       .width = 2400,
       .height = 285,
       .text = "Use reciprocal bearings",
       .into = Into(&W::chkReciprocal),
       .tab = 32,
       .small = false},

      {K::Button, "cmdCalculateF2", 5640, 2040, 3000, kCommand,
       "Calculate &Fix from Cross Bearings", Into(&W::cmdCalculateF2), 33},
      {K::Button, "cmdClearF2", 8760, 2040, 900, kCommand, "Cle&ar", Into(&W::cmdClearF2), 34},

      {K::Label, "Label26", 5640, 2550, 0, 0, "Fix L", Into(&W::Label26)},
      Output("txtFixL", 6240, 2520, 1200, Into(&W::txtFixL), 35),
      {K::Label, "Label27", 7680, 2550, 0, 0, "Fix Lo", Into(&W::Label27)},
      Output("txtFixLo", 8400, 2520, 1320, Into(&W::txtFixLo), 36),
      {K::Label, "Label28", 5640, 2940, 0, 0,
       "Bearing angular separation outside recommended range.", Into(&W::Label28)},
  };
}

// Course made good by three bearings, at the bottom right, and the Print button.
platform::Layout CourseRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  return {
      {K::Label, "Label5", 5640, 3660, 5760, 600,
       "Calculates the course made good (CMG) given three bearings on the same object at "
       "different times and the time or distance intervals between them.  Bearings in whole "
       "degrees.  Intervals in time or distance (see Help).",
       Into(&W::Label5)},
      {K::Label, "Label13", 5640, 4410, 0, 0, "1st Bearing", Into(&W::Label13)},
      {K::Box, "txtB1", 6720, 4380, 480, 0, "Range 0 to 359", Into(&W::txtB1), 37,
       DegreesField(3, 359)},
      {K::Label, "Label7", 7215, 4380, 0, 0, "°", Into(&W::Label7)},
      {K::Label, "Label11", 5640, 4770, 0, 0, "2nd Bearing", Into(&W::Label11)},
      {K::Box, "txtB2", 6720, 4740, 480, 0, "Range 0 to 359", Into(&W::txtB2), 38,
       DegreesField(3, 359)},
      {K::Label, "Label8", 7215, 4740, 0, 0, "°", Into(&W::Label8)},
      {K::Label, "Label6", 5640, 5130, 0, 0, "3rd Bearing", Into(&W::Label6)},
      {K::Box, "txtB3", 6720, 5100, 480, 0, "Range 0 to 359", Into(&W::txtB3), 39,
       DegreesField(3, 359)},
      {K::Label, "Label9", 7215, 5100, 0, 0, "°", Into(&W::Label9)},
      {K::Label, "Label12", 7800, 4590, 0, 0, "1st Interval", Into(&W::Label12)},
      {K::Box, "txtI1", 8880, 4560, 600, 0, nullptr, Into(&W::txtI1), 40, QuantityField(5)},
      {K::Label, "Label10", 7800, 4950, 0, 0, "2nd Interval", Into(&W::Label10)},
      {K::Box, "txtI2", 8880, 4920, 600, 0, nullptr, Into(&W::txtI2), 41, QuantityField(5)},

      {K::Button, "cmdCalculateC", 5640, 5640, 1800, kCommand, "Calculate &CMG",
       Into(&W::cmdCalculateC), 42},
      {K::Button, "cmdClearC", 7560, 5640, 900, kCommand, "Cl&ear", Into(&W::cmdClearC), 43},
      {K::Label, "Label14", 8760, 5700, 0, 0, "CMG", Into(&W::Label14)},
      Output("txtResultCourse", 9240, 5670, 720, Into(&W::txtResultCourse), 44),

      {K::PrintButton, "cmdPrint", 11160, 60, 0, 0, nullptr, Into(&W::cmdPrint), 45},
  };
}

}  // namespace

// The three tools: distance on the left, fix and CMG on the right.
const platform::Layout &Form21::layout() {
  static const platform::Layout table = platform::Joined({DistanceRows(), FixRows(), CourseRows()});
  return table;
}

void Form21::buildControls() {
  surface_ = platform::WindowSurface(this);
  platform::BuildLayout(*this, layout());

  for (QLabel *l : {Label1, Label15, Label5}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitHeight(l);
  }
  // The caption's runs of blanks break its lines where its first line ends.
  Label1->resize(Label1->fontMetrics().horizontalAdvance(QStringLiteral(
                     "    Calculates the distance of a fixed object by two bearings and")) +
                     6,
                 Label1->height());
  FitHeight(Label1);

  // The bearings' range follows the bearing type; the minutes' maximum follows the hours.
  for (InputBox *b : {txtBearing1, txtBearing2}) {
    b->config().outOfRange = [this](const QString &t) { return BearingOutOfRange(t); };
    b->config().keepFocus = b->config().outOfRange;
  }
  txtTimem->config().outOfRange = [this](const QString &t) {
    MinuteLimit = txtTimeh->value() != 0 ? 59 : 99;
    return numtext::Val(S(t)) > MinuteLimit;
  };
  txtTimem->config().keepFocus = [this](const QString &t) {
    return numtext::Val(S(t)) > MinuteLimit;
  };

  // Start state.
  optRel->setChecked(true);
  for (QWidget *w : std::initializer_list<QWidget *>{lblVesselCourse, txtCourse, lblCourse, Label14,
                                                     txtResultCourse, Label26, Label27, Label28})
    w->setVisible(false);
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
