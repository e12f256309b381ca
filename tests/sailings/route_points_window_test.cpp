// The two route-point windows opened from the sailings window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numtext/numtext.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "sailings/core/rhumb_points.h"
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#include "support/ink.h"
#include "support/program_test.h"
#include "support/seeded.h"
#include "support/window_test.h"

using namespace wtest;
using sailings::Form12;
using sailings::frmPointsOnGCR;
using sailings::frmPointsOnRhumb;

namespace {

// A caption shown whole: its text fits its label, the label lies within the window and no
// visible box of the window covers it.
void ExpectWhole(const QWidget &window, const char *name) {
  auto *l = find<QLabel>(window, name);
  ASSERT_TRUE(l) << name;
  const int height = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
  EXPECT_GE(l->width(), l->wordWrap() ? 0 : l->sizeHint().width()) << name;
  EXPECT_GE(l->height(), height) << name;
  EXPECT_TRUE(window.rect().contains(l->geometry())) << name;
  for (const QLineEdit *b : window.findChildren<QLineEdit *>())
    if (b->isVisible()) {
      EXPECT_FALSE(b->geometry().intersects(l->geometry()))
          << name << " " << b->objectName().toStdString();
    }
}

class RoutePointsWindows : public OneWindow<Form12> {
 protected:
  void Route(const char *l1, const char *lo1, const char *ew1, const char *l2, const char *lo2,
             const char *ew2) {
    ASSERT_TRUE(typeInto(*w, "txtL1Deg", l1));
    ASSERT_TRUE(typeInto(*w, "txtLo1Deg", lo1));
    choose(*w, "cboLo1", ew1);
    ASSERT_TRUE(typeInto(*w, "txtL2Deg", l2));
    ASSERT_TRUE(typeInto(*w, "txtLo2Deg", lo2));
    choose(*w, "cboLo2", ew2);
  }
  // Points on Rhumb Line, opened from the sailings window and shown; null when it did not open.
  frmPointsOnRhumb *OpenRhumbPoints() {
    click(*w, "cmdRhumbPoints");
    auto *p = platform::IfOpen<frmPointsOnRhumb>();
    if (p) showForTest(*p);
    return p;
  }
};

TEST_F(RoutePointsWindows, GreatCircleListAndPointLatitude) {
  click(*w, "optGreatCircle");
  Route("35", "140", "W ", "40", "120", "E ");
  click(*w, "cmdCalculate");
  ASSERT_TRUE(w->cmdPoints->isEnabled());
  click(*w, "cmdPoints");
  EXPECT_FALSE(w->cmdPoints->isEnabled());
  auto *p = platform::IfOpen<frmPointsOnGCR>();
  ASSERT_TRUE(p && p->isVisible());
  EXPECT_EQ(p->windowTitle(), "Points on Great Circle Route");
  const QStringList list = surfaceOf(*p).lines();
  ASSERT_EQ(list.size(), 22);
  EXPECT_TRUE(list.last().endsWith("Total rhumb line distance = 4497.4 nm"));
  showForTest(*p);
  ASSERT_TRUE(typeInto(*p, "txtLoPointDeg", "180"));
  EXPECT_FALSE(p->txtLoPointMin->isEnabled());
  click(*p, "cmdWaypoint");
  click(*p, "cmdWaypoint");  // twice: one answer beside the list printed anew
  EXPECT_EQ(surfaceOf(*p).allText().count("49°19.2'N"), 2);  // the list's point and the answer
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*p, "txtLoPointDeg", "181"));
  EXPECT_EQ(lastMessage(), "Out of Range");
}

// The latitude at longitude `lo` (degrees, west positive) of the great circle through
// 35°N 140°W and 40°N 120°E, as printed ("45°13.1'N").
std::string LatitudeOnTheRoute(double lo) {
  const double r = std::acos(-1.0) / 180, L1 = 35 * r, Lo1 = 140 * r, L2 = 40 * r, Lo2 = -120 * r;
  const double lat = std::atan((std::sin(L1) * std::cos(L2) * std::sin(lo * r - Lo2) -
                                std::sin(L2) * std::cos(L1) * std::sin(lo * r - Lo1)) /
                               (std::cos(L1) * std::cos(L2) * std::sin(Lo1 - Lo2))) /
                     r;
  const long tenths = std::lround(std::fabs(lat) * 600);
  char text[32];
  std::snprintf(text, sizeof text, "%ld\u00B0%02ld.%ld'%s", tenths / 600, tenths % 600 / 10,
                tenths % 10, lat > 0 ? "N" : "S");
  return text;
}

