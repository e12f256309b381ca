// What a PDF file written by the program's printing puts on its pages: the page size and, for
// each page, the rectangles its images and glyphs cover, in points from the bottom left corner.
// It reads the content streams as Qt's PDF writer makes them (images drawn by "Do" under "cm",
// text as "Td" and "Tj" within "BT" and "ET", one glyph at a time); a glyph's box reaches from
// 0.25 of the font size below its baseline to the font size above it, and as far across as the
// move to the next glyph, or a whole font size for the last glyph of a run.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QStack>
#include <QTransform>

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
    QByteArray packed = pdf.mid(start, end - start);
    // qUncompress wants the size it may expect in front; it grows its buffer when that is short.
    const quint32 guess = static_cast<quint32>(packed.size()) * 8 + 64;
    packed.prepend(char(guess & 0xff)).prepend(char((guess >> 8) & 0xff));
    packed.prepend(char((guess >> 16) & 0xff)).prepend(char((guess >> 24) & 0xff));
    const QByteArray content = qUncompress(packed);
    if (content.isEmpty() || content.contains("begincmap")) continue;
    doc.pages.push_back(ReadContent(content));
  }
  return doc;
}

}  // namespace pdfink
