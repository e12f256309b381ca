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
#include <utility>
#include <vector>

#include "numtext/bounds.h"
#include "platform/input/colours.h"
#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/system/changed_file.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/textfile.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"
#include "platform/window/place_writes.h"
#include "utilities/core/favorite_places.h"

namespace utilities {

using platform::InputBox;
using platform::tw;

namespace {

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

// The name of a place line as the list shows it (its first 37 columns, without the trailing
// blanks), quoted; a line without one says so.
QString PlaceName(const QString &line) {
  QString name = line.left(37);
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  return name.trimmed().isEmpty() ? QStringLiteral("without a name")
                                  : QStringLiteral("\"%1\"").arg(name.trimmed());
}

// The figures of a place out of range, one after another: "latitude 99°30.0' N (degrees 0 to
// 90)"; and its letters that name no hemisphere: "latitude letter "'" in column 46 (N or S)".
QString Faults(const std::vector<PlaceFigureFault> &faults) {
  QStringList each;
  for (const PlaceFigureFault &f : faults)
    each << QStringLiteral("%1 (%2)").arg(platform::PlaceText(f.Figure),
                                          platform::PlaceText(f.Range));
  return each.join(QStringLiteral(", "));
}

// The faults of one kind, figures or letters.
std::vector<PlaceFigureFault> OfKind(const std::vector<PlaceFigureFault> &faults, bool letters) {
  std::vector<PlaceFigureFault> kind;
  std::copy_if(faults.begin(), faults.end(), std::back_inserter(kind),
               [letters](const PlaceFigureFault &f) { return f.Letter == letters; });
  return kind;
}

// Why Use refuses a place: "Out of range: latitude 99°30.0' N (degrees 0 to 90)", "No hemisphere:
// latitude letter " " in column 46 (N or S)", or both.
QString Refusal(const std::vector<PlaceFigureFault> &faults) {
  QStringList parts;
  if (const auto figures = OfKind(faults, false); !figures.empty())
    parts << QStringLiteral("Out of range: ") + Faults(figures);
  if (const auto letters = OfKind(faults, true); !letters.empty())
    parts << QStringLiteral("No hemisphere: ") + Faults(letters);
  return parts.join(QStringLiteral(". "));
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

namespace {

constexpr int kItemPadding = 3;  // pixels from the list's edge to its text

// The list's font, Courier New 8.25, and its width in pixels: the columns of a place line and a
// little more, and the vertical scroll bar.
QFont ListFont() { return platform::WindowFont(QString::fromLatin1(platform::kCourierNew), 8.25); }
int ListWidth(double column) {
  return static_cast<int>(std::ceil(kListColumns * column)) + 2 * kItemPadding + 20;
}

QWidget *MakePlacesList(QWidget *parent, const QString &, const QString &) {
  return new PlacesList(parent);
}

// The window's width in twips: the list and its margins, and at least 12000.
int WindowWidth() {
  const int listWidth = ListWidth(platform::ColumnWidth(ListFont()));
  return std::max(12000, static_cast<int>(platform::toTwips(listWidth)) + 2 * kListLeft);
}

platform::FieldConfig NameField() {
  platform::FieldConfig name = platform::WithoutChange({});
  name.maxLength = static_cast<int>(kPlaceNameLength);
  return name;
}

platform::FieldConfig DsDistanceField() {
  return platform::WithoutChange(platform::QuantityField(static_cast<int>(kDsDistLength), true));
}

platform::FieldConfig ZoneField() {
  platform::FieldConfig zone;
  zone.outOfRange = platform::Outside(platform::kLowestZone, platform::kHighestZone);
  zone.maxLength = static_cast<int>(kZoneLength);
  return zone;
}

QStringList DsUnitItems() {
  QStringList units;
  for (const DsUnitForms &u : kDsUnits) units << QString::fromLatin1(u.Item);
  return units;
}

}  // namespace

Form7::Form7() {
  using namespace platform;
  DesignWindow(*this, QStringLiteral("Favorite Places"), WindowWidth(), 6000);
  buildControls();
  connectHandlers();
}

const platform::Layout &Form7::layout() {
  using namespace platform;
  using K = Kind;
  constexpr int kCommandHeight = 375;
  // The column captions stand at the list's columns, placed by buildControls.
  constexpr int kCaptionTop = 300;
  static const Layout table = Joined({
      {// Upper section: the list under its column captions.
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblSelect),
        .left = kListLeft,
        .top = 60,
        .text = "Select location:"},
       {.kind = K::Label, ZEN_NAMED(Form7, lblName), .left = 0, .top = kCaptionTop, .text = "Name"},
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblLatitude),
        .left = 0,
        .top = kCaptionTop,
        .text = "Latitude"},
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblLongitude),
        .left = 0,
        .top = kCaptionTop,
        .text = "Longitude"},
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblFromZn),
        .left = 0,
        .top = kCaptionTop,
        .text = "From Zn"},
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblToZn),
        .left = 0,
        .top = kCaptionTop,
        .text = "To Zn"},
       {.kind = K::Label, ZEN_NAMED(Form7, lblHor), .left = 0, .top = kCaptionTop, .text = "Hor"},
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblDipShort),
        .left = 0,
        .top = kCaptionTop,
        .text = "Dip short distance"},
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblZDColumn),
        .left = 0,
        .top = kCaptionTop,
        .text = "ZD"},
       // As wide as its columns, set by buildControls.
       {.kind = K::Custom,
        ZEN_NAMED(Form7, lstFavorites),
        .left = kListLeft,
        .top = kListTop,
        .height = kListHeight,
        .font = {.family = platform::kCourierNew},
        .tab = 1,
        .make = MakePlacesList},
       {.kind = K::Button,
        ZEN_NAMED(Form7, cmdUse),
        .left = kListLeft,
        .top = 3045,
        .width = 1695,
        .height = kCommandHeight,
        .text = "&Use Location",
        .tab = 2},
       {.kind = K::Button,
        ZEN_NAMED(Form7, cmdRemoveLocation),
        .left = 1935,
        .top = 3045,
        .width = 1695,
        .height = kCommandHeight,
        .text = "&Remove Location",
        .tab = 3},
       {.kind = K::Button,
        ZEN_NAMED(Form7, cmdSave),
        .left = 3750,
        .top = 3045,
        .width = 1935,
        .height = kCommandHeight,
        .text = "&Save Location List",
        .tab = 4},

       // Lower section: a new place, under a rule as wide as the window, in the window's grey.
       {.kind = K::Line,
        .left = 0,
        .top = 3540,
        .width = WindowWidth(),
        .pen = platform::SystemColor(16)},
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblNew),
        .left = kListLeft,
        .top = 3630,
        .text = "New Location:"},
       {.kind = K::Label, ZEN_NAMED(Form7, lblNewName), .left = 240, .top = 3930, .text = "Name"},
       {.kind = K::TextBox,
        ZEN_NAMED(Form7, txtNewName),
        .left = 1080,
        .top = 3900,
        .width = 3600,
        .tip = "Max. 35 characters",
        .tab = 5,
        .config = NameField()},
       {.kind = K::Label, ZEN_NAMED(Form7, lblL), .left = 240, .top = 4350, .text = "Latitude"},
       {.kind = K::Latitude,
        .left = 1080,
        .top = 4320,
        .tab = 6,
        ZEN_ROW(Form7, txtLDeg, lblLDeg, txtLMin, lblLMin, cboL)},
       {.kind = K::Label, ZEN_NAMED(Form7, lblLo), .left = 3120, .top = 4350, .text = "Longitude"},
       {.kind = K::Longitude,
        .left = 3960,
        .top = 4320,
        .tab = 9,
        ZEN_ROW(Form7, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo)},

       {.kind = K::Label,
        ZEN_NAMED(Form7, lblMinAz),
        .left = 240,
        .top = 4920,
        .text = "Azimuth from"},
       {.kind = K::Box,
        ZEN_NAMED(Form7, txtMinAz),
        .left = 1320,
        .top = 4890,
        .width = 480,
        .tab = 12,
        .config = DegreesField(3, numtext::kMaxAzimuth)},
       {.kind = K::Label, ZEN_NAMED(Form7, lblMaxAz), .left = 1920, .top = 4920, .text = "to"},
       {.kind = K::Box,
        ZEN_NAMED(Form7, txtMaxAz),
        .left = 2160,
        .top = 4890,
        .width = 480,
        .tab = 13,
        .config = DegreesField(3, numtext::kMaxAzimuth)},

       {.kind = K::Frame,
        ZEN_NAMED(Form7, frmHorizon),
        .left = 3120,
        .top = 4620,
        .width = 3600,
        .height = 600,
        .text = "Horizon"}},
      InFrame(In(&Form7::frmHorizon), {{.kind = K::Option,
                                        ZEN_NAMED(Form7, optHorizonNatural),
                                        .left = 120,
                                        .top = 300,
                                        .width = 960,
                                        .height = 240,
                                        .text = "Natural",
                                        .tab = 14,
                                        .small = false},
                                       {.kind = K::Option,
                                        ZEN_NAMED(Form7, optHorizonArtificial),
                                        .left = 1140,
                                        .top = 300,
                                        .width = 1080,
                                        .height = 240,
                                        .text = "Artificial",
                                        .tab = 15,
                                        .small = false},
                                       {.kind = K::Option,
                                        ZEN_NAMED(Form7, optHorizonDipShort),
                                        .left = 2280,
                                        .top = 300,
                                        .width = 1200,
                                        .height = 240,
                                        .text = "Dip Short",
                                        .tab = 16,
                                        .small = false}}),
      {{.kind = K::Label,
        ZEN_NAMED(Form7, lblDsDist),
        .left = 6960,
        .top = 4920,
        .text = "Ds distance",
        .tip = "Distance to dip short horizon"},
       {.kind = K::Box,
        ZEN_NAMED(Form7, txtDsDist),
        .left = 7920,
        .top = 4890,
        .width = 600,
        .tip = "Limited to four characters",
        .tab = 17,
        .config = DsDistanceField()},
       {.kind = K::List,
        ZEN_NAMED(Form7, cboDsUnit),
        .left = 8640,
        .top = 4890,
        .width = 1500,
        .tab = 18,
        .items = DsUnitItems()},

       {.kind = K::Label, ZEN_NAMED(Form7, lblZD), .left = 240, .top = 5490, .text = "ZD"},
       {.kind = K::TextBox,
        ZEN_NAMED(Form7, txtZD),
        .left = 1080,
        .top = 5460,
        .width = 480,
        .tip = platform::ZoneHoursTip(),
        .tab = 19,
        .config = ZoneField()},
       {.kind = K::Label,
        ZEN_NAMED(Form7, lblZDNote),
        .left = 1680,
        .top = 5490,
        .text = platform::KeptText("Blank sets Automatic, 0 sets UT (GMT), " +
                                   numtext::ZoneHoursRange() +
                                   " (no 0) sets Manual (whole hours only)")},

       {.kind = K::Button,
        ZEN_NAMED(Form7, cmdAddLocation),
        .left = 9600,
        .top = 5415,
        .width = 2175,
        .height = kCommandHeight,
        .text = "&Add New Location",
        .tab = 20}},
  });
  return table;
}

