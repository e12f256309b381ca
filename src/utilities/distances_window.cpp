/*
 * Runs the Distances window, which offers five ways to find a distance and asks only for the
 * heights and angles the chosen way uses. The constructor builds the controls from one static
 * layout table, puts the function options and the format options in two separate groups, and then
 * connects the handlers. Each function option clears the surface and every input box, then shows
 * the inputs for that function. Calculate gathers all box texts into DistanceInputs and passes
 * them to CalculateDistance. It then shows that call's message, or prints its result lines on the
 * window surface from kResultTop down. The seconds boxes appear only in DMS format and are emptied
 * before Calculate in DM.m format.
 */
#include "utilities/distances_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

#include "platform/icons/icons.h"
#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "platform/window/wrapping_option.h"

namespace utilities {

using platform::InputBox;
using platform::WrappingOption;

namespace {

// Twips from the top of the surface where result lines start. This is below the frame, which ends
// at 60 + 3660 = 3720, and below the Calculate button, which ends at 3060 + 375 = 3435.
constexpr int kResultTop = 3850;

// The functions' options: captions of up to three lines, wrapped within the frame.
QWidget *MakeWrappingOption(QWidget *parent, const QString &, const QString &caption) {
  // The name argument is not used; only the caption and the parent build the option.
  return new WrappingOption(caption, parent);
}

// A height: up to four characters, read at Calculate.
platform::FieldConfig HeightField() { return platform::WithoutChange(platform::QuantityField(4)); }

}  // namespace

// surface_ must be set before buildControls, because buildControls ends in MethodChosen, which
// clears the surface.
Form14::Form14() {
  platform::DesignWindow(*this, QStringLiteral("Distances"), 8160, 4680);
  surface_ = platform::WindowSurface(this);
  buildControls();

  // The result is given a callback that clears the surface, and it is then set to watch this
  // window.
  resultDistance =
      new platform::Result(this, QStringLiteral("resultDistance"), [this] { surface_->Cls(); });
  resultDistance->watchAll(this);

  connectHandlers();
}

// The table is built once, in a function-local static, so every call returns a reference to the
// same layout.
const platform::Layout &Form14::layout() {
  using namespace platform;
  using K = Kind;
  // The inputs stand right of the frame, their captions 30 twips below the top of their boxes.
  constexpr int x = 3840;
  // Height of eye, height of object and the format row are 405 twips apart. The hs and IE rows are
  // 690 apart, and their captions sit 285 above the boxes, at 1455 and 2145.
  constexpr int kHeRow = 240, kHoRow = 645, kFormatRow = 1050, kHsRow = 1740, kIeRow = 2430;
  constexpr int kCaption = 30;
  // The seconds of hs, whose tip is its family's closed by a full stop.
  static const FieldConfig hsSeconds = SecondsField(2, 59);
  // The joined table holds the frame, then the five options placed in frameSelect, then the inputs
  // at the right. The tab order runs from 1 to 20 in that order.
  static const Layout table = platform::Joined(
      {{{.kind = K::Frame,
         ZEN_NAMED(Form14, frameSelect),
         .left = 120,
         .top = 60,
         .width = 3495,
         .height = 3660,
         .text = "Select function"}},
       platform::InFrame(
           In(&Form14::frameSelect),
           {{.kind = K::Custom,
             ZEN_NAMED(Form14, optDistHorizon),
             .left = 150,
             .top = 300,
             .width = 3240,
             .height = 255,
             .text = "Distance of the Horizon",
             .tab = 1,
             .make = MakeWrappingOption},
            {.kind = K::Custom,
             ZEN_NAMED(Form14, optGeogRange),
             .left = 150,
             .top = 720,
             .width = 3240,
             .height = 255,
             .text = "Geographical Range of Visibility",
             .tab = 2,
             .make = MakeWrappingOption},
            {.kind = K::Custom,
             ZEN_NAMED(Form14, optVertWaterTop),
             .left = 150,
             .top = 1140,
             .width = 3240,
             .height = 630,
             .text = "Distance by Vertical Angle Measured Between "
                     "Waterline at Object and Top of Object",
             .tab = 3,
             .make = MakeWrappingOption},
            {.kind = K::Custom,
             ZEN_NAMED(Form14, optVertWaterSea),
             .left = 150,
             .top = 1935,
             .width = 3240,
             .height = 630,
             .text = "Distance by Vertical Angle Measured Between Waterline at Object and "
                     "     Sea Horizon Beyond Object",
             .tab = 4,
             .make = MakeWrappingOption},
            {.kind = K::Custom,
             ZEN_NAMED(Form14, optVertSeaTop),
             .left = 150,
             .top = 2730,
             .width = 3240,
             .height = 630,
             .text = "Distance by Vertical Angle Measured Between Sea "
                     "Horizon and Top of Object Beyond "
                     "Sea Horizon",
             .tab = 5,
             .make = MakeWrappingOption}}),
       {{.kind = K::Label,
         ZEN_NAMED(Form14, lblHE),
         .left = x,
         .top = kHeRow + kCaption,
         .text = "Height of Eye"},
        {.kind = K::Box,
         ZEN_NAMED(Form14, txtHE),
         .left = 5400,
         .top = kHeRow,
         .width = 600,
         .tip = "Max. 4 characters",
         .tab = 6,
         .config = HeightField()},
        {.kind = K::List,
         ZEN_NAMED(Form14, cboHE),
         .left = 6120,
         .top = kHeRow - 8,
         .width = 720,
         .tab = 7,
         .items = QStringList{"ft", "in", "m ", "cm"}},
        {.kind = K::Label,
         ZEN_NAMED(Form14, lblHo),
         .left = x,
         .top = kHoRow + kCaption,
         .text = "Height of Object"},
        {.kind = K::Box,
         ZEN_NAMED(Form14, txtHO),
         .left = 5400,
         .top = kHoRow,
         .width = 600,
         .tip = "Max. 4 characters",
         .tab = 8,
         .config = HeightField()},
        {.kind = K::List,
         ZEN_NAMED(Form14, cboHO),
         .left = 6120,
         .top = kHoRow - 8,
         .width = 720,
         .tab = 9,
         .items = QStringList{"ft", "m "}},

        {.kind = K::Label,
         ZEN_NAMED(Form14, lblHsFormat),
         .left = x,
         .top = kFormatRow + kCaption,
         .text = "hs/IE format",
         .tip = "Sextant Altitude/Index Error format"},
        {.kind = K::Option,
         ZEN_NAMED(Form14, optHsDMm),
         .left = 5400,
         .top = kFormatRow + 15,
         .width = 840,
         .height = 255,
         .text = "DM.m",
         .tab = 10,
         .small = false},
        {.kind = K::Option,
         ZEN_NAMED(Form14, optHsDMS),
         .left = 6360,
         .top = kFormatRow + 15,
         .width = 840,
         .height = 255,
         .text = "DMS",
         .tab = 11,
         .small = false},

        // The boxes of the minutes take their format's range from buildControls.
        {.kind = K::Label,
         ZEN_NAMED(Form14, lblHs),
         .left = x,
         .top = 1455 + kCaption,
         .text = "Uncorrected Vertical Angle (hs)",
         .tip = "Sextant Altitude"},
        {.kind = K::Box,
         ZEN_NAMED(Form14, txtHsDeg),
         .left = 4080,
         .top = kHsRow,
         .width = 480,
         .tab = 12,
         .config = DegreesField(2, 89)},
        {.kind = K::Label,
         ZEN_NAMED(Form14, lblHsDeg),
         .left = 4575,
         .top = kHsRow + kCaption,
         .text = "\u00B0"},
        {.kind = K::Box,
         ZEN_NAMED(Form14, txtHsMin),
         .left = 4680,
         .top = kHsRow,
         .width = 600,
         .tip = kDmsMinutesTip,
         .tab = 13},
        {.kind = K::Label,
         ZEN_NAMED(Form14, lblHsMin),
         .left = 5295,
         .top = kHsRow + kCaption,
         .text = "'"},
        {.kind = K::Box,
         ZEN_NAMED(Form14, txtHsSec),
         .left = 5400,
         .top = kHsRow,
         .width = 480,
         .tip = WithFullStop(hsSeconds.tip),
         .tab = 14,
         .config = hsSeconds},
        {.kind = K::Label,
         ZEN_NAMED(Form14, lblHsSec),
         .left = 5895,
         .top = kHsRow + kCaption,
         .text = "\""},

        {.kind = K::Label,
         ZEN_NAMED(Form14, lblIE),
         .left = x,
         .top = 2145 + kCaption,
         .text = "Index Error (IE)",
         .tip = "Index Error"},
        {.kind = K::Box,
         ZEN_NAMED(Form14, txtIEdeg),
         .left = 4080,
         .top = kIeRow,
         .width = 480,
         .tab = 15,
         .config = DegreesField(1, 9)},
        {.kind = K::Label,
         ZEN_NAMED(Form14, lblIEdeg),
         .left = 4575,
         .top = kIeRow + kCaption,
         .text = "\u00B0"},
        {.kind = K::Box,
         ZEN_NAMED(Form14, txtIEmin),
         .left = 4680,
         .top = kIeRow,
         .width = 600,
         .tip = kDmsMinutesTip,
         .tab = 16},
        {.kind = K::Label,
         ZEN_NAMED(Form14, lblIEmin),
         .left = 5295,
         .top = kIeRow + kCaption,
         .text = "'"},
        {.kind = K::Box,
         ZEN_NAMED(Form14, txtIESec),
         .left = 5400,
         .top = kIeRow,
         .width = 480,
         .tab = 17,
         .config = SecondsField(2, 59)},
        {.kind = K::Label,
         ZEN_NAMED(Form14, lblIESec),
         .left = 5895,
         .top = kIeRow + kCaption,
         .text = "\""},
        {.kind = K::List,
         ZEN_NAMED(Form14, cboIE),
         .left = 6120,
         .top = kIeRow - 8,
         .width = 1560,
         .tab = 18,
         .items = QStringList{"on the arc", "off the arc (val.)", "off the arc (rdg.)"}},

        {.kind = K::Button,
         ZEN_NAMED(Form14, cmdCalculate),
         .left = x,
         .top = 3060,
         .width = 1335,
         .height = 375,
         .text = "&Calculate",
         .tab = 19},
        {.kind = K::PrintButton, ZEN_NAMED(Form14, cmdPrint), .left = 7800, .top = 0, .tab = 20}}});
  // Every later call returns this same table without rebuilding it.
  return table;
}

void Form14::buildControls() {
  using namespace platform;
  BuildLayout(*this, layout());
  // Two groups keep the function choice and the hs/IE format choice apart, so checking one option
  // does not uncheck an option of the other kind.
  Group(this, {optDistHorizon, optGeogRange, optVertWaterTop, optVertWaterSea, optVertSeaTop});
  Group(this, {optHsDMm, optHsDMS});
  // The minutes boxes call this lambda on each use, so their range follows whichever format is
  // checked at that moment. A later format change needs no new config.
  const auto dms = [this] { return optHsDMS->isChecked(); };
  txtHsMin->config() = DmsMinutesField(dms, 4);
  txtIEmin->config() = DmsMinutesField(dms, 4);

  // Design state: the horizon with DM.m; only the height of eye is shown.
  optDistHorizon->setChecked(true);
  optHsDMm->setChecked(true);
  // The same call the horizon option's click makes: it shows only the height of eye and clears
  // every box.
  MethodChosen(true, false, false);
}

void Form14::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  OnClick(optDistHorizon, [this] { optDistHorizon_Click(); });
  OnClick(optGeogRange, [this] { optGeogRange_Click(); });
  OnClick(optVertWaterTop, [this] { optVertWaterTop_Click(); });
  OnClick(optVertWaterSea, [this] { optVertWaterSea_Click(); });
  OnClick(optVertSeaTop, [this] { optVertSeaTop_Click(); });
  OnClick(optHsDMm, [this] { optHsDMm_Click(); });
  OnClick(optHsDMS, [this] { optHsDMS_Click(); });
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("Distance"));
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
  setDefaultButton(cmdCalculate);
}

