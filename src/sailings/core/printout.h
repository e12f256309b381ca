// What a sailings command does to the window, in order: clearing the results, printing
// statements, message boxes, unticking the composite box.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "numtext/print_page.h"

namespace sailings {

// One step of a printout: a page printed on the window's surface, a message box, or the
// composite box unticked.
struct PrintoutStep {
  enum class Kind { Print, Message, UntickComposite };
  Kind kind = Kind::Print;
  numtext::PrintPage page;  // Print
  std::string text;         // Message
};

class Printout {
 public:
  void Cls();
  // To the left edge at `twips` from the top of the client area.
  void MoveY(int twips);
  // A print statement: texts and column moves (Tab), the line ended unless kept open.
  void Print(const std::vector<numtext::PrintOp> &items, bool keepOpen = false);
  void Message(const std::string &text);
  void UntickComposite();

  const std::vector<PrintoutStep> &Steps() const { return steps_; }
  std::vector<std::string> Messages() const;
  bool Empty() const { return steps_.empty(); }

 private:
  // The page of the last step, a new one when the last step is not a page.
  numtext::PrintPage &Page();

  std::vector<PrintoutStep> steps_;
};

// The items of a print statement.
inline numtext::PrintOp Tab(int column) {
  return numtext::PrintOp{numtext::PrintOp::Kind::Tab, {}, column, 0, 0, false};
}
inline numtext::PrintOp Txt(std::string text) {
  return numtext::PrintOp{numtext::PrintOp::Kind::Text, std::move(text), 0, 0, 0, false};
}
// To the left margin: two pixels in from the window's left edge, where a line that starts at the
// edge begins so that no letter's ink stands on it. Less than a column, so its text keeps column
// 1 and every column after it.
inline constexpr double kLeftMarginTwips = 30;
inline numtext::PrintOp LeftMargin() {
  return numtext::PrintOp{numtext::PrintOp::Kind::MoveX, {}, 0, kLeftMarginTwips, 0, false};
}

// The printed lines after the last clearing, laid out one character per column (a text ruler
// for checking the printouts; the window prints in its own font at the same columns).
std::vector<std::string> RenderLines(const Printout &out);

}  // namespace sailings
