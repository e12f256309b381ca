#include "sight/core/reduction.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "almanac/increments.h"
#include "almanac/moon.h"
#include "almanac/planets.h"
#include "almanac/polaris.h"
#include "almanac/stars.h"
#include "almanac/sun.h"
#include "almanac/time_scales.h"
#include "numtext/bounds.h"
#include "numtext/numtext.h"
#include "sight/core/boxes.h"
#include "sight/core/rounding.h"
#include "sight/core/sight_form.h"

namespace sight {

using numtext::Val;

PolarisReduction ParsePolarisReduction(std::string_view text) {
  if (text == kPolarisLatitude) return PolarisReduction::Latitude;
  if (text == kPolarisFull) return PolarisReduction::Full;
  throw std::invalid_argument("no Polaris reduction is named \"" + std::string(text) + "\"");
}

int SightBodyNumber(const SightInputs &in) {
  namespace b = almanac::sight_body;
  int body = in.BodyItem;
  if (in.Limb == almanac::Limb::Upper) {
    if (body == b::kSunLowerLimb) body = b::kSunUpperLimb;
    if (body == b::kMoonLowerLimb) body = b::kMoonUpperLimb;
  }
  return body;
}

bool LimbHorizonCaution(int bodyNumber, almanac::Limb limb, almanac::Horizon horizon) {
  if (!almanac::sight_body::HasLimbs(bodyNumber)) return false;
  if (limb == almanac::Limb::Center)
    return horizon == almanac::Horizon::Natural || horizon == almanac::Horizon::DipShort;
  return horizon == almanac::Horizon::Bubble;
}

namespace {

bool DRLatTyped(const SightInputs &in) { return !(in.LDegText.empty() && in.LMinText.empty()); }

// The law-of-cosines box of a finished reduction.
LocBoxInput LocBoxOf(const SightInputs &in, const SightState &s) {
  const almanac::HourlyValues &h = s.Hours;
  const almanac::AltCorrections &ac = s.Alt;
  return {.LHA = h.LHA,
          .LHADeg = static_cast<double>(h.LHADeg),
          .LHAMin = h.LHAMin,
          .LDegText = in.LDegText,
          .LatMinText = s.LMinStr,
          .LName = in.LName,
          .Lat = s.Lat,
          .TotDE = h.TotDE,
          .TotDEDeg = static_cast<double>(h.TotDEDeg),
          .TotDEMin = h.TotDEMin,
          .Loc = s.Loc,
          .Ho = ac.Ho,
          .HoDeg = ac.HoDeg,
          .HoMin = ac.HoMin,
          .EP = s.EP};
}

// The Polaris box of a latitude by Polaris.
PolarisBoxInput PolarisBoxOf(const SightInputs &in, const SightState &s) {
  return {.Corr = s.PolarisCorr,
          .Latitude = s.PolarisLat,
          .Ho = s.Alt.Ho,
          .HoDeg = s.Alt.HoDeg,
          .HoMin = s.Alt.HoMin,
          .ZN = s.Loc.ZN,
          .DRLatTyped = DRLatTyped(in),
          .LDegText = in.LDegText,
          .LMinText = in.LMinText,
          .LName = in.LName,
          .LoDegText = in.LoDegText,
          .LoMinText = in.LoMinText,
          .LoName = in.LoName};
}

// What a Save for Fix stores of a reduction.
SightSnapshotInput SnapshotInputOf(const SightInputs &in, const SightState &s) {
  return {.ZTh = s.Inst.ZTh,
          .ZTm = s.Inst.ZTm,
          .ZTs = s.Inst.ZTs,
          .ZoneMidnight = almanac::UTSeconds(s.Inst) - s.Inst.ZTDaySec,
          .ZN = s.Loc.ZN,
          .Intercept = s.Loc.Intercept,
          .BodyName = in.BodyName,
          .Lat = s.Lat,
          .DRLo = s.Alt.DRLo,
          .LDegText = in.LDegText,
          .LMinText = in.LMinText,
          .LoDegText = in.LoDegText,
          .LoMinText = in.LoMinText,
          .LName = in.LName,
          .LoName = in.LoName,
          .TotGHA = s.Hours.TotGHA,
          .SightDec = s.Hours.SightDec,
          .Ho = s.Alt.Ho};
}

// One reduction: the inputs (a working copy, since a dip-short distance beyond the horizon
// turns the horizon to natural for the rest of the reduction), the records and the result.
struct Reducer {
  // The sight's own instant, or the almanac page's.
  using Pass = almanac::Pass;

