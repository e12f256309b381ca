// The main road from end to end, as a student walks it: three star sights of one evening typed
// into the sight reduction window and reduced, each saved for the fix; Establish Fix, the three
// ticked, Calculate Fix; then the meridian diagram of the last sight in both variants.
//
// The sextant altitudes are made from an independent sky (ERFA, reference_sky.h) at a known
// position, and everything the windows print is checked against computations made here:
// the almanac's GHA and declination against the reference sky, the fix against a least-squares
// solution of the circles of equal altitude worked from the printed values, the distance and
// bearing from the DR by plane sailing, and the body on the projection by its own coordinates.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/page/surface.h"
#include "platform/system/clock.h"
#include "platform/window/form.h"
#include "reference_sky.h"
#include "sight/establish_fix_window.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"
#include "support/program_test.h"
#include "support/sky.h"
#include "support/window_test.h"

using namespace wtest;

namespace {

#if ZEN_HAVE_ERFA

using reference::Deg;
using reference::Rad;

// The ship lies at 41°20.0'N 70°10.0'W; the DR the student works from is 41°30.5'N 70°15.2'W
// (zone description +5 from the longitude).
const double kEveningTrueLat = 41 + 20.0 / 60, kEveningTrueLo = 70 + 10.0 / 60;
const double kEveningDRLat = 41 + 30.5 / 60, kEveningDRLo = 70 + 15.2 / 60;
const double kHeightFt = 16;

struct EveningStar {
  const char *name;
  reference::Star star;
  const char *zoneTime;  // hhmmss on 15 March 2024 (UT = ZT + 5 h, on 16 March)
  int uh, um, us;
};

// South, north-west and east of the observer: lines that cut well.
const std::array<EveningStar, 3> kStars = {{
    {"Sirius",
     {reference::Hms(6, 45, 8.91728), reference::Dms(-16, 42, 58.0171), -546.01, -1223.07, 379.21,
      -5.5},
     "193000",
     0,
     30,
     0},
    {"Capella",
     {reference::Hms(5, 16, 41.35871), reference::Dms(45, 59, 52.7693), 75.52, -427.13, 77.29,
      30.2},
     "193320",
     0,
     33,
     20},
    {"Regulus",
     {reference::Hms(10, 8, 22.31099), reference::Dms(11, 58, 1.9516), -248.73, 5.59, 41.13, 5.9},
     "193640",
     0,
     36,
     40},
}};

class EveningFix : public OneWindow<sight::Form1> {
 protected:
  EveningFix() { platform::SetClock(QDateTime(QDate(2024, 3, 15), QTime(18, 0))); }
};

// One printed line of the window that starts with `prefix` (the last one: the box follows the
// form).
QString LineStarting(const QWidget &win, const QString &prefix) {
  const QStringList lines = surfaceLines(win);
  for (auto it = lines.crbegin(); it != lines.crend(); ++it)
    if (it->startsWith(prefix)) return *it;
  ADD_FAILURE() << "no line starting with " << prefix.toStdString();
  return {};
}
double Number(const QString &line, const QString &pattern, int group = 1) {
  const QRegularExpressionMatch m = QRegularExpression(pattern).match(line);
  EXPECT_TRUE(m.hasMatch()) << line.toStdString() << " / " << pattern.toStdString();
  return m.captured(group).toDouble();
}
// The first angle d°mm.m' of a text, in degrees.
double Angle(const QString &text) {
  return Number(text, "(\\d+)°(\\d\\d\\.\\d)'", 1) + Number(text, "(\\d+)°(\\d\\d\\.\\d)'", 2) / 60;
}

// What the form and the box printed for one sight, as the student copies it out.
struct Worked {
  double totGHA = 0;     // Tot GHA of the form, degrees
  double dec = 0;        // declination of the form, degrees, north positive
  double ho = 0;         // Ho of the box, degrees
  double lha = 0;        // LHA of the box, degrees (five decimals)
  double boxDec = 0;     // declination of the box, degrees (five decimals), north positive
  double intercept = 0;  // a, toward positive, minutes
  int zn = 0;
};

Worked ReadForm(const QWidget &win) {
  Worked k;
  k.totGHA = Angle(LineStarting(win, "Tot GHA"));
  // Line 19 of the form: "Dec" at column 35, the declination at 52 and its name.
  for (const QString &l : surfaceLines(win))
    if (l.mid(34, 4) == "Dec " && l.contains("°") && !l.contains("hr")) {
      k.dec = Angle(l) * (l.contains("'S") ? -1 : 1);
      break;
    }
  k.ho = Angle(LineStarting(win, "Ho "));
  k.lha = Number(LineWith(win, "-------> LHA"), "LHA\\s+([0-9.]+)°$");
  const QString decLine = LineWith(win, "-------> Dec");  // (+) same name as the north latitude
  k.boxDec = Number(decLine, "Dec \\([+-]\\)\\s*([0-9.]+)°$") * (decLine.contains("(-)") ? -1 : 1);
  const QString a = LineWith(win, " nm ");
  k.intercept = Number(a, "a\\s+([0-9.]+) nm") * (a.contains("Toward") ? 1 : -1);
  k.zn = static_cast<int>(Number(LineWith(win, "Zn "), "Zn (\\d{3})°"));
  return k;
}

// The position whose sum of squared altitude differences over the sights is least: Newton's
// method on the gradient, the derivatives taken by central differences.
void LeastSquaresFix(const std::vector<Worked> &sights, double &lat, double &lo) {
  auto cost = [&](double L, double G) {
    double s = 0;
    for (const Worked &k : sights) {
      double hc, zn;
      AltAz(L, G, k.lha + kEveningDRLo, k.boxDec, hc, zn);
      s += (hc - k.ho) * (hc - k.ho) * 3600;
    }
    return s;
  };
  lat = kEveningDRLat;
  lo = kEveningDRLo;
  const double h = 1e-4;  // degrees
  for (int pass = 0; pass < 30; ++pass) {
    const double f = cost(lat, lo);
    const double fL = (cost(lat + h, lo) - cost(lat - h, lo)) / (2 * h);
    const double fG = (cost(lat, lo + h) - cost(lat, lo - h)) / (2 * h);
    const double fLL = (cost(lat + h, lo) - 2 * f + cost(lat - h, lo)) / (h * h);
    const double fGG = (cost(lat, lo + h) - 2 * f + cost(lat, lo - h)) / (h * h);
    const double fLG = (cost(lat + h, lo + h) - cost(lat + h, lo - h) - cost(lat - h, lo + h) +
                        cost(lat - h, lo - h)) /
                       (4 * h * h);
    const double det = fLL * fGG - fLG * fLG;
    const double dL = (fGG * fL - fLG * fG) / det, dG = (fLL * fG - fLG * fL) / det;
    lat -= dL;
    lo -= dG;
    if (std::fabs(dL) < 1e-9 && std::fabs(dG) < 1e-9) break;
  }
}

// The body's dot on the projection: its place seen along the east-west line, the south point
// to the right (+x), the zenith up, the meridian circle of radius 3000.
QPointF ProjectedBody(double lat, double lha, double dec) {
  double hc, zn;
  AltAz(lat, 0, lha, dec, hc, zn);
  return {-3000 * std::cos(Rad(hc)) * std::cos(Rad(zn)), 3000 * std::sin(Rad(hc))};
}

TEST_F(EveningFix, ThreeStarsReducedSavedFixedAndProjected) {
  std::vector<Worked> worked;
  for (const EveningStar &s : kStars) {
    SCOPED_TRACE(s.name);
    const reference::Place p =
        reference::StarPlace(reference::At(2024, 3, 16, s.uh, s.um, s.us), s.star);
    // The sextant altitude the student reads at the true position, to the tenth of a minute.
    const double hs =
        reference::SextantAltitude(p, kEveningTrueLat, kEveningTrueLo, 0, 0, kHeightFt);
    const double hsTenths = std::floor(hs * 10 + 0.5);
    const int hsDeg = static_cast<int>(std::floor(hsTenths / 600));
    const QString hsMin = QString::number((hsTenths - hsDeg * 600) / 10, 'f', 1);

    choose(*w, "cboDay", "15");
    choose(*w, "cboMonth", "Mar");
    ASSERT_TRUE(typeInto(*w, "txtYear", "2024"));
    ASSERT_TRUE(typeInto(*w, "txtTime", s.zoneTime));
    ASSERT_TRUE(typeInto(*w, "txtLDeg", "41"));
    ASSERT_TRUE(typeInto(*w, "txtLMin", "30.5"));
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", "70"));
    ASSERT_TRUE(typeInto(*w, "txtLoMin", "15.2"));
    EXPECT_EQ(w->txtZDh->text(), "+5");  // the zone description follows the longitude
    choose(*w, "cboBody", s.name);
    EXPECT_TRUE(w->cboStars->isVisible());
    EXPECT_FALSE(w->findChild<QWidget *>("frmLimb")->isVisible());
    ASSERT_TRUE(typeInto(*w, "txtHsDeg", QString::number(hsDeg)));
    ASSERT_TRUE(typeInto(*w, "txtHsMin", hsMin));
    ASSERT_TRUE(typeInto(*w, "txtHE", QString::number(kHeightFt)));
    click(*w, "cmdReduce");
    ASSERT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

    // The form: the evening's Greenwich date, the star's name on line 3 left out, GHA Aries.
    EXPECT_TRUE(LineStarting(*w, "G Day/Mo/Yr").contains("16 Mar 2024"));
    EXPECT_TRUE(LineStarting(*w, "GHA Aries").size() > 0);
    const Worked k = ReadForm(*w);
    worked.push_back(k);

    // The almanac's total GHA and declination agree with the reference sky to the tenth.
    double dGHA = std::fabs(k.totGHA - p.GHA);
    if (dGHA > 180) dGHA = 360 - dGHA;
    EXPECT_LT(dGHA * 60, 0.15) << "Tot GHA " << k.totGHA << " against " << p.GHA;
    EXPECT_LT(std::fabs(k.dec - p.Dec) * 60, 0.15) << "Dec " << k.dec << " against " << p.Dec;
    EXPECT_NEAR(k.boxDec, k.dec, 1e-5);  // the box works from the declination as printed
    // The LHA of the box is the total GHA less the west longitude.
    EXPECT_NEAR(k.lha, std::fmod(k.totGHA - kEveningDRLo + 360, 360), 0.05 / 60 + 1e-5);
    // Intercept and azimuth against the altitude difference of the reference sky between the
    // ship and the DR (the refraction models of the two differ by a little).
    const reference::AltAz atShip = reference::Geocentric(p, kEveningTrueLat, kEveningTrueLo);
    const reference::AltAz atDR = reference::Geocentric(p, kEveningDRLat, kEveningDRLo);
    EXPECT_NEAR(k.intercept, (atShip.Alt - atDR.Alt) * 60, 0.2);
    EXPECT_EQ(k.zn, static_cast<int>(std::floor(atDR.Zn + 0.5)) % 360);

    ASSERT_TRUE(w->cmdSave->isVisible());
    click(*w, "cmdSave");
    EXPECT_FALSE(w->cmdSave->isVisible());
  }
  ASSERT_EQ(w->data().IU(), 3);
  ASSERT_TRUE(w->cmdFix->isVisible());

  // Establish Fix: the list of the three, oldest first, with their intercepts and azimuths.
  click(*w, "cmdFix");
  sight::Form4 *f = platform::IfOpen<sight::Form4>();
  ASSERT_NE(f, nullptr);
  showForTest(*f);
  EXPECT_TRUE(f->isVisible());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kStars[i].name);
    const QString row = LineStarting(*f, QString(8, ' ') + kStars[i].name);
    EXPECT_EQ(row.mid(26, 8), QString(kStars[i].zoneTime).insert(4, '-').insert(2, '-'));
    EXPECT_EQ(row.mid(43, 5).trimmed(), QString::number(std::fabs(worked[i].intercept), 'f', 1) +
                                            (worked[i].intercept > 0 ? " T" : " A"));
    EXPECT_EQ(row.mid(55, 3).toInt(), worked[i].zn);
    EXPECT_EQ(row.mid(66, 9).toStdString(), "41°30.5'N");  // degree sign in column 69
    EXPECT_EQ(row.mid(82, 9).toStdString(), "70°15.2'W");  // degree sign in column 85
  }
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(find<QCheckBox>(*f, ("Check" + std::to_string(k)).c_str())->isVisible(), k <= 3);
  for (int k = 1; k <= 3; ++k) click(*f, ("Check" + std::to_string(k)).c_str());
  click(*f, "cmdFix");
  ASSERT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

  // The fix line: time of the latest sight, the position, distance and bearing from the DR.
  EXPECT_EQ(LineStarting(*f, "Fix at ZT = "), "Fix at ZT = 19-36-40");
  const double fixLat = Angle(LineStarting(*f, "Fix L  =  "));
  const double fixLo = Angle(LineStarting(*f, "Fix Lo = "));
  EXPECT_TRUE(LineStarting(*f, "Fix L  =  ").endsWith("'N"));
  EXPECT_TRUE(LineStarting(*f, "Fix Lo = ").endsWith("'W"));

  // Against the ship's position: within what the almanac, the rounding of hs to 0.1' and the
  // refraction tables allow.
  const double cosL = std::cos(Rad(kEveningTrueLat));
  EXPECT_LT(std::fabs(fixLat - kEveningTrueLat) * 60, 0.3) << "fix latitude " << fixLat;
  EXPECT_LT(std::fabs(fixLo - kEveningTrueLo) * 60 * cosL, 0.3) << "fix longitude " << fixLo;

  // Against the least-squares position worked here from the box's LHA and declination and the
  // Ho printed to the tenth: the printed fix is that position to the tenth of a minute.
  double lsLat, lsLo;
  LeastSquaresFix(worked, lsLat, lsLo);
  EXPECT_LE(std::fabs(fixLat - lsLat) * 60, 0.1) << "least squares " << lsLat;
  EXPECT_LE(std::fabs(fixLo - lsLo) * 60 * cosL, 0.1) << "least squares " << lsLo;

  // Distance and bearing from the DR by plane sailing on the mean latitude.
  const double dLat = (lsLat - kEveningDRLat) * 60,
               dep = -(lsLo - kEveningDRLo) * 60 * std::cos(Rad((lsLat + kEveningDRLat) / 2));
  const double dist = std::hypot(dLat, dep);
  double bearing = Deg(std::atan2(dep, dLat));
  if (bearing < 0) bearing += 360;
  const QString distanceLine = LineStarting(*f, "Fix is ");
  EXPECT_NEAR(Number(distanceLine, "Fix is\\s+([0-9.]+) nautical miles"), dist, 0.11);
  EXPECT_TRUE(distanceLine.contains(" nautical miles from 19-36-40 DR, at a bearing of "));
  EXPECT_NEAR(Number(distanceLine, "bearing of (\\d{3})° True$"), bearing, 1.01);

  // The meridian diagram of the last sight (Regulus): the body where its altitude and its
  // declination put it, in both variants.
  w->activateWindow();
  processEvents();
  ASSERT_TRUE(w->cmdMerDiag->isEnabled());
  click(*w, "cmdMerDiag");
  sight::Form22 *m = platform::IfOpen<sight::Form22>();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->isVisible());
  EXPECT_FALSE(w->cmdMerDiag->isEnabled());
  showForTest(*m);
  const double boxLat = Number(LineWith(*w, "-------> Lat"), "Lat \\(\\+\\)\\s+([0-9.]+)°$");
  const QPointF expected = ProjectedBody(boxLat, worked.back().lha, worked.back().boxDec);

  auto bodyDots = [&] {
    std::vector<QPointF> out;
    for (const platform::SurfaceShape &s : surfaceOf(*m).shapes())
      if (s.filled) out.push_back(s.u1);
    return out;
  };
  auto arcs = [&] {
    int n = 0;
    for (const platform::SurfaceShape &s : surfaceOf(*m).shapes()) n += s.start.has_value();
    return n;
  };
  for (const char *variant : {"optEllipse", "optCircle", "optEllipse"}) {
    SCOPED_TRACE(variant);
    if (std::string(variant) != "optEllipse" || !find<QRadioButton>(*m, variant)->isChecked())
      click(*m, variant);
    EXPECT_TRUE(find<QRadioButton>(*m, variant)->isChecked());
    const std::vector<QPointF> dots = bodyDots();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x(), expected.x(), 2);
    EXPECT_NEAR(dots[0].y(), expected.y(), 2);
    // Circles draws the vertical and the hour circle as two arcs; Ellipses as half-ellipses of
    // short lines.
    EXPECT_EQ(arcs(), std::string(variant) == "optCircle" ? 2 : 0);
  }
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

#else

TEST(EveningFix, NeedsTheIndependentSky) {
  GTEST_SKIP() << "ERFA (liberfa-dev) is not installed: the evening's sights cannot be made";
}

#endif

}  // namespace
