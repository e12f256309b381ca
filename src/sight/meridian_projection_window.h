// Form22: the projection on the plane of the celestial meridian of the latest sight reduction.
#pragma once

#include <vector>

#include "platform/form.h"
#include "sight/core/projection.h"
#include "sight/hand_offs.h"

class QColor;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class Surface;
}

namespace sight {

class Form22 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form22";
  Form22();

  QLabel *lblL = nullptr;
  QLabel *lvlLHA = nullptr;
  QLabel *lblDec = nullptr;
  QLabel *lblHo = nullptr;
  QLabel *lblZn = nullptr;
  QLabel *lblZ = nullptr;
  QLabel *lblN = nullptr;
  QLabel *lblS = nullptr;
  QLabel *lblNa = nullptr;
  QGroupBox *Frame1 = nullptr;
  QRadioButton *optEllipse = nullptr;
  QRadioButton *optCircle = nullptr;
  QPushButton *cmdPrint = nullptr;
  platform::Surface *surface = nullptr;

  // Clears the window and draws the figure from the window whose FlagMD is set (the sight
  // reduction window first); with no such window it draws nothing. A body whose parallels
  // cross outside the circle shows "Bad sight.  Check data." over a figure without circles.
  void DisplayMerDiag();

 private:
  void optEllipse_Click();
  void optCircle_Click();
  void cmdPrint_Click();
  void Draw(const MeridianDiagram &d);
  void DrawArc(const DiagramItem &it, const QColor &colour);
};

// The windows the projection draws from, in the order it tests them (the sight reduction window,
// then the sight reduction methods window), as far as they are part of the program. Their lasting
// data is created when needed; no window is opened.
std::vector<MeridianDiagramSource *> MeridianSources();

// The common part of a source window's Meridian Diagram command: makes `source` the projection's
// source (its FlagMD set, the other's cleared), shows the projection (creating it on first use)
// and draws it.
void ShowMeridianDiagram(MeridianDiagramSource &source);

}  // namespace sight
