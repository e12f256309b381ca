// The window surface: worksheets on a character grid, diagrams in a user scale, retention.
#include "kit_window.h"
#include "numtext/angles.h"
#include "support/platform_state.h"
#include "support/window_test.h"

#include <QFontInfo>
#include <QImage>

#include <cmath>
#include <memory>

using namespace wtest;
using numtext::Format;
using numtext::Int;
using numtext::Len;
using numtext::Str;

namespace {

class SurfaceTest : public ::testing::Test {
 protected:
  wtest::PlatformState state_;  // first: put back after the window is gone
  void SetUp() override {
    w = std::make_unique<KitWindow>();
    showForTest(*w);
    s = w->surface;
  }
  // The character of a printed line at a column (1 at the left edge), or a blank.
  static QChar at(const QString &line, int column) {
    return column - 1 < line.length() ? line.at(column - 1) : QLatin1Char(' ');
  }
  // How dark the window shows a pixel (0 white .. 255 black).
  int darkness(int x, int y) {
    const QImage img = w->grab().toImage();
    return 255 - qGray(img.pixel(x, y));
  }
  std::unique_ptr<KitWindow> w;
  Surface *s = nullptr;
};

using numtext::kPi;

}  // namespace

TEST_F(SurfaceTest, AWorksheetPrintedWithTabLandsInItsColumns) {
  s->SetFont("Courier New", 8);
  ASSERT_TRUE(QFontInfo(s->CurrentFont()).fixedPitch());
  s->Cls();
  s->SetCurrentY(2500);
  s->Print({Tab(14), "TIME", Tab(41), "SIGHT DATA", Tab(73), "ALTITUDE"});
  s->Print(
      {Tab(1), "Date", Tab(15), "5 ", Spc(1), "Jan", Spc(1), "2004", Tab(35), "Sight No. ", "7"});
  // An angle at column 92: the degree sign in column 91, the minutes from column 92.
  s->Print({Tab(60), "hs", Tab(92 - Len(Str(12))), Format(12, "0"), "\u00B0", Format(3.46, "00.0"),
            "'"});
  // A decimal at column 87: a dip of 3.46' from column 85, its point in 86, "'" in 88.
  s->Print({Tab(64), "Dip", Tab(78), "(-)", Tab(87 - Len(Str(Int(3.46)))), Format(3.46, "#0.0"),
            Tab(88), "'"});
  // A negative ha: "-" just before the degrees, the degree sign still in column 91.
  s->Print({Tab(60), "ha", Tab(91 - Len(Str(-5))), "-", Tab(92 - Len(Str(-5))), Format(5, "0"),
            "\u00B0", Format(59.96, "00.0"), "'"});
  // A print that ends open is continued by the next one.
  s->Print({"ZT"}, LineEnd::Keep);
  s->Print({Tab(15), "12-30-00"});
  // A Tab to a column already passed goes to that column of the next line.
  s->Print({"ABCDEFGHIJ", Tab(5), "x"});
  // The "," of a print statement: the next zone of 14 columns.
  s->Print({"a", Zone(), "b", Zone(), "c"});

  const QStringList lines = s->lines();
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[0], QString(13, ' ') + "TIME" + QString(23, ' ') + "SIGHT DATA" +
                          QString(22, ' ') + "ALTITUDE");
  EXPECT_EQ(lines[1], "Date" + QString(10, ' ') + "5  Jan 2004" + QString(9, ' ') + "Sight No. 7");
  EXPECT_EQ(lines[2].mid(59, 2), "hs");
  EXPECT_EQ(lines[2].mid(88), "12\u00B003.5'");
  EXPECT_EQ(at(lines[2], 91), QChar(0x00B0));
  EXPECT_EQ(at(lines[3], 85), '3');
  EXPECT_EQ(at(lines[3], 86), '.');
  EXPECT_EQ(at(lines[3], 87), '5');
  EXPECT_EQ(at(lines[3], 88), '\'');
  EXPECT_EQ(lines[3].mid(77, 3), "(-)");
  EXPECT_EQ(lines[4].mid(88), "-5\u00B060.0'");
  EXPECT_EQ(at(lines[4], 91), QChar(0x00B0));
  EXPECT_EQ(lines[5], "ZT" + QString(12, ' ') + "12-30-00");
  EXPECT_EQ(lines[6], "ABCDEFGHIJ");
  EXPECT_EQ(lines[7], "    x");
  EXPECT_EQ(lines[8], "a" + QString(13, ' ') + "b" + QString(13, ' ') + "c");

  // Positions: the first line 2500 twips down, columns one character cell wide, lines one
  // line height apart.
  const double cell = s->ColumnWidthPixels();
  const SurfaceText &time = s->texts().front();
  EXPECT_EQ(time.text, "TIME");
  EXPECT_EQ(time.column, 14);
  EXPECT_NEAR(time.pixel.x(), 13 * cell, 1e-9);
  EXPECT_NEAR(time.pixel.y(), 2500.0 / 15, 1e-9);
  EXPECT_NEAR(time.user.y(), 2500, 1e-6);
  EXPECT_NEAR(s->texts()[1].width, 10 * cell, 1e-9);  // "SIGHT DATA": ten cells
  const SurfaceText &date = s->texts()[3];
  EXPECT_EQ(date.text, "Date");
  EXPECT_NEAR(date.pixel.y() - time.pixel.y(), s->LineHeightPixels(), 1e-9);
  EXPECT_NEAR(s->TextHeight(), s->LineHeightPixels() * 15, 1e-9);
  EXPECT_NEAR(s->TextWidth("SIGHT DATA"), 10 * cell * 15, 1e-9);
}

