#include "piloting/maneuvering_board_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;
using platform::WrapLook;
using platform::WrappingOption;

namespace {

std::string S(const QString &s) { return s.toStdString(); }
QString Q(const std::string &s) { return QString::fromStdString(s); }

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

Control TypeOption(const char *name, const char *caption, platform::Writer into) {
  return {.kind = platform::Kind::Custom,
          .name = name,
          .left = 0,
          .top = 0,
          .width = 0,
          .height = 0,
          .text = caption,
          .into = std::move(into),
          .frame = platform::In(&Form20::frmType),
          .make = MakeTypeOption};
}

// Boxes of the table of inputs.
FieldConfig TimeField() { return platform::ClockTimeField(4); }
FieldConfig RangeField() { return platform::QuantityUpToField(6, 200); }
FieldConfig DirectionField() { return platform::QuantityUpToField(5, 359.9); }
FieldConfig SpeedField() { return platform::QuantityUpToField(4, 99.9); }

// The wind's direction, signed.
FieldConfig WindDirectionField() {
  FieldConfig windDir = platform::SignedQuantityField(6);
  windDir.signs = QStringLiteral("-+");
  windDir.outOfRange = [](const QString &t) { return std::fabs(numtext::Val(S(t))) > 359.9; };
  windDir.keepFocus = windDir.outOfRange;
  return windDir;
}

constexpr char kDirectionTip[] = "Range 0 to 359.9";
constexpr char kSpeedTip[] = "Range 0 to 99.9";
constexpr char kRangeTip[] = "Range 0 to 200.00";
constexpr char kTimeTip[] = "Range 0000 to 2359";

}  // namespace

