/*
 * Routes a source window's Meridian Diagram command to the projection: ShowMeridianDiagram marks
 * one source, then asks each linked projection window to draw from it, and ReductionDropped asks
 * each open figure to drop what that source drew.
 */
#include "sight/shared/meridian_source.h"

#include <vector>

#include "platform/window/links.h"

namespace sight {

namespace {

// The windows the projection draws from, in the order it tests them.
std::vector<MeridianDiagramSource *> Sources() { return platform::Linked<MeridianDiagramSource>(); }

}  // namespace

bool MeridianDiagramLinked() { return !platform::Links<MeridianDiagramWindow>().empty(); }

void ShowMeridianDiagram(MeridianDiagramSource &source) {
  for (MeridianDiagramSource *s : Sources()) s->SetFlagMD(s == &source);
  // Also sets the flag when `source` is not among the linked sources, which the loop would skip.
  source.SetFlagMD(true);
  platform::ForEachLinked<MeridianDiagramWindow>([](MeridianDiagramWindow &w) { w.ShowMerDiag(); });
}

void ReductionDropped(const MeridianDiagramSource &source) {
  platform::ForEachLinked<MeridianDiagramFigure>(
      [&source](MeridianDiagramFigure &f) { f.DropFigureOf(source); });
}

}  // namespace sight
