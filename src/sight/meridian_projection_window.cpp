/*
 * Shows the projection on the plane of the celestial meridian for whichever reducing window last
 * asked for it. DisplayMerDiag takes the first linked source whose FlagMD is set, keeps its input
 * in drawnWith_ and the source in drawnFrom_, and DrawFigure turns that input into diagram items
 * in the variant chosen by the Ellipses and Circles options. Draw paints the items on the window's
 * surface, with DrawArc breaking huge arcs into chords. The Result figure clears the surface and
 * forgets the source when dropped, which the source window asks for through DropFigureOf; the
 * options redraw from the stored input without asking the source again.
 */
#include "sight/meridian_projection_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/icons/icons.h"
#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/page/surface.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"
#include "platform/window/result.h"

namespace sight {

namespace {

using platform::tw;

// The client area is a square of this side, in twips.
constexpr int kClientSize = 6885;

// Solid and any value outside the enum both give a solid pen.
platform::DrawStyle StyleOf(DiagramStyle s) {
  switch (s) {
    case DiagramStyle::Dash: return platform::DrawStyle::Dash;
    case DiagramStyle::Dot: return platform::DrawStyle::Dot;
    case DiagramStyle::Solid: break;
  }
  return platform::DrawStyle::Solid;
}

// The windows the projection draws from, in the order it tests them: those linked as its
// sources (the sight reduction window first, then the sight reduction methods window).
std::vector<MeridianDiagramSource *> Sources() { return platform::Linked<MeridianDiagramSource>(); }

}  // namespace

// An arc of the figure. The arc of a circle whose centre lies far outside the window (an hour
// circle close to the six o'clock circle has a radius of up to some 10^9 units) is drawn as short
// chords computed here in double precision, which the painter draws exactly; a painter's own arc
// of that size loses its way.
void Form22::DrawArc(const DiagramItem &it, const QColor &colour) {
  // Radii up to this go to the painter's own arc; larger ones are drawn as chords below.
  constexpr double kLargestPaintedRadius = 100000;  // units of the figure, about 6700 pixels
  if (it.radius <= kLargestPaintedRadius) {
    surface->Circle(it.x1, it.y1, it.radius, colour, it.start, it.end);
    return;
  }
  // Angles are in radians, since they go straight to cos and sin below.
  const double sweep = ArcSweep(it.start, it.end);
  // One chord per 150 units of arc length, kept within 8..2000: radius 10^6 over 0.01 rad is 10000
  // units, so 67 chords; radius 10^9 over 0.001 rad would want 6667 and gets 2000, each some 500
  // units long.
  const int chords = std::clamp(static_cast<int>(std::ceil(sweep * it.radius / 150.0)), 8, 2000);
  auto point = [&](int i) {
    // Each point is computed afresh from the start angle, so rounding does not build up along the
    // arc.
    const double a = it.start + sweep * i / chords;
    return QPointF(it.x1 + it.radius * std::cos(a), it.y1 + it.radius * std::sin(a));
  };
  QPointF from = point(0);
  // Each chord starts where the last one ended, leaving no gaps.
  for (int i = 1; i <= chords; ++i) {
    const QPointF to = point(i);
    surface->Line(from.x(), from.y(), to.x(), to.y(), colour);
    from = to;
  }
}

void Form22::ShowMerDiag() {
  // Show only brings up the window; the figure is drawn by DisplayMerDiag from the flagged source.
  platform::Show<Form22>();
  DisplayMerDiag();
}

void Form22::DropFigureOf(const MeridianDiagramSource &source) {
  // Drops the figure only when it came from that source; a figure drawn from the other window
  // stays.
  if (drawnFrom_ == &source) figure->drop();
}

Form22::Form22() {
  // The client area is 6885 twips square, which the positions of the corner labels and the print
  // button in layout assume.
  platform::DesignWindow(*this, QStringLiteral("Projection on the Plane of the Celestial Meridian"),
                         kClientSize, kClientSize);
  buildControls();

  // The figure has no inputs on this window: the source window drops it (ReductionDropped).
  figure = new platform::Result(this, QStringLiteral("resultFigure"), [this] {
    // Dropping the figure resets the scale, wipes the surface and forgets the source, so the
    // options do nothing until the next DisplayMerDiag.
    surface->ScaleDefault();
    surface->Cls();
    drawnFrom_ = nullptr;
  });

  // Both options run the same redraw; the variant is read from optCircle when drawing.
  platform::OnClick(
      optEllipse, [this] { optEllipse_Click(); }, QStringLiteral("Meridian diagram"));
  platform::OnClick(
      optCircle, [this] { optCircle_Click(); }, QStringLiteral("Meridian diagram"));
  platform::OnCommand(cmdPrint, [this] { cmdPrint_Click(); });
}

const platform::Layout &Form22::layout() {
  using namespace platform;
  using K = Kind;
  // Built once on the first call; the labels' sizes and colours are set afterwards in
  // buildControls.
  static const Layout table =
      platform::Joined({{// The colour legend in the upper left corner, two pixels in from the edge.
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lblL),
                          .left = 30,
                          .top = 0,
                          .width = 1095,
                          .height = 255,
                          .text = "Latitude (L)",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lvlLHA),
                          .left = 30,
                          .top = 240,
                          .width = 1950,
                          .height = 255,
                          .text = "Local Hour Angle (LHA)",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lblDec),
                          .left = 30,
                          .top = 480,
                          .width = 1575,
                          .height = 255,
                          .text = "Declination (Dec)",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lblHo),
                          .left = 30,
                          .top = 720,
                          .width = 975,
                          .height = 255,
                          .text = "Altitude (h)",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lblZn),
                          .left = 30,
                          .top = 960,
                          .width = 1130,
                          .height = 255,
                          .text = "Azimuth (Zn)",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         // Zenith, north and south points, nadir.
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lblZ),
                          .left = 3400,
                          .top = 0,
                          .width = 135,
                          .height = 255,
                          .text = "Z",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lblN),
                          .left = 30,
                          .top = 3400,
                          .width = 135,
                          .height = 255,
                          .text = "N",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lblS),
                          .left = 6750,
                          .top = 3400,
                          .width = 135,
                          .height = 255,
                          .text = "S",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         {.kind = K::Label,
                          ZEN_NAMED(Form22, lblNa),
                          .left = 3300,
                          .top = 6700,
                          .width = 255,
                          .height = 255,
                          .text = "Na",
                          .font = {.family = platform::kTahoma, .bold = true}},
                         {.kind = K::Frame,
                          ZEN_NAMED(Form22, Frame1),
                          .left = 120,
                          .top = 6000,
                          .width = 1095,
                          .height = 800,
                          .text = "Use"}},
                        platform::InFrame(In(&Form22::Frame1), {{.kind = K::Option,
                                                                 ZEN_NAMED(Form22, optEllipse),
                                                                 .left = 120,
                                                                 .top = 275,
                                                                 .width = 855,
                                                                 .height = 200,
                                                                 .text = "Ellipses",
                                                                 .small = false},
                                                                {.kind = K::Option,
                                                                 ZEN_NAMED(Form22, optCircle),
                                                                 .left = 120,
                                                                 .top = 500,
                                                                 .width = 800,
                                                                 .height = 200,
                                                                 .text = "Circles",
                                                                 .small = false}}),
                        {// In the top right corner, its frame two pixels clear of the edge.
                         {.kind = K::PrintButton,
                          ZEN_NAMED(Form22, cmdPrint),
                          .left = kClientSize - 340,
                          .top = 0}}});
  return table;
}

