// Colours of the windows: the four back colours of input boxes and colour numbers.
//
// The back colours are fixed values of the classic desktop scheme, so that every window and
// every test sees the same colour whatever the desktop's theme:
//   NormalBackColor    the system window colour (white): a box in order.
//   ErrorBackColor     pure red (255): a box whose value is out of range.
//   LockedBackColor    the system inactive-border colour (light grey): a box locked by another
//                      input (minutes and seconds while the degrees stand at their maximum).
//   InactiveBackColor  the system grey-text colour: an input made irrelevant by a direct entry.
// Set them on an input box with InputBox::setBackColor (fields.h); on any other widget with
// SetBackColor below, which on a drop-down list colours its face (list_face.h).
//
// Colour numbers: a window-system colour number is blue * 65536 + green * 256 + red (255 pure
// red, 32768 dark green, 16711680 pure blue, 16711935 magenta); numbers with the top bit set
// (0x80000000 and above) name system colours. ColorFromNumber turns either into a QColor.
#pragma once

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/input/list_face.h"

namespace platform {

inline QColor NormalBackColor() { return QColor(255, 255, 255); }
inline QColor ErrorBackColor() { return QColor(255, 0, 0); }
inline QColor LockedBackColor() { return QColor(212, 208, 200); }
inline QColor InactiveBackColor() { return QColor(128, 128, 128); }

// The face of a disabled drop-down list in order (NormalBackColor): the system button-face colour,
// that of the disabled boxes beside it.
inline QColor DisabledListFaceColor() { return QColor(212, 208, 200); }

// The contrast ratio of two colours: (L1 + 0.05) / (L2 + 0.05) of their relative luminances,
// the lighter over the darker, from 1 (the same) to 21 (black on white).
inline double ContrastRatio(const QColor &a, const QColor &b) {
  auto luminance = [](const QColor &c) {
    auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text of a disabled box or list: readable, with a contrast of at least 4.5:1, on every back
// colour a disabled box takes (DisabledBackColor, that is the button face, LockedBackColor and
// InactiveBackColor) and on white.
inline QColor DisabledTextColor() { return QColor(16, 16, 16); }

// The caption of a disabled label, option button or check box: a dark grey, still apart from the
// black of an enabled caption, with a contrast of at least 4.5:1 on the light window colours the
// windows use.
inline QColor DisabledCaptionColor() { return QColor(72, 72, 72); }

// The contrast of a disabled command button's caption on its face: between 3:1 and 4.5:1, so
// that the caption reads and the button is plainly not enabled at a glance.
inline constexpr double kDisabledButtonContrast = 3.75;

// The grey of a disabled command button's caption on the button face `face`: the grey whose
// contrast on it comes nearest kDisabledButtonContrast, darker than a light face and lighter than
// a dark one.
inline QColor DisabledButtonCaptionColor(const QColor &face) {
  const bool light = ContrastRatio(face, Qt::black) >= ContrastRatio(face, Qt::white);
  QColor best = light ? QColor(Qt::black) : QColor(Qt::white);
  double bestMiss = 1e9;
  for (int v = 0; v < 256; ++v) {
    const QColor grey(v, v, v);
    if ((grey.lightness() < face.lightness()) != light) continue;
    const double miss = std::abs(ContrastRatio(grey, face) - kDisabledButtonContrast);
    if (miss < bestMiss) {
      bestMiss = miss;
      best = grey;
    }
  }
  return best;
}

// Makes the application's disabled captions readable, and its disabled command buttons plainly
// disabled (their caption a grey of DisabledButtonCaptionColor on the palette's button face): run
// once, before any window opens.
inline void UseReadableDisabledCaptions() {
  QPalette p = QApplication::palette();
  for (auto role : {QPalette::Text, QPalette::WindowText})
    p.setColor(QPalette::Disabled, role, DisabledCaptionColor());
  p.setColor(QPalette::Disabled, QPalette::ButtonText,
             DisabledButtonCaptionColor(p.color(QPalette::Disabled, QPalette::Button)));
  QApplication::setPalette(p);
}

// A disabled box or list shows its text in DisabledTextColor.
inline void SetDisabledTextColor(QWidget *w) {
  QPalette p = w->palette();
  for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    p.setColor(QPalette::Disabled, role, DisabledTextColor());
  w->setPalette(p);
}

// System colours by their index (the low byte of 0x800000nn), classic scheme.
inline QColor SystemColor(int index) {
  switch (index) {
    case 0: return QColor(212, 208, 200);   // scroll bar
    case 1: return QColor(58, 110, 165);    // desktop
    case 2: return QColor(10, 36, 106);     // active caption
    case 3: return QColor(128, 128, 128);   // inactive caption
    case 4: return QColor(212, 208, 200);   // menu
    case 5: return NormalBackColor();       // window background
    case 6: return QColor(0, 0, 0);         // window frame
    case 7: return QColor(0, 0, 0);         // menu text
    case 8: return QColor(0, 0, 0);         // window text
    case 9: return QColor(255, 255, 255);   // caption text
    case 10: return QColor(212, 208, 200);  // active border
    case 11: return LockedBackColor();      // inactive border
    case 12: return QColor(128, 128, 128);  // application workspace
    case 13: return QColor(10, 36, 106);    // highlight
    case 14: return QColor(255, 255, 255);  // highlight text
    case 15: return QColor(212, 208, 200);  // button face
    case 16: return QColor(128, 128, 128);  // button shadow
    case 17: return InactiveBackColor();    // grey text
    case 18: return QColor(0, 0, 0);        // button text
    case 19: return QColor(212, 208, 200);  // inactive caption text
    case 20: return QColor(255, 255, 255);  // button highlight
    case 21: return QColor(64, 64, 64);     // dark shadow
    case 22: return QColor(212, 208, 200);  // light
    case 23: return QColor(0, 0, 0);        // tool-tip text
    case 24: return QColor(255, 255, 225);  // tool-tip background
    default: return QColor(0, 0, 0);
  }
}

// A colour number (blue * 65536 + green * 256 + red, or a system colour 0x800000nn).
inline QColor ColorFromNumber(std::uint32_t number) {
  if (number & 0x80000000u) return SystemColor(static_cast<int>(number & 0xFFu));
  return QColor(static_cast<int>(number & 0xFFu), static_cast<int>((number >> 8) & 0xFFu),
                static_cast<int>((number >> 16) & 0xFFu));
}

// The face of a drop-down list of back colour `c`: `c`, and while disabled the same, but for a list
// in order (NormalBackColor), which shows DisabledListFaceColor, the face of the disabled boxes.
inline void SetListBackColor(QComboBox *list, const QColor &c) {
  SetListFace(list, c, c == NormalBackColor() ? DisabledListFaceColor() : c);
}

// Back colour of a widget (a label, a frame, a picture area), in every state: enabled, disabled
// and inactive alike, as the window draws it. A drop-down list shows it on its face, and while
// disabled shows DisabledListFaceColor in place of NormalBackColor (SetListBackColor).
inline void SetBackColor(QWidget *w, const QColor &c) {
  QPalette p = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Base, c);
    p.setColor(group, QPalette::Window, c);
  }
  w->setPalette(p);
  w->setAutoFillBackground(true);
  if (auto *list = qobject_cast<QComboBox *>(w)) SetListBackColor(list, c);
}

// Fore colour (text colour) of a widget; a disabled control keeps its greyed text.
inline void SetForeColor(QWidget *w, const QColor &c) {
  QPalette p = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, c);
    p.setColor(group, QPalette::Text, c);
    p.setColor(group, QPalette::ButtonText, c);
  }
  w->setPalette(p);
}

}  // namespace platform
