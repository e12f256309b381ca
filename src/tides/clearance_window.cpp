#include "tides/clearance_window.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>
#include <vector>

#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"
#include "tides/tide_data.h"

namespace tides {

using platform::InputBox;
using platform::tw;

namespace {
using platform::kBoxHeight;

// The tide window's lasting data, while that window is part of the program: the record the shell
// links as the source of the height handed over.
const Form23Data *TideData() {
  const std::vector<Form23Data *> linked = platform::Linked<Form23Data>();
  return linked.empty() ? nullptr : linked.front();
}
}  // namespace

Form25::Form25() {
  platform::DesignWindow(*this, QStringLiteral("Vertical Clearances"), 7215, 6135);
  // The window sets no font of its own: its buttons and its printed text are in the default
  // form font, not the window font.
  setFont(platform::WindowFont(QString::fromLatin1(platform::kMsSansSerif), 8));
  buildControls();

  // The clearances overhead and the clearance under the keel, each taken off by its own boxes
  // (the height of tide, also as the tide window hands it over, by both).
  resultVertical = new platform::Result(this, QStringLiteral("resultVertical"),
                                        [this] { PrintSheet(false, resultDepth->standing()); });
  resultVertical->watch({txtHeight, txtCH, txtMTR, txtMTL, txtBH});
  resultDepth = new platform::Result(this, QStringLiteral("resultDepth"),
                                     [this] { PrintSheet(resultVertical->standing(), false); });
  resultDepth->watch({txtHeight, txtCD, txtDraft});

  platform::OnCommand(
      cmdCalcVert, [this] { cmdCalcVert_Click(); }, QStringLiteral("Vertical clearances"));
  platform::OnCommand(cmdClear, [this] { cmdClear_Click(); });
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

namespace {

// The largest height or depth of four characters and of five (feet or metres, to the tenth).
constexpr double kUpTo99 = 99.9, kUpTo999 = 999.9;

// A box that holds values from `low` to `high`: out of range and held outside them; its tip
// states the range.
platform::FieldConfig Bounded(platform::FieldConfig config, double low, double high) {
  config.outOfRange = platform::Outside(low, high);
  config.keepFocus = platform::Outside(low, high);
  config.tip = platform::RangeTip(low, high);
  return config;
}

// A height of tide: "-" only, at the start.
platform::FieldConfig HeightField() {
  return Bounded(platform::SignedQuantityField(5), -kUpTo99, kUpTo99);
}

// A height or a depth from 0 to 99.9 (four characters) or to 999.9 (five).
platform::FieldConfig Upto99() { return Bounded(platform::QuantityField(4), 0, kUpTo99); }
platform::FieldConfig Upto999() { return Bounded(platform::QuantityField(5), 0, kUpTo999); }

}  // namespace

const platform::Layout &Form25::layout() {
  using namespace platform;
  using K = Kind;
  // The boxes and most captions in Tahoma, the headings of the two parts underlined; the other
  // captions and the buttons keep the window's font.
  static const Layout table = {
      {.kind = K::Label,
       ZEN_NAMED(Form25, lblHeight),
       .left = 1440,
       .top = 150,
       .text = "Height of tide at desired time"},
      {.kind = K::Box,
       ZEN_NAMED(Form25, txtHeight),
       .left = 4920,
       .top = 120,
       .width = 615,
       .font = {.family = platform::kTahoma},
       .tab = 1,
       .config = HeightField()},
      // The rules between the parts, each under the first control of its part.
      {.kind = K::Line, .left = 0, .top = 480, .width = 7215},
      {.kind = K::Label,
       ZEN_NAMED(Form25, lblVertical),
       .left = 3000,
       .top = 600,
       .text = "Vertical Clearance",
       .font = {.family = platform::kTahoma, .underline = true}},
      {.kind = K::Label,
       .name = "lblCH",
       .left = 1800,
       .top = 990,
       .text = "Charted Height of object (above MHW)",
       .font = {.family = platform::kTahoma}},
      {.kind = K::Box,
       ZEN_NAMED(Form25, txtCH),
       .left = 4800,
       .top = 960,
       .width = 615,
       .font = {.family = platform::kTahoma},
       .tab = 2,
       .config = Upto999()},
      {.kind = K::Label,
       .name = "lblMTR",
       .left = 1800,
       .top = 1350,
       .text = "Mean Tidal Range (from Table 2)",
       .font = {.family = platform::kTahoma}},
      {.kind = K::Box,
       ZEN_NAMED(Form25, txtMTR),
       .left = 4920,
       .top = 1320,
       .width = 495,
       .font = {.family = platform::kTahoma},
       .tab = 3,
       .config = Upto99()},
      {.kind = K::Label,
       .name = "lblMTL",
       .left = 1800,
       .top = 1710,
       .text = "Mean Tide Level (from Table 2)",
       .font = {.family = platform::kTahoma}},
      {.kind = K::Box,
       ZEN_NAMED(Form25, txtMTL),
       .left = 4920,
       .top = 1680,
       .width = 495,
       .font = {.family = platform::kTahoma},
       .tab = 4,
       .config = Upto99()},
      {.kind = K::Label,
       ZEN_NAMED(Form25, lblBH),
       .left = 1800,
       .top = 2070,
       .text = "Boat (mast) height"},
      {.kind = K::Box,
       ZEN_NAMED(Form25, txtBH),
       .left = 4800,
       .top = 2040,
       .width = 615,
       .tip = MaximumTip(kUpTo999, "Max."),
       .font = {.family = platform::kTahoma},
       .tab = 5,
       .config = Upto999()},
      {.kind = K::Line, .left = 0, .top = 3720, .width = 7215},
      {.kind = K::Label,
       ZEN_NAMED(Form25, lblDepth),
       .left = 3000,
       .top = 3840,
       .text = "Depth Under Keel",
       .font = {.family = platform::kTahoma, .underline = true}},
      {.kind = K::Label,
       .name = "lblCD",
       .left = 1800,
       .top = 4230,
       .text = "Charted Depth",
       .font = {.family = platform::kTahoma}},
      {.kind = K::Box,
       ZEN_NAMED(Form25, txtCD),
       .left = 4920,
       .top = 4200,
       .width = 495,
       .font = {.family = platform::kTahoma},
       .tab = 6,
       .config = Upto99()},
      {.kind = K::Label,
       .name = "lblDraft",
       .left = 1800,
       .top = 4590,
       .text = "Boat's Draft",
       .font = {.family = platform::kTahoma}},
      {.kind = K::Box,
       ZEN_NAMED(Form25, txtDraft),
       .left = 4920,
       .top = 4560,
       .width = 495,
       .font = {.family = platform::kTahoma},
       .tab = 7,
       .config = Upto99()},
      {.kind = K::Line, .left = 0, .top = 5520, .width = 7215},
      {.kind = K::Button,
       ZEN_NAMED(Form25, cmdCalcVert),
       .left = 960,
       .top = 5640,
       .width = 2775,
       .height = 375,
       .text = "Calculate &Vertical Clearances",
       .tab = 8},
      {.kind = K::Button,
       ZEN_NAMED(Form25, cmdClear),
       .left = 4920,
       .top = 5640,
       .width = 1215,
       .height = 375,
       .text = "&Clear",
       .tab = 9},
      {.kind = K::PrintButton, ZEN_NAMED(Form25, cmdPrint), .left = 6870, .top = 0, .tab = 10},
  };
  return table;
}

void Form25::buildControls() {
  using namespace platform;
  surface_ = WindowSurface(this, kMsSansSerif, 8);
  const std::vector<QWidget *> built = BuildLayout(*this, layout());

  // Each caption as large as its text.
  for (QWidget *control : built)
    if (auto *label = qobject_cast<QLabel *>(control)) label->adjustSize();
}

void Form25::Form_Load() {
  surface_->Cls();
  const Form23Data *tide = TideData();
  if (!tide || !tide->HandedHeight) txtHeight->clear();
  for (InputBox *b : {txtCH, txtMTR, txtMTL, txtCD, txtDraft, txtBH}) b->clear();
}

ClearanceInputs Form25::Inputs() const {
  ClearanceInputs in;
  in.Ht = txtHeight->value();
  in.CH = txtCH->value();
  in.MTR = txtMTR->value();
  in.MTL = txtMTL->value();
  in.BH = txtBH->value();
  in.CD = txtCD->value();
  in.Draft = txtDraft->value();
  return in;
}

void Form25::cmdCalcVert_Click() {
  resultVertical->begin();
  resultDepth->begin();
  Results = VerticalClearances(Inputs());
  sheet_ = ClearanceFormulas(Inputs(), Results);
  PrintSheet(true, true);
  resultVertical->shown();
  resultDepth->shown();
}

void Form25::PrintSheet(bool vertical, bool depth) {
  surface_->Cls();
  if (vertical) {
    surface_->SetCurrent(0, 2460);
    surface_->PrintPage(sheet_.Vertical);
  }
  if (depth) {
    surface_->SetCurrent(0, 5040);
    surface_->PrintPage(sheet_.Depth);
  }
}

void Form25::SetHeightOfTide(const QString &height) {
  if (height.isEmpty())
    txtHeight->clear();
  else
    txtHeight->setText(height);
}

void Form25::cmdClear_Click() {
  resultVertical->forget();
  resultDepth->forget();
  surface_->Cls();
  for (InputBox *b : {txtHeight, txtCH, txtMTR, txtMTL, txtCD, txtDraft, txtBH}) b->clear();
}

void Form25::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace tides

#include "moc_clearance_window.cpp"
