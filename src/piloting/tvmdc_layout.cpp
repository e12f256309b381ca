// The TVMDC window's table: the left section with its direction arrows and five heading boxes,
// the chart data section, and the controls built from the table in their design states.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "numtext/bounds.h"
#include "piloting/tvmdc_window.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

namespace {

using platform::kBoxHeight;
constexpr int kRowTop = 600;  // the True row
constexpr int kTvmdcRowPitch = 420;
constexpr int kRightLeft = 4200;  // the chart data section

// The two arrows of the direction frame: down under the left option, up under the right one.
class DirectionArrows : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Draws two vertical lines, each with a two-stroke arrowhead. The left line sits at a quarter of
  // the width with its head at the bottom, so it points down. The right line sits at three
  // quarters with its head at the top, so it points up. For a widget 100 wide, the lines are at x
  // 25 and 75.
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2));
    // A 4-pixel inset at the top and bottom keeps the 2-wide pen and the arrow tips inside the
    // widget.
    const int top = 4, bottom = height() - 4;
    const int left = width() / 4, right = 3 * width() / 4;
    p.drawLine(left, top, left, bottom);
    // Each arrowhead stroke runs from the tip 6 to one side and 10 back along the line, here
    // upward from the bottom tip.
    p.drawLine(left, bottom, left - 6, bottom - 10);
    p.drawLine(left, bottom, left + 6, bottom - 10);
    p.drawLine(right, top, right, bottom);
    // These are the same strokes, going down from the top tip of the right line.
    p.drawLine(right, top, right - 6, top + 10);
    p.drawLine(right, top, right + 6, top + 10);
  }
};

using platform::Control, platform::FieldConfig;

// The top of heading row k. True is row 0 at 600; Compass is row 4 at 600 + 4 × 420 = 2280, and
// Clear sits 480 below that, at 2760.
constexpr int Row(int k) { return kRowTop + k * kTvmdcRowPitch; }
// The chart boxes start 1500 right of the chart labels, at 5700. The separating line is drawn 180
// left of the labels, at 4020.
constexpr int kChartColumn = kRightLeft + 1500;  // the boxes of the chart data

// A heading box of the left section, of its own class (configured by its row).
QWidget *MakeHeadingBox(QWidget *parent, const QString &name, const QString &) {
  // The text argument is unused. The box is built with an empty FieldConfig, and the row's own
  // .config applies to it.
  return new HeadingBox(parent, name, FieldConfig{});
}

QWidget *MakeArrows(QWidget *parent, const QString &, const QString &) {
  auto *arrows = new DirectionArrows(parent);
  // The arrows take no mouse events, so a click on them goes to the frame beneath. The drawing
  // never takes a click or the focus.
  arrows->setAttribute(Qt::WA_TransparentForMouseEvents);
  return arrows;
}

// The keys of the five boxes go through the window first: no beep for a refused key.
FieldConfig HeadingField(int maxLength) {
  // Beeping is off because the window's key test (TakesKey) already discards refused keys quietly.
  // A beep from the box would sound for keys the window meant to drop.
  FieldConfig config = platform::WholeNumberField(maxLength);
  config.beep = false;
  return config;
}

// True is tested against its bound by the box's own change handler; its tip states the bound.
FieldConfig TrueField() {
  // True allows three digits. The same bound sets the out-of-range test, the focus hold and the
  // tip, so all three change together with numtext::kMaxWholeDirection.
  FieldConfig config = HeadingField(3);
  config.outOfRange = platform::Above(numtext::kMaxWholeDirection);
  config.keepFocus = platform::Above(numtext::kMaxWholeDirection);
  config.tip = platform::RangeTip(0, numtext::kMaxWholeDirection);
  return config;
}

// Magnetic and Compass keep True's bound, but the box's range test runs in the window's own
// handlers (RangeTest), which the deviation table's interpolation guards against writing back.
FieldConfig HandledHeadingField() {
  // Magnetic and Compass are built from TrueField, so they share True's three-digit length, bound,
  // focus hold and tip. Only the point at which the range test runs differs.
  FieldConfig config = TrueField();
  config.afterChangeOnly = true;
  return config;
}

// Variation and deviation have no change handler; they are bounded by their length alone, which
// their tip states.
FieldConfig CorrectionField(int maxLength) {
  // Variation allows 2 digits and deviation allows 1, so a typed deviation is at most 9. The
  // length tip is added before the change handler is taken off.
  return platform::WithoutChange(platform::WithLengthTip(HeadingField(maxLength)));
}

// The names of a variation or deviation.
QStringList WestEast() { return {"W ", "E "}; }
// The ways the variation changes.
QStringList Changes() { return {"Increasing", "Decreasing"}; }