TEST_F(SurfaceTest, ADiagramInAUserScaleMapsToTheRightPixels) {
  ASSERT_EQ(s->width(), 674);
  ASSERT_EQ(s->height(), 568);
  s->Cls();
  s->SetFont("Courier New", 8);
  s->Scale(-4805, 4510, 5305, -4010);  // one unit a twip, origin 4805 right and 4510 down, y up
  EXPECT_DOUBLE_EQ(s->ScaleWidth(), 10110);
  EXPECT_DOUBLE_EQ(s->ScaleHeight(), -8520);
  const QPointF origin = s->ToPixels(0, 0);
  EXPECT_NEAR(origin.x(), 4805.0 / 15, 1e-9);
  EXPECT_NEAR(origin.y(), 4510.0 / 15, 1e-9);

  s->Circle(0, 0, 700);
  s->Line(0, 0, 0, 700);  // the upper branch of the meridian, straight up
  const auto &shapes = s->shapes();
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].kind, SurfaceShape::Kind::Circle);
  EXPECT_NEAR(shapes[0].rx, 700.0 / 15, 1e-9);
  EXPECT_NEAR(shapes[0].ry, 700.0 / 15, 1e-9);
  EXPECT_NEAR(shapes[1].p2.x(), 4805.0 / 15, 1e-9);
  EXPECT_NEAR(shapes[1].p2.y(), (4510.0 - 700) / 15, 1e-9);
  EXPECT_DOUBLE_EQ(s->CurrentX(), 0);
  EXPECT_DOUBLE_EQ(s->CurrentY(), 700);

  // A labelled ray at 0 degrees (to the right): the invisible line only moves the pen to radius
  // 850, the label is printed 100 units higher with its top-left corner there.
  s->Line(0, 0, 700, 0);
  s->SetDrawStyle(DrawStyle::Transparent);
  s->Line(0, 0, 850, 0);
  EXPECT_EQ(s->shapes().size(), 3u);
  EXPECT_DOUBLE_EQ(s->CurrentX(), 850);
  s->SetCurrentY(s->CurrentY() + 100);
  s->Print({"G"});
  s->SetDrawStyle(DrawStyle::Solid);
  const SurfaceText &g = s->texts().back();
  EXPECT_NEAR(g.pixel.x(), (4805.0 + 850) / 15, 1e-9);
  EXPECT_NEAR(g.pixel.y(), (4510.0 - 100) / 15, 1e-9);
  EXPECT_NEAR(g.user.x(), 850, 1e-6);
  EXPECT_NEAR(g.user.y(), 100, 1e-6);
  // The print ended its line: back to the left edge, one line lower (y falls in a y-up scale).
  EXPECT_NEAR(s->CurrentX(), -4805, 1e-6);
  EXPECT_NEAR(s->CurrentY(), 100 - s->LineHeightPixels() * 15, 1e-6);
  EXPECT_LT(s->TextHeight(), 0);

  // Arcs run counterclockwise from the start angle to the end angle; a filled circle.
  s->Circle(0, 0, 300, QColor(0, 128, 0), kPi / 2, kPi);
  EXPECT_EQ(s->shapes().back().start, kPi / 2);
  EXPECT_EQ(s->shapes().back().end, kPi);
  EXPECT_FALSE(s->shapes().back().filled);
  s->SetFillStyle(FillStyle::Solid);
  s->SetFillColor(QColor(0, 0, 255));
  s->Circle(-2000, 2000, 150);
  s->SetFillStyle(FillStyle::Transparent);
  EXPECT_TRUE(s->shapes().back().filled);
  EXPECT_DOUBLE_EQ(s->CurrentX(), -2000);  // a circle leaves the position at its centre

  // What the window shows: the meridian line dark, the arc in the upper-left quadrant green,
  // the filled circle blue, the lower-right quadrant empty.
  processEvents();
  const QImage img = w->grab().toImage();
  EXPECT_GT(255 - qGray(img.pixel(320, 280)), 150);  // meridian
  const QPoint arc(qRound(4805.0 / 15 - 300.0 / 15 * std::cos(kPi / 4)),
                   qRound(4510.0 / 15 - 300.0 / 15 * std::sin(kPi / 4)));
  int greenest = 255;  // the reddest a pixel near the arc is (the arc is a thin line)
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const QRgb px = img.pixel(arc + QPoint(dx, dy));
      if (qGreen(px) > qRed(px) + 30) greenest = std::min(greenest, qRed(px));
    }
  EXPECT_LT(greenest, 150);
  const QColor centre = img.pixelColor(qRound((4805.0 - 2000) / 15), qRound((4510.0 - 2000) / 15));
  EXPECT_EQ(centre, QColor(0, 0, 255));
  const QPoint lowerRight(qRound((4805.0 + 300 * std::cos(kPi / 4)) / 15),
                          qRound((4510.0 + 300 * std::sin(kPi / 4)) / 15));
  EXPECT_EQ(img.pixelColor(lowerRight), w->palette().color(QPalette::Window));

  // Back to twips for a worksheet.
  s->ScaleDefault();
  EXPECT_DOUBLE_EQ(s->ScaleWidth(), 10110);
  EXPECT_NEAR(s->ToPixels(1500, 3000).x(), 100, 1e-9);
}