  SightInputs in;
  SightState &s;
  ReduceResult &r;
  almanac::AltitudeControls alt;

  Reducer(const SightInputs &inputs, SightState &state, ReduceResult &result)
      : in(inputs), s(state), r(result), alt(AltitudeControlsOf(inputs)) {}

  // The records of the sight: its instant (watch, zone and Greenwich time, Julian dates), the
  // body's apparent place, the almanac-page values (hourly GHA and Dec, their totals, LHA) and the
  // corrections that take the sextant altitude to Ho.
  almanac::AlmanacInstant &instant() { return s.Inst; }
  almanac::ApparentPlace &bodyPlace() { return s.Place; }
  almanac::HourlyValues &pageValues() { return s.Hours; }
  almanac::AltCorrections &altitudeCorrections() { return s.Alt; }
  int body() const { return s.Place.BodyNumber; }
  bool star() const { return almanac::sight_body::IsStar(body()); }
  bool planet() const { return almanac::sight_body::IsPlanet(body()); }
  bool moon() const { return almanac::sight_body::IsMoon(body()); }
  bool sun() const { return almanac::sight_body::IsSun(body()); }

  almanac::ZoneDateInput ZoneDate() const {
    almanac::ZoneDateInput z;
    z.Date = {in.DayText, in.Month, in.YearText};
    z.ZDh = in.ZDhText;
    z.ZDManual = in.ZD == ZDMode::Manual;
    z.ZDm = in.ZDmText;
    z.DST = in.DST;
    return z;
  }

  // The DR position as typed, read once for the reduction; a comma in the minutes is a decimal
  // point.
  void DRPosition() {
    s.LMinStr = numtext::CommaToPoint(in.LMinText);
    s.LoMinStr = numtext::CommaToPoint(in.LoMinText);
    s.Lat = numtext::ReadAngle(in.LDegText, s.LMinStr, in.LName == numtext::Hemisphere::S);
    altitudeCorrections().DRLo =
        numtext::ReadAngle(in.LoDegText, s.LoMinStr, in.LoName == numtext::Hemisphere::E);
  }

  // The Julian date (UT) the mean Sun of the time diagram takes for its sidereal time: the
  // instant's, or the hour a planet's place was last worked at.
  double dayJD = 0;

  // Zone time, Greenwich date, Delta T and the Julian dates of the sight (or of the page).
  void Instant(Pass pass) {
    almanac::ZoneTime(instant(), {in.TimeText, in.WEMinText, in.WESecText, in.WE});
    almanac::Greenwich(instant(), ZoneDate(), body(), pass);
    almanac::Delta_T(instant());
    almanac::Julian(instant(), body(), pass);
    dayJD = instant().JD;
  }

  // Nutation and obliquity at T, Julian centuries of TT.
  void EarthAt(double T) {
    almanac::Nutation(T, s.Earth);
    almanac::Obliquity(T, s.Earth);
  }

  // The body's place (the Sun, the Moon or a planet) at an hour: T, Julian centuries of TT,
  // and JD, its Julian date (UT), from which the planets' series work. Returns the T the hour's
  // sidereal time takes: the hour's own, or a planet's at its light-time instant.
  double Place(double T, double JD) {
    if (moon()) {
      almanac::Moon(T, s.Earth, bodyPlace());
      return T;
    }
    if (sun()) {
      almanac::Sun(T, s.Earth, bodyPlace());
      return T;
    }
    dayJD = JD;
    return almanac::Planets(JD, s.Earth, bodyPlace());
  }

  // A star's place at the instant and its hour angles there (the sidereal time at the T the
  // place was precessed to).
  void StarHourAngles() {
    const double T = almanac::Stars(instant(), s.Earth, bodyPlace());
    almanac::HourAngles(instant().JD, T, s.Earth, bodyPlace(), pageValues(), altitudeCorrections());
  }

  // The page pass keeps the SHA of the hour angles just worked as the page's.
  void KeepPageSHA() { pageValues().SHAPg = {bodyPlace().SHADeg, bodyPlace().SHAMin}; }

