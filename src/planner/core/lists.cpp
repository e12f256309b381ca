// The visible-body lists: sorting, range test and printing.
#include "planner/core/lists.h"

#include <utility>

#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace planner {

namespace {

// Selection sort by ascending Zn: each pass finds the earliest smallest azimuth in the unsorted
// tail and swaps it into place i, so a list with fewer than two entries is left as it is.
void SortList(VisibleList &list) {
  auto &e = list.Entries;
  const std::size_t count = e.size();
  if (count < 2) return;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    std::size_t m = i;
    for (std::size_t j = i + 1; j < count; ++j)
      if (e[m].Zn > e[j].Zn) m = j;
    std::swap(e[i], e[m]);
  }
}

void AzimuthTexts(VisibleList &list) {
  for (ListEntry &e : list.Entries) {
    // Adding 1000 and keeping the last three characters pads the azimuth to three digits: Zn 7
    // gives "1007", then "007".
    const std::string t = numtext::Str(e.Zn + 1000.0);
    e.ZnText = t.substr(t.size() - 3);
    // Zn is read back from its text, so the range test and sorting afterwards use the same value
    // as the printed azimuth.
    e.Zn = numtext::Val(e.ZnText);
  }
}

struct Columns {
  int TitleTab;
  const char *Title;
  int BodyTab, ZnTab, HTab, MagTab;
  int HEnd;       // the altitude starts at HEnd - L(h)
  bool MagRight;  // the magnitude starts at MagTab - L(mag)
};

// Indexed by the ListKind value, so rows follow the order First, Second, Third.
const Columns kColumns[3] = {
    {0, "1st Magnitude Stars and Solar System Objects", 1, 20, 31, 41, 33, true},
    {61, "2nd Magnitude Stars", 49, 68, 79, 89, 81, false},
    {108, "3rd Magnitude Stars", 96, 115, 126, 136, 128, false},
};

}  // namespace

void Sorting(PlannerState &s) {
  SortList(s.First);
  SortList(s.Second);
  SortList(s.Third);
  AzimuthTexts(s.First);
  AzimuthTexts(s.Second);
  AzimuthTexts(s.Third);
}

// With LowAz 300 and HighAz 390 (a range through north), Zn 10 becomes 370 and falls inside the
// range.
double AzimuthRange::RangeAzimuth(double zn) const { return zn < LowAz ? zn + 360.0 : zn; }

bool AzimuthRange::Contains(double zn) const {
  const double r = RangeAzimuth(zn);
  return LowAz <= r && r <= HighAz;
}

AzimuthRange ReadAzimuthRange(const std::string &lowAz, const std::string &highAz) {
  AzimuthRange r;
  r.LowAz = numtext::ToInteger<int16_t>(numtext::Val(lowAz));
  r.HighAz = numtext::ToInteger<int16_t>(numtext::Val(highAz));
  // A range such as 300 to 30 becomes 300 to 390, so that Contains can test it as one increasing
  // interval.
  if (r.HighAz < r.LowAz) r.HighAz += 360;
  return r;
}

ListDisplay DisplayList(VisibleList &list, ListKind kind, const AzimuthRange &range) {
  const Columns &c = kColumns[static_cast<int>(kind)];
  ListDisplay d;
  d.Block = Page(0, 3500);
  PrintLine(d.Block, {{c.TitleTab, c.Title}}, false, true);
  PrintLine(d.Block,
            {{c.BodyTab, "Body"},
             {c.ZnTab, std::string("Zn") + kDeg},
             {c.HTab, std::string("h") + kDeg},
             {c.MagTab, "Mag."}},
            false, true);
  for (ListEntry &e : list.Entries) {
    // ZnRange is written before the range test, so entries that are not printed also carry it.
    e.ZnRange = range.RangeAzimuth(e.Zn);
    if (!range.Contains(e.Zn)) continue;
    const std::string h = numtext::Format(e.Hc, "##");
    const std::string mag = e.Mag.Shown();
    const int hLen = numtext::Len(numtext::PlainText(e.Hc));
    // Right-aligns the first list's magnitude to end at MagTab + 4; for a four-character "-1.4" it
    // starts at MagTab.
    const int magTab = c.MagRight ? c.MagTab + 4 - numtext::Len(mag) : c.MagTab;
    // Rows are bold only when the altitude lies between 15 and 75 degrees inclusive.
    PrintLine(d.Block,
              {{c.BodyTab, e.Name}, {c.ZnTab, e.ZnText}, {c.HEnd - hLen, h}, {magTab, mag}},
              e.Hc >= 15 && e.Hc <= 75);
  }
  if (kind == ListKind::First) {
    d.Note = Page(0, 8300);
    PrintLine(d.Note, {{0, "Note:  Planetary magnitudes are approximate."}});
    d.RuleX = 3450;
  } else if (kind == ListKind::Second) {
    d.RuleX = 7000;
  }
  return d;
}

numtext::PrintPage DisplaySunMoon(const SunMoonResult &r) {
  // The box's lines each start at its left edge.
  constexpr double kLeft = 7345;
  numtext::PrintPage b = Page(kLeft, 7700);
  bool first = true;
  auto line = [&](const std::string &text) {
    // Every line after the first resets X to kLeft, because PrintLine may have moved it.
    if (!first) b.MoveX(kLeft);
    first = false;
    PrintLine(b, {{0, text}});
  };
  if (r.FixFound) {
    line("     Acceptable Sun-Moon fix from ");
    // Two periods share the line, each from its first step to its last.
    std::string periods;
    for (const FixPeriod &p : r.Periods)
      periods += (periods.empty() ? "" : " and ") + p.FromHH + p.FromMM + " to " + p.ToHH + p.ToMM;
    // A single period gets the wider indent so it sits under the heading; two periods need the
    // room.
    line((r.Periods.size() > 1 ? "       " : "                   ") + periods + ".");
    line("   Moon from " + numtext::FormatSingle(r.FromPct, "#0") + "% to " +
         numtext::FormatSingle(r.ToPct, "#0") + "% illuminated.");
  } else {
    line(" No acceptable Sun-Moon fix this date,");
    line(" location, azimuth range, and");
    line(" minimum altitude.");
  }
  return b;
}

}  // namespace planner
