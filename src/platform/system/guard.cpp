// The command guard (see guard.h).
#include "platform/system/guard.h"

#include "platform/system/messages.h"

#include <exception>

namespace platform {

QString GuardMessage(const QString &calculation, const QString &reason) {
  // Trailing full stops are dropped so the message ends with exactly one: the reason "zero
  // divisor." gives "Sight reduction could not be completed: zero divisor."
  QString r = reason.trimmed();
  while (r.endsWith('.')) r.chop(1);
  return QStringLiteral("%1 could not be completed: %2.").arg(calculation, r);
}

bool Guard(const QString &calculation, const std::function<void()> &computation, QWidget *parent) {
  QString reason;
  try {
    computation();
    return true;
  } catch (const numtext::ComputationFault &e) {
    reason = QString::fromUtf8(e.what());
  } catch (const std::exception &e) {
    reason = QString::fromUtf8(e.what());
  } catch (...) {
    reason = QStringLiteral("an unexpected fault");
  }
  // A fault whose what() is blank still gets a reason to show.
  if (reason.trimmed().isEmpty()) reason = QStringLiteral("an unexpected fault");
  // The box has OK only, and the false return tells the caller that the computation stopped early.
  MsgBox(GuardMessage(calculation, reason), MsgIcon::Exclamation, QString(), parent);
  return false;
}

}  // namespace platform
