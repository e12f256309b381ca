// The fonts the windows name (see fonts.h).
#include "platform/page/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRawFont>

#include <cmath>

namespace platform {
namespace {

const char *const kWineFontDir = "/usr/share/wine/fonts/";
// Only the regular Tahoma: the bold file of fonts-wine draws its letters no heavier than the
// regular ones (it only sets them wider apart), so a bold caption would not stand out. Without
// it a bold Tahoma is the regular face emboldened, which reads as bold. Its MS Sans Serif is a
// face of bitmaps alone, never loaded (fonts.h).
const char *const kWineFonts[] = {"tahoma.ttf"};

bool g_loaded = false;
QStringList g_added;

// The Tahoma of fonts-wine as the desktop the windows were laid out on measures it: a line of
// 8.25 points is 13 pixels (its Windows ascent 11 and descent 2), where it would otherwise be 11
// (the ascent and descent of its small bitmap strikes, or its typographic ones, which its OS/2
// table asks for). The bitmap strikes are never drawn here (the outlines are, smoothed), so
// hiding them and clearing that request changes the spacing of lines and nothing else.
QByteArray WithWindowsLineMetrics(QByteArray data) {
  auto u16 = [&data](qsizetype at) {
    return static_cast<unsigned>(static_cast<unsigned char>(data[at])) << 8 |
           static_cast<unsigned char>(data[at + 1]);
  };
  if (data.size() < 12) return data;
  const unsigned tables = u16(4);
  for (unsigned i = 0; i < tables; ++i) {
    const qsizetype entry = 12 + 16 * static_cast<qsizetype>(i);
    if (entry + 16 > data.size()) break;
    const QByteArray tag = data.mid(entry, 4);
    if (tag == "EBLC" || tag == "EBDT" || tag == "EBSC") {
      data[entry] = 'x';  // a table no reader knows
    } else if (tag == "OS/2") {
      const qsizetype offset = static_cast<qsizetype>(u16(entry + 8)) << 16 | u16(entry + 10);
      const qsizetype fsSelection = offset + 62;
      if (fsSelection + 2 <= data.size())  // bit 7: use the typographic ascent and descent
        data[fsSelection + 1] = static_cast<char>(data[fsSelection + 1] & ~0x80);
    }
  }
  return data;
}

}  // namespace

QStringList LoadFonts() {
  if (g_loaded) return g_added;
  g_loaded = true;
  for (const char *file : kWineFonts) {
    const QString path = QString::fromLatin1(kWineFontDir) + QString::fromLatin1(file);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    QByteArray data = f.readAll();
    if (QLatin1String(file) == QLatin1String("tahoma.ttf")) data = WithWindowsLineMetrics(data);
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0) continue;
    for (const QString &family : QFontDatabase::applicationFontFamilies(id))
      if (!g_added.contains(family)) g_added << family;
  }
  return g_added;
}

QStringList FontFamilies(const QString &name) {
  const QString n = name.trimmed();
  if (n.compare(kCourierNew, Qt::CaseInsensitive) == 0)
    return {kCourierNew, "Liberation Mono", "DejaVu Sans Mono"};
  if (n.compare(kArial, Qt::CaseInsensitive) == 0)
    return {kArial, "Liberation Sans", "DejaVu Sans"};
  if (n.compare(kTahoma, Qt::CaseInsensitive) == 0)
    return {kTahoma, "Liberation Sans", "DejaVu Sans"};
  // The scalable face named next for it: the bitmaps of MS Sans Serif are never drawn.
  if (n.compare(kMsSansSerif, Qt::CaseInsensitive) == 0)
    return {kTahoma, "Liberation Sans", "DejaVu Sans"};
  if (IsSymbolName(n)) return {"Liberation Serif", "DejaVu Serif", "DejaVu Sans"};
  return {n, "DejaVu Sans"};
}

bool DrawnFromOutlines(const QString &family) {
  LoadFonts();
  return !QFontDatabase::hasFamily(family) || QFontDatabase::isSmoothlyScalable(family);
}

