// The tide window and the vertical clearances window as the student uses them: typing the
// tide-table data, Calculate and the method options, the worksheet with its circled choices,
// the refusals, Clear, and handing the height of tide to the clearance window.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <map>
#include <set>

#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/window_test.h"
#include "tides/clearance_window.h"
#include "tides/tide_window.h"

using namespace wtest;
using tides::Form23;
using tides::Form25;

namespace {

// The printed rows of a surface, top to bottom, each the texts of its pieces joined.
QStringList TideRows(const platform::Surface &s) {
  std::map<long long, QString> rows;
  for (const platform::SurfaceText &t : s.texts()) rows[std::llround(t.pixel.y())] += t.text;
  QStringList out;
  for (const auto &row : rows) out << row.second;
  return out;
}

// The printed pieces in bold.
QStringList BoldTexts(const platform::Surface &s) {
  QStringList out;
  for (const platform::SurfaceText &t : s.texts())
    if (t.font.bold()) out << t.text;
  return out;
}

class TideWindow : public OneWindow<Form23> {
 protected:
  // A falling tide: high 0900 8.0, low 1500 2.0; desired time 1100.
  void TypeFalling(const char *desired = "1100") {
    ASSERT_TRUE(typeInto(*w, "txtLocation", "Sub"));
    ASSERT_TRUE(typeInto(*w, "txtDesTime", desired));
    ASSERT_TRUE(typeInto(*w, "txtTimeHigh", "0900"));
    ASSERT_TRUE(typeInto(*w, "txtHtHigh", "8.0"));
    ASSERT_TRUE(typeInto(*w, "txtTimeLow", "1500"));
    ASSERT_TRUE(typeInto(*w, "txtHtLow", "2.0"));
  }
};

TEST_F(TideWindow, OpensAsTheTideWorksheet) {
  EXPECT_EQ(w->windowTitle(), "Height of Tide at Desired Time");
  EXPECT_EQ(w->size(), QSize(608, 353));
  EXPECT_TRUE(w->optCalc->isChecked());
  EXPECT_EQ(w->cboDay->currentIndex(), -1);
  EXPECT_EQ(w->cboMonth->currentIndex(), -1);
  EXPECT_EQ(w->cboDay->itemText(0), "1 ");
  EXPECT_EQ(w->cboDay->itemText(30), "31");
  EXPECT_FALSE(w->txtTab2Diff->isEnabled());
  EXPECT_EQ(w->txtTab2Diff->backColor(), QColor(224, 224, 224));
  EXPECT_EQ(w->cmdPrint->toolTip(), "Print window");
  EXPECT_EQ(w->txtDesTime->toolTip(), "Range 0000 to 2359");
  EXPECT_EQ(w->txtTab2LowMin->toolTip(), "Range 0 to 59");
  EXPECT_FALSE(w->data().Flag);
  EXPECT_TRUE(surfaceOf(*w).empty());
}

TEST_F(TideWindow, TheDesiredTimeBoxStandsClearOfItsCaption) {
  const QWidget *caption = w->findChild<QWidget *>("lblDesTime");
  ASSERT_TRUE(caption);
  EXPECT_GE(w->txtDesTime->x() - caption->geometry().right(), 4);
}

TEST_F(TideWindow, CalculatePrintsTheWorksheetAndCompletesTable2) {
  TypeFalling();
  click(*w, "cmdTides");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(w->txtTab2HighHour->text(), "+0");
  EXPECT_EQ(w->txtTab2HighMin->text(), "0");
  EXPECT_EQ(w->txtTab2HtHigh->text(), "0");
  EXPECT_EQ(w->txtTab2LowHour->text(), "+0");
  EXPECT_EQ(w->txtTab2LowMin->text(), "0");
  EXPECT_EQ(w->txtTab2HtLow->text(), "0");
  EXPECT_TRUE(w->data().Flag);
  EXPECT_EQ(w->data().TideHeight(), 6.5f);

  const platform::Surface &s = surfaceOf(*w);
  const QStringList rows = TideRows(s);
  ASSERT_EQ(rows.size(), 13);
  EXPECT_EQ(rows[0], "  Localized Data:  Sub0900+8.01500+2.0");
  EXPECT_EQ(rows[12],
            "Predicted Height of Tide at Desired Time at Local (Table 2) Substation+6.5 ft");
  // The worksheet starts at 2100 twips, in Tahoma, the first piece at the left edge.
  EXPECT_EQ(s.texts().front().pixel, QPointF(0, 140));
  EXPECT_EQ(s.texts().front().fontName, "Tahoma");
  // Tab columns: the localized high's time in column 75.
  EXPECT_EQ(s.texts()[2].text, "0900");
  EXPECT_EQ(s.texts()[2].column, 75);
  EXPECT_EQ(
      BoldTexts(s),
      (QStringList{"  Time Interval Between:", "DT~H", "  Values for Calculation:", "Fall (H-L)",
                   "H", "  Application of Calculated Correction:", "H", " Subtract from H"}));
  // The rows are 195 twips apart, as the worksheet's grid lines are drawn: the last ends above
  // the line at 4680.
  std::set<double> tops;
  for (const platform::SurfaceText &t : s.texts()) tops.insert(t.pixel.y());
  ASSERT_EQ(tops.size(), 13u);
  int row = 0;
  for (double top : tops) EXPECT_DOUBLE_EQ(top, (2100 + 195 * row++) / 15.0);
  EXPECT_LT(s.texts().back().pixel.y() + s.texts().back().lineHeight, 4680 / 15.0 + 0.5);
}

TEST_F(TideWindow, MethodOptionsRecalculate) {
  TypeFalling("1030");
  click(*w, "optTable3");
  EXPECT_EQ(TideRows(surfaceOf(*w)).value(4), "  Entering Arguments for Table 3:");
  click(*w, "optRule");
  EXPECT_EQ(TideRows(surfaceOf(*w)).value(4), "  Values for Rule of Twelfths:");
  EXPECT_EQ(TideRows(surfaceOf(*w)).value(6),
            "     Rounded Time Interval (as percent change) 25 %");
  click(*w, "optAltRule");
  EXPECT_EQ(TideRows(surfaceOf(*w)).value(4), "  Values for Rule of Twelfths (alternate):");
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TideWindow, MissingTimesAndTheWindowTest) {
  // A method chosen before any time is typed shows the message, the focus goes to the box.
  click(*w, "optTable3");
  EXPECT_EQ(messages(), QStringList{"You must enter a Desired Time."});
  processEvents();
  EXPECT_EQ(focused(), w->txtDesTime);
  EXPECT_TRUE(w->data().Flag);
  EXPECT_TRUE(surfaceOf(*w).empty());

  ASSERT_TRUE(typeInto(*w, "txtDesTime", "1100"));
  clearMessages();
  click(*w, "cmdTides");
  EXPECT_EQ(lastMessage(), "You must enter a time of high tide.");
  processEvents();
  EXPECT_EQ(focused(), w->txtTimeHigh);

  // Outside the localized times: line 1 and the message.
  clearMessages();
  TypeFalling("1600");
  click(*w, "cmdTides");
  EXPECT_EQ(messages(), QStringList{"Check the data.  Desired Time must be between Localized Time "
                                    "of High and Localized Time of Low."});
  EXPECT_EQ(TideRows(surfaceOf(*w)).size(), 1);
}

// High 2300, low 0500: a desired time of 0130 is of the next day, between them; the box keeps
// it as typed, and the height is handed on.
TEST_F(TideWindow, ADesiredTimeAfterMidnightBetweenTheTides) {
  ASSERT_TRUE(typeInto(*w, "txtLocation", "Sub"));
  ASSERT_TRUE(typeInto(*w, "txtDesTime", "0130"));
  ASSERT_TRUE(typeInto(*w, "txtTimeHigh", "2300"));
  ASSERT_TRUE(typeInto(*w, "txtHtHigh", "5.0"));
  ASSERT_TRUE(typeInto(*w, "txtTimeLow", "0500"));
  ASSERT_TRUE(typeInto(*w, "txtHtLow", "1.0"));
  click(*w, "cmdTides");
  EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  EXPECT_EQ(w->txtDesTime->text(), "0130");
  EXPECT_EQ(w->data().TideHeight(), 3.5f);
  const QStringList rows = TideRows(surfaceOf(*w));
  ASSERT_EQ(rows.size(), 13);
  EXPECT_EQ(rows[0], "  Localized Data:  Sub2300+5.00500+1.0");
  EXPECT_EQ(rows[12],
            "Predicted Height of Tide at Desired Time at Local (Table 2) Substation+3.5 ft");
  click(*w, "cmdVertical");
  Form25 *c = platform::IfOpen<Form25>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->txtHeight->text(), "3.5");
  c->close();
}

