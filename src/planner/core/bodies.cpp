// The sight planner's bodies: positions, altitudes, azimuths, magnitudes and the visible lists.
#include "planner/core/bodies.h"

#include <cmath>

#include "almanac/earth_orientation.h"
#include "almanac/moon.h"
#include "almanac/planets.h"
#include "almanac/stars.h"
#include "almanac/sun.h"
#include "almanac/time_scales.h"
#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"
#include "series/series.h"

namespace planner {

using numtext::ArcCosTinyChecked;
using numtext::Deg;
using numtext::kPi;
using numtext::kRadPerDeg;
using numtext::kTiny;
using numtext::Rad;

using numtext::Int;

// Indexed by planner body code: stars 0..57 in the order of kStarMags, then Sun, Moon, Venus,
// Mars, Jupiter and Saturn as 58..63. AddToList reads a name with at() by PlannerBody, so this
// order must match the codes that SolarSystem, Stars1 and the planet switch use.
const std::array<const char *, almanac::planner_body::kCount> BodyNames = {
    "Polaris",        "Alpheratz", "Ankaa",           "Schedar",       "Diphda",     "Achernar",
    "Hamal",          "Acamar",    "Menkar",          "Mirfak",        "Aldebaran",  "Rigel",
    "Capella",        "Bellatrix", "Elnath",          "Alnilam",       "Betelgeuse", "Canopus",
    "Sirius",         "Adhara",    "Procyon",         "Pollux",        "Avior",      "Suhail",
    "Miaplacidus",    "Alphard",   "Regulus",         "Dubhe",         "Denebola",   "Gienah",
    "Acrux",          "Gacrux",    "Alioth",          "Spica",         "Alkaid",     "Hadar",
    "Menkent",        "Arcturus",  "Rigil Kentaurus", "Zubenelgenubi", "Kochab",     "Alphecca",
    "Antares",        "Atria",     "Sabik",           "Shaula",        "Rasalhague", "Eltanin",
    "Kaus Australis", "Vega",      "Nunki",           "Altair",        "Peacock",    "Deneb",
    "Enif",           "Al Na'ir",  "Fomalhaut",       "Markab",        "Sun",        "Moon",
    "Venus",          "Mars",      "Jupiter",         "Saturn"};

namespace {

// The stars' magnitudes: from 2006 and until 2005. A text "" marks a number entry (kNumber).
struct StarMag {
  // The text used from Greenwich year 2006 on; an empty text makes MakeMag take Number2006
  // instead.
  const char *From2006;
  double Number2006;
  const char *Until2005;
  double Number2005;
};
// Fills the number slot of a text row; MakeMag never reads it when the text is not empty.
constexpr double kNo = 0;
// One row per star code 0..57, read by SetStarMagnitudes at the same index. Rows 17 and 18 carry
// signed numbers in both columns, and row 38 only from 2006, so those stars print as formatted
// numbers rather than texts.
const StarMag kStarMags[58] = {
    {" 2.1", kNo, " 2.1", kNo}, {" 2.1", kNo, " 2.2", kNo},         {" 2.4", kNo, " 2.4", kNo},
    {" 2.2", kNo, " 2.5", kNo}, {" 2.0", kNo, " 2.2", kNo},         {" 0.5", kNo, " 0.6", kNo},
    {" 2.0", kNo, " 2.2", kNo}, {" 3.2", kNo, " 3.1", kNo},         {" 2.5", kNo, " 2.8", kNo},
    {" 1.8", kNo, " 1.9", kNo}, {" 0.9", kNo, " 1.1", kNo},         {" 0.1", kNo, " 0.3", kNo},
    {" 0.1", kNo, " 0.2", kNo}, {" 1.6", kNo, " 1.7", kNo},         {" 1.7", kNo, " 1.8", kNo},
    {" 1.7", kNo, " 1.8", kNo}, {" 0.1-1.2", kNo, " 0.1-1.2", kNo}, {"", -0.7, "", -0.9},
    {"", -1.5, "", -1.6},       {" 1.5", kNo, " 1.6", kNo},         {" 0.4", kNo, " 0.5", kNo},
    {" 1.1", kNo, " 1.2", kNo}, {" 1.9", kNo, " 1.7", kNo},         {" 2.2", kNo, " 2.2", kNo},
    {" 1.7", kNo, " 1.8", kNo}, {" 2.0", kNo, " 2.2", kNo},         {" 1.4", kNo, " 1.3", kNo},
    {" 1.8", kNo, " 2.0", kNo}, {" 2.1", kNo, " 2.2", kNo},         {" 2.6", kNo, " 2.8", kNo},
    {" 1.3", kNo, " 1.1", kNo}, {" 1.6", kNo, " 1.6", kNo},         {" 1.8", kNo, " 1.7", kNo},
    {" 1.0", kNo, " 1.2", kNo}, {" 1.9", kNo, " 1.9", kNo},         {" 0.6", kNo, " 0.9", kNo},
    {" 2.1", kNo, " 2.3", kNo}, {" 0.0", kNo, " 0.2", kNo},         {"", -0.3, " 0.1", kNo},
    {" 2.8", kNo, " 2.9", kNo}, {" 2.1", kNo, " 2.2", kNo},         {" 2.2", kNo, " 2.3", kNo},
    {" 1.0", kNo, " 1.2", kNo}, {" 1.9", kNo, " 1.9", kNo},         {" 2.4", kNo, " 2.6", kNo},
    {" 1.6", kNo, " 1.7", kNo}, {" 2.1", kNo, " 2.1", kNo},         {" 2.2", kNo, " 2.4", kNo},
    {" 1.9", kNo, " 2.0", kNo}, {" 0.0", kNo, " 0.1", kNo},         {" 2.0", kNo, " 2.1", kNo},
    {" 0.8", kNo, " 0.9", kNo}, {" 1.9", kNo, " 2.1", kNo},         {" 1.3", kNo, " 1.3", kNo},
    {" 2.4", kNo, " 2.5", kNo}, {" 1.7", kNo, " 2.2", kNo},         {" 1.2", kNo, " 1.3", kNo},
    {" 2.5", kNo, " 2.6", kNo},
};

// A non-empty text is kept as is and the number ignored; an empty text marks a number entry. text
// is read at index 0, so it must point at a string.
MagEntry MakeMag(const char *text, double number) {
  MagEntry m;
  if (text[0] == '\0') {
    m.IsNumber = true;
    m.Number = number;
  } else {
    m.Text = text;
  }
  return m;
}

// The Earth's longitude of a light-time pass, one turn removed only when |L| > 2 pi.
double ReduceLongitude(double L, double twoPi) {
  // Reduced to 0..2pi by floor only past one turn: L = 7.0 gives 7.0 - 6.283 = 0.717, L = -7.0
  // gives -7.0 + 2 * 6.283 = 5.566, but L = -1.0 stays -1.0.
  if (std::fabs(L) > twoPi) L = L - twoPi * std::floor(L / twoPi);
  return L;
}

}  // namespace

// A number entry is formatted with one decimal, so -0.7 shows "-0.7"; Stars1 reads this same text
// back as the star's magnitude value.
std::string MagEntry::Shown() const { return IsNumber ? numtext::Format(Number, "0.0") : Text; }

// AltAz reads the latitude from s.DRL and the longitude from s.Alt.DRLo, so the position must be
// set here before any body pass.
void SetPosition(PlannerState &s, const LatLongResult &pos) {
  s.DRL = pos.DRL;
  s.Alt.DRLo = pos.DRLo;
}

// The three almanac steps run in this order on s.Inst. Obliquity, nutation and Aries are left to
// ComputeBodies.
void PlannerInstant(PlannerState &s, const almanac::ZoneDateInput &zone, int32_t zt) {
  almanac::GreenwichPlanner(s.Inst, zone, zt);
  almanac::Delta_T(s.Inst);
  almanac::JulianPlanner(s.Inst);
}

// The LHA is GHA Aries less the DR longitude less the body's RA, all in degrees. A west longitude
// is positive, so it lowers the LHA. The altitude is atan(sn / sqrt(1 - sn^2)), which is the
// arcsine of sn.
void AltAz(PlannerState &s, almanac::PlannerRun run, ZnRounding rounding) {
  // The local hour angle, latitude and declination, radians.
  const double lha = (s.Earth.GHAAries - s.Alt.DRLo - s.Place.RA) * kRadPerDeg;
  const double lat = s.DRL * kRadPerDeg, dec = s.Place.Dec * kRadPerDeg;
  // The altitude. A body in the zenith can give s a hair above 1: the root then takes 0.
  const double sn = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha);
  const double rootH = numtext::SquareRoot(std::fmax(0.0, 1.0 - sn * sn));
  // kTiny keeps the divisor above 0 when sn is 1, so a body in the zenith gives an altitude just
  // under 90 degrees instead of a division by zero.
  s.HcRad = std::atan(numtext::Divide(sn, rootH + kTiny));
  // Below the horizon: no azimuth, but in the twilight run.
  if (s.HcRad < 0.0 && !run.Twilight) {
    // -1 fails every caller's HcRound > 0 test. ZnTenth and ZnRound keep the previous body's
    // values.
    s.HcRound = -1;
    return;
  }
  // The cosine of the azimuth angle, its divisor kept from 0 and the cosine within +-1.
  double k = std::cos(s.HcRad) * std::cos(lat);
  // cos(Hc) * cos(lat) goes to 0 for a body in the zenith or an observer at a pole, and the floor
  // keeps the division finite there.
  if (k < kTiny) k = kTiny;
  double c = numtext::Divide(std::sin(dec) - std::sin(lat) * sn, k);
  if (c < -1.0) c = -1.0;
  if (c > 1.0) c = 1.0;
  // The azimuth from north: 360 less the angle where the body is west of the meridian (the
  // hour angle's sine positive).
  double Z = ArcCosTinyChecked(c);
  // For example, an LHA of 30 degrees has a positive sine, so an angle Z of 60 degrees becomes Zn
  // = 300.
  if (std::sin(lha) > 0.0) Z = 2.0 * kPi - Z;
  const double Zn = Deg(Z);
  // The altitude and the azimuth rounded.
  s.HcRound = numtext::ToInteger<int16_t>(numtext::RoundHalfUp(Deg(s.HcRad)));
  s.ZnTenth = numtext::RoundHalfUp(Zn, 1);
  // With Tenth, ZnRound equals ZnTenth; otherwise it is Zn rounded to a whole degree.
  s.ZnRound = rounding == ZnRounding::Tenth ? s.ZnTenth : numtext::RoundHalfUp(Zn);
}