const platform::Layout &Form20::layout() {
  using namespace platform;
  using K = Kind;
  using W = Form20;
  static const Layout table = {
      {K::Label, "Label7", 120, 60, 0, 360, "Maneuvering Board", Into(&W::Label7)},
      {K::PrintButton, "cmdPrint", 11580, 60, 0, 0, nullptr, Into(&W::cmdPrint)},

      {K::Frame, "frmType", 120, 480, 11760, 1860, "Type of calculation", Into(&W::frmType)},
      TypeOption("optCPATypeA",
                 "Closest Point of Approach and related information if range and bearing from "
                 "Vessel 1 (you) to Vessel 2 (contact) at two times are known",
                 Into(&W::optCPATypeA)),
      TypeOption("optCPATypeB",
                 "Closest Point of Approach and related information if course and speed of Vessel "
                 "1 (you) and Vessel 2 (contact) and bearing and range from Vessel 1 to Vessel 2 "
                 "at one time are known",
                 Into(&W::optCPATypeB)),
      TypeOption("optIntercept",
                 "Intercept Course and related information for Vessel 1 (you) to meet Vessel 2 "
                 "(contact)",
                 Into(&W::optIntercept)),
      TypeOption("optWind",
                 "Direction and speed of true wind if apparent wind direction (relative) and speed "
                 "are known",
                 Into(&W::optWind)),
      TypeOption("optWindApp",
                 "Direction and speed of apparent wind (relative) if true wind direction and speed "
                 "are known",
                 Into(&W::optWindApp)),

      // Type A: two observations, then own ship's course and speed.
      {K::Label, "Label1", 240, 2565, 0, 0, "Time1 (hhmm)", Into(&W::Label1)},
      {K::Box, "txtTime1", 2280, 2535, 720, 0, kTimeTip, Into(&W::txtTime1), 0, TimeField()},
      {K::Label, "Label3", 240, 2925, 0, 0, "Bearing at Time1 (°)", Into(&W::Label3)},
      {K::Box, "txtBearing1", 2280, 2895, 720, 0, kDirectionTip, Into(&W::txtBearing1), 0,
       DirectionField()},
      {K::Label, "Label2", 240, 3285, 0, 0, "Range at Time1 (nm)", Into(&W::Label2)},
      {K::Box, "txtRange1", 2280, 3255, 720, 0, kRangeTip, Into(&W::txtRange1), 0, RangeField()},
      {K::Label, "Label4", 4680, 2565, 0, 0, "Time2 (hhmm)", Into(&W::Label4)},
      {K::Box, "txtTime2", 6720, 2535, 720, 0, kTimeTip, Into(&W::txtTime2), 0, TimeField()},
      {K::Label, "Label6", 4680, 2925, 0, 0, "Bearing at Time2 (°)", Into(&W::Label6)},
      {K::Box, "txtBearing2", 6720, 2895, 720, 0, kDirectionTip, Into(&W::txtBearing2), 0,
       DirectionField()},
      {K::Label, "Label5", 4680, 3285, 0, 0, "Range at Time2 (nm)", Into(&W::Label5)},
      {K::Box, "txtRange2", 6720, 3255, 720, 0, kRangeTip, Into(&W::txtRange2), 0, RangeField()},
      {K::Label, "Label16", 240, 3765, 0, 0, "Vessel 1 Course (°)", Into(&W::Label16)},
      {K::Box, "txtV1Course", 2280, 3735, 720, 0, kDirectionTip, Into(&W::txtV1Course), 0,
       DirectionField()},
      {K::Label, "Label17", 4680, 3765, 0, 0, "Vessel 1 Speed (kn)", Into(&W::Label17)},
      {K::Box, "txtV1Speed", 6720, 3735, 720, 0, kSpeedTip, Into(&W::txtV1Speed), 0, SpeedField()},

      // Type B and intercept: a column for each vessel, the observation below.
      {K::Label, "Label8", 2280, 2505, 0, 0, "Vessel 1", Into(&W::Label8)},
      {K::Label, "Label15", 6720, 2505, 0, 0, "Vessel 2", Into(&W::Label15)},
      {K::Label, "Label10", 240, 2845, 0, 0, "Course1 (°)", Into(&W::Label10)},
      {K::Box, "txtCourse1", 2280, 2815, 720, 0, kDirectionTip, Into(&W::txtCourse1), 0,
       DirectionField()},
      {K::Label, "Label9", 240, 3205, 0, 0, "Speed1 (kn)", Into(&W::Label9)},
      {K::Box, "txtSpeed1", 2280, 3175, 720, 0, kSpeedTip, Into(&W::txtSpeed1), 0, SpeedField()},
      {K::Label, "Label12", 4680, 2845, 0, 0, "Course2 (°)", Into(&W::Label12)},
      {K::Box, "txtCourse2", 6720, 2815, 720, 0, kDirectionTip, Into(&W::txtCourse2), 0,
       DirectionField()},
      {K::Label, "Label11", 4680, 3205, 0, 0, "Speed2 (kn)", Into(&W::Label11)},
      {K::Box, "txtSpeed2", 6720, 3175, 720, 0, kSpeedTip, Into(&W::txtSpeed2), 0, SpeedField()},
      {K::Label, "Label14", 240, 3765, 0, 0, "Bearing (°)", Into(&W::Label14)},
      {K::Box, "txtBearing", 2280, 3735, 720, 0, kDirectionTip, Into(&W::txtBearing), 0,
       DirectionField()},
      {K::Label, "Label13", 4680, 3765, 0, 0, "Range (nm)", Into(&W::Label13)},
      {K::Box, "txtRange", 6720, 3735, 720, 0, kRangeTip, Into(&W::txtRange), 0, RangeField()},

      // The wind types: one column.
      {K::Label, "Label18", 240, 2565, 0, 0, "Vessel Course (° True)", Into(&W::Label18)},
      {K::Box, "txtCourse", 3240, 2535, 720, 0, kDirectionTip, Into(&W::txtCourse), 0,
       DirectionField()},
      {K::Label, "Label19", 240, 2925, 0, 0, "Vessel Speed (kn)", Into(&W::Label19)},
      {K::Box, "txtSpeed", 3240, 2895, 720, 0, kSpeedTip, Into(&W::txtSpeed), 0, SpeedField()},
      {K::Label, "Label20", 240, 3285, 0, 0, "Apparent wind speed (kn)", Into(&W::Label20)},
      {K::Label, "Label22", 240, 3285, 0, 0, "True wind speed (kn)", Into(&W::Label22)},
      {K::Box, "txtWindSpeed", 3240, 3255, 720, 0, kSpeedTip, Into(&W::txtWindSpeed), 0,
       SpeedField()},
      {K::Label, "Label21", 240, 3645, 0, 0, "Apparent wind from  (° Relative)", Into(&W::Label21)},
      {K::Label, "Label23", 240, 3645, 0, 0, "True wind from (°)", Into(&W::Label23)},
      {K::Box, "txtWindDir", 3240, 3615, 720, 0, "Range +/- 0 to 359.9", Into(&W::txtWindDir), 0,
       WindDirectionField()},

      {K::Button, "cmdCalculate", 5100, 4380, 1800, 405, "&Calculate", Into(&W::cmdCalculate)},
      {K::Button, "cmdClear", 10680, 6660, 1200, 375, "Clea&r", Into(&W::cmdClear)},
  };
  return table;
}

