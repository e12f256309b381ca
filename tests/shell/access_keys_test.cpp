// Every window of the program: each access key on screen belongs to one control, and Alt with
// its letter reaches that control alone, as the window opens and in the states that show more
// buttons.
#include "support/access_keys.h"
#include "platform/window/form.h"
#include "shell/help_topics.h"
#include "shell/help_window.h"
#include "support/each_window.h"
#include "support/program_test.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class AccessKeys : public wtest::ProgramTest {};

TEST_F(AccessKeys, EveryWindowAsItOpens) {
  wtest::ForEachWindow([](const QString &, platform::Form &w) {
    wtest::showForTest(w);
    wtest::ExpectOneControlForEachAccessKey(w, QStringLiteral("as it opens"));
  });
}

// A caption as shown, without the mark of its access key.
QString Plain(const QString &caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

// What the help says of the buttons' letters: `"Save for Fix" (Alt+S)`, `Law of Cosines (Alt+L)`,
// checked against the buttons of the windows each topic is about. A claim names the button
// whose caption, or the first words of it, come just before it ("Pub. 249" for
// "Pub. &249 Vol. 2 && 3"); where several buttons answer as well (three Clear buttons), one of
// them has the letter.
TEST_F(AccessKeys, TheHelpNamesEachButtonsOwnLetter) {
  const struct {
    const char *topic;
    QStringList windows;
  } kTopics[] = {{"txtHelpArcTime", {"Form10"}},    {"txtHelpAveraging", {"Form9"}},
                 {"txtHelpFavorites", {"Form7"}},   {"txtHelpLoCNASR", {"Form8", "Form11"}},
                 {"txtHelpMoBoard", {"Form20"}},    {"txtHelpSRF", {"Form1"}},
                 {"txtHelpTwoBearings", {"Form21"}}};
  const QRegularExpression claim(QStringLiteral("\\(Alt\\+([A-Z0-9])\\)"));
  int claims = 0;
  for (const auto &t : kTopics) {
    QList<QAbstractButton *> buttons;
    for (const QString &name : t.windows)
      buttons << platform::ShowForm(name).findChildren<QAbstractButton *>();
    const int topic = shell::HelpTopicIndex(QString::fromLatin1(t.topic));
    ASSERT_GE(topic, 0) << t.topic;
    const QString text = shell::HelpText(topic).simplified();
    for (auto m = claim.globalMatch(text); m.hasNext();) {
      const QRegularExpressionMatch c = m.next();
      ++claims;
      QString before = text.left(c.capturedStart()).trimmed();
      if (before.endsWith('"')) before.chop(1);
      qsizetype best = 0;
      QStringList keys;
      for (QAbstractButton *b : buttons) {
        const QString caption = Plain(b->text());
        qsizetype match = 0;
        for (qsizetype n = caption.size(); n >= 3 && !match; --n)
          if ((n == caption.size() || caption[n] == ' ') && before.endsWith(caption.left(n)))
            match = n;
        if (!match || match < best) continue;
        if (match > best) keys.clear();
        best = match;
        keys << QKeySequence::mnemonic(b->text()).toString();
      }
      const QString said = QStringLiteral("Alt+") + c.captured(1);
      EXPECT_TRUE(keys.contains(said))
          << t.topic << ": \"" << before.right(40).toStdString() << "\" " << said.toStdString()
          << ", the button's " << keys.join(", ").toStdString();
    }
  }
  EXPECT_GT(claims, 25);
}

// The controls that other states show (a reduction's buttons, a method's options) are built
// with the window: no two controls of a window share a letter, shown or hidden, so that none
// can meet on screen.
TEST_F(AccessKeys, NoTwoControlsOfAWindowShareALetter) {
  int hidden = 0;
  wtest::ForEachWindow([&](const QString &name, platform::Form &w) {
    wtest::showForTest(w);
    QMap<QString, QStringList> captions;
    for (QWidget *c : w.findChildren<QWidget *>()) {
      if (c->window() != &w) continue;
      const QString caption = wtest::AccessCaption(c);
      const QKeySequence key = QKeySequence::mnemonic(caption);
      if (key.isEmpty()) continue;
      hidden += !c->isVisibleTo(&w);
      captions[key.toString()] << caption;
    }
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
      EXPECT_EQ(it.value().size(), 1) << qPrintable(name) << " " << it.key().toStdString() << ": "
                                      << it.value().join(", ").toStdString();
  });
  EXPECT_GT(hidden, 5);  // the check reaches controls of other states
}

}  // namespace
