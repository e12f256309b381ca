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

almanac::AltitudeControls AltitudeControlsOf(const SightInputs &in) {
  return almanac::AltitudeControlsFromTexts(in);
}

namespace {

// One reduction: the inputs (a working copy, since a dip-short distance beyond the horizon
// turns the horizon to natural for the rest of the reduction), the records and the result.
struct Reducer {
  SightInputs in;
  SightState &s;
  ReduceResult &r;
  almanac::AltitudeControls alt;

  Reducer(const SightInputs &inputs, SightState &state, ReduceResult &result)
      : in(inputs), s(state), r(result), alt(AltitudeControlsOf(inputs)) {}

  almanac::AlmanacInstant &t() { return s.Inst; }
  almanac::ApparentPlace &a() { return s.Place; }
  almanac::HourlyValues &h() { return s.Hours; }
  almanac::AltCorrections &ac() { return s.Alt; }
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

  // The DR position as typed; a comma in the minutes is a decimal point.
  void LatLong() {
    s.LMinStr = numtext::CommaToPoint(in.LMinText);
    s.LoMinStr = numtext::CommaToPoint(in.LoMinText);
    s.Lat = numtext::ReadAngle(in.LDegText, s.LMinStr, in.LName == numtext::Hemisphere::S);
    ac().DRLo = numtext::ReadAngle(in.LoDegText, s.LoMinStr, in.LoName == numtext::Hemisphere::E);
  }

  // Zone time, Greenwich date, Delta T and the Julian dates of the sight (or of the page).
  void Instant() {
    almanac::ZoneTime(t(), {in.TimeText, in.WEMinText, in.WESecText, in.WE});
    almanac::Greenwich(t(), ZoneDate(), body());
    almanac::Delta_T(t());
    almanac::Julian(t(), body());
  }

  void Hour(double T, double JD) {
    t().T = T;
    t().JDH = JD;
    almanac::Nutation(t(), s.Earth);
    almanac::Obliquity(t(), s.Earth);
  }

  // The body's place at the hour set by Hour (the Sun, the Moon or a planet); the planets'
  // series work from the Julian date of that hour.
  void Place(double JD) {
    if (moon()) {
      almanac::Moon(t(), s.Earth, a());
    } else if (sun()) {
      almanac::Sun(t(), s.Earth, a());
    } else {
      t().JD = JD;
      almanac::Planets(t(), s.Earth, a());
    }
  }

  void AltitudeCorrection() {
    const almanac::AltitudeResult res = almanac::AltitudeCorrection(alt, t(), a(), ac());
    if (res.DsBeyondHorizon) {
      // The natural horizon is used from here on, as the window now shows it.
      r.Warnings.push_back({Warning::Kind::DsBeyondHorizon, kDsBeyondHorizonMessage});
      r.HorizonSetToNatural = true;
      in.Horizon = almanac::Horizon::Natural;
      in.DsDistText.clear();
      alt = AltitudeControlsOf(in);
    }
  }

  void LawOfCosines() {
    LocInput li;
    li.LHA = h().LHA;
    li.TotDE = h().TotDE;
    li.TotDEDeg = h().TotDEDeg;
    li.TotDEMin = h().TotDEMin;
    li.Lat = s.Lat;
    li.LatChosen = in.LName == numtext::Hemisphere::S ? LatName::South : LatName::North;
    li.HoDeg = ac().HoDeg;
    li.HoMin = ac().HoMin;
    li.BodyNumber = body();
    li.PolarisFullReduction = in.Polaris == PolarisReduction::Full;
    s.Loc = sight::LawOfCosines(li);
    h().SightDec = s.Loc.LoCDec;
  }

  void EstimatedPosition() {
    s.EP = sight::EstimatedPosition(
        {s.Loc.Intercept, s.Loc.ZN, s.Lat, ac().DRLo, in.Polaris == PolarisReduction::Latitude});
  }

