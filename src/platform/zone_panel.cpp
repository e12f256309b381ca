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

void BuildZonePanel(QWidget *window, ZonePanel &p, const ZonePanelPlace &place) {
  const int left = place.captionLeft, box = place.boxLeft, top = place.rowTop;
  p.lblZDAutoManual = Label(window, "lblZDAutoManual", "ZD", left, place.optionsTop + 15);
  p.lblZDAutoManual->setToolTip("Zone Description ");
  p.optZDAuto = Option(window, "optZDAuto", "Auto", box, place.optionsTop, 720);
  p.optZDAuto->setToolTip("ZD based on longitude alone");
  p.optZDManual = Option(window, "optZDManual", "Manual", box + 720, place.optionsTop, 930);
  p.optZDManual->setToolTip("ZD can be set for civil standard time zone");
  p.optZDUT = Option(window, "optZDUT", "UT (GMT)", box + 1650, place.optionsTop, place.utWidth);
  p.grpZD = Group(window, {p.optZDAuto, p.optZDManual, p.optZDUT});

  p.lblZD = Label(window, "lblZD", "ZD", left, top + 30);
  p.lblZD->setToolTip("Zone Description");
  QRadioButton *manual = p.optZDManual;
  p.txtZDh =
      Box(window, "txtZDh", ZoneHoursField([manual] { return manual->isChecked(); }, -14, 12), box,
          top, 360, "Range -14 to +12.  Lo E is -.");
  p.lblZDh = Label(window, "lblZDh", "h", box + 370, top + 30);
  p.cboZDm = List(window, "cboZDm", {"00", "30", "45"}, place.minutesLeft, top, 600);
  p.lblZDm = Label(window, "lblZDm", "m", place.minutesLeft + 610, top + 30);
  const int dst = place.minutesLeft + 960;
  p.chkDST = new QCheckBox(window);
  p.chkDST->setObjectName("chkDST");
  p.chkDST->setStyle(OptionStyle());
  p.chkDST->setGeometry(tw(dst), tw(top + 30), tw(240), tw(kOptionHeight));
  p.chkDST->setToolTip("Check if Dayslight Saving is in effect");
  p.lblZDDST = Label(window, "lblZDDST", "DST", dst + 250, top + 30);
}

void ZonePanel::ShowManualZD(bool on) {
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
  txtZDh->setText("0");
}

}  // namespace platform
