#include "noon/core/noon_sight.h"

#include <algorithm>
#include <cmath>

#include "almanac/angles.h"
#include "almanac/dip.h"
#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "almanac/increments.h"
#include "almanac/sun.h"
#include "almanac/time_scales.h"
#include "noon/core/lan_time.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace noon {

using numtext::Format;
using numtext::Mid;
using numtext::Val;

namespace {

std::string Right(const std::string &s, size_t len) {
  return len >= s.size() ? s : s.substr(s.size() - len);
}

almanac::AltitudeControls AltitudeControlsOf(const NoonInputs &in) {
  return almanac::AltitudeControlsFromTexts(in);
}

// The observed time as the almanac's zone time: Greenwich converts with the zone hours ZDHours,
// so the time is moved by ZDHours - ZDInUse to give UT = observed zone time + ZDInUse.
int32_t ObservedZoneSeconds(const NoonInputs &in, const NoonState &s) {
  const std::string &text = in.TimeText;
  const double h = Val(Mid(text, 1, 2)), m = Val(Mid(text, 3, 2)), sec = Val(Right(text, 2));
  return numtext::ToInteger<int32_t>(h * 3600 + m * 60 + sec - (s.ZDHours - s.ZDInUse) * 3600);
}

const char *SignText(double x) { return x > 0 ? "+" : (x < 0 ? "-" : " "); }
std::string Paren(const char *sign) { return std::string("(") + sign + ")"; }
const char *NameOf(double dec) { return dec > 0 ? "N" : (dec < 0 ? "S" : " "); }

// One noon worksheet being laid out: the records it prints, the cases that choose its lines,
// and the worksheet the lines go to.
struct NoonSheet {
  const NoonInputs &in;
  const NoonState &s;
  const almanac::AltCorrections &ac;
  const almanac::HourlyValues &h;
  const NoonValues &n;
  const bool natural;
  const bool artificial;
  const bool srForm;
  const bool centre;
  const bool upper;
  const bool newForm;
  const bool drl;

  Worksheet w;
  const double hoDeg, hoMin;
  const bool hoNegative;

  NoonSheet(const NoonInputs &in_, const NoonState &s_)
      : in(in_),
        s(s_),
        ac(s.Alt),
        h(s.Hours),
        n(s.Noon),
        natural(in.Horizon == almanac::Horizon::Natural ||
                in.Horizon == almanac::Horizon::DipShort),
        artificial(in.Horizon == almanac::Horizon::Artificial),
        srForm(in.Mode == almanac::HoMode::SRForm),
        centre(in.Limb == almanac::Limb::Center),
        upper(in.Limb == almanac::Limb::Upper),
        newForm(in.Form == NoonForm::New),
        drl(in.At == AtLAN::DRL),
        hoDeg(std::fabs(ac.HoDeg)),
        hoMin(std::fabs(ac.HoMin)),
        hoNegative(ac.Ho < 0) {}

  // A label of the right-hand box: the new form's or the old form's.
  void label(int newColumn, const std::string &newText, int oldColumn, const std::string &oldText) {
    if (newForm)
      w.At(newColumn, newText);
    else
      w.At(oldColumn, oldText);
  }

  // The right-hand box's line k, on the same printed line as the left box's line k, which it
  // ends. The two forms label their lines apart and print the same figures in the same columns.
  void right(int k) {
    switch (k) {
      case 1: label(40, "LATITUDE BY MERIDIAN TRANSIT", 44, "Latitude Computation"); break;
      case 2:
        if (newForm) {
          w.At(47, std::string("90") + numtext::kDegree + "=");
          w.At(52, std::string("89") + numtext::kDegree + "60.0'");
        } else {
          w.At(49, std::string("Z  89") + numtext::kDegree + "60.0'");
        }
        break;
      case 3:
        label(48, "-Ho", 44, "Ho (-)");
        w.Angle(54, hoDeg, hoMin, hoNegative);
        break;
      case 4:
        label(38, std::string("Co-Alt=90") + numtext::kDegree + "-Ho", 49, "z");
        w.Angle(54, n.ZenithDistShown.deg, n.ZenithDistShown.min, n.ZenithDistShown.negative);
        if (newForm) w.Print(h.TotDE < n.NoonLat ? "N" : (h.TotDE > n.NoonLat ? "S" : " "));
        break;
      case 5:
        label(48, "Dec", 43, "Dec (" + n.NoonLatOp + ")");
        w.Angle(54, h.TotDEDeg, h.TotDEMin);
        w.Print(NameOf(h.TotDE));
        break;
      case 6:
        label(39, "L=Dec+Co-Alt", 47, "Lat");
        w.Angle(54, n.NoonLatDeg, n.NoonLatMin);
        w.Print(n.NoonLatName);
        break;
      case 7:
        if (!drl) break;
        label(47, "DR L", 44, "DR Lat");
        w.Angle(54, Val(in.DRLDegText), numtext::ValComma(in.DRLMinText));
        w.Print(numtext::HemisphereText(in.DRLName));
        break;
      case 8:
        if (!drl) break;
        label(50, "a", 44, "l diff");
        break;
    }
    if (k == 8 && drl) {
      // The miles end in column 58: the start from the length of the rounded value's plain
      // text (its leading blank included), two columns more for a whole number.
      const std::string miles = Format(n.LDiff, "##0.0");
      const double rounded = Val(miles);
      const int len = numtext::Len(numtext::Str(rounded));
      w.At(rounded == numtext::Int(rounded) ? 58 - len : 60 - len, miles);
      w.Print(newForm ? "' nm" : "'");
    }
    w.EndLine();
  }