void Form22::buildControls() {
  using platform::ColorFromNumber;
  surface = platform::WindowSurface(this);
  platform::BuildLayout(*this, layout());

  for (QLabel *l : {lblL, lvlLHA, lblDec, lblHo, lblZn, lblZ, lblN, lblS, lblNa}) {
    // Never narrower or lower than its bold caption needs.
    const QSize need = l->sizeHint();
    // A label already larger than its size hint keeps its size.
    l->resize(std::max(l->width(), need.width()), std::max(l->height(), need.height()));
  }
  // The legend in the colours of the figure.
  const std::pair<QLabel *, int> colours[] = {
      {lblL, 12582912},
      {lvlLHA, kHourCircleColour},
      {lblDec, kParallelOfDeclinationColour},
      {lblHo, kParallelOfAltitudeColour},
      {lblZn, 12583104},
  };
  // Each colour number goes through ColorFromNumber, as the figure's own colours do in Draw.
  for (const auto &[label, colour] : colours)
    platform::SetForeColor(label, ColorFromNumber(colour));
  // The nadir's label stands at the foot of the window, whole within it.
  lblNa->move(lblNa->x(), std::min(lblNa->y(), tw(kClientSize) - lblNa->height()));
  // Ellipses is the variant selected when the window opens.
  optEllipse->setChecked(true);
}

