#include "utilities/length_of_degree_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/printing.h"
#include "platform/units.h"
#include "utilities/core/length_of_degree.h"

namespace utilities {

using platform::tw;

namespace {
constexpr int kClientWidth = 5415;
constexpr int kClientHeight = 3780;
}  // namespace

Form18::Form18() {
  using namespace platform;
  platform::DesignWindow(*this, QStringLiteral("Length of a degree"), kClientWidth, kClientHeight);

  surface_ = platform::WindowSurface(this);

  lblLatitude = Label(this, "lblLatitude", "Latitude", 240, 150);
  txtLDeg = Box(this, "txtLDeg", DegreesField(2, 90), 1020, 120, 360, "Range 0 to 90");
  lblLDeg = Label(this, "lblLDeg", QString(QChar(0x00B0)), 1395, 120);
  txtLMin = Box(this, "txtLMin", MinutesField(4, 59.9), 1500, 120, 480, "Range 0 to 59.9");
  lblLMin = Label(this, "lblLMin", "'", 1995, 120);
  lblNS = Label(this, "lblNS", "N/S", 2160, 150);

  cmdPrint = platform::PrintButton(this, kClientWidth - 330, 30);

  // The rule under the input row.
  auto *rule = new QFrame(this);
  rule->setObjectName("lineRule");
  rule->setGeometry(0, tw(600), tw(kClientWidth), 1);
  SetBackColor(rule, QColor(0, 0, 0));

  setTabOrder(txtLDeg, txtLMin);
  setTabOrder(txtLMin, cmdPrint);

  txtLDeg->config().lock = {{txtLMin}, 90};
  txtLDeg->config().afterChange = [this] { txtLDeg_Change(); };
  txtLMin->config().afterChange = [this] { txtLMin_Change(); };
  OnCommand(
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
