// Every tool tip of every window as it opens, hidden controls too, against the list in
// tool_tips.txt: a tip worded from a bound keeps the words the student has always read, and a
// control neither gains nor loses one unseen.
#include "platform/window/form.h"
#include "support/each_window.h"
#include "support/program_test.h"

#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A control as a line of the list names it: its object name, or for an unnamed control its
// class and caption.
QString TipOwner(const QWidget *c) {
  if (!c->objectName().isEmpty()) return c->objectName();
  if (const auto *l = qobject_cast<const QLabel *>(c))
    return QStringLiteral("label \"%1\"").arg(l->text());
  return QString::fromLatin1(c->metaObject()->className());
}

// "window<TAB>control<TAB>tip" for each control of `window` that shows a tip, in building order
// (the controls inside a frame or a panel after it).
QStringList TipsOf(const QString &window, const QWidget &form) {
  QStringList lines;
  for (const QWidget *c : form.findChildren<const QWidget *>()) {
    if (c->isWindow() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (c->toolTip().isEmpty()) continue;
    lines << QStringList{window, TipOwner(c), c->toolTip()}.join(QLatin1Char('\t'));
  }
  return lines;
}

QStringList ListedTips() {
  QFile file(QStringLiteral(ZEN_TOOL_TIPS_FILE));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  lines.removeAll(QString());
  return lines;
}

class ToolTips : public wtest::ProgramTest {};

TEST_F(ToolTips, EveryWindowShowsTheTipsOfItsList) {
  QStringList shown;
  wtest::ForEachWindow([&](const QString &name, platform::Form &w) { shown << TipsOf(name, w); });
  const QStringList listed = ListedTips();
  ASSERT_FALSE(listed.isEmpty()) << "no list of tips at " << ZEN_TOOL_TIPS_FILE;
  for (const QString &line : shown)
    if (!listed.contains(line)) ADD_FAILURE() << "shown, not listed: " << line.toStdString();
  for (const QString &line : listed)
    if (!shown.contains(line)) ADD_FAILURE() << "listed, not shown: " << line.toStdString();
  EXPECT_EQ(shown.size(), listed.size());
}

}  // namespace
