#include "numtext/print_page.h"

#include <gtest/gtest.h>

using numtext::PrintPage;

namespace {

// A tab after a text counts the text's characters, not its bytes: each of these texts is
// followed by Tab(8), so the second text starts in column 8 whatever the first's encoding.
TEST(PrintPage, ColumnsCountCharacters) {
  struct Case {
    const char *text;
    int columns;
  };
  const Case cases[] = {
      {"12", 2},
      {"12\u00B0", 3},          // degree sign: two bytes
      {"12\u00B030\u2032", 6},  // prime: three bytes
      {"45\u00BA N", 5},        // masculine ordinal
      {"\u00B0\u00B0\u00B0\u2032", 4},
  };
  for (const Case &c : cases) {
    PrintPage p;
    p.Text(c.text).At(8, "x");
    const auto lines = p.Read();
    ASSERT_EQ(lines.size(), 1u) << c.text;
    ASSERT_EQ(lines[0].Texts.size(), 2u);
    EXPECT_EQ(lines[0].Texts[1].Column, 8) << c.text;
    EXPECT_EQ(lines[0].Text, std::string(c.text) + std::string(7 - c.columns, ' ') + "x");
    // One column further along: the line has reached past column 8 only when it is full.
    PrintPage q;
    q.Text(c.text).At(c.columns + 1, "y").At(c.columns, "z");
    EXPECT_EQ(q.Read().size(), 2u) << c.text;
  }
}

TEST(PrintPage, TabsMoveOnOrToTheNextLine) {
  PrintPage p;
  p.At(5, "ab").At(7, "c").At(3, "d").EndLine();  // column 7 reached: stays; 3 passed: next line
  p.Text("e", true).Text("f").Tab(4).EndLine();
  p.EndLine();
  p.Text("open");
  const auto lines = p.Read();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].Text, "    abc");
  EXPECT_EQ(lines[1].Text, "  d");
  EXPECT_EQ(lines[2].Text, "ef ");
  EXPECT_EQ(lines[2].BoldTexts(), std::vector<std::string>{"e"});
  EXPECT_EQ(lines[3].Text, "");
  EXPECT_FALSE(lines[3].Open);
  EXPECT_TRUE(lines[4].Open);
  EXPECT_EQ(p.Lines(), (std::vector<std::string>{"    abc", "  d", "ef", "", "open"}));
}

// A page on its own column pitch never moves a tab to the next line: the planner's pages keep
// their columns and overprint a text that runs past the next one.
TEST(PrintPage, OwnColumnsDoNotWrap) {
  PrintPage p;
  p.ColumnPitch(74).At(3, "abcdef").At(5, "g").At(12, "h");
  const auto lines = p.Read();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Text, "  abcdefg  h");
  EXPECT_EQ(lines[0].Texts[1].Column, 9);
}

TEST(PrintPage, ClearsMovesAndFonts) {
  PrintPage p;
  p.Text("gone").EndLine().Cls();
  p.MoveTo(0, 3500).Underline(true).At(2, "Title").EndLine().Underline(false);
  p.Bold(true).Text("kept open").MoveTo(7345, 7700).Text("box").Bold(false).MoveX(7345);
  const auto lines = p.Read();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Text, " Title");
  EXPECT_TRUE(lines[0].Texts[0].Underline);
  EXPECT_FALSE(lines[0].Texts[0].Bold);
  EXPECT_EQ(lines[1].Text, "kept open");  // ended by the move
  EXPECT_FALSE(lines[1].Open);
  EXPECT_TRUE(lines[2].Texts[0].Bold);
  EXPECT_EQ(lines[2].Joined(), "box");
  EXPECT_TRUE(lines[2].Open);

  PrintPage q;
  q.Text("a").EndLine();
  q.Append(p);
  EXPECT_EQ(q.Lines(), (std::vector<std::string>{" Title", "kept open", "box"}));
}

}  // namespace