  // The heading, the height of eye and hs.
  void AltitudeLines() {
    w.At(16, "ALTITUDE");
    right(1);

    w.At(1, "Ht of eye");
    if (natural) {
      w.At(15, Format(ac.HE, "0.0"));
      w.At(25, almanac::FeetRule(in.HEUnit) ? "ft" : "m");
    }
    right(2);

    w.At(1, "hs");
    w.Angle(31, ac.hsDeg, ac.hsMin);
    right(3);
  }

  // The index correction, the dip and their sum.
  void IndexAndDipLines() {
    // The index correction as read: its degrees in column 22, with 60.0' carried.
    w.At(4, "IC");
    w.At(18,
         Paren(ac.IC == 0 ? " " : (in.IESide == almanac::IndexErrorSide::OnTheArc ? "-" : "+")));
    w.At(22, Format(ac.ICDeg, "0"));
    w.Print(numtext::kDegree);
    w.Print(Format(ac.ICMin, "00.0"));
    w.At(28, "'");
    right(4);

    w.At(4, "Dip");
    if (natural) {
      w.At(18, "(-)");
      if (n.DipDeg == 0) {
        const std::string m = Format(n.Dip, "#0.0");
        w.At(28 - Columns(m), m);
      } else {
        const std::string d = Format(n.DipDeg, "#0");
        w.At(23 - Columns(d), d);
        w.At(23, numtext::kDegree);
        w.Print(Format(n.DipMin, "00.0"));
      }
      w.At(28, "'");
    }
    right(5);

    w.At(7, "Corr");
    w.At(18, Paren(SignText(ac.ICDip)));
    w.At(22, Format(ac.ICDipDeg, "0"));
    w.Print(numtext::kDegree);
    w.Print(Format(ac.ICDipMin, "00.0") + "'");
    right(6);
  }

  // ha and the main correction or refraction.
  void ApparentAltitudeLines() {
    w.At(1, "ha");
    w.Angle(31, std::fabs(static_cast<double>(ac.haDeg)), ac.haMin, ac.ha < 0);
    right(7);

    if (srForm) {
      w.At(4, "Main");
      w.At(18, Paren(SignText(ac.MainCorr)));
      w.At(24, Format(numtext::RoundHalfUp(std::fabs(ac.MainCorr), 1), "00.0") + "'");
    } else {
      w.At(4, "Refraction");
      w.At(18, "(-)");
      w.At(24, Format(numtext::RoundHalfUp(ac.Refr, 3), "00.000") + "'");
    }
    right(8);
  }

