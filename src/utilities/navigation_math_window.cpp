#include "utilities/navigation_math_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <vector>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/icons.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "utilities/core/navigation_math.h"

namespace utilities {

using platform::FieldConfig;
using platform::InputBox;
using platform::tw;

namespace {

using platform::kBoxHeight;
constexpr int kLeft = 120;    // left column of areas
constexpr int kRight = 5880;  // right column of areas

std::string S(const QString &s) { return s.toStdString(); }
QString Q(const std::string &s) { return QString::fromStdString(s); }

QLabel *Label(QWidget *parent, const char *name, const QString &caption, int left, int top,
              bool heading = false) {
  QLabel *l = platform::Label(parent, name, caption, left, top + 30);
  if (heading)
    l->setFont(
        platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25, false, false, true));
  l->setGeometry(tw(left), tw(top + 30), l->sizeHint().width(), l->sizeHint().height());
  return l;
}

InputBox *Box(QWidget *parent, const char *name, FieldConfig config, int left, int top, int width,
              const char *tip = nullptr) {
  return platform::Box(parent, name, std::move(config), left, top, width, kBoxHeight, tip);
}

// A result box on the shaded back colour of the unit conversion's fields.
QLineEdit *Shaded(QLineEdit *box) {
  platform::SetBackColor(box, ShadedBackColor());
  return box;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width) {
  return platform::Button(parent, name, caption, left, top, width, 345);
}

// A frame holding the "+" (selected at the start) and "-" operator options.
QGroupBox *OperatorFrame(QWidget *parent, const char *frameName, const char *add,
                         const char *subtract, int left, int top, QRadioButton *&plus,
                         QRadioButton *&minus) {
  auto *f = new QGroupBox(parent);
  f->setObjectName(QString::fromLatin1(frameName));
  f->setGeometry(tw(left), tw(top), tw(480), tw(600));
  plus = platform::Option(f, add, QStringLiteral("+"), 60, 60, 400, 240, false);
  minus = platform::Option(f, subtract, QStringLiteral("-"), 60, 315, 400, 240, false);
  minus->setFont(platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25, true));
  plus->setChecked(true);
  return f;
}

void Rule(QWidget *parent, int left, int top, int width) {
  auto *r = new QFrame(parent);
  r->setGeometry(tw(left), tw(top), tw(width), 1);
  platform::SetBackColor(r, QColor(128, 128, 128));
}

// A time of "hhmmss" is tested only when complete: minutes or seconds above 59.
bool HmsOutOfRange(const QString &t) {
  if (t.length() != 6) return false;
  return numtext::Val(S(t.mid(2, 2))) > 59 || numtext::Val(S(t.mid(4, 2))) > 59;
}

}  // namespace

Form15::Form15() {
  platform::DesignWindow(*this, QStringLiteral("Navigation Math"), 11520, 7680);

  buildInterpolation();
  buildConverter();
  buildAddition();
  buildTimeOfDay();

  cmdPrint = platform::PrintButton(this, 11160, 0);

  Rule(this, kLeft, 3420, 5520);
  Rule(this, kLeft, 4980, 5520);
  Rule(this, kRight, 3180, 5520);
  Rule(this, kRight, 6210, 5520);
  auto *divider = new QFrame(this);
  divider->setGeometry(tw(5760), tw(120), 1, tw(7440));
  platform::SetBackColor(divider, QColor(128, 128, 128));

  platform::TabOrder({txtC1,
                      txtC2,
                      txtC3,
                      txtR1,
                      txtR2,
                      txtR3,
                      txtK1,
                      txtK3,
                      txtK2,
                      txtK4,
                      cmdInterpolate,
                      cmdClear,
                      txtDeg1,
                      txtMin1,
                      optAdd1,
                      optSubtract1,
                      txtDeg2,
                      txtMin2,
                      optAdd2,
                      optSubtract2,
                      txtDeg3,
                      txtMin3,
                      cmdClearAddSubtract,
                      optAddTimes,
                      optSubtractTimes,
                      txtD1,
                      txtH1,
                      txtM1,
                      txtS1,
                      txtD2,
                      txtH2,
                      txtM2,
                      txtS2,
                      cmdCalculateTimes,
                      cmdClearTimes,
                      txtDegDMm,
                      txtMinDMm,
                      txtDegDMS,
                      txtMinDMS,
                      txtSecDMS,
                      txtDecDegs,
                      txtTimeHMS,
                      txtHourHMm,
                      txtMinHMm,
                      txtDecHours,
                      cmdConvert,
                      cmdClearConverter,
                      txtTime1,
                      txtZDh1,
                      cboZDm1,
                      chkDST1,
                      optAddToD,
                      optSubtractToD,
                      txtIntD,
                      txtIntH,
                      txtIntM,
                      txtZDh2,
                      cboZDm2,
                      chkDST2,
                      cmdCalculateToD,
                      cmdClearToD,
                      txtLoDeg,
                      txtLoMin,
                      cboLo,
                      cmdClearTZ,
                      cmdPrint});

  watchResults();
  connectHandlers();
}

