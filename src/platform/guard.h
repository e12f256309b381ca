// The command guard: every command runs its computation inside one guard.
//
// A computation fault — an exception from a core (every core signals its faults by throwing),
// a non-finite value reaching a text (numtext::NonFiniteValue), a ComputationFault thrown by
// window code (a zero divisor it tests for), or anything else thrown — ends the computation
// there and shows one message box (OK only) naming the failed calculation:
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
#include <stdexcept>

class QWidget;

namespace platform {

// A fault found by window code itself; `what` is the reason shown ("division by zero").
struct ComputationFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs `computation`; returns true when it ran to its end, false when a fault ended it (the
// message has then been shown). Guards may nest: the innermost one reports the fault.
bool Guard(const QString &calculation, const std::function<void()> &computation,
           QWidget *parent = nullptr);

// The message a fault shows.
QString GuardMessage(const QString &calculation, const QString &reason);

// a / b for window arithmetic; throws ComputationFault("division by zero") when b is 0.
double Divide(double a, double b);

}  // namespace platform
