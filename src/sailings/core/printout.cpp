// The printout of a sailings command.
#include "sailings/core/printout.h"

#include <string>
#include <vector>

#include "numtext/print_page.h"

namespace sailings {

// Reuses the last step's page only while that step is a Print; after a message or an untick, a new
// default step (Kind::Print) is appended, so the steps stay in the order the command did them.
numtext::PrintPage &Printout::Page() {
  if (steps_.empty() || steps_.back().kind != PrintoutStep::Kind::Print) steps_.emplace_back();
  return steps_.back().page;
}

void Printout::Cls() { Page().Cls(); }

void Printout::MoveY(int twips) { Page().MoveTo(0, twips); }

void Printout::Print(const std::vector<numtext::PrintOp> &items, bool keepOpen) {
  numtext::PrintPage &page = Page();
  for (const numtext::PrintOp &item : items) page.Add(item);
  // With keepOpen the line stays unended, so the next Print continues on it.
  if (!keepOpen) page.EndLine();
}

void Printout::Message(const std::string &text) {
  // Kept as its own step, so any print after it opens a new page.
  steps_.push_back(PrintoutStep{PrintoutStep::Kind::Message, {}, text});
}

void Printout::UntickComposite() {
  steps_.push_back(PrintoutStep{PrintoutStep::Kind::UntickComposite, {}, {}});
}

std::vector<std::string> Printout::Messages() const {
  std::vector<std::string> m;
  for (const PrintoutStep &step : steps_)
    if (step.kind == PrintoutStep::Kind::Message) m.push_back(step.text);
  return m;
}

std::vector<std::string> RenderLines(const Printout &out) {
  numtext::PrintPage all;
  // Message and UntickComposite steps add their empty page.
  for (const PrintoutStep &step : out.Steps()) all.Append(step.page);
  return all.Lines();
}

}  // namespace sailings
