// Form20: the manoeuvring board ("MoBoard"): CPA from two observations or from courses and
// speeds, the intercept course, and the true and apparent wind.
#pragma once

#include <array>

#include "piloting/core/maneuvering_board.h"
#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "platform/window/wrapping_option.h"

namespace piloting {

class Form20 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form20";

  Form20();

  platform::Surface &surface() { return *surface_; }

  // The types of calculation, one for each option of the type frame; the table's rows name the
  // types that show them.
  enum class Type { A, B, Intercept, Wind, WindApp };

  // Handlers (also run by code, as the student's own choices run them).
  void optCPATypeA_Click();
  void optCPATypeB_Click();
  void optIntercept_Click();
  void optWind_Click();
  void optWindApp_Click();
  void cmdClear_Click();
  void cmdCalculate_Click();
  void cmdPrint_Click();

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
      *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19,
      *Label20, *Label21, *Label22, *Label23;
  platform::InputBox *txtTime1, *txtBearing1, *txtRange1, *txtTime2, *txtBearing2, *txtRange2,
      *txtV1Course, *txtV1Speed, *txtCourse1, *txtSpeed1, *txtCourse2, *txtSpeed2, *txtBearing,
      *txtRange, *txtCourse, *txtSpeed, *txtWindSpeed, *txtWindDir;
  QGroupBox *frmType;
  platform::WrappingOption *optCPATypeA, *optCPATypeB, *optIntercept, *optWind, *optWindApp;
  QPushButton *cmdCalculate, *cmdClear, *cmdPrint;

  // Window values of the calculations.
  bool ClosureFlag = true;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void PrintReport(const MoBoardReport &report);
  void CalculateTypeA();
  // Asks for a box the problem needs that was left empty, with the focus in it: true when one
  // was, and nothing is to be worked.
  bool AskedForBlank(MoBoardProblem problem);
  // True when the type may not change now (a box keeps the focus): the option chosen is set
  // back to the type shown.
  bool TypeRefused();
  // The type chosen: its rows shown; false when the type was refused.
  bool ChooseType(Type type);
  platform::WrappingOption *OptionOf(Type type) const;

  // Takes the printed results of every type off.
  void DropResults();

  // The printed results of each type: resultCPATypeA, resultCPATypeB, resultIntercept,
  // resultWind, resultWindApp.
  std::array<platform::Result *, 5> results_{};
  Type shown_ = Type::A;
  bool restoring_ = false;
};

}  // namespace piloting
