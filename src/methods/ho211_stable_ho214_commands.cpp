// The commands of the methods window that reduce by H.O. 211 (with Sadler's technique for a sight
// in its forbidden zone), by the S-table and by H.O. 214.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <array>

#include "methods/core/ho211.h"
#include "methods/core/ho214.h"
#include "methods/core/sadler.h"
#include "methods/core/stable.h"
#include "methods/sight_reduction_methods_window.h"
#include "methods/worksheet_grid.h"
#include "platform/system/strings.h"

namespace methods {

namespace {

HO211Version Version211(const QRadioButton *original) {
  return original->isChecked() ? HO211Version::Original : HO211Version::Compact;
}

// The rules of the H.O. 211 and S-table forms, under the entry that closes each sum or
// difference: the first, second, third and fourth value columns, and the DR latitude and Ho.
struct Rule {
  QWidget *line;
  int row, c1, c2;
};
void PlaceRules(const platform::Surface &s, std::initializer_list<Rule> rules) {
  const Grid g = SheetGrid(s);
  for (const Rule &r : rules) RuleUnder(r.line, g, r.row, r.c1, r.c2);
}

// The values of a reduction at the DR position handed to the meridian projection, and the EP.
template <typename Values>
EPResult PublishAtDR(Form8Data &d, const Values &x) {
  d.L = x.L;
  d.Htot = x.Htot;
  d.ZN = x.ZN;
  return EstimatedPosition(x.L, d.V.Lo, x.ZN, x.Intercept);
}

// The worksheet of the H.O. 211 and S-table forms prepared with the version's frame and their
// rules, Line6 to Line11, which share their places.
void PrepareSixRuleForm(Form8 &f, QWidget *frame) {
  f.PrepareWorksheet({frame, f.Line6, f.Line7, f.Line8, f.Line9, f.Line10, f.Line11});
  PlaceRules(f.surface(), {{f.Line6, 3, 27, 35},
                           {f.Line7, 4, 47, 55},
                           {f.Line8, 6, 9, 16},
                           {f.Line9, 9, 9, 16},
                           {f.Line10, 7, 67, 75},
                           {f.Line11, 8, 87, 95}});
}

}  // namespace

void Form8::cmd211_Click() {
  const bool boxFocused = chkSadler->hasFocus();
  const HO211Version ver = Version211(optOriginal);
  Ho211Values h;
  EPResult ep;
  Method m;
  m.calculation = QStringLiteral("H.O. 211");
  m.hide = {frameNASRUsing};
  m.compute = [&] {
    chkSadler->setChecked(false);  // runs nothing while this command runs
    data_.Abort211 = false;
    h = HO211(ReadInputs(), data_.V, ver);
    data_.LHA = h.LHA;
    if (!h.Refusal.empty()) return Refused(platform::Q(h.Refusal), &data_.Abort211);
    data_.K211 = h.K;
    ep = PublishAtDR(data_, h);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareSixRuleForm(*this, frame211);
    PrintWorksheet(Display211(ReadInputs(), h, ep, ver));
    if (InForbiddenZone(h.K)) chkSadler->show();
  };
  RunMethod(m);
  // Unticking the box reduced the sight again: the focus stays on the box when it is shown.
  if (boxFocused && chkSadler->isVisible()) chkSadler->setFocus();
}

void Form8::chkSadler_Click() {
  if (!chkSadler->isChecked()) {
    cmd211_Click();
    return;
  }
  const bool boxFocused = chkSadler->hasFocus();
  const HO211Version ver = Version211(optOriginal);
  SadlerValues s;
  EPResult ep;
  Method m;
  m.calculation = QStringLiteral("Sadler Technique");
  m.hide = {frameNASRUsing, frame214, Label9};
  m.compute = [&] {
    data_.Abort211 = false;
    s = Sadler(ReadInputs(), data_.V, ver, data_.K211);
    data_.L = s.L;
    data_.LHA = s.LHA;
    if (!s.Refusal.empty()) return Refused(platform::Q(s.Refusal), &data_.Abort211);
    ep = PublishAtDR(data_, s);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareWorksheet({frame211, Line14, Line15, Line16});
    PlaceRules(surface(), {{Line16, 4, 27, 35}, {Line14, 8, 47, 55}, {Line15, 10, 67, 75}});
    PrintWorksheet(DisplaySadler(ReadInputs(), s, ep, ver));
  };
  RunMethod(m);
  // The box stays under the technique's worksheet, ticked, so that unticking it returns to H.O.
  // 211; a meridian angle at 90 degrees returns there at once.
  if (s.RerunHO211)
    cmd211_Click();
  else
    chkSadler->show();
  if (boxFocused && chkSadler->isVisible()) chkSadler->setFocus();
}

void Form8::cmdSTable_Click() {
  const STableVersion ver =
      optFarley->isChecked() ? STableVersion::Farley : STableVersion::Pepperday;
  STableValues s;
  EPResult ep;
  Method m;
  m.calculation = QStringLiteral("S-Table");
  m.hide = {frame211, frame214, Label9};
  m.compute = [&] {
    data_.Abort211 = false;
    s = STable(ReadInputs(), data_.V, ver);
    data_.LHA = s.LHA;
    ep = PublishAtDR(data_, s);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareSixRuleForm(*this, frameS);
    PrintWorksheet(DisplaySTable(ReadInputs(), data_.V, s, ep, ver));
  };
  RunMethod(m);
}

void Form8::cmd214_Click() {
  const HO214Solution sol = optdtL->isChecked()  ? HO214Solution::DTL
                            : optdt->isChecked() ? HO214Solution::DT
                                                 : HO214Solution::D;
  Ho214Values h;
  Ho214Positions p;
  Method m;
  m.calculation = QStringLiteral("H.O. 214");
  m.hide = {frameNASRUsing};
  m.compute = [&] {
    h = HO214(ReadInputs(), data_.V, sol);
    // The Hc of each solution stands where its corrections bring it: the assumed latitude and
    // LHA (declination only), the assumed latitude and the DR's LHA (declination and meridian
    // angle), or the DR position (all three).
    data_.L = sol == HO214Solution::DTL ? data_.V.L : h.AsmL;
    data_.LHA = sol == HO214Solution::D ? h.AsmLHA : h.LHA;
    data_.AsmL = h.AsmL;
    data_.AsmLo = sol == HO214Solution::DT ? data_.V.Lo : h.AsmLo;
    data_.Htot = h.Htot;
    data_.ZN = h.ZN;
    p = HO214Positions(data_.V, h, sol);
    return Outcome::Done;
  };
  m.worksheet = [&] {
    PrepareWorksheet({frame214, Label9});
    PrintWorksheet(Display214(ReadInputs(), data_.V, h, p, sol));
  };
  RunMethod(m);
}

}  // namespace methods
