// Favourite places: the fixed-column line, the file kept through the text-file helper, and the
// window: Add, Remove, Save, closing, and Use writing a place into the celestial windows.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTime>
#include <QWindow>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>

#include "platform/input/colours.h"
#include "platform/system/textfile.h"
#include "platform/window/controls.h"
#include "support/child_run.h"
#include "support/device_nodes.h"
#include "support/program_test.h"
#include "support/real_boxes.h"
#include "support/seeded.h"
#include "support/window_test.h"
#include "utilities/core/favorite_places.h"
#include "utilities/favorite_places_window.h"

using namespace wtest;
using namespace utilities;

namespace {

// The sight reduction window, reached through the registry by its name as Use reaches it through
// its link, and the boxes a place fills in it, found by their names.
struct SightWindow {
  SightWindow() : form(platform::OpenForm(QStringLiteral("Form1"))) {}
  platform::Form &form;
  QLineEdit *txtLDeg = wtest::find<QLineEdit>(form, "txtLDeg");
  QLineEdit *txtLMin = wtest::find<QLineEdit>(form, "txtLMin");
  QComboBox *cboL = wtest::find<QComboBox>(form, "cboL");
  QLineEdit *txtLoDeg = wtest::find<QLineEdit>(form, "txtLoDeg");
  QLineEdit *txtLoMin = wtest::find<QLineEdit>(form, "txtLoMin");
  QComboBox *cboLo = wtest::find<QComboBox>(form, "cboLo");
  QLineEdit *txtZDh = wtest::find<QLineEdit>(form, "txtZDh");
  QAbstractButton *optZDAuto = wtest::find<QAbstractButton>(form, "optZDAuto");
  QAbstractButton *optZDManual = wtest::find<QAbstractButton>(form, "optZDManual");
  QAbstractButton *optZDUT = wtest::find<QAbstractButton>(form, "optZDUT");
  QAbstractButton *optHorizonNatural = wtest::find<QAbstractButton>(form, "optHorizonNatural");
  QAbstractButton *optHorizonDipShort = wtest::find<QAbstractButton>(form, "optHorizonDipShort");
  QAbstractButton *optHorizonArtificial =
      wtest::find<QAbstractButton>(form, "optHorizonArtificial");
  QLineEdit *txtDsDist = wtest::find<QLineEdit>(form, "txtDsDist");
  QComboBox *cboDsUnit = wtest::find<QComboBox>(form, "cboDsUnit");
};

const std::string kDeg = "\xB0";  // the degree sign as the file stores it

NewPlace Home() {
  NewPlace p;
  p.Name = "Home";
  p.LatDeg = "45";
  p.LatMin = "30";
  p.LatName = "N ";
  p.LoDeg = "122";
  p.LoMin = "5.5";
  p.LoName = "W ";
  p.MinAz = "0";
  p.MaxAz = "360";
  return p;
}

// The characters of a line at columns first..last (counted from 1).
std::string Columns(const std::string &line, std::size_t first, std::size_t last) {
  return line.substr(first - 1, last - first + 1);
}

// ---- The line ---------------------------------------------------------------------------------

TEST(FavoritePlaceLine, NaturalHorizonWithoutZone) {
  const ComposedPlace c = ComposePlaceLine(Home());
  ASSERT_FALSE(c.DsDistanceMissing);
  const std::string &l = c.Line;
  EXPECT_EQ(l, "Home" + std::string(33, ' ') + "45" + kDeg + "30.0'N   122" + kDeg + "05.5'W     " +
                   "  0" + kDeg + "     360" + kDeg + "    NH" + std::string(22, ' '));
  ASSERT_EQ(l.size(), 105u);
  EXPECT_EQ(Columns(l, 38, 39), "45");
  EXPECT_EQ(Columns(l, 41, 44), "30.0");
  EXPECT_EQ(Columns(l, 46, 46), "N");
  EXPECT_EQ(Columns(l, 50, 52), "122");
  EXPECT_EQ(Columns(l, 54, 57), "05.5");
  EXPECT_EQ(Columns(l, 59, 59), "W");
  EXPECT_EQ(Columns(l, 65, 67), "  0");
  EXPECT_EQ(Columns(l, 74, 76), "360");
  EXPECT_EQ(Columns(l, 82, 83), "NH");
  EXPECT_EQ(Columns(l, 84, 105), std::string(22, ' '));

  const PlaceFields f = TakeApartPlaceLine(l);
  EXPECT_EQ(f.LatDeg, "45");
  EXPECT_EQ(f.LatMin, "30.0");
  EXPECT_TRUE(f.North);
  EXPECT_EQ(f.LoDeg, "122");
  EXPECT_EQ(f.LoMin, "05.5");
  EXPECT_TRUE(f.West);
  EXPECT_EQ(f.MinZn, "  0");
  EXPECT_EQ(f.MaxZn, "360");
  EXPECT_EQ(f.Horizon, PlaceHorizon::Natural);
  EXPECT_EQ(f.DsDist, "     ");
  EXPECT_FALSE(f.DsUnit);
  EXPECT_EQ(f.Zone, PlaceZone::Automatic);
}

TEST(FavoritePlaceLine, DipShortWithZone) {
  NewPlace p = Home();
  p.Horizon = PlaceHorizon::DipShort;
  p.DsDist = "500";
  p.DsUnit = PlaceDistanceUnit::Yards;
  p.ZD = "-8";
  const std::string l = ComposePlaceLine(p).Line;
  ASSERT_EQ(l.size(), 107u);
  EXPECT_EQ(Columns(l, 82, 83), "DS");
  EXPECT_EQ(Columns(l, 87, 92), "  500 ");
  EXPECT_EQ(Columns(l, 93, 105), "yards        ");
  EXPECT_EQ(Columns(l, 106, 107), "-8");
  const PlaceFields f = TakeApartPlaceLine(l);
  EXPECT_EQ(f.Horizon, PlaceHorizon::DipShort);
  EXPECT_EQ(f.DsDist, "  500");
  EXPECT_EQ(f.DsUnit, PlaceDistanceUnit::Yards);
  EXPECT_EQ(f.Zone, PlaceZone::Manual);
  EXPECT_EQ(f.ZoneHours, "-8");

  // Half a nautical mile, zone +5.
  p.DsDist = "0.5";
  p.DsUnit = PlaceDistanceUnit::NauticalMiles;
  p.ZD = "5";
  const PlaceFields g = TakeApartPlaceLine(ComposePlaceLine(p).Line);
  EXPECT_EQ(g.DsDist, "  0.5");
  EXPECT_EQ(g.DsUnit, PlaceDistanceUnit::NauticalMiles);
  EXPECT_EQ(g.Zone, PlaceZone::Manual);
  EXPECT_EQ(g.ZoneHours, "5");

  // An artificial horizon stores no distance even when one was typed.
  p.Horizon = PlaceHorizon::Artificial;
  const std::string a = ComposePlaceLine(p).Line;
  EXPECT_EQ(Columns(a, 82, 105), "AH" + std::string(22, ' '));
}

TEST(FavoritePlaceLine, SmallDegreesAndEmptyBoxes) {
  NewPlace p = Home();
  p.LatDeg = "5";
  p.LatName = "S ";
  p.LoDeg = "0";
  p.LoMin = "";
  p.LoName = "E ";
  const std::string l = ComposePlaceLine(p).Line;
  EXPECT_EQ(Columns(l, 38, 39), " 5");
  EXPECT_EQ(Columns(l, 50, 53), "  0" + kDeg);
  EXPECT_EQ(Columns(l, 54, 57), "00.0");
  const PlaceFields f = TakeApartPlaceLine(l);
  EXPECT_FALSE(f.North);
  EXPECT_FALSE(f.West);
  EXPECT_EQ(f.LatDeg, " 5");
}

TEST(FavoritePlaceLine, DipShortNeedsADistance) {
  NewPlace p = Home();
  p.Horizon = PlaceHorizon::DipShort;
  for (const char *d : {"", "0", ".", "0.0"}) {
    p.DsDist = d;
    const ComposedPlace c = ComposePlaceLine(p);
    EXPECT_TRUE(c.DsDistanceMissing) << d;
    EXPECT_TRUE(c.Line.empty());
  }
}

struct PlaceZoneCase {
  const char *zd;
  PlaceZone zone;
  const char *hours;
};

// Blanks select the automatic zone, 0 universal time, a whole number from -14 to +12 a manual
// zone; Add refuses anything else.
TEST(FavoritePlaceLine, ZoneDescriptions) {
  const PlaceZoneCase cases[] = {
      {"", PlaceZone::Automatic, ""},    {" ", PlaceZone::Automatic, ""},
      {"   ", PlaceZone::Automatic, ""}, {"0", PlaceZone::Universal, ""},
      {"00", PlaceZone::Universal, ""},  {"-0", PlaceZone::Universal, ""},
      {"-5", PlaceZone::Manual, "-5"},   {"+12", PlaceZone::Manual, "12"},
      {" 5", PlaceZone::Manual, "5"},    {"-14", PlaceZone::Manual, "-14"}};
  for (const PlaceZoneCase &c : cases) {
    NewPlace p = Home();
    p.ZD = c.zd;
    const ComposedPlace composed = ComposePlaceLine(p);
    ASSERT_FALSE(composed.ZoneRefused) << c.zd;
    EXPECT_EQ(composed.Line.size(), 105 + std::string(c.zd).size()) << c.zd;
    const PlaceFields f = TakeApartPlaceLine(composed.Line);
    EXPECT_EQ(f.Zone, c.zone) << c.zd;
    EXPECT_EQ(f.ZoneHours, c.hours) << c.zd;
  }
  for (const char *zd : {"abc", "5.5", "99", "13", "-15", "+", "1-", "UTC", "-10x", "1 2"}) {
    NewPlace p = Home();
    p.ZD = zd;
    const ComposedPlace composed = ComposePlaceLine(p);
    EXPECT_TRUE(composed.ZoneRefused) << zd;
    EXPECT_TRUE(composed.Line.empty()) << zd;
  }
  EXPECT_EQ(std::string(kZoneMessage),
            "Zone description must be blank, 0, or a whole number from -14 to +12.");

  // Lines of older files are still read as they stand.
  const std::string line = ComposePlaceLine(Home()).Line;
  EXPECT_EQ(TakeApartPlaceLine(line + "5.5").ZoneHours, "5.5");
  EXPECT_EQ(TakeApartPlaceLine(line + "abc").Zone, PlaceZone::Universal);
}

TEST(FavoritePlaceLine, TypedTextsKeepTheColumns) {
  NewPlace p = Home();
  p.Name = "A name pasted with\r\na line break and far too long for its field";
  p.ZD = "-10";
  const std::string l = ComposePlaceLine(p).Line;
  EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(Columns(l, 1, 37), "A name pasted with  a line break an  ");
  EXPECT_EQ(Columns(l, 38, 39), "45");
  EXPECT_EQ(l.substr(105), "-10");
}

// Every field of a place, as one text, so that two places compare whole.
std::string Described(const PlaceFields &f) {
  std::string d = f.LatDeg + "|" + f.LatMin + "|" + (f.North ? "N" : "S") + "|" + f.LoDeg + "|" +
                  f.LoMin + "|" + (f.West ? "W" : "E") + "|" + f.MinZn + "|" + f.MaxZn + "|";
  d += f.Horizon ? std::to_string(static_cast<int>(*f.Horizon)) : "-";
  d += "|" + f.DsDist + "|";
  d += f.DsUnit ? std::to_string(static_cast<int>(*f.DsUnit)) : "-";
  return d + "|" + std::to_string(static_cast<int>(f.Zone)) + "|" + f.ZoneHours;
}

// Older lines hold the unit in a longer field, a blank and then the zone description. Loaded,
// each is the present line of the same place, column for column, and taken apart (before or
// after loading) gives that place's fields; the lines earlier versions of the list saved, with
// the long names shortened in place and the zone left where it stood, read the same.
TEST(FavoritePlaceLine, OlderLinesTakeThePresentLayout) {
  struct Unit {
    PlaceDistanceUnit unit;
    const char *longName, *shortenedInPlace;
  };
  const Unit units[] = {{PlaceDistanceUnit::NauticalMiles, "nautical miles", "nautical mi.  "},
                        {PlaceDistanceUnit::StatuteMiles, "statute miles", "statute mi.  "}};
  struct Zone {
    const char *zd;
    PlaceZone zone;
    const char *hours;
  };
  const Zone zones[] = {{"-12", PlaceZone::Manual, "-12"}, {"-10", PlaceZone::Manual, "-10"},
                        {"-5", PlaceZone::Manual, "-5"},   {"0", PlaceZone::Universal, ""},
                        {"+5", PlaceZone::Manual, "5"},    {"12", PlaceZone::Manual, "12"},
                        {"", PlaceZone::Automatic, ""}};
  for (const Unit &u : units)
    for (const Zone &z : zones) {
      SCOPED_TRACE(std::string(u.longName) + " zone \"" + z.zd + "\"");
      NewPlace p = Home();
      p.Horizon = PlaceHorizon::DipShort;
      p.DsDist = "0.5";
      p.DsUnit = u.unit;
      p.ZD = z.zd;
      const std::string present = ComposePlaceLine(p).Line;
      const PlaceFields expected = TakeApartPlaceLine(present);
      ASSERT_EQ(expected.DsUnit, u.unit);
      ASSERT_EQ(expected.Zone, z.zone);
      ASSERT_EQ(expected.ZoneHours, z.hours);
      EXPECT_EQ(LoadedPlaceLine(present), present);

      const std::string tail = std::string(" ") + z.zd;
      const std::string older[] = {present.substr(0, 92) + u.longName + tail,
                                   present.substr(0, 92) + u.longName + std::string(z.zd),
                                   present.substr(0, 92) + u.shortenedInPlace + tail};
      for (const std::string &old : older) {
        SCOPED_TRACE(old.substr(92));
        const std::string loaded = LoadedPlaceLine(old);
        // The long names always take the present layout; the names shortened in place only
        // where the zone stands beyond the present line, and otherwise read in place.
        if (old.find(" miles") != std::string::npos || old.size() > 108) {
          EXPECT_EQ(loaded, present);
        } else {
          EXPECT_EQ(loaded, old);
        }
        EXPECT_EQ(LoadedPlaceLine(loaded), loaded);
        EXPECT_EQ(Described(TakeApartPlaceLine(old)), Described(expected));
        EXPECT_EQ(Described(TakeApartPlaceLine(loaded)), Described(expected));
      }
    }
  // Zone descriptions after more blanks come to column 106 too; a short line stays as it is.
  NewPlace p = Home();
  p.Horizon = PlaceHorizon::DipShort;
  p.DsDist = "2";
  const std::string line = ComposePlaceLine(p).Line.substr(0, 92);
  EXPECT_EQ(LoadedPlaceLine(line + "nautical miles   -5").substr(92), "nautical mi. -5");
  EXPECT_EQ(LoadedPlaceLine(line + "statute miles").substr(92), "statute mi.  ");
  EXPECT_EQ(LoadedPlaceLine("short"), "short");
}

TEST(FavoritePlaceLine, MalformedLinesNeverFail) {
  const PlaceFields e = TakeApartPlaceLine("");
  EXPECT_EQ(e.LatDeg, "");
  EXPECT_EQ(e.MinZn, "");
  EXPECT_FALSE(e.North);
  EXPECT_FALSE(e.West);
  EXPECT_FALSE(e.Horizon);
  EXPECT_EQ(e.Zone, PlaceZone::Automatic);

  const PlaceFields s = TakeApartPlaceLine(std::string(40, 'x') + "12");
  EXPECT_EQ(s.LatDeg, "xx");
  EXPECT_EQ(s.LatMin, "12");
  EXPECT_EQ(s.LoDeg, "");

  std::string odd(110, '?');
  odd.replace(81, 2, "XX");
  const PlaceFields o = TakeApartPlaceLine(odd);
  EXPECT_FALSE(o.Horizon);
  EXPECT_FALSE(o.DsUnit);
  EXPECT_EQ(o.Zone, PlaceZone::Universal);
}

// The figures of a line no window takes, as a hand-edited file may hold them: each named as the
// line holds it, with its range, in the order Use writes them; the edges themselves are in range.
TEST(FavoritePlaceLine, FiguresOutOfRangeAreNamed) {
  // Home's line with the characters from `column` (counted from 1) replaced by `text`.
  const auto edited = [](std::vector<std::pair<std::size_t, std::string>> edits) {
    NewPlace p = Home();
    p.ZD = "-5";
    std::string line = ComposePlaceLine(p).Line;
    for (const auto &[column, text] : edits) line.replace(column - 1, text.size(), text);
    return line;
  };
  using Faults = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char *what;
    std::string line;
    Faults faults;
  } kCases[] = {
      {"Home", edited({}), {}},
      {"latitude 99",
       edited({{38, "99"}}),
       {{"latitude 99" + kDeg + "30.0' N", "degrees 0 to 90"}}},
      {"latitude below 0",
       edited({{38, "-5"}, {46, "S"}}),
       {{"latitude -5" + kDeg + "30.0' S", "degrees 0 to 90"}}},
      {"minutes 75",
       edited({{41, "75.0"}}),
       {{"latitude 45" + kDeg + "75.0' N", "minutes 0 to 59.9"}}},
      {"latitude 90 and minutes",
       edited({{38, "90"}, {41, "00.1"}}),
       {{"latitude 90" + kDeg + "00.1' N", "90" + kDeg + " at most"}}},
      {"latitude 90 exactly", edited({{38, "90"}, {41, "00.0"}}), {}},
      {"minutes 59.9", edited({{41, "59.9"}, {54, "59.9"}}), {}},
      {"longitude 190",
       edited({{50, "190"}}),
       {{"longitude 190" + kDeg + "05.5' W", "degrees 0 to 180"}}},
      {"longitude 180 and minutes",
       edited({{50, "180"}, {59, "E"}}),
       {{"longitude 180" + kDeg + "05.5' E", "180" + kDeg + " at most"}}},
      {"longitude 180 exactly", edited({{50, "180"}, {54, "00.0"}}), {}},
      {"From Zn 400", edited({{65, "400"}}), {{"From Zn 400" + kDeg, "0 to 360"}}},
      {"To Zn 361", edited({{74, "361"}}), {{"To Zn 361" + kDeg, "0 to 360"}}},
      {"zone -15", edited({{106, "-15"}}), {{"zone description -15", "-14 to +12"}}},
      {"zone 13", edited({{106, "13"}}), {{"zone description 13", "-14 to +12"}}},
      {"zone -14", edited({{106, "-14"}}), {}},
      {"zone 12", edited({{106, "12"}}), {}},
      {"two figures",
       edited({{38, "99"}, {65, "400"}}),
       {{"latitude 99" + kDeg + "30.0' N", "degrees 0 to 90"}, {"From Zn 400" + kDeg, "0 to 360"}}},
      // Hemisphere letters: N or S in column 46, W or E in column 59, capital or small; any
      // other character there (a line edited one column off), a blank, or none is named.
      {"small letters", edited({{46, "s"}, {59, "e"}}), {}},
      {"latitude letter blank",
       edited({{46, " "}}),
       {{"latitude letter \" \" in column 46", "N or S"}}},
      {"longitude letter a digit",
       edited({{59, "4"}}),
       {{"longitude letter \"4\" in column 59", "W or E"}}},
      {"latitude letter W",
       edited({{46, "W"}}),
       {{"latitude letter \"W\" in column 46", "N or S"}}},
      {"a bad letter beside a figure out of range",
       edited({{38, "99"}, {46, "X"}}),
       {{"latitude 99" + kDeg + "30.0'", "degrees 0 to 90"},
        {"latitude letter \"X\" in column 46", "N or S"}}},
      {"one column off",
       " " + edited({}),
       {{"latitude letter \"'\" in column 46", "N or S"},
        {"longitude letter \"'\" in column 59", "W or E"}}},
      {"a line of the older layout",
       edited({{82, "DS"}, {89, "500"}}).substr(0, 92) + "nautical miles   -5",
       {}},
      {"a line ending before its letters",
       "Zulu",
       {{"no latitude letter in column 46", "N or S"},
        {"no longitude letter in column 59", "W or E"}}},
      {"an empty line",
       "",
       {{"no latitude letter in column 46", "N or S"},
        {"no longitude letter in column 59", "W or E"}}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Faults got;
    for (const PlaceFigureFault &f : PlaceFiguresOutOfRange(c.line))
      got.emplace_back(f.Figure, f.Range);
    EXPECT_EQ(got, c.faults);
  }
}

// A letter typed small by hand names its hemisphere as a capital does; any other character is read
// as south or east, and PlaceFiguresOutOfRange names it so that Use never hands it on.
TEST(FavoritePlaceLine, HemisphereLettersCapitalOrSmall) {
  const std::string home = ComposePlaceLine(Home()).Line;
  const struct {
    char lat, lo;
    bool north, west, named;
  } kCases[] = {{'N', 'W', true, true, false},    {'n', 'w', true, true, false},
                {'S', 'E', false, false, false},  {'s', 'e', false, false, false},
                {' ', ' ', false, false, true},   {'M', 'V', false, false, true},
                {'\xB0', '0', false, false, true}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string("letters ") + c.lat + " " + c.lo);
    std::string line = home;
    line[45] = c.lat;
    line[58] = c.lo;
    const PlaceFields f = TakeApartPlaceLine(line);
    EXPECT_EQ(f.North, c.north);
    EXPECT_EQ(f.West, c.west);
    EXPECT_EQ(PlaceFiguresOutOfRange(line).size(), c.named ? 2u : 0u);
  }
}

