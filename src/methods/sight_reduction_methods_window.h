// Form8: the sight reduction methods window: one sight typed from the almanac (GHA or LHA,
// declination, Ho, DR position, a watch time), reduced by a published hand method, whose
// worksheet is printed on the window; the law-of-cosines sights saved for the LoC fix window.
// Its table is in sight_reduction_methods_layout.cpp, its construction and handlers in
// sight_reduction_methods_window.cpp, the frame of every method, the law of cosines, Clear, Save,
// Fix and Meridian Diagram in sight_reduction_methods_commands.cpp, the worksheet area and Print
// in sight_reduction_methods_print.cpp, and the other methods' commands in
// table_method_commands.cpp and ho211_stable_ho214_commands.cpp.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/law_of_cosines.h"
#include "methods/core/saved_loc_sights.h"
#include "methods/core/sheet.h"
#include "methods/sight_reduction_methods_data.h"
#include "places/place.h"
#include "platform/input/fields.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"

class QButtonGroup;

namespace platform {
class Result;
class Surface;
}  // namespace platform

namespace methods {

class Form8 : public platform::FormWith<Form8Data>, public places::PlaceTarget {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form8";

  explicit Form8(Form8Data &data);

  platform::Surface &surface() { return *surface_; }

  // The sight as the boxes and lists hold it now.
  Inputs ReadInputs() const;
  // The box of an input of the sight.
  platform::InputBox *BoxOf(Box b) const;

  // A stored place: its position as the DR position.
  void ApplyPlace(const places::PlaceFields &place) override;

  // ---- The frame every method command runs ----------------------------------------------------
  //
  //  1. hides chkDSD (or shows it, for Pub. 229), chkSadler (not on the Sadler path) and the
  //     method's further controls;
  //  2. DecimalDegrees into data().V, and the public L, Dec and LHA;
  //  3-5. the method's computation with its abort test and its position step (`compute`);
  //  6. the worksheet (`worksheet`), which calls PrepareWorksheet and PrintWorksheet;
  //  7. Save for Fix shown for the law of cosines, hidden for every other method;
  //  8. Meridian Diagram shown and enabled.
  // A computation that stops (an abort flag, or a fault the guard reports) leaves a blank
  // worksheet area, Save for Fix hidden and Meridian Diagram disabled.
  enum class Outcome { Done, Stopped };
  struct Method {
    QString calculation;               // names the command in a fault's message
    std::vector<QWidget *> hide;       // hidden first, besides chkDSD and chkSadler
    bool showDSD = false;              // chkDSD shown instead of hidden (Pub. 229)
    bool hideSadler = true;            // false: chkSadler left shown (the Sadler path)
    std::function<Outcome()> compute;  // the computation and its position step, on data().V
    std::function<void()> worksheet;   // the worksheet, after a computation that is done
    bool offersSave = false;           // Save for Fix shown (the law of cosines)
  };
  void RunMethod(const Method &method);

  // A worksheet's preparation: Save for Fix hidden (unless `keepSave`, the law of cosines),
  // every decoration, option frame, Label9 and chkInterpolateB hidden, then `show` shown; the
  // surface cleared, in Courier New. Establish Fix stays as the saved sights have it (shown from
  // the second saved sight on).
  void PrepareWorksheet(std::initializer_list<QWidget *> show, bool keepSave = false);
  // Prints a worksheet block from its top (2260 twips).
  void PrintWorksheet(const TextBlock &block);
  // A computation that refuses the sight: `abort` (the method's abort flag, when it has one)
  // set, the worksheet area left blank behind `message`, shown to the student; returns Stopped.
  Outcome Refused(const QString &message, bool *abort = nullptr);

  // ---- Handlers (also run by code, as the student's own choices run them) --------------------
  void cmdLawOfCosines_Click();
  void cmdNASR_Click();
  void cmd249_Click();
  void cmd229_Click();
  void cmdWeems_Click();
  void cmd208_Click();
  void cmd211_Click();
  void chkSadler_Click();
  void cmdSTable_Click();
  void cmd214_Click();
  void cmdClear_Click();
  void cmdClearSome_Click();
  void cmdSave_Click();
  void cmdFix_Click();
  void cmdMerDiag_Click();
  void cmdPrint_Click();

