// The distances window: the method options, Calculate and its refusals.
#include <QComboBox>
#include <QRadioButton>

#include "almanac/altitude_correction.h"
#include "almanac/dip.h"
#include "platform/input/colours.h"
#include "support/list_values.h"
#include "utilities/distances_window.h"
#include "window_fixture.h"

using namespace wtest;
using utilities::Form14;

using DistancesWindow = UtilityWindow<Form14>;

TEST_F(DistancesWindow, OpensOnTheHorizonAndComputesIt) {
  EXPECT_EQ(w->windowTitle(), "Distances");
  EXPECT_TRUE(w->optDistHorizon->isChecked());
  EXPECT_TRUE(w->optHsDMm->isChecked());
  EXPECT_TRUE(w->txtHE->isVisible());
  EXPECT_FALSE(w->txtHO->isVisible() || w->txtHsDeg->isVisible() || w->cboIE->isVisible());
  EXPECT_EQ(w->cboHE->currentText(), "ft");
  EXPECT_EQ(w->cboIE->currentText(), "on the arc");
  EXPECT_EQ(w->optVertWaterSea->text(),
            "Distance by Vertical Angle Measured Between Waterline at Object and      Sea Horizon "
            "Beyond Object");
  ASSERT_TRUE(typeInto(*w, "txtHE", "9"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(Printed(), (QStringList{"54:Distance of the Horizon", "56:3.5 nm = 4.0 mi"}));
  // The first printed item's vertical position on the surface is fixed at 3850.
  EXPECT_NEAR(surfaceOf(*w).texts().front().user.y(), 3850, 1e-6);
}

// Every item of the unit and index error lists names a value.
TEST_F(DistancesWindow, EveryListItemNamesAValue) {
  // Every item of each list must be accepted by the parser that reads its text.
  ExpectEveryItemParses(*w->cboHE, almanac::ParseHeightUnit);
  ExpectEveryItemParses(*w->cboHO, almanac::ParseHeightUnit);
  ExpectEveryItemParses(*w->cboIE, almanac::ParseIndexErrorSide);
}

TEST_F(DistancesWindow, AMethodShowsItsInputsAndEmptiesEveryBox) {
  ASSERT_TRUE(typeInto(*w, "txtHE", "9"));
  click(*w, "cmdCalculate");
  choose(*w, "cboHE", "m ");
  // A change of method empties the printed output and every box, while the lists keep their items.
  click(*w, "optVertSeaTop");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_EQ(w->txtHE->text(), "");
  EXPECT_EQ(w->cboHE->currentText(), "m ");  // the lists keep their choice
  for (QWidget *c : {static_cast<QWidget *>(w->txtHE), static_cast<QWidget *>(w->txtHO),
                     static_cast<QWidget *>(w->txtHsDeg), static_cast<QWidget *>(w->cboIE),
                     static_cast<QWidget *>(w->optHsDMS)})
    EXPECT_TRUE(c->isVisible());
  EXPECT_FALSE(w->txtHsSec->isVisible());
  click(*w, "optHsDMS");
  EXPECT_TRUE(w->txtHsSec->isVisible() && w->txtIESec->isVisible());
  click(*w, "optVertWaterTop");
  EXPECT_FALSE(w->txtHE->isVisible());
  EXPECT_TRUE(w->txtHsSec->isVisible());  // DMS still chosen
  click(*w, "optHsDMm");
  EXPECT_FALSE(w->txtHsSec->isVisible());
}

TEST_F(DistancesWindow, VerticalAngleWithItsCorrectedAngle) {
  click(*w, "optVertWaterTop");
  ASSERT_TRUE(typeInto(*w, "txtHO", "100"));
  // 32.5' with 2.5' on the arc corrects to 30.0', the case of the core test, hence 1.89 nm.
  ASSERT_TRUE(typeInto(*w, "txtHsMin", "32.5"));
  ASSERT_TRUE(typeInto(*w, "txtIEmin", "2.5"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(Printed(), (QStringList{"55:Distance to Object", "55:1.89 nm = 2.17 mi",
                                    "49:(Corrected Vertical Angle 0\u00B030.0')"}));
  // Either format switch empties the minutes the distance came from: the distance goes too.
  for (const char *format : {"optHsDMS", "optHsDMm"}) {
    ASSERT_TRUE(typeInto(*w, "txtHsMin", "32"));
    click(*w, "cmdCalculate");
    ASSERT_FALSE(surfaceOf(*w).empty());
    click(*w, format);
    EXPECT_TRUE(surfaceOf(*w).empty()) << format;
  }
  // 90 in the degrees box is refused, and the focus cannot leave it.
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "90"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtHsMin"));
}

TEST_F(DistancesWindow, Refusals) {
  click(*w, "optVertSeaTop");
  ASSERT_TRUE(typeInto(*w, "txtHE", "20"));
  ASSERT_TRUE(typeInto(*w, "txtHO", "10"));
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "1"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(), "Height of Eye cannot be greater than height of object.");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_EQ(w->txtHE->text(), "20");

  // Choosing the method empties the boxes, so the hs of 1 typed above is gone and the angle reads
  // as 0.
  click(*w, "optVertWaterSea");
  ASSERT_TRUE(typeInto(*w, "txtHE", "100"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(), "Corrected altitude must be greater than zero");
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "89"));
  ASSERT_TRUE(typeInto(*w, "txtHsMin", "55"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage().toStdString(), utilities::kNoDistanceMessage);
  EXPECT_TRUE(surfaceOf(*w).empty());
  // 1° off-arc value on 89°55' passes 90°.
  ASSERT_TRUE(typeInto(*w, "txtIEdeg", "1"));
  choose(*w, "cboIE", "off the arc (val.)");
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(), QString::fromUtf8("Corrected altitude cannot exceed 90\u00BA"));
}