// ---- Building the areas -----------------------------------------------------------------------

void Form15::buildInterpolation() {
  using namespace platform;
  lblInterpolation = Label(this, "lblInterpolation", "Interpolation", kLeft, 60, true);
  lblInterpolationHelp =
      Label(this, "lblInterpolationHelp",
            "Double interpolation:  Fill in C1, C2, C3, R1, R2, R3, K1, K2, K3, K4.\n"
            "Single interpolation:    Fill in C1, C2, C3, K1, K3, or R1, R2, R3, K1, K2.\n"
            "Unused Ks must be left blank.\n"
            "Calculated outputs appear in shaded, unlabeled boxes.",
            kLeft, 300);

  FieldConfig entering = QuantityField(0);
  entering.change = false;
  FieldConfig known = SignedQuantityField(0);
  known.change = false;

  const int col[] = {1560, 2880, 4200};  // grid columns
  const int row[] = {1860, 2280, 2700};  // grid rows
  constexpr int width = 960;
  constexpr int cTop = 1440;
  Label(this, "lblC1", "C1", col[0] + 360, cTop - 255);
  Label(this, "lblC2", "C2", col[1] + 360, cTop - 255);
  Label(this, "lblC3", "C3", col[2] + 360, cTop - 255);
  txtC1 = Box(this, "txtC1", entering, col[0], cTop, width);
  txtC2 = Box(this, "txtC2", entering, col[1], cTop, width);
  txtC3 = Box(this, "txtC3", entering, col[2], cTop, width);
  Label(this, "lblR1", "R1", kLeft, row[0]);
  Label(this, "lblR2", "R2", kLeft, row[1]);
  Label(this, "lblR3", "R3", kLeft, row[2]);
  txtR1 = Box(this, "txtR1", entering, 420, row[0], 780);
  txtR2 = Box(this, "txtR2", entering, 420, row[1], 780);
  txtR3 = Box(this, "txtR3", entering, 420, row[2], 780);

  Label(this, "lblK1", "K1", col[0] - 255, row[0]);
  Label(this, "lblK3", "K3", col[2] - 255, row[0]);
  Label(this, "lblK2", "K2", col[0] - 255, row[2]);
  Label(this, "lblK4", "K4", col[2] - 255, row[2]);
  txtK1 = Box(this, "txtK1", known, col[0], row[0], width);
  txtK3 = Box(this, "txtK3", known, col[2], row[0], width);
  txtK2 = Box(this, "txtK2", known, col[0], row[2], width);
  txtK4 = Box(this, "txtK4", known, col[2], row[2], width);
  txtU1 = Shaded(platform::ResultBox(this, "txtU1", col[1], row[0], width));
  txtU3 = Shaded(platform::ResultBox(this, "txtU3", col[0], row[1], width));
  txtU5 = Shaded(platform::ResultBox(this, "txtU5", col[1], row[1], width));
  txtU4 = Shaded(platform::ResultBox(this, "txtU4", col[2], row[1], width));
  txtU2 = Shaded(platform::ResultBox(this, "txtU2", col[1], row[2], width));

  cmdInterpolate = Button(this, "cmdInterpolate", "&Interpolate", col[0], 3030, 1200);
  cmdClear = Button(this, "cmdClear", "&Clear", col[1] + 240, 3030, 960);
}