void GHADec(PlannerState &s) {
  // at() requires SSIndex in 0..6; SolarSystem sets it from the body code before each call.
  SSValues &v = s.SS.at(static_cast<std::size_t>(s.SSIndex));
  const double RA = s.Place.RA, Dec = s.Place.Dec;
  // SHA is not reduced, so an RA of 0 gives an SHA of 360.
  v.SHA = 360.0 - RA;
  v.GHA = s.Earth.GHAAries - RA;
  if (v.GHA >= 360.0 || v.GHA < 0.0) v.GHA = v.GHA - 360.0 * Int(v.GHA / 360.0);
  v.SHA = numtext::RoundHalfUp(v.SHA, 1);
  // The degrees and minutes are split from the unrounded RA, while v.RA is rounded separately to
  // 0.1.
  const numtext::DegMin ra = numtext::SplitFloor(RA);
  v.RADeg = ra.deg;
  v.RAMin = ra.min;
  v.RA = numtext::RoundHalfUp(RA, 1);
  // A declination of exactly 0 gets a blank name.
  v.DecName = Dec > 0.0 ? "N" : (Dec < 0.0 ? "S" : " ");
  v.Dec = numtext::RoundHalfUp(std::fabs(Dec), 1);
  const numtext::DegMin gha = numtext::SplitFloor(v.GHA);
  v.GHADeg = gha.deg;
  v.GHAMin = gha.min;
  // A GHA just under 360 whose minutes carry to a full degree comes out as 360 and is shown as 0.
  if (v.GHADeg == 360.0) v.GHADeg = 0.0;
}