void Form14::Form_Load() {
  // Selects the first item of each list: "ft" for both heights and "on the arc" for the index
  // error.
  for (QComboBox *c : {cboHE, cboHO, cboIE}) c->setCurrentIndex(0);
}

// Horizon is the fallback whenever none of the other four options is checked, the design state
// included.
DistanceMethod Form14::Method() const {
  if (optGeogRange->isChecked()) return DistanceMethod::GeographicRange;
  if (optVertWaterTop->isChecked()) return DistanceMethod::WaterlineTop;
  if (optVertWaterSea->isChecked()) return DistanceMethod::WaterlineSea;
  if (optVertSeaTop->isChecked()) return DistanceMethod::SeaHorizonTop;
  return DistanceMethod::Horizon;
}

// Every box is read, shown or not. Boxes hidden by MethodChosen were cleared there, so they pass
// empty texts.
DistanceInputs Form14::Inputs() const {
  DistanceInputs in;
  in.Method = Method();
  in.HEText = platform::S(txtHE->text());
  in.HEUnit = platform::ListValue(cboHE, almanac::ParseHeightUnit);
  in.HOText = platform::S(txtHO->text());
  in.HOUnit = platform::ListValue(cboHO, almanac::ParseHeightUnit);
  in.DMS = optHsDMS->isChecked();
  in.HsDegText = platform::S(txtHsDeg->text());
  in.HsMinText = platform::S(txtHsMin->text());
  in.HsSecText = platform::S(txtHsSec->text());
  in.IEDegText = platform::S(txtIEdeg->text());
  in.IEMinText = platform::S(txtIEmin->text());
  in.IESecText = platform::S(txtIESec->text());
  in.IESide = platform::ListValue(cboIE, almanac::ParseIndexErrorSide);
  return in;
}

