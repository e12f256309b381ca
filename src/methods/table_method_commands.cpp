// The commands of the methods window that reduce at an assumed position by the printed tables:
// Pub. 249, Pub. 229, the Weems line of position book and H.O. 208.
#include <QCheckBox>

#include "methods/core/ho208.h"
#include "methods/core/pub229.h"
#include "methods/core/pub249.h"
#include "methods/core/weems.h"
#include "methods/sight_reduction_methods_window.h"
#include "methods/worksheet_grid.h"
#include "platform/messages.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace methods {

namespace {

// The public values a method leaves for the meridian projection and the AP routines.
template <typename Values>
void Publish(Form8Data &d, const Values &x) {
  d.LHA = x.Asm.LHA;
  d.AsmL = x.Asm.AsmL;
  d.AsmLo = x.Asm.AsmLo;
  d.Htot = x.Htot;
  d.ZN = x.ZN;
}

template <typename Values>
APPositions Positions(const Form8Data &d, const Values &x) {
  return RunAPRoutines(d.V, x.Asm.AsmL, x.Asm.AsmLo, x.ZN, x.Intercept, x.Htot);
}

}  // namespace

void Form8::cmd249_Click() {
  Pub249Values p;
  APPositions pos;
  Method m;
  m.calculation = QStringLiteral("Pub. 249");
  m.compute = [&] {
    p = HO249(ReadInputs(), data_.V);
    Publish(data_, p);
    pos = Positions(data_, p);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareWorksheet({Shape3, Line4});
    // The frame of the d correction's interpolation (rows 10 and 11), as wide as designed.
    const Grid g = SheetGrid(surface());
    Shape3->setGeometry(Shape3->x(), platform::tw(g.Top(10) - 30), Shape3->width(),
                        platform::tw(2 * g.row + 60));
    PrintWorksheet(Display249(ReadInputs(), data_.V, p, pos));
  };
  RunMethod(m);
}

void Form8::cmd229_Click() {
  Pub229Values p;
  APPositions pos;
  Method m;
  m.calculation = QStringLiteral("Pub. 229");
  m.showDSD = true;
  m.compute = [&] {
    p = HO229(ReadInputs(), data_.V, chkDSD->isChecked());
    Publish(data_, p);
    pos = Positions(data_, p);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareWorksheet({});
    // The box can take out only a correction that is not needed.
    chkDSD->setEnabled(DSDBoxEnabled(p));
    PrintWorksheet(Display229(ReadInputs(), data_.V, p, pos));
  };
  RunMethod(m);
}

void Form8::cmdWeems_Click() {
  WeemsValues x;
  APPositions pos;
  const bool interpolate = chkInterpolateB->isChecked();
  Method m;
  m.calculation = QStringLiteral("Weems");
  m.compute = [&] {
    x = Weems(ReadInputs(), data_.V, interpolate);
    if (x.BelowHorizon) {
      PrepareWorksheet({}, true);  // the window blank behind the message, as the stop leaves it
      platform::MsgBox(QString::fromUtf8(kWeemsBelowHorizon));
      return Outcome::Stopped;
    }
    Publish(data_, x);
    pos = Positions(data_, x);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareWorksheet({Line17, Line18, Line19, Line20, Line21, Line22, Line23, chkInterpolateB});
    // The form's rules: the dotted line between the altitude and the azimuth sides, the bars
    // that close K~d, A+B, Hc and Ho, A(Z), the title's rule and the one above the positions.
    const Grid g = SheetGrid(surface());
    RuleDown(Line17, g, 66, 3, 7);
    RuleUnder(Line18, g, 5, 31, 37);
    RuleUnder(Line19, g, 7, 49, 56);
    RuleUnder(Line20, g, 6, 68, 72);
    RuleUnder(Line21, g, 1, 23, 74);
    RuleUnder(Line22, g, 8, 1, 93);
    RuleUnder(Line23, g, 4, 50, 57);
    PrintWorksheet(DisplayWeems(ReadInputs(), data_.V, x, interpolate, pos));
  };
  RunMethod(m);
}

void Form8::cmd208_Click() {
  HO208Values h;
  APPositions pos;
  Method m;
  m.calculation = QStringLiteral("H.O. 208");
  m.hide = {Line12, Line13};
  m.compute = [&] {
    data_.Abort211 = false;
    data_.Abort208 = false;
    h = HO208(ReadInputs(), data_.V);
    if (!h.Refusal.empty()) {
      PrepareWorksheet({}, true);  // the window blank behind the message
      platform::MsgBox(QString::fromUtf8(h.Refusal));
      data_.Abort208 = true;
      return Outcome::Stopped;
    }
    Publish(data_, h);
    pos = Positions(data_, h);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareWorksheet({Line9, Line10, Line11, Line12, Line13});
    PrintWorksheet(Display208(ReadInputs(), data_.V, h, pos));
  };
  RunMethod(m);
}

}  // namespace methods
