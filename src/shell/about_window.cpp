/*
 * Builds the About window from a static layout table, then colours and aligns its labels and sets
 * its icon. Form_Load fills in the title and the version, and the two buttons either close the
 * window or open the credits. The control pointers stay null until buildControls has run, so the
 * constructor wires the commands only after that.
 */
#include "shell/about_window.h"

#include "platform/icons/icons.h"
#include "platform/page/fonts.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "shell/credits_window.h"

#include <QLabel>
#include <QPushButton>

namespace shell {
namespace {

// Changes only the WindowText role, which a label draws its text in; the widget's other palette
// roles keep their values.
void setTextColour(QWidget *w, const QColor &c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

}  // namespace

// The version numbers come from build macros, so they change only when the program is rebuilt.
QString ApplicationTitle() { return QStringLiteral("Zenobar for the QL/Q Student"); }
int VersionMajor() { return ZEN_VERSION_MAJOR; }
int VersionMinor() { return ZEN_VERSION_MINOR; }
int VersionRevision() { return ZEN_VERSION_PATCH; }

frmAbout::frmAbout() {
  // The size is in the same units as the layout table's positions, and the widest row (left 120
  // plus width 6975) fits inside the width of 7215.
  platform::DesignWindow(*this, QStringLiteral("About"), 7215, 4635, platform::Placement::Centred);
  buildControls();
  // Runs after buildControls, since OnCommand needs the buttons that BuildLayout creates from the
  // table.
  platform::OnCommand(cmdOK, [this] { cmdOK_Click(); });
  platform::OnCommand(cmdCredits, [this] { cmdCredits_Click(); });
}

const platform::Layout &frmAbout::layout() {
  using platform::Kind, platform::Into;
  // A function-local static, built on the first call and shared by every About window opened
  // afterwards.
  static const platform::Layout table = {
      {.kind = Kind::Label,
       ZEN_NAMED(frmAbout, picIcon),
       .left = 240,
       .top = 240,
       .width = 540,
       .height = 540},
      // The title and the version are written by Form_Load.
      {.kind = Kind::Label,
       ZEN_NAMED(frmAbout, lblTitle),
       .left = 1050,
       .top = 240,
       .width = 5925,
       .height = 480,
       .text = "Application Title",
       .font = {.family = platform::kTahoma, .points = 11.25, .bold = true}},
      {.kind = Kind::Label,
       ZEN_NAMED(frmAbout, lblVersion),
       .left = 1050,
       .top = 780,
       .width = 5925,
       .text = "Version"},
      {.kind = Kind::Label,
       ZEN_NAMED(frmAbout, lblDescription),
       .left = 120,
       .top = 1200,
       .width = 6975,
       .height = 1560,
       .text =
           "Twilight Calculator, Sun/Moon Rise/Set, Star Finder, Sight Reduction & Fix, Noon "
           "Sight\n"
           "Sight Reduction Methods & Fix, Increments and Corrections, Sight Averaging\n"
           "Arc-Time and LMT-ZT Conversion, Distance to Horizon/Object, Navigation Math\n"
           "The Sailings, Course to Steer/Intended Track/Speed of Advance, Maneuvering Board\n"
           "Distance by Two Bearings, Course Made Good by Three Bearings, Fix by Cross Bearings\n"
           "Distance by Vertical Angle, Time/Speed/Distance, Compass Corrections, Length of "
           "Degree\n"
           "Tides, Currents"},
      // The grey rule between the tools and the warning.
      {.kind = Kind::Line,
       ZEN_NAMED(frmAbout, Line1),
       .left = 120,
       .top = 2820,
       .width = 6975,
       .pen = QColor(128, 128, 128)},
      {.kind = Kind::Label,
       ZEN_NAMED(frmAbout, lblDisclaimer),
       .left = 240,
       .top = 3000,
       .width = 5280,
       .height = 1440,
       .text = "                Warning:   NOT FOR NAVIGATION                \n"
               "Although this program will provide fairly accurate results, its primary purpose is "
               "instructional, and it should not be used for navigation.",
       .font = {.family = platform::kTahoma, .points = 9.75}},
      {.kind = Kind::Button,
       ZEN_NAMED(frmAbout, cmdOK),
       .left = 5760,
       .top = 3600,
       .width = 1260,
       .height = 375,
       .text = "OK",
       .tab = 1},
      {.kind = Kind::Button,
       ZEN_NAMED(frmAbout, cmdCredits),
       .left = 5760,
       .top = 4080,
       .width = 1260,
       .height = 375,
       .text = "&Credits",
       .tab = 2},
  };
  return table;
}

void frmAbout::buildControls() {
  platform::BuildLayout(*this, layout());
  // A 32 by 32 pixmap, centred in the 540-square label so that it sits in the middle of the space
  // the table reserves.
  picIcon->setPixmap(platform::ProgramIcon().pixmap(32, 32));
  picIcon->setAlignment(Qt::AlignCenter);
  setTextColour(lblTitle, QColor(0, 0, 128));
  setTextColour(lblDescription, Qt::black);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextColour(lblDisclaimer, QColor(255, 0, 0));
  // Word wrap lets the long second sentence of the warning break within the label's width of 5280.
  lblDisclaimer->setWordWrap(true);
  lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // OK is both the default button (Enter) and the cancel button (Esc).
  setDefaultButton(cmdOK);
  setCancelButton(cmdOK);
  cmdOK->setFocus();
}

void frmAbout::Form_Load() {
  setWindowTitle(QStringLiteral("About ") + ApplicationTitle());
  lblTitle->setText(ApplicationTitle());
  // Each arg replaces the lowest-numbered marker still left, so major 2, minor 1 and revision 0
  // give Version 2.1.0.
  lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                          .arg(VersionMajor())
                          .arg(VersionMinor())
                          .arg(VersionRevision()));
}

void frmAbout::cmdOK_Click() { close(); }

// Opens the credits through the platform's Show helper; this handler does not close the About
// window.
void frmAbout::cmdCredits_Click() { platform::Show<frmCredits>(); }

}  // namespace shell

#include "moc_about_window.cpp"
