// The commands of the methods window that reduce at an assumed position by the printed tables:
// NASR, Pub. 249, Pub. 229, the Weems line of position book and H.O. 208.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "methods/core/ho208.h"
#include "methods/core/nasr.h"
#include "methods/core/pub229.h"
#include "methods/core/pub249.h"
#include "methods/core/weems.h"
#include "methods/sight_reduction_methods_window.h"
#include "methods/worksheet_grid.h"
#include "platform/page/surface.h"
#include "platform/system/units.h"

namespace methods {

namespace {

// The public values a method leaves for the meridian projection and the AP routines. The Hc was
// worked at the assumed position: the projection takes the assumed latitude and LHA with it, so
// that the parallels of altitude and declination cross where that Hc puts the body (the DR
// latitude with the AP's Hc can put the crossing outside the meridian circle near a transit).
template <typename Values>
void Publish(Form8Data &d, const Values &x) {
  d.L = x.Asm.AsmL;
  d.LHA = x.Asm.AsmLHA;
  d.AsmL = x.Asm.AsmL;
  d.AsmLo = x.Asm.AsmLo;
  d.Htot = x.Htot;
  d.ZN = x.ZN;
}

// The end of a reduction at an assumed position: its values published and the three positions
// run from the DR, the AP, Zn, the intercept and Hc.
template <typename Values>
Form8::Outcome Reduced(Form8Data &d, const Values &x, APPositions &pos) {
  Publish(d, x);
  pos = RunAPRoutines(d.V, x.Asm.AsmL, x.Asm.AsmLo, x.ZN, x.Intercept, x.Htot);
  return Form8::Outcome::Done;
}

}  // namespace

void Form8::cmdNASR_Click() {
  NasrValues n;
  APEP apep;
  DRLOP drlop;
  EPOnLOP ep;
  Method m;
  m.calculation = QStringLiteral("NASR");
  m.compute = [&] {
    n = NASR(ReadInputs(), data_.V, optNATable->isChecked() ? AuxTable::NA : AuxTable::VLMR);
    Publish(data_, n);
    // The DR-LOP distance from Ho in the whole minutes the table works in.
    apep = APEPNASR(n.Asm.AsmL, n.Asm.AsmLo, n.ZN, n.Intercept);
    drlop =
        KPLOPNASR(data_.V.L, data_.V.Lo, n.Asm.AsmL, n.Asm.AsmLo, n.ZN, n.Htot, n.HoDeg, n.HoMin);
    ep = EPNASR(data_.V.L, data_.V.Lo, n.ZN, drlop.DRLOPDistance);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareWorksheet({Shape1, Shape2, Line4, frameNASRUsing});
    PrintWorksheet(DisplayNASR(ReadInputs(), n, apep, drlop, ep));
    // The frames of the two tables, rows 3 to 5 and 6 to 12, their edges between rows clear of
    // the brackets and descenders above and the signs below; the tables meet on one line.
    const Grid g = SheetGrid(surface());
    FrameRows(Shape1, surface(), g, 3, 5);
    FrameRows(Shape2, surface(), g, 6, 12);
  };
  RunMethod(m);
}

void Form8::cmd249_Click() {
  Pub249Values p;
  APPositions pos;
  Method m;
  m.calculation = QStringLiteral("Pub. 249");
  m.compute = [&] {
    p = HO249(ReadInputs(), data_.V);
    return Reduced(data_, p, pos);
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
    return Reduced(data_, p, pos);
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
    if (x.BelowHorizon) return Refused(QString::fromUtf8(kWeemsBelowHorizon));
    return Reduced(data_, x, pos);
  };
  m.worksheet = [&] {
    PrepareWorksheet({Line17, Line18, Line19, Line20, Line21, Line22, Line23, chkInterpolateB});
    // The form's rules: the dotted line between the altitude and the azimuth sides, the bars
    // that close K~d, A+B, Hc and Ho, A(Z), the title's rule and the one above the positions.
    // The dotted line runs down column 63, blank in its rows: between the arrows and the signed
    // B entries of the azimuth side, whose figures reach back to column 66 at seven digits
    // (t of 180 degrees, d or Hc of 90).
    const Grid g = SheetGrid(surface());
    RuleDown(Line17, g, 63, 3, 7);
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
    if (!h.Refusal.empty()) return Refused(QString::fromUtf8(h.Refusal), &data_.Abort208);
    return Reduced(data_, h, pos);
  };
  m.worksheet = [&] {
    PrepareWorksheet({Line9, Line10, Line11, Line12, Line13});
    // The three rules this form shares with the H.O. 211 and S-table forms, at its own places.
    RuleAtTwips(Line9, 960, 4130, 720);
    RuleAtTwips(Line10, 6960, 3735, 960);
    RuleAtTwips(Line11, 9120, 3930, 840);
    PrintWorksheet(Display208(ReadInputs(), data_.V, h, pos));
  };
  RunMethod(m);
}

}  // namespace methods