// Point Latitude asks for the longitude while both its boxes are empty, whatever was typed and
// emptied before; a typed 0 (or minutes alone) is a longitude.
TEST_F(RoutePointsWindows, PointLatitudeAsksForTheLongitude) {
  click(*w, "optGreatCircle");
  Route("35", "140", "W ", "40", "120", "E ");
  click(*w, "cmdCalculate");
  click(*w, "cmdPoints");
  auto *p = platform::IfOpen<frmPointsOnGCR>();
  ASSERT_TRUE(p);
  showForTest(*p);
  const QString list = surfaceOf(*p).allText();
  const struct {
    const char *deg, *min;
    double lo;  // the longitude typed; NaN: none, and it is asked for
  } cases[] = {
      {"", "", NAN}, {"180", "", 180}, {"", "", NAN}, {"0", "", 0},
      {"", "0", 0},  {"", "30", 0.5},  {"", "", NAN},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.deg) + " " + c.min);
    p->txtLoPointDeg->clear();
    p->txtLoPointMin->clear();
    if (*c.min) {
      ASSERT_TRUE(typeInto(*p, "txtLoPointMin", c.min));
    }
    if (*c.deg) {
      ASSERT_TRUE(typeInto(*p, "txtLoPointDeg", c.deg));
    }
    clearMessages();
    click(*p, "cmdWaypoint");
    const QString shown = surfaceOf(*p).allText();
    if (std::isnan(c.lo)) {
      EXPECT_EQ(messages(), QStringList{"Enter a longitude, then press Point Latitude."});
      EXPECT_EQ(shown, list);  // the list alone, no answer beside it
      processEvents();
      EXPECT_EQ(focused(), p->txtLoPointDeg);
    } else {
      EXPECT_TRUE(messages().isEmpty());
      const QString answer = QString::fromStdString(LatitudeOnTheRoute(c.lo));
      EXPECT_EQ(shown.count(answer), list.count(answer) + 1) << answer.toStdString();
    }
  }
}

TEST_F(RoutePointsWindows, RhumbLinePoint) {
  Route("30", "70", "W ", "35", "60", "W ");
  click(*w, "cmdCalculate");
  click(*w, "cmdRhumbPoints");
  auto *p = platform::IfOpen<frmPointsOnRhumb>();
  ASSERT_TRUE(p && p->isVisible());
  showForTest(*p);
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "36"));
  click(*p, "cmdCalculate");
  const QString text = surfaceOf(*p).allText();
  EXPECT_TRUE(text.contains("58°00.0'W"));
  EXPECT_TRUE(text.contains("Warning:  Point(s) beyond limits of rhumb line course."));
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
  click(*p, "cmdClear");
  EXPECT_TRUE(p->txtLDeg->text().isEmpty());
  EXPECT_TRUE(p->surface().empty());

  // Both empty: the window says what to type and prints nothing; a point typed then is answered.
  click(*p, "cmdCalculate");
  EXPECT_EQ(lastMessage().toStdString(), sailings::kMsgEnterRhumbPoint);
  EXPECT_TRUE(p->surface().empty());
  ASSERT_TRUE(typeInto(*p, "txtLoDeg", "65"));
  click(*p, "cmdCalculate");
  EXPECT_TRUE(surfaceOf(*p).allText().contains("32°30.0'N"));
}

// The accurate rhumb line to the south-east: the point lies south of the start, between the ends,
// halfway in isometric latitude.
TEST_F(RoutePointsWindows, RhumbPointOnASoutherlyAccurateRhumbLine) {
  click(*w, "optAccurateRhumb");
  Route("40", "70", "W ", "35", "60", "W ");
  click(*w, "cmdCalculate");
  auto *p = OpenRhumbPoints();
  ASSERT_TRUE(p);
  ASSERT_TRUE(typeInto(*p, "txtLoDeg", "65"));
  click(*p, "cmdCalculate");
  const QString text = surfaceOf(*p).allText();
  EXPECT_TRUE(text.contains("37°32.5'N")) << text.toStdString();
  EXPECT_FALSE(text.contains("Warning"));
}