void MoonIllumination(PlannerState &s, double T) {
  const almanac::MoonSeriesValues m = almanac::MoonSeries(T);
  const double D = m.D, M = m.M, Mp = m.Mp;
  // The phase angle i, in degrees, comes from the Moon series' D, M and Mp. The sines take these
  // directly and D is passed through Deg, so the series gives them in radians.
  const double i = 180.0 - Deg(D) - 6.289 * std::sin(Mp) + 2.1 * std::sin(M) -
                   1.274 * std::sin(2.0 * D - Mp) - 0.658 * std::sin(2.0 * D) -
                   0.214 * std::sin(2.0 * Mp) - 0.11 * std::sin(D);
  // The illuminated fraction (1 + cos i) / 2: an i of 0 gives 1 (100%), 90 gives 0.5 (50%), and
  // 180 gives 0.
  s.MoonFraction = (1.0 + std::cos(Rad(i))) / 2.0;
  s.MoonPercent = static_cast<int>(numtext::RoundHalfUp(100.0 * s.MoonFraction));
}

std::string MagnitudeText(double m) {
  // Both 0.0 and -0.0 compare equal to 0 and take this text.
  if (m == 0.0) return " 0.0";
  // Adding 10.01 gives |m| a two-digit whole part, so the fixed three-character slice falls on the
  // units digit, the point and the tenth. The extra 0.01 keeps a value held just under its tenth,
  // such as 1.2, from losing it.
  const std::string digits = numtext::Str(std::fabs(m) + 10.01).substr(2, 3);
  return (m > 0.0 ? " " : "-") + digits;
}

