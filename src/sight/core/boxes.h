// The two boxes printed under the sight reduction form: "INTERCEPT and AZIMUTH by the LAW of
// COSINES METHOD" and, for latitude by Polaris, "LATITUDE by ALTITUDE of POLARIS".
#pragma once

#include <string>

#include "numtext/numtext.h"
#include "sight/core/law_of_cosines.h"
#include "sight/core/polaris.h"
#include "sight/core/worksheet.h"

namespace sight {

// Both boxes begin 6460 twips from the top of the window.
inline constexpr int kBoxTopTwips = 6460;

// Printed in place of the EP line when the estimated position has no value.
inline constexpr const char *kEPAtPoleText = "EP not computed: the DR latitude is at the pole.";
inline constexpr const char *kEPBeyondPoleText =
    "EP not computed: the intercept would carry it to or past the pole.";

struct LocBoxInput {
  double LHA = 0, LHADeg = 0, LHAMin = 0;  // degrees; parts as on the form
  std::string LDegText;                    // the latitude degrees box as typed
  std::string LatMinText;                  // the latitude minutes box, a comma turned into a point
  numtext::Hemisphere LName = numtext::Hemisphere::N;  // the latitude's side
  double Lat = 0;                                      // DR latitude, degrees, south negative
  double TotDE = 0;  // declination as the form shows it, degrees, south negative
  double TotDEDeg = 0, TotDEMin = 0;
  LocResult Loc;                        // Hc, Z, Zn and the intercept
  double Ho = 0, HoDeg = 0, HoMin = 0;  // Ho in minutes of arc and its written parts
  EPResult EP;
};

// The law-of-cosines box (the time diagram follows it on the window).
TextBlock DisplayLOC(const LocBoxInput &in);

struct PolarisBoxInput {
  PolarisCorrections Corr;
  PolarisLatitudeResult Latitude;
  double Ho = 0, HoDeg = 0, HoMin = 0;  // Ho in minutes of arc and its written parts
  double ZN = 0;                        // unrounded azimuth at the DR
  bool DRLatTyped = false;              // either latitude box holds text
  std::string LDegText, LMinText;       // the DR latitude as typed
  numtext::Hemisphere LName = numtext::Hemisphere::N;
  std::string LoDegText, LoMinText;  // the DR longitude as typed
  numtext::Hemisphere LoName = numtext::Hemisphere::W;
};

// The Polaris box.
TextBlock DisplayPolaris(const PolarisBoxInput &in);

}  // namespace sight
