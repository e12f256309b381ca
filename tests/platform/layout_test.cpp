// A window's controls built from its layout table: each row its kind, place, caption, member and
// tab stop, a frame's rows inside the frame, a position row whole.
#include "platform/window/layout.h"

#include <QImage>
#include <QWidget>

#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/system/units.h"

using namespace platform;

namespace {

struct Window : QWidget {
  QGroupBox *fraKind = nullptr;
  QRadioButton *optA = nullptr, *optB = nullptr;
  InputBox *txtHs = nullptr, *txtLDeg = nullptr, *txtLMin = nullptr;
  QLabel *lblHs = nullptr, *lblLDeg = nullptr, *lblLMin = nullptr;
  QComboBox *cboL = nullptr, *cboLimb = nullptr;
  QPushButton *cmdGo = nullptr;
  QLineEdit *txtOut = nullptr;

  static const Layout &layout() {
    using K = Kind;
    static const Layout table = {
        {.kind = K::Label, ZEN_NAMED(Window, lblHs), .left = 120, .top = 120, .text = "Hs"},
        {.kind = K::Box,
         ZEN_NAMED(Window, txtHs),
         .left = 600,
         .top = 120,
         .width = 480,
         .tip = "Range 0 to 90",
         .tab = 2,
         .config = DegreesField(2, 90)},
        {.kind = K::List,
         ZEN_NAMED(Window, cboLimb),
         .left = 1200,
         .top = 120,
         .width = 900,
         .tab = 1,
         .items = {"Lower", "Upper"}},
        {.kind = K::Frame,
         ZEN_NAMED(Window, fraKind),
         .left = 120,
         .top = 600,
         .width = 2000,
         .height = 900,
         .text = "Kind"},
        {.kind = K::Option,
         ZEN_NAMED(Window, optA),
         .left = 120,
         .top = 240,
         .width = 900,
         .text = "A",
         .frame = In(&Window::fraKind)},
        {.kind = K::Option,
         ZEN_NAMED(Window, optB),
         .left = 120,
         .top = 520,
         .width = 900,
         .text = "B",
         .frame = In(&Window::fraKind)},
        {.kind = K::Latitude,
         .left = 120,
         .top = 1800,
         .tab = 3,
         .rowNames = kLatitudeNames,
         .row = IntoRow(&Window::txtLDeg, &Window::lblLDeg, &Window::txtLMin, &Window::lblLMin,
                        &Window::cboL)},
        {.kind = K::Button,
         ZEN_NAMED(Window, cmdGo),
         .left = 120,
         .top = 2400,
         .width = 900,
         .height = 360,
         .text = "&Go",
         .tab = 6},
        {.kind = K::ResultBox, ZEN_NAMED(Window, txtOut), .left = 1200, .top = 2400, .width = 900},
    };
    return table;
  }
};

}  // namespace

TEST(Layout, EachRowBuiltAsItSaysAndWrittenToItsMember) {
  Window w;
  const std::vector<QWidget *> built = BuildLayout(w, Window::layout());
  ASSERT_EQ(built.size(), Window::layout().size());
  EXPECT_EQ(built[1], w.txtHs);
  EXPECT_EQ(w.txtHs->objectName(), "txtHs");
  EXPECT_EQ(w.txtHs->geometry(), QRect(tw(600), tw(120), tw(480), tw(kBoxHeight)));
  EXPECT_EQ(w.txtHs->toolTip(), "Range 0 to 90");
  EXPECT_EQ(w.txtHs->config().family, FieldFamily::Degrees);
  EXPECT_EQ(w.lblHs->text(), "Hs");
  EXPECT_EQ(w.cboLimb->count(), 2);
  EXPECT_EQ(w.cmdGo->text(), "&Go");
  EXPECT_TRUE(w.txtOut->isReadOnly());
  // The options stand in their frame, at the frame's own coordinates.
  EXPECT_EQ(w.optA->parentWidget(), w.fraKind);
  EXPECT_EQ(w.optB->pos(), QPoint(tw(120), tw(520)));
  EXPECT_EQ(w.fraKind->title(), "Kind");
  // The position row whole, its degrees box locking its minutes at 90.
  EXPECT_EQ(w.txtLDeg->objectName(), "txtLDeg");
  EXPECT_EQ(w.lblLMin->text(), "'");
  EXPECT_EQ(w.cboL->count(), 2);
  EXPECT_EQ(w.txtLDeg->config().lock.at, 90);
}

