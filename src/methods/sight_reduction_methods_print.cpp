// The sight reduction methods window's worksheets printed on the window: the area made ready for
// a method's form, a form's lines printed, the law of cosines' worksheet, and Print.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "methods/core/law_of_cosines.h"
#include "methods/sight_reduction_methods_window.h"
#include "methods/worksheet_grid.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/page/surface.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"

namespace methods {

using platform::Q;

// ---- The worksheet area -----------------------------------------------------------------------

void Form8::PrepareWorksheet(std::initializer_list<QWidget *> show, bool keepSave) {
  // Establish Fix is left as the saved sights have it: a student comparing methods on one sight
  // can still cross the sights saved earlier.
  if (!keepSave) cmdSave->hide();
  // What stays shown is not hidden on the way: an option of its frame keeps the focus.
  const auto hide = [&](QWidget *w) {
    if (std::find(show.begin(), show.end(), w) == show.end()) w->hide();
  };
  for (QWidget *d : decorations_) hide(d);
  for (QWidget *w : std::initializer_list<QWidget *>{framePrecision, frameNASRUsing, frame211,
                                                     frameS, frame214, Label9, chkInterpolateB})
    hide(w);
  platform::ShowAll(show, true);
  surface_->ScaleDefault();
  surface_->SetFont(QString::fromLatin1(platform::kCourierNew), 8.25);
  surface_->Cls();
}

void Form8::PrintWorksheet(const TextBlock &block) {
  surface_->SetCurrentY(block.TopTwips);
  for (const std::string &line : block.Lines) {
    surface_->SetCurrentX(kWorksheetLeftTwips);
    surface_->Print({Q(line)});
  }
}

// ---- The law of cosines' worksheet ----------------------------------------------------------

void Form8::DisplayLOC(const LocValues &v, const EPResult &ep) {
  PrepareWorksheet({framePrecision}, true);
  PrintWorksheet(methods::DisplayLOC(ReadInputs(), v, ep));
}

// ---- Print ----------------------------------------------------------------------------------

void Form8::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace methods
