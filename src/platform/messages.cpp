#include "platform/messages.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

namespace platform {
namespace {

bool g_scripted = false;
bool g_showing = false;
MsgResponder g_responder;
QList<MsgRecord> g_recorded;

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

MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                 QWidget *parent, MsgKeys keys) {
  const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
  QWidget *owner = MessageOwner(parent);
  const bool question = buttons == MsgButtons::YesNo;
  if (g_scripted) {
    MsgRecord r{text, caption, buttons, icon, keys, owner};
    g_recorded.append(r);
    if (!g_responder) return question ? MsgAnswer::Yes : MsgAnswer::Ok;
    const MsgAnswer answer = g_responder(r);
    return question && answer == MsgAnswer::Cancel ? EscapeAnswer(keys) : answer;
  }
  // On the heap: should its owner go while the box is up, the box goes with it.
  QPointer<QMessageBox> box = new QMessageBox(owner);
  box->setWindowTitle(caption);
  box->setText(text);
  switch (icon) {
    case MsgIcon::None: box->setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
  }
  if (question && keys == MsgKeys::EscapeCancels) {
    // Escape and the box's own close button press Cancel, which the box shows.
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::Cancel);
  } else if (question) {
    // Escape and the close button answer No (the box's one button of the No role).
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(keys == MsgKeys::NoByDefault ? QMessageBox::No : QMessageBox::Yes);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
  }
  // The box sizes itself to its layout's least width when shown: a row of that width keeps the
  // title whole. (Added last: setting the icon lays the box out anew.)
  if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
    const QMargins m = grid->contentsMargins();
    grid->addItem(new QSpacerItem(TitleBarWidth(caption) - m.left() - m.right(), 0,
                                  QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  const QPointer<QWidget> ownerAlive(owner);
  g_showing = true;
  const int r = box->exec();
  g_showing = false;
  // A box gone with its owner gave no answer: the work is kept, as Escape keeps it.
  const bool cancelled = !box || r == QMessageBox::Cancel;
  delete box.data();
  ActivateOwnerAgain(ownerAlive);
  if (!question) return MsgAnswer::Ok;
  if (cancelled) return EscapeAnswer(keys);
  return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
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
