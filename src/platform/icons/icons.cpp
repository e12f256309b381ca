#include "platform/icons/icons.h"

#include "platform/icons/icon_drawing.h"

#include <QHash>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <iterator>

namespace platform {
namespace {

// Every icon is drawn in a 32 x 32 box and rendered at the sizes the buttons ask for.
using Drawing = void (*)(QPainter &);

void DrawHelp(QPainter &p) { icon::letterInDisc(p, QStringLiteral("?")); }
void DrawAbout(QPainter &p) { icon::letterInDisc(p, QStringLiteral("i")); }

// The drawing of each main-menu button, by the button's name.
const QHash<QString, Drawing> &drawings() {
  static const QHash<QString, Drawing> d = {
      {QStringLiteral("cmdHelp"), DrawHelp},
      {QStringLiteral("cmdAbout"), DrawAbout},
      {QStringLiteral("cmdFavorites"), icon::DrawFavorites},
      {QStringLiteral("cmdPlanning"), icon::DrawPlanning},
      {QStringLiteral("cmdReduction"), icon::DrawReduction},
      {QStringLiteral("cmdNoon"), icon::DrawNoon},
      {QStringLiteral("cmdSelectPrinter"), icon::DrawSelectPrinter},
      {QStringLiteral("SRMethod"), icon::DrawSRMethod},
      {QStringLiteral("cmdYellow"), icon::DrawYellow},
      {QStringLiteral("cmdCTSSOA"), icon::DrawCTSSOA},
      {QStringLiteral("cmdAveraging"), icon::DrawAveraging},
      {QStringLiteral("cmdCPA"), icon::DrawCPA},
      {QStringLiteral("cmdArcTime"), icon::DrawArcTime},
      {QStringLiteral("cmdSailings"), icon::DrawSailings},
      {QStringLiteral("cmdLengthDeg"), icon::DrawLengthDeg},
      {QStringLiteral("cmd60DST"), icon::DrawSixtyDST},
      {QStringLiteral("cmdTVMDC"), icon::DrawTVMDC},
      {QStringLiteral("cmdDistances"), icon::DrawDistances},
      {QStringLiteral("cmdTwoBearings"), icon::DrawTwoBearings},
      {QStringLiteral("cmdInterpolate"), icon::DrawInterpolate},
      {QStringLiteral("cmdTides"), icon::DrawTides},
      {QStringLiteral("cmdCurrents"), icon::DrawCurrents},
  };
  return d;
}

// The sizes an icon is drawn at, in pixels.
constexpr int kSizes[] = {16, 24, 32, 48, 64};

QPixmap drawnAt(Drawing draw, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(size / 32.0, size / 32.0);
  draw(p);
  p.end();
  return pm;
}

// Every size drawn at once (the program's icon, whose every size the window system asks for).
QIcon render(Drawing draw) {
  QIcon icon;
  for (int size : kSizes) icon.addPixmap(drawnAt(draw, size));
  return icon;
}

// A menu button's icon, each of its sizes drawn when first asked for. A request is answered as
// an icon holding all the sizes answers it: by the smallest size of at least the area asked for,
// or the largest when none is that large; that size is drawn first, so the pixmaps drawn so far
// always include the one the whole set would give.
class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(Drawing draw) : draw_(draw) {}

  QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    need(size);
    return drawn_.actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    need(size);
    return drawn_.pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    need(size * scale);
    return drawn_.pixmap(size, scale, mode, state);
  }
  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    need(rect.size() * ratio);
    drawn_.paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
      for (int size : kSizes) sizes << QSize(size, size);
    return sizes;
  }
  QIconEngine *clone() const override { return new DrawnIconEngine(*this); }
  QString key() const override { return QStringLiteral("DrawnIconEngine"); }

 private:
  void need(const QSize &asked) {
    const qint64 area = qint64(asked.width()) * asked.height();
    int size = kSizes[std::size(kSizes) - 1];
    for (int s : kSizes)
      if (qint64(s) * s >= area) {
        size = s;
        break;
      }
    if (done_.contains(size)) return;
    done_ << size;
    drawn_.addPixmap(drawnAt(draw_, size));
  }

  Drawing draw_;
  QIcon drawn_;
  QList<int> done_;
};

}  // namespace

QIcon MenuIcon(const QString &buttonName) {
  static QHash<QString, QIcon> cache;
  auto it = cache.find(buttonName);
  if (it != cache.end()) return *it;
  const auto d = drawings().find(buttonName);
  QIcon icon = d == drawings().end() ? QIcon() : QIcon(new DrawnIconEngine(*d));
  cache.insert(buttonName, icon);
  return icon;
}

QIcon ProgramIcon() {
  static const QIcon icon = render(icon::DrawProgram);
  return icon;
}

}  // namespace platform