void Form15::buildConverter() {
  using namespace platform;
  const QString degree = QString(QChar(0x00B0));
  const QString ordinal = QString(QChar(0x00BA));
  lblConverter = Label(this, "lblConverter", "Sexagesimal-Decimal Converter", kRight, 60, true);
  lblConverterHelp = Label(this, "lblConverterHelp",
                           "Only one angle format can be entered.  The other two will be "
                           "calculated.\nOnly one time format can be entered.  The other two "
                           "will be calculated.",
                           kRight, 300);

  constexpr int x = 7440;  // first box of every format
  const int top[] = {840, 1200, 1560, 1980, 2340, 2700};
  Label(this, "lblFormatDMm", "DDD" + ordinal + "MM.mmmmm'", kRight, top[0]);
  txtDegDMm = Box(this, "txtDegDMm", DegreesField(3, 999), x, top[0], 480, "Range 0 to 999");
  Label(this, "lblDegDMm", degree, x + 495, top[0]);
  txtMinDMm = Box(this, "txtMinDMm", MinutesField(8, 59.99999), x + 600, top[0], 960,
                  "Range 0 to 59.99999");
  Label(this, "lblMinDMm", "'", x + 1575, top[0]);

  Label(this, "lblFormatDMS", "DDD" + ordinal + "MM'SS.ss\"", kRight, top[1]);
  txtDegDMS = Box(this, "txtDegDMS", DegreesField(3, 999), x, top[1], 480, "Range 0 to 999");
  Label(this, "lblDegDMS", degree, x + 495, top[1]);
  txtMinDMS = Box(this, "txtMinDMS", DegreesField(2, 59.9), x + 600, top[1], 360, "Range 0 to 59");
  Label(this, "lblMinDMS", "'", x + 975, top[1]);
  txtSecDMS =
      Box(this, "txtSecDMS", MinutesField(5, 59.99), x + 1080, top[1], 720, "Range 0 to 59.99");
  Label(this, "lblSecDMS", "\"", x + 1815, top[1]);

  Label(this, "lblFormatDecDegs", "DDD.ddddd" + ordinal, kRight, top[2]);
  txtDecDegs =
      Box(this, "txtDecDegs", MinutesField(9, 999.999999), x, top[2], 1080, "Range 0 to 999.99999");
  Label(this, "lblDecDegs", degree, x + 1095, top[2]);

  FieldConfig hms = ClockTimeField(6);
  hms.outOfRange = HmsOutOfRange;
  hms.keepFocus = [](const QString &t) {
    return !t.isEmpty() && (t.length() != 6 || HmsOutOfRange(t));
  };
  Label(this, "lblFormatHMS", "[hhmmss]", kRight, top[3]);
  txtTimeHMS = Box(this, "txtTimeHMS", hms, x, top[3], 840, "Range 000000 to 995959");

  Label(this, "lblFormatHMm", "HH MM.mmmmm", kRight, top[4]);
  txtHourHMm = Box(this, "txtHourHMm", DegreesField(2, 99.999999), x, top[4], 360, "Range 0 to 99");
  Label(this, "lblHourHMm", "h", x + 375, top[4]);
  txtMinHMm = Box(this, "txtMinHMm", MinutesField(8, 59.999999), x + 600, top[4], 960,
                  "Range 0 to 59.99999");
  Label(this, "lblMinHMm", "m", x + 1575, top[4]);

  Label(this, "lblFormatDecHours", "HH.hhhhh", kRight, top[5]);
  txtDecHours =
      Box(this, "txtDecHours", MinutesField(8, 99.999999), x, top[5], 960, "Range 0 to 99.99999");

  cmdConvert = Button(this, "cmdConvert", "Con&vert", 9840, 1200, 1200);
  cmdClearConverter = Button(this, "cmdClearConverter", "Clea&r", 9840, 1620, 1200);
}

