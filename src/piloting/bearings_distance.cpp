// Distance by two bearings, the left tool of the bearings window: the distance of a fixed object
// off at the second bearing and when abeam, from two bearings and the run between them (a
// distance, two log readings, a speed with a run time or two clock times).
#include <QLabel>
#include <QRadioButton>

#include <string>

#include "numtext/bounds.h"
#include "numtext/numtext.h"
#include "piloting/bearings_rows.h"
#include "piloting/bearings_window.h"
#include "piloting/core/bearings.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

using platform::InputBox;
using platform::Q;
using platform::S;

namespace bearings {

// One tip serves both bearing boxes; BearingOutOfRange applies the range it states.
const char kBearingTip[] = "Range 1 to 90 if relative; 0 to 359 otherwise";
// The distance box's bound (nautical miles).
constexpr double kMaxDistanceRun = 99.9;

// Distance by two bearings, on the left.
platform::Layout DistanceRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  // Joined puts three row lists one after the other: the heading label and the frame, then the
  // four options passed through InFrame with frmBearings, then the input rows and buttons. The tab
  // values 1 to 17 set the keyboard order.
  return platform::Joined(
      {{{.kind = K::Label,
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
       // The bearing types, in the desktop's own option style.
       platform::InFrame(platform::In(&Form21::frmBearings),
                         {
                             {.kind = K::Option,
                              ZEN_NAMED(W, optRel),
                              .left = 120,
                              .top = 230,
                              .width = 1500,
                              .height = 240,
                              .text = "Relative (bow)",
                              .tab = 1,
                              .small = false},
                             {.kind = K::Option,
                              ZEN_NAMED(W, optTrue),
                              .left = 1740,
                              .top = 230,
                              .width = 900,
                              .height = 240,
                              .text = "True",
                              .tab = 2,
                              .small = false},
                             {.kind = K::Option,
                              ZEN_NAMED(W, optMag),
                              .left = 2760,
                              .top = 230,
                              .width = 1200,
                              .height = 240,
                              .text = "Magnetic",
                              .tab = 3,
                              .small = false},
                             {.kind = K::Option,
                              ZEN_NAMED(W, optComp),
                              .left = 4080,
                              .top = 230,
                              .width = 1100,
                              .height = 240,
                              .text = "Compass",
                              .tab = 4,
                              .small = false},
                         }),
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
         .tab = 5,
         .config = QuantityUpToField(3, numtext::kMaxWholeDirection)},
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
         .tip = kBearingTip,
         .tab = 6,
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
         .tip = kBearingTip,
         .tab = 7,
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
         .tab = 8,
         .config = QuantityUpToField(4, kMaxDistanceRun)},
        {.kind = K::Label, ZEN_NAMED(W, lblnm), .left = 1740, .top = 2790, .text = "nm"},
        {.kind = K::Label, ZEN_NAMED(W, lblor), .left = 2280, .top = 2790, .text = "OR"},
        {.kind = K::Label, ZEN_NAMED(W, lblLog1), .left = 240, .top = 3120, .text = "Log1"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtLog1),
         .left = 1080,
         .top = 3090,
         .width = 840,
         .tab = 9,
         .config = QuantityUpToField(6, numtext::kMaxLogReading)},
        {.kind = K::Label, ZEN_NAMED(W, lblLog1nm), .left = 1980, .top = 3120, .text = "nm"},
        {.kind = K::Label, ZEN_NAMED(W, lblLog2), .left = 240, .top = 3450, .text = "Log2"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtLog2),
         .left = 1080,
         .top = 3420,
         .width = 840,
         .tab = 10,
         .config = QuantityUpToField(6, numtext::kMaxLogReading)},
        {.kind = K::Label, ZEN_NAMED(W, lblLog2nm), .left = 1980, .top = 3450, .text = "nm"},

