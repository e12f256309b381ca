// The sexagesimal-decimal converter of the navigation math window: an angle in degrees and
// minutes, in degrees, minutes and seconds or in decimal degrees, and a time in hhmmss, in hours
// and minutes or in decimal hours; the formats not typed are computed, shaded and locked.
#include <QKeyEvent>

#include <initializer_list>
#include <vector>

#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "utilities/core/navigation_math.h"
#include "utilities/navigation_math_rows.h"
#include "utilities/navigation_math_window.h"

namespace utilities {

using platform::FieldConfig, platform::InputBox, platform::Layout, platform::Q, platform::S;
using K = platform::Kind;

namespace navigation_math {

namespace {

// The last hour of a time "hhmmss": as far as its two digits go.
constexpr int kLastHmsHour = 99;

// A time "hhmmss" whose hours run to kLastHmsHour, tested only when complete.
FieldConfig HmsField() { return platform::ClockTimeField(6, kLastHmsHour); }

}  // namespace

// The sexagesimal-decimal converter: three formats of an angle and three of a time.
Layout ConverterRows() {
  using platform::DegreesField, platform::MinutesField;
  // The bounds of the boxes, each to the last place its box takes.
  constexpr double kDegrees = 999, kMinutes = 59.99999, kWholeMinutes = 59, kSeconds = 59.99,
                   kDecimalDegrees = 999.99999, kHours = 99, kDecimalHours = 99.99999;
  constexpr int x = 7440;  // first box of every format
  const int top[] = {840, 1200, 1560, 1980, 2340, 2700};
  constexpr int t = kConverterTab;
  return {
      Caption({.kind = K::Label,
               ZEN_NAMED(Form15, lblConverter),
               .left = kRight,
               .top = 60,
               .text = "Sexagesimal-Decimal Converter",
               .font = {.family = platform::kTahoma, .underline = true}}),
      Caption(
          {.kind = K::Label,
           ZEN_NAMED(Form15, lblConverterHelp),
           .left = kRight,
           .top = 300,
           .text =
               "Only one angle format can be entered.  The other two will be calculated.\nOnly one "
               "time format can be entered.  The other two will be calculated."}),
      Caption({.kind = K::Label,
               .name = "lblFormatDMm",
               .left = kRight,
               .top = top[0],
               .text = "DDD\u00BAMM.mmmmm'"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtDegDMm),
       .left = x,
       .top = top[0],
       .width = 480,
       .tab = t,
       .config = DegreesField(3, kDegrees)},
      Caption({.kind = K::Label,
               .name = "lblDegDMm",
               .left = x + 495,
               .top = top[0],
               .text = "\u00B0"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtMinDMm),
       .left = x + 600,
       .top = top[0],
       .width = 960,
       .tab = t + 1,
       .config = MinutesField(8, kMinutes)},
      Caption(
          {.kind = K::Label, .name = "lblMinDMm", .left = x + 1575, .top = top[0], .text = "'"}),

      Caption({.kind = K::Label,
               .name = "lblFormatDMS",
               .left = kRight,
               .top = top[1],
               .text = "DDD\u00BAMM'SS.ss\""}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtDegDMS),
       .left = x,
       .top = top[1],
       .width = 480,
       .tab = t + 2,
       .config = DegreesField(3, kDegrees)},
      Caption({.kind = K::Label,
               .name = "lblDegDMS",
               .left = x + 495,
               .top = top[1],
               .text = "\u00B0"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtMinDMS),
       .left = x + 600,
       .top = top[1],
       .width = 360,
       .tab = t + 3,
       .config = DegreesField(2, kWholeMinutes)},
      Caption({.kind = K::Label, .name = "lblMinDMS", .left = x + 975, .top = top[1], .text = "'"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtSecDMS),
       .left = x + 1080,
       .top = top[1],
       .width = 720,
       .tab = t + 4,
       .config = MinutesField(5, kSeconds)},
      Caption(
          {.kind = K::Label, .name = "lblSecDMS", .left = x + 1815, .top = top[1], .text = "\""}),

      Caption({.kind = K::Label,
               .name = "lblFormatDecDegs",
               .left = kRight,
               .top = top[2],
               .text = "DDD.ddddd\u00BA"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtDecDegs),
       .left = x,
       .top = top[2],
       .width = 1080,
       .tab = t + 5,
       .config = MinutesField(9, kDecimalDegrees)},
      Caption({.kind = K::Label,
               .name = "lblDecDegs",
               .left = x + 1095,
               .top = top[2],
               .text = "\u00B0"}),

      Caption({.kind = K::Label,
               .name = "lblFormatHMS",
               .left = kRight,
               .top = top[3],
               .text = "[hhmmss]"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtTimeHMS),
       .left = x,
       .top = top[3],
       .width = 840,
       .tab = t + 6,
       .config = HmsField()},

      Caption({.kind = K::Label,
               .name = "lblFormatHMm",
               .left = kRight,
               .top = top[4],
               .text = "HH MM.mmmmm"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtHourHMm),
       .left = x,
       .top = top[4],
       .width = 360,
       .tab = t + 7,
       .config = DegreesField(2, kHours)},
      Caption(
          {.kind = K::Label, .name = "lblHourHMm", .left = x + 375, .top = top[4], .text = "h"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtMinHMm),
       .left = x + 600,
       .top = top[4],
       .width = 960,
       .tab = t + 8,
       .config = MinutesField(8, kMinutes)},
      Caption(
          {.kind = K::Label, .name = "lblMinHMm", .left = x + 1575, .top = top[4], .text = "m"}),

      Caption({.kind = K::Label,
               .name = "lblFormatDecHours",
               .left = kRight,
               .top = top[5],
               .text = "HH.hhhhh"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtDecHours),
       .left = x,
       .top = top[5],
       .width = 960,
       .tab = t + 9,
       .config = MinutesField(8, kDecimalHours)},

      {.kind = K::Button,
       ZEN_NAMED(Form15, cmdConvert),
       .left = 9840,
       .top = 1200,
       .width = 1200,
       .height = kButtonHeight,
       .text = "Con&vert",
       .tab = t + 10},
      {.kind = K::Button,
       ZEN_NAMED(Form15, cmdClearConverter),
       .left = 9840,
       .top = 1620,
       .width = 1200,
       .height = kButtonHeight,
       .text = "Clea&r",
       .tab = t + 11},
  };
}

}  // namespace navigation_math

