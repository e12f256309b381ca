// The projection on the plane of the celestial meridian, drawn from stand-ins of the two windows
// that reduce sights.
#include "sight/meridian_projection_window.h"

#include "fix_and_projection_fixture.h"
#include "platform/page/surface.h"
#include "support/tab_ring.h"
#include "support/window_test.h"

#include <QLabel>
#include <QRadioButton>

#include <cmath>

using namespace wtest;
using numtext::Rad;

namespace {

// A consistent reduction of a body of declination dec at hour angle lha from latitude lat.
sight::MeridianDiagramInput Reduction(double lat, double dec, double lha) {
  double hc, zn;
  wtest::AltAz(lat, 0, lha, dec, hc, zn);
  return {lat, hc, std::floor(zn + 0.5), lha, dec};
}

class MeridianProjectionWindow : public fixture::WindowTest {
 protected:
  // The latest reduction in the sight reduction window or in the methods window, as their
  // reduction commands leave its values (in the open window: a window opened anew shows no
  // reduction).
  void reduceInForm1(const sight::MeridianDiagramInput &in) {
    platform::Open<sight::Form1>();
    sight::Form1Data &d = form1();
    d.Lat = in.Lat;
    d.Hc = in.Hc;
    d.ZN = in.ZN;
    d.LHA = in.LHA;
    d.TotDE = in.TotDE;
    d.Reduced = true;
  }
  void reduceInForm8(const sight::MeridianDiagramInput &in) { form8().input = in; }
  // The sight reduction window's Meridian Diagram command (its button may be disabled).
  static void merDiagOfForm1() { platform::Show<sight::Form1>().cmdMerDiag_Click(); }

  sight::Form22 *projection() { return platform::IfOpen<sight::Form22>(); }

  // Where the label was printed, in the figure's scale.
  static QPointF labelAt(sight::Form22 &w, const char *text) {
    for (const platform::SurfaceText &t : surfaceOf(w).texts())
      if (t.text == text) return t.user;
    ADD_FAILURE() << "no label " << text;
    return {};
  }
  static int arcs(sight::Form22 &w) {
    int n = 0;
    for (const platform::SurfaceShape &s : surfaceOf(w).shapes()) n += s.start.has_value();
    return n;
  }
  static int dots(sight::Form22 &w) {
    int n = 0;
    for (const platform::SurfaceShape &s : surfaceOf(w).shapes()) n += s.filled;
    return n;
  }
};

void ExpectAt(QPointF p, double r, double angle) {
  EXPECT_NEAR(p.x(), r * std::cos(Rad(angle)), 0.5);
  EXPECT_NEAR(p.y(), r * std::sin(Rad(angle)), 0.5);
}

}  // namespace

TEST_F(MeridianProjectionWindow, DrawsTheLatestReductionOfTheWindowThatAskedForIt) {
  reduceInForm1(Reduction(40, 15, 50));
  merDiagOfForm1();
  sight::Form22 *w = projection();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Projection on the Plane of the Celestial Meridian");
  EXPECT_TRUE(form1().FlagMD());
  EXPECT_FALSE(form8().FlagMD());
  EXPECT_TRUE(find<QRadioButton>(*w, "optEllipse")->isChecked());
  ExpectAt(labelAt(*w, "Pn"), 3300, 140);
  ExpectAt(labelAt(*w, "Ps"), 3100, 320);
  ExpectAt(labelAt(*w, "Q"), 3200, 50);
  EXPECT_EQ(dots(*w), 1);
  EXPECT_EQ(arcs(*w), 0);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(find<QLabel>(*w, "lvlLHA")->text(), "Local Hour Angle (LHA)");

  // The methods window asks next, for a southern sight: Ps stands above the south point.
  reduceInForm8(Reduction(-30, -10, 300));
  form8().cmdMerDiag_Click();
  EXPECT_FALSE(form1().FlagMD());
  EXPECT_TRUE(form8().FlagMD());
  ExpectAt(labelAt(*w, "Ps"), 3200, 30);
  ExpectAt(labelAt(*w, "Pn"), 3200, 210);
}

TEST_F(MeridianProjectionWindow, BadSight) {
  sight::MeridianDiagramInput in = Reduction(40, -30, 0);
  in.Hc = 60;
  reduceInForm1(in);
  merDiagOfForm1();
  sight::Form22 *w = projection();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(messages(), QStringList{"Bad sight.  Check data."});
  EXPECT_EQ(dots(*w), 0);
  EXPECT_FALSE(surfaceOf(*w).shapes().empty());  // the frame and the parallels stay
}

