/*
 * Writes a stored place into a window's controls. Texts are turned from single-byte strings into
 * Qt texts, and the lists are set by index or by item text. For the zone, its option is checked
 * before the hours. Every write goes through the control's own setter, so its change handler runs.
 */
#include "platform/window/place_writes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/window/controls.h"

namespace platform {

QString PlaceText(const std::string &text) {
  // Latin-1 maps each byte to one character, so the byte count is the text's length.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void WritePlacePosition(const places::PlaceFields &place, QLineEdit *latDeg, QLineEdit *latMin,
                        QComboBox *lat, QLineEdit *loDeg, QLineEdit *loMin, QComboBox *lo) {
  latDeg->setText(PlaceText(place.LatDeg));
  latMin->setText(PlaceText(place.LatMin));
  // Index 0 is the list's first item, north here and west below; false picks the second.
  lat->setCurrentIndex(place.North ? 0 : 1);
  loDeg->setText(PlaceText(place.LoDeg));
  loMin->setText(PlaceText(place.LoMin));
  lo->setCurrentIndex(place.West ? 0 : 1);
}

void WritePlaceDsUnit(const places::PlaceFields &place, QComboBox *units) {
  if (!place.DsUnit) return;
  using places::PlaceDistanceUnit;
  // Starts on yards so that a unit outside the cases still selects an item.
  const char *item = "yards";
  switch (*place.DsUnit) {
    case PlaceDistanceUnit::Feet: item = "feet"; break;
    case PlaceDistanceUnit::Yards: item = "yards"; break;
    case PlaceDistanceUnit::Metres: item = "meters"; break;
    case PlaceDistanceUnit::StatuteMiles: item = "statute miles"; break;
    case PlaceDistanceUnit::NauticalMiles: item = "nautical miles"; break;
  }
  SelectListText(units, QString::fromLatin1(item));
}

void WritePlaceZone(const places::PlaceFields &place, QRadioButton *automatic,
                    QRadioButton *universal, QRadioButton *manual, QLineEdit *hours,
                    QComboBox *minutes) {
  using places::PlaceZone;
  // Any zone other than Automatic or Universal checks the manual option.
  QRadioButton *option = place.Zone == PlaceZone::Automatic   ? automatic
                         : place.Zone == PlaceZone::Universal ? universal
                                                              : manual;
  // Set while the list is still hidden, so that it shows "00" as Manual brings it back.
  if (place.Zone == PlaceZone::Manual && !minutes->isVisibleTo(minutes->window()))
    SelectListText(minutes, QStringLiteral("00"));
  option->setChecked(true);
  // The hours box is left untouched under Automatic and Universal.
  if (place.Zone == PlaceZone::Manual) hours->setText(PlaceText(place.ZoneHours));
}

}  // namespace platform
