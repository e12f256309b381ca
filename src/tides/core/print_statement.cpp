/*
 * Builds print statements with chainable Text and Tab calls, reads back their plain and bold
 * texts, and lays a block out in a fixed-pitch grid. Layout walks every piece of every statement
 * while tracking the next column: text advances it, a tab pads with blanks, and a statement that
 * ends its line closes it.
 */
#include "tides/core/print_statement.h"

#include "numtext/worksheet.h"

namespace tides {

PrintStatement &PrintStatement::Text(std::string_view text, bool bold) {
  PrintPiece p;
  p.text = std::string(text);
  p.bold = bold;
  pieces.push_back(std::move(p));
  return *this;
}

PrintStatement &PrintStatement::Tab(int column) {
  PrintPiece p;
  p.kind = PrintPiece::Kind::Tab;
  p.column = column;
  pieces.push_back(std::move(p));
  return *this;
}

std::string PrintStatement::PlainText() const {
  std::string s;
  for (const PrintPiece &p : pieces)
    if (p.kind == PrintPiece::Kind::Text) s += p.text;
  return s;
}

std::vector<std::string> PrintStatement::BoldTexts() const {
  std::vector<std::string> out;
  for (const PrintPiece &p : pieces)
    if (p.kind == PrintPiece::Kind::Text && p.bold) out.push_back(p.text);
  return out;
}

std::vector<std::string> Layout(const PrintBlock &block) {
  std::vector<std::string> lines;
  std::string line;
  int column = 1;  // where the next character goes
  bool open = false;
  auto endLine = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    line.clear();
    column = 1;
    open = false;
  };
  for (const PrintStatement &s : block) {
    for (const PrintPiece &p : s.pieces) {
      open = true;
      if (p.kind == PrintPiece::Kind::Tab) {
        const int n = p.column < 1 ? 1 : p.column;
        // Already past the column, so the tab moves to that column of the next line: at column 40,
        // Tab(30) ends the line and pads 29 blanks.
        if (column > n) endLine();
        // endLine cleared the flag, but the padded new line must still be emitted.
        open = true;
        line.append(static_cast<size_t>(n - column), ' ');
        column = n;
      } else {
        line += p.text;
        column += numtext::Columns(p.text);
      }
    }
    if (s.endLine) endLine();
  }
  // A final statement that leaves its line open still yields that line.
  if (open) endLine();
  return lines;
}

}  // namespace tides
