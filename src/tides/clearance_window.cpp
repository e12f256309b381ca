#include "tides/clearance_window.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/units.h"
#include "tides/tide_window.h"
#include "tides/window_kit.h"

namespace tides {

using platform::InputBox;
using platform::tw;

namespace {
using platform::kBoxHeight;
}

Form25::Form25() {
  platform::DesignWindow(*this, QStringLiteral("Vertical Clearances"), 7215, 6135);
  // The window sets no font of its own: its buttons and its printed text are in the default
  // form font, not the window font.
  setFont(platform::WindowFont(QString::fromLatin1(platform::kMsSansSerif), 8));
  buildControls();

  // The clearances overhead and the clearance under the keel, each taken off by its own boxes
  // (the height of tide, also as the tide window hands it over, by both).
  resultVertical = new platform::Result(this, QStringLiteral("resultVertical"),
                                        [this] { PrintSheet(false, resultDepth->standing()); });
  resultVertical->watch({txtHeight, txtCH, txtMTR, txtMTL, txtBH});
  resultDepth = new platform::Result(this, QStringLiteral("resultDepth"),
                                     [this] { PrintSheet(resultVertical->standing(), false); });
  resultDepth->watch({txtHeight, txtCD, txtDraft});

  platform::OnCommand(
      cmdCalcVert, [this] { cmdCalcVert_Click(); }, QStringLiteral("Vertical clearances"));
  platform::OnCommand(cmdClear, [this] { cmdClear_Click(); });
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form25::buildControls() {
  using namespace platform;
  surface_ = new Surface(this);
  surface_->setObjectName(QStringLiteral("surface"));
  surface_->SetFont(QString::fromLatin1(kMsSansSerif), 8);

  const QFont tahoma = WindowFont(QString::fromLatin1(kTahoma), 8.25);
  auto label = [this, &tahoma](const char *name, const QString &caption, int left, int top,
                               bool ownFont = true, bool underline = false) {
    QLabel *l = Label(this, name, caption, left, top);
    QFont f = ownFont ? tahoma : font();
    f.setUnderline(underline);
    l->setFont(f);
    l->adjustSize();
    return l;
  };
  auto box = [this, &tahoma](const char *name, FieldConfig config, int left, int top, int width,
                             const char *tip) {
    auto *b = new InputBox(this, QString::fromLatin1(name), std::move(config));
    b->setGeometry(tw(left), tw(top), tw(width), tw(kBoxHeight));
    b->setToolTip(QString::fromLatin1(tip));
    b->setFont(tahoma);
    return b;
  };
  auto bounded = [](FieldConfig c, double low, double high) {
    c.outOfRange = Outside(low, high);
    c.keepFocus = Outside(low, high);
    return c;
  };
  auto height = SignedQuantityField(5);  // "-" only, at the start
  auto quantity = [&bounded](int length, double high) {
    return bounded(QuantityField(length), 0, high);
  };

  label("lblHeight", "Height of tide at desired time", 1440, 150, false);
  txtHeight = box("txtHeight", bounded(height, -99.9, 99.9), 4920, 120, 615, "Range -99.9 to 99.9");
  GridLine(this, 0, 480, 7215, 480);
  label("lblVertical", "Vertical Clearance", 3000, 600, true, true);
  label("lblCH", "Charted Height of object (above MHW)", 1800, 990);
  txtCH = box("txtCH", quantity(5, 999.9), 4800, 960, 615, "Range 0 to 999.9");
  label("lblMTR", "Mean Tidal Range (from Table 2)", 1800, 1350);
  txtMTR = box("txtMTR", quantity(4, 99.9), 4920, 1320, 495, "Range 0 to 99.9");
  label("lblMTL", "Mean Tide Level (from Table 2)", 1800, 1710);
  txtMTL = box("txtMTL", quantity(4, 99.9), 4920, 1680, 495, "Range 0 to 99.9");
  label("lblBH", "Boat (mast) height", 1800, 2070, false);
  txtBH = box("txtBH", quantity(5, 999.9), 4800, 2040, 615, "Max. 999.9");
  GridLine(this, 0, 3720, 7215, 3720);
  label("lblDepth", "Depth Under Keel", 3000, 3840, true, true);
  label("lblCD", "Charted Depth", 1800, 4230);
  txtCD = box("txtCD", quantity(4, 99.9), 4920, 4200, 495, "Range 0 to 99.9");
  label("lblDraft", "Boat's Draft", 1800, 4590);
  txtDraft = box("txtDraft", quantity(4, 99.9), 4920, 4560, 495, "Range 0 to 99.9");
  GridLine(this, 0, 5520, 7215, 5520);

  cmdCalcVert =
      platform::Button(this, QStringLiteral("cmdCalcVert"),
                       QStringLiteral("Calculate &Vertical Clearances"), 960, 5640, 2775, 375);
  cmdClear = platform::Button(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"), 4920,
                              5640, 1215, 375);
  cmdPrint = PrintButton(this, 6900, 0);

  platform::TabOrder(
      {txtHeight, txtCH, txtMTR, txtMTL, txtBH, txtCD, txtDraft, cmdCalcVert, cmdClear, cmdPrint});
}

void Form25::Form_Load() {
  surface_->Cls();
  if (!platform::Data<Form23>().HandedHeight) txtHeight->clear();
  for (InputBox *b : {txtCH, txtMTR, txtMTL, txtCD, txtDraft, txtBH}) b->clear();
}

ClearanceInputs Form25::Inputs() const {
  ClearanceInputs in;
  in.Ht = txtHeight->value();
  in.CH = txtCH->value();
  in.MTR = txtMTR->value();
  in.MTL = txtMTL->value();
  in.BH = txtBH->value();
  in.CD = txtCD->value();
  in.Draft = txtDraft->value();
  return in;
}

void Form25::cmdCalcVert_Click() {
  resultVertical->begin();
  resultDepth->begin();
  Results = VerticalClearances(Inputs());
  sheet_ = ClearanceFormulas(Inputs(), Results);
  PrintSheet(true, true);
  resultVertical->shown();
  resultDepth->shown();
}

void Form25::PrintSheet(bool vertical, bool depth) {
  surface_->Cls();
  if (vertical) {
    surface_->SetCurrent(0, 2460);
    surface_->PrintPage(sheet_.Vertical);
  }
  if (depth) {
    surface_->SetCurrent(0, 5040);
    surface_->PrintPage(sheet_.Depth);
  }
}

void Form25::SetHeightOfTide(const QString &height) {
  if (height.isEmpty())
    txtHeight->clear();
  else
    txtHeight->setText(height);
}

void Form25::cmdClear_Click() {
  resultVertical->forget();
  resultDepth->forget();
  surface_->Cls();
  for (InputBox *b : {txtHeight, txtCH, txtMTR, txtMTL, txtCD, txtDraft, txtBH}) b->clear();
}

void Form25::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace tides
