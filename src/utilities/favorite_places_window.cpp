#include "utilities/favorite_places_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/links.h"
#include "platform/messages.h"
#include "platform/place_writes.h"
#include "platform/textfile.h"
#include "platform/units.h"
#include "utilities/core/favorite_places.h"

namespace utilities {

using platform::InputBox;
using platform::tw;

namespace {

using platform::kBoxHeight;
constexpr int kListTop = 525;
constexpr int kListHeight = 2400;
constexpr int kListLeft = 120;

const char *const kNoSelection = "No location selected.";

// Far above any list of places (10,000 places take about 1 MB).
constexpr qint64 kPlacesFileMaxBytes = 4 * 1024 * 1024;

// The lines are single-byte text (ISO 8859-1), as the file stores them; a character beyond it
// (in a file an editor saved in UTF-8) reads as "?" in the core's fields, and stays in the list.
std::string Bytes(const QString &s) {
  const QByteArray b = s.toLatin1();
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Characters the list shows across, a little more than a place line has.
constexpr int kListColumns = 110;

// A line longer than this (far beyond the 108 columns of a place line) shows its first characters
// and "..." in the list, which keeps the whole line to save and to use: laying out a line of a
// megabyte at every repaint of the list would stall the window for seconds.
constexpr qsizetype kShownLineLength = 1000;

QString Shown(const QString &line) {
  return line.size() > kShownLineLength ? line.left(kShownLineLength) + QStringLiteral("...")
                                        : line;
}

// The whole line of a list item (a line cut for showing keeps it beside its text).
QString LineOf(const QListWidgetItem *item) {
  const QVariant whole = item->data(Qt::UserRole);
  return whole.isValid() ? whole.toString() : item->text();
}

}  // namespace

// ---- The list ---------------------------------------------------------------------------------

namespace {

// No row stands as the current one until the student picks a row: a current row is painted as
// picked, and a list taking the focus from the keyboard would otherwise make its first row the
// current one with nothing selected. The first arrow key then picks the first row.
void NoCurrentRow(QListWidget *list) {
  const QListWidgetItem *current = list->currentItem();
  if (current && !current->isSelected() && list->selectedItems().isEmpty())
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

class PlacesList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent *event) override {
    QListWidget::focusInEvent(event);
    NoCurrentRow(this);
  }
};

}  // namespace

// ---- The window -------------------------------------------------------------------------------

Form7::Form7() {
  using namespace platform;
  const QFont courier = WindowFont(QString::fromLatin1(kCourierNew), 8.25);
  const double column = ColumnWidth(courier);  // pixels per character of the list
  constexpr int kItemPadding = 3;              // pixels from the list's edge to its text
  const int listWidth = static_cast<int>(std::ceil(kListColumns * column)) + 2 * kItemPadding + 20;
  DesignWindow(*this, QStringLiteral("Favorite Places"),
               std::max(12000, static_cast<int>(toTwips(listWidth)) + 2 * kListLeft), 6000);

  auto command = [this](const char *name, const QString &caption, int left, int top, int width) {
    return Button(this, name, caption, left, top, width, 375);
  };
  const QString degree = QString(QChar(0x00B0));

  // Upper section: the list under its column captions.
  lblSelect = Label(this, "lblSelect", "Select location:", kListLeft, 60);
  auto caption = [&](const char *name, const QString &text, int columnNumber) {
    QLabel *l = Label(this, name, text, 0, 300);
    l->move(tw(kListLeft) + kItemPadding + static_cast<int>((columnNumber - 1) * column), l->y());
    return l;
  };
  lblName = caption("lblName", "Name", 1);
  lblLatitude = caption("lblLatitude", "Latitude", 38);
  lblLongitude = caption("lblLongitude", "Longitude", 50);
  lblFromZn = caption("lblFromZn", "From Zn", 63);
  lblToZn = caption("lblToZn", "To Zn", 73);
  lblHor = caption("lblHor", "Hor", 82);
  lblDipShort = caption("lblDipShort", "Dip short distance", 87);
  lblZDColumn = caption("lblZDColumn", "ZD", 106);

  lstFavorites = new PlacesList(this);
  lstFavorites->setObjectName("lstFavorites");
  lstFavorites->setFont(courier);
  lstFavorites->setGeometry(tw(kListLeft), tw(kListTop), listWidth, tw(kListHeight));
  lstFavorites->setSelectionMode(QAbstractItemView::SingleSelection);
  lstFavorites->setUniformItemSizes(true);  // one line each: a long list lays out at once
  lstFavorites->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  cmdUse = command("cmdUse", "&Use Location", kListLeft, 3045, 1695);
  cmdRemoveLocation = command("cmdRemoveLocation", "&Remove Location", 1935, 3045, 1695);
  cmdSave = command("cmdSave", "&Save Location List", 3750, 3045, 1935);

  // Lower section: a new place.
  auto *rule = new QWidget(this);
  rule->setGeometry(0, tw(3540), 4000, 1);  // as wide as the window
  SetBackColor(rule, SystemColor(16));
  lblNew = Label(this, "lblNew", "New Location:", kListLeft, 3630);

  lblNewName = Label(this, "lblNewName", "Name", 240, 3930);
  FieldConfig name;
  name.change = false;
  name.maxLength = static_cast<int>(kPlaceNameLength);
  txtNewName = new TextBox(this, "txtNewName", name);
  txtNewName->setGeometry(tw(1080), tw(3900), tw(3600), tw(kBoxHeight));
  txtNewName->setToolTip("Max. 35 characters");
  txtNewName->RefuseWideCharacters();

  lblL = Label(this, "lblL", "Latitude", 240, 4350);
  std::tie(txtLDeg, lblLDeg, txtLMin, lblLMin, cboL) = LatitudeRow(this, 1080, 4320).controls();
  lblLo = Label(this, "lblLo", "Longitude", 3120, 4350);
  std::tie(txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo) =
      LongitudeRow(this, 3960, 4320).controls();

  lblMinAz = Label(this, "lblMinAz", "Azimuth from", 240, 4920);
  txtMinAz = Box(this, "txtMinAz", DegreesField(3, 360), 1320, 4890, 480, "Range 0 to 360");
  lblMaxAz = Label(this, "lblMaxAz", "to", 1920, 4920);
  txtMaxAz = Box(this, "txtMaxAz", DegreesField(3, 360), 2160, 4890, 480, "Range 0 to 360");

  frmHorizon = new QGroupBox(QStringLiteral("Horizon"), this);
  frmHorizon->setObjectName("frmHorizon");
  frmHorizon->setGeometry(tw(3120), tw(4620), tw(3600), tw(600));
  auto option = [this](const char *name, const QString &text, int left, int width) {
    return Option(frmHorizon, name, text, left, 300, width, 240, false);
  };
  optHorizonNatural = option("optHorizonNatural", "Natural", 120, 960);
  optHorizonArtificial = option("optHorizonArtificial", "Artificial", 1140, 1080);
  optHorizonDipShort = option("optHorizonDipShort", "Dip Short", 2280, 1200);
  grpHorizon = Group(this, {optHorizonNatural, optHorizonArtificial, optHorizonDipShort});

  lblDsDist = Label(this, "lblDsDist", "Ds distance", 6960, 4920);
  lblDsDist->setToolTip("Distance to dip short horizon");
  FieldConfig distance = QuantityField(static_cast<int>(kDsDistLength), true);
  distance.change = false;
  txtDsDist = Box(this, "txtDsDist", distance, 7920, 4890, 600, "Limited to four characters");
  txtDsDist->setMaxLength(static_cast<int>(kDsDistLength));
  QStringList units;
  for (const DsUnitForms &u : kDsUnits) units << QString::fromLatin1(u.Item);
  cboDsUnit = List(this, "cboDsUnit", units, 8640, 4890, 1500);

  lblZD = Label(this, "lblZD", "ZD", 240, 5490);
  FieldConfig zone;
  zone.outOfRange = Outside(-14, 12);
  zone.maxLength = static_cast<int>(kZoneLength);
  txtZD = new TextBox(this, "txtZD", zone);
  txtZD->KeepCaretOnFocus();
  txtZD->setGeometry(tw(1080), tw(5460), tw(480), tw(kBoxHeight));
  txtZD->setToolTip("Range -14 to +12.  Lo E is -.");
  lblZDNote = Label(this, "lblZDNote",
                    "Blank sets Automatic, 0 sets UT (GMT), -14 to +12 (no 0) sets Manual (whole "
                    "hours only)",
                    1680, 5490);

  cmdAddLocation = command("cmdAddLocation", "&Add New Location", 9600, 5415, 2175);

  // Design states.
  txtMinAz->setText("0");
  txtMaxAz->setText("360");
  optHorizonNatural->setChecked(true);
  ShowDsInputs(false);

  platform::TabOrder({lstFavorites,
                      cmdUse,
                      cmdRemoveLocation,
                      cmdSave,
                      txtNewName,
                      txtLDeg,
                      txtLMin,
                      cboL,
                      txtLoDeg,
                      txtLoMin,
                      cboLo,
                      txtMinAz,
                      txtMaxAz,
                      optHorizonNatural,
                      optHorizonArtificial,
                      optHorizonDipShort,
                      txtDsDist,
                      cboDsUnit,
                      txtZD,
                      cmdAddLocation});

  OnClick(optHorizonNatural, [this] { optHorizonNatural_Click(); });
  OnClick(optHorizonArtificial, [this] { optHorizonArtificial_Click(); });
  OnClick(optHorizonDipShort, [this] { optHorizonDipShort_Click(); });
  OnCommand(
      cmdAddLocation, [this] { cmdAddLocation_Click(); }, QStringLiteral("Add New Location"));
  OnCommand(
      cmdRemoveLocation, [this] { cmdRemoveLocation_Click(); }, QStringLiteral("Remove Location"));
  OnCommand(
      cmdSave, [this] { cmdSave_Click(); }, QStringLiteral("Save Location List"));
  OnCommand(
      cmdUse, [this] { cmdUse_Click(); }, QStringLiteral("Use Location"));
  connect(lstFavorites, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) {
    if (!platform::CommandBlocked(this))
      platform::Guard(
          QStringLiteral("Use Location"), [this] { lstFavorites_DblClick(); }, this);
  });
}