  almanac::IandCControls IandCOptions() const { return {in.PlanetsValues, in.SunValues}; }

  // Latitude by the altitude of Polaris, with the Pole Star tables' a-values.
  void LatByPolaris() {
    // The latitude works at the time of the sight: no almanac page, and no parallax.
    t().NAModeFlag = false;
    ac().PA = 0;

    almanac::PolarisMeans(static_cast<int16_t>(Val(in.YearText)), t(), s.Earth, a(), h(), ac());
    LatLong();
    Instant();
    almanac::Stars(t(), s.Earth, a());
    h().DecHr = a().Dec;
    almanac::HourAngles(t(), s.Earth, a(), h(), ac());

    PolarisInput pi;
    pi.PolSHAMean = a().PolSHAMean;
    pi.PolDecMean = a().PolDecMean;
    pi.GHAAries = s.Earth.GHAAries;
    pi.SHA = a().SHA;
    pi.Dec = a().Dec;
    pi.DRLo = ac().DRLo;
    pi.Lat = s.Lat;
    pi.DRLatTyped = !(in.LDegText.empty() && in.LMinText.empty());
    pi.Ho = ac().Ho;
    s.PolarisCorr = PolarisCorrection(pi);

    almanac::Stars(t(), s.Earth, a());
    almanac::HourAngles(t(), s.Earth, a(), h(), ac());
    t().JDH = t().JDHr;
    t().T = t().THr;
    almanac::Obliquity(t(), s.Earth);
    almanac::Nutation(t(), s.Earth);
    almanac::HourAnglesHour(t(), s.Earth, a(), h());
    h().GHAHr = h().GHAHour;
    almanac::IandC(IandCOptions(), t(), a(), ac(), h());
    AltitudeCorrection();
    LawOfCosines();

    s.PolarisLat = PolarisLatitude(ac().HoDeg, ac().HoMin, s.PolarisCorr.PolarisCorr, s.Lat);
    EstimatedPosition();
  }

