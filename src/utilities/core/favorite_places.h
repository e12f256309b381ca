// Favourite places: the fixed-column line of one stored place (FavoritePlaceRecord), as the
// file Favorite_Places.txt keeps it and the favourite places list shows it.
//
// A line is single-byte text, one byte per character in ISO 8859-1 as the file stores it: the
// degree sign is the byte 0xB0, the minute sign the apostrophe. Columns, counted from 1:
//
//    1-37  Name     the name, left-aligned, blank-padded (35 characters at most, so 36-37 blank)
//   38-39  LatDeg   whole degrees of latitude, right-aligned        40 "°"
//   41-44  LatMin   minutes "00.0"                                  45 "'"
//   46-47  LatName  "N " or "S "                                    48-49 blanks
//   50-52  LoDeg    whole degrees of longitude, right-aligned       53 "°"
//   54-57  LoMin    minutes "00.0"                                  58 "'"
//   59-60  LoName   "W " or "E "                                    61-64 blanks
//   65-67  MinZn    lower azimuth of the range, right-aligned       68 "°", 69-73 blanks
//   74-76  MaxZn    upper azimuth of the range, right-aligned       77 "°", 78-81 blanks
//   82-83  Horizon  "NH" natural, "AH" artificial, "DS" dip short   84-86 blanks
//   87-91  DsDist   the dip-short distance as typed, right-aligned (blanks unless "DS")
//      92  blank
//  93-104  DsUnit   the unit's 12-character form (blanks unless "DS")
//     105  blank
// 106-108  ZD       the zone description as typed (0 to 3 characters); the line ends with it.
//                   Blanks or nothing: the automatic zone; reading as 0: universal time;
//                   another number: a manual zone of that many hours
//
// Four operations: composing a line from the new-place inputs, the change a line gets when it is
// loaded (an older line put in the present layout), the order of the sorted list, and taking
// a line apart into the texts and choices it writes into the celestial windows. Taking apart
// never fails: a field beyond the end of a short line reads as the characters that exist.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/bounds.h"
#include "places/place.h"

