#include "tides/substation_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"
#include "tides/window_kit.h"

namespace tides {

using platform::InputBox;
using platform::tw;

platform::Layout SubstationWindow::HeadingRows(int desiredTimeLeft, int printLeft,
                                               const HeadingStops &stops) {
  using namespace platform;
  using K = Kind;
  using W = SubstationWindow;
  return {
      {K::Label, "lblLocation", 120, 30, 0, 0, "LOCATION"},
      {K::TextBox, "txtLocation", 1080, 0, 4095, 0, nullptr, Into(&W::txtLocation), stops.location},
      {K::Label, "lblLocNo", 5400, 30, 0, 0, "(#"},
      {K::Box, "txtLocNo", 5640, 0, 735, 0, nullptr, Into(&W::txtLocNo), stops.number,
       WholeNumberField(7)},
      {K::Label, "lblSubstation", 6380, 30, 0, 0, ")  Substation # from Table 2"},
      {K::PrintButton, "cmdPrint", printLeft, 0, 0, 0, nullptr, Into(&W::cmdPrint), stops.print},

      {K::Label, "lblDesTime", 120, 390, 0, 0, "DESIRED TIME (hhmm)", Into(&W::lblDesTime)},
      {K::Box, "txtDesTime", desiredTimeLeft, 360, 615, 0, "Range 0000 to 2359",
       Into(&W::txtDesTime), stops.desiredTime, ClockTimeField(4)},
      {K::Label, "lblDate", 3120, 390, 0, 0, "Date"},
      {K::Label, "lblDay", 3600, 390, 0, 0, "Day"},
      {K::List,
       "cboDay",
       3945,
       360,
       630,
       0,
       nullptr,
       Into(&W::cboDay),
       stops.day,
       {},
       DayListItems()},
      {K::Label, "lblMonth", 4605, 390, 0, 0, "Mo."},
      {K::List,
       "cboMonth",
       4920,
       360,
       735,
       0,
       nullptr,
       Into(&W::cboMonth),
       stops.month,
       {},
       MonthListItems()},
      {K::Label, "lblYear", 5700, 390, 0, 0, "Yr."},
      {K::Box, "txtYear", 5895, 390, 495, 0, "Range 1901 to 2099", Into(&W::txtYear), stops.year,
       WithoutChange(WholeNumberField(4))},
  };
}

platform::Layout SubstationWindow::StationRowsOf(const StationRows &rows, int stationStop) {
  using platform::Into, platform::FieldConfig;
  using K = platform::Kind;
  using W = SubstationWindow;
  // The location and its number as Table 2 lists them: display boxes (buildLayout).
  const int top = rows.top + 360;
  return {
      {K::Label, "lblRefSta", 240, rows.top + 30, 0, 0, "Ref. Station:"},
      {K::TextBox, "txtRefSta", 1440, rows.top, rows.stationWidth, 0, nullptr, Into(&W::txtRefSta),
       stationStop},
      {K::Label, "lblTab2Diff", 240, top + 30, 0, 0, "+ Table 2 Diff:"},
      {K::Box, "txtTab2Diff", 1440, top, rows.diffWidth, 0, nullptr, Into(&W::txtTab2Diff), 0,
       WithoutChange(FieldConfig{})},
      {K::Label, "lblSubStaNo", rows.numberLeft, top + 30, 0, 0, "(#"},
      {K::Box, "txtSubStaNo", rows.numberLeft + 240, top, 735, 0, nullptr, Into(&W::txtSubStaNo), 0,
       WithoutChange(FieldConfig{})},
      {K::Label, "lblSubStaNoEnd", rows.closeLeft, top + 30, 0, 0, ")"},
  };
}

std::vector<QWidget *> SubstationWindow::buildLayout(const platform::Layout &table) {
  surface_ = platform::WindowSurface(this);
  std::vector<QWidget *> built = platform::BuildLayout(*this, table);
  for (QWidget *control : built)
    if (auto *label = qobject_cast<QLabel *>(control)) label->adjustSize();
  for (InputBox *display : {txtTab2Diff, txtSubStaNo}) {
    display->setEnabled(false);
    display->setBackColor(DisplayBoxColor());
  }
  return built;
}

void SubstationWindow::connectHeading() {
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
  cboDay->setCurrentIndex(-1);
  cboMonth->setCurrentIndex(-1);
  for (InputBox *b : {txtYear, txtRefSta, txtTab2Diff, txtSubStaNo}) b->clear();
}

void SubstationWindow::cmdPrint_Click() { platform::PrintActiveWindow(this); }

void SubstationWindow::recalculate() {
  if (!platform::CommandBlocked(this)) calculate();
}

void SubstationWindow::refuse(const std::string &message, InputBox *focus) {
  platform::MsgBox(QString::fromStdString(message));
  if (focus) focus->setFocus();
}

}  // namespace tides
