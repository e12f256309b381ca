#include "sight/establish_fix_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "shell/icons.h"
#include "sight/core/fix.h"

namespace sight {

namespace {

using numtext::Format;
using platform::PrintItem;
using platform::Tab;
using platform::tw;

const std::string kDeg = numtext::kDegree;

// Where the list, the fix and the failure text begin, twips from the top.
constexpr int kListTop = 1000;
constexpr int kResultTop = 6278;
constexpr int kFailureTop = 6500;
// Pitch of the check boxes and of the rows beside them, twips.
constexpr int kRowPitch = 389;

QLabel *MakeLabel(QWidget *parent, const char *name, const char *text, int left, int top,
                  bool underline) {
  auto *l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25, false, false,
                                  underline));
  l->adjustSize();
  l->move(tw(left), tw(top));
  return l;
}

std::string ZoneTimeText(int h, int m, int s) {
  return Format(h, "00") + "-" + Format(m, "00") + "-" + Format(s, "00");
}

// One row of the list: body, zone time, intercept with its side, azimuth, and the DR as typed,
// its degree signs in columns 69 and 85 whatever the number of degree digits.
std::vector<PrintItem> RowItems(const SavedSight &s) {
  const std::string latDeg = Format(numtext::Val(s.DRLatDegText), "#0");
  const std::string loDeg = Format(numtext::Val(s.DRLoDegText), "##0");
  // The minutes as the window's position reader takes them (a comma is a decimal point).
  const std::string lat = latDeg + kDeg + Format(numtext::ValComma(s.DRLatMinText), "00.0") +
                          "'" + s.DRLatName;
  const std::string lo = loDeg + kDeg + Format(numtext::ValComma(s.DRLoMinText), "00.0") + "'" +
                         s.DRLoName;
  return {Tab(9),
          s.BodyName,
          Tab(27),
          ZoneTimeText(s.ZTh, s.ZTm, s.ZTs),
          Tab(44),
          Format(std::fabs(s.Intercept), "0.0") + " " + s.InterceptSide,
          Tab(56),
          Format(s.Zn, "000") + kDeg,
          Tab(69 - numtext::Len(latDeg)),
          lat,
          Tab(85 - numtext::Len(loDeg)),
          lo};
}

// Boxes are shown for the listed sights once two are saved.
int BoxesShown(const SavedSights &store) {
  return store.Count() >= 2 ? store.ListRows() : 0;
}

}  // namespace

FixSightsSource *FixSource() {
  const QString name = QStringLiteral("Form1");
  if (!platform::FormRegistered(name)) return nullptr;
  return dynamic_cast<FixSightsSource *>(&platform::CreateForm(name));
}

void OpenEstablishFix() {
  Form4 &f = platform::Open<Form4>();
  f.ResetChecks(0);
  platform::Show<Form4>();
  FixSightsSource *source = FixSource();
  f.ResetChecks(source ? BoxesShown(source->SavedSightsStore()) : 0);
  f.WriteFixScreen();
  if (source) source->FixData();
}

Form4::Form4() {
  setWindowTitle(QStringLiteral("Establish Fix"));
  setClientSizeTwips(7395, 7860);
  setStartCentred();
  setFont(platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25));

  surface = new platform::Surface(this);
  surface->SetFont(QString::fromLatin1(platform::kTahoma), 8.25);

  lblSelect = MakeLabel(this, "lblSelect", "Select at least two sights for fix determination:",
                        120, 240, false);
  lblSelect->setGeometry(tw(120), tw(240), tw(3375), tw(255));
  lblBody = MakeLabel(this, "lblBody", "Body", 720, 600, true);
  lblZT = MakeLabel(this, "lblZT", "Zone Time", 1920, 600, true);
  lbla = MakeLabel(this, "lbla", "a (miles)", 3120, 600, true);
  lblZN = MakeLabel(this, "lblZN", "Zn", 4200, 600, true);
  lblL = MakeLabel(this, "lblL", "DR L", 5040, 600, true);
  lbLo = MakeLabel(this, "lbLo", "DR Lo", 6240, 600, true);

  for (int k = 0; k < kFixListRows; ++k) {
    auto *c = new QCheckBox(this);
    c->setObjectName(QStringLiteral("Check%1").arg(k + 1));
    c->setGeometry(tw(240), tw(980 + kRowPitch * k), tw(255), tw(255));
    c->hide();
    Check[k] = c;
  }

  cmdFix = new QPushButton(QStringLiteral("Calculate &Fix"), this);
  cmdFix->setObjectName(QStringLiteral("cmdFix"));
  cmdFix->setGeometry(tw(2760), tw(5698), tw(1815), tw(375));

  Command1 = new QPushButton(this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(tw(7050), 0, tw(310), tw(310));
  Command1->setIcon(shell::MenuIcon(QStringLiteral("cmdSelectPrinter")));
  Command1->setIconSize(QSize(tw(310) - 6, tw(310) - 6));
  Command1->setToolTip(QStringLiteral("Print window"));

  platform::OnCommand(cmdFix, [this] { cmdFix_Click(); }, QStringLiteral("Fix"));
  platform::OnCommand(Command1, [this] { Command1_Click(); });
}

