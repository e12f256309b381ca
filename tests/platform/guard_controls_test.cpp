// The command guard, the events of lists, options and check boxes, fonts and centring.
#include "kit_window.h"
#include "platform/input/colours.h"
#include "platform/window/build.h"
#include "platform/window/center.h"
#include "support/list_face.h"
#include "support/platform_state.h"
#include "support/window_test.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QScreen>

#include <memory>

using namespace wtest;

namespace {

class Kit : public ::testing::Test {
 protected:
  wtest::PlatformState state_;  // first: put back after the window is gone
  void SetUp() override {
    w = std::make_unique<KitWindow>();
    showForTest(*w);
  }
  std::unique_ptr<KitWindow> w;
};

}  // namespace

TEST_F(Kit, AFaultInsideACommandShowsTheMessageAndLeavesTheWindowWorking) {
  struct Case {
    KitWindow::Fault fault;
    const char *message;
  };
  const Case cases[] = {
      {KitWindow::Fault::Core,
       "Sight reduction could not be completed: the almanac has no data for this date."},
      {KitWindow::Fault::Divide, "Sight reduction could not be completed: division by zero."},
      {KitWindow::Fault::NonFinite,
       "Sight reduction could not be completed: a result is not a finite number."},
      {KitWindow::Fault::Unknown, "Sight reduction could not be completed: an unexpected fault."},
  };
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "45"));
  ASSERT_TRUE(typeInto(*w, "txtLMin", "12.5"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    clearMessages();
    w->fault = c.fault;
    click(*w, "cmdFault");
    EXPECT_EQ(messages(), QStringList{c.message});
    EXPECT_EQ(surfaceLines(*w), QStringList{"Working"});  // what was printed before stays
    EXPECT_EQ(w->txtLDeg->text(), "45");                  // the inputs as typed
    EXPECT_EQ(w->txtLMin->text(), "12.5");
  }
  // The window goes on working.
  clearMessages();
  w->fault = KitWindow::Fault::None;
  click(*w, "cmdFault");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(surfaceLines(*w), (QStringList{"Working", "Done"}));
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
  EXPECT_EQ(lastMessage(), "Out of Range");
}

TEST_F(Kit, GuardsNestAndTheInnermostReports) {
  bool after = false;
  const bool outer = Guard("Outer", [&] {
    const bool inner = Guard("Inner", [] { throw numtext::ComputationFault("division by zero"); });
    EXPECT_FALSE(inner);
    after = true;
  });
  EXPECT_TRUE(outer);
  EXPECT_TRUE(after);
  EXPECT_EQ(messages(), QStringList{"Inner could not be completed: division by zero."});
  EXPECT_EQ(numtext::Divide(3, 4), 0.75);
}

TEST_F(Kit, AFaultInAChangeHandlerIsReportedNotFatal) {
  w->txtLoDeg->config().afterChange = [] {
    throw std::runtime_error("no zone for this longitude");
  };
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "5"));
  EXPECT_EQ(lastMessage(), "txtLoDeg could not be completed: no zone for this longitude.");
  EXPECT_EQ(w->txtLoDeg->text(), "5");
}

TEST_F(Kit, ListsAndOptionsSetByCodeRunTheirClickHandlers) {
  // Filled lists start with no selection and raise nothing while being filled.
  EXPECT_EQ(w->cboPressure->currentIndex(), -1);
  EXPECT_EQ(w->pressureClicks, 0);
  w->cboPressure->setCurrentIndex(0);
  EXPECT_EQ(w->pressureClicks, 1);
  w->cboPressure->setCurrentIndex(0);  // unchanged: nothing
  EXPECT_EQ(w->pressureClicks, 1);
  EXPECT_TRUE(SelectListText(w->cboPressure, "mbar"));
  EXPECT_EQ(w->pressureClicks, 2);
  EXPECT_FALSE(SelectListText(w->cboPressure, "hPa"));
  EXPECT_EQ(w->cboPressure->currentText(), "mbar");
  FillList(w->cboPressure, {"in Hg", "mbar"});
  EXPECT_EQ(w->cboPressure->currentIndex(), -1);
  EXPECT_EQ(w->pressureClicks, 2);

  // Options: selected by code or by a click, the handler runs once; selecting it again
  // raises nothing, nor does the option that was turned off.
  w->optHsDMS->setChecked(true);
  EXPECT_EQ(w->dmsClicks, 1);
  w->optHsDMS->setChecked(true);
  click(*w, "optHsDMS");
  EXPECT_EQ(w->dmsClicks, 1);
  click(*w, "optHsDMm");
  EXPECT_TRUE(w->optHsDMm->isChecked());
  EXPECT_EQ(w->dmsClicks, 1);
  click(*w, "optHsDMS");
  EXPECT_EQ(w->dmsClicks, 2);

  // Check boxes: every change of value, either way.
  w->chkDST->setChecked(true);
  w->chkDST->setChecked(true);
  click(*w, "chkDST");
  EXPECT_FALSE(w->chkDST->isChecked());
  EXPECT_EQ(w->dstClicks, 2);
}