// Mercator (WGS72) from 20°N 40°W to 50°N 10°W: the destination's latitude gives its longitude,
// and a point between lies on the Mercator line (in meridional parts, not by the route's
// mid-latitude).
TEST_F(RoutePointsWindows, RhumbPointOnAMercatorLine) {
  click(*w, "optMercatorE");
  Route("20", "40", "W ", "50", "10", "W ");
  click(*w, "cmdCalculate");
  auto *p = OpenRhumbPoints();
  ASSERT_TRUE(p);
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "50"));
  click(*p, "cmdCalculate");
  EXPECT_EQ(surfaceOf(*p).lines().value(1).trimmed(), "10°00.0'W");
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "35"));
  ASSERT_TRUE(typeInto(*p, "txtLoDeg", "25"));
  click(*p, "cmdCalculate");
  const QStringList lines = surfaceOf(*p).lines();
  EXPECT_EQ(lines.value(1).simplified(), "26°25.2'W 36°26.4'N") << lines.join("|").toStdString();
  EXPECT_EQ(lines.size(), 2);

  // Mid-latitude chosen: the sailings window prints the route anew, and the point follows the
  // line it printed.
  showForTest(*w);
  click(*w, "optMidLat");
  showForTest(*p);
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "35"));
  ASSERT_TRUE(typeInto(*p, "txtLoDeg", "25"));
  click(*p, "cmdCalculate");
  EXPECT_EQ(surfaceOf(*p).lines().value(1).simplified(), "25°00.0'W 35°00.0'N")
      << surfaceOf(*p).lines().join("|").toStdString();
}

// A latitude off a route due east is said to be off it; the answer to an earlier point goes.
TEST_F(RoutePointsWindows, RhumbPointOffARouteAlongAParallel) {
  Route("60", "10", "W ", "60", "10", "E ");
  click(*w, "cmdCalculate");
  auto *p = OpenRhumbPoints();
  ASSERT_TRUE(p);
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "60"));
  click(*p, "cmdCalculate");
  EXPECT_TRUE(surfaceOf(*p).allText().contains("10°00.0'W"));
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "61"));
  click(*p, "cmdCalculate");
  const QString text = surfaceOf(*p).allText();
  EXPECT_TRUE(text.contains("The latitude typed is not on this rhumb line.")) << text.toStdString();
  EXPECT_FALSE(text.contains("10°00.0'W"));
  EXPECT_FALSE(text.contains("Warning"));
  EXPECT_TRUE(messages().isEmpty());

  // With a longitude beyond the route as well: four lines, each whole above Clear.
  ASSERT_TRUE(typeInto(*p, "txtLoDeg", "20"));
  choose(*p, "cboLo", "E ");
  click(*p, "cmdCalculate");
  const QStringList lines = surfaceOf(*p).lines();
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[1].contains("60°00.0'N"));
  EXPECT_TRUE(lines[2].contains("The latitude typed is not on this rhumb line."));
  EXPECT_TRUE(lines[3].contains("Warning:  Point(s) beyond limits of rhumb line course."));
  for (const QString &c : CoveredInk(*p)) ADD_FAILURE() << c.toStdString();
  for (const InkCell &cell : PrintedInk(p->surface(), *p))
    EXPECT_TRUE(QRectF(p->rect()).contains(cell.rect)) << QString(cell.c).toStdString();
}

// A near-parallel route asked for a latitude and a longitude it gives no point for: a line for
// each, and the warning, all whole above Clear.
TEST_F(RoutePointsWindows, RhumbPointWithNoPointForEitherValue) {
  Route("80", "30", "W ", "80", "29", "W ");
  ASSERT_TRUE(typeInto(*w, "txtL2Min", "6"));
  click(*w, "cmdCalculate");
  auto *p = OpenRhumbPoints();
  ASSERT_TRUE(p);
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "40"));
  choose(*p, "cboL", "S ");
  ASSERT_TRUE(typeInto(*p, "txtLoDeg", "100"));
  choose(*p, "cboLo", "E ");
  click(*p, "cmdCalculate");
  const QStringList lines = surfaceOf(*p).lines();
  ASSERT_EQ(lines.size(), 4);  // the headings, the three lines below the empty answer line
  EXPECT_TRUE(lines[1].contains("No point can be given for the latitude typed."));
  EXPECT_TRUE(lines[2].contains("No point can be given for the longitude typed."));
  EXPECT_TRUE(lines[3].contains("Warning:  Point(s) beyond limits of rhumb line course."));
  for (const QString &c : CoveredInk(*p)) ADD_FAILURE() << c.toStdString();
  for (const InkCell &cell : PrintedInk(p->surface(), *p))
    EXPECT_TRUE(QRectF(p->rect()).contains(cell.rect)) << QString(cell.c).toStdString();
  EXPECT_TRUE(messages().isEmpty());
}