  // The corrections from hs to Ho with the parallax in altitude `pa` (arcmin) into `ac`: the
  // record's own, or a copy for a value a later step needs.
  void AltitudeCorrection(double pa, almanac::AltCorrections &ac) {
    const almanac::AltitudeResult res =
        almanac::AltitudeCorrection(alt, instant(), bodyPlace(), ac, pa);
    if (res.DsBeyondHorizon) {
      // The natural horizon is used from here on, as the window now shows it.
      r.Warnings.push_back({Warning::Kind::DsBeyondHorizon, kDsBeyondHorizonMessage});
      in.Horizon = almanac::Horizon::Natural;
      in.DsDistText.clear();
      alt = AltitudeControlsOf(in);
    }
  }

  // The law of cosines for Ho as `ac` gives it.
  LocResult LawOfCosinesAt(const almanac::AltCorrections &ac) {
    LocInput li;
    li.LHA = pageValues().LHA;
    li.TotDE = pageValues().TotDE;
    li.TotDEDeg = pageValues().TotDEDeg;
    li.TotDEMin = pageValues().TotDEMin;
    li.Lat = s.Lat;
    li.LatChosen = in.LName == numtext::Hemisphere::S ? LatName::South : LatName::North;
    li.HoDeg = ac.HoDeg;
    li.HoMin = ac.HoMin;
    li.BodyNumber = body();
    li.PolarisFullReduction = in.Polaris == PolarisReduction::Full;
    return sight::LawOfCosines(li);
  }

  void LawOfCosines() {
    s.Loc = LawOfCosinesAt(altitudeCorrections());
    pageValues().SightDec = s.Loc.LoCDec;
  }

  void EstimatedPosition() {
    s.EP = sight::EstimatedPosition({s.Loc.Intercept, s.Loc.ZN, s.Lat, altitudeCorrections().DRLo,
                                     in.Polaris == PolarisReduction::Latitude});
  }

  // The almanac options of the increments: a star's values are the page's in a page run.
  almanac::IandCControls IandCOptions(Pass pass) const {
    return {in.PlanetsValues, in.SunValues,
            pass == Pass::Page ? in.StarsValues : almanac::AlmanacValues::Accurate};
  }

  // Latitude by the altitude of Polaris, with the Pole Star tables' a-values.
  void LatByPolaris() {
    // The latitude works at the time of the sight: no almanac page.
    almanac::PolarisMeans(static_cast<int16_t>(Val(in.YearText)), instant(), s.Earth, bodyPlace(),
                          pageValues(), altitudeCorrections());
    Instant(Pass::Sight);
    const double T = almanac::Stars(instant(), s.Earth, bodyPlace());
    pageValues().DecHr = bodyPlace().Dec;
    almanac::HourAngles(instant().JD, T, s.Earth, bodyPlace(), pageValues(), altitudeCorrections());

    PolarisInput pi;
    pi.PolSHAMean = bodyPlace().PolSHAMean;
    pi.PolDecMean = bodyPlace().PolDecMean;
    pi.GHAAries = s.Earth.GHAAries;
    pi.SHA = bodyPlace().SHA;
    pi.Dec = bodyPlace().Dec;
    pi.DRLo = altitudeCorrections().DRLo;
    pi.Lat = s.Lat;
    pi.DRLatTyped = DRLatTyped(in);
    pi.Ho = altitudeCorrections().Ho;
    s.PolarisCorr = PolarisCorrection(pi);

    StarHourAngles();
    almanac::Obliquity(instant().THr, s.Earth);
    almanac::Nutation(instant().THr, s.Earth);
    almanac::HourAnglesHour(instant().JDHr, instant().THr, s.Earth, bodyPlace(), pageValues());
    pageValues().GHAHr = pageValues().GHAHour;
    almanac::IandC(IandCOptions(Pass::Sight), instant(), bodyPlace(), altitudeCorrections(),
                   pageValues());
    AltitudeCorrection(0, altitudeCorrections());  // no parallax
    LawOfCosines();

    s.PolarisLat = PolarisLatitude(altitudeCorrections().HoDeg, altitudeCorrections().HoMin,
                                   s.PolarisCorr.PolarisCorr, s.Lat);
    EstimatedPosition();
  }

  // The whole hour of the sight (UT to the hour) or the next one; and whether the values are
  // the almanac page's (the page pass) or the sight's own.
  enum class PageHour { Whole, Next };