TEST(Fonts, TheNamedFontsAndTheirFallbacks) {
  const QStringList added = LoadFonts();
  if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
    EXPECT_TRUE(added.contains("Tahoma"));
    EXPECT_EQ(ServingFamily("Tahoma"), "Tahoma");
    // The MS Sans Serif of fonts-wine holds bitmaps alone: a window naming it draws Tahoma.
    EXPECT_EQ(ServingFamily("MS Sans Serif"), "Tahoma");
  }
  EXPECT_FALSE(added.contains("MS Sans Serif"));
  for (const char *name : {"Tahoma", "MS Sans Serif", "Courier New", "Arial", "Symbol"})
    EXPECT_TRUE(DrawnFromOutlines(ServingFamily(name))) << name;
  EXPECT_EQ(LoadFonts(), added);  // a second call adds nothing

  const QFont courier = WindowFont("Courier New", 8);
  EXPECT_TRUE(QFontInfo(courier).fixedPitch());
  EXPECT_EQ(courier.pixelSize(), 11);
  EXPECT_FALSE(QFontInfo(WindowFont("Arial")).fixedPitch());
  EXPECT_EQ(WindowFont("Tahoma", 9.75).pixelSize(), 13);
  EXPECT_EQ(PointsToPixels(12), 16);
  // A column is one character cell, of a sound width in every face the windows name.
  EXPECT_DOUBLE_EQ(ColumnWidth(courier), QFontMetricsF(courier).horizontalAdvance("0"));
  for (const char *name : {"Tahoma", "MS Sans Serif", "Arial", "Symbol"}) {
    const QFont f = WindowFont(name, 8.25);
    EXPECT_GT(ColumnWidth(f), 3) << name;
    EXPECT_LT(ColumnWidth(f), 10) << name;
  }
  EXPECT_EQ(FontFamilies("Courier New").mid(1),
            (QStringList{"Liberation Mono", "DejaVu Sans Mono"}));
  // A name the machine does not have still gives a usable font.
  EXPECT_FALSE(ServingFamily("No Such Face").isEmpty());

  EXPECT_TRUE(IsSymbolName("Symbol"));
  EXPECT_FALSE(IsSymbolName("Tahoma"));
  // The Greek letters come from a face that has them as Greek.
  EXPECT_TRUE(QRawFont::fromFont(WindowFont("Symbol")).supportsCharacter(QChar(0x0394)));
  EXPECT_EQ(SymbolText("D"), "\u0394");
  EXPECT_EQ(SymbolText("a p 1"), "\u03B1 \u03C0 1");
}

// Lines are as far apart as on the desktop the windows were laid out on: two lines of
// Tahoma 8.25 points stand beside two check boxes 389 twips apart, and the 8-point Courier New
// of the worksheets keeps its line of 12.5 pixels.
TEST(Fonts, LineHeightsOfTheWindowsDesktop) {
  if (ServingFamily("Tahoma") == "Tahoma") {
    const LineMetrics tahoma = WindowLineMetrics(WindowFont("Tahoma", 8.25));
    EXPECT_NEAR(2 * tahoma.height * 15, 389, 10);
    EXPECT_NEAR(tahoma.ascent, 11, 0.5);
    // The program's own text boxes and labels space their lines alike.
    EXPECT_NEAR(QFontMetricsF(WindowFont("Tahoma", 8.25)).height(), tahoma.height, 0.05);
  }
  const LineMetrics courier = WindowLineMetrics(WindowFont("Courier New", 8));
  EXPECT_NEAR(courier.height, 12.46, 0.05);
  EXPECT_NEAR(courier.ascent, 9.16, 0.05);
}

