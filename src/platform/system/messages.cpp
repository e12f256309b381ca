#include "platform/system/messages.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSpacerItem>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

bool g_scripted = false;
// The real message boxes up now: a box can open while another is up (a queued call raising its
// own message), and the outer one is still up when the inner one ends.
int g_showing = 0;
MsgResponder g_responder;
QList<MsgRecord> g_recorded;

struct HeldMessage {
  int hold;
  QString text;
  QPointer<QWidget> parent;
};
QList<HeldMessage> g_held;
int g_holds = 0;

// Shows the held messages of `hold` (all of them when none is given), in the order held.
void ShowHeld(std::optional<int> hold) {
  QList<HeldMessage> due;
  for (auto it = g_held.begin(); it != g_held.end();) {
    if (hold && it->hold != *hold) {
      ++it;
      continue;
    }
    due.append(*it);
    it = g_held.erase(it);
  }
  for (const HeldMessage &m : due) MsgBox(m.text, MsgIcon::None, QString(), m.parent);
}

// The answer Escape gives to a question.
MsgAnswer EscapeAnswer(MsgKeys keys) {
  return keys == MsgKeys::EscapeCancels ? MsgAnswer::Cancel : MsgAnswer::No;
}

// Makes the window a box opened over active again once the box has closed, where no window
// is active: a window manager does, and with none the window's keys would still reach its focus
// child, moved by Tab with no focus change the input boxes see.
void ActivateOwnerAgain(const QPointer<QWidget> &owner) {
  if (owner && owner->isVisible() && !QApplication::activeWindow()) owner->activateWindow();
}

}  // namespace

QWidget *MessageOwner(QWidget *parent) {
  const auto inUse = [](QWidget *w) { return w && w->isVisible() && !w->isMinimized(); };
  QWidget *owner = parent ? parent->window() : nullptr;
  if (!inUse(owner)) owner = QApplication::activeWindow();
  return inUse(owner) ? owner : nullptr;
}

int TitleBarWidth(const QString &title) {
  // The window manager draws the title in a font of its own: the wider of the system's title
  // font and the program's, both bold, stands for it.
  int text = 0;
  for (QFont f : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font()}) {
    f.setBold(true);
    text = std::max(text, QFontMetrics(f).horizontalAdvance(title));
  }
  // The bar's icon and its minimise, maximise and close buttons, with the bar's margins.
  constexpr int kIcon = 24, kButton = 28, kMargins = 24;
  return text + kIcon + 3 * kButton + kMargins;
}

namespace {

// A scripted box: recorded, and answered by the test's responder (Ok, or Yes to a question, when
// it has none); a Cancel to a question whose Escape does not cancel is the answer Escape gives.
MsgAnswer ScriptedAnswer(const MsgRecord &shown) {
  g_recorded.append(shown);
  const bool question = shown.buttons == MsgButtons::YesNo;
  if (!g_responder) return question ? MsgAnswer::Yes : MsgAnswer::Ok;
  const MsgAnswer answer = g_responder(shown);
  return question && answer == MsgAnswer::Cancel ? EscapeAnswer(shown.keys) : answer;
}

QMessageBox::Icon BoxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The buttons of the box, and what Enter and Escape press.
void SetButtons(QMessageBox &box, MsgButtons buttons, MsgKeys keys) {
  const bool question = buttons == MsgButtons::YesNo;
  if (question && keys == MsgKeys::EscapeCancels) {
    // Escape and the box's own close button press Cancel, which the box shows.
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
  } else if (question) {
    // Escape and the close button answer No (the box's one button of the No role).
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(keys == MsgKeys::NoByDefault ? QMessageBox::No : QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
}

// The box sizes itself to its layout's least width when shown: a row of that width keeps the
// title whole. (Added last: setting the icon lays the box out anew.)
void KeepTitleWhole(QMessageBox &box) {
  auto *grid = qobject_cast<QGridLayout *>(box.layout());
  if (!grid) return;
  const QMargins m = grid->contentsMargins();
  grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()) - m.left() - m.right(), 0,
                                QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// On the heap, over its owner: should the owner go while the box is up, the box goes with it.
QMessageBox *BuildBox(const MsgRecord &shown) {
  auto *box = new QMessageBox(shown.owner);
  box->setWindowTitle(shown.title);
  box->setText(shown.text);
  box->setIcon(BoxIcon(shown.icon));
  SetButtons(*box, shown.buttons, shown.keys);
  KeepTitleWhole(*box);
  return box;
}

// Shows the box, modal, until it is answered, then deletes it and makes the window it opened
// over active again; the button it closed with, none when the box went with its owner.
std::optional<int> ShowUntilAnswered(QPointer<QMessageBox> box, const QPointer<QWidget> &owner) {
  int result = 0;
  {
    const QScopedValueRollback<int> showing(g_showing, g_showing + 1);
    result = box->exec();
  }
  const bool gone = !box;
  delete box.data();
  ActivateOwnerAgain(owner);
  if (gone) return std::nullopt;
  return result;
}

// The answer of the box's button. A box gone with its owner gave no answer: the work is kept,
// as Escape keeps it.
MsgAnswer AnswerOf(const MsgRecord &shown, std::optional<int> button) {
  if (shown.buttons != MsgButtons::YesNo) return MsgAnswer::Ok;
  if (!button || *button == QMessageBox::Cancel) return EscapeAnswer(shown.keys);
  return *button == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace

bool AreYouSure(QWidget *parent) {
  return MsgBox(QStringLiteral("Are you sure?"), MsgKeys::NoByDefault, MsgIcon::Question, QString(),
                parent) == MsgAnswer::Yes;
}

namespace {

// Shows the box (or answers it from the test's script) and returns the answer.
MsgAnswer ShowMessage(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                      QWidget *parent, MsgKeys keys) {
  ShowHeld(std::nullopt);
  const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
  const MsgRecord shown{text, caption, buttons, icon, keys, MessageOwner(parent)};
  if (g_scripted) return ScriptedAnswer(shown);
  return AnswerOf(shown, ShowUntilAnswered(BuildBox(shown), shown.owner));
}

}  // namespace

MsgAnswer MsgBox(const QString &text, MsgIcon icon, const QString &title, QWidget *parent) {
  // An OK box has no question for Enter and Escape to answer; its record keeps the keys field
  // at its first value.
  return ShowMessage(text, MsgButtons::Ok, icon, title, parent, MsgKeys::YesByDefault);
}

MsgAnswer MsgBox(const QString &text, MsgKeys keys, MsgIcon icon, const QString &title,
                 QWidget *parent) {
  return ShowMessage(text, MsgButtons::YesNo, icon, title, parent, keys);
}

bool MsgBoxShowing() { return g_showing > 0; }

int HoldMessages() { return ++g_holds; }

void HoldMessage(int hold, const QString &text, QWidget *parent) {
  g_held.append({hold, text, parent});
}

void ReleaseMessages(int hold) { ShowHeld(hold); }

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