void Form7::Form_Load() {
  platform::SelectListText(cboL, "N ");
  platform::SelectListText(cboLo, "W ");
  platform::SelectListText(cboDsUnit, "yards");
  changeCount_ = 0;
  LoadList();
  NoCurrentRow(lstFavorites);
}

// ---- The list and its file --------------------------------------------------------------------

QStringList Form7::ListLines() const {
  QStringList lines;
  for (int i = 0; i < lstFavorites->count(); ++i) lines << LineOf(lstFavorites->item(i));
  return lines;
}

void Form7::AddLine(const QString &line) {
  std::vector<std::string> items;
  for (const QString &l : ListLines()) items.push_back(Bytes(l));
  const std::size_t at = SortedPosition(items, Bytes(line));
  auto *item = new QListWidgetItem(Shown(line));
  if (item->text() != line) item->setData(Qt::UserRole, line);
  lstFavorites->insertItem(static_cast<int>(at), item);
}

void Form7::LoadList() {
  const QString file = QString::fromLatin1(kFavoritePlacesFile);
  if (!QFileInfo::exists(file)) {
    // No file yet: the list starts empty and an empty file is made for it.
    platform::WriteTextLines(file, {}, nullptr);
    return;
  }
  QStringList lines;
  if (!platform::ReadTextLines(file, lines, &loadError_, kPlacesFileMaxBytes)) {
    loadFailed_ = true;
    platform::MsgBox(QStringLiteral("The list of favorite places could not be read from %1: %2. "
                                    "The list will not be saved over that file.")
                         .arg(file, loadError_));
    return;
  }
  // The whole file is ordered at once and the list filled in one pass. Every line is a place of
  // the list, shown and saved back as it stands, also one that does not follow the layout.
  std::vector<std::string> bytes;
  bytes.reserve(static_cast<std::size_t>(lines.size()));
  for (QString &line : lines) {
    // The older long unit names are shortened in place; the rest of the line stays as read.
    const std::string read = Bytes(line);
    const std::string loaded = LoadedPlaceLine(read);
    if (loaded != read) line.replace(92, 14, platform::PlaceText(loaded.substr(92, 14)));
    bytes.push_back(Bytes(line));
  }
  // Rows of one size lay out at once, but across no more than the list's width: a line wider
  // than the list needs rows of their own widths, so that the list scrolls to its end.
  const bool wide = std::any_of(lines.cbegin(), lines.cend(),
                                [](const QString &line) { return line.size() > kListColumns; });
  lstFavorites->setUniformItemSizes(!wide);
  const std::vector<std::size_t> order = ListOrder(bytes);
  QStringList shown;
  shown.reserve(lines.size());
  for (const std::size_t i : order) shown << Shown(lines[static_cast<qsizetype>(i)]);
  lstFavorites->addItems(shown);
  for (int row = 0; row < lstFavorites->count(); ++row) {
    const QString &line = lines[static_cast<qsizetype>(order[static_cast<std::size_t>(row)])];
    if (line.size() > kShownLineLength) lstFavorites->item(row)->setData(Qt::UserRole, line);
  }
}