// A change in the sailings window that takes its result off the page.
struct Change {
  const char *name;
  std::function<void(Form12 &)> act;
};

void CloseSailings(Form12 &s) {
  s.close();
  processEvents();
}

// The rhumb-line point window answers only on the route the sailings window shows: when that
// result goes, its answer goes and Calculate is refused (the typed point stays) until the next
// Calculate there, whose route it then answers on. The new routes are a seeded spread, each
// answer checked against the line the route's mid-latitude draws.
TEST_F(RoutePointsWindows, RhumbPointAnswersOnlyOnTheRouteShown) {
  const Change changes[] = {
      {"destination",
       [](Form12 &s) {
         ASSERT_TRUE(typeInto(s, "txtL2Deg", "38"));
         ASSERT_TRUE(typeInto(s, "txtLo2Deg", "50"));
       }},
      {"Clear All", [](Form12 &s) { click(s, "cmdClearAll"); }},
      {"Clear and swap", [](Form12 &s) { click(s, "cmdClearSwap"); }},
      {"function", [](Form12 &s) { click(s, "optL2Lo2"); }},
      {"Great Circle", [](Form12 &s) { click(s, "optGreatCircle"); }},
      {"closed", CloseSailings},
  };
  wtest::Seeded g(42);
  for (const Change &c : changes) {
    w = &showWindow<Form12>();
    click(*w, "optMidLat");
    click(*w, "optCD");
    click(*w, "cmdClearAll");
    Route("40", "70", "W ", "35", "60", "W ");
    click(*w, "cmdCalculate");
    auto *p = OpenRhumbPoints();
    ASSERT_TRUE(p);
    ASSERT_TRUE(typeInto(*p, "txtLDeg", "37"));
    click(*p, "cmdCalculate");
    ASSERT_TRUE(surfaceOf(*p).allText().contains("64°00.0'W")) << c.name;

    showForTest(*w);
    c.act(*w);
    EXPECT_TRUE(p->surface().empty()) << c.name;
    EXPECT_FALSE(p->cmdCalculate->isEnabled()) << c.name;
    EXPECT_EQ(p->txtLDeg->text(), "37") << c.name;
    showForTest(*p);
    click(*p, "cmdCalculate");
    EXPECT_TRUE(p->surface().empty()) << c.name;
    if (auto *s = platform::IfOpen<Form12>()) {
      EXPECT_FALSE(s->cmdRhumbPoints->isEnabled()) << c.name;
    }

    // The next Calculate's route, a seeded one, is answered.
    w = &showWindow<Form12>();
    click(*w, "optMidLat");
    click(*w, "optCD");
    const int l1 = 10 + g(40), l2 = l1 + 1 + g(8);
    const int lo1 = 10 + g(100), lo2 = lo1 + 2 + g(20);
    Route(std::to_string(l1).c_str(), std::to_string(lo1).c_str(), "W ", std::to_string(l2).c_str(),
          std::to_string(lo2).c_str(), "W ");
    click(*w, "cmdCalculate");
    EXPECT_TRUE(p->cmdCalculate->isEnabled()) << c.name;
    showForTest(*p);
    const int l = l1 + g(l2 - l1 + 1);
    ASSERT_TRUE(typeInto(*p, "txtLDeg", QString::number(l)));
    click(*p, "cmdCalculate");
    const double lo = lo1 + static_cast<double>(l - l1) / (l2 - l1) * (lo2 - lo1);
    const int tenths = static_cast<int>(std::lround(lo * 600));
    const QString expected =
        QString::asprintf("%d°%02d.%d'W", tenths / 600, tenths % 600 / 10, tenths % 10);
    EXPECT_TRUE(surfaceOf(*p).allText().contains(expected))
        << c.name << " " << expected.toStdString() << " " << surfaceOf(*p).allText().toStdString();
    p->close();
    processEvents();
  }

  // A point window opened after the result went refuses as well.
  showForTest(*w);
  Route("40", "70", "W ", "35", "60", "W ");
  click(*w, "cmdCalculate");
  ASSERT_TRUE(typeInto(*w, "txtL2Deg", "38"));
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
  auto &fresh = showWindow<frmPointsOnRhumb>();
  EXPECT_FALSE(fresh.cmdCalculate->isEnabled());
}

