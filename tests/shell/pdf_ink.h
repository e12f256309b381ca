// What a PDF file written by the program's printing puts on its pages: the page size and, for
// each page, the rectangles its images, glyphs and painted paths cover, in points from the bottom
// left corner; and the images it holds, with their pixels where they are stored without loss.
// It reads the content streams as Qt's PDF writer makes them (images drawn by "Do" under "cm",
// text as "Td" and "Tj" within "BT" and "ET", one glyph at a time, paths of "m", "l", "c" and
// "re" filled or stroked); a glyph's box reaches from 0.25 of the font size below its baseline to
// the font size above it, and as far across as the move to the next glyph, or a whole font size
// for the last glyph of a run; a stroked path's box reaches half its line's width past it.
//
// Poppler's tools (poppler-utils, which scripts/setup installs) read the same files as a reader
// does: their text, their fonts, their images and the page drawn as pixels.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStack>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace pdfink {

struct Page {
  std::vector<QRectF> ink;     // every image, glyph and painted path
  std::vector<QRectF> shapes;  // the images and painted paths alone (a glyph's box is a guess)
  std::vector<QRectF> images;
  static QRectF Box(const std::vector<QRectF> &rects) {
    QRectF box;
    for (const QRectF &r : rects) box = box.isNull() ? r : box.united(r);
    return box;
  }
  QRectF inkBox() const { return Box(ink); }
  QRectF shapeBox() const { return Box(shapes); }
};

struct Document {
  QSizeF pageSize;  // points
  std::vector<Page> pages;
};

inline Page ReadContent(const QByteArray &content) {
  Page page;
  QTransform ctm;
  QStack<QTransform> saved;
  QTransform tm, lm;
  double fontSize = 0;
  QTransform lastGlyph;  // the text matrix of the last glyph drawn, while a run goes on
  bool inRun = false;
  double lineWidth = 1;
  QStack<double> savedWidths;
  // The path being built, on the page.
  bool inPath = false;
  double pathLeft = 0, pathTop = 0, pathRight = 0, pathBottom = 0;
  const auto pathPoint = [&](double x, double y) {
    const QPointF at = ctm.map(QPointF(x, y));
    if (!inPath) {
      pathLeft = pathRight = at.x();
      pathTop = pathBottom = at.y();
      inPath = true;
    }
    pathLeft = std::min(pathLeft, at.x());
    pathRight = std::max(pathRight, at.x());
    pathTop = std::min(pathTop, at.y());
    pathBottom = std::max(pathBottom, at.y());
  };
  QList<double> operands;
  const auto matrix = [&operands] {
    const auto n = operands.size();
    return QTransform(operands[n - 6], operands[n - 5], operands[n - 4], operands[n - 3],
                      operands[n - 2], operands[n - 1]);
  };
  const QList<QByteArray> tokens = content.simplified().split(' ');
  for (const QByteArray &t : tokens) {
    bool isNumber = false;
    const double v = t.toDouble(&isNumber);
    if (isNumber) {
      operands << v;
      continue;
    }
    const auto n = operands.size();
    if (t == "q") {
      saved.push(ctm);
      savedWidths.push(lineWidth);
    } else if (t == "Q") {
      if (!saved.isEmpty()) ctm = saved.pop();
      if (!savedWidths.isEmpty()) lineWidth = savedWidths.pop();
    } else if (t == "w" && n >= 1) {
      lineWidth = operands.last();
    } else if ((t == "m" || t == "l") && n >= 2) {
      pathPoint(operands[n - 2], operands[n - 1]);
    } else if (t == "c" && n >= 6) {
      for (qsizetype i = n - 6; i < n; i += 2) pathPoint(operands[i], operands[i + 1]);
    } else if ((t == "v" || t == "y") && n >= 4) {
      for (qsizetype i = n - 4; i < n; i += 2) pathPoint(operands[i], operands[i + 1]);
    } else if (t == "re" && n >= 4) {
      const double x = operands[n - 4], y = operands[n - 3], w = operands[n - 2],
                   h = operands[n - 1];
      pathPoint(x, y);
      pathPoint(x + w, y + h);
    } else if (t == "f" || t == "F" || t == "f*" || t == "S" || t == "s" || t == "B" || t == "B*" ||
               t == "b" || t == "b*") {
      if (inPath) {
        const bool stroked = t != "f" && t != "F" && t != "f*";
        const double half =
            stroked ? 0.5 * lineWidth * std::sqrt(std::abs(ctm.determinant())) : 0.0;
        page.ink.push_back(QRectF(QPointF(pathLeft - half, pathTop - half),
                                  QPointF(pathRight + half, pathBottom + half)));
        page.shapes.push_back(page.ink.back());
      }
      inPath = false;
    } else if (t == "n") {
      inPath = false;  // a clip, or nothing: no ink
    } else if (t == "cm" && operands.size() >= 6) {
      ctm = matrix() * ctm;
    } else if (t == "BT") {
      tm = lm = QTransform();
    } else if (t == "Tf" && !operands.isEmpty()) {
      fontSize = operands.last();
    } else if (t == "Tm" && operands.size() >= 6) {
      tm = lm = matrix();
    } else if (t == "Td" && operands.size() >= 2) {
      const double tx = operands[operands.size() - 2], ty = operands.last();
      // The move to the next glyph on the line is the last glyph's width.
      if (inRun && ty == 0 && tx > 0)
        page.ink.back() =
            (lastGlyph * ctm).mapRect(QRectF(0, -0.25 * fontSize, tx, 1.25 * fontSize));
      lm = QTransform::fromTranslate(tx, ty) * lm;
      tm = lm;
    } else if (t == "ET") {
      inRun = false;
    } else if (t == "Tj" || t == "TJ") {
      page.ink.push_back(
          (tm * ctm).mapRect(QRectF(0, -0.25 * fontSize, fontSize, 1.25 * fontSize)));
      lastGlyph = tm;
      inRun = true;
    } else if (t == "Do") {
      page.ink.push_back(ctm.mapRect(QRectF(0, 0, 1, 1)));
      page.shapes.push_back(page.ink.back());
      page.images.push_back(page.ink.back());
    }
    if (!t.startsWith('/') && !t.startsWith('<')) operands.clear();
  }
  return page;
}

