// The lasting data of the sight reduction window, as the fix window and the meridian projection
// read it.
#pragma once

#include <array>
#include <optional>

#include "platform/window/form.h"
#include "sight/core/reduction.h"
#include "sight/core/saved_sights.h"
#include "sight/shared/meridian_source.h"

namespace sight {

// What the sight reduction window keeps for the whole run: its almanac records, the saved
// sights, and the values the fix window and the meridian projection read.
struct Form1Data : platform::FormData, MeridianDiagramSource {
  SightState State;   // the almanac records and the results of the latest reduction
  SavedSights Store;  // the sights saved for a fix (fifty at most)

  // The latest reduction, as the meridian projection reads it (degrees; south negative).
  double Lat = 0, Hc = 0, ZN = 0, LHA = 0, TotDE = 0;

  // What Save for Fix stores: the snapshot of the latest finished reduction (none before the
  // first, none after latitude by Polaris, and none once an input it read has changed).
  std::optional<SavedSight> Snapshot;

  // The latest reduction stands on the window: printed, and none of its inputs changed since.
  bool Reduced = false;
  bool ReductionStands() const override { return Reduced; }

  // FixData1 to FixData12: the records of the listed sights as the fix window reads them,
  // FixDataRecords[k - 1] for FixDatak; filled by FixData().
  std::array<std::optional<FixDataRecord>, kFixListRows> FixDataRecords;
  const std::optional<FixDataRecord> &FixDataK(int k) const { return FixDataRecords.at(k - 1); }
  // Packs the last listed sights of the store into FixData1 to FixData12.
  void FixData();

  // The number of saved sights.
  int IU() const { return Store.Count(); }

  MeridianDiagramInput MeridianDiagram() const { return {Lat, Hc, ZN, LHA, TotDE}; }
  MeridianDiagramInput MeridianInput() const override { return MeridianDiagram(); }
};

}  // namespace sight