TEST(Layout, TabStopsInTheOrderOfTheirNumbers) {
  Window w;
  BuildLayout(w, Window::layout());
  // List 1, Hs 2, the position row 3 to 5, Go 6.
  const QWidget *expected[] = {w.cboLimb, w.txtHs, w.txtLDeg, w.txtLMin, w.cboL, w.cmdGo};
  for (std::size_t i = 1; i < std::size(expected); ++i) {
    const QWidget *next = expected[i - 1]->nextInFocusChain();
    while (next != expected[i] && !(next->focusPolicy() & Qt::TabFocus))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, expected[i]) << "after " << expected[i - 1]->objectName().toStdString();
  }
}

TEST(Layout, JoinedKeepsItsPartsInOrder) {
  using K = Kind;
  const Layout table =
      Joined({{{.kind = K::Label, .name = "lblA", .left = 0, .top = 0, .text = "A"}},
              {},
              {{.kind = K::Label, .name = "lblB", .left = 0, .top = 0, .text = "B"},
               {.kind = K::Label, .name = "lblC", .left = 0, .top = 0, .text = "C"}}});
  ASSERT_EQ(table.size(), 3u);
  EXPECT_STREQ(table[0].name, "lblA");
  EXPECT_STREQ(table[1].name, "lblB");
  EXPECT_STREQ(table[2].name, "lblC");
}

TEST(Layout, AShapeIsAnOutlineThatLetsTheMouseThrough) {
  struct Boxed : QWidget {
    QFrame *Shape1 = nullptr;
  } w;
  const Layout table = {{.kind = Kind::Shape,
                         ZEN_NAMED(Boxed, Shape1),
                         .left = 2760,
                         .top = 2295,
                         .width = 5415,
                         .height = 1155}};
  BuildLayout(w, table);
  ASSERT_NE(w.Shape1, nullptr);
  EXPECT_EQ(w.Shape1->geometry(), QRect(tw(2760), tw(2295), tw(5415), tw(1155)));
  EXPECT_EQ(w.Shape1->frameShape(), QFrame::Box);
  EXPECT_EQ(w.Shape1->lineWidth(), 1);
  EXPECT_TRUE(w.Shape1->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A line is drawn with its row's pen: a solid one fills a rectangle as thick as the pen, centred
// on the line; a dotted one is painted with the pen, along the line as it stands when painted.
TEST(Layout, ALineIsDrawnWithItsRowsPen) {
  struct Ruled : QWidget {
    QFrame *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr;
  } w;
  w.resize(200, 150);
  const QColor back = w.palette().color(QPalette::Window);
  const Layout table = {
      {.kind = Kind::Line, ZEN_NAMED(Ruled, Line1), .left = 150, .top = 150, .width = 1500},
      {.kind = Kind::Line,
       ZEN_NAMED(Ruled, Line2),
       .left = 150,
       .top = 600,
       .width = 1500,
       .pen = QPen(Qt::red, 2)},
      {.kind = Kind::Line, ZEN_NAMED(Ruled, Line3), .pen = Qt::DotLine},
  };
  BuildLayout(w, table);
  EXPECT_EQ(w.Line1->geometry(), QRect(10, 10, 100, 1));
  EXPECT_EQ(w.Line2->geometry(), QRect(10, 39, 100, 2));
  for (QFrame *line : {w.Line1, w.Line2, w.Line3})
    EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The dotted rule placed where its worksheet wants it: down, 60 pixels.
  w.Line3->setGeometry(150, 60, 1, 60);
  const QImage image = w.grab().toImage();
  for (int x = 10; x < 110; ++x) {
    EXPECT_EQ(image.pixelColor(x, 10), QColor(Qt::black)) << x;
    EXPECT_EQ(image.pixelColor(x, 11), back) << x;
    EXPECT_EQ(image.pixelColor(x, 39), QColor(Qt::red)) << x;
    EXPECT_EQ(image.pixelColor(x, 40), QColor(Qt::red)) << x;
  }
  // Dots one pixel long, two pixels apart, from the top of the rule to its foot.
  for (int y = 60; y < 120; ++y)
    EXPECT_EQ(image.pixelColor(150, y), (y - 60) % 3 == 0 ? QColor(Qt::black) : back) << y;
}

namespace {

// A shared panel's two rows at the places a window gives them.
Layout UnitPanelAt(const Places &places) {
  return Placed({{.kind = Kind::Label, .name = "lblUnit", .text = "Unit"},
                 {.kind = Kind::List, .name = "cboUnit", .items = {"ft", "m "}}},
                places);
}

// A window that builds the panel at `places`.
void BuildUnitPanelAt(const Places &places) {
  QWidget window;
  BuildLayout(window, UnitPanelAt(places));
}

}  // namespace

// Each row of a shared panel takes its one place and each place names a row: any other table
// stops the window at once, naming the row or the place, where the place would otherwise be
// dropped without a word.
TEST(LayoutDeathTest, APanelsPlacesNameItsRowsEachOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Places places = {{.name = "lblUnit", .left = 120, .top = 630},
                         {.name = "cboUnit", .left = 600, .top = 600, .width = 900, .tab = 4}};
  const Layout rows = UnitPanelAt(places);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].kind, Kind::List);
  EXPECT_EQ(rows[1].items.size(), 2);
  EXPECT_EQ(std::tie(rows[1].left, rows[1].top, rows[1].width, rows[1].tab),
            std::make_tuple(600, 600, 900, 4));

  Places misspelt = places;
  misspelt[1].name = "cboUnits";
  EXPECT_DEATH(BuildUnitPanelAt(misspelt), "The place cboUnits names no row of the panel");
  Places extra = places;
  extra.push_back({.name = "txtHeight", .left = 600, .top = 960, .width = 480, .tab = 5});
  EXPECT_DEATH(BuildUnitPanelAt(extra), "The place txtHeight names no row of the panel");
  Places twice = places;
  twice.push_back({.name = "lblUnit", .left = 120, .top = 960});
  EXPECT_DEATH(BuildUnitPanelAt(twice), "Two places for the row lblUnit");
  EXPECT_DEATH(BuildUnitPanelAt({places[0]}), "No place for the row cboUnit");
}

