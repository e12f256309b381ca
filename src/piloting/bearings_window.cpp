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
#include <utility>

#include "numtext/numtext.h"
#include "piloting/core/bearings.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/strings.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;

namespace {

using platform::kBoxHeight;

using platform::Q;
using platform::S;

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

// A figure the window writes that the student may still tab to and copy (a custom row's maker).
QWidget *MakeFigure(QWidget *parent, const QString &name, const QString &) {
  return platform::ReadOnlyBox(parent, name, 0, 0, 0);
}

// An option of the Bearings are frame, in the desktop's own style.
Control BearingOption(const char *name, const char *caption, int left, int width, Writer into,
                      int tab) {
  return {.kind = Kind::Option,
          .name = name,
          .into = std::move(into),
          .left = left,
          .top = 230,
          .width = width,
          .height = 240,
          .text = caption,
          .tab = tab,
          .small = false};
}

const char kBearingTip[] = "Range 1 to 90 if relative; 0 to 359 otherwise";
constexpr int kCommand = 360;  // the height of the command buttons

// Distance by two bearings, on the left, and the lines between the tools.
platform::Layout DistanceRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  return platform::Joined(
      {{{.kind = K::Line, .name = nullptr, .left = 5520, .top = 120, .height = 6120},
        {.kind = K::Line, .name = nullptr, .left = 5640, .top = 3540, .width = 5760},

        {.kind = K::Label,
         ZEN_NAMED(W, Label1),
         .left = 120,
         .top = 90,
         .width = 5280,
         .height = 600,
         .text =
             "    Calculates the distance of a fixed object by two bearings and              the "
             "distance and time to object when object is abeam.          Assumes a constant course "
             "and speed, moving towards object."},
        {.kind = K::Frame,
         ZEN_NAMED(W, frmBearings),
         .left = 120,
         .top = 780,
         .width = 5280,
         .height = 510,
         .text = "Bearings are"}},
       platform::InFrame(platform::In(&Form21::frmBearings),
                         {BearingOption("optRel", "Relative (bow)", 120, 1500, Into(&W::optRel), 4),
                          BearingOption("optTrue", "True", 1740, 900, Into(&W::optTrue), 5),
                          BearingOption("optMag", "Magnetic", 2760, 1200, Into(&W::optMag), 6),
                          BearingOption("optComp", "Compass", 4080, 1100, Into(&W::optComp), 7)}),
       {{.kind = K::Label,
         ZEN_NAMED(W, lblVesselCourse),
         .left = 240,
         .top = 1440,
         .text = "Vessel Course"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtCourse),
         .left = 2400,
         .top = 1410,
         .width = 600,
         .text = "Range 0 to 359",
         .tab = 1,
         .config = QuantityUpToField(3, 359)},
        {.kind = K::Label, ZEN_NAMED(W, lblCourse), .left = 3060, .top = 1440, .text = "° True"},

        {.kind = K::Label,
         ZEN_NAMED(W, Label2),
         .left = 240,
         .top = 1800,
         .text = "First bearing to object"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtBearing1),
         .left = 2400,
         .top = 1770,
         .width = 600,
         .text = kBearingTip,
         .tab = 2,
         .config = QuantityField(3)},
        {.kind = K::Label,
         ZEN_NAMED(W, lblB1),
         .left = 3060,
         .top = 1800,
         .text = "° Relative (off the bow)"},
        {.kind = K::Label,
         ZEN_NAMED(W, Label3),
         .left = 240,
         .top = 2160,
         .text = "Second bearing to object"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtBearing2),
         .left = 2400,
         .top = 2130,
         .width = 600,
         .text = kBearingTip,
         .tab = 3,
         .config = QuantityField(3)},
        {.kind = K::Label,
         ZEN_NAMED(W, lblB2),
         .left = 3060,
         .top = 2160,
         .text = "° Relative (off the bow)"},