  // One run of the reduction sequence (page pass when asked, then the sight's own pass).
  void Run(bool pageMode) {
    if (pageMode) {
      LatLong();
      Instant();
      if (star()) {
        almanac::Stars(t(), s.Earth, a());
        h().DecPgStar = a().Dec;
        almanac::HourAngles(t(), s.Earth, a(), h(), ac());
      } else if (sun() || planet()) {
        Hour(t().THr, t().JDHr);
        t().JD = t().JDHr;
        Place(t().JDHr);
        h().DecPgHr = a().Dec;
        almanac::HourAnglesHour(t(), s.Earth, a(), h());
        h().GHAHr = h().GHAHour;
        Hour(t().TNext, t().JDNext);
        t().JD = t().JDNext;
        Place(t().JDNext);
        h().DecPgNext = a().Dec;
        almanac::HourAnglesHour(t(), s.Earth, a(), h());
        h().GHANext = h().GHAHour;
        almanac::IandC(IandCOptions(), t(), a(), ac(), h());
      }
    }

    // The sight's own pass.
    t().NAModeFlag = false;
    LatLong();
    Instant();
    if (star()) {
      almanac::Stars(t(), s.Earth, a());
      h().DecHr = a().Dec;
      almanac::HourAngles(t(), s.Earth, a(), h(), ac());
    }
    t().NAModeFlag = pageMode;

    Hour(t().THr, t().JDHr);
    if (!star()) {
      Place(t().JDHr);
      if (moon() && t().UTm < 30) a().HPMoon = a().HP;
    }
    h().DecHr = a().Dec;
    almanac::HourAnglesHour(t(), s.Earth, a(), h());
    h().GHAHr = h().GHAHour;

    if (in.PlanetsValues == almanac::AlmanacValues::Page && body() == almanac::sight_body::kVenus &&
        (t().GYear < 1952 || t().GYear > 1984)) {
      almanac::SunforVenus(t(), s.Earth, a());
      almanac::VenusPhaseCorrection(a());
      h().GHAHr += a().VPhGHA / 60.0;
      h().DecHr += a().VPhDec / 60.0;
    }

    if (!star()) {
      Hour(t().TNext, t().JDNext);
      Place(t().JDNext);
      if (moon() && t().UTm >= 30) a().HPMoon = a().HP;
      h().DecNext = a().Dec;
      almanac::HourAnglesHour(t(), s.Earth, a(), h());
      h().GHANext = h().GHAHour;
    }

    if (sun() && in.SunValues == almanac::AlmanacValues::Page) {
      // The page's hourly GHA, adjusted so that v may be ignored.
      double change = h().GHANext - h().GHAHr;
      if (change < 0) change += 360.0;
      h().GHAHr -= (15.0 - change) / 2.0;
    }

    if (planet() && in.PlanetsValues == almanac::AlmanacValues::Page)
      almanac::IandCP(IandCOptions(), t(), a(), ac(), h());
    else
      almanac::IandC(IandCOptions(), t(), a(), ac(), h());
    AltitudeCorrection();

    if (!moon()) a().HPMoon = a().HP;
    ac().PA = a().HPMoon * std::cos(Rad((ac().ha + ac().TotCorrNoPA) / 60.0));
    AltitudeCorrection();
    LawOfCosines();

    if (moon()) {
      // The Earth's oblateness: 0.192' = 0.0032 degree.
      const double hh = (ac().ha + ac().TotCorrNoPA) / 60.0;
      const double sinLat = std::sin(Rad(s.Lat));
      double pa = ac().PA - 0.192 * sinLat * sinLat * std::cos(Rad(hh)) +
                  0.192 * std::sin(Rad(2.0 * s.Lat)) * std::cos(Rad(s.Loc.ZN)) * std::sin(Rad(hh));
      if (pa < 0) pa = 0;
      ac().PA = pa;
      AltitudeCorrection();
      LawOfCosines();
    }
  }

  void Stop(ReduceStop stop, const char *message) {
    r.Stop = stop;
    r.StopMessage = message;
  }

