// The range tips: one text for each wording asked for, kept for the run.
#include "platform/tips.h"

#include <QString>

#include <set>
#include <string>

namespace platform {

namespace {

// The text kept for the run: a row of a layout table holds it by its pointer.
const char *Kept(const QString &text) {
  static std::set<std::string> texts;  // a set's elements never move
  return texts.insert(text.toStdString()).first->c_str();
}

QString Bound(double value, int decimals) {
  return decimals < 0 ? QString::number(value, 'g', 15) : QString::number(value, 'f', decimals);
}

}  // namespace

const char *RangeTip(double low, double high, int decimals) {
  return Kept(QStringLiteral("Range %1 to %2").arg(Bound(low, -1), Bound(high, decimals)));
}

const char *SignedRangeTip(double high) {
  return Kept(QStringLiteral("Range +/- 0 to ") + Bound(high, -1));
}

const char *ZoneHoursTip(int low, int high) {
  return Kept(QStringLiteral("Range %1 to +%2.  Lo E is -.").arg(low).arg(high));
}

const char *MaximumTip(double high) { return Kept(QStringLiteral("Maximum ") + Bound(high, -1)); }

const char *ClockTimeTip(int digits) {
  const QString last = digits == 4 ? QStringLiteral("2359") : QStringLiteral("235959");
  return Kept(QStringLiteral("Range %1 to %2").arg(QString(digits, QLatin1Char('0')), last));
}

}  // namespace platform
