#include "piloting/deviation_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "piloting/deviation_table_user.h"
#include "platform/input/colours.h"
#include "platform/input/tips.h"
#include "platform/page/printing.h"
#include "platform/system/changed_file.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/textfile.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"

#include <iterator>
#include <vector>

namespace piloting {

namespace {

constexpr int kFirstRow = 480;
constexpr int kRowPitch = 330;

// A deviation above 7 degrees: a caution that the entry is not realistic.
QColor LargeDeviationBackColor() { return platform::ColorFromNumber(65535); }

QString FileName() { return QString::fromLatin1(kDeviationFileName); }

// Far above the eight short lines of a table.
constexpr qint64 kDeviationFileMaxBytes = 64 * 1024;

}  // namespace

Form26::Form26(Form26Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("Deviation Table"), 3660, 3780);
  buildControls();
  connectHandlers();
}

namespace {

// The object names of the rows' boxes, row 0 to row 8.
constexpr const char *kCompassNames[] = {"txtC(0)", "txtC(1)", "txtC(2)", "txtC(3)", "txtC(4)",
                                         "txtC(5)", "txtC(6)", "txtC(7)", "txtC(8)"};
constexpr const char *kMagneticNames[] = {"txtM(0)", "txtM(1)", "txtM(2)", "txtM(3)", "txtM(4)",
                                          "txtM(5)", "txtM(6)", "txtM(7)", "txtM(8)"};
constexpr const char *kDeviationNames[] = {"D(0)", "D(1)", "D(2)", "D(3)", "D(4)",
                                           "D(5)", "D(6)", "D(7)", "D(8)"};
constexpr const char *kEastWestNames[] = {"txtEW(0)", "txtEW(1)", "txtEW(2)",
                                          "txtEW(3)", "txtEW(4)", "txtEW(5)",
                                          "txtEW(6)", "txtEW(7)", "txtEW(8)"};
static_assert(std::size(kCompassNames) == kDeviationRows + 1);

// A magnetic heading of the table: the window's own handlers test it (their "Out of range", and
// the focus free to leave); the tip states the bound they test.
platform::FieldConfig MagneticField() {
  platform::FieldConfig config = platform::WholeNumberField(3);
  config.beep = false;
  config.tip = platform::RangeTip(0, kLargestMagneticHeading);
  return config;
}

}  // namespace

const platform::Layout &Form26::layout() {
  using namespace platform;
  using K = Kind;
  static const Layout table = [] {
    Layout rows = {
        {.kind = K::Label,
         ZEN_NAMED(Form26, lblCompass),
         .left = 120,
         .top = 30,
         .width = 840,
         .height = 420,
         .text = "Compass  (°)"},
        {.kind = K::Label,
         ZEN_NAMED(Form26, lblMagnetic),
         .left = 1080,
         .top = 30,
         .width = 840,
         .height = 420,
         .text = "Magnetic (°)"},
        {.kind = K::Label,
         ZEN_NAMED(Form26, lblDeviation),
         .left = 2040,
         .top = 30,
         .width = 840,
         .height = 420,
         .text = "Deviation (°)"},
    };
    // Row 8 (compass 360) stands hidden below the eight rows and takes no tab stop.
    for (std::size_t i = 0; i <= kDeviationRows; ++i) {
      const int top = kFirstRow + static_cast<int>(i) * kRowPitch;
      const int tab = i < kDeviationRows ? static_cast<int>(i) + 1 : 0;
      rows.push_back({.kind = K::ResultBox,
                      .name = kCompassNames[i],
                      .into = IntoAt(&Form26::txtC, i),
                      .left = 240,
                      .top = top,
                      .width = 600});
      rows.push_back({.kind = K::Box,
                      .name = kMagneticNames[i],
                      .into = IntoAt(&Form26::txtM, i),
                      .left = 1200,
                      .top = top,
                      .width = 600,
                      .tab = tab,
                      .config = MagneticField()});
      rows.push_back({.kind = K::ResultBox,
                      .name = kDeviationNames[i],
                      .into = IntoAt(&Form26::D, i),
                      .left = 2160,
                      .top = top,
                      .width = 600});
      rows.push_back({.kind = K::ResultBox,
                      .name = kEastWestNames[i],
                      .into = IntoAt(&Form26::txtEW, i),
                      .left = 2820,
                      .top = top,
                      .width = 300});
    }
    rows.push_back({.kind = K::Button,
                    ZEN_NAMED(Form26, cmdClear),
                    .left = 1080,
                    .top = kFirstRow + kDeviationRows * kRowPitch + 120,
                    .width = 840,
                    .height = 360,
                    .text = "&Clear",
                    .tab = kDeviationRows + 1});
    rows.push_back({.kind = K::PrintButton,
                    ZEN_NAMED(Form26, cmdPrint),
                    .left = 3300,
                    .top = 30,
                    .tab = kDeviationRows + 2});
    return rows;
  }();
  return table;
}

