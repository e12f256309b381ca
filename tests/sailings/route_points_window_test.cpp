// The two route-point windows opened from the sailings window.
#include <QComboBox>
#include <QPushButton>

#include "platform/form.h"
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#include "support/program_test.h"
#include "support/window_test.h"

using namespace wtest;
using sailings::Form12;
using sailings::frmPointsOnGCR;
using sailings::frmPointsOnRhumb;

namespace {

class RoutePointsWindows : public OneWindow<Form12> {
 protected:
  void Route(const char *l1, const char *lo1, const char *ew1, const char *l2, const char *lo2,
             const char *ew2) {
    ASSERT_TRUE(typeInto(*w, "txtL1Deg", l1));
    ASSERT_TRUE(typeInto(*w, "txtLo1Deg", lo1));
    choose(*w, "cboLo1", ew1);
    ASSERT_TRUE(typeInto(*w, "txtL2Deg", l2));
    ASSERT_TRUE(typeInto(*w, "txtLo2Deg", lo2));
    choose(*w, "cboLo2", ew2);
  }
};

TEST_F(RoutePointsWindows, GreatCircleListAndPointLatitude) {
  click(*w, "optGreatCircle");
  Route("35", "140", "W ", "40", "120", "E ");
  click(*w, "cmdCalculate");
  ASSERT_TRUE(w->cmdPoints->isEnabled());
  click(*w, "cmdPoints");
  EXPECT_FALSE(w->cmdPoints->isEnabled());
  auto *p = platform::IfOpen<frmPointsOnGCR>();
  ASSERT_TRUE(p && p->isVisible());
  EXPECT_EQ(p->windowTitle(), "Points on Great Circle Route");
  const QStringList list = surfaceOf(*p).lines();
  ASSERT_EQ(list.size(), 22);
  EXPECT_TRUE(list.last().endsWith("Total rhumb line distance = 4497.4 nm"));
  showForTest(*p);
  ASSERT_TRUE(typeInto(*p, "txtLoPointDeg", "180"));
  EXPECT_FALSE(p->txtLoPointMin->isEnabled());
  click(*p, "cmdWaypoint");
  click(*p, "cmdWaypoint");  // twice: one answer beside the list printed anew
  EXPECT_EQ(surfaceOf(*p).allText().count("49°19.2'N"), 2);  // the list's point and the answer
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*p, "txtLoPointDeg", "181"));
  EXPECT_EQ(lastMessage(), "Out of Range");
}

TEST_F(RoutePointsWindows, RhumbLinePoint) {
  Route("30", "70", "W ", "35", "60", "W ");
  click(*w, "cmdCalculate");
  click(*w, "cmdRhumbPoints");
  auto *p = platform::IfOpen<frmPointsOnRhumb>();
  ASSERT_TRUE(p && p->isVisible());
  showForTest(*p);
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "36"));
  click(*p, "cmdCalculate");
  const QString text = surfaceOf(*p).allText();
  EXPECT_TRUE(text.contains("58°00.0'W"));
  EXPECT_TRUE(text.contains("Warning:  Point(s) beyond limits of rhumb line course."));
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
  click(*p, "cmdClear");
  EXPECT_TRUE(p->txtLDeg->text().isEmpty());
  EXPECT_TRUE(p->surface().empty());
}

}  // namespace