void Form15::buildAddition() {
  using namespace platform;
  const QString degree = QString(QChar(0x00B0));
  // Angle addition and subtraction.
  constexpr int aTop = 3540;
  lblAngleAddition =
      Label(this, "lblAngleAddition", "Angle Addition and Subtraction", kLeft, aTop, true);
  lblAngleRange =
      Label(this, "lblAngleRange", QString::fromUtf8(" (Result between 0º and 359º59.9')"),
            kLeft + lblAngleAddition->width() * 15 + 60, aTop);
  constexpr int rowTop = 4020;
  FieldConfig degrees = WholeNumberField(3);
  FieldConfig minutes = MinutesField(4, 59.9);
  txtDeg1 = Box(this, "txtDeg1", degrees, kLeft, rowTop, 420, "Range 0 to 999");
  Label(this, "lblDeg1", degree, kLeft + 435, rowTop);
  txtMin1 = Box(this, "txtMin1", minutes, kLeft + 540, rowTop, 480, "Range 0 to 59.9");
  Label(this, "lblMin1", "'", kLeft + 1035, rowTop);
  frameOp1 = OperatorFrame(this, "frameOp1", "optAdd1", "optSubtract1", kLeft + 1140, rowTop - 180,
                           optAdd1, optSubtract1);
  txtDeg2 = Box(this, "txtDeg2", degrees, kLeft + 1680, rowTop, 420, "Range 0 to 999");
  Label(this, "lblDeg2", degree, kLeft + 2115, rowTop);
  txtMin2 = Box(this, "txtMin2", minutes, kLeft + 2220, rowTop, 480, "Range 0 to 59.9");
  Label(this, "lblMin2", "'", kLeft + 2715, rowTop);
  frameOp2 = OperatorFrame(this, "frameOp2", "optAdd2", "optSubtract2", kLeft + 2820, rowTop - 180,
                           optAdd2, optSubtract2);
  txtDeg3 = Box(this, "txtDeg3", degrees, kLeft + 3360, rowTop, 420, "Range 0 to 999");
  Label(this, "lblDeg3", degree, kLeft + 3795, rowTop);
  txtMin3 = Box(this, "txtMin3", minutes, kLeft + 3900, rowTop, 480, "Range 0 to 59.9");
  Label(this, "lblMin3", "'", kLeft + 4395, rowTop);
  Label(this, "lblEquals", "=", kLeft + 4500, rowTop);
  txtResult = platform::ResultBox(this, "txtResult", kLeft + 4680, rowTop, 840);
  cmdClearAddSubtract =
      Button(this, "cmdClearAddSubtract", "C&lear", kLeft + 4560, rowTop + 450, 960);

  // Time addition, subtraction and conversion.
  constexpr int tTop = 5100;
  lblTimeAddition =
      Label(this, "lblTimeAddition", "Time Addition/Subtraction/Conversion", kLeft, tTop, true);
  frameOpTimes = OperatorFrame(this, "frameOpTimes", "optAddTimes", "optSubtractTimes", kLeft,
                               tTop + 390, optAddTimes, optSubtractTimes);
  FieldConfig part = QuantityField(0);
  const int rows[] = {tTop + 420, tTop + 780};
  InputBox **boxes[2][4] = {{&txtD1, &txtH1, &txtM1, &txtS1}, {&txtD2, &txtH2, &txtM2, &txtS2}};
  const char *names[2][4] = {{"txtD1", "txtH1", "txtM1", "txtS1"},
                             {"txtD2", "txtH2", "txtM2", "txtS2"}};
  const char *units[4] = {"d", "h", "m", "s"};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 4; ++c) {
      const int left = kLeft + 720 + c * 1080;
      *boxes[r][c] = Box(this, names[r][c], part, left, rows[r], 720);
      Label(this, (std::string("lbl") + names[r][c]).c_str(), units[c], left + 735, rows[r]);
    }
  }
  txtCalcTime = platform::ResultBox(this, "txtCalcTime", kLeft + 720, tTop + 1200, 4200);
  cmdCalculateTimes =
      Button(this, "cmdCalculateTimes", "Calc&ulate", kLeft + 720, tTop + 1620, 1200);
  cmdClearTimes = Button(this, "cmdClearTimes", "Cle&ar", kLeft + 2040, tTop + 1620, 960);
}

void Form15::buildTimeOfDay() {
  using namespace platform;
  const QString degree = QString(QChar(0x00B0));
  constexpr int top = 3300;
  constexpr int x = 8040;
  lblTimeOfDay = Label(this, "lblTimeOfDay", "Time of Day Calculator", kRight, top, true);
  Label(this, "lblTime1", "ZT at Location A (hhmm)", kRight, top + 330);
  txtTime1 = Box(this, "txtTime1", ClockTimeField(4), x, top + 330, 600, "Range 0000 to 2359");

  const auto always = [] { return true; };
  const char *zdTip = "Range -13 to +12.  Lo E is -.";
  const char *dstTip = "Check if Dayslight Saving is in effect";
  auto zone = [&](const char *caption, const char *labelName, const char *hours,
                  const char *minutes, const char *dst, int rowTop, InputBox *&h, QComboBox *&m,
                  QCheckBox *&d) {
    Label(this, labelName, caption, kRight, rowTop)->setToolTip("Zone Description");
    h = Box(this, hours, ZoneHoursField(always, -13, 12), x, rowTop, 480, zdTip);
    Label(this, (std::string(hours) + "Unit").c_str(), "h", x + 495, rowTop);
    m = platform::List(this, minutes, {"00", "30", "45"}, x + 660, rowTop - 8, 600, 300);
    Label(this, (std::string(minutes) + "Unit").c_str(), "m", x + 1275, rowTop);
    d = platform::Check(this, dst, QString(), x + 1500, rowTop + 15, 240, 255, false);
    d->setToolTip(QString::fromLatin1(dstTip));
    Label(this, (std::string(dst) + "Label").c_str(), "DST", x + 1740, rowTop)
        ->setToolTip(QString::fromLatin1(dstTip));
  };
  zone("ZD at Location A", "lblZD1", "txtZDh1", "cboZDm1", "chkDST1", top + 720, txtZDh1, cboZDm1,
       chkDST1);

  Label(this, "lblInterval", "Interval", kRight, top + 1230);
  frameOpToD = OperatorFrame(this, "frameOpToD", "optAddToD", "optSubtractToD", kRight + 1080,
                             top + 1050, optAddToD, optSubtractToD);
  FieldConfig part = QuantityField(0);
  txtIntD = Box(this, "txtIntD", part, x - 360, top + 1230, 600);
  Label(this, "lblIntD", "d", x + 255, top + 1230);
  txtIntH = Box(this, "txtIntH", part, x + 420, top + 1230, 600);
  Label(this, "lblIntH", "h", x + 1035, top + 1230);
  txtIntM = Box(this, "txtIntM", part, x + 1200, top + 1230, 600);
  Label(this, "lblIntM", "m", x + 1815, top + 1230);

  zone("ZD at Location B", "lblZD2", "txtZDh2", "cboZDm2", "chkDST2", top + 1740, txtZDh2, cboZDm2,
       chkDST2);
  Label(this, "lblTimeB", "ZT at Location B", kRight, top + 2130);
  txtTimeResult = platform::ResultBox(this, "txtTimeResult", x, top + 2130, 600);
  txtDays = platform::ResultBox(this, "txtDays", x + 660, top + 2130, 1200);
  cmdCalculateToD = Button(this, "cmdCalculateToD", "C&alculate", x, top + 2520, 1200);
  cmdClearToD = Button(this, "cmdClearToD", "Cl&ear", x + 1320, top + 2520, 960);

  constexpr int zTop = 6330;
  lblTimeZone = Label(this, "lblTimeZone", "Time Zone Calculator", kRight, zTop, true);
  Label(this, "lblLongitude", "Longitude", kRight, zTop + 360);
  txtLoDeg =
      Box(this, "txtLoDeg", DegreesField(3, 180), x - 600, zTop + 360, 480, "Range 0 to 180");
  Label(this, "lblLoDeg", degree, x - 105, zTop + 360);
  txtLoMin = Box(this, "txtLoMin", MinutesField(4, 59.9), x, zTop + 360, 540, "Range 0 to 59.9");
  Label(this, "lblLoMin", "'", x + 555, zTop + 360);
  cboLo = platform::List(this, "cboLo", {"W ", "E "}, x + 660, zTop + 352, 600, 300);
  Label(this, "lblZD", "Zone Description (ZD)", kRight, zTop + 750);
  txtZD = platform::ResultBox(this, "txtZD", x, zTop + 750, 540);
  cmdClearTZ = Button(this, "cmdClearTZ", "Clear &TZ", x + 1320, zTop + 720, 960);
}

