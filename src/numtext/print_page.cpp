/*
 * Builds a page as an ordered list of print operations, each chained call appending one PrintOp,
 * and reads the page back on a character grid. Read replays the operations in order. It carries
 * the column and the bold and underline state from one operation to the next, and turns the
 * operations into PrintedLines. Lines trims that reading to plain strings. ColumnPitch and
 * LinePitch only store their twips. Read consults just the column pitch, to decide whether a tab
 * behind the position starts a new line.
 */
#include "numtext/print_page.h"

#include <utility>

namespace numtext {

std::vector<std::string> PrintedLine::BoldTexts() const {
  std::vector<std::string> out;
  for (const PrintedText &t : Texts)
    if (t.Bold) out.push_back(t.Text);
  return out;
}

std::string PrintedLine::Joined() const {
  std::string out;
  for (const PrintedText &t : Texts) out += t.Text;
  return out;
}

PrintPage &PrintPage::Add(PrintOp op) {
  ops_.push_back(std::move(op));
  return *this;
}

PrintPage &PrintPage::Text(std::string_view text) {
  PrintOp op;
  op.text = std::string(text);
  return Add(std::move(op));
}

PrintPage &PrintPage::Texts(std::initializer_list<std::string> texts) {
  for (const std::string &t : texts) Text(t);
  return *this;
}

PrintPage &PrintPage::Text(std::string_view text, bool bold) {
  if (!bold) return Text(text);
  // The font is set back to plain after the text even when it was bold before, so a bold text
  // printed inside a bold run ends that run.
  return Bold(true).Text(text).Bold(false);
}

PrintPage &PrintPage::Tab(int column) {
  PrintOp op;
  op.kind = PrintOp::Kind::Tab;
  op.column = column;
  return Add(std::move(op));
}

PrintPage &PrintPage::At(int column, std::string_view text) { return Tab(column).Text(text); }

PrintPage &PrintPage::Row(const std::vector<ColumnText> &texts) {
  for (const ColumnText &t : texts) {
    // A column of 0 or less adds no tab: the text follows the previous one directly.
    if (t.Column > 0) Tab(t.Column);
    Text(t.Text);
  }
  return *this;
}

// The fields are given in declaration order: kind, text, column, x, y, on.
PrintPage &PrintPage::EndLine() { return Add(PrintOp{PrintOp::Kind::EndLine, {}, 0, 0, 0, false}); }

PrintPage &PrintPage::MoveTo(double xTwips, double yTwips) {
  return Add(PrintOp{PrintOp::Kind::MoveTo, {}, 0, xTwips, yTwips, false});
}

PrintPage &PrintPage::MoveX(double xTwips) {
  return Add(PrintOp{PrintOp::Kind::MoveX, {}, 0, xTwips, 0, false});
}

PrintPage &PrintPage::Bold(bool on) { return Add(PrintOp{PrintOp::Kind::Bold, {}, 0, 0, 0, on}); }

PrintPage &PrintPage::Underline(bool on) {
  return Add(PrintOp{PrintOp::Kind::Underline, {}, 0, 0, 0, on});
}

PrintPage &PrintPage::Cls() { return Add(PrintOp{PrintOp::Kind::Cls, {}, 0, 0, 0, false}); }

PrintPage &PrintPage::Append(const PrintPage &page) {
  ops_.insert(ops_.end(), page.ops_.begin(), page.ops_.end());
  return *this;
}

PrintPage &PrintPage::ColumnPitch(double twips) {
  columnTwips_ = twips;
  return *this;
}

PrintPage &PrintPage::LinePitch(double twips) {
  lineTwips_ = twips;
  return *this;
}

std::vector<PrintedLine> PrintPage::Read() const {
  std::vector<PrintedLine> lines;
  PrintedLine line;
  int column = 1;  // where the next character goes
  bool bold = false, underline = false;
  // Pushes the line even when it is empty, so two EndLines in a row leave a blank line in between.
  auto endLine = [&] {
    lines.push_back(std::move(line));
    line = PrintedLine();
    column = 1;
  };
  for (const PrintOp &op : ops_) {
    switch (op.kind) {
      case PrintOp::Kind::Text:
        // Each text records the column it starts in and the font state in force when it was
        // printed.
        line.Texts.push_back(PrintedText{column, op.text, bold, underline});
        line.Text += op.text;
        // Columns counts code points, so "12°" moves the position 3 columns.
        column += Columns(op.text);
        break;
      case PrintOp::Kind::Tab: {
        // A tab to column 0 or below goes to column 1.
        const int n = op.column < 1 ? 1 : op.column;
        if (column > n) {
          // With a column pitch, a tab behind the position adds nothing: the break comes before
          // the append, whose count n - column would be negative. Without one, the line ends and
          // the blanks pad from column 1. For example, Tab(4) at column 10 starts a new line with
          // 3 blanks.
          if (columnTwips_ > 0) break;  // the page's own columns: overprinted, never wrapped
          endLine();
        }
        // The blanks go into Text only, not into Texts, which is why Joined leaves them out.
        line.Text.append(static_cast<size_t>(n - column), ' ');
        column = n;
        break;
      }
      case PrintOp::Kind::EndLine: endLine(); break;
      case PrintOp::Kind::MoveTo:
        // Only a line that holds something ends here; the twips of the move are not used on the
        // grid.
        if (!line.Text.empty()) endLine();
        break;
      case PrintOp::Kind::Bold: bold = op.on; break;
      case PrintOp::Kind::Underline: underline = op.on; break;
      // Everything read so far is dropped, but bold and underline stay as they were.
      case PrintOp::Kind::Cls:
        lines.clear();
        line = PrintedLine();
        column = 1;
        break;
      case PrintOp::Kind::MoveX: break;
    }
  }
  // A last line holding a text, or only the blanks of a tab, is kept and marked Open, since no
  // EndLine closed it.
  if (!line.Text.empty() || !line.Texts.empty()) {
    line.Open = true;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> PrintPage::Lines() const {
  std::vector<std::string> out;
  for (const PrintedLine &l : Read()) {
    std::string text = l.Text;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.push_back(std::move(text));
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

}  // namespace numtext