void PlanetMagnitude(PlannerState &s, double tFirstPass, double tLastPass) {
  const int body = s.Place.PlannerBody;
  // The B table below is indexed by body - kVenus, so only the four planet codes may reach it.
  if (!almanac::planner_body::IsPlanet(body))
    throw numtext::ComputationFault("PlanetMagnitude: not a planet");
  // The geocentric rectangular ecliptic coordinates of the last light-time pass: the
  // planet at tau of that pass (the T PlanetsPlanner returned), the Earth of the first pass.
  double (*const B[4])(double) = {series::VenusB, series::MarsB, series::JupiterB, series::SaturnB};
  // T in Julian centuries divided by 10 gives tau in Julian millennia, the argument the series
  // take.
  const double tau3 = tLastPass / 10.0, tau1 = tFirstPass / 10.0;
  const double Lh = s.Place.HelL, r = s.Place.HelR,
               Bh = B[body - almanac::planner_body::kVenus](tau3);
  const double L0 = ReduceLongitude(series::EarthL(tau1), 2.0 * kPi);
  const double B0 = s.Place.EarthHelB, R0 = s.Place.EarthHelR;
  // Geocentric x, y and z: the planet's heliocentric rectangular place less the Earth's, each from
  // longitude, latitude and radius.
  const double x = r * std::cos(Bh) * std::cos(Lh) - R0 * std::cos(B0) * std::cos(L0);
  const double y = r * std::cos(Bh) * std::sin(Lh) - R0 * std::cos(B0) * std::sin(L0);
  const double z = r * std::sin(Bh) - R0 * std::sin(B0);
  const double delta = s.Place.Delta, beta = s.Place.Beta;
  // The phase angle (Sun, planet, Earth), degrees, from its cosine.
  const double cosi = numtext::Divide(
      std::cos(beta) * std::cos(Lh) * x + std::cos(beta) * std::sin(Lh) * y + std::sin(beta) * z,
      delta);
  // A cosine at or beyond +-1 gives q of 0 or less, and kTiny keeps the root and the division
  // finite.
  double q = 1.0 - cosi * cosi;
  if (q <= 0.0) q = kTiny;
  // 90 + atan(-c / sqrt(1 - c^2)) equals arccos c in degrees: c = 1 gives about 0, c = 0 gives 90,
  // and c = -1 gives about 180.
  s.PhaseAngle = 90.0 + Deg(std::atan(numtext::Divide(-cosi, std::sqrt(q))));
  // The magnitude by the planet's formula: the one for 1984 and later, or the earlier one.
  const double i = s.PhaseAngle;
  // 5 log10(r * delta) is the distance term that every planet's formula adds.
  const double L = 5.0 * std::log10(numtext::Finite(r * delta));
  const bool recent = s.Inst.GYear >= 1984;
  // Saturn's formula takes the sine of a fixed 17 degrees rather than a value of date.
  const double s17 = std::sin(Rad(17.0));
  double V = 0;
  switch (body) {
    // Codes 60, 61 and 62 are Venus, Mars and Jupiter by the BodyNames order; any other planet
    // code takes the Saturn formula.
    case 60:
      V = recent ? -4.40 + L + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i
                 : -4.00 + L + 0.01322 * i + 0.0000004247 * i * i * i;
      break;
    case 61: V = recent ? -1.52 + L + 0.016 * i : -1.30 + L + 0.01486 * i; break;
    case 62: V = recent ? -9.40 + L + 0.005 * i : -8.93 + L; break;
    default: V = (recent ? -8.88 : -8.68) + L + 0.044 * i - 2.60 * s17 + 1.25 * s17 * s17; break;
  }
  // The magnitude to 0.1 as the list prints it.
  const double m = numtext::RoundHalfUp(numtext::Finite(V), 1);
  // MagnitudeText never returns an empty text, so the planet's entry is always stored as text and
  // shown as it is.
  s.MagTexts[static_cast<std::size_t>(body)] = MakeMag(MagnitudeText(m).c_str(), 0);
}