// A stream's bytes deflated by zlib (FlateDecode), `expected` a guess of their size; empty when
// they are not.
inline QByteArray Inflate(QByteArray packed, quint32 expected) {
  // qUncompress wants the size it may expect in front; it grows its buffer when that is short.
  packed.prepend(char(expected & 0xff)).prepend(char((expected >> 8) & 0xff));
  packed.prepend(char((expected >> 16) & 0xff)).prepend(char((expected >> 24) & 0xff));
  return qUncompress(packed);
}

// An image of the file: its size in pixels and filters ("/DCTDecode" is a JPEG, lossy), and its
// pixels when it is 8-bit RGB, deflated (the lossless form Qt writes) or a JPEG; else a null
// image.
struct Image {
  int width = 0;
  int height = 0;
  QString filter;
  QImage pixels;
};

inline std::vector<Image> Images(const QString &path) {
  std::vector<Image> out;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QByteArray pdf = f.readAll();
  const QString latin = QString::fromLatin1(pdf);
  const QRegularExpression dictionary(
      QStringLiteral("<<([^<>]*/Subtype\\s*/Image[^<>]*)>>\\s*stream\\r?\\n"));
  const auto number = [&latin](const QString &dict, const char *key) {
    const auto m =
        QRegularExpression(QStringLiteral("/%1\\s+(\\d+)(\\s+0\\s+R)?").arg(QLatin1String(key)))
            .match(dict);
    if (!m.hasMatch()) return -1LL;
    if (m.captured(2).isEmpty()) return m.captured(1).toLongLong();
    // An indirect number: "<n> 0 obj <value> endobj".
    const auto o =
        QRegularExpression(
            QStringLiteral("(^|\\s)%1\\s+0\\s+obj\\s+(\\d+)\\s+endobj").arg(m.captured(1)))
            .match(latin);
    return o.hasMatch() ? o.captured(2).toLongLong() : -1LL;
  };
  for (auto it = dictionary.globalMatch(latin); it.hasNext();) {
    const auto s = it.next();
    const QString dict = s.captured(1);
    Image image;
    image.width = int(number(dict, "Width"));
    image.height = int(number(dict, "Height"));
    const auto filter =
        QRegularExpression(QStringLiteral("/Filter\\s*(\\[[^\\]]*\\]|/\\w+)")).match(dict);
    image.filter = filter.hasMatch() ? filter.captured(1) : QString();
    const qint64 length = number(dict, "Length");
    const bool rgb =
        dict.contains(QRegularExpression(QStringLiteral("/ColorSpace\\s*/DeviceRGB"))) &&
        number(dict, "BitsPerComponent") == 8;
    if (rgb && image.filter == QStringLiteral("/FlateDecode") && length > 0 && image.width > 0 &&
        image.height > 0) {
      const qint64 rowBytes = 3LL * image.width;
      const QByteArray raw =
          Inflate(pdf.mid(s.capturedEnd(), length), quint32(rowBytes * image.height));
      if (raw.size() == rowBytes * image.height) {
        QImage pixels(image.width, image.height, QImage::Format_RGB888);
        for (int y = 0; y < image.height; ++y)
          std::memcpy(pixels.scanLine(y), raw.constData() + y * rowBytes, size_t(rowBytes));
        image.pixels = pixels;
      }
    } else if (image.filter == QStringLiteral("/DCTDecode") && length > 0) {
      image.pixels = QImage::fromData(pdf.mid(s.capturedEnd(), length), "JPEG");
    }
    out.push_back(image);
  }
  return out;
}