// The angle addition and the time zone follow their inputs at every change; the other tools
// print a result from a command, which a change of one of its inputs takes off.
void Form15::watchResults() {
  using platform::Result;
  resultInterpolation = new Result(this, QStringLiteral("resultInterpolation"), [this] {
    for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
  });
  resultInterpolation->watch(
      {txtC1, txtC2, txtC3, txtR1, txtR2, txtR3, txtK1, txtK2, txtK3, txtK4});

  const std::vector<std::vector<InputBox *>> angle = {
      {txtDegDMm, txtMinDMm}, {txtDegDMS, txtMinDMS, txtSecDMS}, {txtDecDegs}};
  const std::vector<std::vector<InputBox *>> time = {
      {txtTimeHMS}, {txtHourHMm, txtMinHMm}, {txtDecHours}};
  resultAngleConversion = new Result(this, QStringLiteral("resultAngleConversion"),
                                     [this, angle] { DropConversion(angle); });
  resultTimeConversion = new Result(this, QStringLiteral("resultTimeConversion"),
                                    [this, time] { DropConversion(time); });
  // A box is an input while it is open; once locked it holds a converted figure.
  const auto open = [](InputBox *b) { return [b] { return !b->isReadOnly(); }; };
  for (const auto &format : angle)
    for (InputBox *b : format) resultAngleConversion->watch(b, open(b));
  for (const auto &format : time)
    for (InputBox *b : format) resultTimeConversion->watch(b, open(b));

  resultTimeSum =
      new Result(this, QStringLiteral("resultTimeSum"), [this] { txtCalcTime->clear(); });
  resultTimeSum->watch(
      {txtD1, txtH1, txtM1, txtS1, txtD2, txtH2, txtM2, txtS2, optAddTimes, optSubtractTimes});

  resultTimeOfDay =
      new Result(this, QStringLiteral("resultTimeOfDay"), [this] { EmptyTimeOfDayResult(); });
  resultTimeOfDay->watch({txtTime1, txtZDh1, cboZDm1, chkDST1, optAddToD, optSubtractToD, txtIntD,
                          txtIntH, txtIntM, txtZDh2, cboZDm2, chkDST2});
}