void Form15::setUpConverter() {
  // The converted angle and time, each taken off by a change of one of its open boxes.
  const Formats angle = AngleFormats();
  const Formats time = TimeFormats();
  resultAngleConversion = new platform::Result(this, QStringLiteral("resultAngleConversion"),
                                               [this, angle] { DropConversion(angle); });
  resultTimeConversion = new platform::Result(this, QStringLiteral("resultTimeConversion"),
                                              [this, time] { DropConversion(time); });
  // A box is an input while it is open; once locked it holds a converted figure.
  const auto open = [](InputBox *b) { return [b] { return !b->isReadOnly(); }; };
  for (const auto &format : angle)
    for (InputBox *b : format) resultAngleConversion->watch(b, open(b));
  for (const auto &format : time)
    for (InputBox *b : format) resultTimeConversion->watch(b, open(b));

  for (InputBox *b : {txtDegDMm, txtMinDMm, txtDegDMS, txtMinDMS, txtSecDMS, txtDecDegs, txtTimeHMS,
                      txtHourHMm, txtMinHMm, txtDecHours}) {
    b->config().afterChange = [this, b] { ConverterChange(b); };
    b->installEventFilter(this);
  }
  platform::OnCommand(
      cmdConvert, [this] { cmdConvert_Click(); }, QStringLiteral("Conversion"));
  platform::OnCommand(cmdClearConverter, [this] { cmdClearConverter_Click(); });
}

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

namespace {
bool IsAngleBox(const Form15 &w, const InputBox *b) {
  return b == w.txtDegDMm || b == w.txtMinDMm || b == w.txtDegDMS || b == w.txtMinDMS ||
         b == w.txtSecDMS || b == w.txtDecDegs;
}
}  // namespace

void Form15::ConverterChange(InputBox *box) {
  const bool angle = IsAngleBox(*this, box);
  if (!box->isReadOnly()) (angle ? AngleConverted : TimeConverted) = false;
  // Typing in one format shades the boxes of the other two of the same quantity.
  const Formats formats = angle ? AngleFormats() : TimeFormats();
  const QColor colour = box->text().isEmpty() ? platform::NormalBackColor() : ShadedBackColor();
  for (const auto &format : formats) {
    bool own = false;
    for (InputBox *b : format) own = own || b == box;
    if (own) continue;
    for (InputBox *b : format) b->setBackColor(colour);
  }
}

