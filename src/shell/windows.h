// The program's 32 windows, the exit rule, and start-up.
//
// Every window has one slot in the registry of platform/window/form.h, named as the window is named
// ("Form1" ... "Form26", "frmAbout", ...). The window list (shell/window_list.h) names them all;
// the window table (windows.cpp, with a part for each window library: shell/window_parts.h)
// registers each window's class under its name, and InstallWindows runs the registrations before
// any window or the main menu needs them. A window reaches a window it
// opens by its class (platform::Open<F>(), Show<F>(), IfOpen<F>()); what it needs of any other
// window (a lasting-data record, an interface) it reaches through the typed links the shell makes.
#pragma once

#include "shell/window_list.h"

namespace shell {

struct WindowEntry {
  const char *name;
  const char *caption;
  bool counted;             // counted by the exit rule, and runs it when it closes
  void (*registerClass)();  // registers the window's class
};

// The 32 windows of the window list, in its order, each with its class's registration (null for
// a window the program does not link).
const WindowEntry *Windows(int *count);

// Declares every window's slot, registers the classes that exist, links the windows that hand
// values on to the windows that take them (platform/window/links.h) and installs the exit rule. Run
// once at start, before any window is created.
void InstallWindows();

// The exit rule, run by every counted window as the last step of its closing: true when no other
// counted window is open and visible (a minimised window is visible, a hidden one is not); the
// program then ends, without any other window's unload step. The window that is closing is not
// counted, even when its own closing work has hidden it. The rule creates and opens nothing.
bool NoWindowLeft();

// Start-up, once the application object exists: the program's name and version, its fonts and
// icon, the look of disabled captions, and every window installed (InstallWindows).
void SetUpProgram();

// Start-up: shows the main menu.
void StartProgram();

}  // namespace shell