        {.kind = K::Label,
         ZEN_NAMED(W, Label4),
         .left = 240,
         .top = 2490,
         .text = "Distance traveled between bearings"},
        {.kind = K::Label, ZEN_NAMED(W, lblDistance), .left = 240, .top = 2790, .text = "Distance"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtDist),
         .left = 1080,
         .top = 2760,
         .width = 600,
         .text = "Range 0 to 99.9",
         .tab = 8,
         .config = QuantityUpToField(4, 99.9)},
        {.kind = K::Label, ZEN_NAMED(W, lblnm), .left = 1740, .top = 2790, .text = "nm"},
        {.kind = K::Label, ZEN_NAMED(W, lblor), .left = 2280, .top = 2790, .text = "OR"},
        {.kind = K::Label, ZEN_NAMED(W, lblLog1), .left = 240, .top = 3120, .text = "Log1"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtLog1),
         .left = 1080,
         .top = 3090,
         .width = 840,
         .text = "Range 0 to 9999.9",
         .tab = 9,
         .config = QuantityUpToField(6, 9999.9)},
        {.kind = K::Label, ZEN_NAMED(W, lblLog1nm), .left = 1980, .top = 3120, .text = "nm"},
        {.kind = K::Label, ZEN_NAMED(W, lblLog2), .left = 240, .top = 3450, .text = "Log2"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtLog2),
         .left = 1080,
         .top = 3420,
         .width = 840,
         .text = "Range 0 to 9999.9",
         .tab = 10,
         .config = QuantityUpToField(6, 9999.9)},
        {.kind = K::Label, ZEN_NAMED(W, lblLog2nm), .left = 1980, .top = 3450, .text = "nm"},

        {.kind = K::Label, ZEN_NAMED(W, lblSpeed), .left = 2880, .top = 2790, .text = "Speed"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtSpeed),
         .left = 4080,
         .top = 2760,
         .width = 600,
         .text = "Range 0 to 99.9",
         .tab = 11,
         .config = QuantityUpToField(4, 99.9)},
        {.kind = K::Label, ZEN_NAMED(W, lblkn), .left = 4740, .top = 2790, .text = "kn"},
        {.kind = K::Label, ZEN_NAMED(W, lblTime), .left = 2880, .top = 3120, .text = "Run Time"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtTimeh),
         .left = 4080,
         .top = 3090,
         .width = 360,
         .text = "Range 0 to 99",
         .tab = 12,
         .config = WholeNumberField(2)},
        {.kind = K::Label, ZEN_NAMED(W, lblh), .left = 4470, .top = 3120, .text = "h"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtTimem),
         .left = 4620,
         .top = 3090,
         .width = 360,
         .text = "Range 0 to 99 or 59",
         .tab = 13,
         .config = WholeNumberField(2)},
        {.kind = K::Label, ZEN_NAMED(W, lblm), .left = 5010, .top = 3120, .text = "m"},
        {.kind = K::Label,
         ZEN_NAMED(W, lblTime1),
         .left = 2880,
         .top = 3450,
         .text = "Time1 (hhmm)"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtTime1),
         .left = 4080,
         .top = 3420,
         .width = 600,
         .text = "Range 0000 to 2359",
         .tab = 14,
         .config = ClockTimeField(4)},
        {.kind = K::Label,
         ZEN_NAMED(W, lblTime2),
         .left = 2880,
         .top = 3780,
         .text = "Time2 (hhmm)"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtTime2),
         .left = 4080,
         .top = 3750,
         .width = 600,
         .text = "Range 0000 to 2359",
         .tab = 15,
         .config = ClockTimeField(4)},

        // Calculate and Clear side by side under the run inputs, above the printed results.
        {.kind = K::Button,
         ZEN_NAMED(W, cmdCalculateD),
         .left = 240,
         .top = 4110,
         .width = 1900,
         .height = kCommand,
         .text = "Calculate &Distance",
         .tab = 16},
        {.kind = K::Button,
         ZEN_NAMED(W, cmdClearD),
         .left = 2280,
         .top = 4110,
         .width = 900,
         .height = kCommand,
         .text = "Clea&r",
         .tab = 17}}});
}

