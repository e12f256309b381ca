// Form24: the current window: the set and drift of the tidal current at a desired time at a
// subordinate station, laid out as the course's current worksheet, by the calculation, Table 3A,
// Table 3B or the 50-90 rule.
//
// Calculate checks the inputs, localizes the four events and prints them; the student then ticks
// the slack and the maximum that bracket the desired time (the window ticks them itself when only
// one slack and one maximum were entered), and the worksheet follows. While the calculation waits
// for that choice the window stays usable: the choice boxes, the method options, Calculate and
// Clear all act. The waiting calculation is kept as pending work of the window, finished from the
// event loop once one slack box and one maximum box are ticked together; a new calculation or
// Clear replaces it, closing the window discards it, and an edit of a box it has read abandons
// it (the localized data printed go with it), as such an edit takes a finished worksheet off.
#pragma once

#include <array>
#include <utility>

#include "platform/window/result.h"
#include "tides/core/tidal_current.h"
#include "tides/substation_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tides {

// What the current window keeps for the whole run: its working values.
struct Form24Data : platform::FormData {
  CurrentWork Work;
};

class Form24 : public platform::FormWith<Form24Data, SubstationWindow> {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form24";

  explicit Form24(Form24Data &data);

  // True while a calculation waits for the choice of slack and maximum.
  bool WaitingForChoice() const { return pending_; }

  // Handlers.
  void cmdCurrents_Click();
  void cmdClear_Click();
  void optCalc_Click();
  void optA_Click();
  void optB_Click();
  void optRule_Click();
  void chkSBF_Click();
  void chkSBE_Click();
  void chkF_Click();
  void chkE_Click();

  CurrentBoxes Boxes() const;
  CurrentMethod Method() const;
  // The box of a field the calculation writes or sends the student back to.
  platform::InputBox *BoxOf(CurrentField f) const;

  // ---- Controls, named as the window's controls (with the shared ones) ----
  platform::InputBox *txtTimeSlackBeforeFlood, *txtTimeFlood, *txtVelFlood, *txtTimeSlackBeforeEbb,
      *txtTimeEbb, *txtVelEbb, *txtSetFlood, *txtSetEbb, *txtTab2SlackFHour, *txtTab2SlackFMin,
      *txtTab2FloodHour, *txtTab2FloodMin, *txtTab2FloodMult, *txtTab2SlackEHour, *txtTab2SlackEMin,
      *txtTab2EbbHour, *txtTab2EbbMin, *txtTab2EbbMult;
  // The heads of the time columns (slack before flood, flood, slack before ebb, ebb) and of the
  // two velocities, each centred over its box.
  std::array<QLabel *, 4> lblTime{};
  QLabel *lblVelFlood, *lblVelEbb;
  QGroupBox *fraMethod;
  QRadioButton *optCalc, *optA, *optB, *optRule;
  QCheckBox *chkSBF, *chkF, *chkSBE, *chkE;
  QPushButton *cmdCurrents, *cmdClear;
  // The localized data printed by Calculate and the worksheet that follows the choice.
  platform::Result *resultCurrent = nullptr;

 private:
  void calculate() override;
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();

  // The click rules of a choice box with its partner; `first`, `second` the pair in the order
  // in which both are enabled again.
  void ChoiceRules(QCheckBox *box, QCheckBox *partner, QCheckBox *first, QCheckBox *second);
  void DisableEmptyChoices();
  // The four choice boxes, each with the time box of its event.
  std::array<std::pair<QCheckBox *, platform::InputBox *>, 4> Events() const;
  // The waiting calculation: after every change of a tick it looks whether one slack and one
  // maximum are ticked, and then finishes from the event loop.
  void NoticeChoice();
  void FinishCalculation(int generation);
  void AbandonWait();
  void PrintLocalizedData();

  bool pending_ = false;  // a calculation waits for the choice
  int generation_ = 0;    // counts calculations, so that a superseded wait does not finish
};

}  // namespace tides
