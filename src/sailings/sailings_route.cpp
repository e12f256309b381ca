// The start and the second position of the sailings window, with their rules: the latitudes'
// bound follows the sailing, and under Great Circle a pole locks the minutes (and, from the start,
// forces the initial course).
#include <QComboBox>
#include <QLabel>

#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "sailings/sailings_rows.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::InputBox;

namespace {

void Unlock(InputBox *b) {
  b->setEnabled(true);
  b->setBackColor(platform::NormalBackColor());
}

// The minutes freed of a pole's lock, red while beyond their bound: the lock's colour goes, not the
// refusal of what they hold.
void FreeMinutes(InputBox *min) {
  Unlock(min);
  if (min->outOfRange()) min->setBackColor(platform::ErrorBackColor());
}

void Lock(InputBox *b) {
  b->setEnabled(false);
  b->setBackColor(platform::LockedBackColor());
}

}  // namespace

platform::PositionSpec LatitudeTo(int bound) {
  return {.degrees = platform::DegreesField(2, bound), .hemispheres = {"N ", "S "}};
}

void LongitudeRules(InputBox *deg, InputBox *min, bool empty) {
  deg->config().lock = {{min}, 180, empty};
  deg->config().outOfRange = [min](const QString &t) {
    const double v = platform::ValOf(t);
    return v > 180 || (v == 180 && min->value() != 0);
  };
  deg->config().keepFocus = platform::Above(180);
}

using platform::Into, platform::In, platform::Layout;
using K = platform::Kind;

// The start position and the second position; a latitude to 84 as Mid-Latitude opens.
Layout RouteRows() {
  using W = Form12;
  return {
      {.kind = K::Label, ZEN_NAMED(W, lblL1), .left = 120, .top = 1950, .text = "L1"},
      {.kind = K::Latitude,
       .left = 720,
       .top = 1920,
       ZEN_ROW(W, txtL1Deg, Label2, txtL1Min, Label3, cboL1),
       .shape = LatitudeTo(84)},
      {.kind = K::Label, ZEN_NAMED(W, lblLo1), .left = 120, .top = 2310, .text = "Lo1"},
      {.kind = K::Longitude,
       .left = 600,
       .top = 2280,
       ZEN_ROW(W, txtLo1Deg, Label5, txtLo1Min, Label6, cboLo1)},
      {.kind = K::Label, ZEN_NAMED(W, lblL2), .left = 120, .top = 3870, .text = "L2"},
      {.kind = K::Latitude,
       .left = 720,
       .top = 3840,
       ZEN_ROW(W, txtL2Deg, lblLDeg, txtL2Min, lblLMin, cboL2),
       .shape = LatitudeTo(84)},
      {.kind = K::Label, ZEN_NAMED(W, lblLo2), .left = 120, .top = 4230, .text = "Lo2"},
      {.kind = K::Longitude,
       .left = 600,
       .top = 4200,
       ZEN_ROW(W, txtLo2Deg, lblLoDeg, txtLo2Min, lblLoMin, cboLo2)},
  };
}

void Form12::configureRouteBoxes() {
  // Latitudes: the bound follows the sailing; the minutes lock at the pole under Great Circle.
  for (InputBox *b : {txtL1Deg, txtL2Deg}) {
    b->config().outOfRange = [this](const QString &t) {
      return platform::ValOf(t) > LatitudeBound();
    };
    b->config().keepFocus = b->config().outOfRange;
  }
  txtL1Deg->config().afterChange = [this] { LatitudeRules(txtL1Deg, txtL1Min, true); };
  txtL2Deg->config().afterChange = [this] { LatitudeRules(txtL2Deg, txtL2Min, false); };

  // Longitudes: 180 locks the minutes, emptied.
  LongitudeRules(txtLo1Deg, txtLo1Min, true);
  LongitudeRules(txtLo2Deg, txtLo2Min, true);
}

int Form12::LatitudeBound() const {
  if (optMidLat->isChecked()) return 84;
  if (optGreatCircle->isChecked()) return 90;
  return 89;
}

void Form12::LatitudeRules(InputBox *deg, InputBox *min, bool start, CourseOffThePole course) {
  const double v = deg->value();
  // A rhumb line has no pole lock: a lock left from the great circle goes with it, also while the
  // degrees are beyond the rhumb line's bound.
  if (!optGreatCircle->isChecked()) {
    FreeMinutes(min);
    return;
  }
  if (v != 90) {
    FreeMinutes(min);
  } else {
    min->clear();
    Lock(min);
  }
  if (!start || !optL2Lo2GC->isChecked()) return;
  // From a pole the only great circles are the meridians: the initial course is forced. A start
  // latitude typed off the pole lets go of the course with the lock; the same latitude tested
  // again keeps the course the student typed (a lock left over is freed when the function is
  // chosen).
  if (v == 90) {
    txtCourse->setText(platform::ListHemisphere(cboL1) == Hemisphere::S ? "0" : "180");
    Lock(txtCourse);
  } else if (course == CourseOffThePole::Emptied) {
    txtCourse->clear();
    Unlock(txtCourse);
  }
}

void Form12::CourseFreeOffThePole() {
  const bool pole =
      optGreatCircle->isChecked() && optL2Lo2GC->isChecked() && txtL1Deg->value() == 90;
  if (!pole && !txtCourse->isEnabled()) Unlock(txtCourse);
}

void Form12::txtL1Deg_Change() { txtL1Deg->Change(); }

void Form12::RetestLatitude(InputBox *deg, platform::ChangeRun run) {
  const bool start = deg == txtL1Deg;
  InputBox *min = start ? txtL1Min : txtL2Min;
  deg->Change(run, [=, this] { LatitudeRules(deg, min, start, CourseOffThePole::Kept); });
}

void Form12::cboL1_Click() { txtL1Deg_Change(); }

}  // namespace sailings