// The great-circle point window likewise: its list and point latitude go with the result, Point
// Latitude is refused, and the next Calculate's route is listed and answered (checked against
// the great circle through the two ends, worked by vectors).
TEST_F(RoutePointsWindows, GreatCircleListAnswersOnlyOnTheRouteShown) {
  const Change changes[] = {
      {"destination", [](Form12 &s) { ASSERT_TRUE(typeInto(s, "txtL2Deg", "38")); }},
      {"Clear All", [](Form12 &s) { click(s, "cmdClearAll"); }},
      {"Clear and swap", [](Form12 &s) { click(s, "cmdClearSwap"); }},
      {"function", [](Form12 &s) { click(s, "optL2Lo2GC"); }},
      {"composite", [](Form12 &s) { click(s, "chkComposite"); }},
      {"Mid-Latitude", [](Form12 &s) { click(s, "optMidLat"); }},
      {"closed", CloseSailings},
  };
  wtest::Seeded g(110);
  for (const Change &c : changes) {
    w = &showWindow<Form12>();
    click(*w, "optGreatCircle");
    click(*w, "optICD");
    click(*w, "cmdClearAll");
    Route("35", "140", "W ", "40", "120", "E ");
    click(*w, "cmdCalculate");
    click(*w, "cmdPoints");
    auto *p = platform::IfOpen<frmPointsOnGCR>();
    ASSERT_TRUE(p);
    showForTest(*p);
    ASSERT_TRUE(typeInto(*p, "txtLoPointDeg", "180"));
    click(*p, "cmdWaypoint");
    ASSERT_EQ(surfaceOf(*p).allText().count("49°19.2'N"), 2) << c.name;

    showForTest(*w);
    c.act(*w);
    EXPECT_TRUE(p->surface().empty()) << c.name;
    EXPECT_FALSE(p->cmdWaypoint->isEnabled()) << c.name;
    EXPECT_EQ(p->txtLoPointDeg->text(), "180") << c.name;
    showForTest(*p);
    click(*p, "cmdWaypoint");
    EXPECT_TRUE(p->surface().empty()) << c.name;

    // The next Calculate's route, a seeded one, listed and answered.
    w = &showWindow<Form12>();
    click(*w, "optGreatCircle");
    click(*w, "optICD");
    if (w->chkComposite->isChecked()) click(*w, "chkComposite");
    const int l1 = 20 + g(30), l2 = 20 + g(30);
    const int lo1 = 120 + g(50), lo2 = 120 + g(50);
    Route(std::to_string(l1).c_str(), std::to_string(lo1).c_str(), "W ", std::to_string(l2).c_str(),
          std::to_string(lo2).c_str(), "E ");
    click(*w, "cmdCalculate");
    EXPECT_TRUE(p->surface().empty()) << c.name;  // until Points lists it
    click(*w, "cmdPoints");
    EXPECT_TRUE(surfaceOf(*p).allText().contains("Total rhumb line distance")) << c.name;
    showForTest(*p);
    ASSERT_TRUE(typeInto(*p, "txtLoPointDeg", "180"));
    click(*p, "cmdWaypoint");
    // The great circle's latitude at 180: its pole is the cross product of the two ends.
    auto unit = [](double lat, double eastLo) {
      const double a = lat * M_PI / 180, b = eastLo * M_PI / 180;
      return std::array<double, 3>{std::cos(a) * std::cos(b), std::cos(a) * std::sin(b),
                                   std::sin(a)};
    };
    const auto a = unit(l1, -lo1), b = unit(l2, lo2);
    const std::array<double, 3> n = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                     a[0] * b[1] - a[1] * b[0]};
    // At 180 the point is (-cos lat, 0, sin lat): -n0 cos lat + n2 sin lat = 0.
    const double lat = std::atan(n[0] / n[2]) * 180 / M_PI;
    const int tenths = static_cast<int>(std::lround(std::fabs(lat) * 600));
    const QString expected = QString::asprintf("%d°%02d.%d'%s", tenths / 600, tenths % 600 / 10,
                                               tenths % 10, lat > 0 ? "N" : "S");
    EXPECT_TRUE(surfaceOf(*p).allText().contains(expected))
        << c.name << " " << expected.toStdString();
    p->close();
    processEvents();
  }

  // A composite route that would pass the limit: refused, nothing to list.
  w = &showWindow<Form12>();
  click(*w, "optGreatCircle");
  Route("35", "140", "W ", "40", "120", "E ");
  click(*w, "cmdCalculate");
  click(*w, "cmdPoints");
  auto *p = platform::IfOpen<frmPointsOnGCR>();
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->surface().empty());
  showForTest(*w);
  click(*w, "chkComposite");
  ASSERT_TRUE(typeInto(*w, "txtL3Deg", "38"));
  click(*w, "optMethod1");
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(), "Destination cannot be reached without exceeding latitude limit.");
  EXPECT_FALSE(w->cmdPoints->isEnabled());
  EXPECT_TRUE(p->surface().empty());
  EXPECT_FALSE(p->cmdWaypoint->isEnabled());
}

