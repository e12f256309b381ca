// The Sun sight off Block Island that the window tests of the sight reduction window work: as the
// student types it on the window, and as the reduction reads it.
#pragma once

#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

#include "sight/core/reduction.h"
#include "support/window_test.h"

namespace fixture {

// Typed as the student types it (the window's other boxes and lists as they open).
inline void TypeSunSight(QWidget &w) {
  wtest::choose(w, "cboDay", "15");
  wtest::choose(w, "cboMonth", "Mar");
  const std::pair<const char *, const char *> boxes[] = {
      {"txtYear", "2024"}, {"txtTime", "143025"}, {"txtWEMin", "0"},   {"txtWESec", "12"},
      {"txtLDeg", "41"},   {"txtLMin", "22.5"},   {"txtLoDeg", "71"},  {"txtLoMin", "15.3"},
      {"txtHsDeg", "34"},  {"txtHsMin", "10.0"},  {"txtIEmin", "2.1"}, {"txtHE", "12"}};
  for (const auto &[name, text] : boxes) ASSERT_TRUE(wtest::typeInto(w, name, text)) << name;
}

// The same sight as the reduction reads it.
inline sight::SightInputs SunSightInputs() {
  sight::SightInputs in;
  in.DayText = "15";
  in.Month = 3;
  in.MonthText = "Mar";
  in.YearText = "2024";
  in.TimeText = "143025";
  in.WEMinText = "0";
  in.WESecText = "12";
  in.ZDhText = "+5";
  in.LDegText = "41";
  in.LMinText = "22.5";
  in.LoDegText = "71";
  in.LoMinText = "15.3";
  in.HsDegText = "34";
  in.HsMinText = "10.0";
  in.IEMinText = "2.1";
  in.HEText = "12";
  return in;
}

}  // namespace fixture
