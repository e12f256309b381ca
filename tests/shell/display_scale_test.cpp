// Every window drawn at a display scale of 2 (a high-density laptop screen): every caption, list
// and box of every window is drawn from the outlines of its face, which draw it at twice its
// pixels, never from a face of bitmaps alone, which has no strike at that size.
#include "platform/page/fonts.h"
#include "platform/window/form.h"
#include "shell/windows.h"
#include "support/child_run.h"
#include "support/program_test.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class DisplayScale : public wtest::ProgramTest {};

// True when `font` draws the letters of `text` (or, for no text, "Ag") from outlines.
bool FromOutlines(const QFont &font, QString text) {
  if (!QFontDatabase::isSmoothlyScalable(QFontInfo(font).family())) return false;
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return false;
  text.remove(QLatin1Char('&'));
  text = text.simplified().remove(QLatin1Char(' '));
  if (text.isEmpty()) text = QStringLiteral("Ag");
  for (const quint32 glyph : raw.glyphIndexesForString(text.left(12)))
    if (glyph != 0 && raw.pathForGlyph(glyph).isEmpty()) return false;
  return true;
}

QString CaptionOf(const QWidget *w) {
  const QVariant text = w->property("text");
  return text.isValid() ? text.toString() : QString();
}

TEST_F(DisplayScale, InChild_EveryWindowsTextIsDrawnFromOutlines) {
  ASSERT_TRUE(wtest::InChild());
  int count = 0;
  const shell::WindowEntry *windows = shell::Windows(&count);
  ASSERT_GT(count, 20);
  for (int i = 0; i < count; ++i) {
    platform::Form &w = platform::ShowForm(QString::fromLatin1(windows[i].name));
    wtest::processEvents();
    // The scale is the screen's, and the window is drawn at it.
    EXPECT_EQ(w.grab().devicePixelRatio(), 2.0) << windows[i].name;
    QList<QWidget *> widgets = w.findChildren<QWidget *>();
    widgets.prepend(&w);
    for (const QWidget *c : widgets) {
      if (!c->isVisibleTo(&w) && c != &w) continue;
      EXPECT_TRUE(FromOutlines(c->font(), CaptionOf(c)))
          << windows[i].name << ": " << c->objectName().toStdString() << " \""
          << CaptionOf(c).toStdString() << "\" in " << QFontInfo(c->font()).family().toStdString();
    }
  }
  // The face a window's printed text takes when it names none.
  EXPECT_TRUE(FromOutlines(platform::WindowFont(QString::fromLatin1(platform::kMsSansSerif), 8),
                           QString()));
}

TEST_F(DisplayScale, EveryWindowsTextIsDrawnFromOutlinesAtAScaleOf2) {
  const wtest::ChildEnd end = wtest::RunFreshChild(
      {QStringLiteral("--gtest_filter=DisplayScale.InChild_EveryWindowsTextIsDrawnFromOutlines")},
      {std::string(wtest::kChildVariable) + "=1", "QT_SCALE_FACTOR=2"});
  EXPECT_TRUE(end.passedOneTest()) << end.how.toStdString() << "\n" << end.output.toStdString();
}

}  // namespace
