// Form4: Establish Fix, the least-squares fix from two to twelve of the saved sights.
#pragma once

#include <array>

#include "platform/form.h"
#include "sight/hand_offs.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class Surface;
}

namespace sight {

class Form4 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form4";
  Form4();

  QLabel *lblSelect = nullptr;
  QLabel *lblBody = nullptr;
  QLabel *lblZT = nullptr;
  QLabel *lbla = nullptr;
  QLabel *lblZN = nullptr;
  QLabel *lblL = nullptr;
  QLabel *lbLo = nullptr;
  std::array<QCheckBox *, kFixListRows> Check{};  // Check1 .. Check12
  QPushButton *cmdFix = nullptr;                   // "Calculate &Fix"
  QPushButton *Command1 = nullptr;                 // print
  platform::Surface *surface = nullptr;

  // Clears the window and prints the list of the saved sights now listed (the last twelve
  // saved, oldest first), row k beside check box k.
  void WriteFixScreen();

  // Calculate Fix: list, boxes and records are first brought up to the sights saved now (a
  // ticked sight stays ticked while it is listed); then the fix of the ticked sights with its
  // time, and its distance and bearing from that sight's DR, or why there is none.
  void cmdFix_Click();

  // The boxes of the rows listed: the first `rows` shown, the others hidden; all unticked.
  void ResetChecks(int rows);

 private:
  void Command1_Click();
};

// The sight reduction window's Establish Fix command (its cmdFix_Click): shows the fix window
// (creating it on first use) with every box unticked, one box per listed sight, the list printed
// and the records FixData1 to FixData12 packed from the same sights.
void OpenEstablishFix();

// The sight reduction window's saved sights as the fix window finds them; nullptr while that
// window is not part of the program.
FixSightsSource *FixSource();

// Shown when Calculate Fix finds fewer than two ticked sights.
inline constexpr const char *kTooFewSightsMessage = "You must select at least two sights.";

}  // namespace sight
