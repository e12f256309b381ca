// Form25: the vertical clearances window: the height of MHW above MLLW, the vertical and actual
// clearances under an overhead object and the depth clearance under the keel, for the height of
// tide handed over by the tide window.
#pragma once

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "tides/core/clearance.h"
#include "tides/height_of_tide_target.h"

namespace tides {

class Form25 : public platform::Form, public HeightOfTideTarget {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form25";

  Form25();

  platform::Surface &surface() { return *surface_; }

  // The boxes as the calculation reads them.
  ClearanceInputs Inputs() const;

  void cmdCalcVert_Click();
  // The tide window's hand-over: the height of tide written into its box (empty: cleared).
  void SetHeightOfTide(const QString &height) override;
  void cmdClear_Click();
  void cmdPrint_Click();

  // The four results of the latest Calculate.
  ClearanceResult Results;

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;
  platform::InputBox *txtHeight, *txtCH, *txtMTR, *txtMTL, *txtBH, *txtCD, *txtDraft;
  QPushButton *cmdCalcVert, *cmdClear, *cmdPrint;
  QLabel *lblHeight, *lblVertical, *lblBH, *lblDepth;
  // The printed clearances overhead (lines 1 to 6) and under the keel (lines 7 and 8).
  platform::Result *resultVertical = nullptr, *resultDepth = nullptr;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  // The surface cleared, and the blocks of the latest Calculate asked for printed again.
  void PrintSheet(bool vertical, bool depth);

  ClearanceSheet sheet_;
};

}  // namespace tides