  // The almanac's values at one whole hour: the Earth's angles at that hour, the body's place
  // there (a star keeps the place it has), its declination into `dec` and its hourly GHA into
  // `gha`. The sight's own pass keeps the Moon's HP of the hour nearer the sight (the whole hour
  // before half past). Returns the T (Julian centuries) the hour's sidereal time took.
  double AtHour(PageHour hour, Pass pass, double &dec, double &gha) {
    const bool next = hour == PageHour::Next;
    const double T = next ? instant().TNext : instant().THr;
    const double JD = next ? instant().JDNext : instant().JDHr;
    EarthAt(T);
    double siderealT = T;
    if (!star()) {
      siderealT = Place(T, JD);
      if (pass == Pass::Sight && moon() && (next ? instant().UTm >= 30 : instant().UTm < 30))
        bodyPlace().HPMoon = bodyPlace().HP;
    }
    dec = bodyPlace().Dec;
    almanac::HourAnglesHour(JD, siderealT, s.Earth, bodyPlace(), pageValues());
    gha = pageValues().GHAHour;
    return siderealT;
  }

  // One run of the reduction: the almanac page's own values first where the sight takes its
  // figures from the page, then the sight's own instant, hours, increments and altitude.
  void Run(bool pageMode) {
    if (pageMode) PageValues();
    SightInstant();
    SightHours();
    Increments(pageMode ? Pass::Page : Pass::Sight);
    ObservedAltitude();
  }

  // The page pass: the values the almanac page prints for the middle day of its three, at 12h
  // UT (a star's declination and SHA, the hourly declination and GHA of the Sun or a planet, and
  // a planet's v from those GHAs).
  void PageValues() {
    Instant(Pass::Page);
    if (star()) {
      const double T = almanac::Stars(instant(), s.Earth, bodyPlace());
      pageValues().DecPgStar = bodyPlace().Dec;
      almanac::HourAngles(instant().JD, T, s.Earth, bodyPlace(), pageValues(),
                          altitudeCorrections());
      KeepPageSHA();
    } else if (sun() || planet()) {
      AtHour(PageHour::Whole, Pass::Page, pageValues().DecPgHr, pageValues().GHAPgHr);
      AtHour(PageHour::Next, Pass::Page, pageValues().DecPgNext, pageValues().GHAPgNext);
      if (planet()) almanac::PageV(pageValues());
    }
  }

  // The sight's own instant, and a star's place and hour angles there.
  void SightInstant() {
    Instant(Pass::Sight);
    if (star()) {
      const double T = almanac::Stars(instant(), s.Earth, bodyPlace());
      almanac::HourAngles(instant().JD, T, s.Earth, bodyPlace(), pageValues(),
                          altitudeCorrections());
    }
  }

  // The body's declination and GHA at the whole hour as the almanac works them, and at the next
  // hour; the figures the form takes for the hour (DecHr, GHAHr) add what the page adds to them.
  void SightHours() {
    double decAtHour = 0, ghaAtHour = 0;
    const double hourT = AtHour(PageHour::Whole, Pass::Sight, decAtHour, ghaAtHour);
    double decHr = decAtHour, ghaHr = ghaAtHour;
    if (VenusPhaseOnPage()) {
      VenusPhase(hourT);
      ghaHr = ghaAtHour + bodyPlace().VPhGHA / 60.0;
      decHr = decAtHour + bodyPlace().VPhDec / 60.0;
    }
    if (!star()) AtHour(PageHour::Next, Pass::Sight, pageValues().DecNext, pageValues().GHANext);
    if (sun() && in.SunValues == almanac::AlmanacValues::Page)
      ghaHr = SunPageGHA(ghaAtHour, pageValues().GHANext);
    pageValues().DecHr = decHr;
    pageValues().GHAHr = ghaHr;
  }

  // Whether the page's figures of Venus carry the correction for its phase (the page values of a
  // year the almanac printed them with it).
  bool VenusPhaseOnPage() const {
    return in.PlanetsValues == almanac::AlmanacValues::Page &&
           body() == almanac::sight_body::kVenus && (s.Inst.GYear < 1952 || s.Inst.GYear > 1984);
  }

  // The page's correction for the phase of Venus, from the Sun at Venus' light-time instant of
  // the hour (hourT, Julian centuries of TT).
  void VenusPhase(double hourT) {
    const almanac::SunPlace sunAtVenus = almanac::SunforVenus(hourT, s.Earth);
    bodyPlace().SunRAV = sunAtVenus.RA;
    bodyPlace().SunDecV = sunAtVenus.Dec;
    almanac::VenusPhaseCorrection(bodyPlace());
  }