TEST(FavoritePlaceLine, SortedListOrder) {
  std::vector<std::string> items;
  for (const char *name : {"boston", "Annapolis", "10 Mile Point", "Boston", "annapolis", "Zeta"}) {
    NewPlace p = Home();
    p.Name = name;
    const std::string line = ComposePlaceLine(p).Line;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(SortedPosition(items, line)), line);
  }
  std::vector<std::string> names;
  for (const std::string &l : items) names.push_back(l.substr(0, l.find("  ")));
  EXPECT_EQ(names, (std::vector<std::string>{"10 Mile Point", "Annapolis", "annapolis", "boston",
                                             "Boston", "Zeta"}));
  EXPECT_TRUE(ListOrderLess("", "a"));
  EXPECT_FALSE(ListOrderLess("B", "b"));
  EXPECT_TRUE(ListOrderLess("9", "a"));
}

// ---- The file ---------------------------------------------------------------------------------

QByteArray FileBytes(const char *name = kFavoritePlacesFile) {
  QFile f(QString::fromLatin1(name));
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return f.readAll();
}
void WriteBytes(const QByteArray &bytes, const char *name = kFavoritePlacesFile) {
  QFile f(QString::fromLatin1(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The file tests work in a directory of their own.
class TextFile : public ::testing::Test {
 protected:
  PlatformState state_{WorkDir::Temporary};
};

TEST_F(TextFile, WholeFilesOfSingleByteLines) {
  NewPlace p = Home();
  p.Horizon = PlaceHorizon::DipShort;
  p.DsDist = "500";
  p.ZD = "-8";
  const QString line = QString::fromLatin1(ComposePlaceLine(p).Line.c_str());
  QString error;
  ASSERT_TRUE(platform::WriteTextLines("places.txt", {line}, &error)) << error.toStdString();
  const QByteArray bytes = FileBytes("places.txt");
  EXPECT_EQ(bytes.size(), 109);  // 107 characters and CR LF
  EXPECT_TRUE(bytes.endsWith("-8\r\n"));
  EXPECT_EQ(static_cast<unsigned char>(bytes.at(39)), 0xB0);  // the degree sign in column 40

  QStringList lines;
  ASSERT_TRUE(platform::ReadTextLines("places.txt", lines, &error));
  EXPECT_EQ(lines, QStringList{line});

  // Line ends of any kind, a last line without one, empty lines kept; every byte read back.
  WriteBytes("a\r\n\r\nb\nc\rd\xB0\x01", "mixed.txt");
  ASSERT_TRUE(platform::ReadTextLines("mixed.txt", lines, &error));
  EXPECT_EQ(lines, (QStringList{"a", "", "b", "c", QString::fromLatin1("d\xB0\x01")}));
  ASSERT_TRUE(platform::WriteTextLines("mixed.txt", lines, &error));
  EXPECT_EQ(FileBytes("mixed.txt"), QByteArray("a\r\n\r\nb\r\nc\r\nd\xB0\x01\r\n"));

  ASSERT_TRUE(platform::WriteTextLines("empty.txt", {}, &error));
  EXPECT_EQ(FileBytes("empty.txt"), QByteArray());
  ASSERT_TRUE(platform::ReadTextLines("empty.txt", lines, &error));
  EXPECT_TRUE(lines.isEmpty());
}

TEST_F(TextFile, FilesSavedInUtf8AreReadAsSuchAndNoCharacterIsLost) {
  QStringList lines;
  QString error;
  WriteBytes("Z\xC3\xBCrich 47\xC2\xB0\r\n", "utf8.txt");
  ASSERT_TRUE(platform::ReadTextLines("utf8.txt", lines, &error));
  EXPECT_EQ(lines, QStringList{QString::fromUtf8("Zürich 47°")});
  ASSERT_TRUE(platform::WriteTextLines("utf8.txt", lines, &error));
  EXPECT_EQ(FileBytes("utf8.txt"), QByteArray("Z\xFCrich 47\xB0\r\n"));  // single-byte again

  const QStringList wide{QString::fromUtf8("\u0141\u00F3d\u017A 51\u00B0"), "plain"};
  ASSERT_TRUE(platform::WriteTextLines("wide.txt", wide, &error));
  ASSERT_TRUE(platform::ReadTextLines("wide.txt", lines, &error));
  EXPECT_EQ(lines, wide);
}

TEST_F(TextFile, FailuresSayWhy) {
  QStringList lines{"left over"};
  QString error;
  EXPECT_FALSE(platform::ReadTextLines("missing.txt", lines, &error));
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_FALSE(error.isEmpty());
  error.clear();
  EXPECT_FALSE(platform::WriteTextLines("no such folder/x.txt", {"a"}, &error));
  EXPECT_FALSE(error.isEmpty());
}

// ---- The window -------------------------------------------------------------------------------

class PlacesWindow : public ProgramTest {
 protected:
  PlacesWindow() : ProgramTest(WorkDir::Temporary) {}
  void SetUp() override {
    // The main menu stays open, so that closing this window does not end the program.
    showForTest(platform::ShowForm("Form3"));
    clearMessages();
  }

  Form7 &Open() {
    Form7 &w = showWindow<Form7>();
    return w;
  }
  static QListWidget *List(const Form7 &w) { return find<QListWidget>(w, "lstFavorites"); }
  static void Select(Form7 &w, int row) {
    List(w)->setCurrentRow(row);
    processEvents();
  }
  // Types the place of the first line edge case (Home, 45°30'N 122°05.5'W, natural horizon).
  static void TypeHome(Form7 &w, const char *name = "Home") {
    ASSERT_TRUE(typeInto(w, "txtNewName", name));
    ASSERT_TRUE(typeInto(w, "txtLDeg", "45"));
    ASSERT_TRUE(typeInto(w, "txtLMin", "30"));
    ASSERT_TRUE(typeInto(w, "txtLoDeg", "122"));
    ASSERT_TRUE(typeInto(w, "txtLoMin", "5.5"));
  }
  // The position the sight reduction window shows: latitude and longitude with their names.
  static QStringList PositionOf(const SightWindow &srf) {
    return {srf.txtLDeg->text(),  srf.txtLMin->text(),  srf.cboL->currentText(),
            srf.txtLoDeg->text(), srf.txtLoMin->text(), srf.cboLo->currentText()};
  }
  static QString Line(NewPlace p) { return QString::fromLatin1(ComposePlaceLine(p).Line.c_str()); }
};

TEST_F(PlacesWindow, MissingFileGivesAnEmptyListAndAnEmptyFile) {
  Form7 &w = Open();
  EXPECT_EQ(w.windowTitle(), "Favorite Places");
  EXPECT_EQ(List(w)->count(), 0);
  EXPECT_EQ(FileBytes(), QByteArray());
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(find<QComboBox>(w, "cboDsUnit")->currentText(), "yards");
  EXPECT_EQ(box(w, "txtMaxAz")->text(), "360");
  EXPECT_FALSE(box(w, "txtDsDist")->isVisible());
}

TEST_F(PlacesWindow, LoadsEveryLineAndSavesThemBack) {
  NewPlace ds = Home();
  ds.Name = "Dock";
  ds.Horizon = PlaceHorizon::DipShort;
  ds.DsDist = "2";
  ds.DsUnit = PlaceDistanceUnit::NauticalMiles;
  std::string old = ComposePlaceLine(ds).Line;
  old.replace(92, 14, "nautical miles");
  const QByteArray oldLine(old.data(), static_cast<qsizetype>(old.size()));
  const QByteArray odd("not a place at all \xB0\xFF");
  WriteBytes("Zulu\r\n" + oldLine + "\r\n\r\n" + odd + "\nAlpha");
  Form7 &w = Open();
  // The lines that are no places are named, and kept.
  EXPECT_EQ(messages(),
            QStringList{
                "Favorite_Places.txt holds positions without their hemisphere letters in line 1, "
                "the place \"Zulu\": no latitude letter in column 46 (N or S), no longitude letter "
                "in column 59 (W or E); line 3, the place without a name: no latitude letter in "
                "column 46 (N or S), no longitude letter in column 59 (W or E); line 4, the place "
                "\"not a place at all \u00B0\u00FF\": no latitude letter in column 46 (N or S), no "
                "longitude letter in column 59 (W or E); and 1 more.\nThe places stay in the list, "
                "and Use refuses them until their lines are corrected."});
  clearMessages();
  const QStringList shown = w.ListLines();
  ASSERT_EQ(shown.size(), 5);
  EXPECT_EQ(shown[0], "");
  EXPECT_EQ(shown[1], "Alpha");
  EXPECT_EQ(shown[2], Line(ds));  // the older line in the present layout
  EXPECT_EQ(shown[3], QString::fromLatin1(odd));
  EXPECT_EQ(shown[4], "Zulu");
  EXPECT_TRUE(List(w)->selectedItems().isEmpty());

  // The file keeps the long unit name until the list is saved.
  EXPECT_TRUE(FileBytes().contains("nautical miles"));
  click(w, "cmdSave");
  EXPECT_EQ(FileBytes(), "\r\nAlpha\r\n" + Line(ds).toLatin1() + "\r\n" + odd + "\r\nZulu\r\n");
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PlacesWindow, APlaceFileSavedInUtf8KeepsItsNames) {
  NewPlace p = Home();
  p.Name = "Lodz";
  p.ZD = "-1";
  QString line = Line(p).replace(0, 4, QString::fromUtf8("\u0141\u00F3d\u017A"));
  WriteBytes(line.toUtf8() + "\r\n");
  Form7 &w = Open();
  ASSERT_EQ(w.ListLines(), QStringList{line});
  Select(w, 0);
  click(w, "cmdUse");
  const SightWindow srf;
  EXPECT_EQ(srf.txtLDeg->text(), "45");
  EXPECT_EQ(srf.txtLoMin->text(), "05.5");
  EXPECT_EQ(srf.txtZDh->text(), "-1");
  TypeHome(w);
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  w.close();
  processEvents();
  EXPECT_EQ(Open().ListLines(), (QStringList{line, Line(Home())}));
}

// A line an editor added in UTF-8 to the program's single-byte file is read by characters: its
// degree signs keep the columns, and Use writes the place it holds.
TEST_F(PlacesWindow, AUtf8LineWithDegreeSignsKeepsItsColumns) {
  NewPlace p = Home();
  p.Name = "Seattle";
  p.LatDeg = "47";
  p.LatMin = "36.5";
  p.LoMin = "20";
  p.ZD = "0";
  const QString seattle = Line(p);
  WriteBytes(Line(Home()).toLatin1() + "\r\n" + seattle.toUtf8() + "\r\n");
  Form7 &w = Open();
  ASSERT_EQ(w.ListLines(), (QStringList{Line(Home()), seattle}));
  Select(w, 1);
  click(w, "cmdUse");
  const SightWindow srf;
  EXPECT_EQ(PositionOf(srf), (QStringList{"47", "36.5", "N ", "122", "20.0", "W "}));
  EXPECT_TRUE(srf.optZDUT->isChecked());
}

TEST_F(PlacesWindow, AddRemoveSaveAndClose) {
  Form7 &w = Open();
  TypeHome(w);
  click(w, "cmdAddLocation");
  ASSERT_EQ(List(w)->count(), 1);
  EXPECT_EQ(w.ListLines()[0], Line(Home()));
  EXPECT_EQ(w.ChangeCount(), 1);

  // Dip short without a distance is refused.
  click(w, "optHorizonDipShort");
  EXPECT_TRUE(box(w, "txtDsDist")->isVisible());
  click(w, "cmdAddLocation");
  EXPECT_EQ(lastMessage(), "You must enter a non-zero value for Ds distance");
  EXPECT_EQ(focused(), box(w, "txtDsDist"));
  EXPECT_EQ(List(w)->count(), 1);
  EXPECT_EQ(w.ChangeCount(), 2);

  // The same name again, and one before it: both kept, in order.
  ASSERT_TRUE(typeInto(w, "txtDsDist", "500"));
  ASSERT_TRUE(typeInto(w, "txtZD", "-8"));
  click(w, "cmdAddLocation");
  ASSERT_TRUE(typeInto(w, "txtNewName", "Anchorage"));
  click(w, "optHorizonNatural");
  click(w, "cmdAddLocation");
  EXPECT_TRUE(box(w, "txtDsDist")->text().isEmpty());  // emptied for a natural horizon
  QStringList lines = w.ListLines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("Anchorage"));
  EXPECT_TRUE(lines[1].startsWith("Home"));
  EXPECT_TRUE(lines[2].startsWith("Home"));
  EXPECT_EQ(lines[1].size(), 107);  // the whole line orders them: "DS" before "NH"

  clearMessages();
  click(w, "cmdRemoveLocation");
  EXPECT_EQ(lastMessage(), "No location selected.");
  EXPECT_EQ(w.ChangeCount(), 5);

  click(w, "cmdSave");
  EXPECT_EQ(w.ChangeCount(), 0);
  EXPECT_EQ(FileBytes(), (lines.join("\r\n") + "\r\n").toLatin1());

  // Remove with No keeps the item; with Yes it goes.
  Select(w, 0);
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  click(w, "cmdRemoveLocation");
  EXPECT_EQ(lastMessage(), "Are you sure?");
  EXPECT_EQ(List(w)->count(), 3);
  recordMessages();
  click(w, "cmdRemoveLocation");
  EXPECT_EQ(List(w)->count(), 2);
  EXPECT_EQ(List(w)->currentRow(), -1);

  // Closing with changes asks; No closes without saving.
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  w.close();
  processEvents();
  EXPECT_EQ(lastMessage(), "Save Location List?");
  EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::Closed);
  EXPECT_EQ(FileBytes(), (lines.join("\r\n") + "\r\n").toLatin1());

  // Reopened: the list as saved; removing everything and saving on closing leaves an empty file.
  recordMessages();
  Form7 &again = Open();
  EXPECT_EQ(again.ListLines(), lines);
  for (int i = 0; i < 3; ++i) {
    Select(again, 0);
    click(again, "cmdRemoveLocation");
  }
  again.close();
  processEvents();
  EXPECT_EQ(lastMessage(), "Save Location List?");
  EXPECT_EQ(FileBytes(), QByteArray());
  EXPECT_EQ(Open().ListLines(), QStringList());
}

// Nothing looks picked until the student picks a row: no row is the current one at opening, nor
// when the list takes the focus from the keyboard, so that what Use answers matches what shows.
TEST_F(PlacesWindow, NoRowLooksPickedUntilOneIsPicked) {
  WriteBytes("Alpha\r\nZulu\r\n");
  Form7 &w = Open();
  QListWidget *list = List(w);
  EXPECT_EQ(list->currentRow(), -1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  ASSERT_TRUE(moveFocus(w, "lstFavorites"));
  processEvents();
  EXPECT_EQ(list->currentRow(), -1);
  click(w, "cmdUse");
  EXPECT_EQ(lastMessage(), "No location selected.");

  // The keyboard picks the first row with its first move, the mouse the row clicked.
  ASSERT_TRUE(moveFocus(w, "lstFavorites"));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_TRUE(list->item(0)->isSelected());
  const QRect second = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(list->item(1)->isSelected());
}

TEST_F(PlacesWindow, RemoveWithNothingSelectedStillCountsAsAChange) {
  Form7 &w = Open();
  click(w, "cmdRemoveLocation");
  EXPECT_EQ(lastMessage(), "No location selected.");
  click(w, "cmdUse");
  EXPECT_EQ(lastMessage(), "No location selected.");
  clearMessages();
  w.close();
  processEvents();
  EXPECT_EQ(messages(), QStringList{"Save Location List?"});
}

TEST_F(PlacesWindow, InputBoxes) {
  Form7 &w = Open();
  ASSERT_TRUE(typeInto(w, "txtLoMin", "12.5"));
  ASSERT_TRUE(typeInto(w, "txtLoDeg", "180"));
  EXPECT_TRUE(box(w, "txtLoMin")->text().isEmpty());
  EXPECT_FALSE(box(w, "txtLoMin")->isEnabled());
  EXPECT_EQ(box(w, "txtLoMin")->backColor(), platform::LockedBackColor());
  ASSERT_TRUE(typeInto(w, "txtLoDeg", "179"));
  EXPECT_TRUE(box(w, "txtLoMin")->isEnabled());
  EXPECT_EQ(box(w, "txtLoMin")->backColor(), platform::NormalBackColor());

  ASSERT_TRUE(typeInto(w, "txtMaxAz", "361"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(w, "txtZD"));
  ASSERT_TRUE(typeInto(w, "txtMaxAz", "360"));

  // The zone box takes any text, warns out of range and can be left; Add refuses what selects
  // no zone and gives it the focus. The name takes 35.
  clearMessages();
  ASSERT_TRUE(typeInto(w, "txtZD", "-15"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(box(w, "txtZD")->backColor(), platform::ErrorBackColor());
  EXPECT_TRUE(moveFocus(w, "txtNewName"));
  ASSERT_TRUE(typeInto(w, "txtZD", "UTC"));
  EXPECT_EQ(box(w, "txtZD")->text(), "UTC");
  ASSERT_TRUE(typeInto(w, "txtNewName", QString(40, 'n')));
  EXPECT_EQ(box(w, "txtNewName")->text().size(), 35);
  for (const char *zd : {"UTC", "-15", "5.5", "99"}) {
    ASSERT_TRUE(typeInto(w, "txtZD", zd));
    clearMessages();
    click(w, "cmdAddLocation");
    EXPECT_EQ(lastMessage(),
              "Zone description must be blank, 0, or a whole number from -14 to +12.");
    EXPECT_EQ(focused(), box(w, "txtZD"));
    EXPECT_EQ(List(w)->count(), 0);
  }
  EXPECT_EQ(w.ChangeCount(), 4);
  ASSERT_TRUE(typeInto(w, "txtZD", "-14"));
  click(w, "cmdAddLocation");
  EXPECT_TRUE(w.ListLines().value(0).endsWith("-14"));
}

// The file holds one byte a character: the name box refuses, with a beep, a character it cannot
// hold, typed or pasted.
TEST_F(PlacesWindow, TheNameBoxTakesOnlyCharactersTheFileCanHold) {
  Form7 &w = Open();
  ASSERT_TRUE(moveFocus(w, "txtNewName"));
  // Key presses that carry the characters, as a keyboard layout gives them.
  auto type = [&w](const QString &keys) {
    for (const QChar c : keys) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box(w, "txtNewName"), &press);
    }
  };
  platform::ResetBeepCount();
  type(QString::fromUtf8("Łódź"));
  EXPECT_EQ(box(w, "txtNewName")->text(), QString::fromUtf8("ód"));
  EXPECT_EQ(platform::BeepCount(), 2);
  box(w, "txtNewName")->clear();
  type(QString::fromUtf8("Zürich"));
  EXPECT_EQ(platform::BeepCount(), 2);
  box(w, "txtNewName")->selectAll();
  box(w, "txtNewName")->insert(QString::fromUtf8("Gdańsk"));  // as a paste inserts it
  EXPECT_EQ(box(w, "txtNewName")->text(), QString::fromUtf8("Zürich"));
}

TEST_F(PlacesWindow, UseWritesThePlaceIntoTheCelestialWindows) {
  Form7 &w = Open();
  TypeHome(w);
  click(w, "optHorizonDipShort");
  ASSERT_TRUE(typeInto(w, "txtDsDist", "0.5"));
  choose(w, "cboDsUnit", "nautical miles");
  ASSERT_TRUE(typeInto(w, "txtZD", "-5"));
  ASSERT_TRUE(typeInto(w, "txtMinAz", "90"));
  ASSERT_TRUE(typeInto(w, "txtMaxAz", "270"));
  choose(w, "cboL", "S ");
  click(w, "cmdAddLocation");
  Select(w, 0);
  // The windows that take a place, each with its latitude box: sight reduction, sight planner,
  // noon sight, sight reduction methods.
  const std::pair<const char *, const char *> targets[] = {
      {"Form1", "txtLDeg"}, {"Form2", "txtLDeg"}, {"Form5", "txtDRLDeg"}, {"Form8", "txtLDeg"}};
  for (const auto &[window, latitude] : targets)
    ASSERT_EQ(platform::StateOf(window), platform::WindowState::NotCreated) << window;
  clearMessages();
  click(w, "cmdUse");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

  // Each was created and loaded, not shown, and took the place.
  for (const auto &[window, latitude] : targets) {
    EXPECT_EQ(platform::StateOf(window), platform::WindowState::OpenHidden) << window;
    platform::Form *target = platform::OpenFormOrNull(window);
    ASSERT_NE(target, nullptr) << window;
    EXPECT_EQ(box(*target, latitude)->text(), "45") << window;
  }
  const SightWindow srf;
  EXPECT_EQ(PositionOf(srf), (QStringList{"45", "30.0", "S ", "122", "05.5", "W "}));
  EXPECT_TRUE(srf.optHorizonDipShort->isChecked());
  EXPECT_FALSE(srf.txtDsDist->isHidden());
  EXPECT_EQ(srf.txtDsDist->text(), "  0.5");
  EXPECT_EQ(srf.cboDsUnit->currentText(), "nautical miles");
  EXPECT_TRUE(srf.optZDManual->isChecked());
  EXPECT_EQ(srf.txtZDh->text(), "-5");

  // The noon sight window got the same place through its own control names.
  platform::Form &noon = platform::OpenForm("Form5");
  EXPECT_EQ(box(noon, "txtDRLDeg")->text(), "45");
  EXPECT_EQ(box(noon, "txtDRLMin")->text(), "30.0");
  EXPECT_EQ(find<QComboBox>(noon, "cboDRL")->currentText(), "S ");
  EXPECT_EQ(box(noon, "txtLoMin")->text(), "05.5");
  EXPECT_EQ(find<QComboBox>(noon, "cboLo")->currentText(), "W ");
  EXPECT_TRUE(find<QRadioButton>(noon, "optHorizonDipShort")->isChecked());
  EXPECT_EQ(box(noon, "txtDsDist")->text(), "  0.5");
  EXPECT_EQ(find<QComboBox>(noon, "cboDsUnit")->currentIndex(), 4);
  EXPECT_TRUE(find<QRadioButton>(noon, "optZDManual")->isChecked());
  EXPECT_EQ(box(noon, "txtZDh")->text(), "-5");

  // The main menu later shows the sight reduction window with what was written.
  showForTest(platform::ShowForm(QStringLiteral("Form1")));
  EXPECT_EQ(srf.txtLDeg->text(), "45");
  EXPECT_TRUE(srf.txtDsDist->isVisible());

  // This window's inputs and change count are left alone.
  EXPECT_EQ(w.ChangeCount(), 1);
  EXPECT_EQ(box(w, "txtDsDist")->text(), "0.5");
}

TEST_F(PlacesWindow, EveryDipShortUnitReachesBothCelestialWindows) {
  Form7 &w = Open();
  const char *units[] = {"feet", "yards", "meters", "statute miles", "nautical miles"};
  for (int k = 0; k < 5; ++k) {
    TypeHome(w, ("Unit " + std::to_string(k)).c_str());
    click(w, "optHorizonDipShort");
    ASSERT_TRUE(typeInto(w, "txtDsDist", "2"));
    choose(w, "cboDsUnit", units[k]);
    click(w, "cmdAddLocation");
  }
  ASSERT_EQ(w.ListLines().size(), 5);
  const SightWindow srf;
  platform::Form &noon = platform::OpenForm("Form5");
  // Each unit from a place that names another, so that every selection is a change.
  for (int k : {4, 0, 3, 1, 2}) {
    Select(w, k);
    click(w, "cmdUse");
    EXPECT_EQ(srf.cboDsUnit->currentText(), units[k]) << k;
    EXPECT_EQ(find<QComboBox>(noon, "cboDsUnit")->currentText(), units[k]) << k;
  }
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(PlacesWindow, HorizonsAndZonesOfOtherPlaces) {
  NewPlace ah = Home();
  ah.Name = "Artificial";
  ah.Horizon = PlaceHorizon::Artificial;
  ah.ZD = "0";
  NewPlace nh = Home();
  nh.Name = "Natural";
  NewPlace ds = Home();
  ds.Name = "Short";
  ds.Horizon = PlaceHorizon::DipShort;
  ds.DsDist = "300";
  ds.DsUnit = PlaceDistanceUnit::Feet;
  QString error;
  ASSERT_TRUE(
      platform::WriteTextLines(kFavoritePlacesFile, {Line(ah), Line(nh), Line(ds), ""}, &error));
  Form7 &w = Open();
  ASSERT_EQ(w.ListLines().size(), 4);
  const SightWindow srf;
  platform::Form &noon = platform::OpenForm("Form5");

  Select(w, 1);  // Artificial: universal time
  click(w, "cmdUse");
  EXPECT_TRUE(srf.optHorizonArtificial->isChecked());
  EXPECT_TRUE(srf.txtDsDist->isHidden());
  EXPECT_TRUE(srf.optZDUT->isChecked());
  EXPECT_EQ(srf.txtZDh->text(), "0");
  EXPECT_TRUE(find<QRadioButton>(noon, "optZDUT")->isChecked());
  EXPECT_TRUE(find<QRadioButton>(noon, "optHorizonArtificial")->isChecked());

  Select(w, 3);  // dip short, then natural: the dip-short inputs hide again
  click(w, "cmdUse");
  EXPECT_FALSE(srf.txtDsDist->isHidden());
  EXPECT_EQ(srf.cboDsUnit->currentText(), "feet");
  EXPECT_TRUE(srf.optZDAuto->isChecked());
  EXPECT_EQ(srf.txtZDh->text(), "+8");  // Auto: from the longitude, as the window sets it
  // A double-click on the natural place (its first click selects it).
  const QPoint natural = List(w)->visualItemRect(List(w)->item(2)).center();
  QTest::mouseClick(List(w)->viewport(), Qt::LeftButton, {}, natural);
  QTest::mouseDClick(List(w)->viewport(), Qt::LeftButton, {}, natural);
  processEvents();
  EXPECT_TRUE(srf.optHorizonNatural->isChecked());
  EXPECT_TRUE(srf.txtDsDist->isHidden());

  // The empty line names no hemisphere: refused, and every window keeps the natural place.
  clearMessages();
  Select(w, 0);
  click(w, "cmdUse");
  EXPECT_EQ(messages(), QStringList{"The place without a name was not used. No hemisphere: no "
                                    "latitude letter in column 46 (N or S), no longitude letter "
                                    "in column 59 (W or E)."});
  EXPECT_EQ(srf.txtLDeg->text(), "45");
  EXPECT_EQ(srf.cboL->currentText(), "N ");
  EXPECT_EQ(srf.cboLo->currentText(), "W ");
  EXPECT_TRUE(srf.optHorizonNatural->isChecked());
  EXPECT_TRUE(srf.optZDAuto->isChecked());
  EXPECT_EQ(box(noon, "txtLoDeg")->text(), "122");
}

// A double-click on a place is the Use command: while a box holds, refused with the beep (the
// clicks on the list give the focus back silently), and no window takes the place.
TEST_F(PlacesWindow, ADoubleClickedPlaceIsRefusedWhileABoxHolds) {
  NewPlace dip = Home();
  dip.Name = "Short";
  dip.Horizon = PlaceHorizon::DipShort;
  dip.DsDist = "300";
  QString error;
  ASSERT_TRUE(platform::WriteTextLines(kFavoritePlacesFile, {Line(dip), ""}, &error));
  Form7 &w = Open();
  const SightWindow srf;
  ASSERT_TRUE(typeInto(w, "txtLDeg", "99"));
  platform::ResetBeepCount();
  const QPoint place = List(w)->visualItemRect(List(w)->item(0)).center();
  QTest::mouseClick(List(w)->viewport(), Qt::LeftButton, {}, place);
  QTest::mouseDClick(List(w)->viewport(), Qt::LeftButton, {}, place);
  processEvents();
  EXPECT_EQ(platform::BeepCount(), 1);
  EXPECT_EQ(focused(), box(w, "txtLDeg"));
  EXPECT_TRUE(srf.optHorizonNatural->isChecked());
  EXPECT_TRUE(srf.txtDsDist->isHidden());
}

// ---- A manual zone and the zone minutes -------------------------------------------------------

namespace {

// A window that takes a place's zone, as the student reaches it from the main menu, and the time
// it works with the zone: the sight reduction window's UT of a sight, the sight planner's UT of
// its star-finder data, the noon sight window's zone line of the time of LAN.
struct ZoneWindow {
  const char *name;
  // Works the window's time and returns the printed line that shows the zone's effect.
  QString (*work)(platform::Form &w);
  // That line, from the zone the test works out: sign, whole hours and minutes.
  QString (*expected)(int sign, int hours, int minutes);
};

QString PrintedLineStarting(const QWidget &w, const QString &start) {
  for (const QString &l : surfaceLines(w))
    if (l.trimmed().startsWith(start)) return l.trimmed();
  return {};
}

// A clock time moved by a zone of `sign` `hours` `minutes`, within the day.
QTime ByZone(QTime zoneTime, int sign, int hours, int minutes) {
  return zoneTime.addSecs(sign * (hours * 3600 + minutes * 60));
}

const ZoneWindow kZoneWindows[] = {
    {"Form1",
     [](platform::Form &w) {
       choose(w, "cboDay", "15");
       choose(w, "cboMonth", "Mar");
       for (const auto &[box, text] : {std::pair{"txtYear", "2024"},
                                       {"txtTime", "143025"},
                                       {"txtWEMin", "0"},
                                       {"txtWESec", "0"},
                                       {"txtHsDeg", "34"},
                                       {"txtHsMin", "10.0"},
                                       {"txtHE", "12"}})
         EXPECT_TRUE(typeInto(w, box, text)) << box;
       click(w, "cmdReduce");
       return PrintedLineStarting(w, "UT (GMT)");
     },
     [](int sign, int hours, int minutes) {
       return "UT (GMT)      " +
              ByZone(QTime(14, 30, 25), sign, hours, minutes).toString("hh-mm-ss");
     }},
    {"Form2",
     [](platform::Form &w) {
       click(w, "cmdTwilights");
       EXPECT_TRUE(typeInto(w, "txtTime", "1830"));
       click(w, "cmdData");
       return PrintedLineStarting(w, "UT (GMT)");
     },
     [](int sign, int hours, int minutes) {
       return "UT (GMT)      " + ByZone(QTime(18, 30), sign, hours, minutes).toString("hhmm");
     }},
    {"Form5",
     [](platform::Form &w) {
       click(w, "cmdLAN");
       return PrintedLineStarting(w, "ZD(");
     },
     [](int sign, int hours, int minutes) {
       return QStringLiteral("ZD(%1)  %2%3")
           .arg(sign < 0 ? '-' : '+')
           .arg(hours, 2)
           .arg(minutes ? QStringLiteral("-%1   (rev)").arg(minutes, 2, 10, QLatin1Char('0'))
                        : QStringLiteral("      (rev)"));
     }},
};

// The places with a manual zone: five hours west, and three hours east.
NewPlace ManualZonePlace(const char *name, const char *zd, const char *lo) {
  NewPlace p;
  p.Name = name;
  p.LatDeg = "41", p.LatMin = "22.5", p.LatName = "N ";
  p.LoDeg = "71", p.LoMin = "15.3", p.LoName = lo;
  p.MinAz = "0", p.MaxAz = "360";
  p.ZD = zd;
  return p;
}

}  // namespace

// Manual with the zone minutes set, then each zone option, then a place whose zone is manual:
// the minutes the student saw on Manual stay, and minutes hidden under Auto or UT come back as
// "00"; the window then works its time with the zone it shows.
TEST_F(PlacesWindow, AManualPlaceKeepsTheZoneMinutesOnlyWhereTheyWereShown) {
  QString error;
  ASSERT_TRUE(platform::WriteTextLines(
      kFavoritePlacesFile,
      {Line(ManualZonePlace("East", "-3", "E ")), Line(ManualZonePlace("West", "5", "W "))},
      &error));
  Form7 &places = Open();
  ASSERT_EQ(places.ListLines().size(), 2);
  struct Case {
    const char *option;   // chosen after Manual with the minutes
    const char *minutes;  // the minutes chosen under Manual
    int row;              // the place used: 0 East (-3), 1 West (+5)
    const char *shown;    // the minutes after Use
  };
  const Case cases[] = {
      {"optZDManual", "30", 1, "30"}, {"optZDAuto", "30", 1, "00"}, {"optZDUT", "30", 1, "00"},
      {"optZDManual", "45", 0, "45"}, {"optZDAuto", "45", 0, "00"}, {"optZDUT", "45", 0, "00"},
  };
  for (const ZoneWindow &zw : kZoneWindows) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(zw.name) + " " + c.option + " " + c.minutes);
      platform::Form &w = platform::ShowForm(QString::fromLatin1(zw.name));
      showForTest(w);
      click(w, "optZDManual");
      ASSERT_TRUE(typeInto(w, "txtZDh", "+4"));
      choose(w, "cboZDm", c.minutes);
      click(w, c.option);
      showForTest(places);
      Select(places, c.row);
      click(places, "cmdUse");
      EXPECT_TRUE(find<QRadioButton>(w, "optZDManual")->isChecked());
      EXPECT_EQ(box(w, "txtZDh")->text(), c.row == 0 ? "-3" : "5");
      EXPECT_FALSE(find<QComboBox>(w, "cboZDm")->isHidden());
      EXPECT_EQ(find<QComboBox>(w, "cboZDm")->currentText(), c.shown);
      EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

      showForTest(w);
      const QString worked = zw.work(w);
      const QString expected = zw.expected(c.row == 0 ? -1 : 1, c.row == 0 ? 3 : 5,
                                           QString::fromLatin1(c.shown).toInt());
      EXPECT_EQ(worked.left(expected.size()).toStdString(), expected.toStdString());
      clearMessages();
      w.close();
      processEvents();
    }
  }
}

// Seeded histories of zone options, hours, minutes and places used, in each window: after each
// step the zone shows what the student chose and the place gave (minutes hidden by Auto or UT
// come back as "00" with a manual place, and Auto sets them to "00"); at the end a window opened
// anew and given only what the first one shows works the same time.
TEST_F(PlacesWindow, ZoneHistoriesShowWhatTheStudentAndThePlaceGave) {
  QString error;
  ASSERT_TRUE(platform::WriteTextLines(
      kFavoritePlacesFile,
      {Line(ManualZonePlace("East", "-3", "E ")), Line(ManualZonePlace("West", "5", "W "))},
      &error));
  Form7 &places = Open();
  const char *const options[] = {"optZDAuto", "optZDManual", "optZDUT"};
  const char *const minuteItems[] = {"00", "30", "45"};
  const char *const shownBoxes[] = {"txtLDeg",  "txtLMin",  "txtDRLDeg", "txtDRLMin",
                                    "txtLoDeg", "txtLoMin", "txtZDh"};
  const char *const shownLists[] = {"cboL", "cboDRL", "cboLo"};
  wtest::Seeded next(63);
  for (const ZoneWindow &zw : kZoneWindows) {
    for (int history = 0; history < wtest::Histories(6, 24); ++history) {
      platform::Form &w = platform::ShowForm(QString::fromLatin1(zw.name));
      showForTest(w);
      click(w, "optZDAuto");  // Use has written into a window hidden since
      int option = 0;
      std::string minutes = "00";  // the minutes list's item
      std::string trace = zw.name;
      for (int step = 0; step < 12; ++step) {
        const int action = next(5);
        if (action == 0) {
          option = next(3);
          click(w, options[option]);
          if (option == 0) minutes = "00";
          trace += std::string(" ") + options[option];
        } else if (action == 1 && option == 1) {
          minutes = minuteItems[next(3)];
          choose(w, "cboZDm", QString::fromStdString(minutes));
          trace += " m" + minutes;
        } else if (action == 2 && option == 1) {
          const std::string hours = std::to_string(next(25) - 12);
          ASSERT_TRUE(typeInto(w, "txtZDh", QString::fromStdString(hours)));
          trace += " h" + hours;
        } else if (action >= 3) {
          const int row = next(2);
          if (option != 1) minutes = "00";
          option = 1;
          showForTest(places);
          Select(places, row);
          click(places, "cmdUse");
          showForTest(w);
          trace += row ? " West" : " East";
        }
        SCOPED_TRACE(trace);
        EXPECT_TRUE(find<QRadioButton>(w, options[option])->isChecked());
        const QComboBox *list = find<QComboBox>(w, "cboZDm");
        EXPECT_EQ(!list->isHidden(), option == 1);
        if (option == 1) {
          EXPECT_EQ(list->currentText().toStdString(), minutes);
        }
      }
      SCOPED_TRACE(trace);
      // What the window shows, handed to the same window opened anew.
      std::vector<std::pair<const char *, QString>> boxes, lists;
      for (const char *name : shownBoxes)
        if (auto *b = w.findChild<QLineEdit *>(name); b && !b->isHidden())
          boxes.emplace_back(name, b->text());
      for (const char *name : shownLists)
        if (auto *l = w.findChild<QComboBox *>(name); l && !l->isHidden())
          lists.emplace_back(name, l->currentText());
      const QString shownMinutes = find<QComboBox>(w, "cboZDm")->currentText();
      const QString first = zw.work(w);
      EXPECT_FALSE(first.isEmpty());
      clearMessages();
      w.close();
      processEvents();
      platform::Form &fresh = platform::ShowForm(QString::fromLatin1(zw.name));
      showForTest(fresh);
      for (const auto &[name, text] : lists) choose(fresh, name, text);
      click(fresh, options[option]);
      for (const auto &[name, text] : boxes)
        if (box(fresh, name)->isEnabled()) {
          ASSERT_TRUE(typeInto(fresh, name, text)) << name;
        }
      if (option == 1) choose(fresh, "cboZDm", shownMinutes);
      EXPECT_EQ(zw.work(fresh).toStdString(), first.toStdString());
      clearMessages();
      fresh.close();
      processEvents();
    }
  }
}

TEST_F(PlacesWindow, AFileThatCannotBeReadIsNeverOverwritten) {
  ASSERT_TRUE(QDir().mkdir(kFavoritePlacesFile));  // there, but no file that can be read
  Form7 &w = Open();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(lastMessage().startsWith("The list of favorite places could not be read"));
  TypeHome(w);
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  EXPECT_TRUE(lastMessage().startsWith("The list was not saved"));
  EXPECT_EQ(w.ChangeCount(), 1);
  EXPECT_TRUE(QFileInfo(kFavoritePlacesFile).isDir());

  // Closing: Yes cannot save, so the close says why and asks whether to close without saving;
  // No keeps the window open with the list. No to saving closes it.
  recordMessages([](const platform::MsgRecord &m) {
    return m.text == "Save Location List?" ? platform::MsgAnswer::Yes : platform::MsgAnswer::No;
  });
  w.close();
  processEvents();
  EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::OpenVisible);
  EXPECT_EQ(List(w)->count(), 1);
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  w.close();
  processEvents();
  EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::Closed);
  EXPECT_TRUE(QFileInfo(kFavoritePlacesFile).isDir());
}

