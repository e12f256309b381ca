// What the windows that take a stored place (places::PlaceTarget) share: the place's texts as Qt
// texts, and the writes of its position and zone description into a window's controls. Each
// write runs the control's handler as the student's change does.
#pragma once

#include <QString>

#include <string>

#include "places/place.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform {

// A text of the place (single-byte, ISO 8859-1).
QString PlaceText(const std::string &text);

// The position: the latitude's degrees, minutes and hemisphere list ("N ", "S "), then the
// longitude's ("W ", "E "), in that order.
void WritePlacePosition(const places::PlaceFields &place, QLineEdit *latDeg, QLineEdit *latMin,
                        QComboBox *lat, QLineEdit *loDeg, QLineEdit *loMin, QComboBox *lo);

// The dip-short distance unit, when the place names one: the unit list's item of that name
// ("feet", "yards", "meters", "statute miles", "nautical miles") selected.
void WritePlaceDsUnit(const places::PlaceFields &place, QComboBox *units);

// The zone description: its option selected, then for a manual zone the hours written. A place
// stores whole hours: the zone minutes the student sees on Manual stay as they are (a half-hour
// zone kept), but a minutes list hidden under Auto or UT comes back with a manual zone on "00",
// never on an item the student could not see.
void WritePlaceZone(const places::PlaceFields &place, QRadioButton *automatic,
                    QRadioButton *universal, QRadioButton *manual, QLineEdit *hours,
                    QComboBox *minutes);

}  // namespace platform
