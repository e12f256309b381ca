// The commands of a window that reduces a sight and saves it for a fix: Save for Fix, Establish
// Fix, Meridian Diagram and Print.
#pragma once

#include <QString>

#include "platform/window/controls.h"

namespace sight {

// Connects the window's cmdSave, cmdFix, cmdMerDiag and cmdPrint to its own handlers of the same
// names (cmdSave_Click and so on), each run through the command guard under the name of its
// calculation.
template <class Window>
void ConnectFixCommands(Window *w) {
  platform::OnCommand(
      w->cmdSave, [w] { w->cmdSave_Click(); }, QStringLiteral("Save for Fix"));
  platform::OnCommand(
      w->cmdFix, [w] { w->cmdFix_Click(); }, QStringLiteral("Establish Fix"));
  platform::OnCommand(
      w->cmdMerDiag, [w] { w->cmdMerDiag_Click(); }, QStringLiteral("Meridian Diagram"));
  platform::OnCommand(
      w->cmdPrint, [w] { w->cmdPrint_Click(); }, QStringLiteral("Printing"));
}

}  // namespace sight