// After a file that could not be read (text of another kind, NUL bytes, over the size limit, no
// read permission, a pipe, a folder), the places typed are kept until they can be saved: Save is
// refused while anything stands at the name, and says what to do; closing with Yes to saving
// says why it cannot and asks whether to close without saving (No keeps the window and its list,
// Yes closes it with the file as it was). Once the student has moved the file away, Save, or Yes
// at closing, writes the list at the free name. Run as the student, whom a mode 0200 keeps from
// reading (root reads any file).
TEST_F(PlacesWindow, AFileMovedAwayAfterItCouldNotBeReadLetsTheListBeSaved) {
  if (RunAsStudent()) return;
  QByteArray places;
  for (const char *name : {"Alpha", "Bravo"}) {
    NewPlace p = Home();
    p.Name = name;
    places += Line(p).toLatin1() + "\r\n";
  }
  QByteArray utf16("\xFF\xFE");
  for (const char c : places) utf16 += QByteArray(1, c) + QByteArray(1, '\0');
  struct Case {
    const char *kind;
    QByteArray bytes;  // a file's bytes (none for a pipe or a folder)
    mode_t mode;
    QString reason;
    bool saveByClosing;  // saved at the free name by closing with Yes, else by Save
  };
  const Case cases[] = {
      {"UTF-16", utf16, 0644, "it is stored as UTF-16 text, not as lines of single-byte text",
       false},
      {"NUL bytes", places + QByteArray(1, '\0'), 0644,
       "it holds NUL bytes, which no text file holds", true},
      {"over the size limit", places + QByteArray(4 << 20, ' '), 0644,
       "it is larger than 4096 KB, far more than such a file holds", false},
      {"no read permission", places, 0200, QString::fromLocal8Bit(std::strerror(EACCES)), true},
      {"pipe", {}, S_IFIFO | 0600, "it is not a regular file", false},
      {"folder", {}, S_IFDIR | 0700, "it is not a regular file", true},
  };
  const char *const moved = "Favorite_Places.old";
  using platform::MsgAnswer;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    restartRun();
    showForTest(platform::ShowForm("Form3"));
    recordMessages();
    if (S_ISFIFO(c.mode)) {
      ASSERT_EQ(::mkfifo(kFavoritePlacesFile, c.mode & 0777), 0);
    } else if (S_ISDIR(c.mode)) {
      ASSERT_TRUE(QDir().mkdir(kFavoritePlacesFile));
    } else {
      WriteBytes(c.bytes);
      ASSERT_EQ(::chmod(kFavoritePlacesFile, c.mode), 0);
    }
    const QString kindThere = KindAt(kFavoritePlacesFile);
    const QString refused =
        "The list was not saved: Favorite_Places.txt could not be read when "
        "this window opened (" +
        c.reason +
        "), and saving would replace the places it holds. To save the list, "
        "rename or remove that file.";
    const QString asked = refused +
                          "\n\nClose the window without saving the list? The changes to the list "
                          "will be lost.";

    // Twice: the first time the student closes without saving, losing the places typed.
    for (const bool lose : {true, false}) {
      SCOPED_TRACE(lose ? "closed without saving" : "kept");
      recordMessages();
      Form7 &w = Open();
      EXPECT_EQ(messages(), QStringList{"The list of favorite places could not be read from "
                                        "Favorite_Places.txt: " +
                                        c.reason + ". The list will not be saved over that file."});
      EXPECT_EQ(List(w)->count(), 0);
      TypeHome(w, "Home");
      click(w, "cmdAddLocation");
      TypeHome(w, "Dock");
      click(w, "cmdAddLocation");
      const QStringList typed = w.ListLines();
      ASSERT_EQ(typed.size(), 2);

      clearMessages();
      click(w, "cmdSave");
      EXPECT_EQ(messages(), QStringList{refused});
      EXPECT_EQ(w.ChangeCount(), 2);
      recordMessages([](const platform::MsgRecord &m) {
        return m.text == "Save Location List?" ? MsgAnswer::Yes : MsgAnswer::No;
      });
      w.close();
      processEvents();
      EXPECT_EQ(messages(), (QStringList{"Save Location List?", asked}));
      EXPECT_EQ(platform::RecordedMessages().last().buttons, platform::MsgButtons::YesNo);
      EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::OpenVisible);
      EXPECT_EQ(w.ListLines(), typed);
      EXPECT_EQ(KindAt(kFavoritePlacesFile), kindThere);

      if (lose) {
        recordMessages();
        w.close();
        processEvents();
        EXPECT_EQ(messages(), (QStringList{"Save Location List?", asked}));
        EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::Closed);
        EXPECT_EQ(KindAt(kFavoritePlacesFile), kindThere);
        continue;
      }

      // The file moved away as the message says: the list is saved at the free name.
      ASSERT_EQ(::rename(kFavoritePlacesFile, moved), 0);
      recordMessages();
      if (c.saveByClosing) {
        w.close();
        processEvents();
        EXPECT_EQ(messages(), QStringList{"Save Location List?"});
        EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::Closed);
      } else {
        click(w, "cmdSave");
        EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
        EXPECT_EQ(w.ChangeCount(), 0);
        TypeHome(w, "Cape");
        click(w, "cmdAddLocation");
        click(w, "cmdSave");  // the list's own file now: saved again
        EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
      }
      const QStringList saved = c.saveByClosing ? typed : w.ListLines();
      EXPECT_EQ(FileBytes(), (saved.join("\r\n") + "\r\n").toLatin1());
      EXPECT_EQ(KindAt(moved), kindThere);
    }
    // The moved file as it was.
    if (S_ISDIR(c.mode)) {
      ASSERT_TRUE(QDir().rmdir(moved));
    } else {
      ASSERT_EQ(::chmod(moved, 0600), 0);
      if (!S_ISFIFO(c.mode)) {
        EXPECT_EQ(FileBytes(moved), c.bytes);
      }
      ASSERT_TRUE(QFile::remove(moved));
    }
    ASSERT_TRUE(QFile::remove(kFavoritePlacesFile));
  }
}