        {.kind = K::Label, ZEN_NAMED(W, lblSpeed), .left = 2880, .top = 2790, .text = "Speed"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtSpeed),
         .left = 4080,
         .top = 2760,
         .width = 600,
         .tab = 11,
         .config = QuantityUpToField(4, numtext::kMaxSpeed)},
        {.kind = K::Label, ZEN_NAMED(W, lblkn), .left = 4740, .top = 2790, .text = "kn"},
        {.kind = K::Label, ZEN_NAMED(W, lblTime), .left = 2880, .top = 3120, .text = "Run Time"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtTimeh),
         .left = 4080,
         .top = 3090,
         .width = 360,
         .tab = 12,
         .config = WithLengthTip(WholeNumberField(2))},
        {.kind = K::Label, ZEN_NAMED(W, lblh), .left = 4470, .top = 3120, .text = "h"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtTimem),
         .left = 4620,
         .top = 3090,
         .width = 360,
         .tab = 13,
         .config = RunMinutesField(2)},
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

}  // namespace bearings

namespace {

// Any text counts, even a typed "0".
bool HoldsText(const InputBox *b) { return !b->text().isEmpty(); }

// A box enabled with NormalBackColor, or disabled with InactiveBackColor, by the interlock.
void Enable(InputBox *b, bool on) {
  // The enabled state and the back colour are set together, so a closed box always looks closed.
  b->setEnabled(on);
  b->setBackColor(on ? platform::NormalBackColor() : platform::InactiveBackColor());
}

}  // namespace

// Wires the range tests, the result, the run-box interlock, the bearing-type options and the two
// buttons of the distance tool.
void Form21::setUpDistance() {
  // The bearings' range follows the bearing type; the minutes' maximum follows the hours.
  for (InputBox *b : {txtBearing1, txtBearing2}) {
    // The test reads type_ each time it runs, so a change of bearing type changes the range
    // without rewiring the boxes.
    b->config().outOfRange = [this](const QString &t) { return BearingOutOfRange(t); };
    b->config().keepFocus = b->config().outOfRange;
  }
  platform::RunMinutesBeside(*txtTimem, *txtTimeh);
  // This copies the test that RunMinutesBeside has just installed, so it has to come after that
  // call.
  txtTimem->config().keepFocus = txtTimem->config().outOfRange;

  // The printed distances, taken off by a change of any input of the tool.
  resultDistance =
      new platform::Result(this, QStringLiteral("resultDistance"), [this] { surface_->Cls(); });
  // All eleven inputs are watched, including the course, which is hidden for relative bearings.
  resultDistance->watch({txtCourse, txtBearing1, txtBearing2, txtDist, txtSpeed, txtTimeh, txtTimem,
                         txtLog1, txtLog2, txtTime1, txtTime2});

  // Each run box except the minutes passes itself to Interlock. The minutes box has its own
  // handler, which also settles the hour box.
  for (InputBox *b : {txtDist, txtLog1, txtLog2, txtSpeed, txtTimeh, txtTime1, txtTime2})
    b->config().afterChange = [this, b] { Interlock(b); };
  txtTimem->config().afterChange = [this] { txtTimem_Change(); };

  platform::OnClick(optRel, [this] { optRel_Click(); });
  platform::OnClick(optTrue, [this] { optTrue_Click(); });
  platform::OnClick(optMag, [this] { optMag_Click(); });
  platform::OnClick(optComp, [this] { optComp_Click(); });

  platform::OnCommand(
      cmdCalculateD, [this] { cmdCalculateD_Click(); }, QStringLiteral("Distance by two bearings"));
  platform::OnCommand(cmdClearD, [this] { cmdClearD_Click(); });
}

// Relative: an empty box passes, while "0" and "91" fail. Any other type tests only the upper
// bound, so an empty box reads 0 and passes.
bool Form21::BearingOutOfRange(const QString &text) const {
  const double v = platform::ValOf(text);
  if (type_ == BearingType::Relative) return !text.isEmpty() && (v < 1 || v > 90);
  return v > numtext::kMaxWholeDirection;
}