void Form15::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;

  OnCommand(
      cmdInterpolate, [this] { cmdInterpolate_Click(); }, QStringLiteral("Interpolation"));
  OnCommand(cmdClear, [this] { cmdClear_Click(); });

  for (InputBox *b : {txtDegDMm, txtMinDMm, txtDegDMS, txtMinDMS, txtSecDMS, txtDecDegs, txtTimeHMS,
                      txtHourHMm, txtMinHMm, txtDecHours}) {
    b->config().afterChange = [this, b] { ConverterChange(b); };
    b->installEventFilter(this);
  }
  OnCommand(
      cmdConvert, [this] { cmdConvert_Click(); }, QStringLiteral("Conversion"));
  OnCommand(cmdClearConverter, [this] { cmdClearConverter_Click(); });

  for (InputBox *b : {txtDeg1, txtMin1, txtDeg2, txtMin2, txtDeg3, txtMin3})
    b->config().afterChange = [this] { AngleSum(); };
  for (QRadioButton *o : {optAdd1, optSubtract1, optAdd2, optSubtract2})
    OnClick(
        o, [this] { AngleSum(); }, QStringLiteral("Angle addition"));
  OnCommand(cmdClearAddSubtract, [this] { cmdClearAddSubtract_Click(); });

  OnCommand(
      cmdCalculateTimes, [this] { cmdCalculateTimes_Click(); }, QStringLiteral("Time addition"));
  OnCommand(cmdClearTimes, [this] { cmdClearTimes_Click(); });

  OnCommand(
      cmdCalculateToD, [this] { cmdCalculateToD_Click(); }, QStringLiteral("Time of day"));
  OnCommand(cmdClearToD, [this] { cmdClearToD_Click(); });

  txtLoDeg->config().lock = {{txtLoMin}, 180};
  txtLoDeg->config().afterChange = [this] { AutoZDCalc(); };
  txtLoMin->config().afterChange = [this] { AutoZDCalc(); };
  OnClick(
      cboLo, [this] { AutoZDCalc(); }, QStringLiteral("Time zone"));
  OnCommand(cmdClearTZ, [this] { cmdClearTZ_Click(); });

  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form15::Form_Load() {
  platform::SelectListText(cboLo, QStringLiteral("W "));
  platform::SelectListText(cboZDm1, QStringLiteral("00"));
  platform::SelectListText(cboZDm2, QStringLiteral("00"));
  AngleConverted = false;
}

void Form15::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// A locked converter box takes no typed character (the box's own filter would insert it).
bool Form15::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *box = qobject_cast<InputBox *>(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    if (box && box->isReadOnly() && !key->text().isEmpty() && key->text().at(0).isPrint() &&
        !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
      return true;
  }
  return platform::Form::eventFilter(watched, event);
}

// ---- Interpolation ----------------------------------------------------------------------------

void Form15::cmdInterpolate_Click() {
  resultInterpolation->begin();
  for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
  const InterpolationInputs in{
      S(txtC1->text()), S(txtC2->text()), S(txtC3->text()), S(txtR1->text()), S(txtR2->text()),
      S(txtR3->text()), S(txtK1->text()), S(txtK2->text()), S(txtK3->text()), S(txtK4->text())};
  const InterpolationResult r = Interpolate(in);
  if (!r.Mode.empty()) InterpolationMode = Q(r.Mode);
  if (!r.Message.empty()) {
    platform::MsgBox(Q(r.Message));
    return;
  }
  const std::pair<QLineEdit *, const std::optional<float> *> results[] = {
      {txtU1, &r.U1}, {txtU2, &r.U2}, {txtU3, &r.U3}, {txtU4, &r.U4}, {txtU5, &r.U5}};
  for (const auto &[box, value] : results)
    if (*value) box->setText(Q(InterpolationText(**value)));
  resultInterpolation->shown();
}

void Form15::cmdClear_Click() {
  for (InputBox *b : {txtC1, txtC2, txtC3, txtR1, txtR2, txtR3, txtK1, txtK2, txtK3, txtK4})
    b->clear();
  for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
}

// ---- Converter --------------------------------------------------------------------------------

namespace {
bool IsAngleBox(const Form15 &w, const InputBox *b) {
  return b == w.txtDegDMm || b == w.txtMinDMm || b == w.txtDegDMS || b == w.txtMinDMS ||
         b == w.txtSecDMS || b == w.txtDecDegs;
}
bool HasText(std::initializer_list<const InputBox *> boxes) {
  for (const InputBox *b : boxes)
    if (!b->text().isEmpty()) return true;
  return false;
}
}  // namespace

void Form15::ConverterChange(InputBox *box) {
  const bool angle = IsAngleBox(*this, box);
  if (!box->isReadOnly()) (angle ? AngleConverted : TimeConverted) = false;
  // Typing in one format shades the boxes of the other two of the same quantity.
  const std::vector<std::vector<InputBox *>> formats =
      angle ? std::vector<std::vector<InputBox *>>{{txtDegDMm, txtMinDMm},
                                                   {txtDegDMS, txtMinDMS, txtSecDMS},
                                                   {txtDecDegs}}
            : std::vector<std::vector<InputBox *>>{
                  {txtTimeHMS}, {txtHourHMm, txtMinHMm}, {txtDecHours}};
  const QColor colour = box->text().isEmpty() ? platform::NormalBackColor() : ShadedBackColor();
  for (const auto &format : formats) {
    bool own = false;
    for (InputBox *b : format) own = own || b == box;
    if (own) continue;
    for (InputBox *b : format) b->setBackColor(colour);
  }
}