// The list is never saved larger than the window reads back (4 MB): a list one byte over says
// so and the file keeps what it held, with the changes kept to save; at the bound it is saved and
// read back. The sizes are counted here: each line and its CR LF.
TEST_F(PlacesWindow, AListLargerThanTheWindowReadsBackIsNotSaved) {
  const qint64 bound = 4 << 20;
  const qint64 home = Line(Home()).toLatin1().size() + 2;
  for (const qint64 over : {0, 1}) {
    SCOPED_TRACE(over);
    recordMessages();
    // One long place line, and the place added to it: `over` bytes past the bound.
    NewPlace longPlace = Home();
    longPlace.Name = "Long";
    const QByteArray head = Line(longPlace).toLatin1() + "   ";
    const QByteArray before =
        head + QByteArray(bound - home - head.size() - 2 + over, 'x') + "\r\n";
    WriteBytes(before);
    Form7 &w = Open();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    TypeHome(w);
    click(w, "cmdAddLocation");
    click(w, "cmdSave");
    if (over == 0) {
      EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
      EXPECT_EQ(FileBytes().size(), bound);
      w.close();
      processEvents();
      Form7 &again = Open();
      EXPECT_EQ(again.ListLines().size(), 2);  // read back whole
      EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
      again.close();
      processEvents();
      continue;
    }
    const QString refused =
        "The list could not be saved in Favorite_Places.txt: it would be larger than 4096 KB, "
        "more than the program reads back from such a file.";
    EXPECT_EQ(messages(), QStringList{refused});
    EXPECT_EQ(w.ChangeCount(), 1);
    EXPECT_EQ(FileBytes(), before);
    // Closing asks whether to close without saving; No keeps the window.
    recordMessages([](const platform::MsgRecord &m) {
      return m.text == "Save Location List?" ? platform::MsgAnswer::Yes : platform::MsgAnswer::No;
    });
    w.close();
    processEvents();
    EXPECT_EQ(messages(), (QStringList{"Save Location List?",
                                       refused + "\n\nClose the window without saving the list? "
                                                 "The changes to the list will be lost."}));
    EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::OpenVisible);
    // Removing the long line makes room: saved.
    recordMessages();
    Select(w, 1);
    ASSERT_TRUE(List(w)->item(1)->data(Qt::UserRole).toString().startsWith("Long "));
    click(w, "cmdRemoveLocation");
    click(w, "cmdSave");
    EXPECT_EQ(messages(), QStringList{"Are you sure?"});
    EXPECT_EQ(FileBytes(), Line(Home()).toLatin1() + "\r\n");
  }
}

