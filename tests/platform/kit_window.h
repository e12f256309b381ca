// A small window built from the kit alone, with boxes configured as a sight's inputs are: the
// test bench of the input boxes, the surface, the guard and the control events.
#pragma once

#include "numtext/numtext.h"
#include "platform/input/fields.h"
#include "platform/page/fonts.h"
#include "platform/page/surface.h"
#include "platform/system/guard.h"
#include "platform/system/units.h"
#include "platform/window/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <stdexcept>

using namespace platform;

// A test window whose constructor builds every control, wires the counters and sets each box's
// field config; all members are public so tests can read and drive them. Places and sizes are
// given in twips and converted through tw().
class KitWindow : public QWidget {
 public:
  InputBox *txtYear, *txtTime, *txtWEMin, *txtLDeg, *txtLMin, *txtLoDeg, *txtLoMin, *txtHsDeg,
      *txtHsMin, *txtHsSec, *txtZDh, *txtHE, *txtTemperature, *txtPressure, *txtSilent,
      *txtDistance;
  QRadioButton *optHsDMm, *optHsDMS, *optZDAuto, *optZDManual;
  QComboBox *cboPressure;
  QCheckBox *chkDST;
  QPushButton *cmdReduce, *cmdFault, *cmdDefault;
  Surface *surface;

  // Null until a test sets it, so by default Enter and Return fall through to QWidget's own key
  // handling.
  QPushButton *defaultButton = nullptr;  // pressed by Enter, as a window's default button
  // Counters raised only by the handlers wired at the end of the constructor; tests compare them
  // against the actions they sent.
  int reduceRuns = 0;
  int loDegChanges = 0;
  int pressureClicks = 0, dmsClicks = 0, dstClicks = 0;
  // Chooses what cmdFault_Click does after printing "Working". With None it goes on to print
  // "Done".
  enum class Fault { None, Core, Divide, NonFinite, Unknown } fault = Fault::None;

