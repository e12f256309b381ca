// The printout of a sailings command.
#include <cmath>

#include "numtext/fault.h"
#include "numtext/worksheet.h"
#include "sailings/core/detail.h"
#include "sailings/core/sailings.h"

namespace sailings {

numtext::PrintPage &Printout::Page() {
  if (steps_.empty() || steps_.back().kind != PrintoutStep::Kind::Print) steps_.emplace_back();
  return steps_.back().page;
}

void Printout::Cls() { Page().Cls(); }

void Printout::MoveY(int twips) { Page().MoveTo(0, twips); }

void Printout::Print(const std::vector<numtext::PrintOp> &items, bool keepOpen) {
  numtext::PrintPage &page = Page();
  for (const numtext::PrintOp &item : items) page.Add(item);
  if (!keepOpen) page.EndLine();
}

void Printout::Message(const std::string &text) {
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
  for (const PrintoutStep &step : out.Steps()) all.Append(step.page);
  return all.Lines();
}

namespace detail {

int WholeNumber(double x) {
  const double r = numtext::RoundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) throw numtext::ComputationFault(numtext::kOverflow);
  return static_cast<int>(r);
}

std::string CourseText(double c) {
  return numtext::Format(c, "000.00") + numtext::kDegree + " True => " + numtext::Format(c, "000") +
         numtext::kDegree + " True";
}

}  // namespace detail
}  // namespace sailings