// Two controls of a window never share a name: a table that gives one twice stops the window.
TEST(LayoutDeathTest, TwoRowsOfOneNameStopTheWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Layout table = {{.kind = Kind::Label, .name = "lblH", .left = 0, .top = 0, .text = "h"},
                        {.kind = Kind::Latitude, .left = 0, .top = 300, .rowNames = kLatitudeNames},
                        {.kind = Kind::Label, .name = "lblH", .left = 600, .top = 0, .text = "h"}};
  EXPECT_DEATH(
      {
        QWidget window;
        BuildLayout(window, table);
      },
      "Two rows name the control lblH");
  const Layout position = {
      {.kind = Kind::Label, .name = "cboL", .left = 0, .top = 0, .text = "L"},
      {.kind = Kind::Latitude, .left = 0, .top = 300, .rowNames = kLatitudeNames}};
  EXPECT_DEATH(
      {
        QWidget window;
        BuildLayout(window, position);
      },
      "Two rows name the control cboL");
}

// Any row may give its control a tool tip, but a box has no caption, and a position row's tips
// are those of its shape: a row that says otherwise stops the window.
TEST(LayoutDeathTest, ACaptionOnABoxOrATipOnAPositionRowStopsTheWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto build = [](const Layout &table) {
    QWidget window;
    BuildLayout(window, table);
  };
  build({{.kind = Kind::Box, .name = "txtH", .width = 480, .tip = "Maximum 90"},
         {.kind = Kind::Label, .name = "lblH", .top = 300, .text = "h", .tip = "the altitude"}});
  EXPECT_DEATH(build({{.kind = Kind::Box, .name = "txtH", .width = 480, .text = "Maximum 90"}}),
               "The box txtH has a caption");
  EXPECT_DEATH(
      build({{.kind = Kind::Latitude, .tip = "Range 0 to 90", .rowNames = kLatitudeNames}}),
      "has a tool tip");
}

