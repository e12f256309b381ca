// Form19: Increments and Corrections: single entries of the almanac's yellow pages, forwards
// (GHA increment and v or d correction) or backwards (the time of a GHA increment), recomputed
// at every change.
#pragma once

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "utilities/core/increments_corrections.h"

class QEvent;

namespace utilities {

class Form19 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form19";
  Form19();

  platform::Surface &surface() { return *surface_; }

  void Form_Activate() override;
  void optFwd_Click();
  void optBack_Click();
  void optSunPlanets_Click();
  void optAries_Click();
  void optMoon_Click();
  void cmdPrint_Click();

  // The hourly rate of the chosen object (0 before any choice), degrees per hour.
  double Rate() const { return rate_; }

  platform::Surface *surface_ = nullptr;
  QGroupBox *frameFwdBack, *frameSelect;
  QRadioButton *optFwd, *optBack, *optSunPlanets, *optAries, *optMoon;
  QLabel *lblUT, *lblUTm, *lblUTs, *lblvd, *lblvdMin, *lblDailyPages, *lblGHAIncrement, *lblDeg,
      *lblMin;
  platform::InputBox *txtUTm, *txtUTs, *txtvd, *txtDeg, *txtMin;
  QPushButton *cmdPrint;

 protected:
  QString activateCalculation() const override {
    return QStringLiteral("Increments and corrections");
  }

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void IncrementsCalc();
  void BoxChange(platform::InputBox *box);
  // The backwards entry judged whole (the degrees' range, the object's limit), then worked.
  void JudgeBackwardsEntry();
  void ObjectChosen();
  // The change handlers of the degrees and minutes (each box's own range), then the entry
  // judged once.
  void TestBackwardsAndCalc();
  // "You must select an object.", the first time a box refuses a key for want of one.
  void AskForObject();
  IncrementObject ChosenObject() const;
  void ShowForwards(bool on);

  double rate_ = 0;
  bool objectAsked_ = false;
};

}  // namespace utilities
