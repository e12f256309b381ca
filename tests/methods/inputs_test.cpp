/*
 * Checks MethodButtonsFor, which judges the Ho degrees and minutes boxes each on its own. Degrees
 * at a method's limit (75 for NASR, 85 for Pub. 229, 88 for the law of cosines) pass only with
 * minutes of 0 or empty. Negative minutes still rule the method out, and empty boxes allow all
 * three.
 */
#include <gtest/gtest.h>

#include "methods/core/inputs.h"

using namespace methods;

TEST(MethodsInputs, HoThresholdsTestTheTwoBoxesApart) {
  struct Case {
    const char *deg, *min;
    bool loc, p229, nasr;
  } cases[] = {
      {"75", "0", true, true, true},      {"75", "", true, true, true},
      {"75", "0.1", true, true, false},   {"75", "-0.5", true, true, false},
      {"76", "-30", true, true, false},   {"85", "", true, true, false},
      {"85", "1", true, false, false},    {"88", "0", true, false, false},
      {"88", "0.1", false, false, false}, {"89", "-59", false, false, false},
      {"", "", true, true, true},
  };
  for (const Case &c : cases) {
    const MethodButtons b = MethodButtonsFor(c.deg, c.min);
    EXPECT_EQ(b.LawOfCosines, c.loc) << c.deg << " " << c.min;
    EXPECT_EQ(b.Pub229, c.p229) << c.deg << " " << c.min;
    EXPECT_EQ(b.NASR, c.nasr) << c.deg << " " << c.min;
  }
}
