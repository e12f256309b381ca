// What the three tide windows share: the configurations of their boxes.
#pragma once

#include <QColor>
#include <QString>

#include "platform/input/fields.h"

namespace tides {

using platform::WithoutChange;

// A box configured as `config` that takes the signs `signs` at the start of its text.
inline platform::FieldConfig WithSigns(platform::FieldConfig config, const char *signs) {
  config.signs = QString::fromLatin1(signs);
  return config;
}

// The light grey of the display boxes that repeat another box.
inline QColor DisplayBoxColor() { return QColor(224, 224, 224); }

}  // namespace tides
