#include "utilities/length_of_degree_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/icons/icons.h"
#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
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
      {.kind = K::Label,
       ZEN_NAMED(Form18, lblLatitude),
       .left = 240,
       .top = 150,
       .text = "Latitude"},
      {.kind = K::Box,
       ZEN_NAMED(Form18, txtLDeg),
       .left = 1020,
       .top = 120,
       .width = 360,
       .tab = 1,
       .config = DegreesField(2, 90)},
      {.kind = K::Label, ZEN_NAMED(Form18, lblLDeg), .left = 1395, .top = 120, .text = "\u00B0"},
      {.kind = K::Box,
       ZEN_NAMED(Form18, txtLMin),
       .left = 1500,
       .top = 120,
       .width = 480,
       .tab = 2,
       .config = MinutesField()},
      {.kind = K::Label, ZEN_NAMED(Form18, lblLMin), .left = 1995, .top = 120, .text = "'"},
      {.kind = K::Label, ZEN_NAMED(Form18, lblNS), .left = 2160, .top = 150, .text = "N/S"},
      {.kind = K::PrintButton,
       ZEN_NAMED(Form18, cmdPrint),
       .left = kClientWidth - 345,
       .top = 30,
       .tab = 3},
      // The rule under the input row.
      {.kind = K::Line, .name = "lineRule", .left = 0, .top = 600, .width = kClientWidth},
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
  // The headings of column 1 start two pixels in from the left edge, so that no letter's ink
  // stands on it (still column 1); the other columns stand where their tabs put them.
  constexpr int kLeftTwips = 30;
  surface_->SetCurrentY(720);
  for (const DegreeLengthLine &line : DegreeLengthTable(lengths)) {
    std::vector<platform::PrintItem> row = platform::ColumnRow(line.Items);
    if (!row.empty() && row.front().kind == platform::PrintItem::Kind::Tab && row.front().n == 1)
      row.erase(row.begin());
    surface_->SetCurrentX(kLeftTwips);
    surface_->Print(row);
  }
}

void Form18::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities

#include "moc_length_of_degree_window.cpp"