inline Document Read(const QString &path) {
  Document doc;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return doc;
  const QByteArray pdf = f.readAll();
  const QRegularExpression box(
      QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"));
  const auto m = box.match(QString::fromLatin1(pdf));
  if (m.hasMatch()) doc.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
  // Each page's content: the stream its /Contents names.
  const QString latin = QString::fromLatin1(pdf);
  const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
  for (auto it = contents.globalMatch(latin); it.hasNext();) {
    const QString number = it.next().captured(1);
    const auto s =
        QRegularExpression(
            QStringLiteral("(^|\\s)%1\\s+0\\s+obj\\s*<<([^>]*)>>\\s*stream\\r?\\n").arg(number))
            .match(latin);
    if (!s.hasMatch() || !s.captured(2).contains(QStringLiteral("/FlateDecode"))) continue;
    const qsizetype start = s.capturedEnd();
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) continue;
    const QByteArray packed = pdf.mid(start, end - start);
    const QByteArray content = Inflate(packed, static_cast<quint32>(packed.size()) * 8 + 64);
    if (!content.isEmpty()) doc.pages.push_back(ReadContent(content));
  }
  return doc;
}

// ---- Poppler's reading of a file -------------------------------------------------------------

// What one of poppler's tools printed for a file, and what it complained of (a syntax error in
// the file is one). A tool that is not installed fails the test, saying so.
struct Reading {
  QByteArray out;
  QString errors;
};

inline Reading Poppler(const char *tool, const QStringList &arguments) {
  Reading r;
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (program.isEmpty()) {
    ADD_FAILURE() << tool << " is not installed: the printing tests read the printed files with "
                  << "poppler-utils (scripts/setup installs it)";
    return r;
  }
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << tool << " did not finish";
    return r;
  }
  r.out = p.readAllStandardOutput();
  r.errors = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  if (p.exitCode() != 0 && r.errors.isEmpty())
    r.errors = QStringLiteral("%1 exited %2").arg(QLatin1String(tool)).arg(p.exitCode());
  return r;
}

// The file's text as pdftotext reads it, every run of blanks one blank.
inline QString Text(const QString &path, QString *errors = nullptr) {
  const Reading r = Poppler("pdftotext", {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (errors) *errors = r.errors;
  QString text = QString::fromUtf8(r.out);
  text.replace(QRegularExpression(QStringLiteral("[ \t]+")), QStringLiteral(" "));
  return text;
}

// A font of the file as pdffonts lists it.
struct Font {
  QString name;
  QString type;
  bool embedded = false;
};

inline std::vector<Font> Fonts(const QString &path, QString *errors = nullptr) {
  const Reading r = Poppler("pdffonts", {path});
  if (errors) *errors = r.errors;
  std::vector<Font> out;
  const QList<QByteArray> lines = r.out.split('\n');
  // Columns as the rule under the heading marks them: name, type, encoding, emb, sub, uni, id.
  if (lines.size() < 2) return out;
  QList<qsizetype> starts;
  for (qsizetype i = 0; i < lines[1].size(); ++i)
    if (lines[1][i] == '-' && (i == 0 || lines[1][i - 1] == ' ')) starts << i;
  if (starts.size() < 4) return out;
  const auto column = [&starts](const QByteArray &line, int c) {
    const qsizetype from = starts[c];
    const qsizetype to = c + 1 < starts.size() ? starts[c + 1] : line.size();
    return QString::fromLatin1(line.mid(from, to - from)).trimmed();
  };
  for (qsizetype n = 2; n < lines.size(); ++n) {
    if (lines[n].trimmed().isEmpty()) continue;
    out.push_back({column(lines[n], 0), column(lines[n], 1), column(lines[n], 3) == "yes"});
  }
  return out;
}

// An image of the file as pdfimages lists it: its pixels across and down, its kind ("image",
// "smask") and how it is stored ("image" deflated, "jpeg", "jpx" and others).
struct ListedImage {
  int width = 0;
  int height = 0;
  QString kind;
  QString encoding;
};

inline std::vector<ListedImage> ImageList(const QString &path, QString *errors = nullptr) {
  const Reading r = Poppler("pdfimages", {QStringLiteral("-list"), path});
  if (errors) *errors = r.errors;
  std::vector<ListedImage> out;
  const QList<QByteArray> lines = r.out.split('\n');
  for (qsizetype n = 2; n < lines.size(); ++n) {
    const QList<QByteArray> f = lines[n].simplified().split(' ');
    if (f.size() < 9) continue;
    out.push_back(
        {f[3].toInt(), f[4].toInt(), QString::fromLatin1(f[2]), QString::fromLatin1(f[8])});
  }
  return out;
}

// The first page drawn as pixels by pdftoppm, at `dpi` pixels to the inch (smoothed as a reader
// draws it); a null image when it cannot be.
inline QImage Raster(const QString &path, int dpi, QString *errors = nullptr) {
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("page"));
  const Reading r =
      Poppler("pdftoppm", {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), path, base});
  if (errors) *errors = r.errors;
  return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace pdfink