  // The further corrections, their total and Ho.
  void CorrectionLines() {
    // Lines 9 to 14 have no right-hand part.
    if (srForm) {
      w.At(4, "Add'l Ref");
      if (!in.StdTP && ac.AddlRef != 0) {
        w.At(18, ac.AddlRef > 0 ? "(-)" : "(+)");
        w.At(25, Format(std::fabs(ac.AddlRef), "0.0") + "'");
      }
    } else {
      w.At(4, "Parallax");
      w.At(18, "(+)");
      w.At(24, Format(ac.PA, "00.000") + "'");
    }
    w.EndLine();

    if (srForm) {
      w.EndLine();
    } else if (!centre) {
      w.At(4, "Semi-diameter");
      w.At(18, upper ? "(-)" : "(+)");
      w.At(24, Format(n.SD, "00.000") + "'");
      w.EndLine();
    }

    if (!srForm && upper && s.Inst.GYear >= 1954 && s.Inst.GYear <= 1969)
      w.At(4, "Irradiation   (-)    1.2'");
    w.EndLine();

    w.At(7, "Corr");
    w.At(18, Paren(SignText(ac.TotCorr)));
    w.At(24, Format(std::fabs(ac.TotCorr), "00.0") + "'");
    w.EndLine();

    w.At(1, "Ho");
    w.Angle(31, hoDeg, hoMin, hoNegative);
    w.EndLine();

    if (artificial)
      w.Print(" ha adjusted for artificial horizon");
    else if (ac.BackSight)
      w.Print("    ha adjusted for back sight");
    w.EndLine();
  }

  // The declination of the meridian altitude.
  void DeclinationLines() {
    const char *dSign = h.dSign > 0 ? "+) " : (h.dSign < 0 ? "-) " : " ) ");
    w.At(12, "ALMANAC - Dec");
    w.EndLine();
    w.At(9, "Dec " + Format(n.ObservedUTHour, "00"));
    w.At(16, "hr");
    w.Angle(25, n.DecHrDeg, n.DecHrMin);
    w.Print(h.DecHr * 60 >= 0.05 ? "N" : (h.DecHr * 60 <= -0.05 ? "S" : " "));
    w.EndLine();
    w.At(9, std::string("d (") + dSign + Format(h.d, "0.0") + "'");
    w.EndLine();
    w.At(12, std::string("d corr (") + dSign);
    w.At(31 - std::max(4, numtext::Len(numtext::Str(h.dCorr))), Format(h.dCorr, "0.0") + "'");
    w.EndLine();
    w.At(9, "Dec");
    w.Angle(25, h.TotDEDeg, h.TotDEMin);
    w.Print(NameOf(h.TotDE));
  }
};

}  // namespace

namespace {

// Where the Sun bore at LAN, into r: as chosen, or by the DR latitude, south when that is at or
// north of the declination. Neither with no choice.
void SunBearing(double totDE, AtLAN at, double drl, LatitudeResult &r) {
  if (at == AtLAN::SunNorth) r.SunBearsNorth = true;
  if (at == AtLAN::SunSouth) r.SunBearsSouth = true;
  if (at == AtLAN::DRL) {
    if (drl >= totDE)
      r.SunBearsSouth = true;
    else
      r.SunBearsNorth = true;
  }
}

// The latitude's size (degrees) and name by the rule's case of the declination's sign and the
// Sun's bearing, the case and its operation into r.
struct CaseLatitude {
  double lat = 0;
  bool south = false;  // the latitude's name: N unless a case names it S
};
CaseLatitude LatitudeByCase(double totDE, double z, LatitudeResult &r) {
  const double dec = std::fabs(totDE);
  CaseLatitude c;
  if (totDE >= 0 && r.SunBearsNorth) {
    if (dec > z) {
      r.Case = 1;
      c.lat = dec - z;
    } else {
      r.Case = 2;
      c.lat = z - dec;
      c.south = true;
    }
    r.Op = "-";
  } else if (totDE < 0 && r.SunBearsNorth) {
    r.Case = 3;
    c.lat = dec + z;
    c.south = true;
    r.Op = "+";
  } else if (totDE >= 0 && r.SunBearsSouth) {
    r.Case = 4;
    c.lat = dec + z;
    r.Op = "+";
  } else if (totDE < 0 && r.SunBearsSouth) {
    if (dec <= z) {
      r.Case = 5;
      c.lat = z - dec;
    } else {
      r.Case = 6;
      c.lat = dec - z;
      c.south = true;
    }
    r.Op = "-";
  }
  return c;
}

// The latitude named (no name on the equator) and signed, south negative, with its parts and its
// difference from the DR latitude, into r.
void NamedLatitude(CaseLatitude c, double drl, LatitudeResult &r) {
  r.Name = c.lat == 0 ? " " : (c.south ? "S" : "N");
  if (c.south) c.lat = -c.lat;
  r.NoonLat = c.lat + 0.0;
  const numtext::DegMin p = numtext::SplitFloor(std::fabs(r.NoonLat), 0.5, kTenths);
  r.NoonLatDeg = p.deg;
  r.NoonLatMin = p.min;
  r.LDiff = std::fabs(r.NoonLat - drl) * 60;
}

}  // namespace

