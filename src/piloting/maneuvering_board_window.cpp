#include "piloting/maneuvering_board_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "numtext/bounds.h"
#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

using platform::InputBox;
using platform::tw;
using platform::WrapLook;
using platform::WrappingOption;

namespace {

using platform::Q;
using platform::S;

}  // namespace

// ---- The type options ------------------------------------------------------------------------

namespace {

// Lays the options side by side from `left`, across `width` pixels with `gap` between them, all
// `height` pixels high. They start equally wide; while a caption needs more than the height, its
// option takes width, a few pixels at a time, from the option that can best spare it.
void FitOptionsAcross(const std::vector<WrappingOption *> &options, int left, int top, int width,
                      int height, int gap) {
  const int n = static_cast<int>(options.size());
  std::vector<int> widths(options.size(), (width - gap * (n - 1)) / n);
  constexpr int kStep = 3;
  for (int round = 0; round < 400; ++round) {
    int tallest = 0;
    for (int i = 1; i < n; ++i)
      if (options[i]->CaptionHeight(widths[i]) > options[tallest]->CaptionHeight(widths[tallest]))
        tallest = i;
    if (options[tallest]->CaptionHeight(widths[tallest]) <= height) break;
    int donor = -1;
    for (int i = 0; i < n; ++i) {
      if (i == tallest || options[i]->CaptionHeight(widths[i] - kStep) > height) continue;
      if (donor < 0 ||
          options[i]->CaptionHeight(widths[i]) < options[donor]->CaptionHeight(widths[donor]))
        donor = i;
    }
    if (donor < 0) break;
    widths[donor] -= kStep;
    widths[tallest] += kStep;
  }
  int x = left;
  for (int i = 0; i < n; ++i) {
    options[i]->setGeometry(x, top, widths[i], height);
    x += widths[i] + gap;
  }
}

}  // namespace

// ---- The window -----------------------------------------------------------------------------

Form20::Form20() {
  platform::DesignWindow(*this, QStringLiteral("MoBoard"), 12000, 7200);
  buildControls();

  // One result for each type of calculation, taken off by the boxes of its type only.
  auto result = [this](Type type, const char *name, std::initializer_list<QWidget *> inputs) {
    auto *r = new platform::Result(this, QString::fromLatin1(name), [this] { surface_->Cls(); });
    r->watch(inputs);
    results_[static_cast<size_t>(type)] = r;
  };
  result(Type::A, "resultCPATypeA",
         {txtTime1, txtBearing1, txtRange1, txtTime2, txtBearing2, txtRange2, txtV1Course,
          txtV1Speed});
  result(Type::B, "resultCPATypeB",
         {txtCourse1, txtSpeed1, txtCourse2, txtSpeed2, txtBearing, txtRange});
  result(Type::Intercept, "resultIntercept",
         {txtSpeed1, txtCourse2, txtSpeed2, txtBearing, txtRange});
  result(Type::Wind, "resultWind", {txtCourse, txtSpeed, txtWindSpeed, txtWindDir});
  result(Type::WindApp, "resultWindApp", {txtCourse, txtSpeed, txtWindSpeed, txtWindDir});

  connectHandlers();
}

void Form20::DropResults() {
  for (platform::Result *r : results_) r->drop();
  surface_->Cls();
}

