// A worksheet of the methods window as lines of text in a character grid, the way a print
// statement lays it out: Tab(n) moves to character column n (1 at the left edge) of the
// current line, or of the next line when the line has passed it; Spc(n) writes n blanks;
// items follow one another directly. The window prints the lines in Courier New, one line
// height apart, from TopTwips below the top of its client area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace methods {

// Every worksheet of the methods window starts 2260 twips from the top, below the inputs.
inline constexpr int kWorksheetTopTwips = 2260;

// A printed worksheet: its lines (UTF-8; the degree sign is one column) and the y of the first
// line in twips.
struct TextBlock {
  int TopTwips = kWorksheetTopTwips;
  std::vector<std::string> Lines;
};

class Sheet {
 public:
  void Tab(int n);
  void Spc(int n);
  void Print(std::string_view text);
  void EndLine();
  int Column() const { return column_; }

  // Every finished line, and the current one when it holds text.
  std::vector<std::string> Lines() const;
  TextBlock Block() const { return {kWorksheetTopTwips, Lines()}; }

 private:
  std::vector<std::string> lines_;
  std::string current_;
  int column_ = 1;
};

}  // namespace methods
