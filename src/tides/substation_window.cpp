/*
 * Supplies the tide and current windows with their shared rows and behaviour. HeadingRows and
 * StationRowsOf return layout tables that a window joins into its own table and hands to
 * buildLayout, which creates the surface, builds the controls and turns the two Table 2 repeats
 * into display boxes. connectHeading dereferences the control pointers that building fills in, so
 * it must run after buildLayout. Clear, Print, the method options' recalculation and the refusal
 * of a run then work on those same controls.
 */
#include "tides/substation_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/input/colours.h"
#include "platform/input/tips.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "tides/window_kit.h"

namespace tides {

using platform::InputBox;
using platform::tw;

// Positions are in twips. Each caption's label sits 30 below its box's top, so the caption lines
// up with the box's text. Tab order comes from `stops`, so each window keeps its own order.
platform::Layout SubstationWindow::HeadingRows(int desiredTimeLeft, int printLeft,
                                               const HeadingStops &stops,
                                               const platform::Font &printFont) {
  using namespace platform;
  using K = Kind;
  using W = SubstationWindow;
  return {
      {.kind = K::Label, .name = "lblLocation", .left = 120, .top = 30, .text = "LOCATION"},
      {.kind = K::TextBox,
       ZEN_NAMED(W, txtLocation),
       .left = 1080,
       .top = 0,
       .width = 4095,
       .tab = stops.location},
      {.kind = K::Label, .name = "lblLocNo", .left = 5400, .top = 30, .text = "(#"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtLocNo),
       .left = 5640,
       .top = 0,
       .width = 735,
       .tab = stops.number,
       .config = WholeNumberField(7)},
      {.kind = K::Label,
       .name = "lblSubstation",
       .left = 6380,
       .top = 30,
       .text = ")  Substation # from Table 2"},
      {.kind = K::PrintButton,
       ZEN_NAMED(W, cmdPrint),
       .left = printLeft,
       .top = 0,
       .font = printFont,
       .tab = stops.print},

      {.kind = K::Label,
       ZEN_NAMED(W, lblDesTime),
       .left = 120,
       .top = 390,
       .text = "DESIRED TIME (hhmm)"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtDesTime),
       .left = desiredTimeLeft,
       .top = 360,
       .width = 615,
       .tab = stops.desiredTime,
       .config = ClockTimeField(4)},
      {.kind = K::Label, .name = "lblDate", .left = 3120, .top = 390, .text = "Date"},
      {.kind = K::Label, .name = "lblDay", .left = 3600, .top = 390, .text = "Day"},
      {.kind = K::List,
       ZEN_NAMED(W, cboDay),
       .left = 3945,
       .top = 360,
       .width = 630,
       .tab = stops.day,
       .items = DayListItems()},
      {.kind = K::Label, .name = "lblMonth", .left = 4605, .top = 390, .text = "Mo."},
      {.kind = K::List,
       ZEN_NAMED(W, cboMonth),
       .left = 4920,
       .top = 360,
       .width = 735,
       .tab = stops.month,
       .items = MonthListItems()},
      {.kind = K::Label, .name = "lblYear", .left = 5700, .top = 390, .text = "Yr."},
      {.kind = K::Box,
       ZEN_NAMED(W, txtYear),
       .left = 5895,
       .top = 390,
       .width = 495,
       .tip = platform::RangeTip(platform::kFirstYear, platform::kLastYear),
       .tab = stops.year,
       .config = WithoutChange(WholeNumberField(4))},
  };
}

// The Table 2 row lies 360 below the reference station. The tide window passes top 1320, which
// puts the row at 1680 and its captions at 1710. Its numberLeft of 3960 places "(#" there and the
// number's box at 4200.
platform::Layout SubstationWindow::StationRowsOf(const StationRows &rows, int stationStop) {
  using platform::Into, platform::FieldConfig;
  using K = platform::Kind;
  using W = SubstationWindow;
  // The location and its number as Table 2 lists them: display boxes (buildLayout).
  const int top = rows.top + 360;
  return {
      {.kind = K::Label,
       .name = "lblRefSta",
       .left = 240,
       .top = rows.top + 30,
       .text = "Ref. Station:"},
      {.kind = K::TextBox,
       ZEN_NAMED(W, txtRefSta),
       .left = 1440,
       .top = rows.top,
       .width = rows.stationWidth,
       .tab = stationStop},
      {.kind = K::Label,
       .name = "lblTab2Diff",
       .left = 240,
       .top = top + 30,
       .text = "+ Table 2 Diff:"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtTab2Diff),
       .left = 1440,
       .top = top,
       .width = rows.diffWidth,
       .config = WithoutChange(FieldConfig{})},
      {.kind = K::Label,
       .name = "lblSubStaNo",
       .left = rows.numberLeft,
       .top = top + 30,
       .text = "(#"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtSubStaNo),
       .left = rows.numberLeft + 240,
       .top = top,
       .width = 735,
       .config = WithoutChange(FieldConfig{})},
      {.kind = K::Label,
       .name = "lblSubStaNoEnd",
       .left = rows.closeLeft,
       .top = top + 30,
       .text = ")"},
  };
}

// surface_ is set before any control is built, and clearHeading and surface() dereference it
// afterwards.
std::vector<QWidget *> SubstationWindow::buildLayout(const platform::Layout &table) {
  surface_ = platform::WindowSurface(this);
  std::vector<QWidget *> built = platform::BuildLayout(*this, table);
  // The layout gives labels no size, so each one is fitted to its caption here.
  for (QWidget *control : built)
    if (auto *label = qobject_cast<QLabel *>(control)) label->adjustSize();
  // These two boxes are filled only by connectHeading's copies, so typing into them is shut off
  // and their colour marks them as display boxes.
  for (InputBox *display : {txtTab2Diff, txtSubStaNo}) {
    display->setEnabled(false);
    display->setBackColor(DisplayBoxColor());
  }
  return built;
}

void SubstationWindow::connectHeading() {
  // Each change to the location or its number is copied at once, so the Table 2 row always shows
  // what the heading holds.
  txtLocation->config().afterChange = [this] { txtTab2Diff->setText(txtLocation->text()); };
  txtLocNo->config().afterChange = [this] { txtSubStaNo->setText(txtLocNo->text()); };
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void SubstationWindow::clearHeading() {
  surface_->Cls();
  txtLocation->clear();
  txtLocNo->clear();
  txtDesTime->clear();
  // An index of -1 leaves the day and month lists with no entry chosen, rather than the first.
  cboDay->setCurrentIndex(-1);
  cboMonth->setCurrentIndex(-1);
  for (InputBox *b : {txtYear, txtRefSta, txtTab2Diff, txtSubStaNo}) b->clear();
}

void SubstationWindow::cmdPrint_Click() { platform::PrintActiveWindow(this); }

void SubstationWindow::recalculate() {
  // When the command is blocked, nothing is recalculated and the worksheet stays as it was.
  // calculate is the derived window's own run; in the tide window that is cmdTides_Click.
  if (!platform::CommandBlocked(this)) calculate();
}

// The message is shown first, and then the box it names takes the focus, so the student lands on
// the field to correct.
void SubstationWindow::refuse(const std::string &message, InputBox *focus) {
  platform::MsgBox(platform::Q(message));
  platform::FocusNamed(focus);
}

}  // namespace tides

#include "moc_substation_window.cpp"
