// The bearings window: its three tools' rows joined with the lines between them and the Print
// button, and what the window does for all of them. Each tool's rows, rules and handlers stand in
// its own file (bearings_distance.cpp, bearings_fix.cpp, bearings_course.cpp).
#include "piloting/bearings_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "piloting/bearings_rows.h"
#include "platform/page/printing.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

Form21::Form21() {
  platform::DesignWindow(
      *this, QStringLiteral("Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings"),
      11520, 6360);
  buildControls();
  // Each tool's rules, result and handlers; its result is taken off by its own inputs only.
  setUpDistance();
  setUpFix();
  setUpCourse();
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

// The three tools: distance on the left, fix and CMG on the right, between the lines that part
// them.
const platform::Layout &Form21::layout() {
  using platform::Kind;
  static const platform::Layout table =
      platform::Joined({{{.kind = Kind::Line, .left = 5520, .top = 120, .height = 6120},
                         {.kind = Kind::Line, .left = 5640, .top = 3540, .width = 5760}},
                        bearings::DistanceRows(),
                        bearings::FixRows(),
                        bearings::CourseRows(),
                        {{.kind = Kind::PrintButton,
                          ZEN_NAMED(Form21, cmdPrint),
                          .left = 11160,
                          .top = 60,
                          .tab = 45}}});
  return table;
}

void Form21::buildControls() {
  surface_ = platform::WindowSurface(this);
  platform::BuildLayout(*this, layout());

  for (QLabel *l : {Label1, Label15, Label5}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitHeight(l);
  }
  // The caption's runs of blanks break its lines where its first line ends.
  Label1->resize(Label1->fontMetrics().horizontalAdvance(QStringLiteral(
                     "    Calculates the distance of a fixed object by two bearings and")) +
                     6,
                 Label1->height());
  FitHeight(Label1);

  // Start state.
  optRel->setChecked(true);
  platform::ShowAll(
      {lblVesselCourse, txtCourse, lblCourse, Label14, txtResultCourse, Label26, Label27, Label28},
      false);
  txtBearing1->setFocus();
}

void Form21::Form_Load() {
  for (QComboBox *c : {cboL1, cboLo1, cboL2, cboLo2}) c->setCurrentIndex(0);
}

void Form21::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// A description at least as tall as its wrapped lines, so that the last one shows whole.
void Form21::FitHeight(QLabel *label) {
  label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
}

// The fix and the course made good clear the window surface: the printed distances go.
void Form21::ClearSurface() {
  surface_->Cls();
  resultDistance->forget();
}

}  // namespace piloting

#include "moc_bearings_window.cpp"