void Form15::DropConversion(const std::vector<std::vector<InputBox *>> &formats) {
  for (const auto &format : formats)
    for (InputBox *b : format)
      if (b->isReadOnly()) b->clear();
  // Emptying a box recoloured the others; the locked formats stay shaded.
  for (const auto &format : formats)
    for (InputBox *b : format)
      b->setBackColor(b->isReadOnly() ? ShadedBackColor() : platform::NormalBackColor());
}

void Form15::WriteBox(InputBox *box, const std::string &text) {
  QString t = Q(text);
  if (box->config().maxLength > 0) t = t.left(box->config().maxLength);
  box->setText(t);
}

void Form15::DisplayDegMin() {
  if (HasText({txtDegDMS, txtMinDMS})) WriteBox(txtDegDMm, S(txtDegDMS->text()));
  if (HasText({txtDecDegs}))
    WriteBox(txtDegDMm, numtext::Format(numtext::Int(ConverterAngle), "0"));
  WriteBox(txtMinDMm, ConverterMinutesText(ConverterAngle));
}

void Form15::DisplayDegMinSec() {
  WriteBox(txtDegDMS, S(txtDegDMm->text()));
  const MinSecTexts t = ConverterMinSecTexts(S(txtMinDMm->text()));
  WriteBox(txtMinDMS, t.Minutes);
  WriteBox(txtSecDMS, t.Seconds);
}

void Form15::DisplayDecimalDegrees() {
  WriteBox(txtDecDegs, ConverterDecimalDegreesText(ConverterAngle));
}

void Form15::DisplayHourMinSec() { WriteBox(txtTimeHMS, ConverterHourMinSecText(ConverterTime)); }

void Form15::DisplayHourMin() {
  const HourMinTexts t = ConverterHourMinTexts(ConverterTime);
  WriteBox(txtHourHMm, t.Hours);
  WriteBox(txtMinHMm, t.Minutes);
}

void Form15::DisplayDecimalHours() {
  WriteBox(txtDecHours, ConverterDecimalHoursText(ConverterTime));
}

void Form15::cmdConvert_Click() {
  if (AngleConverted && TimeConverted) return;

  // After a conversion the typed format stays open, the other two are shaded and locked.
  auto settle = [](const std::vector<std::vector<InputBox *>> &formats, size_t typed) {
    for (size_t f = 0; f < formats.size(); ++f) {
      for (InputBox *b : formats[f]) {
        b->setBackColor(f == typed ? platform::NormalBackColor() : ShadedBackColor());
        b->setReadOnly(f != typed);
      }
    }
  };
  const std::vector<std::vector<InputBox *>> angle = {
      {txtDegDMm, txtMinDMm}, {txtDegDMS, txtMinDMS, txtSecDMS}, {txtDecDegs}};
  const std::vector<std::vector<InputBox *>> time = {
      {txtTimeHMS}, {txtHourHMm, txtMinHMm}, {txtDecHours}};
  auto open = [](const std::vector<InputBox *> &format) {
    bool text = false;
    for (const InputBox *b : format) text = text || !b->text().isEmpty();
    return text && !format.front()->isReadOnly();
  };
  auto val = [](const InputBox *b) { return b->value(); };

  // A quantity converted since the last change of its boxes stands as it is.
  if (!AngleConverted) {
    resultAngleConversion->begin();
    int typed = -1;
    if (open(angle[0])) {
      typed = 0;
      ConverterAngle = val(txtDegDMm) + val(txtMinDMm) / 60;
      DisplayDegMinSec();
      DisplayDecimalDegrees();
    } else if (open(angle[1])) {
      typed = 1;
      ConverterAngle = val(txtDegDMS) + val(txtMinDMS) / 60 + val(txtSecDMS) / 3600;
      DisplayDegMin();
      DisplayDecimalDegrees();
    } else if (open(angle[2])) {
      typed = 2;
      ConverterAngle = val(txtDecDegs);
      DisplayDegMin();
      DisplayDegMinSec();
    }
    if (typed >= 0) {
      settle(angle, static_cast<size_t>(typed));
      AngleConverted = true;
      resultAngleConversion->shown();
    }
  }
  if (TimeConverted) return;

  resultTimeConversion->begin();
  int typed = -1;
  if (open(time[0])) {
    typed = 0;
    ConverterTime = ConverterTimeOfHMS(S(txtTimeHMS->text()));
    DisplayDecimalHours();
    DisplayHourMin();
  } else if (open(time[1])) {
    typed = 1;
    ConverterTime = val(txtHourHMm) + val(txtMinHMm) / 60;
    DisplayDecimalHours();
    DisplayHourMinSec();
  } else if (open(time[2])) {
    typed = 2;
    ConverterTime = val(txtDecHours);
    DisplayHourMinSec();
    DisplayHourMin();
  }
  if (typed >= 0) {
    settle(time, static_cast<size_t>(typed));
    TimeConverted = true;
    resultTimeConversion->shown();
  }
}

