// The zone description of the timepiece, as the sight reduction and noon sight windows ask for
// it: Auto / Manual / UT (GMT), the zone hours and minutes and Daylight Saving. The panel's rows
// stand in the layout table of each window, at the window's places.
//
// Also the one place where a window works a zone description from the boxes of a DR longitude
// (ZoneFromLongitude), whether or not it shows the panel.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/window/layout.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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

// The panel's rows for the layout table of a window that derives from ZonePanel: its controls
// in their design states (no option chosen, the lists without a choice), each at the place of
// its name in `places`, in twips, with its tab stop (Placed): lblZDAutoManual, optZDAuto,
// optZDManual, optZDUT, lblZD, txtZDh, lblZDh, cboZDm, lblZDm, chkDST, lblZDDST. The window
// connects their handlers.
Layout ZonePanelRows(const Places &places);

// The zone description worked from a DR longitude's boxes, `degrees` and `minutes`, into `zone`:
// the text `work` gives, where it gives one (none: `zone` keeps what it holds). Where the zone
// follows the longitude (`followsLongitude`: under Auto, or always in a window with no other
// zone), none is worked from a longitude refused: while either box stands out of range, `zone`
// is emptied and `work` does not run.
void ZoneFromLongitude(QLineEdit *zone, const InputBox *degrees, const InputBox *minutes,
                       bool followsLongitude,
                       const std::function<std::optional<std::string>()> &work);

}  // namespace platform
