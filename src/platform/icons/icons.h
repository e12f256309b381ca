// Icons of the main menu's buttons and of the program, drawn at start-up.
#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The icon of a main-menu button, by the button's name ("cmdTides"); a blank icon for others.
QIcon MenuIcon(const QString &buttonName);

// The program's own icon: a star over the horizon, as a navigator shoots it.
QIcon ProgramIcon();

}  // namespace platform
