// Increments and corrections: what a student does with the daily pages and the Increments
// and Corrections pages of the Nautical Almanac. From the body's GHA and declination at the
// whole UT hour and at the next hour come v and d, the GHA increment for the minutes and
// seconds of UT, the v and d corrections as the printed table gives them, the total GHA,
// the LHA and the total declination, each also as whole degrees and minutes to 0.1' (minutes
// of 60.0 carried into the degrees) for the sight reduction form.
#pragma once

#include <string>
#include <string_view>

#include "almanac/records.h"

namespace almanac {

// Where the sight reduction takes a body's almanac values from (its lists cboSun, cboStars,
// cboPlanets): the Nautical Almanac's printed page ("NA val. ...", "NA vals. ...") or the
// accurate values computed for the instant of the sight ("Accurate val. ...").
enum class AlmanacValues { Page, Accurate };

// The source a list's text names: "NA val. of hourly GHA/d", "Accurate val. of hourly GHA/d"
// (Sun), "NA vals. of SHA/Dec", "Accurate vals. of SHA/Dec" (stars), "NA vals. of v/d,
// GHA/Dec", "Accurate vals. of v/d, GHA/Dec" (planets). Any other text is a programming fault:
// std::invalid_argument.
AlmanacValues ParseAlmanacValues(std::string_view text);

// The almanac options of the sight reduction window.
struct IandCControls {
  AlmanacValues Planets = AlmanacValues::Page;  // cboPlanets
  AlmanacValues Sun = AlmanacValues::Page;      // cboSun
  // A star's SHA and declination: the page's (SHAPg, DecPgStar, as the page pass kept them)
  // or the sight's own. Latitude by Polaris always takes the sight's own.
  AlmanacValues Stars = AlmanacValues::Accurate;
};

// The general routine of the sight reduction window, for every body a.BodyNumber.
// Reads hv.GHAHr, GHANext (for a star: of Aries), DecHr, DecNext (for a star its declination
// at the sight), DecPgHr, DecPgNext, DecPgStar, SHAPg (a star with c.Stars the page's);
// a.SHADeg, a.SHAMin; t.UTm, t.UTs, t.GYear; ac.DRLo (degrees, west positive).
// Writes IncrRate, GHAChange, v, vSign, Incr, vCorr, TotGHA, LHA, d, dSign, dCorr, TotDE and
// the parts GHAHr/GHANext (the next hour's for the Moon only), Incr, TotGHA, LHA, DecHr and
// DecNext (Moon only) and TotDE. The Sun's d comes from the page pass (DecPgHr, DecPgNext)
// with the Sun's page values and from the sight's own hours (DecHr, DecNext) with its
// accurate values.
void IandC(const IandCControls &c, const AlmanacInstant &t, const ApparentPlace &a,
           const AltCorrections &ac, HourlyValues &hv);

// A planet's v from the page: GHAChange := GHAPgNext - GHAPgHr brought into 0..360 (degrees),
// IncrRate := 15 and v the hourly excess of the change over it, arcmin to 0.1' as in IandC.
void PageV(HourlyValues &hv);

// A planet with the page values: v (and GHAChange) as PageV left them, d the page average
// |DecPgNext - DecPgHr|, the sense of the d correction from the sight's own DecHr and DecNext;
// otherwise as IandC.
void IandCP(const IandCControls &c, const AlmanacInstant &t, const ApparentPlace &a,
            const AltCorrections &ac, HourlyValues &hv);

// The noon sight window's routine: the Sun's d, its correction and the total declination
// only, from hv.DecHr and hv.DecNext (degrees) at the whole hour and the next hour and t.UTm,
// the minute of the observation (GreenwichNoon has worked the instant); no printed-table
// entries and no whole-hour rule. Writes d, dSign, dCorr, TotDE, TotDEDeg and TotDEMin.
void IandCNoon(const AlmanacInstant &t, HourlyValues &hv);

// The v or d correction (arcmin) of the Increments and Corrections table for the whole
// minute `minute` and the tabulated value `value` (arcmin, to 0.1'), in the edition of
// `year`: (minute + 0.5) value / 60 rounded to 0.1', a half up and away from zero, except
// at the nine entries the printed table fixes (four of which changed in 2002).
double VdCorrection(int minute, double value, int year);

}  // namespace almanac