// A low of the same day that its Table 2 difference carries past midnight (2330 + 1 h 00 is
// 0030): a desired time of 0015 lies between the localized tides and gets its worksheet.
TEST_F(TideWindow, ADesiredTimeBeforeATideCarriedPastMidnight) {
  ASSERT_TRUE(typeInto(*w, "txtLocation", "Sub"));
  ASSERT_TRUE(typeInto(*w, "txtDesTime", "0015"));
  ASSERT_TRUE(typeInto(*w, "txtTimeHigh", "1800"));
  ASSERT_TRUE(typeInto(*w, "txtHtHigh", "5.0"));
  ASSERT_TRUE(typeInto(*w, "txtTimeLow", "2330"));
  ASSERT_TRUE(typeInto(*w, "txtHtLow", "1.0"));
  ASSERT_TRUE(typeInto(*w, "txtTab2LowHour", "+1"));
  ASSERT_TRUE(typeInto(*w, "txtTab2LowMin", "00"));
  click(*w, "cmdTides");
  EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  const QStringList rows = TideRows(surfaceOf(*w));
  ASSERT_EQ(rows.size(), 13);
  EXPECT_EQ(rows[0], "  Localized Data:  Sub1800+5.00030+1.0");
  // 6 h 15 m after the high, 15 m before the low: the correction rounds to 0.0.
  EXPECT_EQ(rows[2], "     Desired Time & Time of Local High Tide  DT~H 6  h 15 m");
  EXPECT_EQ(rows[3], "     Desired Time & Time of Local Low Tide  DT~L 0  h 15 m");
  EXPECT_EQ(w->data().TideHeight(), 1.0f);
}