void Form22::DisplayMerDiag() {
  // The window is cleared before the search, so a source whose reduction no longer stands, or the
  // lack of any flagged source, leaves it blank with drawnFrom_ null.
  figure->begin();
  surface->ScaleDefault();
  surface->Cls();
  drawnFrom_ = nullptr;
  // Sources are tried in linked order; only the first with FlagMD set counts, whether or not it
  // can be drawn.
  for (const MeridianDiagramSource *s : Sources()) {
    if (!s->FlagMD()) continue;
    if (!s->ReductionStands()) return;
    drawnFrom_ = s;
    // drawnWith_ keeps this input for redraws by the options.
    drawnWith_ = s->MeridianInput();
    DrawFigure(drawnWith_);
    return;
  }
}

// The figure of `in` in the variant selected, in place of what the window showed.
void Form22::DrawFigure(const MeridianDiagramInput &in) {
  // Clears again because the options call this directly, replacing the figure of the other
  // variant.
  surface->ScaleDefault();
  surface->Cls();
  // The figure is marked shown before its items are painted.
  figure->shown();
  const MeridianVariant variant =
      optCircle->isChecked() ? MeridianVariant::Circles : MeridianVariant::Ellipses;
  Draw(DrawMeridianDiagram(in, variant));
}

void Form22::Draw(const MeridianDiagram &d) {
  // Items are in the figure's own scale, set here after DrawFigure's ScaleDefault.
  surface->Scale(kMeridianScaleLeft, kMeridianScaleTop, kMeridianScaleRight, kMeridianScaleBottom);
  // Text items change the foreground colour, and the change holds for the items after them.
  surface->SetForeColor(platform::ColorFromNumber(kMeridianForeColour));
  for (const DiagramItem &it : d.items) {
    // Width and style are set for every item, so no item inherits another's pen.
    surface->SetDrawWidth(it.width);
    surface->SetDrawStyle(StyleOf(it.style));
    const QColor colour = platform::ColorFromNumber(it.colour);
    switch (it.kind) {
      case DiagramItem::Kind::Line: surface->Line(it.x1, it.y1, it.x2, it.y2, colour); break;
      case DiagramItem::Kind::Circle:
        // Fill is set only for this circle and put back to transparent, so arcs and later circles
        // are not filled by it.
        surface->SetFillStyle(it.filled ? platform::FillStyle::Solid
                                        : platform::FillStyle::Transparent);
        surface->SetFillColor(platform::ColorFromNumber(it.fillColour));
        surface->Circle(it.x1, it.y1, it.radius, colour);
        surface->SetFillStyle(platform::FillStyle::Transparent);
        break;
      case DiagramItem::Kind::Arc: DrawArc(it, colour); break;
      case DiagramItem::Kind::Text:
        surface->SetCurrent(it.x1, it.y1);
        surface->SetForeColor(colour);
        surface->Print({platform::Q(it.text)});
        break;
    }
  }
  // A solid pen of width 1 is restored so that later drawing on the surface does not take the last
  // item's pen.
  surface->SetDrawStyle(platform::DrawStyle::Solid);
  surface->SetDrawWidth(1);
  // The warning comes after the whole figure has been painted.
  if (d.badSight) platform::MsgBox(QString::fromLatin1(kBadSightMessage));
}

void Form22::optEllipse_Click() {
  // Without a drawn figure the click only changes the option; with one, the stored input is drawn
  // again in the variant now checked.
  if (drawnFrom_) DrawFigure(drawnWith_);
}

// Same redraw: DrawFigure reads the variant from optCircle itself.
void Form22::optCircle_Click() { optEllipse_Click(); }

void Form22::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace sight

#include "moc_meridian_projection_window.cpp"
