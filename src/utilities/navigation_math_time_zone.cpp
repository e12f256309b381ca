// The time zone calculator of the navigation math window: the zone description of a longitude,
// following every change.
#include <QComboBox>
#include <QLineEdit>

#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/strings.h"
#include "utilities/core/navigation_math.h"
#include "utilities/navigation_math_rows.h"
#include "utilities/navigation_math_window.h"

namespace utilities {

using platform::Q;

namespace navigation_math {

using platform::Into, platform::Layout;
using K = platform::Kind;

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
               .text = "Time Zone Calculator"}),
      Caption({.kind = K::Label,
               .name = "lblLongitude",
               .left = kRight,
               .top = zTop + 360,
               .text = "Longitude"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtLoDeg),
       .left = x - 600,
       .top = zTop + 360,
       .width = 480,
       .text = "Range 0 to 180",
       .tab = t,
       .config = platform::DegreesField(3, 180)},
      Caption({.kind = K::Label,
               .name = "lblLoDeg",
               .left = x - 105,
               .top = zTop + 360,
               .text = "\u00B0"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtLoMin),
       .left = x,
       .top = zTop + 360,
       .width = 540,
       .text = "Range 0 to 59.9",
       .tab = t + 1,
       .config = platform::MinutesField(4, 59.9)},
      Caption(
          {.kind = K::Label, .name = "lblLoMin", .left = x + 555, .top = zTop + 360, .text = "'"}),
      {.kind = K::List,
       ZEN_NAMED(Form15, cboLo),
       .left = x + 660,
       .top = zTop + 352,
       .width = 600,
       .height = 300,
       .tab = t + 2,
       .items = QStringList{"W ", "E "}},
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
       .text = "Clear &TZ",
       .tab = t + 3},
  };
}

}  // namespace navigation_math

void Form15::setUpTimeZone() {
  txtLoDeg->config().lock = {{txtLoMin}, 180};
  txtLoDeg->config().afterChange = [this] { AutoZDCalc(); };
  txtLoMin->config().afterChange = [this] { AutoZDCalc(); };
  platform::OnClick(
      cboLo, [this] { AutoZDCalc(); }, QStringLiteral("Time zone"));
  platform::OnCommand(cmdClearTZ, [this] { cmdClearTZ_Click(); });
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