void Form7::buildControls() {
  using namespace platform;
  BuildLayout(*this, layout());

  // The column captions over the columns of the list's font.
  const QFont courier = ListFont();
  const double column = ColumnWidth(courier);  // pixels per character of the list
  const std::pair<QLabel *, int> captions[] = {
      {lblName, 1},  {lblLatitude, 38}, {lblLongitude, 50}, {lblFromZn, 63},
      {lblToZn, 73}, {lblHor, 82},      {lblDipShort, 87},  {lblZDColumn, 106}};
  for (const auto &[label, columnNumber] : captions)
    label->move(tw(kListLeft) + kItemPadding + static_cast<int>((columnNumber - 1) * column),
                label->y());

  lstFavorites->setGeometry(tw(kListLeft), tw(kListTop), ListWidth(column), tw(kListHeight));
  lstFavorites->setSelectionMode(QAbstractItemView::SingleSelection);
  lstFavorites->setUniformItemSizes(true);  // one line each: a long list lays out at once
  lstFavorites->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  txtNewName->RefuseWideCharacters();
  grpHorizon = Group(this, {optHorizonNatural, optHorizonArtificial, optHorizonDipShort});
  txtDsDist->setMaxLength(static_cast<int>(kDsDistLength));
  txtZD->KeepCaretOnFocus();

  // Design states.
  txtMinAz->setText("0");
  txtMaxAz->setText("360");
  optHorizonNatural->setChecked(true);
  ShowDsInputs(false);
}

