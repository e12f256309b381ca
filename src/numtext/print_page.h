// A page printed on a window in a proportional font, as plain data: an ordered list of print
// operations that the window's surface carries out one after the other.
//
//   Text(t)       prints t where the position stands (UTF-8; the degree sign is one character);
//   Tab(n)        moves to column n of the line (1 at the left edge), or to column n of the next
//                 line when the line already reaches past it;
//   EndLine       moves to the left edge of the next line;
//   MoveTo(x, y)  moves to (x, y) twips from the top-left corner of the window's client area;
//   MoveX(x)      moves along the line to x twips from the left edge;
//   Bold, Underline  turn the font's bold or underline on or off for what follows;
//   Cls           clears the window and moves to its top-left corner.
//
// A column is one average character width of the font the window prints in. A page laid out on
// columns of its own (ColumnPitch) places column n at n - 1 pitches from the left edge whatever
// the font, bold or not, and a tab there never moves to the next line: a text that runs past the
// next column is overprinted. A page with a line pitch (LinePitch) keeps its lines that many
// twips apart, counted from where it starts (or from its last MoveTo), whatever the font's height.
//
// Read lays the page out in a grid of one character per column, the way a student reads it: the
// tests read the printed lines from it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/worksheet.h"

namespace numtext {

struct PrintOp {
  enum class Kind { Text, Tab, EndLine, MoveTo, MoveX, Bold, Underline, Cls };
  Kind kind = Kind::Text;
  std::string text;     // Text
  int column = 0;       // Tab
  double x = 0, y = 0;  // MoveTo, MoveX: twips
  bool on = false;      // Bold, Underline
};

// A text as the grid holds it: the column it starts in and the font it was printed in.
struct PrintedText {
  int Column = 1;
  std::string Text;
  bool Bold = false;
  bool Underline = false;
};

// A line of the grid: its texts in order, and the line as read, each text at its column with
// blanks before it (trailing blanks kept).
struct PrintedLine {
  std::vector<PrintedText> Texts;
  std::string Text;
  bool Open = false;  // the page leaves the position on this line, after its last text

  // The texts printed in bold, in order.
  std::vector<std::string> BoldTexts() const;
  // The texts joined, the blanks of the tabs left out.
  std::string Joined() const;
};

class PrintPage {
 public:
  PrintPage &Text(std::string_view text);
  // Texts one after the other, each its own print item.
  PrintPage &Texts(std::initializer_list<std::string> texts);
  // A text in bold when `bold` is set, the font back to plain after it.
  PrintPage &Text(std::string_view text, bool bold);
  PrintPage &Tab(int column);
  // Tab(column), then Text(text).
  PrintPage &At(int column, std::string_view text);
  // Texts at their tab columns.
  PrintPage &Row(const std::vector<ColumnText> &texts);
  PrintPage &EndLine();
  PrintPage &MoveTo(double xTwips, double yTwips);
  PrintPage &MoveX(double xTwips);
  PrintPage &Bold(bool on);
  PrintPage &Underline(bool on);
  PrintPage &Cls();
  // The operations of another page after this page's own.
  PrintPage &Append(const PrintPage &page);
  PrintPage &Add(PrintOp op);

  // Twips between the page's own columns and lines; 0 (the default) takes the font's.
  PrintPage &ColumnPitch(double twips);
  PrintPage &LinePitch(double twips);
  double ColumnPitch() const { return columnTwips_; }
  double LinePitch() const { return lineTwips_; }

  const std::vector<PrintOp> &Ops() const { return ops_; }
  bool Empty() const { return ops_.empty(); }

  // The lines printed since the last Cls, on the grid. A MoveTo ends the line it leaves; the
  // twips of the moves stand outside the grid.
  std::vector<PrintedLine> Read() const;
  // The lines read, trailing blanks and the empty lines at the end left out.
  std::vector<std::string> Lines() const;

 private:
  std::vector<PrintOp> ops_;
  double columnTwips_ = 0;
  double lineTwips_ = 0;
};

}  // namespace numtext
