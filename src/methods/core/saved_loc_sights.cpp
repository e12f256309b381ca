/*
 * Turns a finished law-of-cosines reduction into a saved record and keeps up to kLoCSavedCapacity
 * of them in saving order. The latest kLoCFixRows saved sights feed both the fix window's records
 * (FixData) and its list rows (LoCFixListRow). FixTimeOf applies the fix's time rules to the
 * ticked records, and FixTimeLine turns its result into the fix line.
 */
#include "methods/core/saved_loc_sights.h"

#include <algorithm>
#include <cmath>

#include "methods/core/numbers.h"

namespace methods {

SavedLoCSight SnapshotLoCSight(const Inputs &in, const LocValues &v) {
  SavedLoCSight s;
  // The hour is bounded by the text's length: "1942" gives "19" and "42", "12" gives "12" and an
  // empty minute, and an empty time stays empty.
  s.TimeHH = in.Time.substr(0, std::min<size_t>(2, in.Time.size()));
  s.TimeMM = in.Time.size() > 2 ? in.Time.substr(2, 2) : std::string();
  s.Intercept = numtext::RoundHalfAway(v.Intercept, 1);
  // The side is taken from the rounded intercept, so a value that rounds to 0.0 gets " ".
  s.InterceptSide = s.Intercept > 0 ? "T" : (s.Intercept < 0 ? "A" : " ");
  s.Zn = RoundHalfUp(v.ZN);
  s.DRLat = v.V.L;
  s.DRLatDegText = in.LDeg;
  s.DRLatMinText = in.LMin;
  s.DRLatName = in.LName;
  s.DRLo = v.V.Lo;
  s.DRLoDegText = in.LoDeg;
  s.DRLoMinText = in.LoMin;
  s.DRLoName = in.LoName;
  s.GHA = v.V.GHA;
  s.Dec = v.V.Dec;
  s.HoDegrees = v.V.HoDegrees;
  return s;
}

SavedLoCSights::SaveResult SavedLoCSights::Save(const SavedLoCSight &s) {
  // A full store leaves slots_ unchanged.
  if (SaveCount() >= kLoCSavedCapacity) return SaveResult::Full;
  slots_.push_back(s);
  return SaveResult::Saved;
}

int SavedLoCSights::ListBase() const {
  // With 15 saved the base is 3, so list rows 1..12 stand for slots 4..15; with 12 or fewer the
  // base is 0.
  return SaveCount() <= kLoCFixRows ? 0 : SaveCount() - kLoCFixRows;
}

int SavedLoCSights::ListRows() const { return std::min(SaveCount(), kLoCFixRows); }

std::array<std::optional<LoCFixDataRecord>, kLoCFixRows> SavedLoCSights::FixData() const {
  std::array<std::optional<LoCFixDataRecord>, kLoCFixRows> out;
  // The loop counts from 1 because Slot is 1-based; entries past ListRows() stay empty optionals.
  for (int i = 1; i <= ListRows(); ++i) {
    const SavedLoCSight &s = Slot(ListBase() + i);
    out[i - 1] = LoCFixDataRecord{s.Zn,     s.Intercept, s.DRLat, s.DRLo,     s.TimeHH,
                                  s.TimeMM, s.GHA,       s.Dec,   s.HoDegrees};
  }
  return out;
}

namespace {

// A DR coordinate as typed: degrees in `degFormat`, "°", minutes "00.0", "'", the name.
std::string Typed(const std::string &deg, const std::string &min, Hemisphere name,
                  const char *degFormat) {
  return Format(Val(deg), degFormat) + kDegree + Format(Val(min), "00.0") + "'" +
         HemisphereText(name);
}

std::string TimePart(const std::string &t) { return t.empty() ? t : Format(Val(t), "00"); }

}  // namespace

std::vector<ColumnText> LoCFixListRow(const SavedLoCSight &s) {
  // Each latitude and longitude column starts left by the width of its typed degrees, so the
  // degrees end in a fixed column.
  std::vector<ColumnText> row = {
      {13, Format(std::fabs(s.Intercept), "0.0") + " " + s.InterceptSide},
      {26, Format(s.Zn, "000") + kDegree},
      {39 - Len(Str(Val(s.DRLatDegText))),
       Typed(s.DRLatDegText, s.DRLatMinText, s.DRLatName, "#0")},
      {56 - Len(Str(Val(s.DRLoDegText))), Typed(s.DRLoDegText, s.DRLoMinText, s.DRLoName, "##0")},
  };
  // Each part is padded to two digits; the time column is left out when both parts are empty.
  const std::string time = TimePart(s.TimeHH) + TimePart(s.TimeMM);
  if (!time.empty()) row.push_back({68, time});
  return row;
}

double TimeValue(const LoCFixDataRecord &r) { return Val(r.TimeHH + r.TimeMM); }

LoCFixTime FixTimeOf(const std::vector<LoCFixDataRecord> &ticked) {
  LoCFixTime t;
  t.HH = "00";
  t.MM = "00";
  // A record counts as timed by its hour text alone.
  size_t timed = 0;
  for (const LoCFixDataRecord &r : ticked)
    if (!r.TimeHH.empty()) ++timed;
  t.HasTimes = timed > 0;
  // With 3 ticked and 2 timed the result is Mixed; an empty list gives neither HasTimes nor Mixed.
  t.Mixed = timed != 0 && timed != ticked.size();
  // Because latest starts at 0, a record whose value is 0 never replaces the "00" default; the
  // strict comparison keeps the first of equal times in box order.
  double latest = 0;
  for (const LoCFixDataRecord &r : ticked) {
    const double value = TimeValue(r);
    if (value > latest) {
      latest = value;
      t.HH = r.TimeHH;
      t.MM = r.TimeMM;
    }
  }
  return t;
}

std::string FixTimeLine(const LoCFixTime &time) {
  if (!time.HasTimes) return "";
  return "Fix at Time = " + Format(Val(time.HH), "00") + Format(Val(time.MM), "00");
}

}  // namespace methods
