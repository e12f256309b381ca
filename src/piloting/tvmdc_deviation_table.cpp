// The TVMDC window with the small deviation table: the deviation of a typed magnetic or compass
// heading interpolated from the table, the table's rows it refuses, and the table box.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "piloting/deviation_table_source.h"
#include "piloting/deviation_window.h"
#include "piloting/tvmdc_window.h"
#include "platform/input/colours.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/links.h"

namespace piloting {

namespace {
using platform::Q;
}  // namespace

// ---- Magnetic and Compass with the deviation table --------------------------------------------

// A typed or written heading is tested and, with the table in use, gives the deviation and the
// other heading. The interpolation's own write into the other box raises its guard, so that it
// does not interpolate back; the guard is lowered again once the write is done.
void Form17::txtMagnetic_Change() {
  if (CompassDriven) return;
  RangeTest(txtMagnetic);
  if (!TableInUse() || emptying_) return;
  if (RefusedHeading(txtMagnetic)) return;
  DevInterpM();
}

void Form17::txtCompass_Change() {
  if (MagneticDriven) return;
  RangeTest(txtCompass);
  if (!TableInUse() || emptying_) return;
  DevInterpC();
}

// The deviation the interpolation gives, into the deviation box and its list and the stored
// value; the other heading into its box under the guard of the heading that drove it.
void Form17::ShowInterpolation(const DeviationInterpolation &r, bool &guard, HeadingBox *other) {
  untold_.reset();
  toldHeading_.clear();
  txtDeviation->setText(Q(r.DeviationText));
  platform::SelectListText(cboD, Q(r.DeviationName));
  // Single-precision step: the interpolated deviation is stored rounded to a single, as the
  // other stored values are; the box shows the double's digits.
  values_.Deviation = static_cast<float>(r.Deviation);
  guard = true;
  other->setText(Q(r.OtherHeadingText));
  guard = false;
}

// Rows of the table that the interpolation needs hold no observation (`missing`, rows of the
// typed `column`): each was left empty, or holds a magnetic heading out of range. No deviation is
// worked from it (an empty row is not a deviation of 0). The student is told which row; the boxes
// typed stay as they are, and the caller empties what would have followed from the table. True when
// so. While no heading was typed, nothing is said of a row: the heading worked from the empty boxes
// is none of the student's. While the student is in a heading box, the heading worked from it may
// be half typed ("1" of "180"): the refusal is told once the student is done with the box, so that
// no message box takes the keyboard from it between keys. `heading` is the box the interpolation
// worked from.
bool Form17::TableRowsRefused(const MagneticColumn &column, const std::vector<int> &missing,
                              const HeadingBox *heading) {
  untold_.reset();
  if (missing.empty()) return false;
  if (!HeadingTyped()) return true;
  QStringList empty, outOfRange;
  for (const int row : missing) {
    const std::optional<double> m = column[static_cast<std::size_t>(row)];
    if (m)
      outOfRange << QStringLiteral("compass %1 (%2)").arg(CompassRowHeading(row)).arg(*m);
    else
      empty << QStringLiteral("compass %1").arg(CompassRowHeading(row));
  }
  const auto one = [](const QStringList &rows, const char *single, const char *plural) {
    return QString::fromLatin1(rows.size() == 1 ? single : plural);
  };
  QStringList said;
  if (!empty.isEmpty())
    said << QStringLiteral(
                "The deviation table's %1 for %2 %3 empty: no deviation is worked from %4.\n"
                "Type %5 in the table.")
                .arg(one(empty, "row", "rows"), empty.join(QStringLiteral(", ")),
                     one(empty, "is", "are"), one(empty, "it", "them"),
                     one(empty, "its magnetic heading", "their magnetic headings"));
  if (!outOfRange.isEmpty())
    said << QStringLiteral(
                "The deviation table's %1 for %2 %3 a magnetic heading out of range (0 to %4): "
                "no deviation is worked from %5.\nCorrect %6 in the table.")
                .arg(one(outOfRange, "row", "rows"), outOfRange.join(QStringLiteral(", ")),
                     one(outOfRange, "holds", "hold"))
                .arg(kLargestMagneticHeading)
                .arg(one(outOfRange, "it", "them"), one(outOfRange, "the row", "the rows"));
  untold_ = RowRefusal{said.join(QStringLiteral("\n")),
                       heading->objectName() + QLatin1Char(' ') + heading->text()};
  if (!InHeadingBox()) TellRefusedRows();
  return true;
}

// Whether the keyboard is in one of the five boxes of this window.
bool Form17::InHeadingBox() const {
  const QWidget *f = QApplication::focusWidget();
  for (const HeadingBox *b : {txtTrue, txtVariation, txtMagnetic, txtDeviation, txtCompass})
    if (f == b) return true;
  return false;
}

// Tells the refusal of table rows met for the heading shown, if any, once: the same heading is
// not told again until a deviation has been worked, the section cleared (as every change of a row
// clears it) or the table box ticked anew.
void Form17::TellRefusedRows() {
  if (!untold_) return;
  const RowRefusal r = *std::exchange(untold_, std::nullopt);
  if (r.heading == toldHeading_) return;
  toldHeading_ = r.heading;
  platform::MsgBox(r.message, platform::MsgIcon::None, QString(), this);
}

void Form17::DevInterpC() {
  if (MagneticDriven) return;
  Interpolate(HeadingFrom::Compass);
}

void Form17::DevInterpM() {
  if (CompassDriven) return;
  Interpolate(HeadingFrom::Magnetic);
}

// The deviation for the heading in the Compass or Magnetic box, and the other heading, from the
// rows of the table the heading's interval needs. A compass heading of 360 or more (reported by
// its box) gives no deviation: nothing that followed from the previous heading is left standing.
void Form17::Interpolate(HeadingFrom from) {
  const bool compass = from == HeadingFrom::Compass;
  HeadingBox *const box = compass ? txtCompass : txtMagnetic;
  HeadingBox *const other = compass ? txtMagnetic : txtCompass;
  platform::ForEachLinked<DeviationTableSource>([&](DeviationTableSource &table) {
    const MagneticColumn column = table.MagneticColumn();
    const std::optional<DeviationInterval> interval = FindInterval(from, box->value(), column);
    if (TableRowsRefused(column, interval ? interval->Missing : std::vector<int>{}, box) ||
        !interval) {
      Empty({txtDeviation, other});
      return;
    }
    // Single-precision step: the headings are stored from their boxes rounded to singles.
    ValueOf(compass ? Box::Compass : Box::Magnetic) = static_cast<float>(box->value());
    ShowInterpolation(piloting::Interpolate(*interval, table.Table()),
                      compass ? CompassDriven : MagneticDriven, other);
    ValueOf(compass ? Box::Magnetic : Box::Compass) = static_cast<float>(other->value());
  });
}

// The table box: ticked, the deviation table window is shown and gives the deviation; unticked,
// it is hidden (its rows written to the file) and the deviation is typed again.
void Form17::chkDev_Click() {
  const bool both = !txtTrue->text().isEmpty() && !txtVariation->text().isEmpty();
  untold_.reset();
  toldHeading_.clear();
  if (TableInUse()) {
    platform::Show<Form26>();
    if (both && !RefusedHeading(txtTrue)) {
      // Magnetic from True and the variation, then Deviation and Compass from the table.
      // Single-precision step: True is stored from its box rounded to a single.
      values_.True = static_cast<float>(txtTrue->value());
      FromTrue();
      DevInterpM();
    } else {
      Empty({txtMagnetic, txtCompass, txtDeviation});
    }
    DeviationLetterFollowsBox();
    // Locked by the table: greyed, the deviation it gives still readable.
    cboD->setEnabled(false);
    txtDeviation->setEnabled(false);
    txtDeviation->setBackColor(platform::LockedBackColor());
  } else {
    platform::ForEachLinked<DeviationTableOpen>(
        [](DeviationTableOpen &table) { table.HideAndSave(); });
    if (both) txtMagnetic_Change();
    Empty({txtCompass, txtDeviation});
    // A list the table left without a letter is back on its first item, "W ", as at load; the
    // student's own letter stays. Nothing is worked from it: the Deviation box is empty.
    if (cboD->currentIndex() < 0) {
      const QSignalBlocker quiet(cboD);
      platform::SelectListText(cboD, QStringLiteral("W "));
    }
    cboD->setEnabled(true);
    txtDeviation->setEnabled(true);
    txtDeviation->setBackColor(platform::NormalBackColor());
    MagneticDriven = false;
    CompassDriven = false;
  }
}

}  // namespace piloting