void Form7::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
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
    if (!platform::CommandRefused(this))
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
  seen_ = {};
  if (!QFileInfo::exists(file)) {
    // No file yet: the list starts empty and an empty file is made for it. Where none can be
    // made (a link at the name leading nowhere), the student is told why before typing places.
    QString error;
    if (!platform::CreateEmptyTextFile(file, &error, &seen_)) platform::MsgBox(error);
    return;
  }
  QStringList lines;
  if (!platform::ReadTextLines(file, lines, &loadError_, kPlacesFileMaxBytes, &seen_)) {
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
    // An older line takes the present layout, as Use takes it apart: its first 92 columns and its
    // zone description (the end of the line) keep their characters, the unit between them takes
    // its present form.
    const std::string read = Bytes(line);
    const std::string loaded = LoadedPlaceLine(read);
    if (loaded != read)
      line = line.left(92) + platform::PlaceText(loaded.substr(92, 13)) +
             line.right(static_cast<qsizetype>(loaded.size()) - 105);
    bytes.push_back(Bytes(line));
  }
  // Rows of one size lay out at once, but across no more than the list's width: a line wider
  // than the list needs rows of their own widths, so that the list scrolls to its end.
  const bool wide = std::any_of(lines.cbegin(), lines.cend(),
                                [](const QString &line) { return line.size() > kListColumns; });
  lstFavorites->setUniformItemSizes(!wide);
  ReportFiguresOutOfRange(file, lines);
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

