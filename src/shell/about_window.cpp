#include "shell/about_window.h"

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/units.h"
#include "shell/credits_window.h"

#include <QLabel>
#include <QPushButton>

namespace shell {
namespace {

using platform::tw;

QFont tahoma(double points, bool bold = false) {
  return platform::WindowFont(QString::fromLatin1(platform::kTahoma), points, bold);
}

void setTextColour(QWidget *w, const QColor &c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

const char *const kToolLines[] = {
    "Twilight Calculator, Sun/Moon Rise/Set, Star Finder, Sight Reduction & Fix, Noon Sight",
    "Sight Reduction Methods & Fix, Increments and Corrections, Sight Averaging",
    "Arc-Time and LMT-ZT Conversion, Distance to Horizon/Object, Navigation Math",
    "The Sailings, Course to Steer/Intended Track/Speed of Advance, Maneuvering Board",
    "Distance by Two Bearings, Course Made Good by Three Bearings, Fix by Cross Bearings",
    "Distance by Vertical Angle, Time/Speed/Distance, Compass Corrections, Length of Degree",
    "Tides, Currents",
};

}  // namespace

QString ApplicationTitle() { return QStringLiteral("Zenobar for the QL/Q Student"); }
int VersionMajor() { return ZEN_VERSION_MAJOR; }
int VersionMinor() { return ZEN_VERSION_MINOR; }
int VersionRevision() { return ZEN_VERSION_PATCH; }

frmAbout::frmAbout() {
  platform::DesignWindow(*this, QStringLiteral("About"), 7215, 4635, platform::Placement::Centred);

  picIcon = platform::Label(this, QStringLiteral("picIcon"), QString(), 240, 240, 540);
  picIcon->setPixmap(platform::ProgramIcon().pixmap(32, 32));
  picIcon->setGeometry(tw(240), tw(240), tw(540), tw(540));
  picIcon->setAlignment(Qt::AlignCenter);

  lblTitle = platform::Label(this, QStringLiteral("lblTitle"), QStringLiteral("Application Title"),
                             1050, 240, 480);
  lblTitle->setFont(tahoma(11.25, true));
  setTextColour(lblTitle, QColor(0, 0, 128));
  lblTitle->setGeometry(tw(1050), tw(240), tw(5925), tw(480));

  lblVersion =
      platform::Label(this, QStringLiteral("lblVersion"), QStringLiteral("Version"), 1050, 780);
  lblVersion->setGeometry(tw(1050), tw(780), tw(5925), tw(225));

  QStringList lines;
  for (const char *l : kToolLines) lines << QString::fromLatin1(l);
  lblDescription =
      platform::Label(this, QStringLiteral("lblDescription"), lines.join(u'\n'), 120, 1200, 1560);
  setTextColour(lblDescription, Qt::black);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDescription->setGeometry(tw(120), tw(1200), tw(6975), tw(1560));

  Line1 = new QWidget(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setAutoFillBackground(true);
  QPalette linePalette = Line1->palette();
  linePalette.setColor(QPalette::Window, QColor(128, 128, 128));
  Line1->setPalette(linePalette);
  Line1->setGeometry(tw(120), tw(2820), tw(6975), 1);

  const QString pad(16, u' ');
  lblDisclaimer = platform::Label(
      this, QStringLiteral("lblDisclaimer"),
      pad + QStringLiteral("Warning:   NOT FOR NAVIGATION") + pad + u'\n' +
          QStringLiteral("Although this program will provide fairly accurate results, its "
                         "primary purpose is instructional, and it should not be used for "
                         "navigation."),
      240, 3000, 1440);
  lblDisclaimer->setFont(tahoma(9.75));
  setTextColour(lblDisclaimer, QColor(255, 0, 0));
  lblDisclaimer->setWordWrap(true);
  lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDisclaimer->setGeometry(tw(240), tw(3000), tw(5280), tw(1440));

  cmdOK =
      platform::Button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 5760, 3600, 1260, 375);
  cmdCredits = platform::Button(this, QStringLiteral("cmdCredits"), QStringLiteral("&Credits"),
                                5760, 4080, 1260, 375);
  setTabOrder(cmdOK, cmdCredits);

  // OK is both the default button (Enter) and the cancel button (Esc).
  setDefaultButton(cmdOK);
  setCancelButton(cmdOK);
  cmdOK->setFocus();

  platform::OnCommand(cmdOK, [this] { cmdOK_Click(); });
  platform::OnCommand(cmdCredits, [this] { cmdCredits_Click(); });
}

void frmAbout::Form_Load() {
  setWindowTitle(QStringLiteral("About ") + ApplicationTitle());
  lblTitle->setText(ApplicationTitle());
  lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                          .arg(VersionMajor())
                          .arg(VersionMinor())
                          .arg(VersionRevision()));
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdCredits_Click() { platform::Show<frmCredits>(); }

}  // namespace shell
