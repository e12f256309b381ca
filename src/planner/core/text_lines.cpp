// The planner's printed lines.
#include "planner/core/text_lines.h"

namespace planner {

numtext::PrintPage Page(double xTwips, double yTwips) {
  numtext::PrintPage page;
  // The column pitch is set before the move, so column numbers on this page count in 74-twip steps
  // from the left edge.
  page.ColumnPitch(kPageColumnTwips).MoveTo(xTwips, yTwips);
  return page;
}

void PrintLine(numtext::PrintPage &page, const std::vector<numtext::ColumnText> &texts, bool bold,
               bool underline) {
  // Underline is switched on first and off only after EndLine, while bold ends before EndLine;
  // both are reset, so the next line starts plain.
  if (underline) page.Underline(true);
  if (bold) page.Bold(true);
  page.Row(texts);
  if (bold) page.Bold(false);
  page.EndLine();
  if (underline) page.Underline(false);
}

}  // namespace planner