bool Form7::SaveList() {
  const QString file = QString::fromLatin1(kFavoritePlacesFile);
  if (loadFailed_) {
    platform::MsgBox(QStringLiteral("The list was not saved: %1 could not be read when this "
                                    "window opened (%2), and saving would replace the places it "
                                    "holds.")
                         .arg(file, loadError_));
    return false;
  }
  QString error;
  if (!platform::WriteTextLines(file, ListLines(), &error)) {
    platform::MsgBox(QStringLiteral("The list could not be saved in %1: %2.").arg(file, error));
    return false;
  }
  changeCount_ = 0;
  return true;
}

bool Form7::HasSelection() const {
  const QListWidgetItem *item = lstFavorites->currentItem();
  return item && item->isSelected();
}

// ---- Horizon options --------------------------------------------------------------------------

void Form7::ShowDsInputs(bool on) {
  lblDsDist->setVisible(on);
  txtDsDist->setVisible(on);
  cboDsUnit->setVisible(on);
}

void Form7::optHorizonNatural_Click() { ShowDsInputs(false); }
void Form7::optHorizonArtificial_Click() { ShowDsInputs(false); }
void Form7::optHorizonDipShort_Click() { ShowDsInputs(true); }

// ---- Commands ---------------------------------------------------------------------------------