// Every line is a place of the list, shown as it stands and saved back byte for byte, however
// long: a line the layout does not hold is never dropped.
TEST_F(PlacesWindow, EveryLineIsKeptAsItStands) {
  const QByteArray home = Line(Home()).toLatin1();
  const QByteArray huge = QByteArray(1 << 20, 'x');
  const QByteArray long150 = "Long " + QByteArray(120, '.') + "\xB0" + QByteArray(24, 'y');
  ASSERT_EQ(long150.size(), 150);
  const QByteArray y109(109, 'y');
  WriteBytes("Zulu\r\n" + huge + "\r\n" + home + "\r\n" + long150 + "\r\n" + y109 + "\r\n");
  Form7 &w = Open();
  // The four lines that are no places are named (three of them by line), and kept.
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(
      lastMessage().startsWith("Favorite_Places.txt holds positions without their "
                               "hemisphere letters in line 1, the place \"Zulu\": "))
      << lastMessage().toStdString();
  EXPECT_TRUE(lastMessage().contains("; line 4, the place \"Long ....."))
      << lastMessage().toStdString();
  EXPECT_TRUE(lastMessage().contains("; and 1 more.\n")) << lastMessage().toStdString();
  clearMessages();
  const QStringList loaded{Line(Home()), QString::fromLatin1(long150), QString::fromLatin1(huge),
                           QString::fromLatin1(y109), "Zulu"};
  EXPECT_EQ(w.ListLines(), loaded);
  // Shown as they stand; only the line of a megabyte shows its first thousand characters.
  for (int row : {0, 1, 3, 4}) EXPECT_EQ(List(w)->item(row)->text(), loaded[row]) << row;
  EXPECT_EQ(List(w)->item(2)->text(), QString(1000, 'x') + "...");

  TypeHome(w, "Second");
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  QStringList saved = loaded;
  saved.insert(2, Line([] {
                 NewPlace p = Home();
                 p.Name = "Second";
                 return p;
               }()));
  EXPECT_EQ(FileBytes(), (saved.join("\r\n") + "\r\n").toLatin1());
}

