// The altitude panel of the sight reduction and noon sight windows: hs/IE format, sextant
// altitude, index error, horizon, height of eye, dip-short distance, standard temperature and
// pressure, temperature and pressure, and the form of the Ho corrections. The panel's rows stand
// in the layout table of each window, at the places the window gives.
#pragma once

#include <functional>

#include "almanac/altitude_correction.h"
#include "platform/input/fields.h"
#include "platform/window/layout.h"

namespace places {
struct PlaceFields;
}

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace altitude {

struct AltitudePanel {
  QLabel *lblHsFormat, *lblHs, *lblHsDeg, *lblHsMin, *lblHsSec, *lblIE, *lblIEdeg, *lblIEMin,
      *lblIEsec, *lblHorizon, *lblHE, *lblDsDist, *lblStdT_P, *lblTemperature, *lblTempDeg,
      *lblPressure, *lblHoCorrs;
  QComboBox *cboIE, *cboHE, *cboDsUnit, *cboTemperature, *cboPressure;
  platform::InputBox *txtHsDeg, *txtHsMin, *txtHsSec, *txtIEdeg, *txtIEmin, *txtIESec, *txtHE,
      *txtDsDist, *txtTemperature, *txtPressure;
  QRadioButton *optHsDMm, *optHsDMS, *optHorizonNatural, *optHorizonArtificial, *optHorizonDipShort,
      *optHorizonBubble, *OptStdTPYes, *optStdTPNo, *optHoSRForm, *optHoParameters;
  QButtonGroup *grpHs, *grpHorizon, *grpStdTP, *grpHo;

  void ShowHeightOfEyeRow(bool on);
  void ShowDsRow(bool on);
  void ShowTemperatureRows(bool on);
  void ShowSecondsBoxes(bool on);
  // The rows the chosen horizon reads: the height of eye for the natural and dip-short horizons,
  // the dip-short distance for the dip-short one; neither for the artificial or bubble horizon.
  void ShowHorizonRows();

  // Handlers of the panel's own controls, connected by ConnectPanelHandlers (the window calls it
  // where it connects its own).
  void ConnectPanelHandlers();
  void cboTemperature_Click();  // the unit's standard temperature, tested at once
  void cboPressure_Click();     // the unit's standard pressure, tested at once
  void optHsDMm_Click();        // seconds hidden, the minutes emptied
  void optHsDMS_Click();        // seconds shown, minutes and seconds emptied
  void OptStdTPYes_Click();     // standard temperature and pressure, their rows hidden
  void optStdTPNo_Click();      // the temperature and pressure rows shown

  // The window's limb frame and what the limb and horizon rules ask of the window: whether the
  // body has limbs, the limb-and-horizon caution, and what a horizon without dip (artificial or
  // bubble) resets (may be empty).
  struct LimbFrame {
    QRadioButton *lower = nullptr, *upper = nullptr, *center = nullptr;
    std::function<bool()> hasLimbs;
    std::function<void()> caution;
    std::function<void()> horizonWithoutDip;
  };
  // Connects the limb options and the horizon options to the rules below.
  void ConnectLimbAndHorizonHandlers(LimbFrame frame);
  // A limb chosen: the caution for a limb on a bubble horizon or the centre on a natural or
  // dip-short one. The limb leaves the height of eye and dip-short rows to the horizon: a dip
  // is worked from the height of eye whatever the limb, so its row stays in sight.
  void optLower_Click();
  void optUpper_Click();
  void optCenter_Click();
  // A horizon chosen: the height of eye and dip-short rows it needs (ShowHorizonRows); the
  // caution for a body with limbs whose centre is taken on a horizon with dip, or a limb on a
  // bubble horizon.
  void optHorizonNatural_Click();
  void optHorizonArtificial_Click();
  void optHorizonDipShort_Click();
  void optHorizonBubble_Click();

  // A stored place's horizon, as the student would choose it. For the dip-short horizon the
  // distance and its unit are written before the option is selected, so that the row the option
  // shows, and the limb caution it may raise, already show the place's distance in its unit.
  void WritePlaceHorizon(const places::PlaceFields &place);

  // The units the temperature and pressure lists show.
  almanac::TemperatureUnit TemperatureUnit() const;
  almanac::PressureUnit PressureUnit() const;

  // The panel as typed, into the record's altitude boxes (all but the limb, which the window's
  // limb frame holds).
  void ReadAltitudeBoxes(almanac::AltitudeBoxes &boxes) const;

 private:
  LimbFrame limbFrame_;
};

struct AltitudePanelDesign {
  // Where each control of the panel stands on the window, in twips, and its stop in the
  // window's tab order (platform::Placed): a row for every control, by its name.
  platform::Places places;
  int ieSecondsLength = 2;  // txtIESec's most characters; 0 for any number
  bool dsComma = false;     // txtDsDist also takes the comma
};

// The panel's rows for the layout table of a window that derives from AltitudePanel: its
// controls at their places, in their design states: DM.m, natural horizon, standard temperature
// and pressure, SR Form; 50 F and 29.83 in Hg; the dip-short, temperature and seconds rows
// hidden; the hs degrees lock the minutes and seconds at 145. The window connects the handlers
// (ConnectPanelHandlers for the panel's own).
platform::Layout AltitudePanelRows(const AltitudePanelDesign &design);

}  // namespace altitude
