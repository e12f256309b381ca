/*
 * Shows the acknowledgements in one text page that covers the whole window. The page is built from
 * a static layout table and then given its own colours.
 */
#include "shell/credits_window.h"

#include "platform/page/fonts.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/layout.h"

#include <QPlainTextEdit>

namespace shell {

frmCredits::frmCredits() {
  // Same width and height as the text page (5130 by 2805), so the text fills the window with no
  // margin.
  platform::DesignWindow(*this, QStringLiteral("Credits"), 5130, 2805,
                         platform::Placement::Centred);
  buildControls();
}

// The published works the program's methods and tables come from.
const platform::Layout &frmCredits::layout() {
  using platform::Kind;
  // The text, on the whole window.
  static const platform::Layout table = {
      {.kind = Kind::TextPage,
       ZEN_NAMED(frmCredits, Text1),
       .left = 0,
       .top = 0,
       .width = 5130,
       .height = 2805,
       .text =
           "Many people have helped with this program in small ways, and several in large ways. "
           "Its "
           "methods and tables come from these published works:\n"
           "\n"
           "- The VSOP87 planetary theory (Bureau des Longitudes), in its D version, for the "
           "Earth, "
           "Venus, Mars, Jupiter and Saturn.\n"
           "- Astronomical Algorithms, for the series of the Sun and the Moon, sidereal time and "
           "the "
           "reduction of star places.\n"
           "- The IAU 1980 theory of nutation.\n"
           "- The Nautical Almanac, for the navigational stars, the sextant altitude corrections "
           "and "
           "the increments and corrections.\n"
           "- The American Practical Navigator (Pub. No. 9), for the sailings, piloting and the "
           "tides "
           "and currents.\n"
           "- Sight Reduction Tables for Marine Navigation (Pub. No. 229) and for Air Navigation "
           "(Pub. No. 249).\n"
           "- The sight reduction tables H.O. 208, H.O. 211 and H.O. 214, and the Line of Position "
           "Book.\n"
           "- The Tide Tables and Tidal Current Tables, for the height of tide and the tidal "
           "current "
           "at a desired time.\n"
           "- The Maneuvering Board Manual (Pub. No. 217)."}};
  // The table is built once, on the first call, and reused by each credits window.
  return table;
}

void frmCredits::buildControls() {
  // BuildLayout creates Text1 from the table; the palette is set after it, because the pointer is
  // null before then.
  platform::BuildLayout(*this, layout());
  QPalette p = Text1->palette();
  // A text edit paints its background with the Base role and its text with the Text role, so these
  // two roles give the pale cyan field with black text.
  p.setColor(QPalette::Base, QColor(192, 255, 255));
  p.setColor(QPalette::Text, Qt::black);
  Text1->setPalette(p);
}

}  // namespace shell

#include "moc_credits_window.cpp"