// A file that is no text of the kind the list keeps (saved as UTF-16 or UTF-32, or holding NUL
// bytes) shows no places of stray characters: it cannot be read, and the list is never saved
// over it.
TEST_F(PlacesWindow, TextOfAnotherKindIsRefusedUntouched) {
  QByteArray places;
  for (int i = 0; i < 25; ++i) {
    NewPlace p = Home();
    p.Name = "Place " + std::to_string(i);
    places += Line(p).toLatin1() + "\r\n";
  }
  auto utf16 = [](const QString &text) {
    QByteArray b("\xFF\xFE");
    for (const QChar c : text)
      b += QByteArray(1, static_cast<char>(c.unicode() & 0xFF)) +
           QByteArray(1, static_cast<char>(c.unicode() >> 8));
    return b;
  };
  auto utf32 = [](const QString &text) {
    QByteArray b("\xFF\xFE\0\0", 4);
    for (const QChar c : text)
      b += QByteArray(1, static_cast<char>(c.unicode() & 0xFF)) +
           QByteArray(1, static_cast<char>(c.unicode() >> 8)) + QByteArray(2, '\0');
    return b;
  };
  struct Case {
    QByteArray bytes;
    const char *reason;
  };
  const Case cases[] = {{utf16(QString::fromLatin1(places)), "it is stored as UTF-16 text"},
                        {utf32(QString::fromLatin1(places)), "it is stored as UTF-32 text"},
                        {places + QByteArray(1, '\0') + "Zulu\r\n", "it holds NUL bytes"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reason);
    WriteBytes(c.bytes);
    clearMessages();
    Form7 &w = Open();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(lastMessage().startsWith(
        "The list of favorite places could not be read from Favorite_Places.txt: " +
        QString::fromLatin1(c.reason)))
        << lastMessage().toStdString();
    EXPECT_EQ(List(w)->count(), 0);
    TypeHome(w);
    click(w, "cmdAddLocation");
    click(w, "cmdSave");
    EXPECT_TRUE(lastMessage().startsWith("The list was not saved")) << lastMessage().toStdString();
    EXPECT_EQ(FileBytes(), c.bytes);
    recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
    w.close();
    processEvents();
    EXPECT_EQ(FileBytes(), c.bytes);
    recordMessages();
  }
}

// Lines of older files hold the unit's long name and, after a blank, the zone description (two
// columns right of its present place after "nautical miles", one after "statute miles"). Each is
// shown in the present layout, and every field the list shows reaches the sight reduction, noon
// sight and sight planner windows as it shows it. The file keeps its bytes until it is saved.
TEST_F(PlacesWindow, OlderLinesReachEveryWindowAsTheListShowsThem) {
  struct Unit {
    const char *longName, *field, *item;
  };
  const Unit units[] = {{"nautical miles", "nautical mi.", "nautical miles"},
                        {"statute miles", "statute mi. ", "statute miles"}};
  struct Zone {
    const char *zd;
    const char *option;  // the zone option chosen in each window
    const char *hours;   // and the hours box
  };
  const Zone zones[] = {{"-12", "optZDManual", "-12"}, {"-10", "optZDManual", "-10"},
                        {"-5", "optZDManual", "-5"},   {"0", "optZDUT", "0"},
                        {"+5", "optZDManual", "5"},    {"12", "optZDManual", "12"},
                        {"", "optZDAuto", nullptr}};
  const char *const distances[] = {"0.5", "12", "3.25", "1000", ".75", "7", "40.5"};
  struct Row {
    NewPlace place;
    const Unit *unit;
    const Zone *zone;
  };
  std::vector<Row> rows;
  QByteArray file;
  int k = 0;
  for (const Unit &u : units)
    for (const Zone &z : zones) {
      NewPlace p;
      p.Name = "Old " + std::to_string(k / 10) + std::to_string(k % 10) + " " + u.longName;
      p.LatDeg = std::to_string(10 + 5 * k);
      p.LatMin = std::to_string(k) + ".5";
      p.LatName = k % 2 ? "S " : "N ";
      p.LoDeg = std::to_string(100 + 3 * k);
      p.LoMin = std::to_string(59 - k);
      p.LoName = k % 3 ? "W " : "E ";
      p.MinAz = std::to_string(10 * k);
      p.MaxAz = std::to_string(360 - k);
      p.Horizon = PlaceHorizon::DipShort;
      p.DsDist = distances[k % 7];
      p.DsUnit =
          u.field[0] == 'n' ? PlaceDistanceUnit::NauticalMiles : PlaceDistanceUnit::StatuteMiles;
      p.ZD = z.zd;
      const std::string present = ComposePlaceLine(p).Line;
      const std::string older =
          present.substr(0, 92) + u.longName + (*z.zd ? std::string(" ") + z.zd : "");
      file += QByteArray::fromStdString(older) + "\r\n";
      rows.push_back({p, &u, &z});
      ++k;
    }
  WriteBytes(file);
  Form7 &w = Open();
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  ASSERT_EQ(List(w)->count(), static_cast<int>(rows.size()));

  const SightWindow srf;
  platform::Form &noon = platform::OpenForm("Form5");
  platform::Form &planner = platform::OpenForm("Form2");
  auto boxText = [](const platform::Form &f, const char *name) {
    return find<QLineEdit>(f, name)->text();
  };
  auto listText = [](const platform::Form &f, const char *name) {
    return find<QComboBox>(f, name)->currentText();
  };
  auto chosen = [](const platform::Form &f, const char *name) {
    return find<QRadioButton>(f, name)->isChecked();
  };
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const Row &r = rows[row];
    SCOPED_TRACE(r.place.Name + " zone \"" + r.zone->zd + "\"");
    // The list, in name order as the file is, shows the place's present line.
    const QString shown = List(w)->item(static_cast<int>(row))->text();
    ASSERT_EQ(shown, Line(r.place));
    const auto at = [&shown](int column, int count) { return shown.mid(column - 1, count); };
    EXPECT_EQ(at(1, 37).trimmed(), QString::fromStdString(r.place.Name));
    EXPECT_EQ(at(93, 12), QString::fromLatin1(r.unit->field));
    EXPECT_EQ(at(106, 3), QString::fromLatin1(r.zone->zd));

    Select(w, static_cast<int>(row));
    click(w, "cmdUse");
    // Position: each window's own boxes take the columns the list shows.
    struct Position {
      const platform::Form *window;
      const char *latDeg, *latMin, *lat;
    };
    for (const Position &pos : {Position{&srf.form, "txtLDeg", "txtLMin", "cboL"},
                                Position{&noon, "txtDRLDeg", "txtDRLMin", "cboDRL"},
                                Position{&planner, "txtLDeg", "txtLMin", "cboL"}}) {
      const platform::Form &f = *pos.window;
      SCOPED_TRACE(f.objectName().toStdString());
      EXPECT_EQ(boxText(f, pos.latDeg), at(38, 2));
      EXPECT_EQ(boxText(f, pos.latMin), at(41, 4));
      EXPECT_EQ(listText(f, pos.lat), at(46, 2));
      EXPECT_EQ(boxText(f, "txtLoDeg"), at(50, 3));
      EXPECT_EQ(boxText(f, "txtLoMin"), at(54, 4));
      EXPECT_EQ(listText(f, "cboLo"), at(59, 2));
      // The zone description.
      EXPECT_TRUE(chosen(f, r.zone->option));
      if (r.zone->hours) {
        EXPECT_EQ(boxText(f, "txtZDh"), r.zone->hours);
      }
    }
    // The azimuth range in the planner; the horizon, distance and unit in the other two.
    EXPECT_EQ(boxText(planner, "txtLowAz"), at(65, 3));
    EXPECT_EQ(boxText(planner, "txtHighAz"), at(74, 3));
    const platform::Form *const horizonWindows[] = {&srf.form, &noon};
    for (const platform::Form *f : horizonWindows) {
      EXPECT_TRUE(chosen(*f, "optHorizonDipShort"));
      EXPECT_EQ(boxText(*f, "txtDsDist"), at(87, 5));
      EXPECT_EQ(at(87, 5).trimmed(), QString::fromStdString(r.place.DsDist));
      EXPECT_EQ(listText(*f, "cboDsUnit"), QString::fromLatin1(r.unit->item));
    }
  }

  // The file keeps its bytes until the list is saved; saved, it holds the present lines, which
  // load as they were shown.
  EXPECT_EQ(FileBytes(), file);
  const QStringList shown = w.ListLines();
  click(w, "cmdSave");
  EXPECT_EQ(FileBytes(), (shown.join("\r\n") + "\r\n").toLatin1());
  w.close();
  processEvents();
  EXPECT_EQ(Open().ListLines(), shown);
}