void Form15::cmdClearConverter_Click() {
  for (InputBox *b : {txtDegDMm, txtMinDMm, txtDegDMS, txtMinDMS, txtSecDMS, txtDecDegs, txtTimeHMS,
                      txtHourHMm, txtMinHMm, txtDecHours})
    b->clear();
  for (InputBox *b : {txtDegDMm, txtMinDMm, txtDegDMS, txtMinDMS, txtSecDMS, txtDecDegs, txtTimeHMS,
                      txtHourHMm, txtMinHMm, txtDecHours}) {
    b->setReadOnly(false);
    b->setBackColor(platform::NormalBackColor());
  }
  AngleConverted = false;
  TimeConverted = false;
}

// ---- Angle and time addition ------------------------------------------------------------------

void Form15::AngleSum() {
  auto angle = [](const InputBox *deg, const InputBox *min) {
    return deg->value() + min->value() / 60;
  };
  const AngleSumResult r = utilities::AngleSum(angle(txtDeg1, txtMin1), optSubtract1->isChecked(),
                                               angle(txtDeg2, txtMin2), optSubtract2->isChecked(),
                                               angle(txtDeg3, txtMin3));
  txtResult->setText(Q(r.Text));
}

void Form15::cmdClearAddSubtract_Click() {
  for (InputBox *b : {txtDeg1, txtMin1, txtDeg2, txtMin2, txtDeg3, txtMin3}) b->clear();
  txtResult->clear();
}

void Form15::cmdCalculateTimes_Click() {
  resultTimeSum->begin();
  const MixedTime t1{txtD1->value(), txtH1->value(), txtM1->value(), txtS1->value()};
  const MixedTime t2{txtD2->value(), txtH2->value(), txtM2->value(), txtS2->value()};
  const TimeSumResult r = TimeSum(t1, optSubtractTimes->isChecked(), t2);
  if (!r.Message.empty()) {
    txtCalcTime->clear();
    platform::MsgBox(Q(r.Message));
    return;
  }
  txtCalcTime->setText(Q(r.Text));
  resultTimeSum->shown();
}

void Form15::cmdClearTimes_Click() {
  for (InputBox *b : {txtD1, txtD2, txtH1, txtM1, txtS1, txtH2, txtM2, txtS2}) b->clear();
  txtCalcTime->clear();
}

// ---- Time of day and time zone ----------------------------------------------------------------

void Form15::EmptyTimeOfDayResult() {
  txtTimeResult->clear();
  txtDays->clear();
}

void Form15::cmdCalculateToD_Click() {
  resultTimeOfDay->begin();
  TimeOfDayInputs in;
  in.TimeText = S(txtTime1->text());
  in.ZDh1 = S(txtZDh1->text());
  in.ZDm1 = S(cboZDm1->currentText());
  in.DST1 = chkDST1->isChecked();
  in.Subtract = optSubtractToD->isChecked();
  in.IntD = S(txtIntD->text());
  in.IntH = S(txtIntH->text());
  in.IntM = S(txtIntM->text());
  in.ZDh2 = S(txtZDh2->text());
  in.ZDm2 = S(cboZDm2->currentText());
  in.DST2 = chkDST2->isChecked();
  const TimeOfDayResult r = TimeOfDay(in);
  if (!r.Message.empty()) {
    EmptyTimeOfDayResult();
    platform::MsgBox(Q(r.Message));
    return;
  }
  txtTimeResult->setText(Q(r.TimeText));
  if (!r.DaysText.empty()) txtDays->setText(Q(r.DaysText));
  resultTimeOfDay->shown();
}

void Form15::cmdClearToD_Click() {
  for (InputBox *b : {txtTime1, txtZDh1, txtZDh2, txtIntD, txtIntH, txtIntM}) b->clear();
  txtTimeResult->clear();
  chkDST1->setChecked(false);
  chkDST2->setChecked(false);
  platform::SelectListText(cboZDm1, QStringLiteral("00"));
  platform::SelectListText(cboZDm2, QStringLiteral("00"));
}

void Form15::AutoZDCalc() {
  txtZD->setText(Q(
      ZoneDescriptionText(txtLoDeg->value(), txtLoMin->value(), platform::ListHemisphere(cboLo))));
}

void Form15::cmdClearTZ_Click() {
  txtLoDeg->clear();
  txtLoMin->clear();
  txtZD->clear();
}

}  // namespace utilities
