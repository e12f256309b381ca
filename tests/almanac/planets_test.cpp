// The planets' apparent places and the Venus phase correction.
#include <gtest/gtest.h>

#include "almanac/earth_orientation.h"
#include "almanac/fault.h"
#include "almanac/planets.h"
#include "almanac/records.h"

using namespace almanac;

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

// 1992 December 20, 0h (Meeus, Astronomical Algorithms, example 33.a, there on the TD
// scale; the almanac takes the Julian date as UT).
constexpr double kJD1992 = 2448976.5;

struct Fixture {
    AlmanacInstant inst;
    EarthAngles earth;
    ApparentPlace place;
    explicit Fixture(double jd, int body = 58) {
        inst.JD = jd;
        inst.T = (jd - 2451545.0) / 36525.0;
        place.BodyNumber = body;
        Nutation(inst, earth);
        Obliquity(inst, earth);
    }
};

}  // namespace

TEST(Planets, VenusOfThePublishedExample) {
    Fixture f(kJD1992);
    Planets(f.inst, f.earth, f.place);
    // Geometric place after the light time: lambda 313.08102, beta -2.08474; aberration
    // -14.868" and -0.531"; apparent place (published with the FK5 correction, which is
    // left out here) alpha 316.17291, delta -18.88803. Three light-time passes and the
    // abridged series agree with it to 0.4".
    EXPECT_NEAR(f.place.Lambda * kDeg - f.place.AberLon - f.earth.Dpsi, 313.08102, 0.0001);
    EXPECT_NEAR(f.place.Beta * kDeg - f.place.AberLat, -2.08474, 0.0001);
    EXPECT_NEAR(f.place.AberLon * 3600.0, -14.868, 0.002);
    EXPECT_NEAR(f.place.AberLat * 3600.0, -0.531, 0.001);
    EXPECT_NEAR(f.place.RA, 316.17291, 0.0001);
    EXPECT_NEAR(f.place.Dec, -18.88803, 0.0001);
    EXPECT_NEAR(f.place.Delta, 0.91095, 0.00001);
    EXPECT_EQ(f.place.LightTime, 0.0057755183 * f.place.Delta);
    EXPECT_EQ(f.place.VenusRA, f.place.RA);
    EXPECT_EQ(f.place.VenusDec, f.place.Dec);
}

TEST(Planets, TIsLeftAtTheRetardedInstantWithoutDeltaT) {
    Fixture f(kJD1992);
    f.inst.T += 64.0 / 86400.0 / 36525.0;  // the caller's T with Delta T
    const double entry = f.inst.T;
    Planets(f.inst, f.earth, f.place);
    EXPECT_NE(f.inst.T, entry);
    // Pass 3 ran at the light time of pass 2, which differs from the last one by far less
    // than a second.
    EXPECT_NEAR(f.inst.T, (kJD1992 - 2451545.0 - f.place.LightTime) / 36525.0, 1e-10);
}

TEST(Planets, OnlyVenusFillsItsPhaseCopies) {
    for (int body = 59; body <= 61; ++body) {
        Fixture f(kJD1992, body);
        f.place.VenusRA = 7.0;
        f.place.VenusDec = 8.0;
        Planets(f.inst, f.earth, f.place);
        EXPECT_EQ(f.place.VenusRA, 7.0);
        EXPECT_EQ(f.place.VenusDec, 8.0);
        EXPECT_GE(f.place.RA, 0.0);
        EXPECT_LT(f.place.RA, 360.0);
        EXPECT_GT(f.place.Delta, 0.3);
    }
}

TEST(Planets, ABodyThatIsNotAPlanetIsRefused) {
    Fixture f(kJD1992, 62);
    EXPECT_THROW(Planets(f.inst, f.earth, f.place), AlmanacFault);
    f.place.PlannerBody = 59;
    EXPECT_THROW(PlanetsPlanner(f.inst, f.earth, f.place), AlmanacFault);
}

TEST(Planets, PlannerPlacesTheEarthAtItsOwnTInTheFirstPass) {
    // With T on the UT scale the planner's copy gives the sight reduction window's place.
    Fixture reduction(kJD1992, 61), planner(kJD1992, 0);
    planner.place.PlannerBody = 63;
    Planets(reduction.inst, reduction.earth, reduction.place);
    PlanetsPlanner(planner.inst, planner.earth, planner.place);
    EXPECT_NEAR(planner.place.RA, reduction.place.RA, 1e-9);
    EXPECT_NEAR(planner.place.Dec, reduction.place.Dec, 1e-9);
    EXPECT_EQ(planner.place.VenusRA, 0.0);
    // A T a day later moves only the first pass: the Earth stays where that pass put it.
    Fixture later(kJD1992, 0);
    later.place.PlannerBody = 63;
    later.inst.T += 1.0 / 36525.0;
    PlanetsPlanner(later.inst, later.earth, later.place);
    EXPECT_GT(std::fabs(later.place.RA - reduction.place.RA), 0.01);
    EXPECT_NEAR(later.place.EarthHelR, planner.place.EarthHelR, 0.0003);
    EXPECT_NE(later.place.EarthHelR, planner.place.EarthHelR);
}

namespace {

// The correction computed by hand: chi = |arctan J| folded into the first quadrant.
void ExpectPhase(double sunRA, double sunDec, double venusRA, double venusDec, double sd,
                 double gha, double dec) {
    AlmanacInstant inst;
    ApparentPlace place;
    place.SunRAV = sunRA;
    place.SunDecV = sunDec;
    place.VenusRA = venusRA;
    place.VenusDec = venusDec;
    place.VenusSD = sd;
    VenusPhaseCorrection(inst, place);
    EXPECT_NEAR(place.VPhGHA, gha, 1e-9) << sunRA << " " << venusRA;
    EXPECT_NEAR(place.VPhDec, dec, 1e-9) << sunRA << " " << venusRA;
}

}  // namespace

TEST(Planets, VenusPhaseCorrection) {
    // Sun at (30, 10), Venus at (10, 0): J = cos10 sin20 / sin10 = 1.939693; chi = 62.726 deg.
    const double chi = std::atan(std::cos(10 / kDeg) * std::sin(20 / kDeg) / std::sin(10 / kDeg));
    ExpectPhase(30, 10, 10, 0, 0.5, -0.4 * std::sin(chi), 0.4 * std::cos(chi));
    // Venus east of the Sun: J = -1.939693, folded to |arctan J|: the same correction,
    // lowering the GHA all the same.
    ExpectPhase(10, 10, 30, 0, 0.5, -0.4 * std::sin(chi), 0.4 * std::cos(chi));
    // A semidiameter of 0.1' gives 0 from the formula, a smaller one no correction at all.
    ExpectPhase(30, 10, 10, 0, 0.1, 0.0, 0.0);
    ExpectPhase(30, 10, 10, 0, 0.05, 0.0, 0.0);
    // Sun and Venus on the equator: the position angle's denominator is zero.
    AlmanacInstant inst;
    ApparentPlace place;
    place.SunRAV = 30;
    place.VenusRA = 10;
    place.VenusSD = 0.5;
    EXPECT_THROW(VenusPhaseCorrection(inst, place), AlmanacFault);
}