namespace {

using platform::Control, platform::FieldConfig;

// An option of the type frame: its caption wraps under the indicator at its top; the options
// are laid side by side once built (FitOptionsAcross).
QWidget *MakeTypeOption(QWidget *parent, const QString &, const QString &caption) {
  return new WrappingOption(caption, parent, WrapLook::Top);
}

// Boxes of the table of inputs.
FieldConfig TimeField() { return platform::ClockTimeField(4); }
constexpr double kMaxRange = 200;  // nautical miles
FieldConfig RangeField() { return platform::QuantityUpToField(6, kMaxRange); }
FieldConfig DirectionField() { return platform::QuantityUpToField(5, numtext::kMaxDirection); }
FieldConfig SpeedField() { return platform::QuantityUpToField(4, numtext::kMaxSpeed); }

// The wind's direction, signed.
FieldConfig WindDirectionField() {
  FieldConfig windDir = platform::SignedQuantityField(6);
  windDir.signs = QStringLiteral("-+");
  windDir.outOfRange = [](const QString &t) {
    return std::fabs(platform::ValOf(t)) > numtext::kMaxDirection;
  };
  windDir.keepFocus = windDir.outOfRange;
  return windDir;
}

// The range boxes' tip shows the hundredths the boxes take; the other boxes' tips are those of
// their families.
const char *const kRangeTip = platform::RangeTip(0, kMaxRange, 2);

}  // namespace

