// The navigation math window: its six tools' rows joined with the rules between the areas and
// the Print button, and what the window does for all of them. Each tool's rows, rules and
// handlers stand in its own file (navigation_math_*.cpp).
#include "utilities/navigation_math_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "utilities/navigation_math_rows.h"

namespace utilities {

using platform::Control, platform::In, platform::Into, platform::Kind, platform::Layout;
using K = platform::Kind;

namespace navigation_math {

Control Caption(Control row) {
  row.top += 30;
  return row;
}

Layout OperatorRows(const char *frameName, QGroupBox *Form15::*frame, const char *add,
                    QRadioButton *Form15::*plus, const char *subtract, QRadioButton *Form15::*minus,
                    int left, int top, int tab) {
  return platform::Joined(
      {{{.kind = K::Frame,
         .name = frameName,
         .into = Into(frame),
         .left = left,
         .top = top,
         .width = 480,
         .height = 600}},
       platform::InFrame(In(frame), {{.kind = K::Option,
                                      .name = add,
                                      .into = Into(plus),
                                      .left = 60,
                                      .top = 60,
                                      .width = 400,
                                      .height = 240,
                                      .text = "+",
                                      .tab = tab,
                                      .small = false},
                                     {.kind = K::Option,
                                      .name = subtract,
                                      .into = Into(minus),
                                      .left = 60,
                                      .top = 315,
                                      .width = 400,
                                      .height = 240,
                                      .text = "-",
                                      .font = {.family = platform::kTahoma, .bold = true},
                                      .tab = tab + 1,
                                      .small = false}})});
}

}  // namespace navigation_math

Form15::Form15() {
  platform::DesignWindow(*this, QStringLiteral("Navigation Math"), 11520, 7680);
  buildControls();
  // Each tool's rules and handlers, in the order of its area's tab stops.
  setUpInterpolation();
  setUpConverter();
  setUpAngleAddition();
  setUpTimeAddition();
  setUpTimeOfDay();
  setUpTimeZone();
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

// ---- Building the areas -----------------------------------------------------------------------

// The rules between the areas, grey, one pixel thick (buildControls colours them).
const platform::Layout &Form15::layout() {
  static const Layout table = [] {
    using namespace navigation_math;
    Layout rows = platform::Joined({InterpolationRows(), ConverterRows(), AngleRows(),
                                    TimeAdditionRows(), TimeOfDayRows(), TimeZoneRows()});
    rows.insert(rows.end(), {{.kind = Kind::PrintButton,
                              ZEN_NAMED(Form15, cmdPrint),
                              .left = 11160,
                              .top = 0,
                              .tab = kPrintTab},
                             {.kind = Kind::Line, .left = kLeft, .top = 3420, .width = 5520},
                             {.kind = Kind::Line, .left = kLeft, .top = 4980, .width = 5520},
                             {.kind = Kind::Line, .left = kRight, .top = 3180, .width = 5520},
                             {.kind = Kind::Line, .left = kRight, .top = 6210, .width = 5520},
                             // The divider between the left and the right areas.
                             {.kind = Kind::Line, .left = 5760, .top = 120, .height = 7440}});
    return rows;
  }();
  return table;
}

void Form15::buildControls() {
  const std::vector<QWidget *> built = platform::BuildLayout(*this, layout());

  // Every caption as large as its text (the headings in their underlined font); the rules grey.
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (layout()[i].kind == Kind::Label) built[i]->resize(built[i]->sizeHint());
    if (layout()[i].kind == Kind::Line) platform::SetBackColor(built[i], QColor(128, 128, 128));
  }

  // "+" chosen.
  for (QRadioButton *o : {optAdd1, optAdd2, optAddTimes, optAddToD}) o->setChecked(true);
}

void Form15::Form_Load() {
  platform::SelectListText(cboLo, QStringLiteral("W "));
  platform::SelectListText(cboZDm1, QStringLiteral("00"));
  platform::SelectListText(cboZDm2, QStringLiteral("00"));
  AngleConverted = false;
}

void Form15::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities

#include "moc_navigation_math_window.cpp"
