// A stored place written into the sight reduction and noon sight windows: both show it alike,
// and a dip-short horizon's distance and unit stand in their row before the option that shows
// the row is selected, so that a limb caution raised by the option sees the place's row.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <string>
#include <utility>
#include <vector>

#include "noon/noon_sight_window.h"
#include "places/place.h"
#include "platform/system/messages.h"
#include "sight/sight_reduction_window.h"
#include "support/program_test.h"

using namespace wtest;

namespace {

class PlaceInWindows : public ProgramTest {};

// The boxes, lists and options a place writes that both windows have, as they stand.
std::vector<std::pair<std::string, std::string>> PlaceBoxes(const QWidget &w) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const char *name : {"txtLoDeg", "txtLoMin", "txtDsDist", "txtZDh"})
    out.emplace_back(name, find<QLineEdit>(w, name)->text().toStdString());
  for (const char *name : {"cboLo", "cboDsUnit"})
    out.emplace_back(name, find<QComboBox>(w, name)->currentText().toStdString());
  for (const char *name : {"optHorizonNatural", "optHorizonArtificial", "optHorizonDipShort",
                           "optZDAuto", "optZDUT", "optZDManual"})
    out.emplace_back(name, find<QRadioButton>(w, name)->isChecked() ? "on" : "off");
  out.emplace_back("row", find<QLineEdit>(w, "txtDsDist")->isVisible() ? "shown" : "hidden");
  return out;
}

places::PlaceFields DipShortPlace() {
  places::PlaceFields place;
  place.LatDeg = "41", place.LatMin = "22.5", place.LoDeg = "71", place.LoMin = "15.3";
  place.North = place.West = true;
  place.Horizon = places::PlaceHorizon::DipShort;
  place.DsDist = "2.5";
  place.DsUnit = places::PlaceDistanceUnit::NauticalMiles;
  place.Zone = places::PlaceZone::Manual;
  place.ZoneHours = "5";
  return place;
}

// Applies the dip-short place to a window whose centre limb is chosen (the option raises the
// limb caution); returns the distance row as the caution saw it and the boxes afterwards.
template <class F>
std::pair<std::string, std::vector<std::pair<std::string, std::string>>> Apply() {
  F &w = showWindow<F>();
  click(w, "optCenter");
  std::string seen;
  platform::ScriptMessages([&w, &seen](const platform::MsgRecord &) {
    seen = find<QLineEdit>(w, "txtDsDist")->text().toStdString() + " " +
           find<QComboBox>(w, "cboDsUnit")->currentText().toStdString();
    return platform::MsgAnswer::Ok;
  });
  platform::ClearRecordedMessages();
  w.ApplyPlace(DipShortPlace());
  processEvents();
  EXPECT_EQ(platform::RecordedMessages().size(), 1) << "the limb caution";
  platform::ScriptMessages();
  return {seen, PlaceBoxes(w)};
}

}  // namespace

TEST_F(PlaceInWindows, BothWindowsShowTheDipShortRowBeforeTheCaution) {
  const auto [sightSeen, sightBoxes] = Apply<sight::Form1>();
  const auto [noonSeen, noonBoxes] = Apply<noon::Form5>();
  EXPECT_EQ(sightSeen, "2.5 nautical miles");
  EXPECT_EQ(noonSeen, "2.5 nautical miles");
  EXPECT_EQ(sightBoxes, noonBoxes);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"txtLoDeg", "71"},
      {"txtLoMin", "15.3"},
      {"txtDsDist", "2.5"},
      {"txtZDh", "5"},
      {"cboLo", "W "},
      {"cboDsUnit", "nautical miles"},
      {"optHorizonNatural", "off"},
      {"optHorizonArtificial", "off"},
      {"optHorizonDipShort", "on"},
      {"optZDAuto", "off"},
      {"optZDUT", "off"},
      {"optZDManual", "on"},
      {"row", "shown"}};
  EXPECT_EQ(sightBoxes, expected);
}