// Every kind of row takes its tool tip and its font from the table; a row without a font keeps
// its window's, and a position row's font is that of its five controls.
TEST(Layout, EveryRowTakesItsTipAndFontFromItsRow) {
  QWidget window;
  window.setFont(WindowFont(QString::fromLatin1(kTahoma), 8.25));
  constexpr Font kBold{.family = kTahoma, .points = 12, .bold = true};
  const Layout table = {
      {.kind = Kind::Label, .name = "lblH", .text = "h", .tip = "Height", .font = kBold},
      {.kind = Kind::Option, .name = "optA", .top = 300, .width = 900, .text = "A", .tip = "Ahead"},
      {.kind = Kind::Check,
       .name = "chkB",
       .top = 600,
       .width = 900,
       .text = "B",
       .tip = "Both",
       .font = {.family = kCourierNew, .underline = true}},
      {.kind = Kind::List, .name = "cboC", .top = 900, .width = 900, .tip = "Choose"},
      {.kind = Kind::Button,
       .name = "cmdGo",
       .top = 1200,
       .width = 900,
       .height = 375,
       .text = "Go",
       .tip = "Go now",
       .font = {.family = kMsSansSerif}},
      {.kind = Kind::Label, .name = "lblPlain", .top = 1800, .text = "plain"},
      {.kind = Kind::Latitude, .top = 2100, .font = kBold, .rowNames = kLatitudeNames}};
  BuildLayout(window, table);

  const auto control = [&window](const char *name) {
    return window.findChild<QWidget *>(QString::fromLatin1(name));
  };
  const QFont bold = WindowFont(QString::fromLatin1(kTahoma), 12, true);
  const std::tuple<const char *, const char *, QFont> expected[] = {
      {"lblH", "Height", bold},
      {"optA", "Ahead", window.font()},
      {"chkB", "Both", WindowFont(QString::fromLatin1(kCourierNew), 8.25, false, false, true)},
      {"cboC", "Choose", window.font()},
      {"cmdGo", "Go now", WindowFont(QString::fromLatin1(kMsSansSerif), 8.25)},
      {"lblPlain", "", window.font()},
      {"txtLDeg", "Range 0 to 90", bold},
      {"lblLDeg", "", bold},
      {"txtLMin", "Range 0 to 59.9", bold},
      {"lblLMin", "", bold},
      {"cboL", "", bold}};
  for (const auto &[name, tip, font] : expected) {
    SCOPED_TRACE(name);
    ASSERT_NE(control(name), nullptr);
    EXPECT_EQ(control(name)->toolTip(), QString::fromUtf8(tip));
    EXPECT_EQ(control(name)->font(), font);
  }
  EXPECT_FALSE(control("lblPlain")->testAttribute(Qt::WA_SetFont));
}

namespace {

// A window with a text box, a control of its own class and a line of boxes held in an array.
struct LineWindow : QWidget {
  TextBox *txtName = nullptr;
  QFrame *picRule = nullptr;
  std::array<InputBox *, 2> txtTime{};

  static QWidget *MakeRule(QWidget *parent, const QString &, const QString &text) {
    auto *f = new QFrame(parent);
    f->setToolTip(text);
    return f;
  }

  static const Layout &layout() {
    using K = Kind;
    static const Layout table = {
        {.kind = K::TextBox,
         ZEN_NAMED(LineWindow, txtName),
         .left = 120,
         .top = 120,
         .width = 2400,
         .tip = "Max. 35 characters",
         .tab = 3,
         .config = QuantityField(35)},
        {.kind = K::Custom,
         ZEN_NAMED(LineWindow, picRule),
         .left = 0,
         .top = 480,
         .width = 3000,
         .height = 15,
         .text = "rule",
         .tab = 1,
         .make = MakeRule},
        {.kind = K::Box,
         .name = "txtTime(0)",
         .into = IntoAt(&LineWindow::txtTime, 0),
         .left = 120,
         .top = 600,
         .width = 855,
         .tab = 2},
        {.kind = K::Box,
         .name = "txtTime(1)",
         .into = IntoAt(&LineWindow::txtTime, 1),
         .left = 120,
         .top = 960,
         .width = 855},
    };
    return table;
  }
};

// A panel that several windows share: its controls are members of its own struct, which the
// windows derive from, and its rows end with the step that finishes it.
struct Panel {
  QLabel *lblUnit = nullptr;
  QComboBox *cboUnit = nullptr;
  QString seenByStep;  // the unit list's items when the step ran, and whether Go was built