// Fix by cross bearings, at the top right.
platform::Layout FixRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  return {
      {.kind = K::Label,
       ZEN_NAMED(W, Label15),
       .left = 5640,
       .top = 90,
       .width = 5400,
       .height = 240,
       .text = "Calculates a fix from two cross bearings on charted objects."},
      {.kind = K::Label, ZEN_NAMED(W, lblDRL), .left = 5640, .top = 510, .text = "L1"},
      {.kind = K::Latitude,
       .left = 6000,
       .top = 480,
       .tab = 18,
       .rowNames = {"txtL1Deg", "lblLDeg", "txtL1Min", "lblLMin", "cboL1"},
       .row = IntoRow(&W::txtL1Deg, &W::lblLDeg, &W::txtL1Min, &W::lblLMin, &W::cboL1)},
      {.kind = K::Label, ZEN_NAMED(W, lblDRLo), .left = 7920, .top = 510, .text = "Lo1"},
      {.kind = K::Longitude,
       .left = 8400,
       .top = 480,
       .tab = 21,
       .rowNames = {"txtLo1Deg", "lblLoDeg", "txtLo1Min", "lblLoMin", "cboLo1"},
       .row = IntoRow(&W::txtLo1Deg, &W::lblLoDeg, &W::txtLo1Min, &W::lblLoMin, &W::cboLo1)},
      {.kind = K::Label, ZEN_NAMED(W, Label16), .left = 5640, .top = 870, .text = "Bearing 1"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtBg1),
       .left = 6480,
       .top = 840,
       .width = 600,
       .text = "Range 0 to 359.9",
       .tab = 24,
       .config = QuantityUpToField(5, 359.9)},
      {.kind = K::Label, ZEN_NAMED(W, Label17), .left = 7140, .top = 870, .text = "°T"},

      {.kind = K::Label, ZEN_NAMED(W, Label24), .left = 5640, .top = 1290, .text = "L2"},
      {.kind = K::Latitude,
       .left = 6000,
       .top = 1260,
       .tab = 25,
       .rowNames = {"txtL2Deg", "Label23", "txtL2Min", "Label22", "cboL2"},
       .row = IntoRow(&W::txtL2Deg, &W::Label23, &W::txtL2Min, &W::Label22, &W::cboL2)},
      {.kind = K::Label, ZEN_NAMED(W, Label21), .left = 7920, .top = 1290, .text = "Lo2"},
      {.kind = K::Longitude,
       .left = 8400,
       .top = 1260,
       .tab = 28,
       .rowNames = {"txtLo2Deg", "Label20", "txtLo2Min", "Label19", "cboLo2"},
       .row = IntoRow(&W::txtLo2Deg, &W::Label20, &W::txtLo2Min, &W::Label19, &W::cboLo2)},
      {.kind = K::Label, ZEN_NAMED(W, Label25), .left = 5640, .top = 1650, .text = "Bearing 2"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtBg2),
       .left = 6480,
       .top = 1620,
       .width = 600,
       .text = "Range 0 to 359.9",
       .tab = 31,
       .config = QuantityUpToField(5, 359.9)},
      {.kind = K::Label, ZEN_NAMED(W, Label18), .left = 7140, .top = 1650, .text = "°T"},

      {.kind = K::Check,
       .name = "chkReciprocal",
       .into = Into(&W::chkReciprocal),
       .left = 7920,
       .top = 1620,
       .width = 2400,
       .height = 285,
       .text = "Use reciprocal bearings",
       .tab = 32,
       .small = false},

      {.kind = K::Button,
       ZEN_NAMED(W, cmdCalculateF2),
       .left = 5640,
       .top = 2040,
       .width = 3000,
       .height = kCommand,
       .text = "Calculate &Fix from Cross Bearings",
       .tab = 33},
      {.kind = K::Button,
       ZEN_NAMED(W, cmdClearF2),
       .left = 8760,
       .top = 2040,
       .width = 900,
       .height = kCommand,
       .text = "Cle&ar",
       .tab = 34},

      {.kind = K::Label, ZEN_NAMED(W, Label26), .left = 5640, .top = 2550, .text = "Fix L"},
      {.kind = K::Custom,
       ZEN_NAMED(W, txtFixL),
       .left = 6240,
       .top = 2520,
       .width = 1200,
       .height = kBoxHeight,
       .tab = 35,
       .make = MakeFigure},
      {.kind = K::Label, ZEN_NAMED(W, Label27), .left = 7680, .top = 2550, .text = "Fix Lo"},
      {.kind = K::Custom,
       ZEN_NAMED(W, txtFixLo),
       .left = 8400,
       .top = 2520,
       .width = 1320,
       .height = kBoxHeight,
       .tab = 36,
       .make = MakeFigure},
      {.kind = K::Label,
       ZEN_NAMED(W, Label28),
       .left = 5640,
       .top = 2940,
       .text = "Bearing angular separation outside recommended range."},
  };
}

