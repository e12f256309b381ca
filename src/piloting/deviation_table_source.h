// The deviation table window as the TVMDC window reaches it: as the table its deviation is
// interpolated from (the window opened, hidden, when it is closed) and as the window its table
// box hides (only while it is open). The shell links the window under both
// (platform/window/links.h).
#pragma once

#include <array>
#include <optional>

#include "piloting/core/deviation.h"

namespace piloting {

// The table the deviation is interpolated from.
class DeviationTableSource {
 public:
  virtual ~DeviationTableSource() = default;

  // The table as it lasts for the whole run.
  virtual const DeviationTable &Table() const = 0;
  // The magnetic headings of the eight rows as their boxes read them (none for an empty row).
  virtual std::array<std::optional<double>, kDeviationRows> MagneticColumn() const = 0;
};

// The open table window as the TVMDC window's table box is unticked.
class DeviationTableOpen {
 public:
  virtual ~DeviationTableOpen() = default;

  // The window is hidden, and its rows are written as closing writes them when the table changed
  // since the file was read or written.
  virtual void HideAndSave() = 0;
};

}  // namespace piloting