void Form4::ResetChecks(int rows) {
  for (int k = 0; k < kFixListRows; ++k) {
    Check[k]->setVisible(k < rows);
    Check[k]->setChecked(false);
  }
}

void Form4::WriteFixScreen() {
  surface->ScaleDefault();
  surface->Cls();
  surface->SetCurrent(0, kListTop);
  FixSightsSource *source = FixSource();
  if (!source) return;
  const SavedSights &store = source->SavedSightsStore();
  // Row k stands beside check box k: the rows keep the boxes' pitch whatever the font's line
  // height (two lines of the window's font on the screens the window was laid out for).
  for (int k = 1; k <= store.ListRows(); ++k) {
    surface->SetCurrent(0, kListTop + kRowPitch * (k - 1));
    surface->Print(RowItems(store.Sight(store.ListOffset() + k)));
  }
}

void Form4::cmdFix_Click() {
  std::vector<FixSight> selection;
  if (FixSightsSource *source = FixSource()) {
    // Sights saved since the boxes were set up shift the list of the last twelve: list, boxes
    // and records are packed again together, and each ticked sight keeps its tick at the row
    // where it now stands (a sight no longer listed drops out).
    std::set<int> ticked;
    for (int k = 0; k < kFixListRows; ++k)
      if (Check[k]->isChecked() && source->FixDataRecords()[k])
        ticked.insert(source->IJ() + k + 1);
    source->FixData();
    const int shown = BoxesShown(source->SavedSightsStore());
    for (int k = 0; k < kFixListRows; ++k) {
      Check[k]->setVisible(k < shown);
      Check[k]->setChecked(k < shown && ticked.count(source->IJ() + k + 1) > 0);
    }
    for (int k = 0; k < kFixListRows; ++k)
      if (Check[k]->isChecked() && source->FixDataRecords()[k])
        selection.push_back(ToFixSight(*source->FixDataRecords()[k]));
  }
  WriteFixScreen();
  if (selection.size() < 2) {
    platform::MsgBox(QString::fromLatin1(kTooFewSightsMessage));
    return;
  }

  const FixResult r = EstablishFix(selection);
  if (r.Status != FixStatus::Fixed) {
    surface->SetCurrent(0, kFailureTop);
    surface->Print({"Fix cannot be established."});
    surface->Print({"Selected sights have unacceptable cuts or excessively large intercepts."});
    return;
  }
  const std::string time = ZoneTimeText(r.ZTh, r.ZTm, r.ZTs);
  surface->SetCurrent(0, kResultTop);
  surface->Print({"Fix at ZT = " + time});
  surface->Print();
  surface->Print({"Fix L  =  " + Format(r.LatDeg, "#0") + kDeg + Format(r.LatMin, "00.0") + "'" +
                  std::string(1, r.LatName)});
  surface->Print({"Fix Lo = " + Format(r.LoDeg, "##0") + kDeg + Format(r.LoMin, "00.0") + "'" +
                  std::string(1, r.LoName)});
  std::string line = "Fix is " + Format(r.Distance, "##0.0") + " nautical miles from " + time + " DR";
  if (r.Distance != 0) line += ", at a bearing of " + Format(r.Bearing, "000") + kDeg + " True";
  surface->Print({line});
}

void Form4::Command1_Click() { platform::PrintActiveWindow(this); }

}  // namespace sight
