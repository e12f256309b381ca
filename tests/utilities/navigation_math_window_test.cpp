// The navigation math window: converter, interpolation, angle and time addition, time of day
// and time zone as the student uses them.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/input/colours.h"
#include "support/zone_from_longitude.h"
#include "utilities/core/navigation_math.h"
#include "utilities/navigation_math_window.h"
#include "window_fixture.h"

using namespace wtest;
using utilities::Form15;
using utilities::ShadedBackColor;

using NavMathWindow = UtilityWindow<Form15>;

TEST_F(NavMathWindow, Opening) {
  EXPECT_EQ(w->windowTitle(), "Navigation Math");
  EXPECT_EQ(w->txtZD->text(), "+0");
  EXPECT_EQ(w->cboLo->currentText(), "W ");
  EXPECT_EQ(w->cboZDm1->currentText(), "00");
  EXPECT_TRUE(w->optAdd1->isChecked() && w->optAdd2->isChecked() && w->optAddTimes->isChecked() &&
              w->optAddToD->isChecked());
  EXPECT_EQ(w->txtResult->text(), "");
  EXPECT_EQ(w->txtU5->palette().color(QPalette::Base), ShadedBackColor());
  EXPECT_TRUE(w->txtU5->isReadOnly());
  EXPECT_FALSE(w->AngleConverted || w->TimeConverted);
}

TEST_F(NavMathWindow, ConverterAngleAndTime) {
  ASSERT_TRUE(typeInto(*w, "txtDegDMm", "1"));
  EXPECT_EQ(w->txtDecDegs->backColor(), ShadedBackColor());
  ASSERT_TRUE(typeInto(*w, "txtMinDMm", "30"));
  ASSERT_TRUE(typeInto(*w, "txtTimeHMS", "123456"));
  click(*w, "cmdConvert");
  EXPECT_EQ(w->txtDegDMS->text(), "1");
  EXPECT_EQ(w->txtMinDMS->text(), "30");
  EXPECT_EQ(w->txtSecDMS->text(), "00.00");
  EXPECT_EQ(w->txtDecDegs->text(), "1.50000");
  EXPECT_EQ(w->txtDecHours->text(), "12.58222");
  EXPECT_EQ(w->txtHourHMm->text(), "12");
  EXPECT_EQ(w->txtMinHMm->text(), "34.93333");
  EXPECT_TRUE(w->AngleConverted && w->TimeConverted);
  EXPECT_TRUE(w->txtDecDegs->isReadOnly() && w->txtSecDMS->isReadOnly());
  EXPECT_FALSE(w->txtDegDMm->isReadOnly());
  EXPECT_EQ(w->txtDegDMm->backColor(), platform::NormalBackColor());
  EXPECT_EQ(w->txtDecDegs->backColor(), ShadedBackColor());
  // A locked box takes no typing.
  typeKeys(*w, "txtDecDegs", "7");
  EXPECT_EQ(w->txtDecDegs->text(), "1.50000");

  // A new value in the typed format takes the converted angle off, the time stays; Convert
  // converts the new value.
  ASSERT_TRUE(typeInto(*w, "txtMinDMm", "45"));
  EXPECT_FALSE(w->AngleConverted);
  for (platform::InputBox *b : {w->txtDegDMS, w->txtMinDMS, w->txtSecDMS, w->txtDecDegs}) {
    EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
    EXPECT_TRUE(b->isReadOnly());
    EXPECT_EQ(b->backColor(), ShadedBackColor());
  }
  EXPECT_EQ(w->txtDegDMm->backColor(), platform::NormalBackColor());
  EXPECT_EQ(w->txtDecHours->text(), "12.58222");
  click(*w, "cmdConvert");
  EXPECT_EQ(w->txtDecDegs->text(), "1.75000");
  EXPECT_EQ(w->txtSecDMS->text(), "00.00");
  EXPECT_EQ(w->txtDecHours->text(), "12.58222");

  click(*w, "cmdClearConverter");
  for (platform::InputBox *b :
       {w->txtDegDMm, w->txtMinDMm, w->txtDegDMS, w->txtMinDMS, w->txtSecDMS, w->txtDecDegs,
        w->txtTimeHMS, w->txtHourHMm, w->txtMinHMm, w->txtDecHours}) {
    EXPECT_EQ(b->text(), "");
    EXPECT_FALSE(b->isReadOnly());
    EXPECT_EQ(b->backColor(), platform::NormalBackColor());
  }
  EXPECT_FALSE(w->AngleConverted || w->TimeConverted);
}

TEST_F(NavMathWindow, ConverterCarriesSixtyAndRefusesWhatTheBoxesCannotHold) {
  // Rounded seconds of 60 are carried: no box shows 60, and no message.
  ASSERT_TRUE(typeInto(*w, "txtDegDMm", "12"));
  ASSERT_TRUE(typeInto(*w, "txtMinDMm", "59.99999"));
  ASSERT_TRUE(typeInto(*w, "txtDecHours", "5.56662"));
  click(*w, "cmdConvert");
  EXPECT_EQ(w->txtDegDMS->text(), "13");
  EXPECT_EQ(w->txtMinDMS->text(), "00");
  EXPECT_EQ(w->txtSecDMS->text(), "00.00");
  EXPECT_EQ(w->txtDecDegs->text(), "13.00000");
  EXPECT_EQ(w->txtTimeHMS->text(), "053400");
  EXPECT_EQ(w->txtMinHMm->text(), "33.99720");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(w->txtSecDMS->backColor(), ShadedBackColor());

  // 999°59.99999' and 99.99999 h come to 1000° and 100 h: said, and nothing converted.
  ASSERT_TRUE(typeInto(*w, "txtDegDMm", "999"));
  ASSERT_TRUE(typeInto(*w, "txtDecHours", "99.99999"));
  click(*w, "cmdConvert");
  EXPECT_EQ(messages(), (QStringList{QString::fromUtf8(utilities::kAngleTooLargeMessage),
                                     QString::fromUtf8(utilities::kTimeTooLargeForBoxesMessage)}));
  for (platform::InputBox *b : {w->txtDegDMS, w->txtMinDMS, w->txtSecDMS, w->txtDecDegs,
                                w->txtTimeHMS, w->txtHourHMm, w->txtMinHMm}) {
    EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
    EXPECT_EQ(b->backColor(), ShadedBackColor()) << b->objectName().toStdString();
  }
  EXPECT_FALSE(w->AngleConverted || w->TimeConverted);
  // Mended, the same format converts.
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtDegDMm", "998"));
  ASSERT_TRUE(typeInto(*w, "txtDecHours", "1.99999"));
  click(*w, "cmdConvert");
  EXPECT_EQ(w->txtDegDMS->text(), "999");
  EXPECT_EQ(w->txtTimeHMS->text(), "020000");
  EXPECT_TRUE(messages().isEmpty());

  // Decimal degrees typed: degrees and minutes from the angle, seconds from those minutes.
  click(*w, "cmdClearConverter");
  ASSERT_TRUE(typeInto(*w, "txtDecDegs", "0.01"));
  click(*w, "cmdConvert");
  EXPECT_EQ(w->txtDegDMm->text(), "0");
  EXPECT_EQ(w->txtMinDMm->text(), ".60000");
  EXPECT_EQ(w->txtSecDMS->text(), "36.00");
  // A typed 60 is out of range as before.
  click(*w, "cmdClearConverter");
  ASSERT_TRUE(typeInto(*w, "txtMinDMS", "60"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(w->txtMinDMS->backColor(), platform::ErrorBackColor());
}

// Each access key of the window presses one control: no two captions share a letter, and
// Alt with each letter presses its own button and no other.
TEST_F(NavMathWindow, EachAccessKeyPressesOneButton) {
  QMap<QString, QAbstractButton *> byKey;
  const QList<QAbstractButton *> buttons = w->findChildren<QAbstractButton *>();
  for (QAbstractButton *b : buttons) {
    const QKeySequence key = QKeySequence::mnemonic(b->text());
    if (key.isEmpty()) continue;
    const QString letter = key.toString();
    EXPECT_FALSE(byKey.contains(letter)) << letter.toStdString() << ": " << b->text().toStdString()
                                         << " and " << byKey.value(letter)->text().toStdString();
    byKey.insert(letter, b);
  }
  // A caption with an access key moves the focus to its box: its letter is taken too.
  QStringList captionKeys;
  for (QLabel *l : w->findChildren<QLabel *>()) {
    const QKeySequence key = l->buddy() ? QKeySequence::mnemonic(l->text()) : QKeySequence();
    if (key.isEmpty()) continue;
    EXPECT_FALSE(byKey.contains(key.toString()) || captionKeys.contains(key.toString()))
        << l->text().toStdString();
    captionKeys << key.toString();
  }
  EXPECT_EQ(byKey.value("Alt+A"), w->cmdClearTimes);
  EXPECT_EQ(byKey.value("Alt+U"), w->cmdCalculateTimes);

  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
    QList<QSignalSpy *> spies;
    for (QAbstractButton *b : buttons) spies << new QSignalSpy(b, &QAbstractButton::clicked);
    QTest::keyClick(w->windowHandle(), QKeySequence(it.key())[0].key(), Qt::AltModifier);
    const qsizetype own = buttons.indexOf(it.value());
    EXPECT_TRUE(spies[own]->count() > 0 || spies[own]->wait(2000)) << it.key().toStdString();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
      if (i == own) continue;
      EXPECT_EQ(spies[i]->count(), 0) << buttons[i]->objectName().toStdString();
    }
    qDeleteAll(spies);
  }
}

TEST_F(NavMathWindow, AnIncompleteTimeHoldsTheFocus) {
  ASSERT_TRUE(typeInto(*w, "txtTimeHMS", "1234"));
  EXPECT_FALSE(moveFocus(*w, "txtHourHMm"));
  EXPECT_TRUE(messages().isEmpty());
  typeKeys(*w, "txtTimeHMS", "60");
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtHourHMm"));
}

TEST_F(NavMathWindow, Interpolation) {
  const std::pair<const char *, const char *> grid[] = {
      {"txtC1", "10"}, {"txtC2", "15"}, {"txtC3", "20"}, {"txtR1", "0"}, {"txtR2", "5"},
      {"txtR3", "10"}, {"txtK1", "1"},  {"txtK2", "5"},  {"txtK3", "3"}, {"txtK4", "7"}};
  for (const auto &[box, text] : grid) ASSERT_TRUE(typeInto(*w, box, text));
  click(*w, "cmdInterpolate");
  EXPECT_EQ(w->txtU1->text(), " 2");
  EXPECT_EQ(w->txtU2->text(), " 6");
  EXPECT_EQ(w->txtU3->text(), " 3");
  EXPECT_EQ(w->txtU4->text(), " 5");
  EXPECT_EQ(w->txtU5->text(), " 4");
  EXPECT_EQ(w->InterpolationMode, "Double");
  // A changed entry takes every result off; a refusal prints none.
  ASSERT_TRUE(typeInto(*w, "txtK4", "-3"));
  for (QLineEdit *u : {w->txtU1, w->txtU2, w->txtU3, w->txtU4, w->txtU5}) EXPECT_EQ(u->text(), "");
  click(*w, "cmdInterpolate");
  EXPECT_EQ(lastMessage(), "Check for incorrect K value(s).");
  for (QLineEdit *u : {w->txtU1, w->txtU2, w->txtU3, w->txtU4, w->txtU5}) EXPECT_EQ(u->text(), "");
  click(*w, "cmdClear");
  EXPECT_EQ(w->txtC1->text(), "");
  EXPECT_EQ(w->txtK4->text(), "");
}

// The student fills in the grid in the order the window's instruction names, with Tab between
// the values, and interpolates by the access key: each value lands in the box of its name, so the
// figures are those of the values clicked into their boxes, whether the keys come one by one or
// at once. Along the row the instruction skips K2: K3 is two Tabs after K1, and a value typed in
// K2 instead is a single interpolation down the column, short of its R values.
TEST_F(NavMathWindow, ValuesTypedWithTabInTheInstructionsOrderLandInTheirBoxes) {
  using Boxes = QMap<QString, QString>;
  struct Case {
    const char *name, *start, *keys;
    Boxes boxes;          // what each input box then holds (the others empty)
    const char *message;  // or the figures
    const char *u[5];     // U1 to U5
  };
  const Case cases[] = {
      {"double: C1, C2, C3, R1, R2, R3, K1, K2, K3, K4",
       "txtC1",
       "10\t12\t20\t0\t3\t10\t1\t5\t3\t7",
       {{"txtC1", "10"},
        {"txtC2", "12"},
        {"txtC3", "20"},
        {"txtR1", "0"},
        {"txtR2", "3"},
        {"txtR3", "10"},
        {"txtK1", "1"},
        {"txtK2", "5"},
        {"txtK3", "3"},
        {"txtK4", "7"}},
       "",
       {" 1.4", " 5.4", " 2.2", " 4.2", " 2.6"}},
      {"single down the column: R1, R2, R3, K1, K2",
       "txtR1",
       "0\t3\t10\t1\t5",
       {{"txtR1", "0"}, {"txtR2", "3"}, {"txtR3", "10"}, {"txtK1", "1"}, {"txtK2", "5"}},
       "",
       {"", "", " 2.2", "", ""}},
      {"single along the row: C1, C2, C3, K1, K3",
       "txtC1",
       "10\t12\t20\t\t\t\t1\t\t3",
       {{"txtC1", "10"}, {"txtC2", "12"}, {"txtC3", "20"}, {"txtK1", "1"}, {"txtK3", "3"}},
       "",
       {" 1.4", "", "", "", ""}},
      {"along the row, K3's value typed in K2",
       "txtC1",
       "10\t12\t20\t\t\t\t1\t3",
       {{"txtC1", "10"}, {"txtC2", "12"}, {"txtC3", "20"}, {"txtK1", "1"}, {"txtK2", "3"}},
       "Not enough data.",
       {"", "", "", "", ""}},
  };
  const char *inputs[] = {"txtC1", "txtC2", "txtC3", "txtR1", "txtR2",
                          "txtR3", "txtK1", "txtK2", "txtK3", "txtK4"};
  QLineEdit *const results[] = {w->txtU1, w->txtU2, w->txtU3, w->txtU4, w->txtU5};
  const auto check = [&](const Case &c) {
    for (const char *b : inputs) EXPECT_EQ(box(*w, b)->text(), c.boxes.value(b)) << b;
    EXPECT_EQ(messages(), *c.message ? QStringList{c.message} : QStringList{});
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(results[i]->text(), QString::fromLatin1(c.u[i])) << "U" << i + 1;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The values clicked into their boxes, then Interpolate.
    click(*w, "cmdClear");
    clearMessages();
    for (auto it = c.boxes.begin(); it != c.boxes.end(); ++it)
      ASSERT_TRUE(typeInto(*w, it.key().toLatin1().constData(), it.value()));
    click(*w, "cmdInterpolate");
    check(c);
    // The same values typed with Tab, Alt+I to interpolate.
    for (const bool atOnce : {false, true}) {
      SCOPED_TRACE(atOnce ? "at once" : "one by one");
      click(*w, "cmdClear");
      clearMessages();
      ASSERT_TRUE(moveFocus(*w, c.start));
      std::vector<Key> keys = KeysOf(c.keys);
      keys.push_back({Qt::Key_I, Qt::AltModifier});
      atOnce ? typeAtOnce(*w, keys) : typeOneByOne(*w, keys);
      processEvents();
      check(c);
    }
  }
}

TEST_F(NavMathWindow, AngleAddition) {
  ASSERT_TRUE(typeInto(*w, "txtDeg1", "10"));
  ASSERT_TRUE(typeInto(*w, "txtMin1", "20.5"));
  ASSERT_TRUE(typeInto(*w, "txtDeg2", "350"));
  ASSERT_TRUE(typeInto(*w, "txtMin2", "50"));
  EXPECT_EQ(w->txtResult->text(), QString::fromUtf8(" 1\u00B010.5'"));
  click(*w, "optSubtract1");
  EXPECT_EQ(w->txtResult->text(), QString::fromUtf8(" 19\u00B030.5'"));
  // Out of range is reported and still summed.
  ASSERT_TRUE(typeInto(*w, "txtMin3", "65"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(w->txtMin3->backColor(), platform::ErrorBackColor());
  EXPECT_EQ(w->txtResult->text(), QString::fromUtf8(" 20\u00B035.5'"));
  pressKey(*w, "txtMin3", Qt::Key_Backspace);
  click(*w, "cmdClearAddSubtract");
  EXPECT_EQ(w->txtResult->text(), "");
  EXPECT_EQ(w->txtDeg1->text(), "");
}

TEST_F(NavMathWindow, TimeAddition) {
  click(*w, "cmdCalculateTimes");
  EXPECT_EQ(w->txtCalcTime->text(), " 0 days 0 hours 0 minutes 0 seconds");
  ASSERT_TRUE(typeInto(*w, "txtH1", "1"));
  EXPECT_EQ(w->txtCalcTime->text(), "");
  click(*w, "optSubtractTimes");
  const std::pair<const char *, const char *> lower[] = {
      {"txtD2", "1"}, {"txtH2", "2"}, {"txtM2", "3"}, {"txtS2", "4"}};
  for (const auto &[box, text] : lower) ASSERT_TRUE(typeInto(*w, box, text));
  click(*w, "cmdCalculateTimes");
  EXPECT_EQ(w->txtCalcTime->text(), "- 1 day 1 hour 3 minutes 4 seconds");
  click(*w, "optAddTimes");
  EXPECT_EQ(w->txtCalcTime->text(), "");
  click(*w, "cmdClearTimes");
  EXPECT_EQ(w->txtS2->text(), "");
  EXPECT_TRUE(w->optAddTimes->isChecked());

  // The half second that carries the sum into its 24,856th day passes the limit: the message,
  // and no result.
  const std::pair<const char *, const char *> atTheLimit[] = {
      {"txtD1", "24855"}, {"txtH1", "23"}, {"txtM1", "59"}, {"txtS1", "59.5"}};
  for (const auto &[box, text] : atTheLimit) ASSERT_TRUE(typeInto(*w, box, text));
  clearMessages();
  click(*w, "cmdCalculateTimes");
  EXPECT_EQ(messages(), QStringList{QString::fromUtf8(utilities::kTimeTooLargeMessage)});
  EXPECT_EQ(w->txtCalcTime->text(), "");
  ASSERT_TRUE(typeInto(*w, "txtS1", "59.4"));
  click(*w, "cmdCalculateTimes");
  EXPECT_EQ(w->txtCalcTime->text(), " 24855 days 23 hours 59 minutes 59 seconds");
}

TEST_F(NavMathWindow, TimeOfDay) {
  ASSERT_TRUE(typeInto(*w, "txtTime1", "1200"));
  ASSERT_TRUE(typeInto(*w, "txtZDh1", "5"));
  ASSERT_TRUE(typeInto(*w, "txtIntD", "1"));
  ASSERT_TRUE(typeInto(*w, "txtIntH", "6"));
  ASSERT_TRUE(typeInto(*w, "txtZDh2", "-1"));
  click(*w, "cmdCalculateToD");
  EXPECT_EQ(w->txtTimeResult->text(), "0000");
  EXPECT_EQ(w->txtDays->text(), "+ 2 days");
  click(*w, "chkDST1");
  EXPECT_EQ(w->txtTimeResult->text(), "");
  EXPECT_EQ(w->txtDays->text(), "");

  ASSERT_TRUE(typeInto(*w, "txtZDh2", "-14"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtIntM"));
  ASSERT_TRUE(typeInto(*w, "txtZDh2", "-13"));
  EXPECT_TRUE(moveFocus(*w, "txtIntM"));

  ASSERT_TRUE(typeInto(*w, "txtTime1", "2460"));
  EXPECT_EQ(lastMessage(), "Out of Range");

  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtTime1", "0000"));
  click(*w, "cmdClearToD");
  EXPECT_EQ(w->txtTime1->text(), "");
  EXPECT_FALSE(w->chkDST1->isChecked());
  click(*w, "cmdCalculateToD");
  EXPECT_EQ(w->txtTimeResult->text(), "0000");
  EXPECT_EQ(w->txtDays->text(), "");
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(NavMathWindow, TimeZone) {
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "7"));
  ASSERT_TRUE(typeInto(*w, "txtLoMin", "30"));
  EXPECT_EQ(w->txtZD->text(), "+1");
  choose(*w, "cboLo", "E ");
  EXPECT_EQ(w->txtZD->text(), "-1");
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "180"));
  EXPECT_EQ(w->txtZD->text(), "-12");
  EXPECT_EQ(w->txtLoMin->text(), "");
  EXPECT_FALSE(w->txtLoMin->isEnabled());
  EXPECT_EQ(w->txtLoMin->backColor(), platform::LockedBackColor());
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "999"));  // three characters: 999 stops at the limit
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(w->txtZD->text(), "");  // no zone from a longitude out of range
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "179"));
  EXPECT_TRUE(w->txtLoMin->isEnabled());
  EXPECT_EQ(w->txtLoMin->backColor(), platform::NormalBackColor());
  click(*w, "cmdClearTZ");
  EXPECT_EQ(w->txtZD->text(), "");
  EXPECT_EQ(w->txtLoDeg->text(), "");
}

TEST_F(NavMathWindow, NoZoneIsWorkedFromALongitudeOutOfRange) {
  wtest::ExpectZoneFollowsLongitude(*w, "txtZD", false);
}
