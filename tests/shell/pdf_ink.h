// What a PDF file written by the program's printing puts on its pages: the page size and, for
// each page, the rectangles its images and glyphs cover, in points from the bottom left corner;
// and the images it holds, with their pixels where they are stored without loss.
// It reads the content streams as Qt's PDF writer makes them (images drawn by "Do" under "cm",
// text as "Td" and "Tj" within "BT" and "ET", one glyph at a time); a glyph's box reaches from
// 0.25 of the font size below its baseline to the font size above it, and as far across as the
// move to the next glyph, or a whole font size for the last glyph of a run.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QStack>
#include <QTransform>

#include <cstring>
#include <vector>

namespace pdfink {

struct Page {
  std::vector<QRectF> ink;
  QRectF inkBox() const {
    QRectF box;
    for (const QRectF &r : ink) box = box.isNull() ? r : box.united(r);
    return box;
  }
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
    if (t == "q") {
      saved.push(ctm);
    } else if (t == "Q") {
      if (!saved.isEmpty()) ctm = saved.pop();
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
  // Every stream: a page's content is a compressed stream that is neither an image, a font nor
  // a character map.
  const QRegularExpression stream(QStringLiteral("<<([^>]*)>>\\s*stream\\r?\\n"));
  const QString latin = QString::fromLatin1(pdf);
  for (auto it = stream.globalMatch(latin); it.hasNext();) {
    const auto s = it.next();
    const QString dict = s.captured(1);
    if (dict.contains(QStringLiteral("/Subtype")) || dict.contains(QStringLiteral("/Length1")) ||
        !dict.contains(QStringLiteral("/FlateDecode")))
      continue;
    const qsizetype start = s.capturedEnd();
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) continue;
    const QByteArray packed = pdf.mid(start, end - start);
    const QByteArray content = Inflate(packed, static_cast<quint32>(packed.size()) * 8 + 64);
    if (content.isEmpty() || content.contains("begincmap")) continue;
    doc.pages.push_back(ReadContent(content));
  }
  return doc;
}

}  // namespace pdfink
