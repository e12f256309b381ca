// What the files of the sight reduction window (Form1) share: where the parts its commands draw
// or move stand, in twips. The window's table is in sight_reduction_layout.cpp, its handlers of
// lists and options in sight_reduction_window.cpp, Reduce Sight and the commands that follow it
// in sight_reduction_commands.cpp, and the equation of time on the time diagram in
// sight_reduction_time_diagram.cpp.
#pragma once

namespace sight {

// The time diagram's box: the lines between the left, middle and right columns, the line under
// the sight data and the line under the declination of the hour (twips).
inline constexpr int kDiagramBoxLeft = 3480, kDiagramBoxRight = 6120;
inline constexpr int kDiagramBoxTop = 3550, kDiagramBoxBottom = 5570;

// Tops of Establish Fix and Meridian Diagram, twips.
inline constexpr int kFixTop = 7725;
inline constexpr int kMerDiagTop = 8130;

// The form is printed this much lower than its own top, twips (six pixels): with the line
// height of the fonts the program prints with, its headings then stand clear of the 2-pixel
// rule above them and its "ALMANAC - Dec" clear of the time diagram's circle.
inline constexpr int kFormNudgeTwips = 90;

// The form's and the box's lines start this far in from the left edge, twips (two pixels), so
// that no character's ink stands on the edge; less than a column, so every character keeps its
// column and the form's rules stay between the columns.
inline constexpr int kPrintLeftTwips = 30;

}  // namespace sight
