#include "utilities/core/favorite_places.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "numtext/numtext.h"

namespace utilities {
namespace {

constexpr char kDegreeByte = '\xB0';

// `text` right-aligned in `width` characters (a longer text stands whole).
std::string RightAligned(const std::string &text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A box's number as a whole number, right-aligned in `width` characters.
std::string WholeField(const std::string &box, std::size_t width) {
  return RightAligned(numtext::Format(numtext::Val(box), "0"), width);
}

// A typed text for a field of `length` characters: cut to the field, control characters
// (a line break pasted into a box) made blanks.
std::string FieldText(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  for (char &c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = ' ';
  }
  return text;
}

// The characters of `line` from column `column` (counted from 1), at most `count` of them:
// those that exist.
std::string Field(std::string_view line, std::size_t column, std::size_t count) {
  if (column - 1 >= line.size()) return {};
  return std::string(line.substr(column - 1, count));
}

unsigned char Folded(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<unsigned char>(u + 32);
  // Latin-1 capitals with accents, but not the multiplication sign.
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<unsigned char>(u + 32);
  return u;
}

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The column of a hemisphere letter and the two letters it may hold.
struct LetterColumn {
  std::size_t Column;
  char First, Second;
};
constexpr LetterColumn kLatLetter{46, 'N', 'S'};
constexpr LetterColumn kLoLetter{59, 'W', 'E'};

// The hemisphere a line's letter names, in capitals (a letter typed small by hand names its
// hemisphere too); none for any other character, a blank, or a line that ends before it.
std::optional<char> HemisphereLetter(std::string_view line, const LetterColumn &at) {
  const std::string c = Field(line, at.Column, 1);
  if (c.empty()) return std::nullopt;
  const char up = c[0] >= 'a' && c[0] <= 'z' ? static_cast<char>(c[0] - 'a' + 'A') : c[0];
  if (up == at.First || up == at.Second) return up;
  return std::nullopt;
}

}  // namespace

bool ZoneDescriptionAccepted(std::string_view zd) {
  if (Blank(zd)) return true;
  zd.remove_prefix(zd.find_first_not_of(' '));
  zd.remove_suffix(zd.size() - 1 - zd.find_last_not_of(' '));
  const bool negative = zd.front() == '-';
  if (zd.front() == '-' || zd.front() == '+') zd.remove_prefix(1);
  if (zd.empty() || zd.size() > 2) return false;
  int hours = 0;
  for (const char c : zd) {
    if (c < '0' || c > '9') return false;
    hours = hours * 10 + (c - '0');
  }
  return negative ? -hours >= numtext::kLowestZone : hours <= numtext::kHighestZone;
}

ComposedPlace ComposePlaceLine(const NewPlace &in) {
  ComposedPlace out;
  const bool dipShort = in.Horizon == PlaceHorizon::DipShort;
  const std::string dist = dipShort ? FieldText(in.DsDist, kDsDistLength) : std::string();
  if (dipShort && numtext::Val(dist) == 0) {
    out.DsDistanceMissing = true;
    return out;
  }
  if (in.ZD.size() > kZoneLength || !ZoneDescriptionAccepted(in.ZD)) {
    out.ZoneRefused = true;
    return out;
  }

  const std::string name = FieldText(in.Name, kPlaceNameLength);
  std::string line = name + std::string(37 - name.size(), ' ');
  line += WholeField(in.LatDeg, 2) + kDegreeByte;
  line += numtext::Format(numtext::Val(in.LatMin), "00.0") + "'" + in.LatName + "  ";
  line += WholeField(in.LoDeg, 3) + kDegreeByte;
  line += numtext::Format(numtext::Val(in.LoMin), "00.0") + "'" + in.LoName + "    ";
  line += WholeField(in.MinAz, 3) + kDegreeByte + "     ";
  line += WholeField(in.MaxAz, 3) + kDegreeByte + "    ";
  line += in.Horizon == PlaceHorizon::Natural      ? "NH"
          : in.Horizon == PlaceHorizon::Artificial ? "AH"
                                                   : "DS";
  line += "   ";
  line += RightAligned(dist, kDsDistLength) + " ";
  std::string unit = "            ";
  if (dipShort)
    for (const DsUnitForms &u : kDsUnits)
      if (u.Unit == in.DsUnit) unit = u.Field;
  line += unit;
  line += " ";
  line += FieldText(in.ZD, kZoneLength);
  out.Line = std::move(line);
  return out;
}

namespace {

// A unit as older lines hold it from column 93, and its 12-character form in a present line.
struct OlderUnit {
  std::string_view Older;
  std::string_view Present;
  // The long names mark an older line at any length. The names shortened in place also begin a
  // present line whose zone description starts with blanks (which reads alike either way), so
  // they mark an older line only when it is longer than any present line.
  bool AnyLength;
};

constexpr OlderUnit kOlderUnits[] = {
    {"nautical miles", "nautical mi.", true},
    {"statute miles", "statute mi. ", true},
    // Saved by earlier versions of the list, which shortened the long names in place and left
    // the zone description where the long name had put it.
    {"nautical mi.  ", "nautical mi.", false},
    {"statute mi.  ", "statute mi. ", false},
};

constexpr std::size_t kPresentLineLength = 105 + kZoneLength;

}  // namespace

std::string LoadedPlaceLine(std::string line) {
  for (const OlderUnit &u : kOlderUnits) {
    if (Field(line, 93, u.Older.size()) != u.Older) continue;
    if (!u.AnyLength && line.size() <= kPresentLineLength) continue;
    // The zone description follows the unit after blanks; it goes to column 106.
    std::string zone = line.substr(92 + u.Older.size());
    zone.erase(0, zone.find_first_not_of(' '));
    line.resize(92);
    line += u.Present;
    line += ' ';
    line += zone;
    return line;
  }
  return line;
}

bool ListOrderLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

std::size_t SortedPosition(const std::vector<std::string> &items, std::string_view line) {
  const auto it = std::upper_bound(
      items.begin(), items.end(), line,
      [](std::string_view l, const std::string &item) { return ListOrderLess(l, item); });
  return static_cast<std::size_t>(it - items.begin());
}

std::vector<std::size_t> ListOrder(const std::vector<std::string> &lines) {
  std::vector<std::size_t> order(lines.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&lines](std::size_t a, std::size_t b) {
    return ListOrderLess(lines[a], lines[b]);
  });
  return order;
}

PlaceFields TakeApartPlaceLine(std::string_view given) {
  // The line as the list shows it: an older line in the present layout.
  const std::string line = LoadedPlaceLine(std::string(given));
  PlaceFields f;
  f.LatDeg = Field(line, 38, 2);
  f.LatMin = Field(line, 41, 4);
  f.LoDeg = Field(line, 50, 3);
  f.LoMin = Field(line, 54, 4);
  f.MinZn = Field(line, 65, 3);
  f.MaxZn = Field(line, 74, 3);
  f.DsDist = Field(line, 87, 5);
  f.North = HemisphereLetter(line, kLatLetter) == 'N';
  f.West = HemisphereLetter(line, kLoLetter) == 'W';

  const std::string code = Field(line, 82, 2);
  if (code == "DS")
    f.Horizon = PlaceHorizon::DipShort;
  else if (code == "AH")
    f.Horizon = PlaceHorizon::Artificial;
  else if (code == "NH")
    f.Horizon = PlaceHorizon::Natural;

  if (f.Horizon == PlaceHorizon::DipShort) {
    const std::string unit = Field(line, 93, 12);
    for (const DsUnitForms &u : kDsUnits)
      if (unit == u.Field) f.DsUnit = u.Unit;
  }

  const std::string zone = Field(line, 106, 3);
  if (Blank(zone)) {
    f.Zone = PlaceZone::Automatic;
  } else {
    const double hours = numtext::Val(zone);
    if (hours == 0) {
      f.Zone = PlaceZone::Universal;
    } else {
      f.Zone = PlaceZone::Manual;
      f.ZoneHours = numtext::PlainText(hours);
    }
  }
  return f;
}

namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A position figure as the line holds it: "latitude 99°30.0' N" (no minutes sign without minutes,
// no letter where the line names no hemisphere).
std::string PositionFigure(const char *what, const std::string &deg, const std::string &min,
                           std::optional<char> name) {
  std::string figure = std::string(what) + " " + Trimmed(deg) + kDegreeByte;
  if (!Trimmed(min).empty()) figure += Trimmed(min) + "'";
  if (name) figure += std::string(" ") + *name;
  return figure;
}

// The fault of a latitude or longitude whose degrees may not pass `limit`.
std::optional<PlaceFigureFault> PositionFault(const char *what, const std::string &deg,
                                              const std::string &min, std::optional<char> name,
                                              double limit) {
  const double d = numtext::Val(deg), m = numtext::Val(min);
  const std::string limitText = numtext::PlainText(limit);
  std::string range;
  if (d < 0 || d > limit)
    range = "degrees 0 to " + limitText;
  else if (m < 0 || m > numtext::kMaxMinutes)
    range = "minutes 0 to " + numtext::PlainText(numtext::kMaxMinutes);
  else if (d == limit && m > 0)
    range = limitText + kDegreeByte + " at most";
  if (range.empty()) return std::nullopt;
  return PlaceFigureFault{PositionFigure(what, deg, min, name), range};
}

// The fault of a hemisphere letter that names no hemisphere: the character as the line holds it
// in its column (a line edited one column off), or none where the line ends before it.
std::optional<PlaceFigureFault> LetterFault(const char *what, std::string_view line,
                                            const LetterColumn &at) {
  if (HemisphereLetter(line, at)) return std::nullopt;
  const std::string c = Field(line, at.Column, 1);
  const std::string column = "column " + std::to_string(at.Column);
  std::string figure = c.empty() ? std::string("no ") + what + " letter in " + column
                                 : std::string(what) + " letter \"" + c + "\" in " + column;
  return PlaceFigureFault{std::move(figure), std::string(1, at.First) + " or " + at.Second, true};
}

}  // namespace

std::vector<PlaceFigureFault> PlaceFiguresOutOfRange(std::string_view given) {
  // The letters stand before column 93, where an older line differs from the present one.
  const std::string line = LoadedPlaceLine(std::string(given));
  const PlaceFields f = TakeApartPlaceLine(line);
  std::vector<PlaceFigureFault> faults;
  const std::optional<char> latName = HemisphereLetter(line, kLatLetter);
  const std::optional<char> loName = HemisphereLetter(line, kLoLetter);
  if (auto lat = PositionFault("latitude", f.LatDeg, f.LatMin, latName, 90)) faults.push_back(*lat);
  if (auto letter = LetterFault("latitude", line, kLatLetter)) faults.push_back(*letter);
  if (auto lo = PositionFault("longitude", f.LoDeg, f.LoMin, loName, 180)) faults.push_back(*lo);
  if (auto letter = LetterFault("longitude", line, kLoLetter)) faults.push_back(*letter);
  for (const auto &[what, zn] : {std::pair{"From Zn", &f.MinZn}, std::pair{"To Zn", &f.MaxZn}}) {
    const double z = numtext::Val(*zn);
    if (z < 0 || z > numtext::kMaxAzimuth)
      faults.push_back({std::string(what) + " " + Trimmed(*zn) + kDegreeByte,
                        "0 to " + numtext::PlainText(numtext::kMaxAzimuth)});
  }
  if (f.Zone == PlaceZone::Manual) {
    const double h = numtext::Val(f.ZoneHours);
    if (h < numtext::kLowestZone || h > numtext::kHighestZone)
      faults.push_back(
          {"zone description " + Trimmed(Field(line, 106, 3)), numtext::ZoneHoursRange()});
  }
  return faults;
}

}  // namespace utilities