// The left section: the direction, the five rows and Clear; the table box above them.
platform::Layout HeadingRows() {
  using namespace platform;
  using K = Kind;
  using W = Form17;
  // The left section joins three lists. The first is the table box, Print and the frame. The
  // second holds the frame's options and arrows, placed inside Frame1 by InFrame, so their left
  // and top are within the frame. The third is the five rows and Clear. The tab order runs through
  // the five heading boxes (1–5) first, then the chart data (6–10), the lists (11–13), Year of
  // Interest (14), the options (15–16), Clear, Print and finally the table box (19).
  return platform::Joined(
      {{{.kind = K::Check,
         ZEN_NAMED(W, chkDev),
         .left = 120,
         .top = 90,
         .width = 3000,
         .height = 255,
         .text = "Use Small Deviation Table",
         .tab = 19,
         .small = false},
        {.kind = K::PrintButton, ZEN_NAMED(W, cmdPrint), .left = 7740, .top = 60, .tab = 18},

        // The direction frame with its two options and arrows.
        {.kind = K::Frame,
         ZEN_NAMED(W, Frame1),
         .left = 120,
         .top = kRowTop - 120,
         .width = 1080,
         .height = 2160,
         .text = "  Direction"}},
       platform::InFrame(In(&W::Frame1), {{.kind = K::Option,
                                           ZEN_NAMED(W, optDown),
                                           .left = 180,
                                           .top = 270,
                                           .width = 300,
                                           .height = 255,
                                           .tip = "True to Compass",
                                           .tab = 15,
                                           .small = false},
                                          {.kind = K::Option,
                                           ZEN_NAMED(W, optUp),
                                           .left = 660,
                                           .top = 270,
                                           .width = 300,
                                           .height = 255,
                                           .tip = "Compass to True",
                                           .tab = 16,
                                           .small = false},
                                          {.kind = K::Custom,
                                           .name = nullptr,
                                           .left = 60,
                                           .top = 600,
                                           .width = 960,
                                           .height = 1440,
                                           .make = MakeArrows}}),
       {// The five rows.
        {.kind = K::Label, ZEN_NAMED(W, lblTrue), .left = 1380, .top = Row(0) + 30, .text = "True"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtTrue),
         .left = 2280,
         .top = Row(0),
         .width = 540,
         .height = kBoxHeight,
         .tab = 1,
         .config = TrueField(),
         .make = MakeHeadingBox},
        {.kind = K::Label,
         ZEN_NAMED(W, lblVariation),
         .left = 1380,
         .top = Row(1) + 30,
         .text = "Variation"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtVariation),
         .left = 2280,
         .top = Row(1),
         .width = 540,
         .height = kBoxHeight,
         .tab = 2,
         .config = CorrectionField(2),
         .make = MakeHeadingBox},
        {.kind = K::List,
         ZEN_NAMED(W, cboV),
         .left = 3060,
         .top = Row(1),
         .width = 600,
         .tab = 11,
         .items = WestEast()},
        {.kind = K::Label,
         ZEN_NAMED(W, lblMagnetic),
         .left = 1380,
         .top = Row(2) + 30,
         .text = "Magnetic"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtMagnetic),
         .left = 2280,
         .top = Row(2),
         .width = 540,
         .height = kBoxHeight,
         .tab = 3,
         .config = HandledHeadingField(),
         .make = MakeHeadingBox},
        {.kind = K::Label,
         ZEN_NAMED(W, lblDeviation),
         .left = 1380,
         .top = Row(3) + 30,
         .text = "Deviation"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtDeviation),
         .left = 2280,
         .top = Row(3),
         .width = 540,
         .height = kBoxHeight,
         .tab = 4,
         .config = CorrectionField(1),
         .make = MakeHeadingBox},
        {.kind = K::List,
         ZEN_NAMED(W, cboD),
         .left = 3060,
         .top = Row(3),
         .width = 600,
         .tab = 12,
         .items = WestEast()},
        {.kind = K::Label,
         ZEN_NAMED(W, lblCompass),
         .left = 1380,
         .top = Row(4) + 30,
         .text = "Compass"},
        {.kind = K::Custom,
         ZEN_NAMED(W, txtCompass),
         .left = 2280,
         .top = Row(4),
         .width = 540,
         .height = kBoxHeight,
         .tab = 5,
         .config = HandledHeadingField(),
         .make = MakeHeadingBox},
        {.kind = K::Label, .left = 2840, .top = Row(0), .text = "°"},
        {.kind = K::Label, .left = 2840, .top = Row(1), .text = "°"},
        {.kind = K::Label, .left = 2840, .top = Row(2), .text = "°"},
        {.kind = K::Label, .left = 2840, .top = Row(3), .text = "°"},
        {.kind = K::Label, .left = 2840, .top = Row(4), .text = "°"},

        {.kind = K::Button,
         ZEN_NAMED(W, cmdClear),
         .left = 2280,
         .top = Row(4) + 480,
         .width = 1095,
         .height = 360,
         .text = "&Clear",
         .tab = 17},
        // The line between the sections.
        {.kind = K::Line, .name = nullptr, .left = kRightLeft - 180, .top = 0, .height = 3480}}});
}