int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont WindowFont(const QString &name, double points, bool bold, bool italic, bool underline) {
  LoadFonts();
  QFont f;
  QStringList families = FontFamilies(name);
  families.removeIf([](const QString &family) { return !DrawnFromOutlines(family); });
  f.setFamilies(families);
  f.setPixelSize(PointsToPixels(points));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  const bool courier = name.compare(kCourierNew, Qt::CaseInsensitive) == 0;
  if (courier)
    f.setStyleHint(QFont::TypeWriter);
  else if (IsSymbolName(name))
    f.setStyleHint(QFont::Serif);
  else
    f.setStyleHint(QFont::SansSerif);
  // Worksheet columns are whole pixels wide, as the desktop the windows were laid out on drew
  // them (8-point Courier New: 7 pixels), so that the printed columns meet the window's lines.
  if (courier) f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

double ColumnWidth(const QFont &font) {
  const QFontMetricsF fm(font);
  if (QFontInfo(font).fixedPitch()) return fm.horizontalAdvance(QLatin1Char('0'));
  // The average character width as the windows were laid out with it: the lowercase letters
  // and the blank weighted by their frequency in English text (per thousand). The average a
  // font file states may be taken over all its glyphs (a third wider for the Tahoma and
  // Liberation files here), which would push columns apart.
  static const int weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                  56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
  double sum = 166 * fm.horizontalAdvance(QLatin1Char(' '));
  for (int i = 0; i < 26; ++i) sum += weights[i] * fm.horizontalAdvance(QChar('a' + i));
  return sum / 1000;
}

LineMetrics WindowLineMetrics(const QFont &font) {
  const QFontMetricsF fm(font);
  LineMetrics m{fm.height(), fm.ascent()};
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return m;
  const QByteArray os2 = raw.fontTable("OS/2");
  const QByteArray head = raw.fontTable("head");
  if (os2.size() < 78 || head.size() < 20) return m;
  auto u16 = [](const QByteArray &t, int at) {
    return static_cast<unsigned>(static_cast<unsigned char>(t[at])) << 8 |
           static_cast<unsigned char>(t[at + 1]);
  };
  const unsigned unitsPerEm = u16(head, 18);
  const unsigned winAscent = u16(os2, 74), winDescent = u16(os2, 76);
  if (unitsPerEm == 0 || winAscent + winDescent == 0) return m;
  const double scale = raw.pixelSize() / unitsPerEm;
  m.ascent = winAscent * scale;
  m.height = (winAscent + winDescent) * scale;
  return m;
}

bool IsSymbolName(const QString &name) {
  return name.trimmed().compare(kSymbol, Qt::CaseInsensitive) == 0;
}

QString SymbolText(const QString &text) {
  // The Symbol font's Latin-to-Greek letters.
  static const char16_t upper[26] = {
      u'\u0391', u'\u0392', u'\u03A7', u'\u0394', u'\u0395', u'\u03A6', u'\u0393',
      u'\u0397', u'\u0399', u'\u03D1', u'\u039A', u'\u039B', u'\u039C', u'\u039D',
      u'\u039F', u'\u03A0', u'\u0398', u'\u03A1', u'\u03A3', u'\u03A4', u'\u03A5',
      u'\u03C2', u'\u03A9', u'\u039E', u'\u03A8', u'\u0396'};
  static const char16_t lower[26] = {
      u'\u03B1', u'\u03B2', u'\u03C7', u'\u03B4', u'\u03B5', u'\u03C6', u'\u03B3',
      u'\u03B7', u'\u03B9', u'\u03D5', u'\u03BA', u'\u03BB', u'\u03BC', u'\u03BD',
      u'\u03BF', u'\u03C0', u'\u03B8', u'\u03C1', u'\u03C3', u'\u03C4', u'\u03C5',
      u'\u03D6', u'\u03C9', u'\u03BE', u'\u03C8', u'\u03B6'};
  QString out = text;
  for (QChar &c : out) {
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
      c = QChar(upper[u - 'A']);
    else if (u >= 'a' && u <= 'z')
      c = QChar(lower[u - 'a']);
  }
  return out;
}

QString ServingFamily(const QString &name) { return QFontInfo(WindowFont(name)).family(); }

}  // namespace platform
