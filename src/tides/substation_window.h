// What the tide window and the current window share: each is the worksheet of a subordinate
// station, with the same heading (location and its Table 2 number, desired time and date), the
// reference station and the Table 2 boxes that repeat the location and its number, a surface for
// the worksheet, Clear of these and Print.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "platform/fields.h"
#include "platform/form.h"
#include "platform/surface.h"
#include "tides/core/tide_height.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tides {

class SubstationWindow : public platform::Form {
  Q_OBJECT

 public:
  platform::Surface &surface() { return *surface_; }

  void cmdPrint_Click();

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;
  platform::InputBox *txtLocation, *txtLocNo, *txtDesTime, *txtYear, *txtRefSta, *txtTab2Diff,
      *txtSubStaNo;
  QComboBox *cboDay, *cboMonth;
  QPushButton *cmdPrint;

 protected:
  // Where the window's reference station and Table 2 rows stand (twips): the reference station's
  // box at `top`, the Table 2 row 360 below it; the location's repeat `diffWidth` wide, the "(#"
  // before the number at `numberLeft` and the closing ")" at `closeLeft`.
  struct StationRows {
    int top, stationWidth, diffWidth, numberLeft, closeLeft;
  };

  // The surface, the heading with the desired time's box at `desiredTimeLeft`, and the window's
  // Print button at `printLeft`. Returns the desired time's caption.
  QLabel *buildHeading(int desiredTimeLeft, int printLeft);
  void buildStationRows(const StationRows &rows);
  // The Table 2 boxes repeat the location and its number as they are typed.
  void connectHeading();

  // A box placed at (left, top) twips, `width` wide, of the standard height.
  platform::InputBox *place(platform::InputBox *box, int left, int top, int width,
                            const char *tip = nullptr);

  // Clear of the surface, the heading and the reference station (the window clears the rest).
  void clearHeading();

  // The calculation's writes into the window's boxes, each into the box `boxOf` gives for its
  // field; its refusal: the message, and the focus to the box it names (none: nullptr).
  template <class Field, class BoxOf>
  void writeBoxes(const std::vector<BoxWrite<Field>> &writes, BoxOf boxOf) {
    for (const BoxWrite<Field> &w : writes) boxOf(w.field)->setText(QString::fromStdString(w.text));
  }
  void refuse(const std::string &message, platform::InputBox *focus);

  // Choosing a method runs the window's calculation (its Calculate button) again, unless a box
  // holds the focus with a value that may not be left.
  void recalculate();
  virtual void calculate() = 0;
};

}  // namespace tides
