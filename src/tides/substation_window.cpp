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

platform::InputBox *SubstationWindow::place(InputBox *box, int left, int top, int width,
                                            const char *tip) {
  box->setGeometry(tw(left), tw(top), tw(width), tw(platform::kBoxHeight));
  if (tip) box->setToolTip(QString::fromLatin1(tip));
  return box;
}

QLabel *SubstationWindow::buildHeading(int desiredTimeLeft, int printLeft) {
  using namespace platform;
  surface_ = WindowSurface(this);

  Label(this, "lblLocation", "LOCATION", 120, 30);
  txtLocation = place(new platform::TextBox(this, "txtLocation"), 1080, 0, 4095);
  Label(this, "lblLocNo", "(#", 5400, 30);
  txtLocNo = place(new InputBox(this, "txtLocNo", WholeNumberField(7)), 5640, 0, 735);
  Label(this, "lblSubstation", ")  Substation # from Table 2", 6380, 30);
  cmdPrint = PrintButton(this, printLeft, 0);

  QLabel *lblDesTime = Label(this, "lblDesTime", "DESIRED TIME (hhmm)", 120, 390);
  txtDesTime = place(new InputBox(this, "txtDesTime", ClockTimeField(4)), desiredTimeLeft, 360, 615,
                     "Range 0000 to 2359");
  Label(this, "lblDate", "Date", 3120, 390);
  Label(this, "lblDay", "Day", 3600, 390);
  cboDay = List(this, "cboDay", DayListItems(), 3945, 360, 630, kListHeight);
  Label(this, "lblMonth", "Mo.", 4605, 390);
  cboMonth = List(this, "cboMonth", MonthListItems(), 4920, 360, 735, kListHeight);
  Label(this, "lblYear", "Yr.", 5700, 390);
  auto year = WholeNumberField(4);
  year.change = false;
  txtYear = place(new InputBox(this, "txtYear", year), 5895, 390, 495, "Range 1901 to 2099");
  return lblDesTime;
}

void SubstationWindow::buildStationRows(const StationRows &rows) {
  Label(this, "lblRefSta", "Ref. Station:", 240, rows.top + 30);
  txtRefSta = place(new platform::TextBox(this, "txtRefSta"), 1440, rows.top, rows.stationWidth);

  // The location and its number as Table 2 lists them: display boxes the student cannot edit.
  const int top = rows.top + 360;
  Label(this, "lblTab2Diff", "+ Table 2 Diff:", 240, top + 30);
  auto display = [this, top](const char *name, int left, int width) {
    auto noChange = platform::FieldConfig{};
    noChange.change = false;
    InputBox *b = place(new InputBox(this, QString::fromLatin1(name), noChange), left, top, width);
    b->setEnabled(false);
    b->setBackColor(DisplayBoxColor());
    return b;
  };
  txtTab2Diff = display("txtTab2Diff", 1440, rows.diffWidth);
  Label(this, "lblSubStaNo", "(#", rows.numberLeft, top + 30);
  txtSubStaNo = display("txtSubStaNo", rows.numberLeft + 240, 735);
  Label(this, "lblSubStaNoEnd", ")", rows.closeLeft, top + 30);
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