  void Reduce() {
    // The date must exist (and be complete: the window's boxes hold no other).
    const almanac::DateInput date{in.DayText, in.Month, in.YearText};
    t().DateInvalidFlag = false;
    const almanac::DateCheck check = almanac::CheckDate(t(), date);
    const double year = Val(in.YearText);
    if (check != almanac::DateCheck::Valid || year < 1901 || year > 2099) {
      t().DateInvalidFlag = false;
      Stop(ReduceStop::InvalidDate, almanac::kInvalidDateMessage);
      return;
    }
    if (in.IESide == almanac::IndexErrorSide::OffTheArcReading && Val(in.IEDegText) == 0) {
      Stop(ReduceStop::IEReadingZero, kIEReadingZeroMessage);
      return;
    }
    if (in.Horizon == almanac::Horizon::DipShort && Val(in.DsDistText) == 0) {
      Stop(ReduceStop::DsDistanceZero, kDsDistanceZeroMessage);
      return;
    }

    const double temperature = Val(in.TemperatureText);
    const bool celsius = in.TemperatureUnit == almanac::TemperatureUnit::Celsius;
    if (temperature < -40 || temperature > (celsius ? 55 : 130))
      r.Warnings.push_back({Warning::Kind::TemperatureOutOfRange, kOutOfRangeMessage});
    const double pressure = Val(in.PressureText);
    const bool mbar = in.PressureUnit == almanac::PressureUnit::Millibars;
    if (mbar ? (pressure < 950 || pressure > 1100) : (pressure < 28 || pressure > 32))
      r.Warnings.push_back({Warning::Kind::PressureOutOfRange, kOutOfRangeMessage});

    a().BodyNumber = SightBodyNumber(in);

    if (body() == almanac::sight_body::kPolaris && in.Polaris == PolarisReduction::Latitude) {
      r.PolarisLatitude = true;
      LatByPolaris();
      if (ac().Ho > kPolarisHoLimit) {
        Stop(ReduceStop::PolarisOutOfRange, kPolarisRangeMessage);
        r.ClearOutput = true;
        return;
      }
      LatByPolaris();
      PrintForm();
      PolarisBoxInput box;
      box.Corr = s.PolarisCorr;
      box.Latitude = s.PolarisLat;
      box.Ho = ac().Ho;
      box.HoDeg = ac().HoDeg;
      box.HoMin = ac().HoMin;
      box.ZN = s.Loc.ZN;
      box.DRLatTyped = !(in.LDegText.empty() && in.LMinText.empty());
      box.LDegText = in.LDegText;
      box.LMinText = in.LMinText;
      box.LName = in.LName;
      box.LoDegText = in.LoDegText;
      box.LoMinText = in.LoMinText;
      box.LoName = in.LoName;
      r.Box = DisplayPolaris(box);
      r.OfferSave = false;
      Publish();
      return;
    }

    using almanac::AlmanacValues;
    const bool pageMode = (planet() && in.PlanetsValues == AlmanacValues::Page) ||
                          (star() && in.StarsValues == AlmanacValues::Page) ||
                          (sun() && in.SunValues == AlmanacValues::Page);
    t().NAModeFlag = pageMode;
    Run(pageMode);
    Run(pageMode);

    EstimatedPosition();
    PrintForm();
    LocBoxInput box;
    box.LHA = h().LHA;
    box.LHADeg = h().LHADeg;
    box.LHAMin = h().LHAMin;
    box.LDegText = in.LDegText;
    box.LatMinText = s.LMinStr;
    box.LName = in.LName;
    box.Lat = s.Lat;
    box.TotDE = h().TotDE;
    box.TotDEDeg = h().TotDEDeg;
    box.TotDEMin = h().TotDEMin;
    box.Loc = s.Loc;
    box.Ho = ac().Ho;
    box.HoDeg = ac().HoDeg;
    box.HoMin = ac().HoMin;
    box.EP = s.EP;
    r.Box = DisplayLOC(box);
    r.Diagram = DisplayTimeDiagram(t(), s.Earth, a(), h(), ac());
    r.OfferSave = true;
    Publish();
  }

  // The form; the declination it prints is the one the later steps read.
  void PrintForm() {
    const SightFormFigures figures = SightFormFiguresOf(in, s);
    const SightForm form = DisplaySR(in, s, figures);
    h().TotDE = figures.TotDE;
    r.Form = form.Block;
    r.ShowEqT = form.ShowEqT;
  }

  // The values other windows read, and the snapshot a Save for Fix stores.
  void Publish() {
    r.MeridianDiagram = {s.Lat, s.Loc.Hc, s.Loc.ZN, h().LHA, h().TotDE};
    SightSnapshotInput snap;
    snap.ZTh = t().ZTh;
    snap.ZTm = t().ZTm;
    snap.ZTs = t().ZTs;
    snap.ZN = s.Loc.ZN;
    snap.Intercept = s.Loc.Intercept;
    snap.BodyName = in.BodyName;
    snap.Lat = s.Lat;
    snap.DRLo = ac().DRLo;
    snap.LDegText = in.LDegText;
    snap.LMinText = in.LMinText;
    snap.LName = in.LName;
    snap.LoDegText = in.LoDegText;
    snap.LoMinText = in.LoMinText;
    snap.LoName = in.LoName;
    snap.TotGHA = h().TotGHA;
    snap.SightDec = h().SightDec;
    snap.Ho = ac().Ho;
    r.Snapshot = SnapshotSight(snap);
  }
};

}  // namespace

ReduceResult ReduceSight(const SightInputs &in, SightState &state) {
  ReduceResult r;
  Reducer(in, state, r).Reduce();
  return r;
}

}  // namespace sight