// Converts the heights from the current inputs, read afresh on each call.
Heights Form14::HeightConversion() const { return utilities::HeightConversion(Inputs()); }

// In DM.m format the hidden seconds boxes are emptied first, so seconds left from an earlier DMS
// entry do not enter the correction.
VerticalAngle Form14::AltitudeCorrection(double dip) {
  if (!optHsDMS->isChecked()) {
    txtHsSec->clear();
    txtIESec->clear();
  }
  return utilities::AltitudeCorrection(Inputs(), dip);
}

// Shows or hides the seconds boxes of hs and IE together with their second-mark labels.
void Form14::ShowSeconds(bool on) {
  platform::ShowAll({txtHsSec, lblHsSec, txtIESec, lblIESec}, on);
}

// Every box is cleared on each choice, so a value typed for one function never carries into
// another. A hidden box therefore always reads as empty.
void Form14::MethodChosen(bool he, bool ho, bool angle) {
  surface_->Cls();
  for (InputBox *b : {txtHE, txtHO, txtHsDeg, txtHsMin, txtHsSec, txtIEdeg, txtIEmin, txtIESec})
    b->clear();
  platform::ShowAll({lblHE, txtHE, cboHE}, he);
  platform::ShowAll({lblHo, txtHO, cboHO}, ho);
  platform::ShowAll({lblHs, txtHsDeg, lblHsDeg, txtHsMin, lblHsMin, lblIE, txtIEdeg, lblIEdeg,
                     txtIEmin, lblIEmin, cboIE, lblHsFormat, optHsDMm, optHsDMS},
                    angle);
  // The seconds appear only when the angle inputs are shown and the format is DMS. Passing angle
  // alone would show them in DM.m format too.
  ShowSeconds(angle && optHsDMS->isChecked());
}

