// A worksheet printed on a window as lines of text in a character grid, the way a print
// statement lays it out: Tab(n) moves to character column n (1 at the left edge) of the
// current line, or of the next line when the line is already past n; Spc(n) writes n blanks;
// items follow one another directly. The window prints each line at the left edge, one line
// height below the other, from the block's top, in a monospaced font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numtext {

// A printed block: its lines (UTF-8; the degree sign is one column) and the y of its first
// line in twips from the top of the window's client area.
struct TextBlock {
  int TopTwips = 0;
  std::vector<std::string> Lines;
};

// A text at a tab column of a list printed in a window's font (1 at the left edge, each column
// the average character width of that font).
struct ColumnText {
  int Column = 1;
  std::string Text;
};

class Worksheet {
 public:
  // Moves to column n of this line (nothing when already there), or of the next line when the
  // line has passed it.
  void Tab(int n);
  // Writes n blanks.
  void Spc(int n);
  // Writes a text where the position stands.
  void Print(std::string_view text);
  // Tab(n), then Print(text).
  void At(int n, std::string_view text);
  // Ends the line; the next item starts in column 1 of the next line.
  void EndLine();
  // Column where the next character goes.
  int Column() const { return column_; }

  // An angle of whole degrees and minutes to 0.1', right-aligned on its degree sign: the
  // degrees (format "0") start so that the "°" stands in column `degreeColumn`, then the
  // minutes with "00.0" and "'". A negative angle has its "-" in the column before the first
  // digit, unless it prints as 0°00.0' (ShowsMinus); `deg` and `min` are magnitudes. Minutes that
  // "00.0" shows as 60.0 (a sextant altitude of 30°59'59" read to decimal minutes) are written as
  // the next degree (CarrySixty).
  void Angle(int degreeColumn, double deg, double min, bool negative = false);

  // Every line begun, the last one included when it holds text.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::string> lines_;
  std::string current_;
  int column_ = 1;
};

// Column count of a UTF-8 text (code points): Len. The one counter of the grid's columns, for
// worksheets and for pages read on the grid alike.
int Columns(std::string_view text);

}  // namespace numtext
