// Form22: the projection on the plane of the celestial meridian of the latest sight reduction.
#pragma once

#include <vector>

#include "platform/form.h"
#include "platform/layout.h"
#include "sight/core/projection.h"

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

// A window whose latest reduction the projection can draw: the lasting data of such a window
// derives from this, and the window is linked as a source of the projection (platform/links.h,
// in the order the projection tests them).
//
// FlagMD: the window last asked for the meridian diagram. FlagSRFLoCNASR: the window holds the
// latest reduction.
class MeridianDiagramSource {
 public:
  virtual ~MeridianDiagramSource() = default;

  bool FlagMD() const { return flagMD_; }
  void SetFlagMD(bool on) { flagMD_ = on; }
  bool FlagSRFLoCNASR() const { return flagSRFLoCNASR_; }
  void SetFlagSRFLoCNASR(bool on) { flagSRFLoCNASR_ = on; }

  // Latitude, computed altitude, azimuth, LHA and declination of the latest reduction.
  virtual MeridianDiagramInput MeridianInput() const = 0;

  // The latest reduction still stands on its window: printed, and none of the inputs it read
  // changed since. Only a standing reduction is drawn, or redrawn by the projection's options.
  virtual bool ReductionStands() const = 0;

  // The window's Meridian Diagram command, also run by the projection's options while the
  // window's own button is disabled or the window is closed: ShowMeridianDiagram(*this), then the
  // window's button disabled when the window is open. It must not open a closed window.
  virtual void cmdMerDiag_Click() = 0;

 private:
  bool flagMD_ = false;
  bool flagSRFLoCNASR_ = false;
};

// For a source's reduction command: the source now holds the latest reduction (its
// FlagSRFLoCNASR set, every other linked source's cleared).
void HoldsLatestReduction(MeridianDiagramSource &source);

// For a MeridianDiagramSource's Meridian Diagram command: makes it the projection's source (its
// FlagMD set, every other window's cleared), shows the projection (creating it on first use) and
// draws it.
void ShowMeridianDiagram(MeridianDiagramSource &source);

// The source's reduction no longer stands (an input it read changed, or its window was opened
// anew): a figure the open projection drew from it is taken off.
void ReductionDropped(const MeridianDiagramSource &source);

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
  // reduction window first, then the sight reduction methods window) while its reduction
  // stands; otherwise it draws nothing. A body whose parallels cross outside the circle shows
  // "Bad sight.  Check data." over a figure without circles.
  void DisplayMerDiag();

  // The figure stands for the reduction of the window it was drawn from: it goes when that
  // reduction no longer stands (ReductionDropped).
  platform::Result *figure = nullptr;

  // Both options: the Meridian Diagram command of the window that holds the latest reduction
  // runs again, so the figure is redrawn in the variant now selected; a closed window is not
  // opened for it. With no standing reduction nothing is redrawn.
  void optEllipse_Click();
  void optCircle_Click();

 private:
  static const platform::Layout &layout();
  void buildControls();
  void cmdPrint_Click();
  void Draw(const MeridianDiagram &d);
  void DrawArc(const DiagramItem &it, const QColor &colour);

  friend void ReductionDropped(const MeridianDiagramSource &source);
  const MeridianDiagramSource *drawnFrom_ = nullptr;  // the source of the figure shown
};

}  // namespace sight
