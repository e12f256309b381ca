// A window that works with the deviation table: told when a row of the table changes and when
// the table window closes.
#pragma once

namespace piloting {

class DeviationTableUser {
 public:
  virtual ~DeviationTableUser() = default;

  // A row of the table changed: the window's figures, worked with the old table, are cleared.
  virtual void cmdClear_Click() = 0;
  // Ticks or unticks the window's table box (its handler runs as a click's does).
  virtual void SetTableInUse(bool on) = 0;
};

}  // namespace piloting
