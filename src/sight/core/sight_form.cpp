#include "sight/core/sight_form.h"

#include <cmath>
#include <string>

#include "almanac/body_codes.h"
#include "almanac/dip.h"
#include "numtext/deg_min.h"
#include "numtext/numtext.h"

namespace sight {

using numtext::Format;
using numtext::Len;
using numtext::Str;

namespace {

// The worksheet with the form's two aligned items.
class Form {
 public:
  Worksheet w;

  // An angle of whole degrees (never below zero here: a name or a "-" carries the sign) with
  // its degree sign in column c.
  void Angle(int c, double deg, double min, bool negative = false) {
    w.Angle(c, deg, min, negative);
  }

  // An hour angle printed within 0 to 359 degrees: a star's total of SHA, GHA of Aries and the
  // increment can reach past 720, and minutes that show as 60.0 can carry into 360.
  void HourAngle(int c, double deg, double min) {
    numtext::CarrySixty(deg, min, 1);
    Angle(c, std::fmod(deg, 360.0), min);
  }

  // Decimal at column c: the decimal point of a value below 1000 falls in column c - 1.
  void Decimal(int c, double x, const char *format) {
    w.Tab(c - Len(Str(numtext::Int(x))));
    w.Print(Format(x, format));
  }

  // A correction in minutes: "0.0" and "'", started as far left of column c as its number
  // text is long (at least four columns).
  void Correction(int c, double x) {
    int width = Len(Str(x));
    if (width < 4) width = 4;
    At(c - width, Format(x, "0.0") + "'");
  }

  void At(int c, const std::string &text) {
    w.Tab(c);
    w.Print(text);
  }
  void Put(const std::string &text) { w.Print(text); }
  void End() { w.EndLine(); }
};

const char *SignChar(double x) { return x > 0 ? "+" : (x < 0 ? "-" : " "); }
std::string Paren(const char *sign) { return std::string("(") + sign + ")"; }

namespace b = almanac::sight_body;

// One form being laid out: the records it prints, the cases that choose its lines, and the
// worksheet the lines go to.
struct SrSheet {
  const SightInputs &in;
  const SightState &state;
  const SightFormFigures &fig;
  const almanac::AlmanacInstant &t;
  const almanac::ApparentPlace &a;
  const almanac::HourlyValues &h;
  const almanac::AltCorrections &ac;
  const almanac::EarthAngles &e;

  const int body;
  const bool sun;
  const bool moon;
  const bool planet;
  const bool starOrPolaris;
  const bool star;
  const bool polarisLatitude;
  const bool srForm;
  const bool parameters;
  const bool limb;  // the Sun or the Moon on a limb: the limb frame of any other body is unseen
  const bool center;
  const bool natural;
  const bool artificial;
  const bool wholeHour;
  const bool sunNA;

  const char *vSign;
  const char *dSign;
  bool vShown;
  bool dShown;

  Form f;

  SrSheet(const SightInputs &in_, const SightState &state_, const SightFormFigures &fig_)
      : in(in_),
        state(state_),
        fig(fig_),
        t(state.Inst),
        a(state.Place),
        h(state.Hours),
        ac(state.Alt),
        e(state.Earth),
        body(a.BodyNumber),
        sun(b::IsSun(body)),
        moon(b::IsMoon(body)),
        planet(b::IsPlanet(body)),
        starOrPolaris(b::IsStar(body)),
        star(starOrPolaris && body != b::kPolaris),
        polarisLatitude(body == b::kPolaris && in.Polaris == PolarisReduction::Latitude),
        srForm(in.Mode == almanac::HoMode::SRForm),
        parameters(!srForm),
        limb((sun || moon) && in.Limb != almanac::Limb::Center),
        center(in.Limb == almanac::Limb::Center),
        natural(in.Horizon == almanac::Horizon::Natural ||
                in.Horizon == almanac::Horizon::DipShort),
        artificial(in.Horizon == almanac::Horizon::Artificial),
        wholeHour(t.UTm == 0 && t.UTs == 0),
        sunNA(sun && in.SunValues == almanac::AlmanacValues::Page),
        vSign((sunNA || wholeHour || h.vSign == 0 || starOrPolaris)
                  ? " ) "
                  : (h.vSign > 0 ? "+) " : "-) ")),
        dSign((h.dSign == 0 || starOrPolaris || wholeHour) ? " ) " : (h.dSign > 0 ? "+) " : "-) ")),
        vShown((sun && in.SunValues == almanac::AlmanacValues::Accurate) ||
               ((planet || moon) && !wholeHour)),
        dShown(!starOrPolaris && !wholeHour) {}