LatitudeResult LatCalc(double totDE, double zenithDistDeg, double zenithDistMin, AtLAN at,
                       double drl) {
  LatitudeResult r;
  const double z = zenithDistDeg + zenithDistMin / 60;
  SunBearing(totDE, at, drl, r);
  NamedLatitude(LatitudeByCase(totDE, z, r), drl, r);
  return r;
}

double Latitude(const NoonInputs &in) {
  return numtext::ReadAngle(in.DRLDegText, numtext::CommaToPoint(in.DRLMinText),
                            in.DRLName == numtext::Hemisphere::S);
}

ObservedLongitude LongitudeFromGHA(double gha) {
  ObservedLongitude o;
  gha = almanac::Reduce360Floor(numtext::Finite(gha));
  o.Name = "W";
  if (gha > 180) {
    gha = 360 - gha;
    o.Name = "E";
  }
  o.Lo = gha;
  const numtext::DegMin p = numtext::SplitFloor(gha, 0.5, kTenths);
  o.Deg = p.deg;
  o.Min = p.min;
  if (o.Min == 0 && (o.Deg == 0 || o.Deg == 180)) o.Name.clear();
  return o;
}

void LongitudeFromObservedLAN(const NoonInputs &in, NoonState &s) {
  almanac::AlmanacInstant &t = s.Inst;
  almanac::GreenwichNoon(t, DateOf(in), ObservedZoneSeconds(in, s), s.ZDHours);
  almanac::Delta_T(t);
  almanac::JulianNoon(t);
  almanac::Nutation(t, s.Earth);
  almanac::Obliquity(t, s.Earth);
  almanac::SunNoon(t, s.Earth, s.Place, in.Centre());
  almanac::AriesNoon(t, s.Earth);
  const ObservedLongitude o = LongitudeFromGHA(s.Earth.GHAAries - s.Place.RA);
  s.Noon.ObservedLo = o.Lo;
  s.Noon.ObservedLoDeg = o.Deg;
  s.Noon.ObservedLoMin = o.Min;
  s.Noon.ObservedLoName = o.Name;
}

