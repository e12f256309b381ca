// Form18: Length of a degree: the lengths of one degree of latitude and of longitude at a
// latitude, on the sphere and on the WGS84 spheroid, printed at every activation and change.
#pragma once

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"

class QEvent;

namespace utilities {

class Form18 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form18";
  Form18();

  platform::Surface &surface() { return *surface_; }

  // Computes the sixteen lengths from the boxes and prints the table.
  void DisplayDegreeLengths();
  void Form_Activate() override;
  void cmdPrint_Click();

  platform::Surface *surface_ = nullptr;
  QLabel *lblLatitude, *lblLDeg, *lblLMin, *lblNS;
  platform::InputBox *txtLDeg, *txtLMin;
  QPushButton *cmdPrint;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void txtLDeg_Change();
  void txtLMin_Change();
};

}  // namespace utilities