  static Layout Rows(int tab) {
    return {
        {.kind = Kind::Label, ZEN_NAMED(Panel, lblUnit), .left = 120, .top = 600, .text = "Unit"},
        {.kind = Kind::List,
         ZEN_NAMED(Panel, cboUnit),
         .left = 600,
         .top = 600,
         .width = 900,
         .tab = tab,
         .config = FieldConfig(),
         .items = QStringList{"ft", "m "}},
        StepRow([](QWidget &window) {
          auto &p = dynamic_cast<Panel &>(window);
          p.seenByStep = QString::number(p.cboUnit->count()) +
                         (window.findChild<QWidget *>("cmdGo") ? " after Go" : " before Go");
        }),
    };
  }
};

struct PanelWindow : QWidget, Panel {
  InputBox *txtHs = nullptr;
  QPushButton *cmdGo = nullptr;

  static const Layout &layout() {
    static const Layout table = Joined({
        {{.kind = Kind::Box,
          ZEN_NAMED(PanelWindow, txtHs),
          .left = 600,
          .top = 120,
          .width = 480,
          .tab = 3,
          .config = DegreesField(2, 90)}},
        Panel::Rows(1),
        {{.kind = Kind::Button,
          ZEN_NAMED(PanelWindow, cmdGo),
          .left = 120,
          .top = 2400,
          .width = 900,
          .height = 360,
          .text = "&Go",
          .tab = 2}},
    });
    return table;
  }
};

}  // namespace

// A tip that states a box's range is written from the figures the box tests, in the windows'
// words; a box of a family bounded above, a clock or a year box shows its family's tip unless its
// row gives another, and a box without a bound shows none.
TEST(Layout, RangeTipsInTheWindowsWordsAndTheTipsOfTheFamilies) {
  const std::pair<const char *, const char *> kTips[] = {
      {RangeTip(0, 99.9), "Range 0 to 99.9"},
      {RangeTip(0.1, 99.9), "Range 0.1 to 99.9"},
      {RangeTip(0, 9999.9), "Range 0 to 9999.9"},
      {RangeTip(1, 89), "Range 1 to 89"},
      {RangeTip(0, 200, 2), "Range 0 to 200.00"},
      {RangeTip(0, 999.99999), "Range 0 to 999.99999"},
      {SignedRangeTip(359.9), "Range +/- 0 to 359.9"},
      {MaximumTip(59999), "Maximum 59999"},
      {ClockTimeTip(4), "Range 0000 to 2359"},
      {ClockTimeTip(6), "Range 000000 to 235959"},
      {ClockTimeTip(6, 24), "Range 000000 to 245959"},
      {RunMinutesTip(3), "Range 0 to 999 or 59"},
      {ZoneHoursTip(), "Range -14 to +12.  Lo E is -."},
      {ZoneHoursTip(-13, 12), "Range -13 to +12.  Lo E is -."},
  };
  for (const auto &[tip, words] : kTips) EXPECT_STREQ(tip, words);
  // A row holds its tip by its pointer: one text kept for each wording, however often asked for.
  const char *first = RangeTip(0, 99.9);
  for (int i = 0; i < 100; ++i) RangeTip(0, i);  // other wordings kept beside it
  EXPECT_EQ(RangeTip(0, 99.9), first);
  EXPECT_EQ(RangeTip(0.0, 99.90), first);
  EXPECT_NE(RangeTip(0, 99.9, 2), first);
  EXPECT_EQ(ZoneHoursTip(), ZoneHoursTip(kLowestZone, kHighestZone));

  QWidget window;
  const Layout table = {
      {.kind = Kind::Box, .name = "txtTime", .config = ClockTimeField(4)},
      {.kind = Kind::Box, .name = "txtWatch", .config = ClockTimeField(6)},
      {.kind = Kind::Box, .name = "txtYear", .config = YearField()},
      {.kind = Kind::Box,
       .name = "txtOwn",
       .tip = "Range 111328 to 124427",
       .config = ClockTimeField(6)},
      {.kind = Kind::Box, .name = "txtSpeed", .config = QuantityUpToField(4, 99.9)},
      {.kind = Kind::Box, .name = "txtDeg", .config = DegreesField(3, 359)},
      {.kind = Kind::Box, .name = "txtMin", .config = MinutesField()},
      {.kind = Kind::Box, .name = "txtSec", .config = SecondsField()},
      {.kind = Kind::Box, .name = "txtCount", .config = WholeNumberField(1, 9)},
      {.kind = Kind::Box, .name = "txtAny", .config = QuantityField(5)},
  };
  BuildLayout(window, table);
  const std::pair<const char *, const char *> kShown[] = {
      {"txtTime", "Range 0000 to 2359"}, {"txtWatch", "Range 000000 to 235959"},
      {"txtYear", "Range 1901 to 2099"}, {"txtOwn", "Range 111328 to 124427"},
      {"txtSpeed", "Range 0 to 99.9"},   {"txtDeg", "Range 0 to 359"},
      {"txtMin", "Range 0 to 59.9"},     {"txtSec", "Range 0 to 59"},
      {"txtCount", "Range 0 to 9"},      {"txtAny", ""}};
  for (const auto &[name, tip] : kShown)
    EXPECT_EQ(window.findChild<QWidget *>(QString::fromLatin1(name))->toolTip().toStdString(), tip)
        << name;
}

