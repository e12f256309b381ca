// Message boxes: "OK" boxes and "Yes/No" questions. In the program they are modal QMessageBoxes;
// a test installs a scripted responder that records every message and gives the answers it set.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgAnswer { Ok, Yes, No };

struct MsgRecord {
  QString text;
  QString title;
  MsgButtons buttons;
  MsgIcon icon;
};

// Shows a message and returns the answer. The title defaults to the application's name.
MsgAnswer MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString(),
                 QWidget *parent = nullptr);

// True while a message box of ours is on the screen (focus handlers ignore the focus it takes).
bool MsgBoxShowing();

// Test support: from now on no box is shown; every message is recorded and answered by
// `answer` (by default Ok for OK boxes and Yes for questions).
using MsgResponder = std::function<MsgAnswer(const MsgRecord &)>;
void ScriptMessages(MsgResponder answer = {});
void StopScriptingMessages();
const QList<MsgRecord> &RecordedMessages();
QStringList RecordedMessageTexts();
void ClearRecordedMessages();

}  // namespace platform
