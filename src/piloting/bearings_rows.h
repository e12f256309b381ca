// What the three tools of the bearings window (Form21) share: the height of their command
// buttons and the read-only boxes of their figures. Each tool's rows, rules and handlers stand in
// the tool's own file.
#pragma once

#include <QLineEdit>
#include <QString>

#include "platform/window/build.h"
#include "platform/window/layout.h"

class QWidget;

namespace piloting::bearings {

inline constexpr int kCommand = 360;  // the height of the command buttons

// A figure the window writes (a custom row's maker): no stop of the tab chain, which runs from
// one tool's inputs and commands to the next tool's, but the student may select and copy it.
inline QWidget *MakeFigure(QWidget *parent, const QString &name, const QString &) {
  return platform::ReadOnlyBox(parent, name, 0, 0, 0);
}

// The rows of each tool, in the order they are built.
platform::Layout DistanceRows();
platform::Layout FixRows();
platform::Layout CourseRows();

}  // namespace piloting::bearings