TEST(Layout, TextBoxesControlsOfTheirOwnClassAndArraysOfControls) {
  LineWindow w;
  const std::vector<QWidget *> built = BuildLayout(w, LineWindow::layout());
  ASSERT_EQ(built.size(), 4u);
  // The text box: configured, placed at the standard height, its tip.
  EXPECT_EQ(built[0], w.txtName);
  EXPECT_EQ(w.txtName->objectName(), "txtName");
  EXPECT_EQ(w.txtName->geometry(), QRect(tw(120), tw(120), tw(2400), tw(kBoxHeight)));
  EXPECT_EQ(w.txtName->toolTip(), "Max. 35 characters");
  EXPECT_EQ(w.txtName->config().maxLength, 35);
  // The custom control: made from the row's text, named and placed as the row says (15 twips
  // high is one pixel).
  EXPECT_EQ(built[1], w.picRule);
  EXPECT_EQ(w.picRule->parentWidget(), &w);
  EXPECT_EQ(w.picRule->objectName(), "picRule");
  EXPECT_EQ(w.picRule->toolTip(), "rule");
  EXPECT_EQ(w.picRule->geometry(), QRect(0, tw(480), tw(3000), 1));
  // Each box of the line in its element.
  EXPECT_EQ(w.txtTime[0], built[2]);
  EXPECT_EQ(w.txtTime[1], built[3]);
  EXPECT_EQ(w.txtTime[1]->objectName(), "txtTime(1)");
  // The tab stops: the custom control, the first time, the name.
  const QWidget *expected[] = {w.picRule, w.txtTime[0], w.txtName};
  for (std::size_t i = 1; i < std::size(expected); ++i) {
    const QWidget *next = expected[i - 1]->nextInFocusChain();
    while (next != expected[i] && !(next->focusPolicy() & Qt::TabFocus))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, expected[i]) << "after " << expected[i - 1]->objectName().toStdString();
  }
}