void SetStarMagnitudes(PlannerState &s) {
  // Years up to 2005 take the earlier column, and 2006 on the later one.
  const bool later = s.Inst.GYear > 2005;
  // Only the star entries 0..57 are set here; SolarSystem fills the Sun, Moon and planet entries
  // on every pass.
  for (std::size_t k = 0; k < 58; ++k) {
    const StarMag &e = kStarMags[k];
    s.MagTexts[k] = later ? MakeMag(e.From2006, e.Number2006) : MakeMag(e.Until2005, e.Number2005);
  }
}

void AddToList(PlannerState &s, VisibleList &list) {
  // The capacities are 27, 34 and 6 for First, Second and Third; a full list throws rather than
  // dropping the body.
  if (list.Entries.size() >= list.Capacity)
    throw numtext::ComputationFault("visible-body list is full");
  // The entry takes the name and magnitude of Place.PlannerBody and the Zn and Hc of the last
  // AltAz, so it must follow AltAz for that same body.
  const auto body = static_cast<std::size_t>(s.Place.PlannerBody);
  ListEntry e;
  e.Name = BodyNames.at(body);
  e.Mag = s.MagTexts.at(body);
  e.Zn = s.ZnRound;
  e.Hc = s.HcRound;
  list.Entries.push_back(e);
}

void SolarSystem(PlannerState &s, almanac::PlannerRun run) {
  // Only First is cleared here; Stars1 clears Second and Third and then appends its bright stars
  // to First, so SolarSystem must run before it.
  s.First.Entries.clear();
  namespace b = almanac::planner_body;
  // The T the next planet's first light-time pass takes: the instant's for Venus, then the
  // light-time T of the planet before it.
  double tFirstPass = s.Inst.T;
  for (int body = b::kSun; body <= b::kSaturn; ++body) {
    s.Place.PlannerBody = static_cast<int16_t>(body);
    if (body == b::kSun) {
      almanac::SunPlanner(s.Inst, s.Earth, s.Place, run);
      // The Sun carries a fixed magnitude text.
      s.MagTexts[b::kSun] = MakeMag("-26.8", 0);
    } else if (body == b::kMoon) {
      almanac::MoonPlanner(s.Inst, s.Earth, s.Place);
      MoonIllumination(s, s.Inst.T);
      // For example, a MoonPercent of 87 gives "87% ill.".
      s.MagTexts[b::kMoon] = MakeMag((std::to_string(s.MoonPercent) + "% ill.").c_str(), 0);
    } else {
      // PlanetsPlanner returns the planet's light-time T. That T feeds the magnitude and becomes
      // the next planet's first pass.
      const double tLightTime = almanac::PlanetsPlanner(s.Inst.JD, tFirstPass, s.Earth, s.Place);
      PlanetMagnitude(s, tFirstPass, tLightTime);
      tFirstPass = tLightTime;
    }
    // SSIndex must be set before GHADec, which files the values at that index.
    s.SSIndex = b::SolarSystemIndex(body);
    GHADec(s);
    AltAz(s, run, ZnRounding::Degree);
    // Every solar-system body above the horizon joins First, whatever its magnitude.
    if (s.HcRound > 0) AddToList(s, s.First);
  }
  s.Place.PlannerBody = b::kCount;  // as the loop leaves it
}

void Stars1(PlannerState &s, almanac::PlannerRun run) {
  // First is kept, since it already holds the solar-system bodies.
  s.Second.Entries.clear();
  s.Third.Entries.clear();
  for (int body = almanac::planner_body::kPolaris; body <= almanac::planner_body::kLastStar;
       ++body) {
    s.Place.PlannerBody = static_cast<int16_t>(body);
    almanac::Stars2(s.Inst, s.Earth, s.Place);
    AltAz(s, run, ZnRounding::Degree);
    // Single-precision step: the magnitude shown is rounded to a single and compared with the
    // class limits as singles.
    s.MagValue =
        static_cast<float>(numtext::Val(s.MagTexts[static_cast<std::size_t>(body)].Shown()));
    if (s.HcRound > 0) {
      // For example, Sirius at -1.5 joins First, Dubhe at 1.8 joins Second, and Acamar at 3.2
      // joins Third.
      if (s.MagValue < 1.55f) AddToList(s, s.First);
      if (s.MagValue > 1.55f && s.MagValue < 2.55f) AddToList(s, s.Second);
      if (s.MagValue > 2.55f) AddToList(s, s.Third);
    }
  }
  s.Place.PlannerBody = almanac::planner_body::kSun;
}

}  // namespace planner