// Horizon needs the height of eye only.
void Form14::optDistHorizon_Click() { MethodChosen(true, false, false); }
// Geographic range needs both heights but no angle.
void Form14::optGeogRange_Click() { MethodChosen(true, true, false); }
// Waterline to top needs the object's height and the angle, not the height of eye.
void Form14::optVertWaterTop_Click() { MethodChosen(false, true, true); }
// Waterline to sea horizon needs the height of eye and the angle.
void Form14::optVertWaterSea_Click() { MethodChosen(true, false, true); }
// Sea horizon to top needs both heights and the angle.
void Form14::optVertSeaTop_Click() { MethodChosen(true, true, true); }

// The minutes change meaning with the format, because their config reads the DMS option, so they
// are emptied. The hidden seconds are cleared later, at Calculate.
void Form14::optHsDMm_Click() {
  surface_->Cls();
  ShowSeconds(false);
  txtHsMin->clear();
  txtIEmin->clear();
}

// Minutes and seconds are both emptied, so no DM.m minutes with decimals are left to be read as
// DMS minutes.
void Form14::optHsDMS_Click() {
  surface_->Cls();
  ShowSeconds(true);
  for (InputBox *b : {txtHsMin, txtIEmin, txtHsSec, txtIESec}) b->clear();
}

// Calculate clears the surface first, so a failed calculation leaves no old results showing. When
// a message is shown, the method returns before shown() is called.
void Form14::cmdCalculate_Click() {
  resultDistance->begin();
  surface_->Cls();
  // These are the same clears AltitudeCorrection makes, done before Inputs is read, so hidden
  // seconds boxes pass empty.
  if (!optHsDMS->isChecked()) {
    txtHsSec->clear();
    txtIESec->clear();
  }
  const DistanceResult r = CalculateDistance(Inputs());
  if (!r.Message.empty()) {
    platform::MsgBox(platform::Q(r.Message));
    return;
  }
  // The printing position is reset to the left edge at kResultTop, and each result line is printed
  // as a row of column cells from there.
  surface_->SetCurrent(0, kResultTop);
  for (const DistanceLine &line : r.Lines) surface_->Print(platform::ColumnRow(line.Items));
  resultDistance->shown();
}

// Printing goes through the platform's print of the active window, given this window.
void Form14::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities

#include "moc_distances_window.cpp"