  // The page's hourly GHA of the Sun (degrees), adjusted so that v may be ignored: the GHA at the
  // hour less half the hour's shortfall of 15 degrees.
  static double SunPageGHA(double ghaAtHour, double ghaNext) {
    double change = ghaNext - ghaAtHour;
    if (change < 0) change += 360.0;
    return ghaAtHour - (15.0 - change) / 2.0;
  }

  // The increments and corrections to the total GHA, LHA and declination: a planet's page values
  // keep the page's v and d.
  void Increments(Pass run) {
    if (planet() && in.PlanetsValues == almanac::AlmanacValues::Page)
      almanac::IandCP(IandCOptions(run), instant(), bodyPlace(), altitudeCorrections(),
                      pageValues());
    else
      almanac::IandC(IandCOptions(run), instant(), bodyPlace(), altitudeCorrections(),
                     pageValues());
  }

  // Ho with the parallax in altitude, and the law of cosines from it.
  void ObservedAltitude() {
    AltitudeCorrection(ParallaxInAltitude(), altitudeCorrections());
    LawOfCosines();
  }

  // The parallax in altitude (arcmin) at the altitude corrected for all else: HP cos h, the
  // Moon's HP the one of the hour nearer the sight; the Moon's then takes the Earth's
  // oblateness at the azimuth that a reduction with HP cos h gives.
  double ParallaxInAltitude() {
    almanac::AltCorrections without = altitudeCorrections();
    AltitudeCorrection(0, without);
    const double hh = (without.ha + without.TotCorrNoPA) / 60.0;  // degrees
    const double hp = moon() ? bodyPlace().HPMoon : bodyPlace().HP;
    const double spherical = hp * std::cos(Rad(hh));
    altitudeCorrections().PASpherical = spherical;
    if (!moon()) return spherical;

    almanac::AltCorrections withSpherical = altitudeCorrections();
    AltitudeCorrection(spherical, withSpherical);
    return MoonParallax(spherical, hh, LawOfCosinesAt(withSpherical).ZN);
  }

  // The Moon's parallax in altitude (arcmin, not below 0) on the oblate Earth, from HP cos h
  // (`spherical`, arcmin) at the altitude hh and azimuth zn (degrees): 0.192' = 0.0032 degree.
  double MoonParallax(double spherical, double hh, double zn) const {
    const double sinLat = std::sin(Rad(s.Lat));
    const double pa = spherical - 0.192 * sinLat * sinLat * std::cos(Rad(hh)) +
                      0.192 * std::sin(Rad(2.0 * s.Lat)) * std::cos(Rad(zn)) * std::sin(Rad(hh));
    return pa < 0 ? 0 : pa;
  }

  void Stop(ReduceStop stop, const char *message) {
    r.Stop = stop;
    r.StopMessage = message;
  }

  // The reduction: the checks that stop it, the warnings that let it go on, the DR, then latitude
  // by Polaris or the intercept.
  void Reduce() {
    if (Refused()) return;
    RangeWarnings();
    bodyPlace().BodyNumber = SightBodyNumber(in);
    DRPosition();
    if (body() == almanac::sight_body::kPolaris && in.Polaris == PolarisReduction::Latitude)
      PolarisLatitudeSight();
    else
      InterceptSight();
  }

  // A date that does not exist (or lies outside the years a date takes, 1901 to 2099), an
  // off-the-arc reading of 0 degrees and a dip-short horizon without distance stop the reduction
  // with their message.
  bool Refused() {
    const almanac::DateInput date{in.DayText, in.Month, in.YearText};
    instant().DateInvalidFlag = false;
    const almanac::DateCheck check = almanac::CheckDate(instant(), date);
    const double year = Val(in.YearText);
    if (check != almanac::DateCheck::Valid || year < numtext::kFirstYear ||
        year > numtext::kLastYear) {
      instant().DateInvalidFlag = false;
      Stop(ReduceStop::InvalidDate, almanac::kInvalidDateMessage);
    } else if (in.IESide == almanac::IndexErrorSide::OffTheArcReading && Val(in.IEDegText) == 0) {
      Stop(ReduceStop::IEReadingZero, kIEReadingZeroMessage);
    } else if (in.Horizon == almanac::Horizon::DipShort && Val(in.DsDistText) == 0) {
      Stop(ReduceStop::DsDistanceZero, kDsDistanceZeroMessage);
    }
    return r.Stop != ReduceStop::None;
  }

