#include "shell/credits_window.h"

#include "platform/build.h"
#include "platform/fonts.h"
#include "platform/units.h"

#include <QPlainTextEdit>

namespace shell {
namespace {

// The published works the program's methods and tables come from.
const char *const kCredits[] = {
    "Many people have helped with this program in small ways, and several in large ways. "
    "Its methods and tables come from these published works:",
    "",
    "- The VSOP87 planetary theory (Bureau des Longitudes), in its D version, for the Earth, "
    "Venus, Mars, Jupiter and Saturn.",
    "- Astronomical Algorithms, for the series of the Sun and the Moon, sidereal time and the "
    "reduction of star places.",
    "- The IAU 1980 theory of nutation.",
    "- The Nautical Almanac, for the navigational stars, the sextant altitude corrections and "
    "the increments and corrections.",
    "- The American Practical Navigator (Pub. No. 9), for the sailings, piloting and the tides "
    "and currents.",
    "- Sight Reduction Tables for Marine Navigation (Pub. No. 229) and for Air Navigation "
    "(Pub. No. 249).",
    "- The sight reduction tables H.O. 208, H.O. 211 and H.O. 214, and the Line of Position Book.",
    "- The Tide Tables and Tidal Current Tables, for the height of tide and the tidal current "
    "at a desired time.",
    "- The Maneuvering Board Manual (Pub. No. 217).",
};

}  // namespace

frmCredits::frmCredits() {
  platform::DesignWindow(*this, QStringLiteral("Credits"), 5130, 2805,
                         platform::Placement::Centred);

  QStringList lines;
  for (const char *l : kCredits) lines << QString::fromLatin1(l);
  Text1 = new QPlainTextEdit(lines.join(u'\n'), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setGeometry(0, 0, platform::tw(5130), platform::tw(2805));
  QPalette p = Text1->palette();
  p.setColor(QPalette::Base, QColor(192, 255, 255));
  p.setColor(QPalette::Text, Qt::black);
  Text1->setPalette(p);
}

}  // namespace shell
