#include "tides/clearance_window.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/printing.h"
#include "platform/units.h"
#include "tides/tide_window.h"
#include "tides/window_kit.h"

namespace tides {

using platform::InputBox;
using platform::tw;

namespace {
using platform::kBoxHeight;
}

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

// A box that holds values from `low` to `high`: out of range and held outside them.
platform::FieldConfig Bounded(platform::FieldConfig config, double low, double high) {
  config.outOfRange = platform::Outside(low, high);
  config.keepFocus = platform::Outside(low, high);
  return config;
}

// A height of tide: "-" only, at the start.
platform::FieldConfig HeightField() {
  return Bounded(platform::SignedQuantityField(5), -99.9, 99.9);
}

// A height or a depth from 0 to 99.9 (four characters) or to 999.9 (five).
platform::FieldConfig Upto99() { return Bounded(platform::QuantityField(4), 0, 99.9); }
platform::FieldConfig Upto999() { return Bounded(platform::QuantityField(5), 0, 999.9); }

}  // namespace

const platform::Layout &Form25::layout() {
  using namespace platform;
  using K = Kind;
  static const Layout table = {
      {K::Label, "lblHeight", 1440, 150, 0, 0, "Height of tide at desired time",
       Into(&Form25::lblHeight)},
      {K::Box, "txtHeight", 4920, 120, 615, 0, "Range -99.9 to 99.9", Into(&Form25::txtHeight), 1,
       HeightField()},
      {K::Label, "lblVertical", 3000, 600, 0, 0, "Vertical Clearance", Into(&Form25::lblVertical)},
      {K::Label, "lblCH", 1800, 990, 0, 0, "Charted Height of object (above MHW)"},
      {K::Box, "txtCH", 4800, 960, 615, 0, "Range 0 to 999.9", Into(&Form25::txtCH), 2, Upto999()},
      {K::Label, "lblMTR", 1800, 1350, 0, 0, "Mean Tidal Range (from Table 2)"},
      {K::Box, "txtMTR", 4920, 1320, 495, 0, "Range 0 to 99.9", Into(&Form25::txtMTR), 3, Upto99()},
      {K::Label, "lblMTL", 1800, 1710, 0, 0, "Mean Tide Level (from Table 2)"},
      {K::Box, "txtMTL", 4920, 1680, 495, 0, "Range 0 to 99.9", Into(&Form25::txtMTL), 4, Upto99()},
      {K::Label, "lblBH", 1800, 2070, 0, 0, "Boat (mast) height", Into(&Form25::lblBH)},
      {K::Box, "txtBH", 4800, 2040, 615, 0, "Max. 999.9", Into(&Form25::txtBH), 5, Upto999()},
      {K::Label, "lblDepth", 3000, 3840, 0, 0, "Depth Under Keel", Into(&Form25::lblDepth)},
      {K::Label, "lblCD", 1800, 4230, 0, 0, "Charted Depth"},
      {K::Box, "txtCD", 4920, 4200, 495, 0, "Range 0 to 99.9", Into(&Form25::txtCD), 6, Upto99()},
      {K::Label, "lblDraft", 1800, 4590, 0, 0, "Boat's Draft"},
      {K::Box, "txtDraft", 4920, 4560, 495, 0, "Range 0 to 99.9", Into(&Form25::txtDraft), 7,
       Upto99()},
      {K::Button, "cmdCalcVert", 960, 5640, 2775, 375, "Calculate &Vertical Clearances",
       Into(&Form25::cmdCalcVert), 8},
      {K::Button, "cmdClear", 4920, 5640, 1215, 375, "&Clear", Into(&Form25::cmdClear), 9},
      {K::PrintButton, "cmdPrint", 6900, 0, 0, 0, nullptr, Into(&Form25::cmdPrint), 10},
  };
  return table;
}

void Form25::buildControls() {
  using namespace platform;
  surface_ = new Surface(this);
  surface_->setObjectName(QStringLiteral("surface"));
  surface_->SetFont(QString::fromLatin1(kMsSansSerif), 8);
  const std::vector<QWidget *> built = BuildLayout(*this, layout());

  // The boxes and most captions in Tahoma, the headings of the two parts underlined; the other
  // captions and the buttons keep the window's font. Each caption as large as its text.
  const QFont tahoma = WindowFont(QString::fromLatin1(kTahoma), 8.25);
  for (QWidget *control : built) {
    auto *label = qobject_cast<QLabel *>(control);
    if (!label) {
      if (qobject_cast<InputBox *>(control)) control->setFont(tahoma);
      continue;
    }
    QFont f = label == lblHeight || label == lblBH ? font() : tahoma;
    f.setUnderline(label == lblVertical || label == lblDepth);
    label->setFont(f);
    label->adjustSize();
  }

  // The rules between the parts, each in its place among the controls.
  GridLine(this, 0, 480, 7215, 480)->stackUnder(lblVertical);
  GridLine(this, 0, 3720, 7215, 3720)->stackUnder(lblDepth);
  GridLine(this, 0, 5520, 7215, 5520)->stackUnder(cmdCalcVert);
}

void Form25::Form_Load() {
  surface_->Cls();
  if (!platform::Data<Form23>().HandedHeight) txtHeight->clear();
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
