#include <gtest/gtest.h>

#include "methods/core/inputs.h"

using namespace methods;

namespace {

struct RangeCase {
  Box box;
  const char *text;
  bool outOnChange;
  bool keepsFocus;
  bool quiet = false;  // out of range shown by the colour alone
};

const RangeCase kRange[] = {
    {Box::GHADeg, "720", true, true},       {Box::GHADeg, "719", false, false},
    {Box::GHAMin, "59.9", false, false},    {Box::GHAMin, "60", true, true},
    {Box::DecDeg, "91", true, true},        {Box::DecDeg, "90", false, false},
    {Box::HoDeg, "91", true, true},         {Box::LDeg, "90", false, false},
    {Box::LDeg, "91", true, true},          {Box::LoDeg, "180", false, false},
    {Box::LoDeg, "181", true, true},        {Box::HoMin, "-59.9", false, false},
    {Box::HoMin, "-60", false, true, true}, {Box::HoMin, "60", true, true},
    {Box::Time, "2359", false, false},      {Box::Time, "2360", true, true},
    {Box::Time, "2400", true, true},        {Box::Time, "236", false, true},
    {Box::Time, "", false, false},          {Box::LoMin, ".", false, false},
};

}  // namespace

TEST(MethodsInputs, RangeTestsAtChangeAndAtLeaving) {
  for (const RangeCase &c : kRange) {
    Inputs in;
    in.Text(c.box) = c.text;
    EXPECT_EQ(OutOfRangeOnChange(in, c.box), c.outOnChange)
        << static_cast<int>(c.box) << " " << c.text;
    EXPECT_EQ(OutOfRangeQuietly(in, c.box), c.quiet) << static_cast<int>(c.box) << " " << c.text;
    EXPECT_EQ(KeepsFocus(in, c.box), c.keepsFocus) << static_cast<int>(c.box) << " " << c.text;
  }
}

TEST(MethodsInputs, DeclinationOrHoOf90WithMinutesIsFlaggedAndHeld) {
  struct Case {
    Box deg;
    const char *min;
    bool held;
  } cases[] = {{Box::DecDeg, "30", true}, {Box::DecDeg, "0", false}, {Box::DecDeg, "", false},
               {Box::HoDeg, "30", true},  {Box::HoDeg, "0.1", true}, {Box::HoDeg, "-5", true},
               {Box::HoDeg, "0", false},  {Box::HoDeg, "", false}};
  for (const Case &c : cases) {
    Inputs in;
    in.Text(LockOf(c.deg).Minutes) = c.min;
    in.Text(c.deg) = "90";
    EXPECT_EQ(OutOfRangeOnChange(in, c.deg), c.held) << static_cast<int>(c.deg) << " " << c.min;
    EXPECT_EQ(KeepsFocus(in, c.deg), c.held) << static_cast<int>(c.deg) << " " << c.min;
    EXPECT_TRUE(MinutesLocked(in, c.deg));
    EXPECT_FALSE(LockOf(c.deg).Empty);  // the minutes stay in the locked box
  }
}

TEST(MethodsInputs, LocksOfTheDegreesBoxes) {
  EXPECT_TRUE(LockOf(Box::LDeg).Empty);
  EXPECT_EQ(LockOf(Box::LDeg).Minutes, Box::LMin);
  EXPECT_EQ(LockOf(Box::LoDeg).At, 180);
  EXPECT_FALSE(LockOf(Box::HoDeg).Empty);
  EXPECT_FALSE(LockOf(Box::GHADeg).Has);
  Inputs in;
  in.LDeg = "90";
  EXPECT_TRUE(MinutesLocked(in, Box::LDeg));
  in.LDeg = "9";
  EXPECT_FALSE(MinutesLocked(in, Box::LDeg));
  in.HoDeg = "90";
  EXPECT_TRUE(MinutesLocked(in, Box::HoDeg));
}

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

TEST(MethodsInputs, TableOfTheBoxes) {
  EXPECT_EQ(Spec(Box::GHADeg).MaxLength, 3);
  EXPECT_EQ(Spec(Box::HoMin).MaxLength, 5);
  EXPECT_EQ(Spec(Box::HoMin).Accepts, Keys::SignedPoint);
  EXPECT_EQ(Spec(Box::LoMin).Accepts, Keys::DigitsPoint);
  EXPECT_EQ(Spec(Box::Time).Accepts, Keys::Digits);
  EXPECT_STREQ(Spec(Box::Time).ToolTip, "Range 0000 to 2359");
  EXPECT_STREQ(Spec(Box::HoDeg).ToolTip,
               "Range 0 to 88 for LoC, 0 to 75 for NASR, 0 to 85 for 229, 0 to 90 for others");
}
