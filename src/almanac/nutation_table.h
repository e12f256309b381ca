// The 63 terms of the IAU 1980 nutation series (Meeus, Astronomical Algorithms, 2nd ed.,
// Table 22.A), index 0..62 in the published order. Generated data: see
// tools/almanac_tables.py.
#pragma once

#include <array>
#include <cstdint>

namespace almanac {

// One term. The argument is D*NutArgD + M*NutArgM + M'*NutArgMp + F*NutArgF + Omega*NutArgOm;
// the term adds (NutCoefPsi + NutCoefPsiT*T) sin(argument) to the nutation in longitude and
// (NutCoefEps + NutCoefEpsT*T) cos(argument) to the nutation in obliquity, in 0.0001".
// A rate or obliquity coefficient that the published table leaves blank is 0.
struct NutationTerm {
    int NutArgD, NutArgM, NutArgMp, NutArgF, NutArgOm;
    int32_t NutCoefPsi;   // 0.0001"
    double NutCoefPsiT;   // 0.0001" per Julian century
    int32_t NutCoefEps;   // 0.0001"
    double NutCoefEpsT;   // 0.0001" per Julian century
};

extern const std::array<NutationTerm, 63> NutationTerms;

}  // namespace almanac
