// Form17: the TVMDC window: True, Variation, Magnetic, Deviation and Compass of one heading,
// recomputed at every key; the deviation from the small deviation table (Form26) while its box
// is ticked; and the chart variation corrected to a year of interest.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "piloting/core/deviation.h"
#include "piloting/core/tvmdc.h"
#include "piloting/deviation_table_user.h"
#include "platform/input/fields.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"

namespace piloting {

// A box of the left section: every key goes first to the window, which works out the stored
// value and recomputes, and then, where the window lets it, to the box.
class HeadingBox : public platform::InputBox {
  Q_OBJECT

 public:
  using InputBox::InputBox;
  // Returns true when the box is to take the key as usual.
  std::function<bool(QKeyEvent *)> beforeKey;
  std::function<void(QKeyEvent *)> afterKey;
  // Runs when the student leaves the box for another control of the window (not when a message
  // box, another window or a popup takes the focus).
  std::function<void()> left;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
};

class Form17 : public platform::Form, public DeviationTableUser {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form17";

  Form17();

  // The five stored values (degrees; variation and deviation westerly positive).
  const CompassValues &Values() const { return values_; }
  // Raised while an interpolation driven by that heading writes the other heading's box.
  bool MagneticDriven = false;
  bool CompassDriven = false;

  // Public procedures.
  void cmdClear_Click() override;
  // Ticks or unticks the table box (its handler runs as a click's does).
  void SetTableInUse(bool on) override;
  void DevInterpC();
  void DevInterpM();

  // Handlers (also run by code).
  void Form_Initialize();
  void chkDev_Click();
  void cboV_Click();
  void cboD_Click();
  void cmdPrint_Click();
  void txtMagnetic_Change();
  void txtCompass_Change();
  void CorrectedVariation();

  // ---- Controls, named as the window's controls ----
  QCheckBox *chkDev;
  QGroupBox *Frame1;
  QRadioButton *optDown, *optUp;
  QLabel *lblTrue, *lblVariation, *lblMagnetic, *lblDeviation, *lblCompass;
  HeadingBox *txtTrue, *txtVariation, *txtMagnetic, *txtDeviation, *txtCompass;
  QComboBox *cboV, *cboD;
  QPushButton *cmdClear, *cmdPrint;

  QLabel *lblChartData, *lblChartVariation, *lblYear, *lblAnnualChange, *lblYearOfInterest,
      *lblCorrectedVariation, *lblRounded;
  platform::InputBox *txtCVDeg, *txtCVMin, *txtCY, *txtChange, *txtYI;
  QComboBox *cboCV, *cboIncDec;
  QLineEdit *txtCorrVar, *txtEW;

 protected:
  void Form_Load() override;

 private:
  enum class Box { True, Variation, Magnetic, Deviation, Compass };

  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();

  // The recomputation procedures.
  void FromTrue();
  void FromMagnetic();
  void FromCompass();
  void VariationChanged();
  void DeviationChanged();
  void Recompute(Box which);
  bool RefusedHeading(HeadingBox *source);

  // The key handling of the five boxes.
  bool TakesKey(Box which, QKeyEvent *event) const;
  void KeyDone(Box which);
  // The range test of Magnetic or Compass, in its window's change handler: NormalBackColor,
  // then the box's own test (above 359 ErrorBackColor and "Out of Range").
  void RangeTest(platform::InputBox *box);
  void Empty(std::initializer_list<HeadingBox *> boxes);
  void ShowInterpolation(const DeviationInterpolation &r, bool &guard, HeadingBox *other);
  void Interpolate(HeadingFrom from);
  bool TableRowsRefused(const MagneticColumn &column, const std::vector<int> &missing,
                        const HeadingBox *heading);
  bool InHeadingBox() const;
  void TellRefusedRows();

  bool TableInUse() const;
  // While the table gives the deviation, the deviation's W/E list shows no letter beside an empty
  // Deviation box.
  void DeviationLetterFollowsBox();
  Carry Direction() const;
  HeadingBox *BoxOf(Box which) const;
  float &ValueOf(Box which);
  float SignedBox(Box which) const;

  CompassValues values_;
  bool emptying_ = false;
  bool inKey_ = false;  // a key is being handled by one of the five boxes
  // A refusal of table rows for the heading shown, met while the student was in a heading box:
  // told once the student is done with the box (leaves it, or presses Enter). The heading names
  // the box the interpolation worked from and its text.
  struct RowRefusal {
    QString message, heading;
  };
  std::optional<RowRefusal> untold_;
  // The heading last told of (empty once a deviation has been worked): not told again.
  QString toldHeading_;
  // The heading box (True, Magnetic or Compass) the student last typed into, since the section
  // was last cleared: none while every heading shown follows from empty boxes.
  std::optional<Box> typedHeading_;
  bool HeadingTyped() const;
};

}  // namespace piloting