// Lines of the file whose figures no window takes, or with a hemisphere letter that names none (a
// line edited by hand, perhaps one column off), are named once, with the figures and letters,
// when the list is loaded: they stay in the list and are saved back as they stand, and Use
// refuses them.
void Form7::ReportFiguresOutOfRange(const QString &file, const QStringList &lines) {
  constexpr int kNamed = 3;
  QStringList named;
  int count = 0;
  bool figures = false, letters = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const std::vector<PlaceFigureFault> faults = PlaceFiguresOutOfRange(Bytes(lines[i]));
    if (faults.empty()) continue;
    for (const PlaceFigureFault &f : faults) (f.Letter ? letters : figures) = true;
    if (++count <= kNamed)
      named << QStringLiteral("line %1, the place %2: %3")
                   .arg(i + 1)
                   .arg(PlaceName(lines[i]), Faults(faults));
  }
  if (count == 0) return;
  QString where = named.join(QStringLiteral("; "));
  if (count > kNamed) where += QStringLiteral("; and %1 more").arg(count - kNamed);
  const bool one = count == 1;
  QStringList what;
  if (figures)
    what << (one ? QStringLiteral("a figure out of range")
                 : QStringLiteral("figures out of range"));
  if (letters)
    what << (one ? QStringLiteral("a position without its hemisphere letter")
                 : QStringLiteral("positions without their hemisphere letters"));
  platform::MsgBox(
      one ? QStringLiteral("%1 holds %2 in %3.\nThe place stays in the list, and Use refuses it "
                           "until its line is corrected.")
                .arg(file, what.join(QStringLiteral(" and ")), where)
          : QStringLiteral("%1 holds %2 in %3.\nThe places stay in the list, and Use refuses them "
                           "until their lines are corrected.")
                .arg(file, what.join(QStringLiteral(" and ")), where));
}

bool Form7::KeepsUnreadFile() const {
  if (!loadFailed_) return false;
  const QFileInfo there(QString::fromLatin1(kFavoritePlacesFile));
  return there.exists() || there.isSymLink();
}

