#include "utilities/arc_time_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <tuple>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "utilities/core/arc_time.h"

namespace utilities {

using platform::InputBox;
using platform::tw;

namespace {

using platform::kOptionHeight;

// Where the results are printed, twips.
constexpr double kResultsTop = 1750;
constexpr double kTimeLeft = 940;
constexpr double kArcLeft = 930;
constexpr double kRightLeft = 4500;

std::string S(const QString &s) { return s.toStdString(); }
QString Q(const std::string &s) { return QString::fromStdString(s); }

}  // namespace

Form10::Form10() {
  using namespace platform;
  platform::DesignWindow(*this, QStringLiteral("Arc-Time, LMT-ZT Conversion"), 8640, 2500);

  surface_ = platform::WindowSurface(this);

  auto frame = [this](const char *name, int left, int width) {
    auto *f = new QGroupBox(QStringLiteral("Convert"), this);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(tw(left), tw(60), tw(width), tw(900));
    return f;
  };
  // An option across its frame, in the desktop's own style.
  auto option = [](QGroupBox *parent, const char *name, const QString &caption, int top) {
    QRadioButton *o = Option(parent, name, caption, 120, top, 0, kOptionHeight, false);
    o->resize(parent->width() - tw(180), o->height());
    return o;
  };
  const QString degree = QString(QChar(0x00B0));

  // Arc and time.
  Frame1 = frame("Frame1", 120, 1560);
  optArcToTime = option(Frame1, "optArcToTime", "Arc to Time", 270);
  optTimeToArc = option(Frame1, "optTimeToArc", "Time to Arc", 570);
  grpArcTime = Group(this, {optArcToTime, optTimeToArc});

  lblArc = Label(this, "lblArc", "Arc", 1860, 330);
  lblArc->setToolTip("Sextant Altitude");
  txtDeg = Box(this, "txtDeg", DegreesField(3, 359), 2280, 300, 480, "Range 0 to 359");
  lblDeg = Label(this, "lblDeg", degree, 2770, 300);
  txtMin = Box(this, "txtMin", MinutesField(4, 59.9), 2880, 300, 480, "Range 0 to 59.9");
  lblMin = Label(this, "lblMin", "'", 3370, 300);
  lblTime = Label(this, "lblTime", "Time (hhmmss)", 1860, 330);
  lblTime->setToolTip("Watch Time");
  txtTime = Box(this, "txtTime", ClockTimeField(6), 3120, 300, 855, "Range 000000 to 235959");

  // LMT and ZT.
  Frame2 = frame("Frame2", 4440, 1560);
  optLMTtoZT = option(Frame2, "optLMTtoZT", "LMT to ZT", 270);
  optZTtoLMT = option(Frame2, "optZTtoLMT", "ZT to LMT", 570);
  grpLmtZt = Group(this, {optLMTtoZT, optZTtoLMT});

  lblLMT = Label(this, "lblLMT", "LMT (hhmmss)", 6180, 330);
  lblZT = Label(this, "lblZT", "ZT (hhmmss)", 6180, 330);
  txtTime2 = Box(this, "txtTime2", ClockTimeField(6), 7440, 300, 855, "Range 000000 to 235959");
  lblLo = Label(this, "lblLo", "Lo", 6180, 690);
  std::tie(txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo) =
      LongitudeRow(this, 6480, 660).controls();

  cmdConvert = platform::Button(this, QStringLiteral("cmdConvert"), QStringLiteral("&Convert"),
                                3360, 1140, 1500, 375);
  setDefaultButton(cmdConvert);

  cmdPrint = platform::PrintButton(this, 8220, 1140);

  // Design states.
  optArcToTime->setChecked(true);
  optLMTtoZT->setChecked(true);
  ShowArc(true);
  lblZT->setVisible(false);

  platform::TabOrder({optArcToTime, optTimeToArc, txtDeg, txtMin, txtTime, optLMTtoZT, optZTtoLMT,
                      txtTime2, txtLoDeg, txtLoMin, cboLo, cmdConvert, cmdPrint});

  resultConversion =
      new platform::Result(this, QStringLiteral("resultConversion"), [this] { surface_->Cls(); });
  resultConversion->watchAll(this);

  OnClick(optArcToTime, [this] { optArcToTime_Click(); });
  OnClick(optTimeToArc, [this] { optTimeToArc_Click(); });
  OnClick(optLMTtoZT, [this] { optLMTtoZT_Click(); });
  OnClick(optZTtoLMT, [this] { optZTtoLMT_Click(); });
  OnCommand(
      cmdConvert, [this] { cmdConvert_Click(); }, QStringLiteral("Conversion"));
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form10::Form_Load() { platform::SelectListText(cboLo, "W "); }

void Form10::ShowArc(bool on) {
  for (QWidget *w : std::initializer_list<QWidget *>{lblArc, txtDeg, lblDeg, txtMin, lblMin})
    w->setVisible(on);
  lblTime->setVisible(!on);
  txtTime->setVisible(!on);
}

void Form10::optArcToTime_Click() {
  surface_->Cls();
  txtDeg->clear();
  txtMin->clear();
  ShowArc(true);
}

void Form10::optTimeToArc_Click() {
  surface_->Cls();
  txtTime->clear();
  ShowArc(false);
}

void Form10::optLMTtoZT_Click() {
  surface_->Cls();
  lblLMT->setVisible(true);
  lblZT->setVisible(false);
}

void Form10::optZTtoLMT_Click() {
  surface_->Cls();
  lblLMT->setVisible(false);
  lblZT->setVisible(true);
}

void Form10::cmdConvert_Click() {
  resultConversion->begin();
  ArcTimeInputs in;
  in.ArcToTime = optArcToTime->isChecked();
  in.Deg = S(txtDeg->text());
  in.Min = S(txtMin->text());
  in.Time = S(txtTime->text());
  in.LmtToZt = optLMTtoZT->isChecked();
  in.Time2 = S(txtTime2->text());
  in.LoDeg = S(txtLoDeg->text());
  in.LoMin = S(txtLoMin->text());
  in.LoName = platform::ListHemisphere(cboLo);
  results_ = Convert(in);
  Display();
  resultConversion->shown();
}

void Form10::Display() {
  const ArcTimeDisplay &r = results_;
  surface_->SetFont(QString::fromLatin1(platform::kTahoma), 8.25);
  surface_->Cls();
  if (r.Left) {
    surface_->SetCurrent(r.LeftIsArc ? kArcLeft : kTimeLeft, kResultsTop);
    surface_->Print({Q(*r.Left)});
  }
  if (r.RightTime) {
    surface_->SetCurrent(kRightLeft, kResultsTop);
    surface_->Print({Q(*r.RightTime)});
    surface_->SetCurrentX(kRightLeft);
    surface_->Print({Q(*r.RightZone)});
  }
}

void Form10::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities
