// Form26: the deviation table window: for the compass headings 0, 45, ..., 315 the magnetic
// heading observed, the deviation that follows and its name; kept in Deviation_Table.txt.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "piloting/core/deviation.h"
#include "piloting/deviation_table_source.h"
#include "platform/input/fields.h"
#include "platform/system/textfile.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"

namespace piloting {

// What lasts for the whole run: the table the TVMDC window interpolates.
struct Form26Data : platform::FormData {
  piloting::DeviationTable DeviationTable{};
};

class Form26 : public platform::FormWith<Form26Data>,
               public DeviationTableSource,
               public DeviationTableOpen {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form26";

  explicit Form26(Form26Data &data);

  // The magnetic headings of the eight rows as their boxes read them (none for an empty row).
  std::array<std::optional<double>, kDeviationRows> MagneticColumn() const override;
  // The table the TVMDC window interpolates.
  const DeviationTable &Table() const override;

  // Handlers (also run by code).
  void txtM_Change(int Index);
  void cmdClear_Click();
  void cmdPrint_Click();
  // Writes the magnetic column to the file; false (after a message) when it could not, or when
  // the student chose to keep a version of the file written meanwhile by another program or
  // another copy of this one.
  bool SaveDeviationTable();
  // Unticking the TVMDC window's table box: the window is hidden, and its rows are written as
  // closing writes them when the table changed since the file was read or written.
  void HideAndSave() override;

  // ---- Controls, named as the window's controls (rows 0 to 8; row 8 is hidden) ----
  QLabel *lblCompass, *lblMagnetic, *lblDeviation;
  std::array<QLineEdit *, kDeviationRows + 1> txtC{};
  std::array<platform::InputBox *, kDeviationRows + 1> txtM{};
  std::array<QLineEdit *, kDeviationRows + 1> D{};
  std::array<QLineEdit *, kDeviationRows + 1> txtEW{};
  QPushButton *cmdClear, *cmdPrint;

 protected:
  void Form_Load() override;
  bool Form_QueryUnload() override;
  void Form_Unload() override;
  bool Form_ProgramEnding() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void UpdateRow(int Index);

  bool loading_ = false;
  // The rows as the boxes hold them.
  std::array<std::string, kDeviationRows> Rows() const;
  // The table differs from what the file was read with or last took.
  bool Changed() const;
  // Writes the magnetic column to the file; false with the reason when it could not, or with no
  // reason when the file was written meanwhile by another program (or another copy of this one)
  // and the student chose to keep that version.
  bool WriteRows(QString *error);
  // The rows could not be written at a close: shows the reason and asks whether to close (or, when
  // the close ends the program, to end it) without them; true for Yes.
  bool CloseWithoutRows(const QString &error, bool endsProgram);
  // The file could not be read at load and something still stands at its name.
  bool KeepsUnreadFile() const;
  // The message of a write that failed: why, and what to do about a file that is kept.
  QString NotSaved(const QString &error) const;

  // The rows as the file gave them at load or took them at the last write (all empty when there
  // was no file, or one that could not be read): the table has changed when the rows differ.
  std::array<std::string, kDeviationRows> fileRows_;
  // Why the file could not be read at all (empty when it was read, or missing): no table typed
  // here is ever written over it, and the rows stay in the window until the name is free.
  QString unreadable_;
  // The file as the window last read or wrote it: a write asks before it replaces another
  // version.
  platform::FileVersion seen_;
};

}  // namespace piloting
