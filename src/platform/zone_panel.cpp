/*
 * Builds the zone-description panel's rows at twip positions worked from a ZonePanelPlace, and
 * switches its controls between the Auto, Manual and UT options. ZonePanelRows lists each control
 * with its position, size, caption, member pointer and tab stop. It ends with a step row,
 * FinishZonePanel, which casts the built window to ZonePanel to set the tooltips, group the three
 * options and configure the hours box. The Zone* methods set the states the window's option
 * handlers apply.
 */
#include "platform/zone_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fields.h"
#include "platform/option_style.h"
#include "platform/units.h"

namespace platform {

namespace {

// Daylight Saving's box keeps the check box's own answer to the mouse.
QWidget *DaylightSavingBox(QWidget *parent, const QString &, const QString &) {
  auto *c = new QCheckBox(parent);
  c->setStyle(OptionStyle());
  return c;
}

// What no row says: the tips, the options as one group, and the hours box, which reads the
// Manual option.
void FinishZonePanel(QWidget &window) {
  // A reference dynamic_cast throws std::bad_cast when the window does not derive from ZonePanel.
  auto &p = dynamic_cast<ZonePanel &>(window);
  p.lblZDAutoManual->setToolTip("Zone Description ");
  p.optZDAuto->setToolTip("ZD based on longitude alone");
  p.optZDManual->setToolTip("ZD can be set for civil standard time zone");
  p.grpZD = Group(&window, {p.optZDAuto, p.optZDManual, p.optZDUT});
  p.lblZD->setToolTip("Zone Description");
  QRadioButton *manual = p.optZDManual;
  // The lambda reads the Manual option's checked state through the copied pointer each time it is
  // called; -14 and 12 are the bounds the box's tip states.
  p.txtZDh->config() = ZoneHoursField([manual] { return manual->isChecked(); }, -14, 12);
  p.chkDST->setToolTip("Check if Dayslight Saving is in effect");
}

}  // namespace

Layout ZonePanelRows(const ZonePanelPlace &place) {
  using K = Kind;
  using P = ZonePanel;
  const int left = place.captionLeft, box = place.boxLeft, top = place.rowTop;
  // Daylight Saving stands 960 twips right of the minutes list: minutesLeft 3000 puts chkDST at
  // 3960 and its "DST" label at 3960 + 250 = 4210.
  const int options = place.optionsTop, minutes = place.minutesLeft, dst = minutes + 960;
  const ZonePanelStops &tab = place.stops;
  // The options stand side by side from boxLeft: Auto is 720 wide, Manual starts at +720 and is
  // 930 wide, so UT starts at +1650.
  return {
      {K::Label, "lblZDAutoManual", left, options + 15, 0, 0, "ZD", Into(&P::lblZDAutoManual)},
      {K::Option, "optZDAuto", box, options, 720, 0, "Auto", Into(&P::optZDAuto), tab.autoOption},
      {K::Option, "optZDManual", box + 720, options, 930, 0, "Manual", Into(&P::optZDManual),
       tab.manual},
      {K::Option, "optZDUT", box + 1650, options, place.utWidth, 0, "UT (GMT)", Into(&P::optZDUT),
       tab.ut},
      {K::Label, "lblZD", left, top + 30, 0, 0, "ZD", Into(&P::lblZD)},
      // Configured once built (FinishZonePanel).
      {K::Box, "txtZDh", box, top, 360, 0, "Range -14 to +12.  Lo E is -.", Into(&P::txtZDh),
       tab.hours},
      {K::Label, "lblZDh", box + 370, top + 30, 0, 0, "h", Into(&P::lblZDh)},
      {K::List, "cboZDm", minutes, top, 600, 0, nullptr, Into(&P::cboZDm), tab.minutes,
       FieldConfig(), QStringList{"00", "30", "45"}},
      {K::Label, "lblZDm", minutes + 610, top + 30, 0, 0, "m", Into(&P::lblZDm)},
      Custom(DaylightSavingBox, {K::Custom, "chkDST", dst, top + 30, 240, kOptionHeight, nullptr,
                                 Into(&P::chkDST), tab.dst}),
      {K::Label, "lblZDDST", dst + 250, top + 30, 0, 0, "DST", Into(&P::lblZDDST)},
      StepRow(FinishZonePanel),
  };
}

void ZonePanel::ShowManualZD(bool on) {
  // The casts give the initializer list a single element type, QWidget*, because the three members
  // have different pointer types.
  for (QWidget *w : {static_cast<QWidget *>(lblZDh), static_cast<QWidget *>(cboZDm),
                     static_cast<QWidget *>(lblZDm)})
    w->setVisible(on);
}

void ZonePanel::ShowDST(bool on) {
  chkDST->setVisible(on);
  lblZDDST->setVisible(on);
}

void ZonePanel::ZoneAuto() {
  txtZDh->setEnabled(false);
  txtZDh->setBackColor(LockedBackColor());
  ShowManualZD(false);
  ShowDST(true);
  SelectListText(cboZDm, "00");
}

void ZonePanel::ZoneManual() {
  txtZDh->setEnabled(true);
  txtZDh->setBackColor(NormalBackColor());
  ShowManualZD(true);
  ShowDST(true);
}

void ZonePanel::ZoneUT() {
  txtZDh->setEnabled(false);
  txtZDh->setBackColor(LockedBackColor());
  ShowManualZD(false);
  ShowDST(false);
  chkDST->setChecked(false);
  // The locked hours box is set to "0", so under UT the zone reads as zero whatever Manual left in
  // it.
  txtZDh->setText("0");
}

}  // namespace platform