TEST(Layout, APanelsRowsJoinTheWindowsInOrderAndItsStepRunsInItsPlace) {
  PanelWindow w;
  const std::vector<QWidget *> built = BuildLayout(w, PanelWindow::layout());
  ASSERT_EQ(built.size(), 5u);
  EXPECT_EQ(built[3], nullptr);  // the step
  // The panel's controls are written to the panel's members.
  ASSERT_NE(w.cboUnit, nullptr);
  EXPECT_EQ(w.lblUnit->text(), "Unit");
  EXPECT_EQ(w.cboUnit->pos(), QPoint(tw(600), tw(600)));
  // Built in the table's order: the step saw the panel's list, not the rows after it.
  EXPECT_EQ(w.seenByStep, "2 before Go");
  QStringList order;
  for (QObject *o : w.children()) order << o->objectName();
  EXPECT_EQ(order, QStringList({"txtHs", "lblUnit", "cboUnit", "cmdGo"}));
  // One tab order across the parts: unit 1, Go 2, hs 3.
  const QWidget *expected[] = {w.cboUnit, w.cmdGo, w.txtHs};
  for (std::size_t i = 1; i < std::size(expected); ++i) {
    const QWidget *next = expected[i - 1]->nextInFocusChain();
    while (next != expected[i] && !(next->focusPolicy() & Qt::TabFocus))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, expected[i]) << "after " << expected[i - 1]->objectName().toStdString();
  }
}

TEST(Layout, ACustomBoxIsConfiguredByItsRow) {
  struct KeyedBox : InputBox {
    using InputBox::InputBox;
  };
  struct Boxed : QWidget {
    InputBox *txtHeading = nullptr;
  } w;
  const Make make = [](QWidget *parent, const QString &name, const QString &) -> QWidget * {
    return new KeyedBox(parent, name, FieldConfig{});
  };
  const Layout table = {
      {.kind = Kind::Custom,
       ZEN_NAMED(Boxed, txtHeading),
       .left = 120,
       .top = 300,
       .width = 540,
       .height = kBoxHeight,
       .text = "Range 0 to 359",
       .tab = 1,
       .config = DegreesField(3, 359),
       .make = make},
  };
  BuildLayout(w, table);
  ASSERT_NE(w.txtHeading, nullptr);
  EXPECT_NE(dynamic_cast<KeyedBox *>(w.txtHeading), nullptr);
  EXPECT_EQ(w.txtHeading->config().family, FieldFamily::Degrees);
  EXPECT_EQ(w.txtHeading->config().maxLength, 3);
  ASSERT_TRUE(w.txtHeading->config().keepFocus);
  EXPECT_TRUE(w.txtHeading->config().keepFocus("360"));
  EXPECT_FALSE(w.txtHeading->config().keepFocus("359"));
}

TEST(Layout, RowsStandInAPlainFrameOfACustomRow) {
  struct Zoned : QWidget {
    QFrame *fraZone = nullptr;
    QRadioButton *optAuto = nullptr;
    static QWidget *MakePlain(QWidget *parent, const QString &, const QString &) {
      return new QFrame(parent);
    }
  } w;
  const Layout table = {
      {.kind = Kind::Custom,
       ZEN_NAMED(Zoned, fraZone),
       .left = 4080,
       .top = 420,
       .width = 2700,
       .height = 285,
       .make = Zoned::MakePlain},
      {.kind = Kind::Option,
       ZEN_NAMED(Zoned, optAuto),
       .left = 0,
       .top = 20,
       .width = 720,
       .text = "Auto",
       .config = FieldConfig(),
       .items = QStringList(),
       .frame = In(&Zoned::fraZone)},
  };
  BuildLayout(w, table);
  ASSERT_NE(w.optAuto, nullptr);
  EXPECT_EQ(w.optAuto->parentWidget(), w.fraZone);
  EXPECT_EQ(w.optAuto->pos(), QPoint(0, tw(20)));
}

// An option built beside grouped options makes a set of the ungrouped ones only: each group keeps
// its own Tab stop.
TEST(OptionSets, AnUngroupedOptionLeavesTheGroupsTheirStops) {
  QWidget w;
  QRadioButton *a = Option(&w, "optA", "A", 0, 0, 600);
  QRadioButton *b = Option(&w, "optB", "B", 0, 300, 600);
  QRadioButton *c = Option(&w, "optC", "C", 0, 600, 600);
  QRadioButton *d = Option(&w, "optD", "D", 0, 900, 600);
  Group(&w, {a, b});
  Group(&w, {c, d});
  b->setChecked(true);
  c->setChecked(true);
  QRadioButton *e = Option(&w, "optE", "E", 0, 1200, 600);
  EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(c->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(a->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(d->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(e->focusPolicy(), Qt::StrongFocus);
}
