#include "sight/meridian_projection_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/layout.h"
#include "platform/links.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace sight {

namespace {

using platform::tw;

// The client area is a square of this side, in twips.
constexpr int kClientSize = 6885;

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
  constexpr double kLargestPaintedRadius = 100000;  // units of the figure, about 6700 pixels
  if (it.radius <= kLargestPaintedRadius) {
    surface->Circle(it.x1, it.y1, it.radius, colour, it.start, it.end);
    return;
  }
  const double sweep = ArcSweep(it.start, it.end);
  const int chords = std::clamp(static_cast<int>(std::ceil(sweep * it.radius / 150.0)), 8, 2000);
  auto point = [&](int i) {
    const double a = it.start + sweep * i / chords;
    return QPointF(it.x1 + it.radius * std::cos(a), it.y1 + it.radius * std::sin(a));
  };
  QPointF from = point(0);
  for (int i = 1; i <= chords; ++i) {
    const QPointF to = point(i);
    surface->Line(from.x(), from.y(), to.x(), to.y(), colour);
    from = to;
  }
}

void HoldsLatestReduction(MeridianDiagramSource &source) {
  source.SetFlagSRFLoCNASR(true);
  for (MeridianDiagramSource *s : Sources())
    if (s != &source) s->SetFlagSRFLoCNASR(false);
}

void ShowMeridianDiagram(MeridianDiagramSource &source) {
  for (MeridianDiagramSource *s : Sources()) s->SetFlagMD(s == &source);
  source.SetFlagMD(true);
  platform::Show<Form22>().DisplayMerDiag();
}

void ReductionDropped(const MeridianDiagramSource &source) {
  Form22 *projection = platform::IfOpen<Form22>();
  if (projection && projection->drawnFrom_ == &source) projection->figure->drop();
}

Form22::Form22() {
  platform::DesignWindow(*this, QStringLiteral("Projection on the Plane of the Celestial Meridian"),
                         kClientSize, kClientSize);
  buildControls();

  // The figure has no inputs on this window: the source window drops it (ReductionDropped).
  figure = new platform::Result(this, QStringLiteral("resultFigure"), [this] {
    surface->ScaleDefault();
    surface->Cls();
    drawnFrom_ = nullptr;
  });

  platform::OnClick(
      optEllipse, [this] { optEllipse_Click(); }, QStringLiteral("Meridian diagram"));
  platform::OnClick(
      optCircle, [this] { optCircle_Click(); }, QStringLiteral("Meridian diagram"));
  platform::OnCommand(cmdPrint, [this] { cmdPrint_Click(); });
}

const platform::Layout &Form22::layout() {
  using namespace platform;
  using K = Kind;
  static const Layout table = {
      // The colour legend in the upper left corner.
      {K::Label, "lblL", 0, 0, 1095, 255, "Latitude (L)", Into(&Form22::lblL)},
      {K::Label, "lvlLHA", 0, 240, 1950, 255, "Local Hour Angle (LHA)", Into(&Form22::lvlLHA)},
      {K::Label, "lblDec", 0, 480, 1575, 255, "Declination (Dec)", Into(&Form22::lblDec)},
      {K::Label, "lblHo", 0, 720, 975, 255, "Altitude (h)", Into(&Form22::lblHo)},
      {K::Label, "lblZn", 0, 960, 1130, 255, "Azimuth (Zn)", Into(&Form22::lblZn)},
      // Zenith, north and south points, nadir.
      {K::Label, "lblZ", 3400, 0, 135, 255, "Z", Into(&Form22::lblZ)},
      {K::Label, "lblN", 0, 3400, 135, 255, "N", Into(&Form22::lblN)},
      {K::Label, "lblS", 6750, 3400, 135, 255, "S", Into(&Form22::lblS)},
      {K::Label, "lblNa", 3300, 6700, 255, 255, "Na", Into(&Form22::lblNa)},
      {K::Frame, "Frame1", 120, 6000, 1095, 800, "Use", Into(&Form22::Frame1)},
      {K::Option, "optEllipse", 120, 275, 855, 200, "Ellipses", Into(&Form22::optEllipse), 0,
       FieldConfig(), QStringList(), In(&Form22::Frame1), PositionNames(), nullptr, false},
      {K::Option, "optCircle", 120, 500, 800, 200, "Circles", Into(&Form22::optCircle), 0,
       FieldConfig(), QStringList(), In(&Form22::Frame1), PositionNames(), nullptr, false},
      // In the top right corner, within the window.
      {K::PrintButton, "cmdPrint", kClientSize - 310, 0, 0, 0, nullptr, Into(&Form22::cmdPrint)},
  };
  return table;
}

void Form22::buildControls() {
  using platform::ColorFromNumber;
  surface = platform::WindowSurface(this);
  platform::BuildLayout(*this, layout());

  const QFont bold = platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25, true);
  for (QLabel *l : {lblL, lvlLHA, lblDec, lblHo, lblZn, lblZ, lblN, lblS, lblNa}) {
    l->setFont(bold);
    // Never narrower or lower than its bold caption needs.
    const QSize need = l->sizeHint();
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
  for (const auto &[label, colour] : colours)
    platform::SetForeColor(label, ColorFromNumber(colour));
  // The nadir's label stands at the foot of the window, whole within it.
  lblNa->move(lblNa->x(), std::min(lblNa->y(), tw(kClientSize) - lblNa->height()));
  optEllipse->setChecked(true);
}

void Form22::DisplayMerDiag() {
  figure->begin();
  surface->ScaleDefault();
  surface->Cls();
  drawnFrom_ = nullptr;
  for (const MeridianDiagramSource *s : Sources()) {
    if (!s->FlagMD()) continue;
    if (!s->ReductionStands()) return;
    const MeridianVariant variant =
        optCircle->isChecked() ? MeridianVariant::Circles : MeridianVariant::Ellipses;
    drawnFrom_ = s;
    figure->shown();
    Draw(DrawMeridianDiagram(s->MeridianInput(), variant));
    return;
  }
}

void Form22::Draw(const MeridianDiagram &d) {
  surface->Scale(kMeridianScaleLeft, kMeridianScaleTop, kMeridianScaleRight, kMeridianScaleBottom);
  surface->SetForeColor(platform::ColorFromNumber(kMeridianForeColour));
  for (const DiagramItem &it : d.items) {
    surface->SetDrawWidth(it.width);
    surface->SetDrawStyle(StyleOf(it.style));
    const QColor colour = platform::ColorFromNumber(it.colour);
    switch (it.kind) {
      case DiagramItem::Kind::Line: surface->Line(it.x1, it.y1, it.x2, it.y2, colour); break;
      case DiagramItem::Kind::Circle:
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
        surface->Print({QString::fromStdString(it.text)});
        break;
    }
  }
  surface->SetDrawStyle(platform::DrawStyle::Solid);
  surface->SetDrawWidth(1);
  if (d.badSight) platform::MsgBox(QString::fromLatin1(kBadSightMessage));
}

void Form22::optEllipse_Click() {
  for (MeridianDiagramSource *s : Sources())
    if (s->FlagSRFLoCNASR() && s->ReductionStands()) s->cmdMerDiag_Click();
}

void Form22::optCircle_Click() { optEllipse_Click(); }

void Form22::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace sight