// A pipe or an oversized file in the file's place is refused unread and never written over.
TEST_F(PlacesWindow, APipeOrAnOversizedFileIsRefusedUntouched) {
  const QByteArray big = QByteArray(5 << 20, ' ');
  WriteBytes(big);
  Form7 &w = Open();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(lastMessage(),
            "The list of favorite places could not be read from "
            "Favorite_Places.txt: it is larger than 4096 KB, far more than such a "
            "file holds. The list will not be saved over that file.");
  EXPECT_EQ(List(w)->count(), 0);
  TypeHome(w);
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  EXPECT_TRUE(lastMessage().startsWith("The list was not saved"));
  EXPECT_EQ(FileBytes(), big);
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  w.close();
  processEvents();

  ASSERT_TRUE(QFile::remove(kFavoritePlacesFile));
  ASSERT_EQ(::mkfifo(kFavoritePlacesFile, 0600), 0);
  recordMessages();
  Open();
  EXPECT_TRUE(lastMessage().contains("it is not a regular file")) << lastMessage().toStdString();
}

// A save that fails at the disk (a full one, or here the process's file-size limit, whose signal
// would end the program) keeps the old file whole, says why, and keeps the changes to save again:
// the program goes on. The save runs in a fresh child process under the limit.
TEST_F(PlacesWindow, AFullDiskNeverEmptiesTheFile) {
  QString error;
  ASSERT_TRUE(platform::WriteTextLines(kFavoritePlacesFile, {Line(Home())}, &error));
  const QByteArray before = FileBytes();
  EXPECT_EQ(
      RunTestInChild("PlacesWindow.InChild_SaveUnderASmallFileSizeLimit", UnderFileSizeLimit(64))
          .toStdString(),
      "exited 0");
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{kFavoritePlacesFile});
}

// The child's part of AFullDiskNeverEmptiesTheFile.
TEST_F(PlacesWindow, InChild_SaveUnderASmallFileSizeLimit) {
  ASSERT_TRUE(InChild());
  Form7 &w = Open();
  TypeHome(w, "Second");
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  EXPECT_EQ(lastMessage(), "The list could not be saved in Favorite_Places.txt: File too large.");
  EXPECT_EQ(w.ChangeCount(), 1);
  EXPECT_TRUE(w.isVisible());
}

// Something other than a regular file standing where the file was (a folder, a pipe, a link to a
// device): nothing is written there, the failure says why, and the changes stay to save again.
TEST_F(PlacesWindow, AFailedSaveIsReportedAndKeepsTheChanges) {
  QString error;
  ASSERT_TRUE(platform::WriteTextLines(kFavoritePlacesFile, {Line(Home())}, &error));
  const QByteArray before = FileBytes();
  Form7 &w = Open();
  TypeHome(w, "Second");
  click(w, "cmdAddLocation");

  QString why;
  const bool haveDevice = MakeCharDevice("device", &why);
  if (!haveDevice)
    std::cout << "[ NOTE     ] no device node could be made here (" << why.toStdString()
              << "): the case of a link to a device is not run\n";
  struct Case {
    const char *kind;
    std::function<bool()> make;
  };
  const Case cases[] = {
      {"folder", [] { return QDir().mkdir(kFavoritePlacesFile); }},
      {"pipe", [] { return ::mkfifo(kFavoritePlacesFile, 0600) == 0; }},
      {"character device", [] { return QFile::link("device", kFavoritePlacesFile); }}};
  for (const Case &c : cases) {
    if (!haveDevice && QLatin1String(c.kind) == QLatin1String("character device")) continue;
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(QFile::remove(kFavoritePlacesFile));
    ASSERT_TRUE(c.make());
    clearMessages();
    click(w, "cmdSave");
    EXPECT_EQ(lastMessage(),
              "The list could not be saved in Favorite_Places.txt: it is not a regular file.");
    EXPECT_EQ(w.ChangeCount(), 1);
    EXPECT_EQ(List(w)->count(), 2);
    EXPECT_EQ(KindAt(kFavoritePlacesFile), c.kind);
    const bool folder = QLatin1String(c.kind) == QLatin1String("folder");
    ASSERT_TRUE(folder ? QDir().rmdir(kFavoritePlacesFile) : QFile::remove(kFavoritePlacesFile));
    WriteBytes(before);
  }
  click(w, "cmdSave");
  EXPECT_EQ(w.ChangeCount(), 0);
  EXPECT_EQ(FileBytes(), before + (Line([] {
                                     NewPlace p = Home();
                                     p.Name = "Second";
                                     return p;
                                   }())
                                       .toLatin1() +
                                   "\r\n"));
}

// A second copy of the program started in the same folder (or another program) saves its own
// list while this window has its list open. Save, and the Yes to "Save Location List?", then ask,
// naming the file, whether to replace that version: Enter and Escape answer No, nothing is
// written, the window keeps its list, and a close stays open. Yes replaces it; the next save
// asks nothing.
TEST_F(PlacesWindow, AnotherWritersPlacesAreReplacedOnlyWhenTheStudentSaysSo) {
  const auto named = [](const char *name) {
    NewPlace p = Home();
    p.Name = name;
    return p;
  };
  const QByteArray theirs = (Line(named("PlaceA")) + "\r\n").toLatin1();
  const QString question =
      "Favorite_Places.txt has been changed since this window read or saved it, by another "
      "program or by another copy of this one.\n\nReplace that version of the file with the list "
      "shown here? What the file holds now will be lost.";
  Form7 &w = Open();  // no file: an empty one is made
  TypeHome(w, "PlaceB");
  click(w, "cmdAddLocation");
  const QStringList mine = w.ListLines();
  WriteBytes(theirs);  // the other copy saves its list

  for (const bool closing : {false, true}) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      SCOPED_TRACE(closing ? "Yes to Save Location List?" : "Save");
      SCOPED_TRACE(key);
      KeysInBoxes keys(closing ? std::vector<Qt::Key>{Qt::Key_Return, key}
                               : std::vector<Qt::Key>{key});
      if (closing)
        w.close();
      else
        click(w, "cmdSave");
      processEvents();
      const QStringList asked =
          closing ? QStringList{"Save Location List?", question} : QStringList{question};
      EXPECT_EQ(keys.texts(), asked);
      EXPECT_EQ(keys.buttons().last(), QMessageBox::Yes | QMessageBox::No);
      EXPECT_TRUE(keys.allPressed());
      EXPECT_EQ(keys.unexpected(), 0);
      EXPECT_EQ(FileBytes(), theirs);
      EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::OpenVisible);
      EXPECT_EQ(w.ListLines(), mine);
      EXPECT_EQ(w.ChangeCount(), 1);
    }
  }
  EXPECT_EQ(platform::RecordedMessages().size(), 0);

  // Yes, by its access key, replaces the other version; the list's next saves ask nothing.
  {
    YesInBoxes yes(YesBy::AccessKey);
    click(w, "cmdSave");
    EXPECT_EQ(yes.texts(), QStringList{question});
    EXPECT_TRUE(yes.allAnswered());
    EXPECT_EQ(yes.unexpected(), 0);
  }
  EXPECT_EQ(FileBytes(), (mine.join("\r\n") + "\r\n").toLatin1());
  EXPECT_EQ(w.ChangeCount(), 0);
  clearMessages();
  TypeHome(w, "PlaceC");
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  click(w, "cmdSave");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(FileBytes(), (w.ListLines().join("\r\n") + "\r\n").toLatin1());
}

// A save asks nothing over the file as the list last read or wrote it: a first save where no file
// stands (the empty one made at opening removed), a second save, a save over the same bytes
// written again, and a save of a window opened again, which reads the file anew.
TEST_F(PlacesWindow, ASaveOverTheFileTheListLastReadOrWroteAsksNothing) {
  Form7 &w = Open();
  ASSERT_TRUE(QFile::remove(kFavoritePlacesFile));
  TypeHome(w, "First");
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  EXPECT_EQ(FileBytes(), (w.ListLines().join("\r\n") + "\r\n").toLatin1());
  TypeHome(w, "Second");
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  WriteBytes(FileBytes());
  TypeHome(w, "Third");
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  EXPECT_EQ(FileBytes(), (w.ListLines().join("\r\n") + "\r\n").toLatin1());
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

  // Written by another copy while this window was closed: the window opened again reads it.
  w.close();
  processEvents();
  NewPlace other = Home();
  other.Name = "Theirs";
  WriteBytes(FileBytes() + (Line(other) + "\r\n").toLatin1());
  Form7 &again = Open();
  ASSERT_EQ(List(again)->count(), 4);
  TypeHome(again, "Fourth");
  click(again, "cmdAddLocation");
  again.close();
  processEvents();
  EXPECT_EQ(messages(), QStringList{"Save Location List?"});
  EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::Closed);
  EXPECT_EQ(FileBytes().count("\r\n"), 5);
}

// A close that reaches the window while its own close is under way is refused, whichever way it
// comes (from the window system, from code, as a close event), and whether it comes while the
// question "Save Location List?" is up or once it has closed, before the window has acted on the
// answer: the first close's answer alone decides. Cancel keeps the window on the screen with its
// list, and the main menu's button brings it forward; Yes saves and closes.
TEST_F(PlacesWindow, ASecondCloseWhileTheFirstIsUnderWayIsRefused) {
  struct Way {
    const char *what;
    std::function<void(Form7 &)> close;
  };
  const Way ways[] = {
      {"the window manager", [](Form7 &f) { closeAsTheWindowManager(f); }},
      {"code", [](Form7 &f) { f.close(); }},
      {"a close event",
       [](Form7 &f) {
         QCloseEvent e;
         QCoreApplication::sendEvent(&f, &e);
       }},
  };
  for (const Way &way : ways) {
    for (const bool afterTheAnswer : {false, true}) {
      for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(way.what);
        SCOPED_TRACE(afterTheAnswer ? "once the question has closed" : "while it is up");
        SCOPED_TRACE(key);
        Form7 &w = Open();
        QFile::remove(kFavoritePlacesFile);
        TypeHome(w);
        click(w, "cmdAddLocation");
        const QStringList typed = w.ListLines();
        int asked = 0;
        BoxesAnswered boxes([&](QMessageBox &box) {
          ++asked;
          QWidget *focus = box.focusWidget() ? box.focusWidget() : &box;
          if (!afterTheAnswer) way.close(w);
          QTest::keyClick(focus, key);
          if (afterTheAnswer) way.close(w);
        });
        platform::StopScriptingMessages();
        closeAsTheWindowManager(w);  // the first close
        processEvents();
        platform::ScriptMessages();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(boxes.unexpected(), 0);
        if (key == Qt::Key_Return) {
          EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::Closed);
          EXPECT_EQ(FileBytes(), (typed.join("\r\n") + "\r\n").toLatin1());
          continue;
        }
        EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::OpenVisible);
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_TRUE(w.windowHandle()->isVisible());
        EXPECT_NE(w.windowHandle()->handle(), nullptr);
        EXPECT_FALSE(w.isClosing());
        EXPECT_EQ(w.ListLines(), typed);
        EXPECT_EQ(w.ChangeCount(), 1);
        // The main menu's button brings the same window forward, on the screen.
        QWidget *menu = platform::OpenFormOrNull("Form3");
        ASSERT_NE(menu, nullptr);
        click(*menu, "cmdFavorites");
        EXPECT_EQ(platform::IfOpen<Form7>(), &w);
        EXPECT_TRUE(w.windowHandle()->isVisible());
        // No closes it without the list.
        recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
        w.close();
        processEvents();
        EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::Closed);
      }
    }
  }
}