// The run can be given as a distance, two log readings, or a speed with a run time or clock times.
// Typing into one way closes the boxes of the ways it rules out, and emptying it reopens them.
void Form21::Interlock(InputBox *changed) {
  // The box being typed in has only its enabled state set, never its colour.
  const auto enable = [changed](InputBox *b, bool on) {
    if (b == changed) {
      b->setEnabled(on);  // the changed box keeps the colour of its own range test
      return;
    }
    Enable(b, on);
  };
  // A typed distance closes all seven other run boxes.
  if (changed == txtDist) {
    const bool off = HoldsText(txtDist);
    for (InputBox *b : {txtSpeed, txtTimeh, txtTimem, txtLog1, txtLog2, txtTime1, txtTime2})
      enable(b, !off);
  } else if (changed == txtLog1 || changed == txtLog2) {
    // Typing a log reading closes the distance, speed and time boxes.
    const bool off = HoldsText(changed);
    for (InputBox *b : {txtSpeed, txtTimeh, txtTimem, txtTime1, txtTime2, txtDist}) enable(b, !off);
    // Both log boxes stay open so that the pair can be finished.
    enable(txtLog1, true);
    enable(txtLog2, true);
  } else if (changed == txtSpeed) {
    // The clock times are counted too: emptying the speed while a clock time is still typed keeps
    // the distance and the logs closed.
    const bool off = HoldsText(txtSpeed) || HoldsText(txtTime1) || HoldsText(txtTime2);
    for (InputBox *b : {txtDist, txtLog1, txtLog2}) enable(b, !off);
  } else if (changed == txtTimeh || changed == txtTimem) {
    const bool off = HoldsText(txtSpeed) || HoldsText(txtTimeh) || HoldsText(txtTimem);
    for (InputBox *b : {txtDist, txtLog1, txtLog2}) enable(b, !off);
    // A run time and clock times are two ways of giving the same time, so a typed run time closes
    // the clock boxes.
    const bool run = HoldsText(txtTimeh) || HoldsText(txtTimem);
    for (InputBox *b : {txtTime1, txtTime2}) enable(b, !run);
  } else if (changed == txtTime1 || changed == txtTime2) {
    // A clock time closes the run time as well as the distance and the logs.
    const bool off = HoldsText(txtSpeed) || HoldsText(txtTime1) || HoldsText(txtTime2);
    for (InputBox *b : {txtDist, txtTimeh, txtTimem, txtLog1, txtLog2}) enable(b, !off);
    // Once both clock times are empty, the run-time boxes are reopened even when the speed holds
    // text and the loop above has just closed them.
    if (!HoldsText(txtTime1) && !HoldsText(txtTime2))
      for (InputBox *b : {txtTimeh, txtTimem}) enable(b, true);
  }
}

// Interlock(txtTimem) does not touch the hour box, so the hour box is set here, recoloured through
// Enable and not the changed-box variant.
void Form21::txtTimem_Change() {
  Interlock(txtTimem);
  // More than 59 minutes are whole hours typed as minutes: the hour box is then not used.
  Enable(txtTimeh, !numtext::RunMinutesAreTheWholeRun(txtTimem->value()));
}

// ---- Bearing type ---------------------------------------------------------------------------

