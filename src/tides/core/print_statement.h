// Print statements of the tide, current and clearance worksheets, as plain data.
//
// A worksheet line is printed as one statement: its pieces follow one another with nothing
// between them, in the window's proportional font, some of them in bold (the choices a student
// would circle on the paper form). A Tab piece moves to a character column of the line (1 at the
// left edge, in units of the font's average character width), or to that column of the next
// line when the line already reaches past it. A statement ends its line, or leaves the print
// position after its last piece so that the next statement goes on on the same line.
//
// The windows hand the statements to their surface piece by piece; tests read them with Layout,
// which sets them in a grid of one character per column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tides {

struct PrintPiece {
  enum class Kind { Text, Tab };
  Kind kind = Kind::Text;
  std::string text;  // UTF-8 (the degree sign is one character)
  int column = 0;    // Tab: the column moved to
  bool bold = false;
};

struct PrintStatement {
  std::vector<PrintPiece> pieces;
  bool endLine = true;  // false: the next statement continues on this line

  PrintStatement &Text(std::string_view text, bool bold = false);
  PrintStatement &Tab(int column);

  // The texts of the pieces joined, tabs left out.
  std::string PlainText() const;
  // The texts printed in bold, in order.
  std::vector<std::string> BoldTexts() const;
};

using PrintBlock = std::vector<PrintStatement>;

// The statements set in a grid of one character per column, the way a print of a fixed-pitch
// font lays them out: one string per printed line, trailing blanks removed.
std::vector<std::string> Layout(const PrintBlock &block);

}  // namespace tides
