#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

bool g_scripted = false;
bool g_showing = false;
MsgResponder g_responder;
QList<MsgRecord> g_recorded;

}  // namespace

MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                 QWidget *parent) {
  const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
  if (g_scripted) {
    MsgRecord r{text, caption, buttons, icon};
    g_recorded.append(r);
    if (g_responder) return g_responder(r);
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
  }
  QMessageBox box(parent);
  box.setWindowTitle(caption);
  box.setText(text);
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  g_showing = true;
  const int r = box.exec();
  g_showing = false;
  if (buttons == MsgButtons::YesNo) return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
  return MsgAnswer::Ok;
}

bool MsgBoxShowing() { return g_showing; }

void ScriptMessages(MsgResponder answer) {
  g_scripted = true;
  g_responder = std::move(answer);
  g_recorded.clear();
}

void StopScriptingMessages() {
  g_scripted = false;
  g_responder = {};
}

const QList<MsgRecord> &RecordedMessages() { return g_recorded; }

QStringList RecordedMessageTexts() {
  QStringList out;
  for (const auto &r : g_recorded) out << r.text;
  return out;
}

void ClearRecordedMessages() { g_recorded.clear(); }

}  // namespace platform
