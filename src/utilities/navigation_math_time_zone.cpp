// The time zone calculator of the navigation math window: the zone description of a longitude,
// following every change.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/zone_panel.h"
#include "utilities/core/navigation_math.h"
#include "utilities/navigation_math_rows.h"
#include "utilities/navigation_math_window.h"

namespace utilities {

using platform::Layout, platform::Q;
using K = platform::Kind;

namespace navigation_math {

// The time zone calculator: the zone description of a longitude.
Layout TimeZoneRows() {
  constexpr int zTop = 6330;
  constexpr int x = kZoneLeft;
  constexpr int t = kTimeZoneTab;
  return {
      Caption({.kind = K::Label,
               ZEN_NAMED(Form15, lblTimeZone),
               .left = kRight,
               .top = zTop,
               .text = "Time Zone Calculator",
               .font = {.family = platform::kTahoma, .underline = true}}),
      Caption({.kind = K::Label,
               .name = "lblLongitude",
               .left = kRight,
               .top = zTop + 360,
               .text = "Longitude"}),
      // The longitude: its signs level with the captions, its list a little above the boxes.
      {.kind = K::Longitude,
       .left = x - 600,
       .top = zTop + 360,
       .tab = t,
       ZEN_ROW(Form15, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo),
       .shape = platform::PositionSpec{.degrees = platform::DegreesField(3, 180),
                                       .hemispheres = {"W ", "E "},
                                       .degreesWidth = 480,
                                       .minutesWidth = 540,
                                       .listWidth = 600,
                                       .listHeight = 300,
                                       .signTop = 30,
                                       .listTop = -8}},
      Caption({.kind = K::Label,
               .name = "lblZD",
               .left = kRight,
               .top = zTop + 750,
               .text = "Zone Description (ZD)"}),
      {.kind = K::ResultBox, ZEN_NAMED(Form15, txtZD), .left = x, .top = zTop + 750, .width = 540},
      {.kind = K::Button,
       ZEN_NAMED(Form15, cmdClearTZ),
       .left = x + 1320,
       .top = zTop + 720,
       .width = 960,
       .height = kButtonHeight,
       .text = "Clear T&Z",
       .tab = t + 3},
  };
}

}  // namespace navigation_math

void Form15::setUpTimeZone() {
  // The signs, like the window's captions, are as large as their text.
  for (QLabel *l : {lblLoDeg, lblLoMin}) l->resize(l->sizeHint());
  txtLoDeg->config().lock = {{txtLoMin}, 180};
  txtLoDeg->config().afterChange = [this] { AutoZDCalc(); };
  txtLoMin->config().afterChange = [this] { AutoZDCalc(); };
  platform::OnClick(
      cboLo, [this] { AutoZDCalc(); }, QStringLiteral("Time zone"));
  platform::OnCommand(cmdClearTZ, [this] { cmdClearTZ_Click(); });
}

// The window's zone always follows the longitude.
void Form15::AutoZDCalc() {
  platform::ZoneFromLongitude(txtZD, txtLoDeg, txtLoMin, true, [this] {
    return ZoneDescriptionText(txtLoDeg->value(), txtLoMin->value(),
                               platform::ListHemisphere(cboLo));
  });
}

void Form15::cmdClearTZ_Click() {
  txtLoDeg->clear();
  txtLoMin->clear();
  txtZD->clear();
}

}  // namespace utilities
