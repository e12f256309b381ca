// The sailings window's variables at creation, and the printout of a command.
#include <cmath>
#include <stdexcept>

#include "numtext/worksheet.h"
#include "sailings/core/detail.h"
#include "sailings/core/sailings.h"

namespace sailings {

SailingsState::SailingsState() : Pi(4.0 * std::atan(1.0)) {}

void Printout::Cls() { ops_.push_back(PrintOp{PrintOp::Kind::Clear, 0, {}, false, {}}); }

void Printout::MoveY(int twips) {
  ops_.push_back(PrintOp{PrintOp::Kind::MoveY, twips, {}, false, {}});
}

void Printout::Print(std::vector<PrintToken> tokens, bool keepOpen) {
  ops_.push_back(PrintOp{PrintOp::Kind::Statement, 0, std::move(tokens), keepOpen, {}});
}

void Printout::Message(const std::string &text) {
  ops_.push_back(PrintOp{PrintOp::Kind::Message, 0, {}, false, text});
}

void Printout::UntickComposite() {
  ops_.push_back(PrintOp{PrintOp::Kind::UntickComposite, 0, {}, false, {}});
}

std::vector<std::string> Printout::Messages() const {
  std::vector<std::string> m;
  for (const PrintOp &op : ops_)
    if (op.kind == PrintOp::Kind::Message) m.push_back(op.text);
  return m;
}

std::vector<std::string> RenderLines(const Printout &out) {
  std::vector<std::string> lines;
  std::string line;
  int column = 1;
  bool started = false;
  auto endLine = [&] {
    lines.push_back(line);
    line.clear();
    column = 1;
  };
  for (const PrintOp &op : out.Ops()) {
    switch (op.kind) {
      case PrintOp::Kind::Clear:
        lines.clear();
        line.clear();
        column = 1;
        started = false;
        break;
      case PrintOp::Kind::MoveY:
        if (started && (!line.empty() || column > 1)) endLine();
        break;
      case PrintOp::Kind::Statement:
        started = true;
        for (const PrintToken &p : op.tokens) {
          if (p.tab) {
            if (column > p.column) endLine();
            while (column < p.column) {
              line += ' ';
              ++column;
            }
          } else {
            line += p.text;
            column += numtext::Columns(p.text);
          }
        }
        if (!op.keepOpen) endLine();
        break;
      default: break;
    }
  }
  if (!line.empty()) lines.push_back(line);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::string &l : lines)
    while (!l.empty() && l.back() == ' ') l.pop_back();
  return lines;
}

namespace detail {

int WholeNumber(double x) {
  const double r = numtext::RoundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) throw std::overflow_error("overflow");
  return static_cast<int>(r);
}

std::string CourseText(double c) {
  return numtext::Format(c, "000.00") + numtext::kDegree + " True => " + numtext::Format(c, "000") +
         numtext::kDegree + " True";
}

}  // namespace detail
}  // namespace sailings
