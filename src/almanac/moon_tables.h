// Periodic terms of the Moon's position (Meeus, Astronomical Algorithms, 2nd ed.,
// Tables 47.A and 47.B), index 0..59 in the published order. Generated data: see
// tools/almanac_tables.py.
#pragma once

#include <array>
#include <cstdint>

namespace almanac {

// One term of the longitude and distance. The argument is
// D*MoonLRArgD + M*MoonLRArgM + M'*MoonLRArgMp + F*MoonLRArgF.
struct MoonLRTerm {
    int MoonLRArgD, MoonLRArgM, MoonLRArgMp, MoonLRArgF;
    int32_t MoonLRCoefL;  // sine coefficient in longitude, 0.000001 degree
    int32_t MoonLRCoefR;  // cosine coefficient in distance, 0.001 km
};

// One term of the latitude.
struct MoonBTerm {
    int MoonBArgD, MoonBArgM, MoonBArgMp, MoonBArgF;
    int32_t MoonBCoefB;  // sine coefficient in latitude, 0.000001 degree
};

extern const std::array<MoonLRTerm, 60> MoonLRTerms;
extern const std::array<MoonBTerm, 60> MoonBTerms;

}  // namespace almanac
