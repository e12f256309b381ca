// The zone description of the timepiece, as the sight reduction and noon sight windows ask for
// it: Auto / Manual / UT (GMT), the zone hours and minutes and Daylight Saving. The panel's rows
// stand in the layout table of each window, at the window's places.
#pragma once

#include "platform/layout.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace platform {

struct ZonePanel {
  QLabel *lblZDAutoManual, *lblZD, *lblZDh, *lblZDm, *lblZDDST;
  QRadioButton *optZDAuto, *optZDManual, *optZDUT;
  QButtonGroup *grpZD;
  InputBox *txtZDh;  // takes a value only while Manual is chosen
  QComboBox *cboZDm;
  QCheckBox *chkDST;

  // The panel as each option leaves it (the window adds its own steps). Auto: the hours box
  // locked, the minutes hidden, DST offered, the minutes at "00". Manual: the hours box open,
  // the minutes and DST shown. UT: the hours box locked at "0", the minutes and DST hidden and
  // DST unticked.
  void ZoneAuto();
  void ZoneManual();
  void ZoneUT();
  void ShowManualZD(bool on);  // the minutes list with its "h" and "m"
  void ShowDST(bool on);
};

// The stops of the panel's inputs in the window's tab order.
struct ZonePanelStops {
  int autoOption, manual, ut, hours, minutes, dst;
};

// Where the panel stands, in twips: the captions at `captionLeft`, the options on the line at
// `optionsTop` from `boxLeft` (UT `utWidth` wide), the zone row at `rowTop` with its hours box
// at `boxLeft` and its minutes list at `minutesLeft`, Daylight Saving 960 twips after the list.
struct ZonePanelPlace {
  int captionLeft, boxLeft, optionsTop, rowTop, minutesLeft, utWidth;
  ZonePanelStops stops;
};

// The panel's rows for the layout table of a window that derives from ZonePanel: its controls
// in their design states (no option chosen, the lists without a choice). The window connects
// their handlers.
Layout ZonePanelRows(const ZonePanelPlace &place);

}  // namespace platform
