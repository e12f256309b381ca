// What the tide window and the current window share: each is the worksheet of a subordinate
// station, with the same heading (location and its Table 2 number, desired time and date), the
// reference station and the Table 2 boxes that repeat the location and its number, a surface for
// the worksheet, Clear of these and Print.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/system/strings.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "tides/core/tide_height.h"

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
  QLabel *lblDesTime;

 protected:
  // Where the window's reference station and Table 2 rows stand (twips): the reference station's
  // box at `top`, the Table 2 row 360 below it; the location's repeat `diffWidth` wide, the "(#"
  // before the number at `numberLeft` and the closing ")" at `closeLeft`.
  struct StationRows {
    int top, stationWidth, diffWidth, numberLeft, closeLeft;
  };
  // The tab stops of the heading's controls in the window's own order.
  struct HeadingStops {
    int location, number, desiredTime, day, month, year, print;
  };

  // The rows of the heading: the location and its number, the desired time with its box at
  // `desiredTimeLeft`, the date, and the window's Print button at `printLeft` (in `printFont`,
  // if the window gives one).
  static platform::Layout HeadingRows(int desiredTimeLeft, int printLeft, const HeadingStops &stops,
                                      const platform::Font &printFont = {});
  // The rows of the reference station (its box the tab stop `stationStop`) and of Table 2.
  static platform::Layout StationRowsOf(const StationRows &rows, int stationStop);
  // The surface, then the window's table: its labels as tall as their captions, the Table 2
  // repeats of the location and its number as display boxes. Returns the controls built.
  std::vector<QWidget *> buildLayout(const platform::Layout &table);
  // The Table 2 boxes repeat the location and its number as they are typed.
  void connectHeading();

  // Clear of the surface, the heading and the reference station (the window clears the rest).
  void clearHeading();

  // The calculation's writes into the window's boxes, each into the box `boxOf` gives for its
  // field; its refusal: the message, and the focus to the box it names (none: nullptr).
  template <class Field, class BoxOf>
  void writeBoxes(const std::vector<BoxWrite<Field>> &writes, BoxOf boxOf) {
    for (const BoxWrite<Field> &w : writes) boxOf(w.field)->setText(platform::Q(w.text));
  }
  void refuse(const std::string &message, platform::InputBox *focus);

  // Choosing a method runs the window's calculation (its Calculate button) again, unless a box
  // holds the focus with a value that may not be left.
  void recalculate();
  virtual void calculate() = 0;
};

}  // namespace tides