  // The three column headings.
  void Headings() {
    f.At(14, "TIME");
    f.At(41, "SIGHT DATA");
    f.At(73, "ALTITUDE");
    f.End();
  }

  // The date, the sight number and the height of eye.
  void DateLine() {
    f.At(1, "Date");
    f.At(15, in.DayText + " " + in.MonthText + " " + in.YearText);
    f.At(35, "Sight No. " + in.SightNoText);
    f.At(60, "Ht of eye");
    if (natural) {
      f.At(75, Format(ac.HE, "0.0"));
      f.At(85, almanac::FeetRule(in.HEUnit) ? "ft" : "m");
    }
    f.End();
  }

  // The watch time, the body and its limb, and hs.
  void WatchTimeLine() {
    f.At(1, "WT");
    f.At(15, numtext::Mid(in.TimeText, 1, 2));
    f.At(17, "-" + numtext::Mid(in.TimeText, 3, 2));
    f.At(20, "-" + numtext::Mid(in.TimeText, 5, 2));
    f.At(35, "Body");
    if ((sun || moon) && in.Limb == almanac::Limb::Lower) f.At(43, in.BodyName + " L.L.");
    if ((sun || moon) && in.Limb == almanac::Limb::Upper) f.At(43, in.BodyName + " U.L.");
    if (moon && center) f.At(43, "Moon Center");
    if (sun && center) f.At(43, "Sun Center");
    f.At(60, "hs");
    f.Angle(91, ac.hsDeg, ac.hsMin);
    f.End();
  }

  // The watch error, the DR latitude and the index correction.
  void WatchErrorLine() {
    f.At(1, "WE");
    f.At(12, Paren(t.WE == 0 ? " " : (in.WE == almanac::WatchError::Fast ? "-" : "+")));
    f.At(19, in.WEMinText);
    f.At(20,
         "-" + (in.WESecText.empty() ? std::string() : Format(numtext::Val(in.WESecText), "00")));
    const bool drLatShown = !(polarisLatitude && in.LDegText.empty() && in.LMinText.empty());
    if (drLatShown) {
      f.At(35, "DR L");
      f.Angle(51, numtext::Val(in.LDegText), numtext::Val(state.LMinStr));
      f.Put(numtext::HemisphereText(in.LName));
    }
    f.At(64, "IC");
    f.At(78,
         Paren(ac.IC == 0 ? " " : (in.IESide == almanac::IndexErrorSide::OnTheArc ? "-" : "+")));
    f.Angle(83, ac.ICDeg, ac.ICMin);  // the index error as read
    f.End();
  }

  // The zone time, the DR longitude and the dip.
  void ZoneTimeLine() {
    f.At(1, "ZT");
    f.At(15, Format(t.ZTh, "00") + "-" + Format(t.ZTm, "00") + "-" + Format(t.ZTs, "00"));
    f.At(35, "DR Lo");
    f.Angle(51, numtext::Val(in.LoDegText), numtext::Val(state.LoMinStr));
    f.Put(numtext::HemisphereText(in.LoName));
    f.At(64, "Dip");
    if (natural) {
      f.At(78, "(-)");
      if (ac.DipDeg == 0) {
        f.Decimal(87, fig.Dip, "#0.0");
        f.At(88, "'");
      } else {
        f.Angle(83, ac.DipDeg, ac.DipMin);
      }
    }
    f.End();
  }

  // The zone description and IC + dip.
  void ZoneDescriptionLine() {
    f.At(1, "ZD");
    f.At(12, Paren(SignChar(t.ZD)));
    {
      const double hours = numtext::Int(std::fabs(t.ZD));
      f.w.Spc(3 - Len(Str(hours)));
      f.Put(Format(hours, "#0"));
      if (in.ZD == ZDMode::Manual && in.ZDmText != "00") f.Put("-" + in.ZDmText);
    }
    f.At(67, "Corr");
    f.At(78, Paren(SignChar(ac.ICDip)));
    f.Angle(83, fig.ICDipDeg, fig.ICDipMin);
    f.End();
  }

  // UT and ha.
  void UniversalTimeLine() {
    f.At(1, "UT (GMT)");
    f.At(15, Format(t.UTh, "00") + "-" + Format(t.UTm, "00") + "-" + Format(t.UTs, "00"));
    f.At(60, "ha");
    f.Angle(91, std::fabs(ac.haDeg), ac.haMin, ac.ha < 0);
    f.End();
  }

  // The Greenwich date and the Moon's horizontal parallax.
  void GreenwichDateLine() {
    f.At(1, "G Day/Mo/Yr");
    f.At(14, Str(t.GDay) + " " + t.GMonthName + Str(t.GYear));
    f.At(67, "HP Moon");
    if (moon) f.At(75, Format(numtext::RoundHalfUp(a.HPMoon, 1), "00.0") + "'");
    f.End();
  }

