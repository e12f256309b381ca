// The way from the sextant altitude hs to the observed altitude Ho, as a student works it
// on the sight reduction form: index correction, dip, apparent altitude, then either the
// Nautical Almanac's tabular corrections (SR Form) or the physical parameters behind them
// (Parameters).
#pragma once

#include <string>
#include <string_view>

#include "almanac/dip.h"
#include "almanac/records.h"
#include "almanac/refraction.h"
#include "numtext/numtext.h"

namespace almanac {

enum class Limb { Lower, Upper, Center };

// The side of the index error (cboIE): on the arc, off the arc as a value, off the arc as
// read on the scale (which runs back from the next degree).
enum class IndexErrorSide { OnTheArc, OffTheArcValue, OffTheArcReading };

// The side a list's text names: "on the arc", "off the arc (val.)", "off the arc (rdg.)". Any
// other text is a programming fault: std::invalid_argument.
IndexErrorSide ParseIndexErrorSide(std::string_view text);

// What the altitude correction reads of the window. Boxes are numbers read from their
// leading numeric text (an empty box is 0); lists are the values their items name.
struct AltitudeControls {
  bool HsDMS = false;                      // optHsDMS: degrees-minutes-seconds entry (else DM.m,
                                           //   whose seconds are ignored and emptied by the window)
  double HsDeg = 0, HsMin = 0, HsSec = 0;  // txtHsDeg, txtHsMin, txtHsSec
  double IEDeg = 0, IEMinutes = 0, IESec = 0;    // txtIEdeg, txtIEmin, txtIESec
  IndexErrorSide IE = IndexErrorSide::OnTheArc;  // cboIE
  Limb limb = Limb::Lower;                       // optLower, optUpper, optCenter
  DipControls dip;                               // height of eye, dip-short distance, horizon
  RefractionControls refraction;                 // temperature, pressure, SR Form or Parameters
};

struct AltitudeResult {
  // Dip found the dip-short distance beyond the natural horizon and used the natural
  // horizon (see DipResult).
  bool DsBeyondHorizon = false;
};

// Altitude correction of the sight reduction window, for the body a.BodyNumber (a code of
// almanac/body_codes.h, sight_body: the upper limb is taken from the code, the centre from
// c.limb).
// Reads t.GYear and t.GMonth (January and February also as 13 and 14), a.SunR0 (AU),
// a.Delta (planet, AU), a.SD and a.HPMoon (Sun, Moon; arcmin); `parallax` is the parallax in
// altitude (arcmin) that the driver worked out from ha and TotCorrNoPA of a call without it.
// Writes, in ac: IEMin, IC, ICDeg/ICMin, ICDip and its parts, hs, hsDeg/hsMin, ha, BackSight,
// the refraction fields, PA (`parallax`, or the SR Form's: the Sun table's, none for a centre),
// Augm, TotCorrNoPA, MainCorr, AddlCorr,
// AddlRef (rounded to 0.1'), TotCorr, Ho and the parts haDeg/haMin, HoDeg/HoMin; in a: HP
// (not for the Moon), SD (stars, planets, the Sun in SR Form, centre) and VenusSD.
// Angle parts are rounded to 0.1' with minutes of 60.0 carried into the degrees.
// Throws ComputationFault where Dip and Refraction do (a dip-short distance of 0, a temperature
// of -273 °C or lower, an apparent altitude below the refraction formula's pole), for a
// zero distance of the Sun or a planet, and for any result that is not finite.
AltitudeResult AltitudeCorrection(const AltitudeControls &c, const AlmanacInstant &t,
                                  ApparentPlace &a, AltCorrections &ac, double parallax);

// The noon sight window's altitude correction: the Sun only, limb from c.limb. Its own
// horizontal parallax and parallax in altitude, and its own total (no Moon, planet or star
// branches, no TotCorrNoPA, Augm or AddlCorr); the Sun table path as above. Reads
// t.GYear, t.GMonth and a.SunR0; writes HP and SD in a and the fields above in ac.
AltitudeResult AltitudeCorrectionNoon(const AltitudeControls &c, const AlmanacInstant &t,
                                      ApparentPlace &a, AltCorrections &ac);

// The zone description of the timepiece in the sight reduction and noon sight windows
// (optZDAuto, optZDManual, optZDUT): from the DR longitude, as typed, or none (the time is UT).
enum class ZDMode { Auto, Manual, UT };

// Messages of the altitude panel that the sight reduction and noon sight windows share.
inline constexpr const char *kOutOfRangeMessage = "Out of Range";
inline constexpr const char *kLimbHorizonCaution =
    "Caution:  Improper combination of limb and horizon.";
inline constexpr const char *kIEReadingZeroMessage =
    "For IE off the arc (rdg.), degree value cannot be zero.";
inline constexpr const char *kDsDistanceZeroMessage =
    "You must enter a non-zero value for Ds distance";
inline constexpr const char *kDsBeyondHorizonMessage =
    "Dip short distance exceeded distance to natural horizon.  Natural horizon will be used.";

// The altitude panel of the sight reduction and noon sight windows as typed: box texts, the
// values the selected list items name, and options, with the limb of the window's limb frame.
// The windows' input records hold it.
struct AltitudeBoxes {
  bool HsDMS = false;                                        // optHsDMS (else DM.m)
  std::string HsDegText, HsMinText, HsSecText;               // txtHsDeg, txtHsMin, txtHsSec
  std::string IEDegText, IEMinText, IESecText;               // txtIEdeg, txtIEmin, txtIESec
  IndexErrorSide IESide = IndexErrorSide::OnTheArc;          // cboIE
  ::almanac::Limb Limb = ::almanac::Limb::Lower;             // optLower, optUpper, optCenter
  ::almanac::Horizon Horizon = ::almanac::Horizon::Natural;  // optHorizon...
  std::string HEText;                                        // txtHE
  HeightUnit HEUnit = HeightUnit::Feet;                      // cboHE
  std::string DsDistText;                                    // txtDsDist
  DistanceUnit DsUnit = DistanceUnit::Yards;                 // cboDsUnit
  bool StdTP = true;                                         // OptStdTPYes (else optStdTPNo)
  std::string TemperatureText = "50";                        // txtTemperature
  ::almanac::TemperatureUnit TemperatureUnit = ::almanac::TemperatureUnit::Fahrenheit;
  std::string PressureText = "29.83";  // txtPressure
  ::almanac::PressureUnit PressureUnit = ::almanac::PressureUnit::InchesOfMercury;
  ::almanac::HoMode Mode = ::almanac::HoMode::SRForm;  // optHoSRForm or optHoParameters
};

// The altitude controls from the altitude boxes as typed. Boxes read as their leading number,
// an empty box as zero.
inline AltitudeControls AltitudeControlsFromTexts(const AltitudeBoxes &in) {
  using numtext::Val;
  AltitudeControls c;
  c.HsDMS = in.HsDMS;
  c.HsDeg = Val(in.HsDegText);
  c.HsMin = Val(in.HsMinText);
  c.HsSec = Val(in.HsSecText);
  c.IEDeg = Val(in.IEDegText);
  c.IEMinutes = Val(in.IEMinText);
  c.IESec = Val(in.IESecText);
  c.IE = in.IESide;
  c.limb = in.Limb;
  c.dip.HeightOfEye = Val(in.HEText);
  c.dip.HeightUnit = in.HEUnit;
  c.dip.DsDist = Val(in.DsDistText);
  c.dip.DsUnit = in.DsUnit;
  c.dip.horizon = in.Horizon;
  c.refraction.Temperature = Val(in.TemperatureText);
  c.refraction.TemperatureUnit = in.TemperatureUnit;
  c.refraction.Pressure = Val(in.PressureText);
  c.refraction.PressureUnit = in.PressureUnit;
  c.refraction.Mode = in.Mode;
  return c;
}

}  // namespace almanac