// The name is looked at again at each save: the file that could not be read is never replaced,
// but once the student has renamed or removed it the list is saved at the free name; a file that
// another program or another copy of this one wrote since this list read or saved it is replaced
// only when the student says so. The list is never written larger than the window reads back.
bool Form7::SaveList(QString *why) {
  const QString file = QString::fromLatin1(kFavoritePlacesFile);
  if (KeepsUnreadFile()) {
    *why = QStringLiteral(
               "The list was not saved: %1 could not be read when this window opened "
               "(%2), and saving would replace the places it holds. To save the "
               "list, rename or remove that file.")
               .arg(file, loadError_);
    return false;
  }
  if (!platform::MayReplaceFile(file, seen_, QStringLiteral("list"), this)) return false;
  QString error;
  if (!platform::WriteTextLines(file, ListLines(), &error, kPlacesFileMaxBytes, &seen_)) {
    *why = QStringLiteral("The list could not be saved in %1: %2.").arg(file, error);
    return false;
  }
  loadFailed_ = false;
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
    platform::FocusNamed(place.DsDistanceMissing ? static_cast<QWidget *>(txtDsDist) : txtZD);
    platform::MsgBox(
        QString::fromLatin1(place.DsDistanceMissing ? kDsDistanceMessage : kZoneMessage.c_str()));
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
  if (!platform::AreYouSure()) return;
  delete lstFavorites->takeItem(lstFavorites->currentRow());
  lstFavorites->setCurrentRow(-1);
  lstFavorites->clearSelection();
}

void Form7::cmdSave_Click() {
  QString why;
  if (!SaveList(&why) && !why.isEmpty()) platform::MsgBox(why);
}

void Form7::lstFavorites_DblClick() { cmdUse_Click(); }

void Form7::cmdUse_Click() {
  if (!HasSelection()) {
    platform::MsgBox(QString::fromLatin1(kNoSelection));
    return;
  }
  const QString line = LineOf(lstFavorites->currentItem());
  // A figure no window takes (a line edited by hand) is named here, once, and nothing is handed
  // on: each window would otherwise refuse it with a message of its own.
  if (const std::vector<PlaceFigureFault> faults = PlaceFiguresOutOfRange(Bytes(line));
      !faults.empty()) {
    platform::MsgBox(
        QStringLiteral("The place %1 was not used. %2.").arg(PlaceName(line), Refusal(faults)));
    return;
  }
  const PlaceFields f = TakeApartPlaceLine(Bytes(line));
  // Every window linked as a place target, in its turn (one that is not open is created and
  // loaded hidden); each writes the place through its own handlers.
  platform::ForEachLinked<places::PlaceTarget>(
      [&f](places::PlaceTarget &target) { target.ApplyPlace(f); });
}

// ---- Closing ----------------------------------------------------------------------------------

// Closing with changes asks whether to save them: Yes (Enter) saves, No closes without them, and
// Escape goes back to the window with its list, which stays open (so the program does not end
// when this was its last window). A Yes that meets a file written meanwhile by another program
// (or another copy of this one) and then keeps that file stays open with the list too.
bool Form7::Form_QueryUnload() {
  if (changeCount_ == 0) return true;
  const platform::MsgAnswer save =
      platform::MsgBox(QStringLiteral("Save Location List?"), platform::MsgKeys::EscapeCancels,
                       platform::MsgIcon::None, QString(), this);
  if (save == platform::MsgAnswer::Cancel) return false;
  if (save == platform::MsgAnswer::No) return true;
  QString why;
  if (SaveList(&why)) return true;
  if (why.isEmpty()) return false;
  // A list that could not be saved is lost only when the student says so: No, Enter and Escape
  // keep the window open with the list, to save it once the cause is mended.
  return platform::MsgBox(why + QStringLiteral("\n\nClose the window without saving the list? "
                                               "The changes to the list will be lost."),
                          platform::MsgKeys::NoByDefault, platform::MsgIcon::Question, QString(),
                          this) == platform::MsgAnswer::Yes;
}

}  // namespace utilities

#include "moc_favorite_places_window.cpp"
