/*
 * Builds the zone-description panel's rows for a window's layout table and switches its controls
 * between the Auto, Manual and UT options. ZonePanelRows places each control by its member name
 * through Placed, then adds a step row, FinishZonePanel, which casts the built window to ZonePanel
 * to group the three options and configure the hours box. The Zone* methods set the states the
 * window's option handlers apply. ZoneFromLongitude fills a zone box from a caller-supplied
 * computation, or empties it when the longitude it follows is out of range.
 */
#include "platform/window/zone_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/option_style.h"

namespace platform {

namespace {

// Daylight Saving's box keeps the check box's own answer to the mouse.
QWidget *DaylightSavingBox(QWidget *parent, const QString &, const QString &) {
  auto *c = new QCheckBox(parent);
  c->setStyle(OptionStyle());
  return c;
}

// What no row says: the options as one group, and the hours box, which reads the Manual option.
void FinishZonePanel(QWidget &window) {
  // A reference dynamic_cast throws std::bad_cast when the window does not derive from ZonePanel.
  auto &p = dynamic_cast<ZonePanel &>(window);
  p.grpZD = Group(&window, {p.optZDAuto, p.optZDManual, p.optZDUT});
  QRadioButton *manual = p.optZDManual;
  // The lambda copies the option's pointer, not p, and reads its checked state each time it is
  // called, so the hours field follows the current choice.
  p.txtZDh->config() = ZoneHoursField([manual] { return manual->isChecked(); });
}

}  // namespace

Layout ZonePanelRows(const Places &places) {
  using K = Kind;
  using P = ZonePanel;
  return Joined(
      {Placed({{.kind = K::Label,
                ZEN_NAMED(P, lblZDAutoManual),
                .text = "ZD",
                .tip = "Zone Description "},
               {.kind = K::Option,
                ZEN_NAMED(P, optZDAuto),
                .text = "Auto",
                .tip = "ZD based on longitude alone"},
               {.kind = K::Option,
                ZEN_NAMED(P, optZDManual),
                .text = "Manual",
                .tip = "ZD can be set for civil standard time zone"},
               {.kind = K::Option, ZEN_NAMED(P, optZDUT), .text = "UT (GMT)"},
               {.kind = K::Label, ZEN_NAMED(P, lblZD), .text = "ZD", .tip = "Zone Description"},
               // Configured once built (FinishZonePanel).
               {.kind = K::Box, ZEN_NAMED(P, txtZDh), .tip = ZoneHoursTip()},
               {.kind = K::Label, ZEN_NAMED(P, lblZDh), .text = "h"},
               {.kind = K::List, ZEN_NAMED(P, cboZDm), .items = QStringList{"00", "30", "45"}},
               {.kind = K::Label, ZEN_NAMED(P, lblZDm), .text = "m"},
               {.kind = K::Custom,
                ZEN_NAMED(P, chkDST),
                .height = kOptionHeight,
                .tip = platform::kDaylightSavingTip,
                .make = DaylightSavingBox},
               {.kind = K::Label, ZEN_NAMED(P, lblZDDST), .text = "DST"}},
              places),
       {StepRow(FinishZonePanel)}});
}

void ZonePanel::ShowManualZD(bool on) { ShowAll({lblZDh, cboZDm, lblZDm}, on); }

void ZonePanel::ShowDST(bool on) {
  chkDST->setVisible(on);
  lblZDDST->setVisible(on);
}

void ZonePanel::ZoneAuto() {
  txtZDh->setEnabled(false);
  txtZDh->setBackColor(LockedBackColor());
  ShowManualZD(false);
  ShowDST(true);
  // The hidden minutes list is reset to "00", so a minutes value chosen under Manual does not stay
  // in force under Auto.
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
  // The tick is cleared as well as hidden, so a tick left from Auto or Manual does not count under
  // UT.
  chkDST->setChecked(false);
  txtZDh->setText("0");
}

void ZoneFromLongitude(QLineEdit *zone, const InputBox *degrees, const InputBox *minutes,
                       bool followsLongitude,
                       const std::function<std::optional<std::string>()> &work) {
  // Returning zone->clear() exits the void function; for a refused longitude the box is emptied
  // and work never runs.
  if (followsLongitude && (degrees->outOfRange() || minutes->outOfRange())) return zone->clear();
  const std::optional<std::string> text = work();
  // When work gives no text, zone keeps whatever it already holds.
  if (text) zone->setText(QString::fromStdString(*text));
}

}  // namespace platform
