// The law-of-cosines sights kept for the LoC fix: up to fifty, in the order of saving; the
// records of the (at most twelve) sights the fix window lists; and the rows of that list.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "methods/core/inputs.h"
#include "methods/core/law_of_cosines.h"
#include "numtext/worksheet.h"

namespace methods {

// One saved sight: a snapshot of the law-of-cosines reduction, texts and numbers as they stood
// when the sight was reduced.
struct SavedLoCSight {
  std::string TimeHH, TimeMM;  // characters 1-2 and 3-4 of the watch time "hhmm" (empty: none)
  double Intercept = 0;        // nautical miles to 0.1, positive toward
  std::string InterceptSide;   // "T", "A", or " " for 0
  double Zn = 0;               // azimuth, whole degrees
  double DRLat = 0;            // degrees, south negative
  std::string DRLatDegText, DRLatMinText;  // as typed
  Hemisphere DRLatName = Hemisphere::N;
  double DRLo = 0;                       // degrees, west positive
  std::string DRLoDegText, DRLoMinText;  // as typed
  Hemisphere DRLoName = Hemisphere::W;
  double GHA = 0;        // as typed, degrees (may exceed 360)
  double Dec = 0;        // degrees, south negative
  double HoDegrees = 0;  // observed altitude, degrees
};

// The snapshot of a finished reduction `v` of the sight `in`: the intercept rounded once more
// (RoundHalfAway(a, 1)) with its side, and Zn in whole degrees.
SavedLoCSight SnapshotLoCSight(const Inputs &in, const LocValues &v);

// What the fix window reads of one listed sight.
struct LoCFixDataRecord {
  double Zn = 0;         // azimuth, whole degrees
  double Intercept = 0;  // nautical miles to 0.1, positive toward
  double DRLat = 0;      // degrees, south negative
  double DRLo = 0;       // degrees, west positive
  std::string TimeHH;    // the watch time's hours as saved (empty: none)
  std::string TimeMM;    // its minutes
  double GHA = 0;        // degrees as typed
  double Dec = 0;        // degrees, south negative
  double HoDegrees = 0;  // observed altitude, degrees
};

inline constexpr int kLoCSavedCapacity = 50;
inline constexpr int kLoCFixRows = 12;

// Shown when Save for Fix finds the store full; nothing is saved.
inline constexpr const char *kLoCStoreFullMessage =
    "Fifty sights are saved, the most the store holds.  This sight was not saved.";

class SavedLoCSights {
 public:
  enum class SaveResult { Saved, Full };

  // Appends a sight in the next slot; refuses when fifty are stored.
  SaveResult Save(const SavedLoCSight &s);

  // Number of sights saved (0..50).
  int SaveCount() const { return static_cast<int>(slots_.size()); }
  // Slot k, 1..SaveCount().
  const SavedLoCSight &Slot(int k) const { return slots_.at(k - 1); }

  // Row r (1..ListRows()) of the list, check box r and record r stand for slot ListBase() + r:
  // the latest twelve sights at most, oldest first.
  int ListBase() const;
  int ListRows() const;

  // FixData1 to FixData12 (index 0 is FixData1); those without a listed sight are empty.
  std::array<std::optional<LoCFixDataRecord>, kLoCFixRows> FixData() const;

 private:
  std::vector<SavedLoCSight> slots_;
};

using numtext::ColumnText;

// One row of the list: the intercept with its side from column 13, Zn from 26, the DR latitude
// and longitude as typed (degrees ending in columns 37 and 54), the watch time from 68.
std::vector<ColumnText> LoCFixListRow(const SavedLoCSight &s);

// The watch time of a record as the fix orders its sights: the number hhmm that its hour and
// minute texts make, 0 for a sight saved without a time.
double TimeValue(const LoCFixDataRecord &r);

// The time rules of the fix, on the ticked records in the order of their boxes.
struct LoCFixTime {
  bool Mixed = false;     // some sights have times and some not: no fix
  bool HasTimes = false;  // the sights have times: the fix line names one
  std::string HH, MM;     // the fix time: the greatest hhmm ("00", "00" when none exceeds 0)
};
LoCFixTime FixTimeOf(const std::vector<LoCFixDataRecord> &ticked);

// The line naming the fix's time, "Fix at Time = 1942"; empty for sights without times.
std::string FixTimeLine(const LoCFixTime &time);

inline constexpr const char *kMixedTimesMessage =
    "Do not mix sights having times with sights not having times.";

}  // namespace methods