void Form20::buildControls() {
  using namespace platform;
  surface_ = platform::WindowSurface(this);
  BuildLayout(*this, layout());

  Label7->setFont(WindowFont(QString::fromLatin1(kTahoma), 12, true));
  Label7->resize(Label7->sizeHint().width(), Label7->height());
  // Each caption whole within the frame: the long ones take width from the short ones.
  FitOptionsAcross({optCPATypeA, optCPATypeB, optIntercept, optWind, optWindApp}, tw(120), tw(270),
                   tw(11520), tw(1530), tw(40));

  // Design state: type A, the focus in its first box.
  optCPATypeA->setChecked(true);
  ShowType(Type::A);
  SetFocusOrder(Type::A);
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

void Form20::ShowType(Type type) {
  const bool a = type == Type::A, b = type == Type::B, in = type == Type::Intercept;
  const bool wind = type == Type::Wind, app = type == Type::WindApp;
  for (QWidget *w : std::initializer_list<QWidget *>{
           Label1, txtTime1, Label3, txtBearing1, Label2, txtRange1, Label4, txtTime2, Label6,
           txtBearing2, Label5, txtRange2, Label16, txtV1Course, Label17, txtV1Speed})
    w->setVisible(a);
  for (QWidget *w : {static_cast<QWidget *>(Label10), static_cast<QWidget *>(txtCourse1)})
    w->setVisible(b);
  for (QWidget *w :
       std::initializer_list<QWidget *>{Label8, Label15, Label9, txtSpeed1, Label12, txtCourse2,
                                        Label11, txtSpeed2, Label14, txtBearing, Label13, txtRange})
    w->setVisible(b || in);
  for (QWidget *w : std::initializer_list<QWidget *>{Label18, txtCourse, Label19, txtSpeed,
                                                     txtWindSpeed, txtWindDir})
    w->setVisible(wind || app);
  Label20->setVisible(wind);
  Label21->setVisible(wind);
  Label22->setVisible(app);
  Label23->setVisible(app);
}

// Calculate follows the last box of the type in the focus order.
void Form20::SetFocusOrder(Type type) {
  std::vector<QWidget *> order = {txtTime1,    txtBearing1,  txtRange1,  txtTime2,   txtBearing2,
                                  txtRange2,   txtV1Course,  txtV1Speed, txtCourse1, txtSpeed1,
                                  txtCourse2,  txtSpeed2,    txtBearing, txtRange,   optCPATypeA,
                                  optCPATypeB, cmdPrint,     cmdClear,   optWind,    txtCourse,
                                  txtSpeed,    txtWindSpeed, txtWindDir, optWindApp, optIntercept};
  QWidget *after = type == Type::A ? static_cast<QWidget *>(txtV1Speed) : txtRange;
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == after) {
      order.insert(order.begin() + static_cast<long>(i) + 1, cmdCalculate);
      break;
    }
  }
  platform::TabOrder(order);
}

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
  if (!platform::CommandBlocked(this)) return false;
  restoring_ = true;
  OptionOf(shown_)->setChecked(true);
  restoring_ = false;
  return true;
}

bool Form20::ChooseType(Type type) {
  if (TypeRefused()) return false;
  shown_ = type;
  SetFocusOrder(type);
  ShowType(type);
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

void Form20::CalculateTypeA() {
  surface_->Cls();
  CpaTypeAInput in;
  in.R1 = txtRange1->value();
  in.R2 = txtRange2->value();
  if (in.R1 == 0 || in.R2 == 0) {
    platform::MsgBox(QString::fromLatin1(kRangesZeroMessage));
    return;
  }
  in.T1 = ClockBoxMinutes(S(txtTime1->text()));
  in.T2 = ClockBoxMinutes(S(txtTime2->text()));
  if (!(in.T2 > in.T1)) {
    const platform::MsgAnswer answer =
        platform::MsgBox(QString::fromLatin1(kTime2NextDayQuestion), platform::MsgButtons::YesNo,
                         platform::MsgIcon::Question);
    if (answer != platform::MsgAnswer::Yes) {
      txtTime2->setBackColor(platform::ErrorBackColor());
      txtTime2->setFocus();
      return;
    }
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