void Form26::buildControls() {
  platform::BuildLayout(*this, layout());
  for (QLabel *l : {lblCompass, lblMagnetic, lblDeviation}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  }
  for (int i = 0; i <= kDeviationRows; ++i) {
    txtC[i]->setText(platform::Q(CompassRowText(i)));
    for (QLineEdit *d : {txtC[i], D[i]}) d->setAlignment(Qt::AlignRight);
    txtEW[i]->setAlignment(Qt::AlignLeft);
  }
  // Compass 360 is the north row one turn on: never shown or typed.
  platform::ShowAll(
      {txtC[kDeviationRows], txtM[kDeviationRows], D[kDeviationRows], txtEW[kDeviationRows]},
      false);
  txtM[0]->setFocus();
}

void Form26::connectHandlers() {
  for (int i = 0; i < kDeviationRows; ++i)
    txtM[i]->config().afterChange = [this, i] { txtM_Change(i); };
  platform::OnCommand(cmdClear, [this] { cmdClear_Click(); });
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

const DeviationTable &Form26::Table() const { return data_.DeviationTable; }

std::array<std::optional<double>, kDeviationRows> Form26::MagneticColumn() const {
  std::array<std::optional<double>, kDeviationRows> typed;
  for (int i = 0; i < kDeviationRows; ++i)
    if (!txtM[i]->text().isEmpty()) typed[i] = txtM[i]->value();
  return typed;
}

// ---- Rows -------------------------------------------------------------------------------------

// Recomputes the row's deviation and shows it. An empty row is no observation: deviation 0,
// nothing shown. A heading above 359 is reported (one read from the file once the file is read,
// naming its line), shown in the error colour and kept as typed, but it is no observation either:
// no deviation is worked from it or shown for it.
void Form26::UpdateRow(int Index) {
  platform::InputBox *m = txtM[Index];
  m->setBackColor(platform::NormalBackColor());
  const std::optional<double> typed =
      m->text().isEmpty() ? std::nullopt : std::optional<double>(m->value());
  const std::optional<std::int16_t> d = UpdateDeviation(data_.DeviationTable, Index, typed);
  if (!d) {
    D[Index]->clear();
    txtEW[Index]->clear();
    if (!typed) return;
    m->setBackColor(platform::ErrorBackColor());
    if (!loading_) {
      platform::MsgBox(QStringLiteral("Out of range"), platform::MsgIcon::None, QString(), this);
      platform::Beep();
    }
    return;
  }
  D[Index]->setText(platform::Q(DeviationMagnitudeText(*d)));
  m->setBackColor(std::abs(*d) > kLargestRealisticDeviation ? LargeDeviationBackColor()
                                                            : platform::NormalBackColor());
  txtEW[Index]->setText(platform::Q(DeviationNameText(*d)));
}

void Form26::txtM_Change(int Index) {
  UpdateRow(Index);
  // A row filled from the file is no change of the table the student is working with: the
  // headings typed in the TVMDC window before the table opened stay.
  if (loading_) return;
  platform::ForEachLinked<DeviationTableUser>([](DeviationTableUser &u) { u.cmdClear_Click(); });
}

void Form26::cmdClear_Click() {
  if (!platform::AreYouSure()) return;
  for (int i = 0; i < kDeviationRows; ++i) txtM[i]->setText(QString());
}

void Form26::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// ---- The file ---------------------------------------------------------------------------------

namespace {

// The file's lines (counted from 1) that hold a magnetic heading out of range, each named with
// the compass row it is for; the rows show them as the file gives them.
void TellOutOfRangeLines(const QString &name, const QStringList &lines,
                         const std::vector<int> &outOfRange) {
  QStringList named;
  for (const int line : outOfRange)
    named << QStringLiteral("%1 for compass %2")
                 .arg(platform::QuotedLine(line, lines.value(line - 1)))
                 .arg(45 * (line - 1));
  platform::MsgBox(QStringLiteral("%1 holds a magnetic heading out of range (0 to %2) in %3.\n"
                                  "The row shows it as the file gives it: correct it there.")
                       .arg(name)
                       .arg(kLargestMagneticHeading)
                       .arg(named.join(QStringLiteral(", "))));
}

// The file's lines (counted from 1) that hold no magnetic heading: their rows start empty.
void TellBadLines(const QString &name, const QStringList &lines, const std::vector<int> &bad) {
  const QString rows =
      bad.size() == 1 ? QStringLiteral("That row starts") : QStringLiteral("Those rows start");
  platform::MsgBox(
      QStringLiteral("%1 holds no magnetic heading of up to three digits in %2.\n"
                     "%3 empty; the file is left as it is unless you change a row.")
          .arg(name, platform::QuotedLines(QList<int>(bad.begin(), bad.end()), lines), rows));
}

}  // namespace

void Form26::Form_Load() {
  // The table is what the rows show: empty until the file gives them.
  data_.DeviationTable.fill(0);
  fileRows_ = {};
  seen_ = {};
  const QString name = FileName();
  QString error;
  if (!QFileInfo::exists(name)) {
    // A first run: the file is made, empty, and the rows stay empty.
    if (!platform::CreateEmptyTextFile(name, &error, &seen_)) platform::MsgBox(error);
    return;
  }
  QStringList lines;
  if (!platform::ReadTextLines(name, lines, &error, kDeviationFileMaxBytes, &seen_)) {
    unreadable_ = error;
    platform::MsgBox(QStringLiteral("%1 could not be read: %2.\nThe table starts empty, and no "
                                    "table typed here is saved over that file: to keep one, "
                                    "rename or remove the file.")
                         .arg(name, error));
    return;
  }
  std::vector<std::string> text;
  for (const QString &line : lines) text.push_back(platform::S(line));
  const DeviationFileRead read = ReadDeviationFile(text);
  loading_ = true;
  for (int i = 0; i < kDeviationRows; ++i) txtM[i]->setText(platform::Q(read.Rows[i]));
  loading_ = false;
  fileRows_ = Rows();
  if (!read.OutOfRangeLines.empty()) TellOutOfRangeLines(name, lines, read.OutOfRangeLines);
  if (!read.BadLines.empty()) TellBadLines(name, lines, read.BadLines);
}

std::array<std::string, kDeviationRows> Form26::Rows() const {
  std::array<std::string, kDeviationRows> rows;
  for (int i = 0; i < kDeviationRows; ++i) rows[i] = platform::S(txtM[i]->text());
  return rows;
}

// A file with lines that give no heading is left as it is while the rows are those it gave.
bool Form26::Changed() const { return DeviationRowsDiffer(Rows(), fileRows_); }

bool Form26::WriteRows(QString *error) {
  // A file the window could not read holds what the rows never showed: it is never replaced. Once
  // the student has renamed or removed it, the name is free and the rows are written.
  if (KeepsUnreadFile()) {
    *error = QStringLiteral(
                 "it could not be read when the table opened (%1), and saving would "
                 "replace what it holds")
                 .arg(unreadable_);
    return false;
  }
  // A file another program or another copy of this one wrote since the window read or wrote it is
  // replaced only when the student says so.
  if (!platform::MayReplaceFile(FileName(), seen_, QStringLiteral("table"), this)) {
    error->clear();
    return false;
  }
  const std::array<std::string, kDeviationRows> rows = Rows();
  QStringList lines;
  for (const std::string &line : DeviationFileLines(rows)) lines << platform::Q(line);
  if (!platform::WriteTextLines(FileName(), lines, error, kDeviationFileMaxBytes, &seen_))
    return false;
  unreadable_.clear();
  fileRows_ = rows;
  return true;
}

bool Form26::KeepsUnreadFile() const {
  if (unreadable_.isEmpty()) return false;
  const QFileInfo there(FileName());
  return there.exists() || there.isSymLink();
}

// Why the rows were not written, and what the student can do about a file that is kept.
QString Form26::NotSaved(const QString &error) const {
  QString text = QStringLiteral("%1 could not be saved: %2.\nThe file was left as it was.")
                     .arg(FileName(), error);
  if (KeepsUnreadFile())
    text += QStringLiteral(
                " To save the table typed here, rename or remove %1; the table "
                "keeps its rows until then.")
                .arg(FileName());
  return text;
}

bool Form26::SaveDeviationTable() {
  QString error;
  if (WriteRows(&error)) return true;
  if (!error.isEmpty()) platform::MsgBox(NotSaved(error));
  return false;
}

// Hidden, the window writes its rows only when the table changed since the file was read or
// written: the file as it stands holds them already. Rows not written (the write failed, or the
// student kept a version of the file written meanwhile elsewhere) stay in the hidden window, as
// a hidden window keeps its rows: the next tick shows them, and the program's end writes them
// or asks again.
void Form26::HideAndSave() {
  if (isClosing()) return;
  hide();
  if (Changed()) SaveDeviationTable();
}

bool Form26::CloseWithoutRows(const QString &error, bool endsProgram) {
  const QString question =
      endsProgram ? QStringLiteral(
                        "End the program anyway? The rows typed in the table will be "
                        "lost.")
                  : QStringLiteral(
                        "Close the table without saving the changed rows? They will be "
                        "lost.");
  // Yes loses the rows: Enter and Escape both keep them.
  return platform::MsgBox(NotSaved(error) + QStringLiteral("\n\n") + question,
                          platform::MsgKeys::NoByDefault, platform::MsgIcon::Question, QString(),
                          this) == platform::MsgAnswer::Yes;
}

// Closing writes the rows when the table changed since the file was read or written; rows as the
// file gave them or last took them are in it already (a row typed back to what it held is no
// change), and the file is left as it is (its own line ends, its links, and a file the student
// may read but not write). A failed write shows why and asks whether to close without the
// changed rows, or, when this close ends the program, whether to end it: No keeps the window
// open with its rows, as often as it is answered; Yes leaves the file as it was. A file written
// meanwhile by another program (or another copy of this one) that the student keeps keeps the
// window open with its rows too.
bool Form26::Form_QueryUnload() {
  if (!Changed()) return true;
  QString error;
  if (WriteRows(&error)) return true;
  if (error.isEmpty()) return false;
  return CloseWithoutRows(error, platform::ClosingEndsProgram(QString::fromLatin1(kName)));
}

void Form26::Form_Unload() {
  platform::ForEachLinked<DeviationTableUser>(
      [](DeviationTableUser &u) { u.SetTableInUse(false); });
}

// The program ends while the window is hidden (or with another window): a changed table not yet
// written goes to the file. When they cannot be written, the student chooses between ending
// without them and keeping the program, with this window on the screen to save them later; a
// file written meanwhile elsewhere that the student keeps keeps the program too, with this window
// on the screen.
bool Form26::Form_ProgramEnding() {
  // Closing itself, the window has already written its rows or been told to end without them.
  if (isClosing() || !Changed()) return true;
  QString error;
  if (WriteRows(&error)) return true;
  if (!error.isEmpty() && CloseWithoutRows(error, true)) return true;
  platform::Show<Form26>();
  return false;
}

}  // namespace piloting

#include "moc_deviation_window.cpp"
