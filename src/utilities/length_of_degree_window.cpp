#include "utilities/length_of_degree_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/layout.h"
#include "platform/printing.h"
#include "platform/units.h"
#include "utilities/core/length_of_degree.h"

namespace utilities {

namespace {
constexpr int kClientWidth = 5415;
constexpr int kClientHeight = 3780;
}  // namespace

Form18::Form18() {
  platform::DesignWindow(*this, QStringLiteral("Length of a degree"), kClientWidth, kClientHeight);
  surface_ = platform::WindowSurface(this);
  buildControls();
  connectHandlers();
}

const platform::Layout &Form18::layout() {
  using namespace platform;
  using K = Kind;
  static const Layout table = {
      {K::Label, "lblLatitude", 240, 150, 0, 0, "Latitude", Into(&Form18::lblLatitude)},
      {K::Box, "txtLDeg", 1020, 120, 360, 0, "Range 0 to 90", Into(&Form18::txtLDeg), 1,
       DegreesField(2, 90)},
      {K::Label, "lblLDeg", 1395, 120, 0, 0, "\u00B0", Into(&Form18::lblLDeg)},
      {K::Box, "txtLMin", 1500, 120, 480, 0, "Range 0 to 59.9", Into(&Form18::txtLMin), 2,
       MinutesField(4, 59.9)},
      {K::Label, "lblLMin", 1995, 120, 0, 0, "'", Into(&Form18::lblLMin)},
      {K::Label, "lblNS", 2160, 150, 0, 0, "N/S", Into(&Form18::lblNS)},
      {K::PrintButton, "cmdPrint", kClientWidth - 330, 30, 0, 0, nullptr, Into(&Form18::cmdPrint),
       3},
      // The rule under the input row.
      {K::Line, "lineRule", 0, 600, kClientWidth, 0},
  };
  return table;
}

void Form18::buildControls() {
  platform::BuildLayout(*this, layout());
  txtLDeg->config().lock = {{txtLMin}, 90};
}

void Form18::connectHandlers() {
  txtLDeg->config().afterChange = [this] { txtLDeg_Change(); };
  txtLMin->config().afterChange = [this] { txtLMin_Change(); };
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form18::Form_Activate() { DisplayDegreeLengths(); }

// The kit's change handler has already locked or freed the minutes and coloured the box.
void Form18::txtLDeg_Change() { DisplayDegreeLengths(); }

void Form18::txtLMin_Change() { DisplayDegreeLengths(); }

// A latitude out of range has no table, however the window comes to print it.
void Form18::DisplayDegreeLengths() {
  if (txtLDeg->outOfRange() || txtLMin->outOfRange()) {
    surface_->Cls();
    return;
  }
  const double phi = txtLDeg->value() + txtLMin->value() / 60;
  const DegreeLengths lengths = LengthsOfDegree(phi);
  surface_->Cls();
  surface_->SetCurrent(0, 720);
  for (const DegreeLengthLine &line : DegreeLengthTable(lengths))
    surface_->Print(platform::ColumnRow(line.Items));
}

void Form18::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities
