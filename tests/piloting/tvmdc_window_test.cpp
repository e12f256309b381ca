// The TVMDC window as the student uses it: the left section recomputed at every key, the
// corrected variation, and the deviation from the small table.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>

#include "piloting/deviation_window.h"
#include "piloting/tvmdc_window.h"
#include "piloting_fixture.h"
#include "support/real_boxes.h"

using namespace wtest;
using piloting::Form17;
using piloting::Form26;

namespace {

// The message for a table row holding 999 as its magnetic heading.
QString RowOutOfRange(int compass) {
  return QStringLiteral(
             "The deviation table's row for compass %1 (999) holds a magnetic heading out of "
             "range (0 to 359): no deviation is worked from it.\nCorrect the row in the table.")
      .arg(compass);
}

class TvmdcWindow : public PilotingWindows {
 protected:
  void SetUp() override {
    PilotingWindows::SetUp();
    w = &showWindow<Form17>();
  }
  // True, Variation, Magnetic, Deviation, Compass as shown.
  QStringList row() const {
    return {text(*w, "txtTrue"), text(*w, "txtVariation"), text(*w, "txtMagnetic"),
            text(*w, "txtDeviation"), text(*w, "txtCompass")};
  }
  // Ticks the table box with the worked table in the file, and comes back to this window.
  void TickWithWorkedTable() {
    ASSERT_TRUE(writeFile("358\r\n42\r\n88\r\n135\r\n182\r\n228\r\n272\r\n316\r\n"));
    click(*w, "chkDev");
    ASSERT_NE(platform::IfOpen<Form26>(), nullptr);
    showForTest(*w);
  }
  // Empties a box of the left section (focus, whole text selected, Backspace) and types `keys`:
  // a box that is full takes no digit, even over a selection.
  bool retype(const char *name, const QString &keys) {
    if (!typeInto(*w, name, QString())) return false;
    pressKey(*w, name, Qt::Key_Backspace);
    typeKeys(*w, name, keys);
    return true;
  }
  Form17 *w = nullptr;
};

TEST_F(TvmdcWindow, EveryDigitRecomputesTheHeadings) {
  EXPECT_EQ(w->windowTitle(), "TVMDC");
  EXPECT_EQ(row(), QStringList({"", "", "", "", ""}));
  EXPECT_TRUE(find<QRadioButton>(*w, "optDown")->isChecked());
  const char *const expected[] = {"002", "024", "245"};
  ASSERT_TRUE(moveFocus(*w, "txtTrue"));
  for (int i = 0; i < 3; ++i) {
    typeKeys(*w, "txtTrue", QString::number(QStringLiteral("245").at(i).digitValue()));
    EXPECT_EQ(text(*w, "txtMagnetic"), expected[i]);
    EXPECT_EQ(text(*w, "txtCompass"), expected[i]);
  }
  // Backspace and Delete recompute from the shortened text.
  pressKey(*w, "txtTrue", Qt::Key_Backspace);
  EXPECT_EQ(row(), QStringList({"24", "", "024", "", "024"}));
  pressKey(*w, "txtTrue", Qt::Key_Home);
  pressKey(*w, "txtTrue", Qt::Key_Delete);
  EXPECT_EQ(row(), QStringList({"4", "", "004", "", "004"}));
}

TEST_F(TvmdcWindow, VariationAndDeviationCarryDownAndUp) {
  ASSERT_TRUE(retype("txtTrue", "350"));
  ASSERT_TRUE(retype("txtVariation", "15"));
  EXPECT_EQ(text(*w, "txtMagnetic"), "005");
  choose(*w, "cboD", "E ");
  ASSERT_TRUE(retype("txtDeviation", "3"));
  EXPECT_EQ(row(), QStringList({"350", "15", "005", "3", "002"}));

  click(*w, "cmdClear");
  EXPECT_EQ(row(), QStringList({"", "", "", "", ""}));
  ASSERT_TRUE(retype("txtTrue", "10"));
  choose(*w, "cboV", "E ");
  ASSERT_TRUE(retype("txtVariation", "20"));
  EXPECT_EQ(text(*w, "txtMagnetic"), "350");

  // From Magnetic and from Compass.
  click(*w, "cmdClear");
  choose(*w, "cboV", "W ");
  choose(*w, "cboD", "W ");
  ASSERT_TRUE(retype("txtVariation", "10"));
  ASSERT_TRUE(retype("txtMagnetic", "110"));
  EXPECT_EQ(text(*w, "txtTrue"), "100");
  choose(*w, "cboD", "E ");
  ASSERT_TRUE(retype("txtDeviation", "5"));
  ASSERT_TRUE(retype("txtCompass", "100"));
  EXPECT_EQ(row(), QStringList({"095", "10", "105", "5", "100"}));

  // Up: a variation change keeps Magnetic and moves True; a deviation change keeps Compass.
  click(*w, "optUp");
  ASSERT_TRUE(retype("txtVariation", "12"));
  EXPECT_EQ(row(), QStringList({"093", "12", "105", "5", "100"}));
  ASSERT_TRUE(retype("txtDeviation", "2"));
  EXPECT_EQ(row(), QStringList({"090", "12", "102", "2", "100"}));
}

TEST_F(TvmdcWindow, ZeroMagnitudesWrittenBackEmptyTheirBoxes) {
  ASSERT_TRUE(retype("txtTrue", "100"));
  ASSERT_TRUE(retype("txtDeviation", "4"));
  EXPECT_EQ(text(*w, "txtVariation"), "");  // "###" of 0
  ASSERT_TRUE(retype("txtVariation", "0"));
  // The variation change wrote the deviation back: 4 stays, and 0 would be emptied.
  EXPECT_EQ(text(*w, "txtDeviation"), "4");
  ASSERT_TRUE(retype("txtDeviation", "0"));
  ASSERT_TRUE(retype("txtVariation", "3"));
  EXPECT_EQ(text(*w, "txtDeviation"), "");
}

// Every computation reads the value the box shows: a digit typed over a selection replaces it,
// also in a full box.
TEST_F(TvmdcWindow, TypingOverASelectionReplacesIt) {
  ASSERT_TRUE(typeInto(*w, "txtVariation", "5"));
  ASSERT_TRUE(typeInto(*w, "txtVariation", "7"));  // typed over the selected 5
  EXPECT_EQ(text(*w, "txtVariation"), "7");
  EXPECT_FLOAT_EQ(w->Values().Variation, 7);
  ASSERT_TRUE(typeInto(*w, "txtTrue", "005"));
  EXPECT_EQ(text(*w, "txtMagnetic"), "012");
  ASSERT_TRUE(typeInto(*w, "txtTrue", "5"));  // over the selected 005
  EXPECT_EQ(row(), QStringList({"5", "7", "012", "", "012"}));

  platform::ResetBeepCount();
  ASSERT_TRUE(retype("txtTrue", "1234a."));
  EXPECT_EQ(text(*w, "txtTrue"), "123");
  ASSERT_TRUE(retype("txtVariation", "123"));
  EXPECT_EQ(text(*w, "txtVariation"), "12");
  ASSERT_TRUE(retype("txtDeviation", "12"));
  EXPECT_EQ(text(*w, "txtDeviation"), "1");
  EXPECT_EQ(platform::BeepCount(), 0);  // refused without a beep

  // A full box with its whole text selected takes the digit in place of the text; in one whose
  // caret stands at the end it is refused.
  ASSERT_TRUE(retype("txtTrue", "245"));
  typeKeys(*w, "txtTrue", "6");
  EXPECT_EQ(text(*w, "txtTrue"), "245");
  ASSERT_TRUE(typeInto(*w, "txtTrue", "3"));
  EXPECT_EQ(text(*w, "txtTrue"), "3");
  EXPECT_EQ(row(), QStringList({"3", "12", "015", "1", "016"}));
  // A text pasted from the box's menu is taken as typed.
  QApplication::clipboard()->setText("200");
  box(*w, "txtTrue")->selectAll();
  box(*w, "txtTrue")->paste();
  EXPECT_EQ(row(), QStringList({"200", "12", "212", "1", "213"}));
  // Moving the caret and Delete recompute from the text too.
  ASSERT_TRUE(retype("txtCompass", "100"));
  pressKey(*w, "txtCompass", Qt::Key_Home);
  pressKey(*w, "txtCompass", Qt::Key_Delete);
  EXPECT_EQ(row(), QStringList({"347", "12", "359", "1", "00"}));
}

// The standard editing keys work in the five boxes as in every box: Ctrl+A selects the whole
// text for the next digit to replace; Ctrl+V and Shift+Insert paste through the box's filter;
// Ctrl+C, Ctrl+X and Ctrl+Z copy, cut and undo. What a paste, a cut or an undo changes the other
// boxes follow, as they follow a typed digit.
TEST_F(TvmdcWindow, EditingKeysWorkAndTheOtherBoxesFollow) {
  ASSERT_TRUE(retype("txtTrue", "245"));
  pressKey(*w, "txtTrue", Qt::Key_A, Qt::ControlModifier);
  typeKeys(*w, "txtTrue", "3");
  EXPECT_EQ(text(*w, "txtTrue"), "3");
  EXPECT_EQ(text(*w, "txtMagnetic"), "003");
  ASSERT_TRUE(retype("txtVariation", "7"));
  pressKey(*w, "txtVariation", Qt::Key_A, Qt::ControlModifier);
  typeKeys(*w, "txtVariation", "5");
  // The variation carried down rewrites True in its three digits.
  EXPECT_EQ(row(), QStringList({"003", "5", "008", "", "008"}));
  EXPECT_FLOAT_EQ(w->Values().Variation, 5);

  // Copy; a paste over the whole text of another box.
  pressKey(*w, "txtVariation", Qt::Key_A, Qt::ControlModifier);
  pressKey(*w, "txtVariation", Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "5");
  QApplication::clipboard()->setText("120");
  ASSERT_TRUE(moveFocus(*w, "txtTrue"));
  pressKey(*w, "txtTrue", Qt::Key_A, Qt::ControlModifier);
  pressKey(*w, "txtTrue", Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(row(), QStringList({"120", "5", "125", "", "125"}));
  EXPECT_FLOAT_EQ(w->Values().True, 120);
  // The undo brings back the True before the paste, and the others with it.
  pressKey(*w, "txtTrue", Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(row(), QStringList({"003", "5", "008", "", "008"}));
  EXPECT_FLOAT_EQ(w->Values().True, 3);
  // A paste the filter refuses changes nothing, without a beep; one that fits is taken.
  platform::ResetBeepCount();
  QApplication::clipboard()->setText("1a");
  pressKey(*w, "txtTrue", Qt::Key_A, Qt::ControlModifier);
  pressKey(*w, "txtTrue", Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(row(), QStringList({"003", "5", "008", "", "008"}));
  EXPECT_EQ(platform::BeepCount(), 0);
  QApplication::clipboard()->setText("32");
  pressKey(*w, "txtTrue", Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(row(), QStringList({"32", "5", "037", "", "037"}));
  // A cut empties the selection, as Backspace would.
  pressKey(*w, "txtVariation", Qt::Key_A, Qt::ControlModifier);
  pressKey(*w, "txtVariation", Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "5");
  EXPECT_EQ(row(), QStringList({"032", "", "032", "", "032"}));
}

// A heading above 359 is reported once, by its own box, and is not carried into the other
// boxes: what would follow from it is emptied, and comes back once the heading is in range.
TEST_F(TvmdcWindow, AHeadingAbove359IsReportedAndNotCarried) {
  ASSERT_TRUE(retype("txtVariation", "7"));
  choose(*w, "cboD", "E ");
  ASSERT_TRUE(retype("txtDeviation", "3"));
  struct Case {
    const char *box, *typed;
    QStringList refused, mended;  // the row with the heading out of range, then one digit off
  };
  const Case cases[] = {
      {"txtTrue", "999", {"999", "7", "", "3", ""}, {"99", "7", "106", "3", "103"}},
      {"txtTrue", "400", {"400", "7", "", "3", ""}, {"40", "7", "047", "3", "044"}},
      {"txtMagnetic", "999", {"", "7", "999", "3", ""}, {"092", "7", "99", "3", "096"}},
      {"txtCompass", "999", {"", "7", "", "3", "999"}, {"095", "7", "102", "3", "99"}},
      // At the bound: 360 is the first heading out.
      {"txtTrue", "360", {"360", "7", "", "3", ""}, {"36", "7", "043", "3", "040"}},
      {"txtMagnetic", "360", {"", "7", "360", "3", ""}, {"029", "7", "36", "3", "033"}},
      {"txtCompass", "360", {"", "7", "", "3", "360"}, {"032", "7", "039", "3", "36"}},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(retype(c.box, QString()));
    clearMessages();
    typeKeys(*w, c.box, QString::fromLatin1(c.typed));
    EXPECT_EQ(messages().count("Out of Range"), 1) << c.box << " " << c.typed;
    EXPECT_EQ(messages().size(), 1) << c.box;
    EXPECT_EQ(back(*w, c.box), platform::ErrorBackColor()) << c.box;
    EXPECT_EQ(row(), c.refused) << c.box << " " << c.typed;
    EXPECT_FALSE(moveFocus(*w, "txtVariation")) << c.box;
    pressKey(*w, c.box, Qt::Key_Backspace);
    EXPECT_EQ(back(*w, c.box), platform::NormalBackColor()) << c.box;
    EXPECT_EQ(row(), c.mended) << c.box << " " << c.typed;
    EXPECT_EQ(messages().size(), 1) << c.box;
  }
}

// With the table, a heading out of range gives no deviation and nothing that would follow.
TEST_F(TvmdcWindow, WithTheTableAHeadingAbove359IsNotCarried) {
  TickWithWorkedTable();
  ASSERT_TRUE(retype("txtVariation", "5"));
  ASSERT_TRUE(retype("txtTrue", "315"));
  EXPECT_EQ(row(), QStringList({"315", "5", "320", "1", "319"}));
  clearMessages();
  ASSERT_TRUE(retype("txtTrue", "999"));
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(row(), QStringList({"999", "5", "", "", ""}));
  pressKey(*w, "txtTrue", Qt::Key_Backspace);
  EXPECT_EQ(text(*w, "txtMagnetic"), "104");
  EXPECT_FALSE(text(*w, "txtCompass").isEmpty());
  EXPECT_FALSE(text(*w, "txtDeviation").isEmpty());

  click(*w, "cmdClear");
  ASSERT_TRUE(retype("txtVariation", "5"));
  ASSERT_TRUE(retype("txtMagnetic", "65"));
  EXPECT_EQ(row(), QStringList({"060", "5", "65", "3", "068"}));
  clearMessages();
  ASSERT_TRUE(retype("txtMagnetic", "400"));
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(row(), QStringList({"", "5", "400", "", ""}));
}

// No figure is worked from a heading refused or emptied: what would follow from it stays empty,
// also after a variation or deviation change, and the five boxes never disagree. Each case starts
// from a cleared window with a variation of 10 W and a deviation of 5 E, sets the direction, types
// 40 into a heading, then 400 (refused), empties the heading, and then clicks into the variation
// or deviation box and types over the text the click selects.
TEST_F(TvmdcWindow, NothingIsWorkedFromARefusedOrEmptiedHeading) {
  struct Case {
    const char *direction, *heading;
    const char *changed, *value;  // the variation or deviation box, its new value
    QStringList typed, refused;   // the row with the heading 40, then 400
    QStringList after;            // the row after the change
  };
  const Case cases[] = {
      {"optUp",
       "txtTrue",
       "txtVariation",
       "20",
       {"40", "10", "050", "5", "045"},
       {"400", "10", "", "5", ""},
       {"", "20", "", "5", ""}},
      {"optDown",
       "txtTrue",
       "txtVariation",
       "20",
       {"40", "10", "050", "5", "045"},
       {"400", "10", "", "5", ""},
       {"", "20", "", "5", ""}},
      {"optDown",
       "txtCompass",
       "txtVariation",
       "20",
       {"035", "10", "045", "5", "40"},
       {"", "10", "", "5", "400"},
       {"", "20", "", "5", ""}},
      {"optDown",
       "txtCompass",
       "txtDeviation",
       "3",
       {"035", "10", "045", "5", "40"},
       {"", "10", "", "5", "400"},
       {"", "10", "", "3", ""}},
      {"optUp",
       "txtTrue",
       "txtDeviation",
       "3",
       {"40", "10", "050", "5", "045"},
       {"400", "10", "", "5", ""},
       {"", "10", "", "3", ""}},
      {"optUp",
       "txtMagnetic",
       "txtDeviation",
       "3",
       {"030", "10", "40", "5", "035"},
       {"", "10", "400", "5", ""},
       {"", "10", "", "3", ""}},
  };
  for (const Case &c : cases) {
    click(*w, "cmdClear");
    click(*w, "optDown");
    ASSERT_TRUE(retype("txtVariation", "10"));
    choose(*w, "cboD", "E ");
    ASSERT_TRUE(retype("txtDeviation", "5"));
    click(*w, c.direction);
    ASSERT_TRUE(retype(c.heading, QStringLiteral("40")));
    EXPECT_EQ(row(), c.typed) << c.direction << " " << c.heading;
    ASSERT_TRUE(retype(c.heading, QStringLiteral("400")));
    EXPECT_EQ(row(), c.refused) << c.direction << " " << c.heading;
    pressKey(*w, c.heading, Qt::Key_Backspace);
    pressKey(*w, c.heading, Qt::Key_Backspace);
    pressKey(*w, c.heading, Qt::Key_Backspace);
    // Emptied, the heading gives nothing either.
    EXPECT_EQ(row(), QStringList({"", "10", "", "5", ""})) << c.direction << " " << c.heading;
    QTest::mouseClick(box(*w, c.changed), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(focused(), box(*w, c.changed));
    typeKeys(*w, c.changed, QString::fromLatin1(c.value));
    EXPECT_EQ(row(), c.after) << c.direction << " " << c.heading << " " << c.changed;
  }
}

TEST_F(TvmdcWindow, EveryListTextReadsAsWhatItNames) {
  auto *change = find<QComboBox>(*w, "cboIncDec");
  ASSERT_EQ(change->count(), 2);
  EXPECT_EQ(piloting::ParseAnnualChange(change->itemText(0).toStdString()),
            piloting::AnnualChange::Increasing);
  EXPECT_EQ(piloting::ParseAnnualChange(change->itemText(1).toStdString()),
            piloting::AnnualChange::Decreasing);
  for (const char *unknown : {"", "decreasing", "Decreasing "})
    EXPECT_THROW(piloting::ParseAnnualChange(unknown), std::invalid_argument) << unknown;
  for (const char *list : {"cboV", "cboD", "cboCV"}) {
    auto *sides = find<QComboBox>(*w, list);
    for (int i = 0; i < sides->count(); ++i)
      EXPECT_NO_THROW(numtext::ParseHemisphere(sides->itemText(i).toStdString())) << list;
  }
}

TEST_F(TvmdcWindow, CorrectedVariationFollowsEveryChange) {
  EXPECT_EQ(text(*w, "txtYI"), "2026");
  EXPECT_EQ(text(*w, "txtCorrVar"), " 0");
  EXPECT_EQ(text(*w, "txtEW"), "W ");
  ASSERT_TRUE(typeInto(*w, "txtCVDeg", "12"));
  ASSERT_TRUE(typeInto(*w, "txtCVMin", "30"));
  ASSERT_TRUE(typeInto(*w, "txtCY", "2000"));
  ASSERT_TRUE(typeInto(*w, "txtChange", "8"));
  choose(*w, "cboIncDec", "Decreasing");
  EXPECT_EQ(text(*w, "txtCorrVar"), " 9");
  EXPECT_EQ(text(*w, "txtEW"), "W ");

  ASSERT_TRUE(typeInto(*w, "txtCVDeg", "0"));
  choose(*w, "cboCV", "E ");
  ASSERT_TRUE(typeInto(*w, "txtChange", "5"));
  EXPECT_EQ(text(*w, "txtCorrVar"), " 2");
  EXPECT_EQ(text(*w, "txtEW"), "W");

  ASSERT_TRUE(typeInto(*w, "txtCVMin", "0"));
  ASSERT_TRUE(typeInto(*w, "txtCY", "1000"));
  ASSERT_TRUE(typeInto(*w, "txtYI", "9999"));
  ASSERT_TRUE(typeInto(*w, "txtChange", "59"));
  choose(*w, "cboIncDec", "Increasing");
  EXPECT_EQ(text(*w, "txtCorrVar"), " 8849");
  EXPECT_EQ(find<QLineEdit>(*w, "txtCorrVar")->palette().color(QPalette::Base),
            QColor(255, 200, 0));

  ASSERT_TRUE(typeInto(*w, "txtChange", "60"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  // An annual change too large for the rule: no result, and no failure.
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtChange", "99999"));
  EXPECT_EQ(text(*w, "txtCorrVar"), "");
  EXPECT_EQ(messages().size(), 4);  // at 99, 999, 9999 and 99999
  EXPECT_EQ(messages().count("Out of Range"), 4);

  // The left section's Clear leaves the chart data alone.
  click(*w, "cmdClear");
  EXPECT_EQ(text(*w, "txtChange"), "99999");
}

TEST_F(TvmdcWindow, WithTheTableTheDeviationIsInterpolated) {
  ASSERT_TRUE(retype("txtTrue", "100"));
  ASSERT_TRUE(retype("txtVariation", "2"));
  TickWithWorkedTable();
  // Ticked with True and Variation typed: Magnetic 102, then Deviation and Compass from it.
  EXPECT_EQ(row(), QStringList({"100", "2", "102", "1", "103"}));
  EXPECT_EQ(find<QComboBox>(*w, "cboD")->currentText(), "W ");
  EXPECT_FALSE(find<QComboBox>(*w, "cboD")->isEnabled());
  EXPECT_FALSE(box(*w, "txtDeviation")->isEnabled());

  // Compass typed: deviation and magnetic from the table, True through the variation.
  click(*w, "cmdClear");
  EXPECT_EQ(row(), QStringList({"", "", "", "", ""}));
  ASSERT_TRUE(retype("txtCompass", "100"));
  EXPECT_EQ(row(), QStringList({"098", "", "098", "2", "100"}));
  // Then Magnetic typed: the whole chain follows it.
  ASSERT_TRUE(retype("txtMagnetic", "205"));
  EXPECT_EQ(row(), QStringList({"205", "", "205", "3", "202"}));
  EXPECT_EQ(find<QComboBox>(*w, "cboD")->currentText(), "E ");
  ASSERT_TRUE(retype("txtMagnetic", "359"));
  EXPECT_EQ(text(*w, "txtCompass"), "001");
  click(*w, "cmdClear");
  EXPECT_EQ(row(), QStringList({"", "", "", "", ""}));

  // Unticking hides the table (it stays loaded) and empties Compass and Deviation.
  ASSERT_TRUE(retype("txtTrue", "100"));
  ASSERT_TRUE(retype("txtVariation", "2"));
  click(*w, "chkDev");
  Form26 *table = platform::IfOpen<Form26>();
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->isVisible());
  EXPECT_EQ(row(), QStringList({"100", "2", "102", "", ""}));
  EXPECT_TRUE(find<QComboBox>(*w, "cboD")->isEnabled());
  EXPECT_FALSE(w->MagneticDriven || w->CompassDriven);

  // Ticked again with True empty: Magnetic, Compass and Deviation are emptied.
  ASSERT_TRUE(retype("txtTrue", ""));
  pressKey(*w, "txtTrue", Qt::Key_Backspace);
  click(*w, "chkDev");
  EXPECT_EQ(platform::IfOpen<Form26>(), table);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(row(), QStringList({"", "2", "", "", ""}));
}

// While the table gives the deviation, the Deviation box and its list are disabled and look it:
// grey, not white, with the interpolated deviation still readable; unticked, they are white again.
TEST_F(TvmdcWindow, TheDeviationLooksDisabledWhileTheTableGivesIt) {
  // The colour shown inside a control, away from its text and its edge.
  const auto shown = [this](const char *name) {
    QWidget *c = find<QWidget>(*w, name);
    const QImage image = c->grab().toImage();
    return image.pixelColor(image.width() - 6, image.height() / 2);
  };
  ASSERT_TRUE(retype("txtTrue", "100"));
  ASSERT_TRUE(retype("txtVariation", "2"));
  EXPECT_EQ(shown("txtDeviation"), platform::NormalBackColor());
  TickWithWorkedTable();
  EXPECT_EQ(row(), QStringList({"100", "2", "102", "1", "103"}));
  for (const char *name : {"txtDeviation", "cboD"}) {
    EXPECT_FALSE(find<QWidget>(*w, name)->isEnabled()) << name;
    EXPECT_NE(shown(name), platform::NormalBackColor()) << name;
  }
  EXPECT_EQ(back(*w, "txtDeviation"), platform::LockedBackColor());
  EXPECT_GE(platform::ContrastRatio(
                box(*w, "txtDeviation")->palette().color(QPalette::Disabled, QPalette::Text),
                platform::LockedBackColor()),
            4.5);
  click(*w, "chkDev");
  showForTest(*w);
  for (const char *name : {"txtDeviation", "cboD"})
    EXPECT_TRUE(find<QWidget>(*w, name)->isEnabled()) << name;
  EXPECT_EQ(shown("txtDeviation"), platform::NormalBackColor());
  EXPECT_EQ(back(*w, "txtDeviation"), platform::NormalBackColor());
}

// The deviation's W/E list beside the Deviation box: while the table gives the deviation, an
// empty box (a refused heading, Clear, a tick with no heading) has no letter beside it; without
// the table the student's letter stays; unticking puts a list without a letter back on "W ", as
// at load, and leaves a letter where there is one.
TEST_F(TvmdcWindow, TheDeviationsLetterFollowsTheTable) {
  auto *cboD = find<QComboBox>(*w, "cboD");
  ASSERT_TRUE(cboD->isEnabled());
  choose(*w, "cboD", "E ");
  ASSERT_TRUE(retype("txtMagnetic", "100"));
  ASSERT_TRUE(retype("txtDeviation", "3"));
  EXPECT_EQ(text(*w, "txtCompass"), "097");
  click(*w, "cmdClear");
  EXPECT_EQ(row(), QStringList({"", "", "", "", ""}));
  EXPECT_EQ(cboD->currentText(), "E ");

  TickWithWorkedTable();
  EXPECT_EQ(cboD->currentText(), "");
  EXPECT_FALSE(cboD->isEnabled());
  struct Step {
    const char *box, *keys;
    const char *deviation, *letter;
  };
  // A heading out of range keeps the focus until it is mended.
  const Step steps[] = {{"txtMagnetic", "205", "3", "E "}, {"txtMagnetic", "400", "", ""},
                        {"txtMagnetic", "205", "3", "E "}, {"txtCompass", "100", "2", "W "},
                        {"txtCompass", "400", "", ""},     {"txtCompass", "100", "2", "W "},
                        {nullptr, "cmdClear", "", ""}};
  for (const Step &st : steps) {
    if (st.box)
      ASSERT_TRUE(retype(st.box, st.keys));
    else
      click(*w, st.keys);
    const std::string at = std::string(st.box ? st.box : "") + " " + st.keys;
    EXPECT_EQ(text(*w, "txtDeviation").toStdString(), st.deviation) << at;
    EXPECT_EQ(cboD->currentText().toStdString(), st.letter) << at;
    EXPECT_FALSE(cboD->isEnabled()) << at;
  }

  click(*w, "chkDev");
  EXPECT_EQ(cboD->currentText(), "W ");
  EXPECT_EQ(cboD->currentIndex(), 0);
  EXPECT_TRUE(cboD->isEnabled());
  EXPECT_EQ(row(), QStringList({"", "", "", "", ""}));
  // A letter the table left stays when the table is unticked.
  click(*w, "chkDev");
  showForTest(*w);
  ASSERT_TRUE(retype("txtMagnetic", "205"));
  EXPECT_EQ(cboD->currentText(), "E ");
  click(*w, "chkDev");
  EXPECT_EQ(cboD->currentText(), "E ");
}

TEST_F(TvmdcWindow, ClearWithTheTableLeavesAllFiveEmptyWhicheverBoxDrove) {
  TickWithWorkedTable();
  for (const char *driver : {"txtCompass", "txtMagnetic"}) {
    ASSERT_TRUE(typeInto(*w, driver, "10"));
    EXPECT_NE(text(*w, "txtDeviation"), "");
    click(*w, "cmdClear");
    EXPECT_EQ(row(), QStringList({"", "", "", "", ""})) << driver;
  }
}

// With the table ticked no figure is left stale: whichever heading is typed, and in whatever
// order, the other boxes follow it through the variation and the table.
TEST_F(TvmdcWindow, WithTheTableEveryChainFollowsTheLastBoxTyped) {
  TickWithWorkedTable();
  // Compass right after the tick (which emptied Magnetic).
  ASSERT_TRUE(retype("txtCompass", "100"));
  EXPECT_EQ(row(), QStringList({"098", "", "098", "2", "100"}));
  ASSERT_TRUE(retype("txtVariation", "5"));  // down: Magnetic from True, then the table
  EXPECT_EQ(row(), QStringList({"098", "5", "103", "1", "104"}));
  ASSERT_TRUE(retype("txtMagnetic", "65"));
  EXPECT_EQ(row(), QStringList({"060", "5", "65", "3", "068"}));
  ASSERT_TRUE(retype("txtCompass", "23"));
  EXPECT_EQ(row(), QStringList({"015", "5", "020", "3", "23"}));
  ASSERT_TRUE(retype("txtTrue", "315"));
  EXPECT_EQ(row(), QStringList({"315", "5", "320", "1", "319"}));
  EXPECT_EQ(find<QComboBox>(*w, "cboD")->currentText(), "E ");
  click(*w, "optUp");  // up: True from Magnetic, Compass kept
  ASSERT_TRUE(retype("txtVariation", "2"));
  EXPECT_EQ(row(), QStringList({"318", "2", "320", "1", "319"}));

  // A heading of 360 or more is reported in either box; a compass heading out of range gives no
  // deviation, and what followed from the earlier heading is emptied.
  clearMessages();
  ASSERT_TRUE(retype("txtMagnetic", "400"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(back(*w, "txtMagnetic"), platform::ErrorBackColor());
  ASSERT_TRUE(retype("txtMagnetic", "90"));
  clearMessages();
  ASSERT_TRUE(retype("txtCompass", "400"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(back(*w, "txtCompass"), platform::ErrorBackColor());
  EXPECT_EQ(row(), QStringList({"", "2", "", "", "400"}));
}
// A table row whose magnetic heading is out of range (999 for compass 90, from the file) has no
// deviation, and none is worked from it: the interpolations that need it say which row once the
// student is done with the heading (Tab, Enter), print nothing, and keep what the student typed.
// Those that do not need it work as before.
TEST_F(TvmdcWindow, WithTheTableARowOutOfRangeIsNeverWorked) {
  const QString kRow90 = RowOutOfRange(90);
  ASSERT_TRUE(writeFile("358\r\n42\r\n999\r\n135\r\n182\r\n228\r\n272\r\n316\r\n"));
  ASSERT_TRUE(retype("txtVariation", "0"));
  click(*w, "chkDev");
  ASSERT_NE(platform::IfOpen<Form26>(), nullptr);
  showForTest(*w);
  click(*w, "optUp");

  // Compass 90 needs the row of compass 90: one message naming it, no figure.
  clearMessages();
  ASSERT_TRUE(retype("txtCompass", "90"));
  pressKey(*w, "txtCompass", Qt::Key_Tab);
  EXPECT_EQ(messages(), QStringList({kRow90}));
  EXPECT_EQ(row(), QStringList({"", "0", "", "", "90"}));
  EXPECT_EQ(back(*w, "txtTrue"), platform::NormalBackColor());

  // Compass 20 lies between the rows of compass 0 and 45: worked (2.4 -> 2 W, Magnetic 018).
  clearMessages();
  ASSERT_TRUE(retype("txtCompass", "20"));
  EXPECT_EQ(messages(), QStringList());
  EXPECT_EQ(row(), QStringList({"018", "0", "018", "2", "20"}));
  // Compass 135 needs its own row only; compass 100 needs the bad row again.
  ASSERT_TRUE(retype("txtCompass", "135"));
  EXPECT_EQ(row(), QStringList({"135", "0", "135", "0", "135"}));
  clearMessages();
  ASSERT_TRUE(retype("txtCompass", "100"));
  EXPECT_EQ(messages(), QStringList());
  pressKey(*w, "txtCompass", Qt::Key_Tab);
  EXPECT_EQ(messages(), QStringList({kRow90}));
  EXPECT_EQ(row(), QStringList({"", "0", "", "", "100"}));

  // Magnetic 105 lies between the rows of compass 45 and 135 (42 and 135), with the bad row
  // between them: refused, told once for each heading however many keys; True follows the
  // variation alone, and no deviation or compass heading is shown.
  click(*w, "optDown");
  ASSERT_TRUE(retype("txtVariation", "5"));
  clearMessages();
  ASSERT_TRUE(retype("txtTrue", "100"));
  EXPECT_EQ(messages(), QStringList());
  pressKey(*w, "txtTrue", Qt::Key_Return);
  EXPECT_EQ(messages(), QStringList({kRow90}));
  EXPECT_EQ(row(), QStringList({"100", "5", "105", "", ""}));
  clearMessages();
  ASSERT_TRUE(retype("txtMagnetic", "120"));
  pressKey(*w, "txtMagnetic", Qt::Key_Return);
  pressKey(*w, "txtMagnetic", Qt::Key_Return);
  EXPECT_EQ(messages(), QStringList({kRow90}));
  EXPECT_EQ(row(), QStringList({"115", "5", "120", "", ""}));
  // Magnetic 205 lies between the rows of compass 180 and 225 (182 and 228), neighbours: the bad
  // row is not asked for. -2 + 23 x -1 / 46 = -2.5, 3 E, Compass 202.
  clearMessages();
  ASSERT_TRUE(retype("txtMagnetic", "205"));
  pressKey(*w, "txtMagnetic", Qt::Key_Return);
  EXPECT_EQ(messages(), QStringList());
  EXPECT_EQ(row(), QStringList({"200", "5", "205", "3", "202"}));
}

// While no heading was typed, a row out of range is not told of: a variation typed into the empty
// section (up: Magnetic 000 from the empty box, True from it) takes every digit and keeps the
// focus, and leaves Deviation and Compass empty. The first heading the student types is told
// once the student leaves its box.
TEST_F(TvmdcWindow, WithTheTableNoRowIsToldOfBeforeAHeadingIsTyped) {
  const QString kRow90 = RowOutOfRange(90);
  ASSERT_TRUE(writeFile("358\r\n42\r\n999\r\n135\r\n182\r\n228\r\n272\r\n316\r\n"));
  click(*w, "chkDev");
  ASSERT_NE(platform::IfOpen<Form26>(), nullptr);
  showForTest(*w);
  click(*w, "optUp");

  clearMessages();
  ASSERT_TRUE(moveFocus(*w, "txtVariation"));
  typeKeys(*w, "txtVariation", "10");
  EXPECT_EQ(messages(), QStringList());
  // No heading is worked from the empty boxes.
  EXPECT_EQ(row(), QStringList({"", "10", "", "", ""}));
  EXPECT_EQ(QApplication::focusWidget(), box(*w, "txtVariation"));
  // Ticked again: still nothing to tell.
  click(*w, "chkDev");
  click(*w, "chkDev");
  showForTest(*w);
  EXPECT_EQ(messages(), QStringList());
  EXPECT_EQ(row(), QStringList({"", "10", "", "", ""}));

  // A heading typed is one: its Magnetic 110 lies between 42 and 135, with the bad row between
  // them, and the student is told.
  ASSERT_TRUE(retype("txtTrue", "100"));
  EXPECT_EQ(messages(), QStringList());
  pressKey(*w, "txtTrue", Qt::Key_Tab);
  EXPECT_EQ(messages(), QStringList({kRow90}));
  EXPECT_EQ(row(), QStringList({"100", "10", "110", "", ""}));
  // Emptied by the student, True is no heading any more; nor after Clear.
  clearMessages();
  ASSERT_TRUE(retype("txtVariation", "5"));
  ASSERT_TRUE(retype("txtTrue", ""));
  pressKey(*w, "txtTrue", Qt::Key_Backspace);
  ASSERT_TRUE(retype("txtVariation", "7"));
  click(*w, "cmdClear");
  ASSERT_TRUE(retype("txtVariation", "50"));
  EXPECT_EQ(messages(), QStringList());
  EXPECT_EQ(row(), QStringList({"", "50", "", "", ""}));
  // One key makes a heading (Magnetic 051, placed past the row of compass 45), told once the
  // student leaves it.
  ASSERT_TRUE(moveFocus(*w, "txtTrue"));
  typeKeys(*w, "txtTrue", "1");
  EXPECT_EQ(messages(), QStringList());
  EXPECT_EQ(row(), QStringList({"1", "50", "051", "", ""}));
  ASSERT_TRUE(moveFocus(*w, "txtVariation"));
  EXPECT_EQ(messages(), QStringList({kRow90}));
}

// A compass heading on a row (0, 45, ..., 315) needs that row alone: with the row of compass 45
// out of range, every compass heading is typed key by key, and exactly those that need that row
// (1 to 89) are refused, told when Enter says the heading is done; the others are worked, with no
// message for the refused headings the keys passed through.
TEST_F(TvmdcWindow, WithTheTableACompassHeadingOnARowNeedsThatRowAlone) {
  const QString kRow45 = RowOutOfRange(45);
  ASSERT_TRUE(writeFile("358\r\n999\r\n88\r\n135\r\n182\r\n228\r\n272\r\n316\r\n"));
  click(*w, "chkDev");
  ASSERT_NE(platform::IfOpen<Form26>(), nullptr);
  showForTest(*w);

  const auto refused = [](int compass) { return compass >= 1 && compass <= 89; };
  for (int c = 0; c < 360; ++c) {
    SCOPED_TRACE(c);
    clearMessages();
    ASSERT_TRUE(retype("txtCompass", QString::number(c)));
    EXPECT_EQ(messages(), QStringList());
    pressKey(*w, "txtCompass", Qt::Key_Return);
    EXPECT_EQ(messages(), refused(c) ? QStringList({kRow45}) : QStringList());
    EXPECT_EQ(text(*w, "txtDeviation").isEmpty(), refused(c));
    EXPECT_EQ(text(*w, "txtMagnetic").isEmpty(), refused(c));
  }
  // The rows' own headings, worked from their row: compass 000 (2 W), 090 (2 W), 315 (1 E).
  const struct {
    const char *compass;
    QStringList shown;
  } kOnRows[] = {{"000", {"358", "", "358", "2", "000"}},
                 {"90", {"088", "", "088", "2", "90"}},
                 {"315", {"316", "", "316", "1", "315"}}};
  for (const auto &c : kOnRows) {
    ASSERT_TRUE(retype("txtCompass", c.compass));
    EXPECT_EQ(row(), c.shown) << c.compass;
  }
}

// The student types a compass heading key by key, with the row of compass 45 out of range: the
// headings the keys pass through that need that row (1, 18, 35, ...) empty what would follow from
// them and tell nothing, so no message box takes the keyboard and every key lands in the box. A
// finished heading on sound rows is worked with no message; one that needs the row is told of,
// in the real message box, once the student is done with it (leaves the box with Tab, or presses
// Enter), and not again for the same heading.
TEST_F(TvmdcWindow, WithTheTableARowIsToldOfOnlyOnceTheHeadingIsDone) {
  const QString kRow45 = RowOutOfRange(45);
  ASSERT_TRUE(writeFile("358\r\n999\r\n88\r\n135\r\n182\r\n228\r\n272\r\n316\r\n"));
  click(*w, "chkDev");
  ASSERT_NE(platform::IfOpen<Form26>(), nullptr);
  showForTest(*w);
  click(*w, "optUp");

  // Worked in the test from the rows' deviations (compass 0: 2 W, 90: 2 W, 180: 2 E, 315: 1 E),
  // the variation box empty: 180 on its row, Magnetic and True 182; 350 between 315 and 360,
  // 1 - (35/45) x 3 = 1.33 W, Magnetic 348.67; 90 on its row, Magnetic 088.
  const struct {
    const char *keys;
    Qt::Key done;  // the key the student is done with the heading by
    QStringList shown;
    bool told;
  } kCases[] = {
      {"180", Qt::Key_Tab, {"182", "", "182", "2", "180"}, false},
      {"350", Qt::Key_Return, {"349", "", "349", "1", "350"}, false},
      {"90", Qt::Key_Tab, {"088", "", "088", "2", "90"}, false},
      {"010", Qt::Key_Tab, {"", "", "", "", "010"}, true},
      {"45", Qt::Key_Return, {"", "", "", "", "45"}, true},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.keys);
    wtest::KeysInBoxes keys(c.told ? std::vector<Qt::Key>{Qt::Key_Return} : std::vector<Qt::Key>{});
    // Each key goes where the keyboard is, as the student's keys go.
    ASSERT_TRUE(moveFocus(*w, "txtCompass"));
    for (const char *k = c.keys; *k; ++k) {
      if (QWidget *f = focused()) QTest::keyClick(f, *k);
      processEvents();
    }
    EXPECT_EQ(keys.texts(), QStringList());
    EXPECT_EQ(row(), c.shown);
    EXPECT_EQ(focused(), box(*w, "txtCompass"));

    pressKey(*w, "txtCompass", c.done);
    EXPECT_EQ(keys.texts(), c.told ? QStringList({kRow45}) : QStringList());
    EXPECT_TRUE(keys.allPressed());
    EXPECT_EQ(keys.unexpected(), 0);
    EXPECT_EQ(row(), c.shown);
    // The keyboard is where the student put it (a closed message box gives it back there; the
    // test platform leaves the window to be made active again, as the window system does).
    if (c.told) showForTest(*w);
    EXPECT_EQ(focused(), box(*w, c.done == Qt::Key_Tab ? "txtCVDeg" : "txtCompass"));

    // Back in the box, Enter, and away again: the same heading is not told again.
    ASSERT_TRUE(moveFocus(*w, "txtCompass"));
    pressKey(*w, "txtCompass", Qt::Key_Return);
    pressKey(*w, "txtCompass", Qt::Key_Tab);
    EXPECT_EQ(keys.texts().size(), c.told ? 1 : 0);
    EXPECT_EQ(keys.unexpected(), 0);
    EXPECT_EQ(row(), c.shown);
  }

  // Outside the heading boxes nothing is being typed: the table box ticked with True and the
  // variation typed (Magnetic 065 lies between the rows of compass 0 and 90, the bad row between
  // them) tells at once.
  click(*w, "chkDev");
  click(*w, "optDown");
  ASSERT_TRUE(retype("txtTrue", "60"));
  ASSERT_TRUE(retype("txtVariation", "5"));
  wtest::KeysInBoxes keys({Qt::Key_Return});
  click(*w, "chkDev");
  EXPECT_EQ(keys.texts(), QStringList({kRow45}));
  EXPECT_EQ(keys.unexpected(), 0);
  EXPECT_EQ(row(), QStringList({"060", "5", "065", "", ""}));
}

// A row of the table with no observation, left empty or holding a heading out of range, is never
// read as a deviation of 0: an interpolation that needs it shows no deviation and no other heading,
// and the student, done with the heading (Tab), is told once which row it needs. Headings whose
// interpolation does not reach that row are worked as before. Expected figures are worked here
// from the rows' deviations: compass 0 2 W (358), 45 3 W (42), 135 0 (135), 180 2 E (182),
// 225 3 E (228), 270 2 E (272), 315 1 E (316).
TEST_F(TvmdcWindow, WithTheTableARowWithoutObservationIsNeverReadAsZero) {
  const auto empty = [](int compass) {
    return QStringLiteral(
               "The deviation table's row for compass %1 is empty: no deviation is worked from "
               "it.\nType its magnetic heading in the table.")
        .arg(compass);
  };
  const QString red90 = QStringLiteral(
      "The deviation table's row for compass 90 (400) holds a magnetic heading out of range (0 "
      "to 359): no deviation is worked from it.\nCorrect the row in the table.");
  const QString kEmpty90 = "358\r\n42\r\n\r\n135\r\n182\r\n228\r\n272\r\n316\r\n";
  const QString kEmpty180 = "358\r\n42\r\n88\r\n135\r\n\r\n228\r\n272\r\n316\r\n";
  const QString kRed90 = "358\r\n42\r\n400\r\n135\r\n182\r\n228\r\n272\r\n316\r\n";
  const QString kCard90 = "2\r\n49\r\n\r\n141\r\n186\r\n229\r\n272\r\n315\r\n";
  const QString kCard0And90 = "\r\n49\r\n\r\n141\r\n186\r\n229\r\n272\r\n315\r\n";
  const QString kCard0 = "\r\n49\r\n94\r\n141\r\n186\r\n229\r\n272\r\n315\r\n";
  const QString kCard315 = "2\r\n49\r\n94\r\n141\r\n186\r\n229\r\n272\r\n\r\n";
  const QString kEmpty45 = "358\r\n\r\n88\r\n135\r\n182\r\n228\r\n272\r\n316\r\n";
  const struct {
    const QString &file;
    const char *box, *keys;
    QStringList shown;  // Magnetic, Deviation and its letter, Compass
    QString told;
  } kCases[] = {
      // Row 90 empty: compass 90 and 70 need it (not 0 W / 090, nor 1 W).
      {kEmpty90, "txtCompass", "90", {"", "", "", "90"}, empty(90)},
      {kEmpty90, "txtCompass", "70", {"", "", "", "70"}, empty(90)},
      // Compass 45 is on its own row: 3 W. Compass 20: 2 + 20 x 1 / 45 = 2.44, 2 W, 018.
      {kEmpty90, "txtCompass", "45", {"042", "3", "W ", "45"}, {}},
      {kEmpty90, "txtCompass", "20", {"018", "2", "W ", "20"}, {}},
      // Magnetic 120 lies past 42, where row 90 would place it: refused. Magnetic 30 lies between
      // -2 and 42: 2 + 32 x 1 / 44 = 2.73, 3 W, Compass 033. Magnetic 320 lies between 316 and
      // 358: -1 + 4 x 3 / 42 = -0.71, 1 E, Compass 319.
      {kEmpty90, "txtMagnetic", "120", {"120", "", "", ""}, empty(90)},
      {kEmpty90, "txtMagnetic", "30", {"30", "3", "W ", "033"}, {}},
      {kEmpty90, "txtMagnetic", "320", {"320", "1", "E ", "319"}, {}},
      // Row 180 empty: compass 160 needs it (not 0 W).
      {kEmpty180, "txtCompass", "160", {"", "", "", "160"}, empty(180)},
      // 100 needs rows 90 and 135: 2 + 10 x -2 / 45 = 1.56, 2 W, Magnetic 098.
      {kEmpty180, "txtCompass", "100", {"098", "2", "W ", "100"}, {}},
      // Row 90 out of range, from the file.
      {kRed90, "txtCompass", "90", {"", "", "", "90"}, red90},
      {kRed90, "txtMagnetic", "120", {"120", "", "", ""}, red90},
      // A magnetic heading needs only the rows between the two observed rows around it. The card
      // 2, 49, -, 141, 186, 229, 272, 315 (2 E, 4 E, -, 6 E, 6 E, 4 E, 2 E, 0), the variation
      // blank: True 150 lies between 141 and 186, -6 + 9 x 0 / 45, 6 E, Compass 144; True 30
      // between 2 and 49, -2 + 28 x -2 / 47 = -3.19, 3 E, 027. True 100 lies between 49 and 141,
      // with the empty row between them. Compass 150 needs the rows of 135 and 180 alone (6 E,
      // Magnetic 156); compass 100 those of 90 and 135.
      {kCard90, "txtTrue", "150", {"150", "6", "E ", "144"}, {}},
      {kCard90, "txtTrue", "30", {"030", "3", "E ", "027"}, {}},
      {kCard90, "txtTrue", "100", {"100", "", "", ""}, empty(90)},
      {kCard90, "txtCompass", "150", {"156", "6", "E ", "150"}, {}},
      {kCard90, "txtCompass", "100", {"", "", "", "100"}, empty(90)},
      // The north row emptied too: the turn starts at 49, and True 5 lies across north between
      // 315 and 49.
      {kCard0And90, "txtTrue", "5", {"005", "", "", ""}, empty(0)},
      {kCard0And90, "txtTrue", "100", {"100", "", "", ""}, empty(90)},
      {kCard0And90, "txtTrue", "150", {"150", "6", "E ", "144"}, {}},
      // The north row alone empty: 100 lies between 94 and 141, -4 + 6 x -2 / 47 = -4.26, 4 E.
      {kCard0, "txtTrue", "100", {"100", "4", "E ", "096"}, {}},
      // The last row empty: True 30 is worked from the rows of 0 and 45; 300 lies past 272.
      {kCard315, "txtTrue", "30", {"030", "3", "E ", "027"}, {}},
      {kCard315, "txtTrue", "300", {"300", "", "", ""}, empty(315)},
      // The worked card with row 45 empty, its north row 358 counted -2: magnetic 358 is the
      // north row's own (2 W, Compass 000); 340 lies between 316 and 358 across north,
      // -1 + 24 x 3 / 42 = 0.71, 1 W, 341; 359 (-1) lies past -2, short of 88.
      {kEmpty45, "txtMagnetic", "358", {"358", "2", "W ", "000"}, {}},
      {kEmpty45, "txtMagnetic", "340", {"340", "1", "W ", "341"}, {}},
      {kEmpty45, "txtMagnetic", "359", {"359", "", "", ""}, empty(45)},
  };
  const QString *loaded = nullptr;
  for (const auto &c : kCases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.box, c.keys).toStdString());
    if (loaded != &c.file) {
      // A fresh table from the file: the window closed (written back as read) and opened again.
      if (Form26 *t = platform::IfOpen<Form26>()) t->close();
      ASSERT_TRUE(writeFile(c.file.toLatin1()));
      if (find<QCheckBox>(*w, "chkDev")->isChecked()) click(*w, "chkDev");
      click(*w, "chkDev");
      ASSERT_NE(platform::IfOpen<Form26>(), nullptr);
      showForTest(*w);
      loaded = &c.file;
    }
    click(*w, "cmdClear");
    clearMessages();
    ASSERT_TRUE(retype(c.box, c.keys));
    pressKey(*w, c.box, Qt::Key_Tab);
    processEvents();
    showForTest(*w);
    EXPECT_EQ(QStringList({text(*w, "txtMagnetic"), text(*w, "txtDeviation"),
                           find<QComboBox>(*w, "cboD")->currentText(), text(*w, "txtCompass")}),
              c.shown);
    EXPECT_EQ(messages(), c.told.isEmpty() ? QStringList() : QStringList({c.told}));
    // Back in the box and away again: told once.
    ASSERT_TRUE(moveFocus(*w, c.box));
    pressKey(*w, c.box, Qt::Key_Tab);
    processEvents();
    showForTest(*w);
    EXPECT_EQ(messages().size(), c.told.isEmpty() ? 0 : 1);
  }
}

}  // namespace