// The chart data, right of the line between the sections.
platform::Layout ChartRows() {
  using namespace platform;
  using K = Kind;
  using W = Form17;
  // In this section each degree or minute mark and each list sits just right of its box. The
  // offset is the box's width plus 15, e.g. c1 + 375 after the 360-wide degrees box.
  constexpr int c1 = kChartColumn;
  // Each label is 30 below its box's top, as in the left section, so the text lines up with the
  // box. The rows are 420 apart, from 600 to 1860; the result row is lower, at 2460.
  return {
      {.kind = K::Label,
       ZEN_NAMED(W, lblChartData),
       .left = kRightLeft,
       .top = 120,
       .text = "Chart Data",
       .font = {.family = platform::kTahoma, .underline = true}},
      {.kind = K::Label,
       ZEN_NAMED(W, lblChartVariation),
       .left = kRightLeft,
       .top = 630,
       .text = "Chart Variation"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtCVDeg),
       .left = c1,
       .top = 600,
       .width = 360,
       .tab = 6,
       .config = WithLengthTip(WholeNumberField(2))},
      {.kind = K::Label, .left = c1 + 375, .top = 600, .text = "°"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtCVMin),
       .left = c1 + 480,
       .top = 600,
       .width = 360,
       .tab = 7,
       .config = SecondsField(2, 59)},
      {.kind = K::Label, .left = c1 + 855, .top = 600, .text = "'"},
      {.kind = K::List,
       ZEN_NAMED(W, cboCV),
       .left = c1 + 960,
       .top = 600,
       .width = 600,
       .tab = 13,
       .items = WestEast()},
      {.kind = K::Label, ZEN_NAMED(W, lblYear), .left = kRightLeft, .top = 1050, .text = "Year"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtCY),
       .left = c1,
       .top = 1020,
       .width = 600,
       .tip = "Limited to 4 digits",
       .tab = 8,
       .config = WholeNumberField(4)},

      {.kind = K::Label,
       ZEN_NAMED(W, lblAnnualChange),
       .left = kRightLeft,
       .top = 1470,
       .text = "Annual Change"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtChange),
       .left = c1,
       .top = 1440,
       .width = 480,
       .tab = 9,
       .config = SecondsField(0, 59)},
      {.kind = K::Label, .left = c1 + 495, .top = 1440, .text = "'"},
      {.kind = K::List,
       ZEN_NAMED(W, cboIncDec),
       .left = c1 + 600,
       .top = 1440,
       .width = 1215,
       .tab = 10,
       .items = Changes()},

      {.kind = K::Label,
       ZEN_NAMED(W, lblYearOfInterest),
       .left = kRightLeft,
       .top = 1890,
       .text = "Year of Interest"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtYI),
       .left = c1,
       .top = 1860,
       .width = 600,
       .tip = "Limited to 4 digits",
       .tab = 14,
       .config = WholeNumberField(4)},

      {.kind = K::Label,
       ZEN_NAMED(W, lblCorrectedVariation),
       .left = kRightLeft,
       .top = 2490,
       .text = "Corrected Variation"},
      {.kind = K::ResultBox, ZEN_NAMED(W, txtCorrVar), .left = c1, .top = 2460, .width = 600},
      {.kind = K::Label, .left = c1 + 615, .top = 2460, .text = "°"},
      {.kind = K::ResultBox, ZEN_NAMED(W, txtEW), .left = c1 + 720, .top = 2460, .width = 420},
      {.kind = K::Label,
       ZEN_NAMED(W, lblRounded),
       .left = c1 - 300,
       .top = 2820,
       .text = "(rounded to whole degrees)"},
  };
}

}  // namespace

// The table is built once, on the first call, and every Form17 then shares it. The left section
// comes before the chart data, and BuildLayout creates the controls in that order.
const platform::Layout &Form17::layout() {
  static const platform::Layout table = platform::Joined({HeadingRows(), ChartRows()});
  return table;
}

// BuildLayout creates every control of the table and sets the members named by ZEN_NAMED. This
// must run before connectHandlers, which attaches handlers to those members.
void Form17::buildControls() {
  platform::BuildLayout(*this, layout());
  // The options are grouped so that checking one unchecks the other. Direction() reads only optUp,
  // so exactly one of the two must be checked.
  platform::Group(this, {optDown, optUp});

  // The Chart Data label has no width in its row, so it is sized to its underlined Tahoma text
  // here, after it is built.
  lblChartData->adjustSize();

  // Down is the starting direction (True to Compass), so Direction() gives Carry::Down until optUp
  // is chosen. The keyboard starts in True, the first box in the tab order.
  optDown->setChecked(true);
  txtTrue->setFocus();
}

}  // namespace piloting
