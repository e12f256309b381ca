// The store of reduced sights kept for a fix: up to fifty, in the order of saving, and the
// records of the (at most twelve) sights the fix window lists.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "sight/core/fix.h"

namespace sight {

// One saved sight: a snapshot of the reduction that produced it, texts included.
struct SavedSight {
  int ZTh = 0, ZTm = 0, ZTs = 0;  // zone time of the sight
  // The zone midnight that began the day of that zone time: UT, seconds from 0h UT on 1 January
  // of the year 1 (proleptic Gregorian). With the zone time it dates the sight, so that sights
  // either side of midnight, or of a change of zone, are taken in the order they were made.
  std::int64_t ZoneMidnight = 0;
  double Zn = 0;                           // azimuth, whole degrees: RoundHalfUp(ZN)
  double Intercept = 0;                    // Ho - Hc, minutes of arc to 0.1, positive toward
  std::string InterceptSide;               // "T", "A", or " " for 0
  std::string BodyName;                    // the body as named in the body list
  double DRLat = 0;                        // degrees, south negative
  std::string DRLatDegText, DRLatMinText;  // as typed
  numtext::Hemisphere DRLatName = numtext::Hemisphere::N;
  double DRLo = 0;                       // degrees, west positive
  std::string DRLoDegText, DRLoMinText;  // as typed
  numtext::Hemisphere DRLoName = numtext::Hemisphere::W;
  double GHA = 0;        // total GHA, degrees
  double Dec = 0;        // the law of cosines' declination: + same name as the DR latitude
  double HoDegrees = 0;  // Ho in degrees
};

// The values the reduction leaves for a save.
struct SightSnapshotInput {
  int ZTh = 0, ZTm = 0, ZTs = 0;
  std::int64_t ZoneMidnight = 0;  // UT seconds, as SavedSight's
  double ZN = 0;
  double Intercept = 0;
  std::string BodyName;
  double Lat = 0, DRLo = 0;
  std::string LDegText, LMinText, LoDegText, LoMinText;
  numtext::Hemisphere LName = numtext::Hemisphere::N, LoName = numtext::Hemisphere::W;
  double TotGHA = 0;
  double SightDec = 0;
  double Ho = 0;  // minutes of arc
};

// The snapshot, with the intercept rounded once more (RoundHalfAway(a, 1)), its side and the
// azimuth in whole degrees (359.5 or more gives 360).
SavedSight SnapshotSight(const SightSnapshotInput &in);

// The record of one listed sight as the fix window reads it: the saved sight's fields, the
// declination named by the equator.
struct FixDataRecord {
  int ZTh = 0, ZTm = 0, ZTs = 0;  // zone time of the sight
  std::int64_t ZoneMidnight = 0;  // UT seconds of the midnight that began its day, as saved
  double Zn = 0;                  // azimuth, whole degrees
  double Intercept = 0;           // minutes of arc to 0.1, positive toward
  double DRLat = 0;               // degrees, south negative
  double DRLo = 0;                // degrees, west positive
  std::string BodyName;           // the body as named in the body list
  std::string DRLatDegText;       // as typed
  std::string DRLatMinText;       // as typed
  std::string InterceptSide;      // "T", "A", or " " for 0
  std::string DRLoDegText;        // as typed
  std::string DRLoMinText;        // as typed
  numtext::Hemisphere DRLatName = numtext::Hemisphere::N;
  numtext::Hemisphere DRLoName = numtext::Hemisphere::W;
  double GHA = 0;        // total GHA, degrees
  double Dec = 0;        // north positive (negated for a saved south latitude)
  double HoDegrees = 0;  // Ho in degrees
};

// The sights of the ticked records, in the order of their boxes, as the least-squares fix reads
// them: each timed in hours from the zone midnight that began the earliest one's day (for sights
// of one day, their zone times).
std::vector<FixSight> ToFixSights(const std::vector<FixDataRecord> &ticked);

inline constexpr int kSavedSightsCapacity = 50;
inline constexpr int kFixListRows = 12;

// Shown when a Save for Fix finds the store full; nothing is saved.
inline constexpr const char *kStoreFullMessage =
    "Fifty sights are saved, the most the store holds.  This sight was not saved.";

class SavedSights {
 public:
  enum class SaveResult { Saved, Full };

  // Appends a sight; refuses when fifty are stored.
  SaveResult Save(const SavedSight &s);

  // Number of saved sights (IU), 0..50.
  int Count() const { return static_cast<int>(sights_.size()); }
  // Saved sight k, 1..Count().
  const SavedSight &Sight(int k) const { return sights_.at(k - 1); }

  // The listed sights are the last twelve saved, oldest first: row k (1..12) is saved sight
  // ListOffset() + k, for k up to ListRows().
  int ListOffset() const;
  int ListRows() const;

  // Records 1..12 of the listed sights (index 0 is record 1); those without a sight are empty.
  std::array<std::optional<FixDataRecord>, kFixListRows> FixData() const;

 private:
  std::vector<SavedSight> sights_;
};

}  // namespace sight