TEST_F(TideWindow, BoxesTakeTheirKeys) {
  // The location is echoed letter by letter in the grey boxes.
  ASSERT_TRUE(typeInto(*w, "txtLocation", "Bay #2, (N)"));
  EXPECT_EQ(w->txtTab2Diff->text(), "Bay #2, (N)");
  ASSERT_TRUE(typeInto(*w, "txtLocNo", "12a34"));
  EXPECT_EQ(w->txtLocNo->text(), "1234");
  EXPECT_EQ(w->txtSubStaNo->text(), "1234");

  struct Case {
    const char *box;
    const char *typed;
    const char *shown;
  };
  const Case cases[] = {
      {"txtTab2HighHour", "-5", "-5"},   {"txtTab2HighHour", "+5", "+5"},
      {"txtTab2HighHour", "12", "12"},   {"txtTab2HighHour", "1-.3", "13"},
      {"txtTab2HtHigh", "*0.9", "*0.9"}, {"txtTab2HtHigh", "0.9*", "0.9"},
      {"txtHtHigh", "+12.55", "+12.5"},  {"txtHtLow", "-1.2.", "-1.2"},
      {"txtYear", "3000", "3000"},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(typeInto(*w, c.box, c.typed)) << c.box;
    EXPECT_EQ(box(*w, c.box)->text(), c.shown) << c.box << " " << c.typed;
  }
  EXPECT_TRUE(messages().isEmpty());

  // A minute box: 60 is out of range and may not be left; a time box likewise.
  ASSERT_TRUE(typeInto(*w, "txtTab2LowMin", "60"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtRefSta"));
  ASSERT_TRUE(typeInto(*w, "txtTab2LowMin", "6"));
  EXPECT_TRUE(moveFocus(*w, "txtRefSta"));
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtTimeLow", "2360"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  ASSERT_TRUE(typeInto(*w, "txtTimeLow", "123"));
  EXPECT_FALSE(moveFocus(*w, "txtRefSta"));
}

TEST_F(TideWindow, ClearEmptiesTheBoxesAndKeepsTheMethod) {
  TypeFalling();
  ASSERT_TRUE(typeInto(*w, "txtLocNo", "7"));
  choose(*w, "cboDay", "5 ");
  click(*w, "optRule");
  ASSERT_FALSE(surfaceOf(*w).empty());
  click(*w, "cmdClear");
  EXPECT_TRUE(surfaceOf(*w).empty());
  for (const char *name : {"txtLocation", "txtLocNo", "txtDesTime", "txtTimeHigh", "txtHtHigh",
                           "txtTab2Diff", "txtSubStaNo", "txtTab2HighHour", "txtTab2HtLow"})
    EXPECT_TRUE(box(*w, name)->text().isEmpty()) << name;
  EXPECT_EQ(w->cboDay->currentIndex(), -1);
  EXPECT_TRUE(w->optRule->isChecked());
  EXPECT_FALSE(w->data().Flag);
  EXPECT_EQ(w->data().TideHeight(), 6.5f);
}

TEST_F(TideWindow, VerticalClearancesTakesTheHeightOnlyAfterCalculate) {
  // Before any Calculate: the clearance window opens with an empty height.
  click(*w, "cmdVertical");
  Form25 *c = platform::IfOpen<Form25>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isVisible());
  EXPECT_TRUE(c->txtHeight->text().isEmpty());

  // After Calculate the height goes over; the clearance window keeps its other boxes.
  c->txtCH->setText("65");
  showForTest(*w);
  TypeFalling();
  click(*w, "cmdTides");
  click(*w, "cmdVertical");
  EXPECT_EQ(c->txtHeight->text(), "6.5");
  EXPECT_EQ(c->txtCH->text(), "65");
  showForTest(*w);

  // A run that stops at a check hands nothing on, not the earlier height.
  ASSERT_TRUE(typeInto(*w, "txtHtLow", "9"));
  click(*w, "cmdTides");
  EXPECT_EQ(lastMessage(), "Check the tide heights.");
  click(*w, "cmdVertical");
  EXPECT_TRUE(c->txtHeight->text().isEmpty());
  showForTest(*w);

  // After Clear: empty again.
  click(*w, "cmdClear");
  click(*w, "cmdVertical");
  EXPECT_TRUE(c->txtHeight->text().isEmpty());
  showForTest(*w);

  // Reopened after closing: the boxes start empty, the height is taken afresh.
  c->close();
  processEvents();
  showForTest(*w);
  TypeFalling();
  click(*w, "cmdTides");
  click(*w, "cmdVertical");
  c = platform::IfOpen<Form25>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->txtHeight->text(), "6.5");
  EXPECT_TRUE(c->txtCH->text().isEmpty());
}

