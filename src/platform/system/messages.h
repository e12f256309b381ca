// Message boxes: "OK" boxes and "Yes/No" questions. In the program they are modal QMessageBoxes;
// a test installs a scripted responder that records every message and gives the answers it set.
//
// A question says what its keys answer (MsgKeys): Enter presses its default button, and Escape
// (or the box's own close button) gives the answer that keeps the student's work. A question whose
// Yes throws work away (typing, a place of the list, the rows of a table) has No as its default,
// and Yes is given only by its access key, by Tab to it and Space, or by a click; a question where
// No throws it away ("Save ...?" on closing) shows a third button, Cancel, which gives neither
// answer: Escape and the box's close button press it.
//
// A box opens over the window the student is using: the window of the control that raised it
// when it is given and on the screen, else the active window. It is wide enough for its title
// to show whole in the window manager's title bar, beside the bar's icon and buttons.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace platform {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// What Enter and Escape answer in a Yes/No question.
enum class MsgKeys {
  YesByDefault,   // Enter Yes, Escape No: neither answer loses anything, Yes goes on with the
                  // command and No stops it with the typing kept ("Is Time2 on the day after
                  // Time1?")
  NoByDefault,    // Enter No, Escape No: Yes throws work away ("Close without saving?", "Are
                  // you sure?" before a Remove or a Clear)
  EscapeCancels,  // Yes, No and Cancel shown; Enter Yes, Escape Cancel: No throws typing away
                  // ("Save?")
};

struct MsgRecord {
  QString text;
  QString title;
  MsgButtons buttons;
  MsgIcon icon;
  MsgKeys keys;
  QPointer<QWidget> owner;  // the window the box opens over (none when no window is in use)
};

// An "OK" box: shows the message and returns MsgAnswer::Ok once it is closed. The title defaults
// to the application's name; `parent` is a control (or window) of the window that raises the
// message.
MsgAnswer MsgBox(const QString &text, MsgIcon icon = MsgIcon::None,
                 const QString &title = QString(), QWidget *parent = nullptr);
// A Yes/No question, and its answer. Every question names what Enter and Escape answer (`keys`):
// none takes a Yes on Enter unless its caller says so. Cancel is answered only under
// MsgKeys::EscapeCancels.
MsgAnswer MsgBox(const QString &text, MsgKeys keys, MsgIcon icon = MsgIcon::None,
                 const QString &title = QString(), QWidget *parent = nullptr);

// The question "Are you sure?", with the question icon, before a command throws away what it
// names (a place of the list, the table's rows): true when the student answers Yes. Yes loses
// that work, so Enter and Escape answer No (MsgKeys::NoByDefault).
bool AreYouSure(QWidget *parent = nullptr);

// Messages held back while the steps that raised them go on: an input box's "Out of Range" waits
// for the window's own calls of the change, which clear the page of the refused value. A held
// message is shown when its hold is released, or just before any other message shown meanwhile,
// so the messages keep the order they were raised in. Holds nest; each releases only its own.
// HoldMessages opens a hold and returns it; HoldMessage holds an "OK" box without an icon.
int HoldMessages();
void HoldMessage(int hold, const QString &text, QWidget *parent);
void ReleaseMessages(int hold);

// The window a message raised by `parent` (a control, a window, or none) opens over: the
// parent's window while it is on the screen and not minimised, else the active window; nullptr
// when no window of the program is in use.
QWidget *MessageOwner(QWidget *parent);

// The least width, in pixels, of a window whose title bar shows `title` whole: the title in
// the title bar's font (the system's title font or the program's, whichever is wider, in bold)
// and room for the bar's icon and its three buttons.
int TitleBarWidth(const QString &title);

// True while a message box of ours is on the screen (focus handlers ignore the focus it takes).
bool MsgBoxShowing();

// Test support: from now on no box is shown; every message is recorded and answered by
// `answer` (by default Ok for OK boxes and Yes for questions; a Cancel given to a question whose
// Escape does not cancel is taken as the No that Escape gives there).
using MsgResponder = std::function<MsgAnswer(const MsgRecord &)>;
void ScriptMessages(MsgResponder answer = {});
void StopScriptingMessages();
const QList<MsgRecord> &RecordedMessages();
QStringList RecordedMessageTexts();
void ClearRecordedMessages();

}  // namespace platform