namespace {

// The refusals before the altitude is worked: no At LAN choice, a dip-short horizon without a
// distance. False with the refusal written into r.
bool NoonChoicesComplete(const NoonInputs &in, NoonSightResult &r) {
  if (in.At == AtLAN::None) {
    r.Refusal = NoonSightResult::Stop::NoAtLAN;
    r.RefusalMessage = kNoAtLANMessage;
    return false;
  }
  if (in.Horizon == almanac::Horizon::DipShort && Val(in.DsDistText) == 0) {
    r.Refusal = NoonSightResult::Stop::DsDistanceZero;
    r.RefusalMessage = kDsDistanceZeroMessage;
    return false;
  }
  return true;
}

// The instant of the observation first: the declination at its whole UT hour and the next,
// with the time of LAN for the date and longitude as they stand.
void ObservationInstant(const NoonInputs &in, NoonState &s) {
  LANTimeCalc(in, s);
  ZoneInUse(s, in);
  Longitude(s, in);
  LongitudeFromObservedLAN(in, s);
  almanac::GHADec(s.Inst, s.Earth, s.Place, s.Hours, in.Centre());
  almanac::GreenwichNoon(s.Inst, DateOf(in), ObservedZoneSeconds(in, s), s.ZDHours);
  almanac::IandCNoon(s.Inst, s.Hours);
}

// Ho from the sextant altitude, with the semidiameter and the dip the worksheet prints. A
// dip-short distance beyond the horizon turns the working copy's horizon to natural.
void ObservedAltitude(NoonInputs &in, NoonState &s, NoonSightResult &r) {
  NoonValues &n = s.Noon;
  const almanac::AltitudeResult alt =
      almanac::AltitudeCorrectionNoon(AltitudeControlsOf(in), s.Inst, s.Place, s.Alt);
  if (alt.DsBeyondHorizon) {
    r.DsBeyondHorizon = true;
    in.Horizon = almanac::Horizon::Natural;
    in.DsDistText.clear();
  }
  n.SD = s.Place.SD;
  if (in.Horizon == almanac::Horizon::Natural || in.Horizon == almanac::Horizon::DipShort) {
    almanac::AltCorrections scratch = s.Alt;
    n.Dip = almanac::Dip(AltitudeControlsOf(in).dip, scratch).Dip;
    n.DipDeg = scratch.DipDeg;
    n.DipMin = scratch.DipMin;
  } else {
    n.Dip = n.DipDeg = n.DipMin = 0;
  }
}

// The declination at the hour and the zenith distance as the worksheet prints them, and the
// latitude by the rule.
void NoonLatitude(const NoonInputs &in, NoonState &s) {
  NoonValues &n = s.Noon;
  const numtext::DegMin decHr = numtext::SplitFloor(std::fabs(s.Hours.DecHr), 0.5, kTenths);
  n.DecHrDeg = decHr.deg;
  n.DecHrMin = decHr.min;
  n.ZenithDist = numtext::Finite((5400 - s.Alt.Ho) / 60);
  const numtext::DegMin z = numtext::SplitFloor(n.ZenithDist, 0.5, kTenths);
  n.ZenithDistDeg = z.deg;
  n.ZenithDistMin = z.min;
  n.ZenithDistShown = numtext::SplitFloor(std::fabs(n.ZenithDist), 0.5, kTenths);
  n.ZenithDistShown.negative = n.ZenithDist < 0;

  if (in.At == AtLAN::DRL) n.DRL = Latitude(in);
  const LatitudeResult lat = LatCalc(s.Hours.TotDE, n.ZenithDistDeg, n.ZenithDistMin, in.At, n.DRL);
  n.SunBearsNorth = lat.SunBearsNorth;
  n.SunBearsSouth = lat.SunBearsSouth;
  n.NoonLat = lat.NoonLat;
  n.NoonLatDeg = lat.NoonLatDeg;
  n.NoonLatMin = lat.NoonLatMin;
  n.NoonLatName = lat.Name;
  n.NoonLatOp = lat.Op;
  n.LDiff = lat.LDiff;
}

// What a finished noon sight prints and draws.
void DisplayNoonResults(const NoonInputs &in, NoonState &s, NoonSightResult &r) {
  r.LANBox = DisplayLANTime(in, s);
  r.Worksheet = DisplayNoonSight(in, s);
  r.Diagram =
      DisplayMeridianDiagram(in.Form, s.Noon.NoonLat, s.Hours.TotDE, s.Alt.Ho, in.At, s.Noon.DRL);
  r.LongitudeLine = DisplayObservedLANLongitude(s);
}

}  // namespace

NoonSightResult NoonSight(const NoonInputs &input, NoonState &s) {
  // A working copy: a dip-short distance beyond the horizon turns the horizon to natural.
  NoonInputs in = input;
  NoonSightResult r;
  r.IEReadingZero =
      in.IESide == almanac::IndexErrorSide::OffTheArcReading && Val(in.IEDegText) == 0;

  // A date that does not exist is reduced for no day at all.
  if (almanac::CheckDate(s.Inst, DateOf(in)) == almanac::DateCheck::Invalid) {
    almanac::ClearDateInvalid(s.Inst);
    r.Refusal = NoonSightResult::Stop::InvalidDate;
    r.RefusalMessage = almanac::kInvalidDateMessage;
    r.IEReadingZero = false;
    return r;
  }

  ObservationInstant(in, s);
  if (!NoonChoicesComplete(in, r)) return r;
  ObservedAltitude(in, s, r);
  NoonLatitude(in, s);
  // The longitude from the observed time of LAN.
  LongitudeFromObservedLAN(in, s);
  s.Noon.ObservedUTHour = s.Inst.UTh;
  DisplayNoonResults(in, s, r);
  return r;
}

TextBlock DisplayNoonSight(const NoonInputs &in, const NoonState &s) {
  NoonSheet sheet(in, s);
  sheet.AltitudeLines();
  sheet.IndexAndDipLines();
  sheet.ApparentAltitudeLines();
  sheet.CorrectionLines();
  sheet.DeclinationLines();
  return {kNoonSheetTopTwips, sheet.w.Lines()};
}

TextBlock DisplayObservedLANLongitude(const NoonState &s) {
  const NoonValues &n = s.Noon;
  Worksheet w;
  w.At(38, "Lo by obs. ZT of LAN " + Format(n.ObservedLoDeg, "0") + numtext::kDegree +
               Format(n.ObservedLoMin, "00.0") + "'" + n.ObservedLoName);
  w.EndLine();
  return {kLongitudeLineTopTwips, w.Lines()};
}

}  // namespace noon
