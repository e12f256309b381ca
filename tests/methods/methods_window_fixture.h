// The fixture of the methods window's tests: the window opened, and a sight typed into its boxes
// as the student types it.
#pragma once

#include <utility>

#include "methods/sight_reduction_methods_window.h"
#include "support/program_test.h"

class MethodsWindowTest : public wtest::OneWindow<methods::Form8> {
 protected:
  // A sight typed box by box: GHA, Dec, Ho, DR L, DR Lo (degrees and minutes) and the names.
  void Type(const char *ghaDeg, const char *ghaMin, const char *decDeg, const char *decMin,
            const char *decName, const char *hoDeg, const char *hoMin, const char *lDeg,
            const char *lMin, const char *lName, const char *loDeg, const char *loMin,
            const char *loName) {
    const std::pair<const char *, const char *> boxes[] = {
        {"txtGHADeg", ghaDeg}, {"txtGHAMin", ghaMin}, {"txtDecDeg", decDeg}, {"txtDecMin", decMin},
        {"txtHoDeg", hoDeg},   {"txtHoMin", hoMin},   {"txtLDeg", lDeg},     {"txtLMin", lMin},
        {"txtLoDeg", loDeg},   {"txtLoMin", loMin}};
    for (const auto &[name, text] : boxes) Enter(name, text);
    wtest::choose(*w, "cboDec", decName);
    wtest::choose(*w, "cboL", lName);
    wtest::choose(*w, "cboLo", loName);
  }
  // Replaces a box's text as the student does (an empty text: the old one selected and deleted).
  void Enter(const char *name, const char *text) {
    ASSERT_TRUE(wtest::typeInto(*w, name, QString::fromUtf8(text))) << name;
    if (!*text) wtest::pressKey(*w, name, Qt::Key_Backspace);
  }
};