void Form7::cmdAddLocation_Click() {
  ++changeCount_;
  NewPlace in;
  if (optHorizonDipShort->isChecked()) {
    in.Horizon = PlaceHorizon::DipShort;
  } else {
    in.Horizon =
        optHorizonArtificial->isChecked() ? PlaceHorizon::Artificial : PlaceHorizon::Natural;
    txtDsDist->clear();
  }
  in.Name = Bytes(txtNewName->text());
  in.LatDeg = Bytes(txtLDeg->text());
  in.LatMin = Bytes(txtLMin->text());
  in.LatName = Bytes(cboL->currentText());
  in.LoDeg = Bytes(txtLoDeg->text());
  in.LoMin = Bytes(txtLoMin->text());
  in.LoName = Bytes(cboLo->currentText());
  in.MinAz = Bytes(txtMinAz->text());
  in.MaxAz = Bytes(txtMaxAz->text());
  in.DsDist = Bytes(txtDsDist->text());
  in.DsUnit = kDsUnits[static_cast<std::size_t>(std::max(0, cboDsUnit->currentIndex()))].Unit;
  in.ZD = Bytes(txtZD->text());

  const ComposedPlace place = ComposePlaceLine(in);
  if (place.DsDistanceMissing || place.ZoneRefused) {
    (place.DsDistanceMissing ? static_cast<QLineEdit *>(txtDsDist) : txtZD)->setFocus();
    platform::MsgBox(
        QString::fromLatin1(place.DsDistanceMissing ? kDsDistanceMessage : kZoneMessage));
    return;
  }
  AddLine(platform::PlaceText(place.Line));
}

void Form7::cmdRemoveLocation_Click() {
  ++changeCount_;
  if (!HasSelection()) {
    platform::MsgBox(QString::fromLatin1(kNoSelection));
    return;
  }
  if (platform::MsgBox(QStringLiteral("Are you sure?"), platform::MsgButtons::YesNo) !=
      platform::MsgAnswer::Yes)
    return;
  delete lstFavorites->takeItem(lstFavorites->currentRow());
  lstFavorites->setCurrentRow(-1);
  lstFavorites->clearSelection();
}

void Form7::cmdSave_Click() { SaveList(); }

void Form7::lstFavorites_DblClick() { cmdUse_Click(); }

void Form7::cmdUse_Click() {
  if (!HasSelection()) {
    platform::MsgBox(QString::fromLatin1(kNoSelection));
    return;
  }
  const PlaceFields f = TakeApartPlaceLine(Bytes(LineOf(lstFavorites->currentItem())));
  // Every window linked as a place target, in its turn (one that is not open is created and
  // loaded hidden); each writes the place through its own handlers.
  platform::ForEachLinked<places::PlaceTarget>(
      [&f](places::PlaceTarget &target) { target.ApplyPlace(f); });
}

// ---- Closing ----------------------------------------------------------------------------------

bool Form7::Form_QueryUnload() {
  if (changeCount_ == 0) return true;
  if (platform::MsgBox(QStringLiteral("Save Location List?"), platform::MsgButtons::YesNo) !=
      platform::MsgAnswer::Yes)
    return true;
  // A list that could not be saved keeps the window open, so that no place is lost unawares.
  return SaveList();
}

}  // namespace utilities