namespace utilities {

using places::PlaceDistanceUnit;
using places::PlaceFields;
using places::PlaceHorizon;
using places::PlaceZone;

// A dip-short distance unit with its text in the unit lists and its 12-character form in a line.
struct DsUnitForms {
  PlaceDistanceUnit Unit;
  const char *Item;
  const char *Field;
};

// The dip-short distance units, in the order of the favourite places window's unit list.
inline constexpr std::array<DsUnitForms, 5> kDsUnits = {{
    {PlaceDistanceUnit::Feet, "feet", "feet        "},
    {PlaceDistanceUnit::Yards, "yards", "yards       "},
    {PlaceDistanceUnit::Metres, "meters", "meters      "},
    {PlaceDistanceUnit::StatuteMiles, "statute miles", "statute mi. "},
    {PlaceDistanceUnit::NauticalMiles, "nautical miles", "nautical mi."},
}};

// Lengths of the name, distance and zone description fields.
inline constexpr std::size_t kPlaceNameLength = 35;
inline constexpr std::size_t kDsDistLength = 5;
inline constexpr std::size_t kZoneLength = 3;

// Refusal of Add: a dip-short place whose distance reads as 0.
inline constexpr const char *kDsDistanceMessage = "You must enter a non-zero value for Ds distance";

// Refusal of Add: a zone description that selects no zone ("... a whole number from -14 to +12.").
inline const std::string kZoneMessage =
    "Zone description must be blank, 0, or a whole number from " + numtext::ZoneHoursRange() + ".";

// The inputs of a new place as their boxes and lists hold them (ISO 8859-1 texts).
struct NewPlace {
  std::string Name;
  std::string LatDeg, LatMin, LatName;  // LatName: the list's text, "N " or "S "
  std::string LoDeg, LoMin, LoName;     // LoName: "W " or "E "
  std::string MinAz, MaxAz;
  PlaceHorizon Horizon = PlaceHorizon::Natural;
  std::string DsDist;  // read only for the dip-short horizon
  PlaceDistanceUnit DsUnit = PlaceDistanceUnit::Yards;
  std::string ZD;
};

// Add: the composed line, or the refusal of a dip-short place without a distance or of a zone
// description that selects no zone.
struct ComposedPlace {
  bool DsDistanceMissing = false;  // refused: kDsDistanceMessage, no line
  bool ZoneRefused = false;        // refused: kZoneMessage, no line
  std::string Line;
};

// A zone description Add stores: blanks (or nothing) for the automatic zone, 0 for universal
// time, a whole number from -14 to +12 (a sign allowed, blanks around it) for a manual zone.
bool ZoneDescriptionAccepted(std::string_view zd);

// Composes the line of a new place. Numbers are read as the boxes' leading numeric characters
// (an empty box reads 0). The name, the distance and the zone description are cut to their
// fields' lengths and a control character in them becomes a blank, so that every line keeps its
// columns and stays one line of the file.
ComposedPlace ComposePlaceLine(const NewPlace &in);

// A line as the list shows it after loading and saves it: an older line in the present layout,
// every other line as it stands. Older lines hold the unit from column 93 in a longer field,
// followed by a blank and the zone description: "nautical miles" or "statute miles", or (as
// earlier versions of the list saved them) those names shortened in place, "nautical mi.  " or
// "statute mi.  ", on a line longer than any present line. The unit takes its 12-character form
// and the zone description, its leading blanks dropped, stands from column 106, so that the line
// shows each field in its column and is taken apart into the fields it shows. Nothing before
// column 93 changes.
std::string LoadedPlaceLine(std::string line);

// The order of the sorted list: ascending by the whole line, compared without regard to the case
// of letters (digits and blanks come before letters). ListOrderLess(a, b) is true when a stands
// before b.
bool ListOrderLess(std::string_view a, std::string_view b);

// Where a new line goes in a list already in that order: after every item that does not come
// after it, so that equal lines stand together in the order they were added.
std::size_t SortedPosition(const std::vector<std::string> &items, std::string_view line);

// The list of a whole file in one pass: the indices of `lines` in list order, equal lines in
// the order of the file (the order that adding them one by one gives).
std::vector<std::size_t> ListOrder(const std::vector<std::string> &lines);

// A line taken apart: the texts and choices it writes into the celestial windows. An older line
// is taken apart as LoadedPlaceLine shows it, so that the fields are the ones the list shows
// whichever line is given.
PlaceFields TakeApartPlaceLine(std::string_view line);

// A figure of a place line out of the range the celestial windows take: the figure as the line
// holds it, with what it is ("latitude 99°30.0' N", the degree sign the byte 0xB0), and its range
// ("degrees 0 to 90"); or a hemisphere letter that names none, with the letters it may be ("N or
// S").
struct PlaceFigureFault {
  std::string Figure;
  std::string Range;
  bool Letter = false;  // a hemisphere letter, not a figure
};

// The figures of a line (taken apart as Use takes it) outside their ranges, in the order Use
// writes them: the latitude (degrees 0 to 90, minutes 0 to 59.9, 90 degrees at most) and its
// letter (N or S), the longitude (0 to 180, 0 to 59.9, 180 degrees at most) and its letter (W or
// E), the azimuths From Zn and To Zn (0 to 360) and the hours of a manual zone description (-14
// to +12). Each figure is read as its receiving box reads it (numtext::Val: the leading number,
// an empty field 0). A letter names its hemisphere in capitals or small; any other character in
// its column, a blank, or a line that ends before it names none, and is a fault ("latitude letter
// "'" in column 46", "no longitude letter in column 59"): taking the line apart would read it as
// south or east. None for a line Add composes.
std::vector<PlaceFigureFault> PlaceFiguresOutOfRange(std::string_view line);

}  // namespace utilities
