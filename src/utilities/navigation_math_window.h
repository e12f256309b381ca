// Form15: Navigation Math: interpolation, the sexagesimal-decimal converter, angle addition,
// time addition, the time of day calculator and the time zone calculator, each in its own area
// (and its own file: navigation_math_*.cpp).
#pragma once

#include <QColor>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/fields.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "utilities/core/navigation_math.h"

namespace platform {
class Result;
}

namespace utilities {

// The back colour of a computed box: light grey.
inline QColor ShadedBackColor() { return QColor(224, 224, 224); }

// The converter's three formats of the angle or of the time, each its boxes.
using Formats = std::vector<std::vector<platform::InputBox *>>;

class Form15 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form15";
  Form15();

  // ---- Interpolation ----
  void cmdInterpolate_Click();
  void cmdClear_Click();
  QString InterpolationMode;  // "Single" or "Double" after the entering values passed

  // ---- Converter ----
  void cmdConvert_Click();
  void cmdClearConverter_Click();
  // Each writes the boxes of one format from a conversion's texts.
  void DisplayDegMin(const AngleTexts &t);
  void DisplayDegMinSec(const AngleTexts &t);
  void DisplayDecimalDegrees(const AngleTexts &t);
  void DisplayHourMinSec(const TimeTexts &t);
  void DisplayHourMin(const TimeTexts &t);
  void DisplayDecimalHours(const TimeTexts &t);
  double ConverterAngle = 0;  // decimal degrees
  double ConverterTime = 0;   // decimal hours
  bool AngleConverted = false;
  bool TimeConverted = false;

  // ---- Angle and time addition ----
  void AngleSum();
  void cmdClearAddSubtract_Click();
  void cmdCalculateTimes_Click();
  void cmdClearTimes_Click();

  // ---- Time of day and time zone ----
  void cmdCalculateToD_Click();
  void cmdClearToD_Click();
  void AutoZDCalc();
  void cmdClearTZ_Click();

  void cmdPrint_Click();

  // ---- Controls ----
  QLabel *lblInterpolation, *lblInterpolationHelp, *lblConverter, *lblConverterHelp,
      *lblAngleAddition, *lblAngleRange, *lblTimeAddition, *lblTimeOfDay, *lblTimeZone;
  // The captions of the two zone descriptions and of their daylight saving boxes.
  QLabel *lblZD1, *lblZD2, *chkDST1Label, *chkDST2Label;
  platform::InputBox *txtC1, *txtC2, *txtC3, *txtR1, *txtR2, *txtR3, *txtK1, *txtK2, *txtK3, *txtK4;
  QLineEdit *txtU1, *txtU2, *txtU3, *txtU4, *txtU5;
  QPushButton *cmdInterpolate, *cmdClear;

  platform::InputBox *txtDegDMm, *txtMinDMm, *txtDegDMS, *txtMinDMS, *txtSecDMS, *txtDecDegs,
      *txtTimeHMS, *txtHourHMm, *txtMinHMm, *txtDecHours;
  QPushButton *cmdConvert, *cmdClearConverter;

  platform::InputBox *txtDeg1, *txtMin1, *txtDeg2, *txtMin2, *txtDeg3, *txtMin3;
  QGroupBox *frameOp1, *frameOp2, *frameOpTimes, *frameOpToD;
  QRadioButton *optAdd1, *optSubtract1, *optAdd2, *optSubtract2;
  QLineEdit *txtResult;
  QPushButton *cmdClearAddSubtract;

  QRadioButton *optAddTimes, *optSubtractTimes;
  platform::InputBox *txtD1, *txtH1, *txtM1, *txtS1, *txtD2, *txtH2, *txtM2, *txtS2;
  QLineEdit *txtCalcTime;
  QPushButton *cmdCalculateTimes, *cmdClearTimes;

  platform::InputBox *txtTime1, *txtZDh1, *txtZDh2, *txtIntD, *txtIntH, *txtIntM;
  QComboBox *cboZDm1, *cboZDm2;
  QCheckBox *chkDST1, *chkDST2;
  QRadioButton *optAddToD, *optSubtractToD;
  QLineEdit *txtTimeResult, *txtDays;
  QPushButton *cmdCalculateToD, *cmdClearToD;

  platform::InputBox *txtLoDeg, *txtLoMin;
  QLabel *lblLoDeg, *lblLoMin;
  QComboBox *cboLo;
  QLineEdit *txtZD;
  QPushButton *cmdClearTZ;

  QPushButton *cmdPrint;

  // The results of the commands: the interpolated values, the converted angle and time (written
  // into the locked formats), the time sum and the zone time at location B.
  platform::Result *resultInterpolation, *resultAngleConversion, *resultTimeConversion,
      *resultTimeSum, *resultTimeOfDay;

 protected:
  void Form_Load() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  // Each tool's rules, result and handlers once the rows are built, in its own file.
  void setUpInterpolation();
  void setUpConverter();
  void setUpAngleAddition();
  void setUpTimeAddition();
  void setUpTimeOfDay();
  void setUpTimeZone();

  // The angle's formats in the order of AngleFormat, the time's in the order of TimeFormat.
  Formats AngleFormats() const;
  Formats TimeFormats() const;
  void ConverterChange(platform::InputBox *box);
  void ConvertQuantity(const Formats &formats, platform::Result &result, bool &converted,
                       const std::function<std::string(int typed)> &convert);
  // Convert the boxes of the format typed and write the other two formats: the refusal's message,
  // empty when converted.
  std::string ConvertAngleBoxes(int typed);
  std::string ConvertTimeBoxes(int typed);
  // Takes the converted formats of a quantity off: its locked boxes are emptied.
  void DropConversion(const Formats &formats);
  void EmptyTimeOfDayResult();
  // Writes a converter box, cut to its maximum length as typing would.
  void WriteBox(platform::InputBox *box, const std::string &text);
};

}  // namespace utilities