// A hand-edited line with a figure no window takes: the file is named with the line, the place
// and the figure when the list is loaded, and Use names the place and the figure once and hands
// nothing on (no window is made or changed). A place in range is used as before.
TEST_F(PlacesWindow, APlaceWithAFigureOutOfRangeIsNamedAndNotUsed) {
  NewPlace pole = Home();
  pole.Name = "Pole";
  std::string poleLine = ComposePlaceLine(pole).Line;
  poleLine.replace(37, 2, "99");  // 99°30.0' N
  NewPlace zenith = Home();
  zenith.Name = "Zenith";
  zenith.MinAz = "400";
  WriteBytes((Line(Home()) + "\r\n").toLatin1() + QByteArray::fromStdString(poleLine) + "\r\n" +
             Line(zenith).toLatin1() + "\r\n");
  Form7 &w = Open();
  EXPECT_EQ(messages(),
            QStringList{QString::fromUtf8(
                "Favorite_Places.txt holds figures out of range in line 2, the place \"Pole\": "
                "latitude 99°30.0' N (degrees 0 to 90); line 3, the place \"Zenith\": From Zn "
                "400° (0 to 360).\nThe places stay in the list, and Use refuses them until their "
                "lines are corrected.")});
  ASSERT_EQ(w.ListLines().size(), 3);
  ASSERT_TRUE(w.ListLines()[1].startsWith("Pole"));

  const char *const targets[] = {"Form1", "Form2", "Form5", "Form8"};
  clearMessages();
  Select(w, 1);
  click(w, "cmdUse");
  EXPECT_EQ(messages(), QStringList{QString::fromUtf8(
                            "The place \"Pole\" was not used. Out of range: latitude 99°30.0' N "
                            "(degrees 0 to 90).")});
  for (const char *target : targets)
    EXPECT_EQ(platform::StateOf(target), platform::WindowState::NotCreated) << target;

  // Home is used; Pole and Zenith after it leave every window as Home left it.
  clearMessages();
  Select(w, 0);
  click(w, "cmdUse");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  const SightWindow srf;
  auto &planner = platform::OpenForm("Form2");
  for (const int row : {1, 2}) {
    clearMessages();
    Select(w, row);
    w.lstFavorites_DblClick();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(lastMessage().startsWith(row == 1 ? "The place \"Pole\" was not used."
                                                  : "The place \"Zenith\" was not used."));
    EXPECT_EQ(PositionOf(srf), (QStringList{"45", "30.0", "N ", "122", "05.5", "W "}));
    EXPECT_EQ(box(planner, "txtLowAz")->text(), "  0");
  }
}

// A line whose hemisphere letters stand one column off (a hand edit) is named when the list opens,
// with the characters its letter columns hold, stays in the list and goes back to the file as it
// stands, and Use refuses it: no window is given a south or east latitude or longitude it never
// showed. Letters typed small name their hemispheres.
TEST_F(PlacesWindow, APlaceWithoutItsHemisphereLettersIsNamedKeptAndNotUsed) {
  NewPlace shifted = Home();
  shifted.Name = "Shifted";
  const QByteArray shiftedLine = " " + Line(shifted).toLatin1();
  NewPlace small = Home();
  small.Name = "Small";
  std::string smallLine = ComposePlaceLine(small).Line;
  smallLine[45] = 'n';
  smallLine[58] = 'w';
  WriteBytes(shiftedLine + "\r\n" + QByteArray::fromStdString(smallLine) + "\r\n" +
             Line(Home()).toLatin1() + "\r\n");
  Form7 &w = Open();
  EXPECT_EQ(messages(),
            QStringList{QString::fromUtf8(
                "Favorite_Places.txt holds a position without its hemisphere letter in line 1, "
                "the place \"Shifted\": latitude letter \"'\" in column 46 (N or S), longitude "
                "letter \"'\" in column 59 (W or E).\nThe place stays in the list, and Use "
                "refuses it until its line is corrected.")});
  ASSERT_EQ(w.ListLines(), (QStringList{QString::fromLatin1(shiftedLine), Line(Home()),
                                        QString::fromLatin1(smallLine.c_str())}));

  clearMessages();
  Select(w, 0);
  click(w, "cmdUse");
  EXPECT_EQ(messages(), QStringList{QString::fromUtf8(
                            "The place \"Shifted\" was not used. No hemisphere: latitude letter "
                            "\"'\" in column 46 (N or S), longitude letter \"'\" in column 59 (W "
                            "or E).")});
  for (const char *target : {"Form1", "Form2", "Form5", "Form8"})
    EXPECT_EQ(platform::StateOf(target), platform::WindowState::NotCreated) << target;

  // The small letters reach the windows as north and west.
  clearMessages();
  Select(w, 2);
  click(w, "cmdUse");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  const SightWindow srf;
  EXPECT_EQ(PositionOf(srf), (QStringList{"45", "30.0", "N ", "122", "05.5", "W "}));

  // Saved with a new place, the named line goes back to the file as it stands.
  TypeHome(w, "Added");
  click(w, "cmdAddLocation");
  click(w, "cmdSave");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  NewPlace added = Home();
  added.Name = "Added";
  EXPECT_EQ(FileBytes(), shiftedLine + "\r\n" + Line(added).toLatin1() + "\r\n" +
                             Line(Home()).toLatin1() + "\r\n" +
                             QByteArray::fromStdString(smallLine) + "\r\n");
}

// A link at the file's name to a file that does not exist, directly or through a chain of links
// (file -> l2 -> l3 -> a name that does not exist): the window says so when it opens and when the
// list is saved, naming the first name of the chain that does not exist, and nothing is made
// where the links point. Once the chain leads to a file, the list is saved there. Run as the
// student, who meets these messages.
TEST_F(PlacesWindow, ALinkLeadingNowhereMakesNoFile) {
  if (RunAsStudent()) return;
  for (const bool chain : {false, true}) {
    SCOPED_TRACE(chain ? "a chain of links" : "one link");
    restartRun();
    showForTest(platform::ShowForm("Form3"));
    recordMessages();
    for (const char *link : {kFavoritePlacesFile, "l2", "l3"}) QFile::remove(link);
    ASSERT_TRUE(QDir("elsewhere").removeRecursively());
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    if (chain) {
      ASSERT_TRUE(QFile::link("elsewhere/Favorite_Places.txt", "l3"));
      ASSERT_TRUE(QFile::link("l3", "l2"));
      ASSERT_TRUE(QFile::link("l2", kFavoritePlacesFile));
    } else {
      ASSERT_TRUE(QFile::link("elsewhere/Favorite_Places.txt", kFavoritePlacesFile));
    }
    const QString reason =
        chain ? "it is a link to \"l2\", which leads through \"l3\" to "
                "\"elsewhere/Favorite_Places.txt\", which does not exist"
              : "it is a link to \"elsewhere/Favorite_Places.txt\", which does not exist";
    Form7 &w = Open();
    EXPECT_EQ(messages(), QStringList{"Favorite_Places.txt could not be created: " + reason + "."});
    TypeHome(w);
    click(w, "cmdAddLocation");
    clearMessages();
    click(w, "cmdSave");
    EXPECT_EQ(messages(),
              QStringList{"The list could not be saved in Favorite_Places.txt: " + reason + "."});
    EXPECT_EQ(w.ChangeCount(), 1);
    EXPECT_TRUE(IsLink(kFavoritePlacesFile));
    EXPECT_EQ(QDir("elsewhere").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    WriteBytes("", "elsewhere/Favorite_Places.txt");
    clearMessages();
    click(w, "cmdSave");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(FileBytes("elsewhere/Favorite_Places.txt"), (Line(Home()) + "\r\n").toLatin1());
    EXPECT_TRUE(IsLink(kFavoritePlacesFile));
    w.close();
    processEvents();
  }
}

// A file the student may write, in a folder the student may not: the save says that the folder is
// the cause (a save writes the new file beside the old one), keeps the list and its changes, and
// saves once the folder may be written. Run as the student, whom the folder's permissions hold.
TEST_F(PlacesWindow, AFolderTheStudentMayNotWriteIsNamedWhenTheListIsSaved) {
  if (RunAsStudent()) return;
  WriteBytes("");
  ASSERT_EQ(::chmod(kFavoritePlacesFile, 0666), 0);
  Form7 &w = Open();
  TypeHome(w);
  click(w, "cmdAddLocation");
  ASSERT_EQ(::chmod(".", 0555), 0);
  clearMessages();
  click(w, "cmdSave");
  EXPECT_EQ(messages(), QStringList{"The list could not be saved in Favorite_Places.txt: the "
                                    "folder \"" +
                                    QDir::current().canonicalPath() +
                                    "\", where a save writes the new file, cannot be written in (" +
                                    QString::fromLocal8Bit(std::strerror(EACCES)) + ")."});
  EXPECT_EQ(w.ChangeCount(), 1);
  EXPECT_EQ(FileBytes(), QByteArray());
  ASSERT_EQ(::chmod(".", 0755), 0);
  clearMessages();
  click(w, "cmdSave");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(FileBytes(), (Line(Home()) + "\r\n").toLatin1());
}

// The closing questions in the real message box, with the student's keys. "Save Location List?"
// shows Yes, No and Cancel: Enter saves; Escape and the box's close button answer Cancel, which
// keeps the window open with its list, also when it is the program's last window (the program
// goes on). "Close the window without saving the list?" (the list cannot be saved): Enter and
// Escape keep the window and its list. "Are you sure?" before a Remove: Enter and Escape keep
// the place; Yes, by its access key or by Tab and Space, removes it.
TEST_F(PlacesWindow, EnterAndEscapeNeverLoseTheList) {
  Form7 &w = Open();
  platform::OpenFormOrNull("Form3")->close();  // this window is the last one
  processEvents();
  ASSERT_FALSE(ended());
  TypeHome(w);
  click(w, "cmdAddLocation");
  const QStringList typed = w.ListLines();
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "the close button" : "Escape");
    {
      KeysInBoxes keys(closeBox ? std::vector<Qt::Key>{} : std::vector<Qt::Key>{Qt::Key_Escape});
      w.close();
      processEvents();
      EXPECT_EQ(keys.texts(), QStringList{"Save Location List?"});
      EXPECT_EQ(keys.buttons(), QList<QMessageBox::StandardButtons>{
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
      EXPECT_TRUE(keys.allPressed());
      EXPECT_EQ(keys.unexpected(), closeBox ? 1 : 0);  // closed by its close button
    }
    EXPECT_FALSE(ended());
    EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::OpenVisible);
    EXPECT_EQ(w.ListLines(), typed);
    EXPECT_EQ(w.ChangeCount(), 1);
    EXPECT_EQ(FileBytes(), QByteArray());
  }

  // The list cannot be saved (a folder takes the file's place).
  ASSERT_TRUE(QFile::remove(kFavoritePlacesFile));
  ASSERT_TRUE(QDir().mkdir(kFavoritePlacesFile));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    KeysInBoxes keys({Qt::Key_Return, key});
    w.close();
    processEvents();
    ASSERT_EQ(keys.texts().size(), 2);
    EXPECT_EQ(keys.texts()[0], "Save Location List?");
    EXPECT_TRUE(keys.texts()[1].endsWith(
        "\n\nClose the window without saving the list? The changes to the list will be lost."));
    EXPECT_TRUE(keys.allPressed());
    EXPECT_EQ(keys.unexpected(), 0);
    EXPECT_FALSE(ended());
    EXPECT_EQ(platform::StateOf("Form7"), platform::WindowState::OpenVisible);
    EXPECT_EQ(w.ListLines(), typed);
  }
  ASSERT_TRUE(QDir().rmdir(kFavoritePlacesFile));

  // "Are you sure?": Alt+R then Enter or Escape keeps the place, and Save writes it.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    Select(w, 0);
    KeysInBoxes keys({key});
    typeOneByOne(w, {{Qt::Key_R, Qt::AltModifier}});
    EXPECT_EQ(keys.texts(), QStringList{"Are you sure?"});
    EXPECT_TRUE(keys.allPressed());
    EXPECT_EQ(keys.unexpected(), 0);
    EXPECT_EQ(w.ListLines(), typed);
  }
  click(w, "cmdSave");
  EXPECT_EQ(FileBytes(), (typed.join("\r\n") + "\r\n").toLatin1());
  // Yes by its access key, and by Tab and Space, removes the place.
  for (const YesBy by : {YesBy::AccessKey, YesBy::TabAndSpace}) {
    SCOPED_TRACE(by == YesBy::AccessKey ? "the access key" : "Tab and Space");
    if (List(w)->count() == 0) click(w, "cmdAddLocation");
    ASSERT_EQ(w.ListLines(), typed);
    Select(w, 0);
    YesInBoxes yes(by);
    typeOneByOne(w, {{Qt::Key_R, Qt::AltModifier}});
    EXPECT_EQ(yes.texts(), QStringList{"Are you sure?"});
    EXPECT_TRUE(yes.allAnswered());
    EXPECT_EQ(yes.unexpected(), 0);
    EXPECT_EQ(List(w)->count(), 0);
  }
  // Enter saves at closing, and the program ends with its last window.
  {
    KeysInBoxes keys({Qt::Key_Return});
    w.close();
    processEvents();
    EXPECT_EQ(keys.texts(), QStringList{"Save Location List?"});
  }
  EXPECT_EQ(FileBytes(), QByteArray());
  EXPECT_TRUE(ended());
}

}  // namespace