const platform::Layout &Form20::layout() {
  using namespace platform;
  using K = Kind;
  using W = Form20;
  using T = Type;
  static const Layout table = platform::Joined(
      {{{.kind = K::Label,
         ZEN_NAMED(W, Label7),
         .left = 120,
         .top = 60,
         .height = 360,
         .text = "Maneuvering Board",
         .font = {.family = platform::kTahoma, .points = 12, .bold = true}},
        {.kind = K::PrintButton, ZEN_NAMED(W, cmdPrint), .left = 11580, .top = 60, .tab = 18},

        {.kind = K::Frame,
         ZEN_NAMED(W, frmType),
         .left = 120,
         .top = 480,
         .width = 11760,
         .height = 1860,
         .text = "Type of calculation"}},
       platform::InFrame(
           platform::In(&Form20::frmType),
           {{.kind = K::Custom,
             ZEN_NAMED(W, optCPATypeA),
             .text = "Closest Point of Approach and related information if range and bearing from "
                     "Vessel 1 (you) to Vessel 2 (contact) at two times are known",
             .tab = 16,
             .make = MakeTypeOption},
            {.kind = K::Custom,
             ZEN_NAMED(W, optCPATypeB),
             .text =
                 "Closest Point of Approach and related information if course and speed of Vessel "
                 "1 (you) and Vessel 2 (contact) and bearing and range from Vessel 1 to Vessel 2 "
                 "at one time are known",
             .tab = 17,
             .make = MakeTypeOption},
            {.kind = K::Custom,
             ZEN_NAMED(W, optIntercept),
             .text = "Intercept Course and related information for Vessel 1 (you) to meet Vessel 2 "
                     "(contact)",
             .tab = 26,
             .make = MakeTypeOption},
            {.kind = K::Custom,
             ZEN_NAMED(W, optWind),
             .text =
                 "Direction and speed of true wind if apparent wind direction (relative) and speed "
                 "are known",
             .tab = 20,
             .make = MakeTypeOption},
            {.kind = K::Custom,
             ZEN_NAMED(W, optWindApp),
             .text =
                 "Direction and speed of apparent wind (relative) if true wind direction and speed "
                 "are known",
             .tab = 25,
             .make = MakeTypeOption}}),
       {// Type A: two observations, then own ship's course and speed.
        {.kind = K::Label,
         ZEN_NAMED(W, Label1),
         .left = 240,
         .top = 2565,
         .text = "Time1 (hhmm)",
         .types = {T::A}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtTime1),
         .left = 2280,
         .top = 2535,
         .width = 720,
         .tab = 1,
         .config = TimeField(),
         .types = {T::A}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label3),
         .left = 240,
         .top = 2925,
         .text = "Bearing at Time1 (°)",
         .types = {T::A}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtBearing1),
         .left = 2280,
         .top = 2895,
         .width = 720,
         .tab = 2,
         .config = DirectionField(),
         .types = {T::A}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label2),
         .left = 240,
         .top = 3285,
         .text = "Range at Time1 (nm)",
         .types = {T::A}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtRange1),
         .left = 2280,
         .top = 3255,
         .width = 720,
         .tip = kRangeTip,
         .tab = 3,
         .config = RangeField(),
         .types = {T::A}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label4),
         .left = 4680,
         .top = 2565,
         .text = "Time2 (hhmm)",
         .types = {T::A}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtTime2),
         .left = 6720,
         .top = 2535,
         .width = 720,
         .tab = 4,
         .config = TimeField(),
         .types = {T::A}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label6),
         .left = 4680,
         .top = 2925,
         .text = "Bearing at Time2 (°)",
         .types = {T::A}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtBearing2),
         .left = 6720,
         .top = 2895,
         .width = 720,
         .tab = 5,
         .config = DirectionField(),
         .types = {T::A}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label5),
         .left = 4680,
         .top = 3285,
         .text = "Range at Time2 (nm)",
         .types = {T::A}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtRange2),
         .left = 6720,
         .top = 3255,
         .width = 720,
         .tip = kRangeTip,
         .tab = 6,
         .config = RangeField(),
         .types = {T::A}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label16),
         .left = 240,
         .top = 3765,
         .text = "Vessel 1 Course (°)",
         .types = {T::A}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtV1Course),
         .left = 2280,
         .top = 3735,
         .width = 720,
         .tab = 7,
         .config = DirectionField(),
         .types = {T::A}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label17),
         .left = 4680,
         .top = 3765,
         .text = "Vessel 1 Speed (kn)",
         .types = {T::A}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtV1Speed),
         .left = 6720,
         .top = 3735,
         .width = 720,
         .tab = 8,
         .config = SpeedField(),
         .types = {T::A}},

        // Type B and intercept: a column for each vessel, the observation below.
        {.kind = K::Label,
         ZEN_NAMED(W, Label8),
         .left = 2280,
         .top = 2505,
         .text = "Vessel 1",
         .types = {T::B, T::Intercept}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label15),
         .left = 6720,
         .top = 2505,
         .text = "Vessel 2",
         .types = {T::B, T::Intercept}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label10),
         .left = 240,
         .top = 2845,
         .text = "Course1 (°)",
         .types = {T::B}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtCourse1),
         .left = 2280,
         .top = 2815,
         .width = 720,
         .tab = 9,
         .config = DirectionField(),
         .types = {T::B}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label9),
         .left = 240,
         .top = 3205,
         .text = "Speed1 (kn)",
         .types = {T::B, T::Intercept}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtSpeed1),
         .left = 2280,
         .top = 3175,
         .width = 720,
         .tab = 10,
         .config = SpeedField(),
         .types = {T::B, T::Intercept}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label12),
         .left = 4680,
         .top = 2845,
         .text = "Course2 (°)",
         .types = {T::B, T::Intercept}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtCourse2),
         .left = 6720,
         .top = 2815,
         .width = 720,
         .tab = 11,
         .config = DirectionField(),
         .types = {T::B, T::Intercept}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label11),
         .left = 4680,
         .top = 3205,
         .text = "Speed2 (kn)",
         .types = {T::B, T::Intercept}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtSpeed2),
         .left = 6720,
         .top = 3175,
         .width = 720,
         .tab = 12,
         .config = SpeedField(),
         .types = {T::B, T::Intercept}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label14),
         .left = 240,
         .top = 3765,
         .text = "Bearing (°)",
         .types = {T::B, T::Intercept}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtBearing),
         .left = 2280,
         .top = 3735,
         .width = 720,
         .tab = 13,
         .config = DirectionField(),
         .types = {T::B, T::Intercept}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label13),
         .left = 4680,
         .top = 3765,
         .text = "Range (nm)",
         .types = {T::B, T::Intercept}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtRange),
         .left = 6720,
         .top = 3735,
         .width = 720,
         .tip = kRangeTip,
         .tab = 14,
         .config = RangeField(),
         .types = {T::B, T::Intercept}},

        // The wind types: one column.
        {.kind = K::Label,
         ZEN_NAMED(W, Label18),
         .left = 240,
         .top = 2565,
         .text = "Vessel Course (° True)",
         .types = {T::Wind, T::WindApp}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtCourse),
         .left = 3240,
         .top = 2535,
         .width = 720,
         .tab = 21,
         .config = DirectionField(),
         .types = {T::Wind, T::WindApp}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label19),
         .left = 240,
         .top = 2925,
         .text = "Vessel Speed (kn)",
         .types = {T::Wind, T::WindApp}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtSpeed),
         .left = 3240,
         .top = 2895,
         .width = 720,
         .tab = 22,
         .config = SpeedField(),
         .types = {T::Wind, T::WindApp}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label20),
         .left = 240,
         .top = 3285,
         .text = "Apparent wind speed (kn)",
         .types = {T::Wind}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label22),
         .left = 240,
         .top = 3285,
         .text = "True wind speed (kn)",
         .types = {T::WindApp}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtWindSpeed),
         .left = 3240,
         .top = 3255,
         .width = 720,
         .tab = 23,
         .config = SpeedField(),
         .types = {T::Wind, T::WindApp}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label21),
         .left = 240,
         .top = 3645,
         .text = "Apparent wind from  (° Relative)",
         .types = {T::Wind}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label23),
         .left = 240,
         .top = 3645,
         .text = "True wind from (°)",
         .types = {T::WindApp}},
        {.kind = K::Box,
         ZEN_NAMED(W, txtWindDir),
         .left = 3240,
         .top = 3615,
         .width = 720,
         .tip = platform::SignedRangeTip(numtext::kMaxDirection),
         .tab = 24,
         .config = WindDirectionField(),
         .types = {T::Wind, T::WindApp}},

        // Calculate follows the last box of types A, B and intercept in the tab order; the wind
        // boxes follow their option.
        {.kind = K::Button,
         ZEN_NAMED(W, cmdCalculate),
         .left = 5100,
         .top = 4380,
         .width = 1800,
         .height = 405,
         .text = "&Calculate",
         .tab = 15},
        {.kind = K::Button,
         ZEN_NAMED(W, cmdClear),
         .left = 10680,
         .top = 6660,
         .width = 1200,
         .height = 375,
         .text = "Clea&r",
         .tab = 19}}});
  return table;
}

