// The command guard: every command runs its computation inside one guard.
//
// A computation fault — the numtext::ComputationFault (numtext/fault.h) that every core and the
// window code throw where a computation cannot go on (a zero divisor, an overflow, a non-finite
// value reaching a text), whose what() is the reason — or anything else thrown, ends the
// computation there and shows one message box (OK only) naming the failed calculation:
//     "<calculation> could not be completed: <reason>."
// The inputs stay as typed, what the command had printed stays on the window, and the window
// goes on working. Without the guard such a fault would end the program.
//
// Window code runs in Qt's event handlers, which must not let an exception through: every
// handler that computes runs inside Guard, directly or through OnCommand / OnClick (controls.h)
// and the input boxes' change handlers, which guard themselves.
//
//   OnCommand(cmdReduce, [this] { cmdReduce_Click(); }, "Sight reduction");
//   Guard("Equation of time", [&] { ... }, this);
#pragma once

#include <QString>

#include <functional>

#include "numtext/fault.h"

class QWidget;

namespace platform {

// Runs `computation`; returns true when it ran to its end, false when a fault ended it (the
// message has then been shown). Guards may nest: the innermost one reports the fault.
bool Guard(const QString &calculation, const std::function<void()> &computation,
           QWidget *parent = nullptr);

// The message a fault shows.
QString GuardMessage(const QString &calculation, const QString &reason);

}  // namespace platform
