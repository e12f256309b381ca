// What the meridian projection draws from: a window whose latest reduction it can show, and
// how such a window hands its reduction on; and the projection as those windows reach it.
#pragma once

#include "sight/core/projection.h"

namespace sight {

// A window whose latest reduction the projection can draw: the lasting data of such a window
// derives from this, and the window is linked as a source of the projection
// (platform/window/links.h, in the order the projection tests them).
//
// FlagMD: the window last asked for the meridian diagram.
class MeridianDiagramSource {
 public:
  virtual ~MeridianDiagramSource() = default;

  bool FlagMD() const { return flagMD_; }
  void SetFlagMD(bool on) { flagMD_ = on; }

  // Latitude, computed altitude, azimuth, LHA and declination of the latest reduction.
  virtual MeridianDiagramInput MeridianInput() const = 0;

  // The latest reduction still stands on its window: printed, and none of the inputs it read
  // changed since. Only a standing reduction is drawn.
  virtual bool ReductionStands() const = 0;

 private:
  bool flagMD_ = false;
};

// The projection window as a source's Meridian Diagram command reaches it: the shell links it
// under this interface as a window opened (hidden) when it is closed.
class MeridianDiagramWindow {
 public:
  virtual ~MeridianDiagramWindow() = default;

  // Shows the window, in front, and draws the figure from the source whose FlagMD is set.
  virtual void ShowMerDiag() = 0;
};

// The projection window as a source whose reduction no longer stands reaches it: the shell links
// it under this interface only while it is open.
class MeridianDiagramFigure {
 public:
  virtual ~MeridianDiagramFigure() = default;

  // A figure drawn from `source` is taken off.
  virtual void DropFigureOf(const MeridianDiagramSource &source) = 0;
};

// The projection is part of the program: a source's Meridian Diagram command has a window to
// show.
bool MeridianDiagramLinked();

// For a MeridianDiagramSource's Meridian Diagram command: makes it the projection's source (its
// FlagMD set, every other window's cleared), shows the projection (creating it on first use) and
// draws it.
void ShowMeridianDiagram(MeridianDiagramSource &source);

// The source's reduction no longer stands (an input it read changed, or its window was opened
// anew): a figure the open projection drew from it is taken off.
void ReductionDropped(const MeridianDiagramSource &source);

}  // namespace sight