void Form20::buildControls() {
  using namespace platform;
  surface_ = platform::WindowSurface(this);
  BuildLayout(*this, layout());

  Label7->resize(Label7->sizeHint().width(), Label7->height());
  // Each caption whole within the frame: the long ones take width from the short ones.
  FitOptionsAcross({optCPATypeA, optCPATypeB, optIntercept, optWind, optWindApp}, tw(120), tw(270),
                   tw(11520), tw(1530), tw(40));

  // Design state: type A, the focus in its first box.
  optCPATypeA->setChecked(true);
  ShowRowsOfType(*this, layout(), Type::A);
  txtTime1->setFocus();
}

void Form20::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  OnClick(optCPATypeA, [this] { optCPATypeA_Click(); });
  OnClick(optCPATypeB, [this] { optCPATypeB_Click(); });
  OnClick(optIntercept, [this] { optIntercept_Click(); });
  OnClick(optWind, [this] { optWind_Click(); });
  OnClick(optWindApp, [this] { optWindApp_Click(); });
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("MoBoard calculation"));
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

// ---- Types of calculation -------------------------------------------------------------------

WrappingOption *Form20::OptionOf(Type type) const {
  switch (type) {
    case Type::A: return optCPATypeA;
    case Type::B: return optCPATypeB;
    case Type::Intercept: return optIntercept;
    case Type::Wind: return optWind;
    case Type::WindApp: return optWindApp;
  }
  return optCPATypeA;
}