// A bold caption (the help window's chosen topic, the projection's legend) must read as bold:
// its letters are drawn with more ink than the regular ones, not only set wider apart.
TEST(Fonts, BoldTahomaDrawsHeavierStrokes) {
  auto ink = [](const QFont &f) {
    QImage img(160, 24, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(2, 17, QStringLiteral("General Sight Reduction"));
    p.end();
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) sum += 255 - qGray(img.pixel(x, y));
    return sum;
  };
  for (const char *name : {"Tahoma", "Courier New"}) {
    const double regular = ink(WindowFont(name, 8.25));
    const double bold = ink(WindowFont(name, 8.25, true));
    EXPECT_GT(bold, 1.25 * regular) << name;
  }
}

TEST(Centre, CenterOnScreenPlacesTheWindowInTheMiddle) {
  QWidget w;
  w.resize(400, 300);
  CenterOnScreen(&w);
  // The frame as the placement counts it: not shown yet, the window has a title bar to come.
  const QRect screen = w.screen()->availableGeometry();
  const QRect frame = w.geometry().marginsAdded(WindowFrameMargins(&w));
  EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
}

// A click in the room after a caption chooses the option or turns the box, as on the caption.
TEST(Build, OptionsAndCheckBoxesAnswerAClickAnywhereInTheirRectangle) {
  QWidget parent;
  auto *a = platform::Option(&parent, "optA", "A", 0, 0, 3000, 255, true);
  auto *b = platform::Option(&parent, "optB", "B", 0, 300, 3000, 255, false);
  auto *c = platform::Check(&parent, "chkC", "C", 0, 600, 3000, 255);
  a->setChecked(true);
  parent.show();
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 5, b->height() / 2));
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(a->isChecked());
  QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 5, c->height() / 2));
  EXPECT_TRUE(c->isChecked());
}

// A list's back colour shows on its face, flat as a box's; disabled, a list in order shows the
// button face of the disabled boxes beside it, one given a colour of its own keeps it.
TEST(Build, AListShowsItsBackColourOnItsFaceAndLooksDisabledWhenDisabled) {
  QWidget window;
  window.resize(200, 60);
  QComboBox *list = platform::List(&window, "cboNS", {"N ", "S "}, 300, 300, 600);
  platform::SelectListText(list, "N ");
  showForTest(window);
  const QColor grey = platform::DisabledListFaceColor();
  const struct {
    const char *what;
    bool set;  // SetBackColor called with `back`
    QColor back;
    bool enabled;
    QColor face;
  } cases[] = {
      {"as built", false, {}, true, platform::NormalBackColor()},
      {"as built, disabled", false, {}, false, grey},
      {"red", true, platform::ErrorBackColor(), true, platform::ErrorBackColor()},
      {"red, disabled", true, platform::ErrorBackColor(), false, platform::ErrorBackColor()},
      {"normal, disabled", true, platform::NormalBackColor(), false, grey},
      {"normal again", true, platform::NormalBackColor(), true, platform::NormalBackColor()},
      {"button face, disabled", true, platform::SystemColor(15), false, platform::SystemColor(15)},
      {"grey text colour, disabled", true, platform::InactiveBackColor(), false,
       platform::InactiveBackColor()},
      {"tool-tip yellow", true, platform::SystemColor(24), true, platform::SystemColor(24)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.set) platform::SetBackColor(list, c.back);
    list->setEnabled(c.enabled);
    processEvents();
    const ListFace face = ListFaceOf(*list);
    EXPECT_EQ(face.colour.name().toStdString(), c.face.name().toStdString());
    EXPECT_GT(face.share, 0.6);
  }
}
