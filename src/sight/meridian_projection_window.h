// Form22: the projection on the plane of the celestial meridian of the latest sight reduction.
#pragma once

#include <vector>

#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "sight/core/projection.h"
#include "sight/shared/meridian_source.h"

class QColor;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class Result;
class Surface;
}  // namespace platform

namespace sight {

class Form22 : public platform::Form, public MeridianDiagramWindow, public MeridianDiagramFigure {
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
  // reduction window first, then the sight reduction methods window) while its reduction
  // stands; otherwise it draws nothing. A body whose parallels cross outside the circle shows
  // "Bad sight.  Check data." over a figure without circles.
  void DisplayMerDiag();

  // The figure stands for the reduction of the window it was drawn from: it goes when that
  // reduction no longer stands (ReductionDropped).
  platform::Result *figure = nullptr;

  // A source's Meridian Diagram command: the window shown and the figure drawn.
  void ShowMerDiag() override;
  // The figure taken off when it was drawn from `source`.
  void DropFigureOf(const MeridianDiagramSource &source) override;

  // Both options: the figure on the window is drawn again in the variant now selected, from the
  // values it was drawn with, whichever window it came from and whatever that window has done
  // since. With no figure on the window nothing is drawn.
  void optEllipse_Click();
  void optCircle_Click();

 private:
  static const platform::Layout &layout();
  void buildControls();
  void cmdPrint_Click();
  void DrawFigure(const MeridianDiagramInput &in);
  void Draw(const MeridianDiagram &d);
  void DrawArc(const DiagramItem &it, const QColor &colour);

  const MeridianDiagramSource *drawnFrom_ = nullptr;  // the source of the figure shown
  MeridianDiagramInput drawnWith_;                    // the values of the figure shown
};

}  // namespace sight
