#include "shell/help_window.h"

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/units.h"
#include "shell/help_topics.h"
#include "shell/print_help_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace shell {

using platform::tw;

namespace {
constexpr int kRowTop[] = {0, 360, 720};
constexpr int kButtonHeight = 375;
}  // namespace

Form6::Form6() {
  platform::DesignWindow(*this, QStringLiteral("Zenobar Help"), 11415, 8625,
                         platform::Placement::Centred);

  const auto &topics = HelpTopics();
  for (int i = 0; i < kHelpTopicCount; ++i) {
    const HelpTopic &t = topics[i];
    QPushButton *b =
        platform::Button(this, QString::fromLatin1(t.button), QString::fromUtf8(t.caption), t.left,
                         kRowTop[t.row], t.width, kButtonHeight);
    b->setEnabled(HelpTextExists(i));  // a tool's topic waits for its text
    platform::OnCommand(b, [this, i] { SelectTopic(i); });
    buttons_[i] = b;

    // The texts lie one on another below the buttons; only the one in front shows.
    auto *e = new QPlainTextEdit(this);
    e->setObjectName(QString::fromLatin1(t.textBox));
    e->setGeometry(0, tw(1080), tw(11400), tw(7575));
    e->setReadOnly(true);
    e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(t.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setPlainText(ReflowedHelpText(HelpText(i)));
    e->hide();
    texts_[i] = e;
  }

  cmdPrint = platform::PrintButton(this, 11102, 0);
  platform::OnCommand(cmdPrint, [this] { cmdPrint_Click(); });
}

void Form6::Form_Load() { cmdHelpGeneral_Click(); }

void Form6::SelectTopic(int topic) {
  if (topic < 0 || topic >= kHelpTopicCount) return;
  const QString tahoma = QString::fromLatin1(platform::kTahoma);
  for (int i = 0; i < kHelpTopicCount; ++i)
    buttons_[i]->setFont(platform::WindowFont(tahoma, 8.25, i == topic));
  if (front_ == topic) return;
  texts_[topic]->show();
  texts_[topic]->raise();
  if (front_ >= 0) texts_[front_]->hide();
  front_ = topic;
}

// Opens the help-printing window; the help window itself is not printed.
void Form6::cmdPrint_Click() { platform::Show<frmPrintHelp>(); }

}  // namespace shell
