// Form16: the speed-time-distance window ("60D = ST"): any one of speed, time and distance from
// the other two; the time as a total in minutes or as days, hours and minutes.
#pragma once

#include "platform/input/fields.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"

namespace piloting {

class Form16 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form16";

  Form16();

  // Handlers (also run by code).
  void cmdDistance_Click();
  void cmdSpeed_Click();
  void cmdTime_Click();
  void cmdClear_Click();
  void cmdPrint_Click();
  void ShowLimitMessage();

  void txtTime_Change();
  void txtd_Change();
  void txth_Change();
  void txtM_Change();

  // The time in minutes as the commands read it.
  double TimeMinutes() const;

  // Raised while a command writes its results; raised while the total-minutes box rules the
  // three other time boxes.
  bool CalcFlag = false;
  bool TimeUpdateFlag = false;

  // ---- Controls, named as the window's controls ----
  QLabel *Label1, *Label2, *lblkn, *lblmin, *lblh, *lblm, *lblnm;
  platform::InputBox *txtSpeed, *txtTime, *txtd, *txth, *txtM, *txtDistance;
  QPushButton *cmdSpeed, *cmdTime, *cmdDistance, *cmdClear, *cmdPrint;

  // The figure of each command, in its own boxes.
  platform::Result *resultDistance = nullptr, *resultSpeed = nullptr, *resultTime = nullptr;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  // A change of days, hours or minutes (the rules of the two forms of the time).
  void DayHourMinuteChanged();
  // The range test of a time box, in its window's change handler: NormalBackColor, then the
  // box's own test (above its maximum ErrorBackColor and "Out of Range").
  void RangeTest(platform::InputBox *box);
  // Empties the four time boxes and opens them again (the computed time taken off).
  void EmptyTime();
  // A command starts: its own earlier figure goes; the figures of the others are now inputs.
  void Begin(platform::Result *result);
};

}  // namespace piloting