  KitWindow() {
    setObjectName("KitWindow");
    resize(tw(10110), tw(8520));
    surface = new Surface(this);

    optHsDMm = new QRadioButton("DM.m", this);
    optHsDMm->setObjectName("optHsDMm");
    optHsDMS = new QRadioButton("DMS", this);
    optHsDMS->setObjectName("optHsDMS");
    optZDAuto = new QRadioButton("Auto", this);
    optZDAuto->setObjectName("optZDAuto");
    optZDManual = new QRadioButton("Manual", this);
    optZDManual->setObjectName("optZDManual");
    // Two groups of options: each pair in its own frame.
    auto *frameHs = new QWidget(this);
    auto *frameZD = new QWidget(this);
    optHsDMm->setParent(frameHs);
    optHsDMS->setParent(frameHs);
    optZDAuto->setParent(frameZD);
    optZDManual->setParent(frameZD);
    frameHs->setGeometry(tw(6000), tw(120), tw(2000), tw(600));
    // The first option of each frame stays at the frame's origin; the second sits 300 twips below
    // it.
    optHsDMS->move(0, tw(300));
    frameZD->setGeometry(tw(8000), tw(120), tw(2000), tw(600));
    optZDManual->move(0, tw(300));
    // These starting states matter because the closures given to txtHsMin and txtZDh read the
    // options each time they are called.
    optHsDMm->setChecked(true);
    optZDManual->setChecked(true);

    cboPressure = new QComboBox(this);
    cboPressure->setObjectName("cboPressure");
    FillList(cboPressure, {"in Hg", "mbar"});
    chkDST = new QCheckBox("DST", this);
    chkDST->setObjectName("chkDST");

    txtYear = new InputBox(this, "txtYear", YearField());
    txtTime = new InputBox(this, "txtTime", ClockTimeField(6));
    txtWEMin = new InputBox(this, "txtWEMin", WholeNumberField(1, 9));
    txtLDeg = new InputBox(this, "txtLDeg", DegreesField(2, 90));
    txtLMin = new InputBox(this, "txtLMin", MinutesField());
    txtLoDeg = new InputBox(this, "txtLoDeg", DegreesField(3, 180));
    txtLoMin = new InputBox(this, "txtLoMin", MinutesField());
    txtHsDeg = new InputBox(this, "txtHsDeg", DegreesField(3, 145));
    // Captures this, so a later change to optHsDMS changes how the box behaves without rebuilding
    // it.
    txtHsMin =
        new InputBox(this, "txtHsMin", DmsMinutesField([this] { return optHsDMS->isChecked(); }));
    txtHsSec = new InputBox(this, "txtHsSec", SecondsField());
    txtZDh =
        new InputBox(this, "txtZDh", ZoneHoursField([this] { return optZDManual->isChecked(); }));
    txtHE = new InputBox(this, "txtHE", QuantityField(4));
    // config() is changed in place after the box is built, which shows that the box keeps its own
    // modifiable copy.
    txtHE->config().change = false;

    FieldConfig t = SignedQuantityField(4);
    t.outOfRange = Outside(-40, 130);
    txtTemperature = new InputBox(this, "txtTemperature", t);

    FieldConfig p = QuantityField(5);
    // Compares the exact item text, so the decimal point is allowed unless "mbar" is selected.
    p.pointWhile = [this] { return cboPressure->currentText() != "mbar"; };
    // Judges a value only once enough has been typed. In inches, "2" is not judged yet but "27" is
    // out (below 28); in millibars, "120" is not judged yet but "1200" is out (above 1100).
    p.outOfRange = [this](const QString &text) {
      const bool mbar = cboPressure->currentText() == "mbar";
      const double v = numtext::Val(text.toStdString());
      if (mbar) return text.length() >= 4 && (v < 950 || v > 1100);
      return text.length() >= 2 && (v < 28 || v > 32);
    };
    txtPressure = new InputBox(this, "txtPressure", p);

    FieldConfig silent = QuantityField(3);
    silent.beep = false;
    txtSilent = new InputBox(this, "txtSilent", silent);
    FieldConfig distance = QuantityField(5);
    distance.comma = true;
    distance.change = false;
    txtDistance = new InputBox(this, "txtDistance", distance);

    // Pairs each degrees box with the boxes after it and a bound that equals the box's own
    // maximum.
    txtLDeg->config().lock = {{txtLMin}, 90};
    txtLoDeg->config().lock = {{txtLoMin}, 180};
    txtHsDeg->config().lock = {{txtHsMin, txtHsSec}, 145};
    txtLoDeg->config().afterChange = [this] { ++loDegChanges; };

    // Starts at 900 twips and steps 300 per box; each box is 285 high, leaving a 15-twip gap. The
    // sixteenth box's top lands at 5400.
    int y = 900;
    for (InputBox *b :
         {txtYear, txtTime, txtWEMin, txtLDeg, txtLMin, txtLoDeg, txtLoMin, txtHsDeg, txtHsMin,
          txtHsSec, txtZDh, txtHE, txtTemperature, txtPressure, txtSilent, txtDistance}) {
      b->setGeometry(tw(120), tw(y), tw(900), tw(285));
      y += 300;
    }
    cboPressure->setGeometry(tw(1200), tw(900), tw(1200), tw(300));
    chkDST->setGeometry(tw(1200), tw(1300), tw(1200), tw(300));

    cmdReduce = new QPushButton("&Reduce Sight", this);
    cmdReduce->setObjectName("cmdReduce");
    cmdReduce->setGeometry(tw(3000), tw(900), tw(1500), tw(400));
    cmdFault = new QPushButton("&Fault", this);
    cmdFault->setObjectName("cmdFault");
    cmdFault->setGeometry(tw(3000), tw(1400), tw(1500), tw(400));
    cmdDefault = new QPushButton("&Default", this);
    cmdDefault->setObjectName("cmdDefault");
    cmdDefault->setGeometry(tw(3000), tw(1900), tw(1500), tw(400));

    OnCommand(
        cmdReduce, [this] { ++reduceRuns; }, "Sight reduction");
    OnCommand(
        cmdFault, [this] { cmdFault_Click(); }, "Sight reduction");
    OnClick(cboPressure, [this] { ++pressureClicks; });
    OnClick(optHsDMS, [this] { ++dmsClicks; });
    OnClick(chkDST, [this] { ++dstClicks; });
  }

  // Off the screen while the window is whole, as the registry releases its windows: the focus
  // leaves a box before the boxes' tests, which read this window, could meet it half destroyed.
  ~KitWindow() override { hide(); }

  // Return and Enter are taken here only when a default button is set; every other key goes to the
  // base class.
  void keyPressEvent(QKeyEvent *event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton) {
      defaultButton->click();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  // Clears the surface and prints "Working" first, so a test can see how far the handler got.
  // "Done" is printed only when no case throws. Unknown throws an int rather than a
  // std::exception.
  void cmdFault_Click() {
    surface->Cls();
    surface->Print({"Working"});
    switch (fault) {
      case Fault::None: break;
      case Fault::Core: throw std::domain_error("the almanac has no data for this date");
      case Fault::Divide: surface->Print({numtext::Format(numtext::Divide(1, 0), "0.0")}); break;
      case Fault::NonFinite: {
        // When the box holds 0, 1/zero gives an infinite double, which is then formatted.
        const double zero = txtHE->value();
        surface->Print({numtext::Format(1 / zero, "0.0")});
        break;
      }
      case Fault::Unknown: throw 42;
    }
    surface->Print({"Done"});
  }
};