  // The LHA heading with refraction or the main correction.
  void LhaHeadingLine() {
    f.At(10, "ALMANAC - LHA");
    if (parameters) {
      f.At(64, "Refraction");
      f.At(78, "(-)");
      f.Decimal(87, numtext::RoundHalfUp(ac.Refr, 3), "0.000");
      f.Put("'");
    } else {
      f.At(64, "Main");
      f.At(78, Paren(SignChar(ac.MainCorr)));
      f.At(84, Format(numtext::RoundHalfUp(std::fabs(ac.MainCorr), 1), "00.0") + "'");
    }
    f.End();
  }

  // The star's SHA with parallax or the additional correction.
  void ShaLine() {
    f.At(1, "SHA *");
    if (star && in.StarsValues == almanac::AlmanacValues::Page) {
      f.Angle(19, h.SHAPg[0], h.SHAPg[1]);
    } else if (star || (body == b::kPolaris && in.Polaris == PolarisReduction::Full)) {
      f.Angle(19, a.SHADeg, a.SHAMin);
    }
    if (parameters) {
      f.At(64, "Parallax");
      f.At(78, "(+)");
      f.Decimal(87, ac.PA, "0.000");
      f.Put("'");
    } else {
      f.At(64, "Add'l (, Pl");
      if (moon || body == b::kVenus || body == b::kMars) {
        f.At(78, "(+)");
        f.At(84, Format(ac.AddlCorr, "00.0") + "'");
      }
    }
    f.End();
  }

  // The body of the GHA with semi-diameter, upper limb or bubble lines.
  void GhaHeadingLine() {
    f.At(1, "GHA ");
    if (starOrPolaris)
      f.Put("Aries");
    else if (planet)
      f.Put(in.BodyName);
    else if (moon)
      f.Put("Moon");
    else
      f.Put("Sun");
    if (parameters && limb) {
      f.At(64, "Semi-diameter");
      f.At(78, std::string("(") + (body == b::kMoonLowerLimb || body == b::kSunLowerLimb
                                       ? "+)"
                                       : (b::IsUpperLimb(body) ? "-)" : " )")));
      f.At(84, Format(a.SD, "00.000") + "'");
    }
    if (srForm && limb) {
      f.At(64, "UL ( -30.0'");
      if (body == b::kMoonUpperLimb) {
        f.At(78, "(-)");
        f.At(84, "30.0'");
      }
    }
    if (srForm && moon && center) {
      f.At(64, artificial ? "AH ( superimp." : "Bubble sextant");
      f.At(78, "(-)");
      f.At(84, "15.0'");
    }
    f.End();
  }

  // The GHA of the hour with augmentation, irradiation or additional refraction.
  void GhaHourLine() {
    f.At(1, Format(t.UTh, "00"));
    f.At(4, "hr");
    f.Angle(19, h.GHAHrDeg, h.GHAHrMin);
    if (parameters && moon && limb) {
      f.At(64, "Augmentation");
      f.At(78, body == b::kMoonLowerLimb ? "(+)" : "(-)");
      f.At(85, Format(ac.Augm, "0.000") + "'");
    }
    // Printed only in the years the Parameters total applies it, so the form adds up to Ho.
    if (parameters && body == b::kSunUpperLimb && t.GYear >= 1954 && t.GYear <= 1968)
      f.At(64, "Irradiation   (-)    1.2'");
    if (srForm) {
      f.At(64, "Add'l Ref");
      if (!in.StdTP) {
        f.At(78, ac.AddlRef > 0 ? "(-)" : (ac.AddlRef < 0 ? "(+)" : "( )"));
        f.At(85, Format(std::fabs(ac.AddlRef), "0.0") + "'");
      }
    }
    f.End();
  }

  // The increment for minutes and seconds and the total correction.
  void IncrementLine() {
    f.At(1, Format(t.UTm, "00"));
    f.At(4, "m");
    f.At(6, Format(t.UTs, "00"));
    f.At(9, "s");
    if (!wholeHour) f.Angle(19, h.IncrDeg, h.IncrMin);
    f.At(67, "Corr");
    f.At(78, Paren(SignChar(ac.TotCorr)));
    {
      const double v = std::fabs(ac.TotCorr);
      int w = Len(Str(v)) + (v == numtext::Int(v) ? 2 : 0);
      if (w < 4) w = 4;
      f.At(89 - w, Format(v, "0.0") + "'");
    }
    f.End();
  }