void Form21::SetBearingType(BearingType type) {
  // Set while the shown option is put back, so that any call the setChecked below sets off returns
  // at once.
  if (restoring_) return;
  // When the command is refused, the option that was clicked is undone by checking the option of
  // the current type_.
  if (platform::CommandRefused(this)) {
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
  // Every input and the printed results are cleared before type_ changes, so a bearing typed under
  // one type is never read under another.
  cmdClearD_Click();
  type_ = type;
  const bool relative = type == BearingType::Relative;
  // Relative bearings need no vessel course, so its row is hidden.
  platform::ShowAll({lblVesselCourse, txtCourse, lblCourse}, !relative);
  const QString deg = QString(QChar(0x00B0));
  QString unit = deg + " Relative (off the bow)";
  if (type == BearingType::True) unit = deg + " True";
  if (type == BearingType::Magnetic) unit = deg + " Magnetic";
  if (type == BearingType::Compass) unit = deg + " Compass";
  // The hidden course label keeps its old text; only the bearing labels change for a relative
  // type.
  if (!relative) lblCourse->setText(unit);
  lblB1->setText(unit);
  lblB2->setText(unit);
  // Each label takes the width of its new text and keeps its height.
  for (QLabel *l : {lblCourse, lblB1, lblB2}) l->resize(l->sizeHint().width(), l->height());
}

void Form21::optRel_Click() { SetBearingType(BearingType::Relative); }
void Form21::optTrue_Click() { SetBearingType(BearingType::True); }
void Form21::optMag_Click() { SetBearingType(BearingType::Magnetic); }
void Form21::optComp_Click() { SetBearingType(BearingType::Compass); }

// Maps the box that the core names to the box it is on this form. None gives nullptr.
InputBox *Form21::DistanceBox(TwoBearingsBox box) const {
  switch (box) {
    case TwoBearingsBox::None: return nullptr;
    case TwoBearingsBox::Course: return txtCourse;
    case TwoBearingsBox::Bearing1: return txtBearing1;
    case TwoBearingsBox::Bearing2: return txtBearing2;
    case TwoBearingsBox::Log1: return txtLog1;
    case TwoBearingsBox::Log2: return txtLog2;
    case TwoBearingsBox::Speed: return txtSpeed;
    // The hour box is closed when the minutes hold the whole run, so the focus then goes to the
    // minutes box.
    case TwoBearingsBox::RunTime: return txtTimeh->isEnabled() ? txtTimeh : txtTimem;
    case TwoBearingsBox::Time1: return txtTime1;
    case TwoBearingsBox::Time2: return txtTime2;
  }
  return nullptr;
}

// Drops the result and clears the printed lines before emptying all eleven inputs.
void Form21::cmdClearD_Click() {
  resultDistance->drop();
  surface_->Cls();
  for (InputBox *b : {txtCourse, txtBearing1, txtBearing2, txtDist, txtSpeed, txtTimeh, txtTimem,
                      txtLog1, txtLog2, txtTime1, txtTime2})
    b->setText(QString());
}

void Form21::cmdCalculateD_Click() {
  // A run box the interlock keeps closed is not read, whatever it still holds: the run is given
  // by the boxes that are open.
  const auto run = [](const InputBox *b) { return b->isEnabled() ? S(b->text()) : std::string(); };
  TwoBearingsInput in;
  // The course is read whatever the type. SetBearingType empties it on every change of type, so
  // for relative bearings it is empty.
  in.Relative = type_ == BearingType::Relative;
  in.Course = S(txtCourse->text());
  in.Bearing1 = S(txtBearing1->text());
  in.Bearing2 = S(txtBearing2->text());
  in.Time1 = run(txtTime1);
  in.Time2 = run(txtTime2);
  in.Timeh = run(txtTimeh);
  in.Timem = run(txtTimem);
  in.Log1 = run(txtLog1);
  in.Log2 = run(txtLog2);
  in.Dist = run(txtDist);
  in.Speed = run(txtSpeed);
  // A refused run leaves no distances of earlier inputs beside the boxes.
  resultDistance->begin();
  // The core returns either a message with the box to focus, or the lines to print.
  const TwoBearingsResult r = DistanceByTwoBearings(in);
  if (!r.Message.empty()) {
    platform::MsgBox(Q(r.Message));
    platform::FocusNamed(DistanceBox(r.Focus));
    return;
  }
  // The surface is cleared and the position set to the results' top. Each line is then printed at
  // the same tab column, one below the other.
  surface_->Cls();
  surface_->SetCurrent(0, kTwoBearingsTop);
  for (const std::string &line : r.Lines)
    surface_->Print({platform::Tab(kTwoBearingsColumn), Q(line)});
  // shown follows the printing, on the one path that succeeds.
  resultDistance->shown();
}

}  // namespace piloting
