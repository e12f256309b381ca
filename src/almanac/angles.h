// Angle helpers shared by the almanac routines (degrees unless said).
#pragma once

#include <cmath>

namespace almanac {

// Brings x into 0 <= x < 360 by floor: x - 360 floor(x/360), applied only when x lies
// outside the range (so a value already inside is returned bit for bit).
inline double Reduce360Floor(double x) {
    if (x < 0.0 || x >= 360.0) x -= 360.0 * std::floor(x / 360.0);
    return x;
}

// Brings x toward 0..360 once: one subtraction of 360 from x >= 360, then one addition of
// 360 to x < 0. Values further out than one turn stay outside the range.
inline double Reduce360Once(double x) {
    if (x >= 360.0) x -= 360.0;
    if (x < 0.0) x += 360.0;
    return x;
}

// Degrees and minutes as a worksheet shows them: whole degrees by floor and minutes
// rounded to 0.1' as floor(10 m + lift) / 10 (lift 0.5 is plain half-up; some steps add a
// small excess to it); minutes of 60.0 become 0 and add one degree.
struct DegMin {
    double Deg;
    double Min;
};

inline DegMin SplitDegMin(double angle, double lift = 0.5) {
    double deg = std::floor(angle);
    double min = std::floor(10.0 * (angle - deg) * 60.0 + lift) / 10.0;
    if (min >= 60.0) {
        min = 0.0;
        deg += 1.0;
    }
    return {deg, min};
}

}  // namespace almanac