TEST_F(SurfaceTest, TheSurfaceIsRetainedUntilCls) {
  s->Cls();
  s->SetDrawWidth(3);
  s->Line(1500, 1500, 1500, 6000);  // a thick vertical line at x = 100 pixels
  processEvents();
  EXPECT_GT(darkness(100, 200), 150);

  w->hide();
  processEvents();
  showForTest(*w);
  EXPECT_GT(darkness(100, 200), 150);
  EXPECT_EQ(s->shapes().size(), 1u);

  s->Cls();
  processEvents();
  EXPECT_LT(darkness(100, 200), 60);
  EXPECT_TRUE(s->empty());
  EXPECT_TRUE(s->lines().isEmpty());
  EXPECT_DOUBLE_EQ(s->CurrentX(), 0);
  EXPECT_DOUBLE_EQ(s->CurrentY(), 0);
}

TEST_F(SurfaceTest, DrawStylesWidthsAndBoxes) {
  s->Cls();
  s->SetDrawStyle(DrawStyle::Dash);
  s->Line(0, 0, 1500, 0);
  s->SetDrawStyle(DrawStyle::Transparent);
  s->LineTo(3000, 1500);  // invisible: moves the pen only
  s->SetDrawStyle(DrawStyle::Dot);
  s->LineTo(4500, 1500, QColor(255, 0, 255));
  s->SetDrawStyle(DrawStyle::Solid);
  s->Box(150, 150, 1500, 750, QColor(255, 0, 0), true);
  ASSERT_EQ(s->shapes().size(), 3u);
  EXPECT_EQ(s->shapes()[0].style, DrawStyle::Dash);
  EXPECT_EQ(s->shapes()[1].style, DrawStyle::Dot);
  EXPECT_NEAR(s->shapes()[1].p1.x(), 200, 1e-9);  // started where the invisible line ended
  EXPECT_EQ(s->shapes()[1].color, QColor(255, 0, 255));
  EXPECT_TRUE(s->shapes()[2].filled);
  EXPECT_DOUBLE_EQ(s->CurrentX(), 1500);  // a box leaves the position at its second corner
  processEvents();
  EXPECT_EQ(w->grab().toImage().pixelColor(50, 30), QColor(255, 0, 0));
}

TEST_F(SurfaceTest, FontsAndColoursOfPrintedText) {
  s->Cls();
  s->SetFont("Arial", 8.25, true);
  s->SetForeColor(QColor(255, 0, 0));
  s->Print({"Morning"}, LineEnd::Keep);
  s->SetFontBold(false);
  s->SetForeColor(Qt::black);
  s->Print({Tab(20), "Evening"});
  s->SetFontName("Symbol");
  s->Print({"D", "d"});
  const auto &t = s->texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_TRUE(t[0].font.bold());
  EXPECT_EQ(t[0].color, QColor(255, 0, 0));
  EXPECT_EQ(t[0].fontName, "Arial");
  EXPECT_EQ(t[0].font.pixelSize(), 11);
  EXPECT_FALSE(t[1].font.bold());
  EXPECT_EQ(t[1].column, 20);
  // Arial columns are the average character width of the font.
  EXPECT_NEAR(t[1].pixel.x(), 19 * t[1].columnWidth, 1e-9);
  EXPECT_EQ(t[2].text, "\u0394");
  EXPECT_EQ(t[3].text, "\u03B4");
  EXPECT_EQ(t[3].fontName, "Symbol");
  EXPECT_EQ(s->lines().last(), "\u0394\u03B4");
}

TEST_F(SurfaceTest, NumbersPrintedWithoutAPatternHaveTheirBlanks) {
  s->SetFont("Courier New", 8);
  s->Cls();
  s->Print({"x=", Num(12), "y=", Num(-0.5), "."});
  EXPECT_EQ(s->lines(), QStringList{"x= 12 y=-.5 ."});
}

TEST_F(SurfaceTest, AnEmptyScaleIsAFaultInsideTheGuard) {
  const bool ran = Guard("Time diagram", [&] { s->Scale(0, 0, 0, 100); });
  EXPECT_FALSE(ran);
  EXPECT_EQ(lastMessage(),
            "Time diagram could not be completed: an empty or invalid drawing scale.");
  EXPECT_FALSE(s->UserScale());
}
