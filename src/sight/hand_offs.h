// What the windows that reduce sights hand on to the fix window (Form4) and to the projection on
// the plane of the celestial meridian (Form22).
//
// The sight reduction window (Form1) and, for the projection, the sight reduction methods window
// (Form8) keep these in their lasting data (a platform::FormData that also derives from the
// interfaces below), so that they are there while the window is closed. The fix window and the
// projection find them through the registry by the windows' names, creating the data when it
// does not exist yet and never opening a window.
#pragma once

#include <array>
#include <optional>

#include "sight/core/projection.h"
#include "sight/core/saved_sights.h"

namespace sight {

// A window whose latest reduction the projection can draw.
//
// FlagMD: this window last asked for the meridian diagram (its Meridian Diagram command sets it,
// the other window's clears it); the projection draws from the window whose FlagMD is set,
// testing the sight reduction window first.
// FlagSRFLoCNASR: this window holds the latest reduction (set by its reduction commands, cleared
// by the other window's); the projection's Circles and Ellipses options run this window's
// Meridian Diagram command.
class MeridianDiagramSource {
 public:
  virtual ~MeridianDiagramSource() = default;

  bool FlagMD = false;
  bool FlagSRFLoCNASR = false;

  // Latitude, computed altitude, azimuth, LHA and declination of the latest reduction.
  virtual MeridianDiagramInput MeridianInput() const = 0;

  // The window's Meridian Diagram command (cmdMerDiag_Click), also run by the projection's
  // options while the window's own button is disabled or the window is closed. It calls
  // ShowMeridianDiagram(*this) (meridian_projection_window.h) and then disables the window's
  // Meridian Diagram button when the window is open. It must not open a closed window.
  virtual void cmdMerDiag_Click() = 0;
};

// The sight reduction window's saved sights as the fix window reads them.
class FixSightsSource {
 public:
  virtual ~FixSightsSource() = default;

  // The saved sights, up to fifty in the order of saving.
  virtual const SavedSights &SavedSightsStore() const = 0;

  // FixData: packs the records of the sights the fix window lists now (the last twelve saved,
  // oldest first) into FixData1 to FixData12, and the offset of that packing.
  void FixData() {
    IJ_ = SavedSightsStore().ListOffset();
    records_ = SavedSightsStore().FixData();
  }

  // FixData1 .. FixData12 as last packed (index 0 is FixData1; an empty record holds no sight).
  const std::array<std::optional<FixDataRecord>, kFixListRows> &FixDataRecords() const {
    return records_;
  }
  // Record k of the last packing is saved sight IJ() + k.
  int IJ() const { return IJ_; }

 private:
  std::array<std::optional<FixDataRecord>, kFixListRows> records_{};
  int IJ_ = 0;
};

}  // namespace sight