  // V and Ho.
  void VLine() {
    f.At(1, std::string("v (") + vSign);
    if (vShown) f.Put(Format(std::fabs(h.v), "0.0") + "'");
    f.At(60, "Ho");
    f.Angle(91, std::fabs(ac.HoDeg), std::fabs(ac.HoMin), ac.Ho < 0);
    f.End();
  }

  // The v correction and the declination heading.
  void VCorrectionLine() {
    f.At(7, std::string("v corr (") + vSign);
    if (vShown) f.Correction(25, std::fabs(h.vCorr));
    f.At(40, "ALMANAC - Dec");
    f.End();
  }

  // The total GHA and the declination of the hour.
  void TotalGhaLine() {
    f.At(1, "Tot GHA");
    if (polarisLatitude)
      f.HourAngle(19, e.GHAAriesTotDeg, e.GHAAriesTotMin);
    else
      f.HourAngle(19, h.TotGHADeg, h.TotGHAMin);
    f.At(35, "Dec ");
    if (!starOrPolaris) f.Put(Format(t.UTh, "00"));
    f.At(42, "hr");
    if (!starOrPolaris) {
      f.Angle(51, h.DecHrDeg, h.DecHrMin);
      f.Put(h.DecHr > 0 ? "N" : (h.DecHr < 0 ? "S" : " "));
    }
    f.End();
  }

  // The DR longitude applied and d.
  void LongitudeLine() {
    f.At(1, std::string("DR Lo (") +
                (ac.DRLo == 0 ? " " : (in.LoName == numtext::Hemisphere::W ? "-" : "+")) + ")");
    f.Angle(19, numtext::Val(in.LoDegText), numtext::Val(state.LoMinStr));
    if (ac.DRLo != 0) f.Put(numtext::HemisphereText(in.LoName));
    f.At(35, std::string("d (") + dSign);
    if (dShown) f.Put(Format(std::fabs(h.d), "0.0") + "'");
    f.End();
  }

  // LHA and the d correction.
  void LhaLine() {
    f.At(1, "LHA");
    if (polarisLatitude)
      f.Angle(19, e.LHAAriesDeg, e.LHAAriesMin);
    else
      f.Angle(19, h.LHADeg, h.LHAMin);
    f.At(38, std::string("d corr (") + dSign);
    if (dShown) f.Correction(57, h.dCorr);
    f.End();
  }

  // The declination and the horizon note.
  void DeclinationLine() {
    f.At(35, "Dec");
    f.Angle(51, h.TotDEDeg, h.TotDEMin);
    f.Put(h.TotDE > 0 ? "N" : (h.TotDE < 0 ? "S" : " "));
    if (artificial)
      f.At(60, "ha adjusted for artificial horizon");
    else if (ac.BackSight)
      f.At(60, "ha adjusted for back sight");
    f.End();
  }
};

}  // namespace

SightFormFigures SightFormFiguresOf(const SightInputs &in, const SightState &state) {
  const almanac::HourlyValues &h = state.Hours;
  const almanac::AltCorrections &ac = state.Alt;
  SightFormFigures fig;
  fig.ShowEqT =
      !(in.BodyItem == almanac::sight_body::kPolaris && in.Polaris == PolarisReduction::Latitude);
  const bool natural =
      in.Horizon == almanac::Horizon::Natural || in.Horizon == almanac::Horizon::DipShort;
  if (natural && ac.DipDeg == 0) {
    almanac::AltCorrections scratch = ac;
    fig.Dip = almanac::Dip(AltitudeControlsOf(in).dip, scratch).Dip;
  }
  fig.ICDipDeg = ac.ICDipDeg;
  fig.ICDipMin = ac.ICDipMin;
  numtext::CarrySixty(fig.ICDipDeg, fig.ICDipMin, 1);  // as the form prints it
  fig.TotDE = numtext::Sgn(h.TotDE) * (h.TotDEDeg + h.TotDEMin / 60.0);
  return fig;
}

SightForm DisplaySR(const SightInputs &in, const SightState &state, const SightFormFigures &fig) {
  SightForm out;
  out.ShowEqT = fig.ShowEqT;

  SrSheet s(in, state, fig);
  s.Headings();
  s.DateLine();
  s.WatchTimeLine();
  s.WatchErrorLine();
  s.ZoneTimeLine();
  s.ZoneDescriptionLine();
  s.UniversalTimeLine();
  s.GreenwichDateLine();
  s.LhaHeadingLine();
  s.ShaLine();
  s.GhaHeadingLine();
  s.GhaHourLine();
  s.IncrementLine();
  s.VLine();
  s.VCorrectionLine();
  s.TotalGhaLine();
  s.LongitudeLine();
  s.LhaLine();
  s.DeclinationLine();

  out.Block = {kFormTopTwips, s.f.w.Lines()};
  return out;
}

}  // namespace sight