void Form15::DropConversion(const Formats &formats) {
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

void Form15::DisplayDegMin(const AngleTexts &t) {
  WriteBox(txtDegDMm, t.DegDMm);
  WriteBox(txtMinDMm, t.MinDMm);
}

void Form15::DisplayDegMinSec(const AngleTexts &t) {
  WriteBox(txtDegDMS, t.DegDMS);
  WriteBox(txtMinDMS, t.MinDMS);
  WriteBox(txtSecDMS, t.SecDMS);
}

void Form15::DisplayDecimalDegrees(const AngleTexts &t) { WriteBox(txtDecDegs, t.DecDegs); }

void Form15::DisplayHourMinSec(const TimeTexts &t) { WriteBox(txtTimeHMS, t.TimeHMS); }

void Form15::DisplayHourMin(const TimeTexts &t) {
  WriteBox(txtHourHMm, t.HourHMm);
  WriteBox(txtMinHMm, t.MinHMm);
}

void Form15::DisplayDecimalHours(const TimeTexts &t) { WriteBox(txtDecHours, t.DecHours); }

namespace {

// The first format, in the order of AngleFormat or TimeFormat, that the student typed: some text
// in an open box; -1 when none.
int TypedFormat(const Formats &formats) {
  for (size_t f = 0; f < formats.size(); ++f) {
    bool text = false;
    for (const InputBox *b : formats[f]) text = text || !b->text().isEmpty();
    if (text && !formats[f].front()->isReadOnly()) return static_cast<int>(f);
  }
  return -1;
}

// After a conversion the typed format stays open, the other two are shaded and locked.
void Settle(const Formats &formats, int typed) {
  for (size_t f = 0; f < formats.size(); ++f) {
    const bool open = static_cast<int>(f) == typed;
    for (InputBox *b : formats[f]) {
      b->setBackColor(open ? platform::NormalBackColor() : ShadedBackColor());
      b->setReadOnly(!open);
    }
  }
}

}  // namespace

Formats Form15::AngleFormats() const {
  return {{txtDegDMm, txtMinDMm}, {txtDegDMS, txtMinDMS, txtSecDMS}, {txtDecDegs}};
}

Formats Form15::TimeFormats() const {
  return {{txtTimeHMS}, {txtHourHMm, txtMinHMm}, {txtDecHours}};
}

// A quantity converted since the last change of its boxes stands as it is.
void Form15::cmdConvert_Click() {
  if (!AngleConverted)
    ConvertQuantity(AngleFormats(), *resultAngleConversion, AngleConverted,
                    [this](int typed) { return ConvertAngleBoxes(typed); });
  if (!TimeConverted)
    ConvertQuantity(TimeFormats(), *resultTimeConversion, TimeConverted,
                    [this](int typed) { return ConvertTimeBoxes(typed); });
}

// The angle or the time: the format typed is converted by `convert` into the other two, which are
// then locked. A figure that would pass what the boxes hold is refused with `convert`'s message
// and nothing written.
void Form15::ConvertQuantity(const Formats &formats, platform::Result &result, bool &converted,
                             const std::function<std::string(int typed)> &convert) {
  const int typed = TypedFormat(formats);
  if (typed < 0) return;
  result.begin();
  const std::string refusal = convert(typed);
  if (!refusal.empty()) {
    platform::MsgBox(Q(refusal));
    return;
  }
  Settle(formats, typed);
  converted = true;
  result.shown();
}

std::string Form15::ConvertAngleBoxes(int typed) {
  const AngleTexts boxes{S(txtDegDMm->text()), S(txtMinDMm->text()), S(txtDegDMS->text()),
                         S(txtMinDMS->text()), S(txtSecDMS->text()), S(txtDecDegs->text())};
  const AngleConversion c = ConvertAngle(static_cast<AngleFormat>(typed), boxes);
  if (!c.Message.empty()) return c.Message;
  ConverterAngle = c.Angle;
  if (typed != 0) DisplayDegMin(c.Texts);
  if (typed != 1) DisplayDegMinSec(c.Texts);
  if (typed != 2) DisplayDecimalDegrees(c.Texts);
  return {};
}

std::string Form15::ConvertTimeBoxes(int typed) {
  const TimeTexts boxes{S(txtTimeHMS->text()), S(txtHourHMm->text()), S(txtMinHMm->text()),
                        S(txtDecHours->text())};
  const TimeConversion c = ConvertTime(static_cast<TimeFormat>(typed), boxes);
  if (!c.Message.empty()) return c.Message;
  ConverterTime = c.Time;
  if (typed != 0) DisplayHourMinSec(c.Texts);
  if (typed != 1) DisplayHourMin(c.Texts);
  if (typed != 2) DisplayDecimalHours(c.Texts);
  return {};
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

}  // namespace utilities