// The height handed on is that of the last run that printed its worksheet.
TEST_F(TideWindow, HandOverOfTheHeight) {
  auto good = [this] {
    TypeFalling();
    click(*w, "cmdTides");
  };
  auto refused = [this] {
    ASSERT_TRUE(typeInto(*w, "txtTimeHigh", "2300"));
    ASSERT_TRUE(typeInto(*w, "txtHtHigh", "6.0"));
    ASSERT_TRUE(typeInto(*w, "txtTimeLow", "0500"));
    ASSERT_TRUE(typeInto(*w, "txtHtLow", "0.5"));
    ASSERT_TRUE(typeInto(*w, "txtDesTime", "0600"));
    click(*w, "cmdTides");
    EXPECT_TRUE(lastMessage().startsWith("Check the data.  Desired Time must be between"));
  };
  auto stopped = [this] {
    w->txtDesTime->clear();
    click(*w, "cmdTides");
    EXPECT_EQ(lastMessage(), "You must enter a Desired Time.");
  };
  struct Case {
    const char *name;
    std::function<void()> runs;
    const char *height;
  };
  const Case cases[] = {
      {"good", good, "6.5"},
      {"refused", refused, ""},
      {"good, stopped", [&] { good(), stopped(); }, ""},
      {"good, refused", [&] { good(), refused(); }, ""},
  };
  for (const Case &c : cases) {
    showForTest(*w);
    click(*w, "cmdClear");
    c.runs();
    click(*w, "cmdVertical");
    Form25 *f = platform::IfOpen<Form25>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtHeight->text(), c.height) << c.name;
    f->close();
    processEvents();
  }
}