  // The worksheet of the latest method command: the first change of a box or list of the sight
  // takes it off and disables Save for Fix, Meridian Diagram and Sadler's technique (which
  // reuses the K of the last H.O. 211 run) until a method runs again. The methods' own options
  // and check boxes run their method again instead.
  platform::Result *worksheet = nullptr;

  // ---- Controls, named as the window's controls ----
  platform::InputBox *txtGHADeg, *txtGHAMin, *txtDecDeg, *txtDecMin, *txtHoDeg, *txtHoMin, *txtLDeg,
      *txtLMin, *txtLoDeg, *txtLoMin, *txtTime;
  QComboBox *cboDec, *cboL, *cboLo;
  QLabel *lblGHA, *lblGHADeg, *lblGHAMin, *lblDec, *lblDecDeg, *lblDecMin, *lblHo, *lblHoDeg,
      *lblHoMin, *lblL, *lblLDeg, *lblLMin, *lblLo, *lblLoDeg, *lblLoMin, *lblTime;
  QLabel *Label4, *Label5, *Label6, *Label9;

  QPushButton *cmdLawOfCosines, *cmdNASR, *cmd249, *cmd229, *cmdWeems, *cmd211, *cmd214, *cmd208,
      *cmdSTable;
  QPushButton *cmdClear, *cmdClearSome, *cmdMerDiag, *cmdSave, *cmdFix, *cmdPrint;

  QGroupBox *framePrecision, *frameNASRUsing, *frame211, *frameS, *frame214;
  QRadioButton *optRound, *optFull, *optNATable, *optVLMRTable, *optCompact, *optOriginal,
      *optPepperday, *optFarley, *optd, *optdt, *optdtL;
  QCheckBox *chkDSD, *chkSadler, *chkInterpolateB;

  // The worksheets' decorations: rectangles and rules at fixed places of the window.
  QFrame *Shape1, *Shape2, *Shape3, *Line4, *Line6, *Line7, *Line8, *Line9, *Line10, *Line11,
      *Line12, *Line13, *Line14, *Line15, *Line16, *Line17, *Line18, *Line19, *Line20, *Line21,
      *Line22, *Line23;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  // Connects the handlers, step by step.
  void connectHandlers();
  // The minutes boxes the degrees lock at their maximum.
  void LockMinutes();
  // The method buttons' commands, enabled by the Ho boxes.
  void ConnectMethods();
  // The options of the method frames, each re-running its method.
  void ConnectOptionReruns();
  // Sadler's technique, Always use DSD and Interpolate Table B.
  void ConnectCheckBoxes();
  // Clear All, Clear except DR, and the fix commands.
  void ConnectClearAndFix();
  // A check box clicked while a box keeps the focus: its tick put back, true.
  bool TickRefused(QCheckBox *check);

  // A method button takes its command: it is enabled (within the Ho limits) only once it has one.
  void AddMethod(QPushButton *button, std::function<void()> command, const QString &calculation);
  // Runs a method button's command, when it has one (an option or check box re-running it).
  void Rerun(QPushButton *button);
  // The method buttons' enabled state from the Ho boxes.
  void UpdateMethodButtons();
  // Clear All and Clear except DR.
  void ClearWorksheet(bool keepDR);
  // The worksheet taken off the page: its text and rules, and what Save for Fix would store.
  void DropWorksheet();

  void DisplayLOC(const LocValues &v, const EPResult &ep);

  platform::Surface *surface_ = nullptr;
  std::vector<QWidget *> decorations_;
  std::map<QPushButton *, std::function<void()>> commands_;
  // The option of each option frame that its command last took (or the design's).
  std::map<const QButtonGroup *, QRadioButton *> chosen_;
  bool running_ = false;  // a method command is running
};

}  // namespace methods