bool Form20::TypeRefused() {
  if (restoring_) return true;
  if (!platform::CommandRefused(this)) return false;
  restoring_ = true;
  OptionOf(shown_)->setChecked(true);
  restoring_ = false;
  return true;
}

bool Form20::ChooseType(Type type) {
  if (TypeRefused()) return false;
  shown_ = type;
  platform::ShowRowsOfType(*this, layout(), type);
  // Calculate comes next after the type's last box, so that Tab from it never reaches a type
  // option first (the wind boxes stand between two options in the order).
  InputBox *last = txtRange;
  if (type == Type::A) last = txtV1Speed;
  if (type == Type::Wind || type == Type::WindApp) last = txtWindDir;
  QWidget::setTabOrder(last, cmdCalculate);
  return true;
}

void Form20::optCPATypeA_Click() {
  if (!ChooseType(Type::A)) return;
  txtTime1->setFocus();
  DropResults();
}

void Form20::optCPATypeB_Click() {
  if (!ChooseType(Type::B)) return;
  txtCourse1->setFocus();
  DropResults();
}

void Form20::optIntercept_Click() {
  if (!ChooseType(Type::Intercept)) return;
  // The first box of the type, as Clear under intercept leaves it.
  txtSpeed1->setFocus();
  DropResults();
}

void Form20::optWind_Click() {
  if (!ChooseType(Type::Wind)) return;
  txtCourse->setFocus();
  cmdClear_Click();
}

void Form20::optWindApp_Click() {
  if (!ChooseType(Type::WindApp)) return;
  txtCourse->setFocus();
  cmdClear_Click();
}

void Form20::cmdClear_Click() {
  std::vector<InputBox *> boxes;
  InputBox *focus = nullptr;
  if (optCPATypeA->isChecked()) {
    boxes = {txtTime1,    txtTime2,    txtRange1,  txtRange2,
             txtBearing1, txtBearing2, txtV1Speed, txtV1Course};
    focus = txtTime1;
  } else if (optCPATypeB->isChecked()) {
    boxes = {txtSpeed1, txtSpeed2, txtCourse1, txtCourse2, txtRange, txtBearing};
    focus = txtCourse1;
  } else if (optWind->isChecked() || optWindApp->isChecked()) {
    boxes = {txtCourse, txtSpeed, txtWindSpeed, txtWindDir};
    focus = txtCourse;
  } else if (optIntercept->isChecked()) {
    boxes = {txtSpeed1, txtSpeed2, txtCourse2, txtRange, txtBearing};
    focus = txtSpeed1;
  }
  for (InputBox *b : boxes) b->setText(QString());
  DropResults();
  if (focus) focus->setFocus();
}

void Form20::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// ---- Calculate ------------------------------------------------------------------------------

void Form20::PrintReport(const MoBoardReport &report) {
  ClosureFlag = report.ClosureFlag;
  for (const PrintedLine &line : report.lines) {
    if (line.top) surface_->SetCurrent(0, *line.top);
    if (line.text.empty())
      surface_->Print();
    else
      surface_->Print({Q(line.text)});
  }
}

bool Form20::AskedForBlank(MoBoardProblem problem) {
  MoBoardTexts t;
  for (auto [text, box] : {std::pair{&t.Time1, txtTime1},
                           {&t.Time2, txtTime2},
                           {&t.Bearing1, txtBearing1},
                           {&t.Bearing2, txtBearing2},
                           {&t.Course1, txtCourse1},
                           {&t.Speed1, txtSpeed1},
                           {&t.Course2, txtCourse2},
                           {&t.Speed2, txtSpeed2},
                           {&t.Bearing, txtBearing},
                           {&t.Range, txtRange},
                           {&t.WindSpeed, txtWindSpeed},
                           {&t.WindDir, txtWindDir}})
    *text = S(box->text());
  const std::optional<MoBoardAsk> ask = BlankMoBoardInput(problem, t);
  if (!ask) return false;
  platform::MsgBox(QString::fromLatin1(ask->Message));
  InputBox *box = txtTime1;
  switch (ask->Box) {
    case MoBoardBox::Time1: box = txtTime1; break;
    case MoBoardBox::Time2: box = txtTime2; break;
    case MoBoardBox::Bearing1: box = txtBearing1; break;
    case MoBoardBox::Bearing2: box = txtBearing2; break;
    case MoBoardBox::Course1: box = txtCourse1; break;
    case MoBoardBox::Course2: box = txtCourse2; break;
    case MoBoardBox::Bearing: box = txtBearing; break;
    case MoBoardBox::WindDir: box = txtWindDir; break;
  }
  platform::FocusNamed(box);
  return true;
}