TEST_F(TideWindow, AHeightBeyondTheClearanceRangeIsHandedOverAndFlagged) {
  ASSERT_TRUE(typeInto(*w, "txtDesTime", "1100"));
  ASSERT_TRUE(typeInto(*w, "txtTimeHigh", "0900"));
  ASSERT_TRUE(typeInto(*w, "txtHtHigh", "150"));
  ASSERT_TRUE(typeInto(*w, "txtTimeLow", "1500"));
  ASSERT_TRUE(typeInto(*w, "txtHtLow", "120"));
  click(*w, "cmdTides");
  clearMessages();
  click(*w, "cmdVertical");
  Form25 *c = platform::IfOpen<Form25>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->txtHeight->text(), "142.5");
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  EXPECT_EQ(c->txtHeight->backColor(), platform::ErrorBackColor());
}

class ClearanceWindow : public TideWindow {
 protected:
  void SetUp() override {
    TideWindow::SetUp();
    click(*w, "cmdVertical");
    c = platform::IfOpen<Form25>();
    ASSERT_NE(c, nullptr);
    showForTest(*c);
    clearMessages();
  }
  Form25 *c = nullptr;
};

TEST_F(ClearanceWindow, AllEmptyPrintsEveryFormulaWithZeros) {
  EXPECT_EQ(c->windowTitle(), "Vertical Clearances");
  EXPECT_EQ(c->size(), QSize(481, 409));
  click(*c, "cmdCalcVert");
  const QStringList rows = TideRows(surfaceOf(*c));
  ASSERT_EQ(rows.size(), 8);
  EXPECT_EQ(rows[1], " = 1/2 ( 0 ) +  0  =  0 ");
  EXPECT_EQ(rows[7], " =  0  +  0  -  0  =  0 ");
  EXPECT_EQ(surfaceOf(*c).texts().front().pixel.y(), 2460 / 15.0);
  EXPECT_EQ(surfaceOf(*c).texts()[7].fontName, "MS Sans Serif");
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ClearanceWindow, ClearancesOfAPassage) {
  ASSERT_TRUE(typeInto(*c, "txtHeight", "3.25"));
  ASSERT_TRUE(typeInto(*c, "txtCH", "65"));
  ASSERT_TRUE(typeInto(*c, "txtBH", "12.25"));
  ASSERT_TRUE(typeInto(*c, "txtCD", "8"));
  ASSERT_TRUE(typeInto(*c, "txtDraft", "4.5"));
  click(*c, "cmdCalcVert");
  const QStringList rows = TideRows(surfaceOf(*c));
  ASSERT_EQ(rows.size(), 8);
  EXPECT_EQ(rows[3], " =  65  +  0  -  3.25  =  61.75 ");
  EXPECT_EQ(rows[5], " =  61.75  -  12.25  =  49.5 ");
  EXPECT_EQ(rows[7], " =  8  +  3.25  -  4.5  =  6.75 ");
  // Clear empties every box, the handed-over height too.
  click(*c, "cmdClear");
  EXPECT_TRUE(surfaceOf(*c).empty());
  for (const char *name : {"txtHeight", "txtCH", "txtBH", "txtCD", "txtDraft"})
    EXPECT_TRUE(box(*c, name)->text().isEmpty()) << name;
}

TEST_F(ClearanceWindow, BoxesTestTheirRanges) {
  struct Case {
    const char *box;
    const char *outOfRange;
  };
  const Case cases[] = {
      {"txtCH", "99999"}, {"txtBH", "99999"}, {"txtMTR", "9999"}, {"txtHeight", "-100"}};
  for (const Case &k : cases) {
    clearMessages();
    ASSERT_TRUE(typeInto(*c, k.box, k.outOfRange)) << k.box;
    EXPECT_EQ(lastMessage(), "Out of Range") << k.box;
    EXPECT_EQ(box(*c, k.box)->backColor(), platform::ErrorBackColor());
    EXPECT_FALSE(moveFocus(*c, "txtDraft")) << k.box;
    ASSERT_TRUE(typeInto(*c, k.box, "1"));
    EXPECT_EQ(box(*c, k.box)->backColor(), platform::NormalBackColor());
  }
  // "-" only at the start of the height; a second point refused, also over a selection.
  ASSERT_TRUE(typeInto(*c, "txtCH", "-1.5"));
  EXPECT_EQ(c->txtCH->text(), "1.5");
  ASSERT_TRUE(typeInto(*c, "txtCH", "."));
  EXPECT_EQ(c->txtCH->text(), "1.5");
  ASSERT_TRUE(typeInto(*c, "txtHeight", "2-.5"));
  EXPECT_EQ(c->txtHeight->text(), "2.5");
}

}  // namespace
