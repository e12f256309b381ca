/*
 * Freezes each finished reduction into a SavedSight, keeps up to fifty of them in saving order,
 * and hands out the last twelve as fix-window records; ToFixSights then turns the ticked records
 * into FixSights timed in hours for the least-squares fix. FixData reads only what Save appended,
 * so a sight must be snapshotted and saved before it can be listed.
 */
#include "sight/core/saved_sights.h"

#include <algorithm>
#include <cmath>

#include "sight/core/rounding.h"

namespace sight {

SavedSight SnapshotSight(const SightSnapshotInput &in) {
  SavedSight s;
  s.ZTh = in.ZTh;
  s.ZTm = in.ZTm;
  s.ZTs = in.ZTs;
  s.ZoneMidnight = in.ZoneMidnight;
  // The side follows the rounded value, so an intercept of 0.04 rounds to 0.0 and gets the blank
  // side, while -0.06 rounds to -0.1 and gets A.
  s.Intercept = RoundTenthAway(in.Intercept);
  s.InterceptSide = std::string(1, s.Intercept > 0 ? 'T' : (s.Intercept < 0 ? 'A' : ' '));
  s.Zn = numtext::RoundHalfUp(in.ZN);
  s.BodyName = in.BodyName;
  s.DRLat = in.Lat;
  s.DRLatDegText = in.LDegText;
  s.DRLatMinText = in.LMinText;
  s.DRLatName = in.LName;
  s.DRLo = in.DRLo;
  s.DRLoDegText = in.LoDegText;
  s.DRLoMinText = in.LoMinText;
  s.DRLoName = in.LoName;
  s.GHA = in.TotGHA;
  s.Dec = in.SightDec;
  // Ho arrives in minutes of arc: 2400' is stored as 40 degrees.
  s.HoDegrees = in.Ho / 60.0;
  return s;
}

std::vector<FixSight> ToFixSights(const std::vector<FixDataRecord> &ticked) {
  // first becomes the earliest zone midnight among the ticked records; an empty list leaves it 0,
  // skips both loops and returns no sights.
  std::int64_t first = 0;
  for (size_t j = 0; j < ticked.size(); ++j)
    if (j == 0 || ticked[j].ZoneMidnight < first) first = ticked[j].ZoneMidnight;
  std::vector<FixSight> sights;
  for (const FixDataRecord &r : ticked) {
    FixSight f;
    f.ZTh = r.ZTh;
    f.ZTm = r.ZTm;
    f.ZTs = r.ZTs;
    // Counted in whole seconds, so that sights made at one instant have equal times.
    const std::int64_t seconds = r.ZoneMidnight - first + 3600 * r.ZTh + 60 * r.ZTm + r.ZTs;
    // Sights at 23-30-00 on one day and 00-30-00 on the next, their midnights 86400 s apart, get
    // Time 23.5 and 24.5, so the fix keeps their order across midnight.
    f.Time = static_cast<double>(seconds) / 3600.0;
    f.Zn = r.Zn;
    f.Intercept = r.Intercept;
    f.DRLat = r.DRLat;
    f.DRLo = r.DRLo;
    f.GHA = r.GHA;
    f.Dec = r.Dec;
    f.HoDegrees = r.HoDegrees;
    sights.push_back(f);
  }
  return sights;
}

SavedSights::SaveResult SavedSights::Save(const SavedSight &s) {
  if (Count() >= kSavedSightsCapacity) return SaveResult::Full;
  sights_.push_back(s);
  return SaveResult::Saved;
}

// With 15 saved, the offset is 3 and there are 12 rows, so saved sights 4 to 15 are listed; with 5
// saved, the offset is 0 and there are 5 rows.
int SavedSights::ListOffset() const { return std::max(0, Count() - kFixListRows); }

int SavedSights::ListRows() const { return std::min(Count(), kFixListRows); }

std::array<std::optional<FixDataRecord>, kFixListRows> SavedSights::FixData() const {
  // Slots from ListRows() onward stay empty optionals.
  std::array<std::optional<FixDataRecord>, kFixListRows> out;
  const int offset = ListOffset();
  for (int k = 1; k <= ListRows(); ++k) {
    const SavedSight &s = Sight(offset + k);
    FixDataRecord r;
    r.ZTh = s.ZTh;
    r.ZTm = s.ZTm;
    r.ZTs = s.ZTs;
    r.ZoneMidnight = s.ZoneMidnight;
    r.Zn = s.Zn;
    r.Intercept = s.Intercept;
    r.DRLat = s.DRLat;
    r.DRLo = s.DRLo;
    r.BodyName = s.BodyName;
    r.DRLatDegText = s.DRLatDegText;
    r.DRLatMinText = s.DRLatMinText;
    r.InterceptSide = s.InterceptSide;
    r.DRLoDegText = s.DRLoDegText;
    r.DRLoMinText = s.DRLoMinText;
    r.DRLatName = s.DRLatName;
    r.DRLoName = s.DRLoName;
    r.GHA = s.GHA;
    // The saved Dec is signed by the DR latitude's name, so a south latitude flips it to north
    // positive: Dec 20 with a DR latitude S becomes -20.
    r.Dec = s.DRLatName == numtext::Hemisphere::S ? -s.Dec : s.Dec;
    r.HoDegrees = s.HoDegrees;
    out[k - 1] = r;
  }
  return out;
}

}  // namespace sight
