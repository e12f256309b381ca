// The lasting data of the sight reduction methods window, as the LoC fix window and the
// meridian projection read it.
#pragma once

#include <array>
#include <optional>

#include "methods/core/decimal_degrees.h"
#include "methods/core/saved_loc_sights.h"
#include "platform/window/form.h"
#include "sight/shared/fix_list.h"
#include "sight/shared/meridian_source.h"

namespace methods {

// The fix window of the law-of-cosines sights this window saves (a fix list of its own).
class LoCFixListWindow : public sight::FixListWindow {};

// What the methods window keeps for the whole run: the values of the latest method command, the
// flags the meridian projection reads, the saved law-of-cosines sights and the records the LoC
// fix window reads.
struct Form8Data : platform::FormData, sight::MeridianDiagramSource {
  // Public values of the latest method command (degrees; south and east negative): the latitude
  // and LHA at which the computed altitude was worked (the DR's, or the assumed position's for a
  // method that works from one), declination, computed altitude, azimuth, assumed latitude and
  // longitude.
  double L = 0, Dec = 0, LHA = 0, Htot = 0, ZN = 0, AsmL = 0, AsmLo = 0;

  // The working values DecimalDegrees left at the start of the running command.
  DecimalValues V;

  // Set by a method's computation when its input cannot be used: the command stops there.
  bool Abort211 = false;
  bool Abort208 = false;
  // K of the latest H.O. 211 reduction: Sadler's technique names its azimuth angle by it.
  double K211 = 0;

  // The latest method command ran to its end and its worksheet stands (none of the inputs it
  // read changed since): L, Htot, ZN, LHA and Dec are its figure. A command that stopped leaves
  // no figure to draw.
  bool Reduced = false;
  bool ReductionStands() const override { return Reduced; }

  // The saved sights, the snapshot Save for Fix stores (of the latest finished law-of-cosines
  // reduction), and FixData1 to FixData12 (FixDataRecords[k - 1] for FixDatak).
  SavedLoCSights Store;
  std::optional<SavedLoCSight> Snapshot;
  std::array<std::optional<LoCFixDataRecord>, kLoCFixRows> FixDataRecords;
  // Packs the listed sights of the store into FixData1 to FixData12.
  void FixData() { FixDataRecords = Store.FixData(); }

  sight::MeridianDiagramInput MeridianInput() const override { return {L, Htot, ZN, LHA, Dec}; }
  // Draws the latest finished reduction (nothing after a stopped command) and disables the
  // window's button when the window is open.
  void cmdMerDiag_Click();
};

}  // namespace methods