// The options redraw the figure on the window, from the values it was drawn with, whichever
// window holds the latest reduction since; with no figure they draw nothing.
TEST_F(MeridianProjectionWindow, OptionsRedrawTheFigureOnTheWindow) {
  reduceInForm1(Reduction(40, 15, 50));
  merDiagOfForm1();
  sight::Form22 &w = *projection();
  showForTest(w);

  click(w, "optCircle");
  EXPECT_EQ(arcs(w), 2);  // the vertical and the hour circle
  EXPECT_EQ(form8().merDiagRuns, 0);

  // A reduction in the methods window, and one more in the sight reduction window with other
  // values: the options keep drawing the figure of the first.
  reduceInForm8(Reduction(-30, -10, 300));
  click(w, "optEllipse");
  EXPECT_EQ(form8().merDiagRuns, 0);
  EXPECT_TRUE(form1().FlagMD());
  EXPECT_EQ(arcs(w), 0);
  ExpectAt(labelAt(w, "Pn"), 3300, 140);
  form1().Lat = -20;
  click(w, "optCircle");
  EXPECT_EQ(arcs(w), 2);
  ExpectAt(labelAt(w, "Pn"), 3300, 140);

  // The methods window's diagram: the options draw that one.
  form8().cmdMerDiag_Click();
  click(w, "optEllipse");
  EXPECT_EQ(arcs(w), 0);
  ExpectAt(labelAt(w, "Ps"), 3200, 30);

  // Its reduction dropped: the figure goes, and the options draw nothing.
  sight::ReductionDropped(form8());
  EXPECT_TRUE(surfaceOf(w).empty());
  click(w, "optCircle");
  EXPECT_TRUE(surfaceOf(w).empty());
}

// Tab goes from the chosen figure to Print and back.
TEST_F(MeridianProjectionWindow, TabGoesFromTheChosenFigureToPrint) {
  reduceInForm1(Reduction(40, 15, 50));
  merDiagOfForm1();
  sight::Form22 &w = *projection();
  showForTest(w);
  for (const char *figure : {"optEllipse", "optCircle"}) {
    click(w, figure);
    ExpectTabRing(w, figure, {"cmdPrint"});
  }
}

TEST_F(MeridianProjectionWindow, ARedrawNeverReopensAClosedWindow) {
  sight::Form1 &f1 = platform::Show<sight::Form1>();
  reduceInForm1(Reduction(40, 15, 310));
  f1.cmdMerDiag_Click();
  EXPECT_FALSE(f1.cmdMerDiag->isEnabled());
  f1.close();
  processEvents();
  ASSERT_EQ(platform::StateOf("Form1"), platform::WindowState::Closed);

  sight::Form22 &w = *projection();
  click(w, "optCircle");
  EXPECT_EQ(arcs(w), 2);
  EXPECT_EQ(platform::StateOf("Form1"), platform::WindowState::Closed);

  // The methods window closed likewise.
  platform::Show<fixture::Methods>();
  reduceInForm8(Reduction(-30, -10, 300));
  form8().cmdMerDiag_Click();
  platform::IfOpen<fixture::Methods>()->close();
  processEvents();
  click(w, "optEllipse");
  EXPECT_EQ(arcs(w), 0);
  ExpectAt(labelAt(w, "Ps"), 3200, 30);
  EXPECT_EQ(platform::StateOf<fixture::Methods>(), platform::WindowState::Closed);
}

// Near the six o'clock circle the hour circle's centre lies far off (clamped at some 10^8
// units): its arc is drawn in chords, all of them on the figure (the clamped centre may carry
// the arc's end a few units past the pole).
TEST_F(MeridianProjectionWindow, AnHourCircleOfHugeRadiusStaysOnTheFigure) {
  for (double lha : {90.0, 89.99, 270.02}) {
    SCOPED_TRACE(lha);
    reduceInForm1(Reduction(40, 15, lha));
    merDiagOfForm1();
    sight::Form22 &w = *projection();
    click(w, "optCircle");
    int greenLines = 0;
    for (const platform::SurfaceShape &s : surfaceOf(w).shapes()) {
      EXPECT_LE(s.radius, 100000);
      if (s.kind != platform::SurfaceShape::Kind::Line) continue;
      for (QPointF p : {s.u1, s.u2}) {
        EXPECT_LE(std::hypot(p.x(), p.y()), 3050) << p.x() << " " << p.y();
      }
      greenLines += s.color == QColor(0, 128, 0);
    }
    EXPECT_GE(greenLines, 8);
    click(w, "optEllipse");
  }
}

// Every label of the figure and the Print button lie whole within the window: the nadir's "Na"
// at its foot and the Print button in the top right corner are neither cut nor past the edge.
TEST_F(MeridianProjectionWindow, LabelsAndPrintButtonLieWithinTheWindow) {
  auto &w = platform::Show<sight::Form22>();
  const QRect client = w.rect();
  for (const QLabel *l : w.findChildren<QLabel *>()) {
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_TRUE(client.contains(l->geometry()));
    EXPECT_GE(l->width(), l->sizeHint().width());
    EXPECT_GE(l->height(), l->sizeHint().height());
  }
  const QLabel *na = find<QLabel>(w, "lblNa");
  EXPECT_EQ(na->text(), "Na");
  EXPECT_EQ(na->geometry().bottom(), client.bottom());
  const QWidget *print = find<QWidget>(w, "cmdPrint");
  EXPECT_TRUE(client.contains(print->geometry()));
  // In the top right corner, its frame two pixels clear of the window's edge.
  EXPECT_EQ(print->geometry().right(), client.right() - 2);
  EXPECT_EQ(print->y(), 0);
}