void Form20::CalculateTypeA() {
  surface_->Cls();
  CpaTypeAInput in;
  in.R1 = txtRange1->value();
  in.R2 = txtRange2->value();
  if (in.R1 == 0 || in.R2 == 0) {
    platform::MsgBox(QString::fromLatin1(kRangesZeroMessage));
    return;
  }
  if (AskedForBlank(MoBoardProblem::CpaA)) return;
  in.T1 = ClockBoxMinutes(S(txtTime1->text()));
  in.T2 = ClockBoxMinutes(S(txtTime2->text()));
  if (!(in.T2 > in.T1)) {
    const platform::MsgAnswer answer =
        platform::MsgBox(QString::fromLatin1(kTime2NextDayQuestion),
                         platform::MsgKeys::YesByDefault, platform::MsgIcon::Question);
    if (answer != platform::MsgAnswer::Yes) {
      txtTime2->setBackColor(platform::ErrorBackColor());
      platform::FocusNamed(txtTime2);
      return;
    }
    // Single-precision step: the day is added to the single minutes in single precision.
    in.T2 += 1440;
  }
  in.B1 = txtBearing1->value();
  in.B2 = txtBearing2->value();
  in.C1 = txtV1Course->value();
  in.S1 = txtV1Speed->value();
  PrintReport(CpaTypeA(in));
  results_[static_cast<size_t>(Type::A)]->shown();
}

void Form20::cmdCalculate_Click() {
  ClosureFlag = true;
  platform::Result *result = results_[static_cast<size_t>(shown_)];
  for (platform::Result *other : results_)
    if (other != result) other->drop();
  result->begin();
  if (optCPATypeA->isChecked()) {
    CalculateTypeA();
    return;
  }
  surface_->Cls();
  const MoBoardProblem problem = optCPATypeB->isChecked()  ? MoBoardProblem::CpaB
                                 : optWind->isChecked()    ? MoBoardProblem::TrueWind
                                 : optWindApp->isChecked() ? MoBoardProblem::ApparentWind
                                                           : MoBoardProblem::Intercept;
  if (AskedForBlank(problem)) return;
  if (optCPATypeB->isChecked()) {
    PrintReport(CpaTypeB({txtCourse1->value(), txtSpeed1->value(), txtCourse2->value(),
                          txtSpeed2->value(), txtBearing->value(), txtRange->value()}));
  } else if (optWind->isChecked()) {
    PrintReport(TrueWind(
        {txtCourse->value(), txtSpeed->value(), txtWindSpeed->value(), txtWindDir->value()}));
  } else if (optWindApp->isChecked()) {
    PrintReport(ApparentWind(
        {txtCourse->value(), txtSpeed->value(), txtWindSpeed->value(), txtWindDir->value()}));
  } else if (optIntercept->isChecked()) {
    PrintReport(InterceptCourse({txtSpeed1->value(), txtCourse2->value(), txtSpeed2->value(),
                                 txtBearing->value(), txtRange->value()}));
  }
  // Also the line that interception is not possible: it holds for these inputs only.
  result->shown();
}

}  // namespace piloting

#include "moc_maneuvering_board_window.cpp"