  // Temperature and pressure out of range: warned of, and used as typed.
  void RangeWarnings() {
    const double temperature = Val(in.TemperatureText);
    const bool celsius = in.TemperatureUnit == almanac::TemperatureUnit::Celsius;
    if (temperature < -40 || temperature > (celsius ? 55 : 130))
      r.Warnings.push_back({Warning::Kind::TemperatureOutOfRange, kOutOfRangeMessage});
    const double pressure = Val(in.PressureText);
    const bool mbar = in.PressureUnit == almanac::PressureUnit::Millibars;
    if (mbar ? (pressure < 950 || pressure > 1100) : (pressure < 28 || pressure > 32))
      r.Warnings.push_back({Warning::Kind::PressureOutOfRange, kOutOfRangeMessage});
  }

  // Latitude by Polaris: stopped where Ho exceeds the Polaris tables, else printed with the
  // Polaris box (and no Save for Fix).
  void PolarisLatitudeSight() {
    r.PolarisLatitude = true;
    LatByPolaris();
    if (altitudeCorrections().Ho > kPolarisHoLimit) {
      Stop(ReduceStop::PolarisOutOfRange, kPolarisRangeMessage);
      r.ClearOutput = true;
      return;
    }
    // Again: the mean place of Polaris takes the instant the first run worked.
    LatByPolaris();
    PrintForm();
    r.Box = DisplayPolaris(PolarisBoxOf(in, s));
    r.OfferSave = false;
    Publish();
  }

  // The intercept and azimuth: the form, the law-of-cosines box and the time diagram.
  void InterceptSight() {
    using almanac::AlmanacValues;
    const bool pageMode = (planet() && in.PlanetsValues == AlmanacValues::Page) ||
                          (star() && in.StarsValues == AlmanacValues::Page) ||
                          (sun() && in.SunValues == AlmanacValues::Page);
    // Twice: the phase correction of Venus takes the semidiameter the first run leaves.
    Run(pageMode);
    Run(pageMode);

    EstimatedPosition();
    PrintForm();
    r.Box = DisplayLOC(LocBoxOf(in, s));
    r.Diagram = TimeDiagramOf(pageMode);
    r.OfferSave = true;
    Publish();
  }

  // The time diagram. For a body other than the Sun its mean Sun is placed by the hour angles
  // at the sight's instant, which the records keep from then on: the Sun's mean elements at
  // the sight's T, the Earth's angles and hour angles at it (for a star its total GHA and LHA
  // too; the page run keeps their SHA as the page's).
  TimeDiagram TimeDiagramOf(bool pageMode) {
    TimeDiagramBody d;
    d.BodyNumber = body();
    d.DRLo = altitudeCorrections().DRLo;
    d.GHAAries = s.Earth.GHAAries;
    d.LHA = pageValues().LHA;
    if (!sun()) {
      almanac::Sun(instant().T, s.Earth, bodyPlace());
      almanac::HourAngles(dayJD, instant().T, s.Earth, bodyPlace(), pageValues(),
                          altitudeCorrections());
      if (pageMode) KeepPageSHA();
    }
    d.UTHours = instant().UTHours;
    return DisplayTimeDiagram(d);
  }

  // The form; the declination it prints is the one the later steps read.
  void PrintForm() {
    const SightFormFigures figures = SightFormFiguresOf(in, s);
    const SightForm form = DisplaySR(in, s, figures);
    pageValues().TotDE = figures.TotDE;
    r.Form = form.Block;
    r.ShowEqT = form.ShowEqT;
  }

  // The values other windows read, and the snapshot a Save for Fix stores.
  void Publish() {
    r.MeridianDiagram = {s.Lat, s.Loc.Hc, s.Loc.ZN, pageValues().LHA, pageValues().TotDE};
    r.Snapshot = SnapshotSight(SnapshotInputOf(in, s));
  }
};

}  // namespace

ReduceResult ReduceSight(const SightInputs &in, SightState &state) {
  ReduceResult r;
  Reducer(in, state, r).Reduce();
  return r;
}

}  // namespace sight