// Course made good by three bearings, at the bottom right, and the Print button.
platform::Layout CourseRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  return {
      {.kind = K::Label,
       ZEN_NAMED(W, Label5),
       .left = 5640,
       .top = 3660,
       .width = 5760,
       .height = 600,
       .text =
           "Calculates the course made good (CMG) given three bearings on the same object at "
           "different times and the time or distance intervals between them.  Bearings in whole "
           "degrees.  Intervals in time or distance (see Help)."},
      {.kind = K::Label, ZEN_NAMED(W, Label13), .left = 5640, .top = 4410, .text = "1st Bearing"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtB1),
       .left = 6720,
       .top = 4380,
       .width = 480,
       .text = "Range 0 to 359",
       .tab = 37,
       .config = DegreesField(3, 359)},
      {.kind = K::Label, ZEN_NAMED(W, Label7), .left = 7215, .top = 4380, .text = "°"},
      {.kind = K::Label, ZEN_NAMED(W, Label11), .left = 5640, .top = 4770, .text = "2nd Bearing"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtB2),
       .left = 6720,
       .top = 4740,
       .width = 480,
       .text = "Range 0 to 359",
       .tab = 38,
       .config = DegreesField(3, 359)},
      {.kind = K::Label, ZEN_NAMED(W, Label8), .left = 7215, .top = 4740, .text = "°"},
      {.kind = K::Label, ZEN_NAMED(W, Label6), .left = 5640, .top = 5130, .text = "3rd Bearing"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtB3),
       .left = 6720,
       .top = 5100,
       .width = 480,
       .text = "Range 0 to 359",
       .tab = 39,
       .config = DegreesField(3, 359)},
      {.kind = K::Label, ZEN_NAMED(W, Label9), .left = 7215, .top = 5100, .text = "°"},
      {.kind = K::Label, ZEN_NAMED(W, Label12), .left = 7800, .top = 4590, .text = "1st Interval"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtI1),
       .left = 8880,
       .top = 4560,
       .width = 600,
       .tab = 40,
       .config = QuantityField(5)},
      {.kind = K::Label, ZEN_NAMED(W, Label10), .left = 7800, .top = 4950, .text = "2nd Interval"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtI2),
       .left = 8880,
       .top = 4920,
       .width = 600,
       .tab = 41,
       .config = QuantityField(5)},

      {.kind = K::Button,
       ZEN_NAMED(W, cmdCalculateC),
       .left = 5640,
       .top = 5640,
       .width = 1800,
       .height = kCommand,
       .text = "Calculate &CMG",
       .tab = 42},
      {.kind = K::Button,
       ZEN_NAMED(W, cmdClearC),
       .left = 7560,
       .top = 5640,
       .width = 900,
       .height = kCommand,
       .text = "Cl&ear",
       .tab = 43},
      {.kind = K::Label, ZEN_NAMED(W, Label14), .left = 8760, .top = 5700, .text = "CMG"},
      {.kind = K::Custom,
       ZEN_NAMED(W, txtResultCourse),
       .left = 9240,
       .top = 5670,
       .width = 720,
       .height = kBoxHeight,
       .tab = 44,
       .make = MakeFigure},

      {.kind = K::PrintButton, ZEN_NAMED(W, cmdPrint), .left = 11160, .top = 60, .tab = 45},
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
  platform::ShowAll(
      {lblVesselCourse, txtCourse, lblCourse, Label14, txtResultCourse, Label26, Label27, Label28},
      false);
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
  platform::ShowAll({lblVesselCourse, txtCourse, lblCourse}, !relative);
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
  platform::ShowAll({Label26, Label27, txtFixL, txtFixLo, Label28}, false);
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
  platform::ShowAll({Label14, txtResultCourse}, false);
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
  platform::ShowAll({Label26, txtFixL, Label27, txtFixLo}, true);
  txtFixL->setText(Q(fix.FixL));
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
  platform::ShowAll({Label14, txtResultCourse}, true);
  txtResultCourse->setText(Q(numtext::Format(cmg, "000")) + QChar(0x00B0));
  resultCMG->shown();
}

}  // namespace piloting
