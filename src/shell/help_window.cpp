#include "shell/help_window.h"

#include "platform/icons/icons.h"
#include "platform/page/fonts.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "shell/help_topics.h"
#include "shell/print_help_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace shell {

namespace {

constexpr int kRowTop[] = {0, 360, 720};
constexpr int kButtonHeight = 375;
// The client area: wide enough for the longest rows of buttons (to 11425 twips) and the Print
// button (to 11412) to stand clear of the right edge, and as high as the texts reach (1080 +
// 7575). The texts span the window less one pixel.
constexpr int kWindowWidth = 11475;
constexpr int kWindowHeight = 8655;
constexpr int kTextTop = 1080;

}  // namespace

Form6::Form6() {
  platform::DesignWindow(*this, QStringLiteral("Zenobar Help"), kWindowWidth, kWindowHeight,
                         platform::Placement::Centred);
  buildControls();
  for (int i = 0; i < kHelpTopicCount; ++i)
    platform::OnCommand(buttons_[static_cast<std::size_t>(i)], [this, i] { SelectTopic(i); });
  platform::OnCommand(cmdPrint, [this] { cmdPrint_Click(); });
}

// Each topic's button, then its text: the texts lie one on another below the buttons.
const platform::Layout &Form6::layout() {
  static const platform::Layout table = [] {
    using platform::Kind, platform::Into, platform::IntoAt;
    platform::Layout rows;
    for (std::size_t i = 0; i < HelpTopics().size(); ++i) {
      const HelpTopic &t = HelpTopics()[i];
      rows.push_back({.kind = Kind::Button,
                      .name = t.button,
                      .into = IntoAt(&Form6::buttons_, i),
                      .left = t.left,
                      .top = kRowTop[t.row],
                      .width = t.width,
                      .height = kButtonHeight,
                      .text = t.caption});
      rows.push_back({.kind = Kind::TextPage,
                      .name = t.textBox,
                      .into = IntoAt(&Form6::texts_, i),
                      .left = 0,
                      .top = kTextTop,
                      .width = kWindowWidth - 15,
                      .height = kWindowHeight - kTextTop});
    }
    rows.push_back(
        {.kind = Kind::PrintButton, ZEN_NAMED(Form6, cmdPrint), .left = 11102, .top = 0});
    return rows;
  }();
  return table;
}

void Form6::buildControls() {
  platform::BuildLayout(*this, layout());
  for (int i = 0; i < kHelpTopicCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    buttons_[k]->setEnabled(HelpTextExists(i));  // a tool's topic waits for its text
    // A topic's text is selected by the mouse or the keys, and never scrolled across; only the
    // text in front shows. It is read only, and no stop of the tab chain, which runs through the
    // topic buttons in their rows and then Print: a click puts the focus in it.
    QPlainTextEdit *e = texts_[k];
    e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(HelpTopics()[k].scrollBar ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
    e->setPlainText(ReflowedHelpText(HelpText(i)));
    e->hide();
  }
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

#include "moc_help_window.cpp"
