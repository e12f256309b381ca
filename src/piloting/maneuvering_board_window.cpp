#include "piloting/maneuvering_board_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;
using platform::WrapLook;
using platform::WrappingOption;

namespace {

using platform::kBoxHeight, platform::kLabelHeight;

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

void Form20::buildControls() {
  using namespace platform;
  surface_ = platform::WindowSurface(this);

  auto label = [this](const char *name, const QString &caption, int left, int top) {
    return Label(this, name, caption, left, top, kLabelHeight);
  };
  auto box = [this](const char *name, FieldConfig config, int left, int top, int width,
                    const char *tip) {
    return Box(this, name, std::move(config), left, top, width, kBoxHeight, tip);
  };
  const QString deg = QString(QChar(0x00B0));

  // Boxes of the table of inputs.
  const auto time = [] { return ClockTimeField(4); };
  const auto range = [] { return QuantityUpToField(6, 200); };
  const auto direction = [] { return QuantityUpToField(5, 359.9); };
  const auto speed = [] { return QuantityUpToField(4, 99.9); };
  FieldConfig windDir = SignedQuantityField(6);
  windDir.signs = QStringLiteral("-+");
  windDir.outOfRange = [](const QString &t) { return std::fabs(numtext::Val(S(t))) > 359.9; };
  windDir.keepFocus = windDir.outOfRange;

  Label7 = label("Label7", "Maneuvering Board", 120, 60);
  Label7->setFont(WindowFont(QString::fromLatin1(kTahoma), 12, true));
  Label7->setGeometry(tw(120), tw(60), Label7->sizeHint().width(), tw(360));

  cmdPrint = platform::PrintButton(this, 11580, 60);

  frmType = new QGroupBox(QStringLiteral("Type of calculation"), this);
  frmType->setObjectName("frmType");
  frmType->setGeometry(tw(120), tw(480), tw(11760), tw(1860));
  auto option = [this](const char *name, const char *caption, int) {
    auto *o = new WrappingOption(QString::fromLatin1(caption), frmType, WrapLook::Top);
    o->setObjectName(QString::fromLatin1(name));
    return o;
  };
  optCPATypeA = option("optCPATypeA",
                       "Closest Point of Approach and related information if range and bearing "
                       "from Vessel 1 (you) to Vessel 2 (contact) at two times are known",
                       0);
  optCPATypeB = option("optCPATypeB",
                       "Closest Point of Approach and related information if course and speed of "
                       "Vessel 1 (you) and Vessel 2 (contact) and bearing and range from Vessel 1 "
                       "to Vessel 2 at one time are known",
                       1);
  optIntercept = option("optIntercept",
                        "Intercept Course and related information for Vessel 1 (you) to meet "
                        "Vessel 2 (contact)",
                        2);
  optWind = option("optWind",
                   "Direction and speed of true wind if apparent wind direction (relative) and "
                   "speed are known",
                   3);
  optWindApp = option("optWindApp",
                      "Direction and speed of apparent wind (relative) if true wind direction and "
                      "speed are known",
                      4);
  // Each caption whole within the frame: the long ones take width from the short ones.
  FitOptionsAcross({optCPATypeA, optCPATypeB, optIntercept, optWind, optWindApp}, tw(120), tw(270),
                   tw(11520), tw(1530), tw(40));

  // Type A: two observations, then own ship's course and speed.
  Label1 = label("Label1", "Time1 (hhmm)", 240, 2565);
  txtTime1 = box("txtTime1", time(), 2280, 2535, 720, "Range 0000 to 2359");
  Label3 = label("Label3", "Bearing at Time1 (" + deg + ")", 240, 2925);
  txtBearing1 = box("txtBearing1", direction(), 2280, 2895, 720, "Range 0 to 359.9");
  Label2 = label("Label2", "Range at Time1 (nm)", 240, 3285);
  txtRange1 = box("txtRange1", range(), 2280, 3255, 720, "Range 0 to 200.00");
  Label4 = label("Label4", "Time2 (hhmm)", 4680, 2565);
  txtTime2 = box("txtTime2", time(), 6720, 2535, 720, "Range 0000 to 2359");
  Label6 = label("Label6", "Bearing at Time2 (" + deg + ")", 4680, 2925);
  txtBearing2 = box("txtBearing2", direction(), 6720, 2895, 720, "Range 0 to 359.9");
  Label5 = label("Label5", "Range at Time2 (nm)", 4680, 3285);
  txtRange2 = box("txtRange2", range(), 6720, 3255, 720, "Range 0 to 200.00");
  Label16 = label("Label16", "Vessel 1 Course (" + deg + ")", 240, 3765);
  txtV1Course = box("txtV1Course", direction(), 2280, 3735, 720, "Range 0 to 359.9");
  Label17 = label("Label17", "Vessel 1 Speed (kn)", 4680, 3765);
  txtV1Speed = box("txtV1Speed", speed(), 6720, 3735, 720, "Range 0 to 99.9");

  // Type B and intercept: a column for each vessel, the observation below.
  Label8 = label("Label8", "Vessel 1", 2280, 2505);
  Label15 = label("Label15", "Vessel 2", 6720, 2505);
  Label10 = label("Label10", "Course1 (" + deg + ")", 240, 2845);
  txtCourse1 = box("txtCourse1", direction(), 2280, 2815, 720, "Range 0 to 359.9");
  Label9 = label("Label9", "Speed1 (kn)", 240, 3205);
  txtSpeed1 = box("txtSpeed1", speed(), 2280, 3175, 720, "Range 0 to 99.9");
  Label12 = label("Label12", "Course2 (" + deg + ")", 4680, 2845);
  txtCourse2 = box("txtCourse2", direction(), 6720, 2815, 720, "Range 0 to 359.9");
  Label11 = label("Label11", "Speed2 (kn)", 4680, 3205);
  txtSpeed2 = box("txtSpeed2", speed(), 6720, 3175, 720, "Range 0 to 99.9");
  Label14 = label("Label14", "Bearing (" + deg + ")", 240, 3765);
  txtBearing = box("txtBearing", direction(), 2280, 3735, 720, "Range 0 to 359.9");
  Label13 = label("Label13", "Range (nm)", 4680, 3765);
  txtRange = box("txtRange", range(), 6720, 3735, 720, "Range 0 to 200.00");

  // The wind types: one column.
  Label18 = label("Label18", "Vessel Course (" + deg + " True)", 240, 2565);
  txtCourse = box("txtCourse", direction(), 3240, 2535, 720, "Range 0 to 359.9");
  Label19 = label("Label19", "Vessel Speed (kn)", 240, 2925);
  txtSpeed = box("txtSpeed", speed(), 3240, 2895, 720, "Range 0 to 99.9");
  Label20 = label("Label20", "Apparent wind speed (kn)", 240, 3285);
  Label22 = label("Label22", "True wind speed (kn)", 240, 3285);
  txtWindSpeed = box("txtWindSpeed", speed(), 3240, 3255, 720, "Range 0 to 99.9");
  Label21 = label("Label21", "Apparent wind from  (" + deg + " Relative)", 240, 3645);
  Label23 = label("Label23", "True wind from (" + deg + ")", 240, 3645);
  txtWindDir = box("txtWindDir", windDir, 3240, 3615, 720, "Range +/- 0 to 359.9");

  cmdCalculate = Button(this, "cmdCalculate", "&Calculate", 5100, 4380, 1800, 405);
  cmdClear = Button(this, "cmdClear", "Clea&r", 10680, 6660, 1200, 375);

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
