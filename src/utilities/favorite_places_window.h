// Form7: Favorite Places: the list of stored places kept in Favorite_Places.txt, the inputs of a
// new place, and Use, which writes a stored place into the position, horizon and zone inputs of
// the sight reduction, sight planner, noon sight and sight reduction methods windows.
#pragma once

#include "platform/input/fields.h"
#include "platform/system/textfile.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"

class QButtonGroup;
class QListWidget;

namespace utilities {

// The file of the stored places, in the working directory.
inline constexpr const char *kFavoritePlacesFile = "Favorite_Places.txt";

class Form7 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form7";
  Form7();

  // Handlers (also run by code, as the student's own presses run them).
  void cmdAddLocation_Click();
  void cmdRemoveLocation_Click();
  void cmdSave_Click();
  void cmdUse_Click();
  void lstFavorites_DblClick();

  // Presses of Add and Remove since the list was loaded or saved.
  int ChangeCount() const { return changeCount_; }
  // The list's lines as the file stores them (one byte per character, ISO 8859-1).
  QStringList ListLines() const;

  // ---- Controls, named as the window's controls ----
  QLabel *lblSelect, *lblName, *lblLatitude, *lblLongitude, *lblFromZn, *lblToZn, *lblHor,
      *lblDipShort, *lblZDColumn, *lblNew, *lblNewName, *lblL, *lblLDeg, *lblLMin, *lblLo,
      *lblLoDeg, *lblLoMin, *lblMinAz, *lblMaxAz, *lblDsDist, *lblZD, *lblZDNote;
  QListWidget *lstFavorites;
  QPushButton *cmdUse, *cmdRemoveLocation, *cmdSave, *cmdAddLocation;
  platform::TextBox *txtNewName, *txtZD;
  platform::InputBox *txtLDeg, *txtLMin, *txtLoDeg, *txtLoMin, *txtMinAz, *txtMaxAz, *txtDsDist;
  QComboBox *cboL, *cboLo, *cboDsUnit;
  QGroupBox *frmHorizon;
  QRadioButton *optHorizonNatural, *optHorizonArtificial, *optHorizonDipShort;

 protected:
  void Form_Load() override;
  bool Form_QueryUnload() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void connectHandlers();
  void optHorizonNatural_Click();
  void optHorizonArtificial_Click();
  void optHorizonDipShort_Click();
  void ShowDsInputs(bool on);
  void LoadList();
  void ReportFiguresOutOfRange(const QString &file, const QStringList &lines);
  // Writes the list to the file; false with the message saying why when it was not written, or
  // with no message when the student chose to keep a version of the file written meanwhile by
  // another program or another copy of this one.
  bool SaveList(QString *why);
  // The file could not be read at load and something still stands at its name.
  bool KeepsUnreadFile() const;
  void AddLine(const QString &line);
  bool HasSelection() const;

  QButtonGroup *grpHorizon;
  int changeCount_ = 0;
  // The file was there but could not be read: the list does not hold its places, and saving the
  // list over it would lose them. Once the student has moved it away, the name is free to save.
  bool loadFailed_ = false;
  QString loadError_;
  // The file as the list last read or wrote it: a save asks before it replaces another version.
  platform::FileVersion seen_;
};

}  // namespace utilities