TEST_F(RoutePointsWindows, RhumbPointOnTheSetLineOfSetAndDrift) {
  click(*w, "optSD");
  Route("30", "70", "W ", "30", "69", "W ");
  click(*w, "chkDriftAngle");
  ASSERT_TRUE(typeInto(*w, "txtFix1LD", "29"));
  ASSERT_TRUE(typeInto(*w, "txtFix1LoD", "70"));
  click(*w, "cmdCalculate");
  auto *p = OpenRhumbPoints();
  ASSERT_TRUE(p);
  ASSERT_TRUE(typeInto(*p, "txtLoDeg", "69"));
  ASSERT_TRUE(typeInto(*p, "txtLoMin", "30"));
  click(*p, "cmdCalculate");
  EXPECT_TRUE(surfaceOf(*p).allText().contains("30°00.0'N"))
      << surfaceOf(*p).allText().toStdString();
}

// A printed coordinate ("26°25.2'W", "36°26.4'N") as signed degrees, west and north positive;
// none when the text is not one.
std::optional<double> PrintedCoordinate(const QString &text) {
  static const QRegularExpression re(QStringLiteral("(\\d+)°(\\d+\\.\\d)'([NSWE])"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const double v = m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0;
  return m.captured(3) == "S" || m.captured(3) == "E" ? -v : v;
}

// The rhumb line's stretching of latitude (degrees): by mid-latitude sailing the latitude itself
// (the line's one mid-latitude scales it alike everywhere), by Mercator sailing the isometric
// latitude of the sailing's figure of the Earth, by the accurate rhumb line that of the sphere.
double LineStretch(sailings::Sailing sailing, double lat) {
  if (sailing == sailings::Sailing::MidLat) return lat;
  const double f = sailing == sailings::Sailing::MercatorE   ? 1 / 298.26
                   : sailing == sailings::Sailing::MercatorS ? 1 - 6356583.8 / 6378206.4
                                                             : 0.0;
  const double e = std::sqrt(f * (2 - f)), phi = lat * M_PI / 180, es = e * std::sin(phi);
  return std::log(std::tan(M_PI / 4 + phi / 2) * std::pow((1 - es) / (1 + es), e / 2)) * 180 / M_PI;
}

// A rhumb-line point after every change of sailing and function, in every order, before the
// point window opens: under Course and Distance and Set and Drift the course box is hidden and
// may still hold a great circle's initial course of another quadrant (120.3); the point lies on
// the line between the ends Calculate printed all the same, worked here from them (the
// difference of longitude in proportion to the line's stretching of latitude).
TEST_F(RoutePointsWindows, RhumbPointAfterEveryChangeOfSailingAndFunction) {
  using sailings::Sailing;
  struct Sailed {
    Sailing sailing;
    const char *option, *other;  // its option, and another rhumb-line sailing's
  };
  const Sailed sailed[] = {{Sailing::MidLat, "optMidLat", "optAccurateRhumb"},
                           {Sailing::MercatorE, "optMercatorE", "optMercatorS"},
                           {Sailing::MercatorS, "optMercatorS", "optMidLat"},
                           {Sailing::AccurateRhumb, "optAccurateRhumb", "optMercatorE"}};
  const char *functions[] = {"optCD", "optSD", "optL2Lo2"};
  // A great circle to a destination from 40 N 10 W on 120.3 for 9000 nm: the course box keeps
  // 120.3 when a rhumb-line sailing is chosen again.
  auto greatCircle = [](Form12 &s) {
    click(s, "optGreatCircle");
    click(s, "optL2Lo2GC");
    ASSERT_TRUE(typeInto(s, "txtL1Deg", "40"));
    ASSERT_TRUE(typeInto(s, "txtLo1Deg", "10"));
    ASSERT_TRUE(typeInto(s, "txtCourse", "120.3"));
    ASSERT_TRUE(typeInto(s, "txtDist", "9000"));
    click(s, "cmdCalculate");
  };
  struct Order {
    const char *name;
    std::function<void(Form12 &, const Sailed &, const char *)> choose;
  };
  const Order orders[] = {
      {"function, great circle, sailing",
       [&](Form12 &s, const Sailed &x, const char *f) {
         click(s, f);
         greatCircle(s);
         click(s, x.option);
       }},
      {"great circle, sailing, function",
       [&](Form12 &s, const Sailed &x, const char *f) {
         greatCircle(s);
         click(s, x.option);
         click(s, f);
       }},
      {"function, great circle, another sailing, sailing",
       [&](Form12 &s, const Sailed &x, const char *f) {
         click(s, f);
         greatCircle(s);
         click(s, x.other);
         click(s, x.option);
       }},
      {"sailing, function, great circle, sailing",
       [&](Form12 &s, const Sailed &x, const char *f) {
         click(s, x.option);
         click(s, f);
         greatCircle(s);
         click(s, x.option);
       }},
      {"sailing, function",
       [](Form12 &s, const Sailed &x, const char *f) {
         click(s, x.option);
         click(s, f);
       }},
  };
  int answered = 0;
  for (const Order &order : orders) {
    for (const Sailed &x : sailed) {
      for (const char *f : functions) {
        const std::string what = std::string(order.name) + " / " + x.option + " / " + f;
        SCOPED_TRACE(what);
        // From the window's opening state: Mid-Latitude, Course and Distance, Initial Course and
        // Distance, every box empty.
        showForTest(*w);
        for (const char *o : {"optGreatCircle", "optICD", "optMidLat", "optCD"}) click(*w, o);
        ASSERT_TRUE(w->txtCourse->text().isEmpty() && w->txtTimeh->isEnabled());
        order.choose(*w, x, f);
        ASSERT_TRUE(w->findChild<QRadioButton *>(x.option)->isChecked());
        ASSERT_TRUE(w->findChild<QRadioButton *>(f)->isChecked());
        const bool destination = std::string(f) == "optL2Lo2";
        // From 20 N 40 W to 50 N 10 W, or toward it on 038.8 for 2309.3 nm.
        ASSERT_TRUE(typeInto(*w, "txtL1Deg", "20"));
        ASSERT_TRUE(typeInto(*w, "txtL1Min", "00.0"));
        ASSERT_TRUE(typeInto(*w, "txtLo1Deg", "40"));
        ASSERT_TRUE(typeInto(*w, "txtLo1Min", "00.0"));
        if (destination) {
          ASSERT_TRUE(typeInto(*w, "txtCourse", "038.8"));
          ASSERT_TRUE(typeInto(*w, "txtDist", "2309.3"));
        } else {
          ASSERT_TRUE(typeInto(*w, "txtL2Deg", "50"));
          ASSERT_TRUE(typeInto(*w, "txtL2Min", "00.0"));
          ASSERT_TRUE(typeInto(*w, "txtLo2Deg", "10"));
          ASSERT_TRUE(typeInto(*w, "txtLo2Min", "00.0"));
          // The run time, where the box takes it (a distance typed for another function,
          // hidden now, keeps it closed; the set is printed without the drift's rate then).
          if (std::string(f) == "optSD" && w->txtTimeh->isEnabled()) {
            ASSERT_TRUE(typeInto(*w, "txtTimeh", "99"));
          }
        }
        clearMessages();
        click(*w, "cmdCalculate");
        ASSERT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

        // The ends of the line: as typed, or the arrival as printed.
        double l2 = 50, lo2 = 10;
        if (destination) {
          const QString printed = surfaceOf(*w).allText().remove(' ');
          const int at = printed.indexOf("L2"), atLo = printed.indexOf("Lo2");
          ASSERT_TRUE(at >= 0 && atLo >= 0) << printed.toStdString();
          const std::optional<double> a = PrintedCoordinate(printed.mid(at + 2));
          const std::optional<double> b = PrintedCoordinate(printed.mid(atLo + 3));
          ASSERT_TRUE(a && b) << printed.toStdString();
          l2 = *a, lo2 = *b;
          ASSERT_NEAR(l2, 50, 0.1);
          ASSERT_NEAR(lo2, 10, 1);
        }
        const double F1 = LineStretch(x.sailing, 20), F2 = LineStretch(x.sailing, l2);
        auto lonAt = [&](double lat) {
          return 40 + (lo2 - 40) * (LineStretch(x.sailing, lat) - F1) / (F2 - F1);
        };
        auto latAt = [&](double lon) {
          const double F = F1 + (lon - 40) / (lo2 - 40) * (F2 - F1);
          double lo = 0, hi = 80;
          for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (LineStretch(x.sailing, mid) < F ? lo : hi) = mid;
          }
          return lo;
        };

        auto *p = OpenRhumbPoints();
        ASSERT_TRUE(p);
        struct Point {
          const char *lat, *lon;
        };
        for (const Point &pt : {Point{"50", "10"}, Point{"35", "25"}, Point{"20", "40"}}) {
          ASSERT_TRUE(typeInto(*p, "txtLDeg", pt.lat));
          ASSERT_TRUE(typeInto(*p, "txtLoDeg", pt.lon));
          click(*p, "cmdCalculate");
          const QStringList lines = surfaceOf(*p).lines();
          ASSERT_GE(lines.size(), 2) << pt.lat;
          const QStringList answers = lines[1].simplified().split(' ');
          ASSERT_EQ(answers.size(), 2) << lines.join("|").toStdString();
          const std::optional<double> lon = PrintedCoordinate(answers[0]);
          const std::optional<double> lat = PrintedCoordinate(answers[1]);
          ASSERT_TRUE(lon && lat) << lines.join("|").toStdString();
          // To the 0.05' of the printed tenth, and the arrival's own.
          const double within = (destination ? 0.1 : 0.05) / 60 + 1e-9;
          const double latTyped = std::stod(pt.lat), lonTyped = std::stod(pt.lon);
          EXPECT_NEAR(*lon, lonAt(latTyped), within) << pt.lat;
          EXPECT_NEAR(*lat, latAt(lonTyped), within) << pt.lon;
          // A point beyond the printed arrival is warned of; none between the ends is.
          const bool beyond = latTyped > l2 || lonTyped < lo2;
          EXPECT_EQ(surfaceOf(*p).allText().contains("Warning"), beyond) << pt.lat;
          ++answered;
        }
        p->close();
        processEvents();
      }
    }
  }
  EXPECT_EQ(answered, 5 * 4 * 3 * 3);
}

TEST_F(RoutePointsWindows, CaptionsAreWhole) {
  click(*w, "optL2Lo2");
  ExpectWhole(*w, "lblor");
  EXPECT_TRUE(w->lblor2->isVisible());  // the clock times OR the run time, as under Set and Drift
  ExpectWhole(*w, "lblor2");
  click(*w, "optSD");
  EXPECT_FALSE(w->lblor->isVisible());
  ExpectWhole(*w, "lblor2");
  auto &gc = showWindow<frmPointsOnGCR>();
  for (const char *name : {"Label3", "Label4"}) ExpectWhole(gc, name);
  ExpectWhole(showWindow<frmPointsOnRhumb>(), "Label1");
}

// Every hemisphere list of the sailings windows reads as the side its letter names, the bare
// letters of the limit's and the prior fix longitude's lists too; a text that names no side is
// a fault, not a side.
TEST_F(RoutePointsWindows, EveryHemisphereListReadsAsItsSide) {
  const std::pair<QWidget *, std::vector<const char *>> windows[] = {
      {w, {"cboL1", "cboLo1", "cboL2", "cboLo2", "cboML", "cboFix1L", "cboFix1Lo", "cboL3"}},
      {&showWindow<frmPointsOnRhumb>(), {"cboL", "cboLo"}},
      {&showWindow<frmPointsOnGCR>(), {"cboLoPoint"}}};
  for (const auto &[window, names] : windows) {
    for (const char *name : names) {
      auto *list = find<QComboBox>(*window, name);
      ASSERT_TRUE(list) << name;
      ASSERT_EQ(list->count(), 2) << name;
      for (int i = 0; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        const std::string text = list->itemText(i).toStdString();
        EXPECT_EQ(numtext::HemisphereText(platform::ListHemisphere(list)).front(), text.front())
            << name << " \"" << text << '"';
      }
    }
  }
  QComboBox unknown;
  unknown.addItem(QStringLiteral("X "));
  EXPECT_THROW(platform::ListHemisphere(&unknown), numtext::UnknownHemisphere);
}

}  // namespace
