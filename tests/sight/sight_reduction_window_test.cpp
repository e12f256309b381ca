// The sight reduction window as the student uses it: typing a sight, Reduce Sight, the form and
// the box printed, the refusals and warnings, the time diagram's EqT button and Save for Fix.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "almanac/altitude_correction.h"
#include "almanac/body_codes.h"
#include "almanac/increments.h"
#include "almanac/time_scales.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "platform/system/clock.h"
#include "platform/system/units.h"
#include "platform/window/form.h"
#include "shell/help_topics.h"
#include "shell/main_menu.h"
#include "sight/core/reduction.h"
#include "sight/sight_reduction_rows.h"
#include "sight/sight_reduction_window.h"
#include "sight/sun_sight_fixture.h"
#include "support/altitude_panel_chain.h"
#include "support/dip_short.h"
#include "support/horizon_options.h"
#include "support/ink.h"
#include "support/list_values.h"
#include "support/program_test.h"
#include "support/seeded.h"
#include "support/sight_history.h"
#include "support/tab_ring.h"
#include "support/window_test.h"
#include "support/zone_from_longitude.h"

using namespace wtest;
using sight::Form1;

namespace {

using numtext::Deg;
using numtext::Rad;

class SightWindow : public OneWindow<Form1> {
 protected:
  SightWindow() { platform::SetClock(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); }

  // The Sun sight off Block Island, typed as the student types it.
  void TypeSunSight() { fixture::TypeSunSight(*w); }

  // Whether the window printed `t` as a line of the form or the box under it: such a line
  // starts 30 twips (two pixels) in from the left edge (the time diagram's labels stand
  // elsewhere).
  static bool IsPrintedLine(const platform::SurfaceText &t) {
    return t.pixel.x() == platform::toPixels(sight::kPrintLeftTwips);
  }
  // The lines the window printed at its left margin: the form, then the box under it.
  QStringList PrintedLines() const {
    QStringList out;
    for (const platform::SurfaceText &t : surfaceOf(*w).texts())
      if (IsPrintedLine(t)) out << t.text;
    return out;
  }
  QStringList TextsOf(const std::vector<std::string> &lines) const {
    QStringList out;
    for (const std::string &l : lines) out << QString::fromStdString(l);
    return out;
  }
  // The last printed line that starts with `prefix` (the box follows the form).
  QString LineStarting(const QString &prefix) const {
    const QStringList lines = PrintedLines();
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
      if (it->startsWith(prefix)) return *it;
    return {};
  }
  static double Number(const QString &line, const QString &pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(line);
    EXPECT_TRUE(m.hasMatch()) << line.toStdString() << " / " << pattern.toStdString();
    return m.captured(1).toDouble();
  }
};

// Every item of the lists the reduction reads names a value: a unit, a side or an option.
TEST_F(SightWindow, EveryListItemNamesAValue) {
  auto list = [this](const char *name) -> const QComboBox & { return *find<QComboBox>(*w, name); };
  ExpectEveryItemParses(list("cboWE"), almanac::ParseWatchError);
  for (const char *name : {"cboSun", "cboStars", "cboPlanets"})
    ExpectEveryItemParses(list(name), almanac::ParseAlmanacValues);
  ExpectEveryItemParses(list("cboPolaris"), sight::ParsePolarisReduction);
  for (const char *name : {"cboL", "cboLo"})
    ExpectEveryItemParses(list(name),
                          [](const std::string &t) { return numtext::ParseHemisphere(t); });
  ExpectEveryItemParses(list("cboIE"), almanac::ParseIndexErrorSide);
  ExpectEveryItemParses(list("cboHE"), almanac::ParseHeightUnit);
  ExpectEveryItemParses(list("cboDsUnit"), almanac::ParseDistanceUnit);
  ExpectEveryItemParses(list("cboTemperature"), almanac::ParseTemperatureUnit);
  ExpectEveryItemParses(list("cboPressure"), almanac::ParsePressureUnit);
}

TEST_F(SightWindow, AFreshWindowShowsTheSunOnTodaysDate) {
  EXPECT_EQ(w->windowTitle(), "Sight Reduction");
  EXPECT_EQ(w->size(), QSize(674, 568));
  EXPECT_EQ(w->cboDay->currentText(), "15");
  EXPECT_EQ(w->cboMonth->currentText(), "Mar");
  EXPECT_EQ(w->txtYear->text(), "2024");
  EXPECT_EQ(w->cboBody->currentText(), "Sun");
  EXPECT_EQ(w->data().State.Place.BodyNumber, almanac::sight_body::kSunLowerLimb);
  EXPECT_TRUE(w->cboSun->isVisible());
  EXPECT_EQ(w->cboSun->currentText(), "NA val. of hourly GHA/d");
  EXPECT_FALSE(w->cboStars->isVisible() || w->cboPlanets->isVisible() ||
               w->cboPolaris->isVisible());
  EXPECT_TRUE(w->frmLimb->isVisible());
  EXPECT_TRUE(w->optLower->isChecked());
  EXPECT_TRUE(w->optHorizonNatural->isChecked());
  EXPECT_TRUE(w->txtHE->isVisible());
  EXPECT_FALSE(w->txtDsDist->isVisible());
  EXPECT_FALSE(w->txtTemperature->isVisible());
  EXPECT_FALSE(w->txtHsSec->isVisible());
  EXPECT_FALSE(w->txtZDh->isEnabled());
  EXPECT_EQ(w->txtZDh->text(), "+0");
  EXPECT_TRUE(DisabledTextFaults(*w).isEmpty()) << DisabledTextFaults(*w).join(' ').toStdString();
  // The index error's list shows its items whole.
  EXPECT_TRUE(CutListItems(*find<QComboBox>(*w, "cboIE")).isEmpty())
      << CutListItems(*find<QComboBox>(*w, "cboIE")).join(", ").toStdString();
  EXPECT_EQ(w->txtTemperature->text(), "50");
  EXPECT_EQ(w->txtPressure->text(), "29.83");
  EXPECT_EQ(w->cboDsUnit->currentText(), "yards");
  EXPECT_EQ(w->cmdReduce->text(), "&Reduce Sight");
  EXPECT_FALSE(w->cmdSave->isVisible() || w->cmdFix->isVisible() || w->cmdMerDiag->isVisible());
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(messages().isEmpty());
  // The body list: 64 bodies, each with its body number.
  EXPECT_EQ(w->cboBody->count(), 64);
  EXPECT_EQ(w->cboBody->itemText(13), "Al Na'ir");
  EXPECT_EQ(w->cboBody->itemData(13).toInt(), 55);
  EXPECT_EQ(w->cboBody->itemText(49), "Polaris");
  EXPECT_EQ(w->cboBody->itemData(49).toInt(), almanac::sight_body::kPolaris);
}

TEST_F(SightWindow, TheTwentyBoxesTakeTheirFamiliesLengthsAndRanges) {
  struct Box {
    const char *name;
    int maxLength;
    const char *tip;
    const char *outOfRange;  // typed into the box: "Out of Range" (nullptr: not typed here)
    const char *inRange;     // then typed to put it right
  };
  const Box boxes[] = {
      {"txtYear", 4, "Range 1901 to 2099", "2100", "2024"},
      {"txtTime", 6, "Range 000000 to 235959", "240000", "235959"},
      {"txtWEMin", 1, "Range 0 to 9", nullptr, nullptr},
      {"txtWESec", 2, "Range 0 to 59", "60", "1"},
      {"txtZDh", 3, "Range -14 to +12.  Lo E is -.", nullptr, nullptr},
      {"txtSightNo", 2, "Range 0 to 99", nullptr, nullptr},
      {"txtLDeg", 2, "Range 0 to 90", "91", "1"},
      {"txtLMin", 4, "Range 0 to 59.9", "60", "1"},
      {"txtLoDeg", 3, "Range 0 to 180", "181", "1"},
      {"txtLoMin", 4, "Range 0 to 59.9", "60.5", "1"},
      {"txtHsDeg", 3, "Range 0 to 145", "146", "1"},
      {"txtHsMin", 4, "Range 0 to 59.9 (DM.m) or 59 (DMS)", "60", "1"},
      {"txtHsSec", 2, "Range 0 to 59", nullptr, nullptr},
      {"txtIEdeg", 1, "Range 0 to 9; to right of index mark", nullptr, nullptr},
      {"txtIEmin", 4, "Range 0 to 59.9 (DM.m) or 59 (DMS)", "60", "1"},
      {"txtIESec", 2, "Range 0 to 59", nullptr, nullptr},
      {"txtHE", 4, "Max. 4 characters", nullptr, nullptr},
      {"txtDsDist", 5, "Limited to five characters", nullptr, nullptr},
      {"txtTemperature", 4, "Range -40 to 130 (F) or -40 to 55 (C)", nullptr, nullptr},
      {"txtPressure", 5, "Range 28 to 32 (in Hg) or 950 to 1100 (mb)", nullptr, nullptr},
  };
  for (const Box &b : boxes) {
    SCOPED_TRACE(b.name);
    platform::InputBox *x = box(*w, b.name);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->config().maxLength, b.maxLength);
    EXPECT_EQ(x->toolTip(), QString::fromUtf8(b.tip));
    if (!b.outOfRange) continue;
    clearMessages();
    ASSERT_TRUE(typeInto(*w, b.name, b.outOfRange));
    EXPECT_EQ(messages().value(messages().size() - 1), "Out of Range");
    EXPECT_EQ(x->backColor(), platform::ErrorBackColor());
    EXPECT_FALSE(moveFocus(*w, "txtSightNo"));  // the focus stays until the value is put right
    ASSERT_TRUE(typeInto(*w, b.name, b.inRange));
  }
  // The degrees at their maximum lock their minutes (and seconds).
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "90"));
  EXPECT_FALSE(w->txtLMin->isEnabled());
  EXPECT_EQ(w->txtLMin->backColor(), platform::LockedBackColor());
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "45"));
  EXPECT_TRUE(w->txtLMin->isEnabled());
  EXPECT_EQ(w->txtLMin->backColor(), platform::NormalBackColor());
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "145"));
  EXPECT_FALSE(w->txtHsMin->isEnabled() || w->txtHsSec->isEnabled());
  // The pressure takes no point while its unit is millibars.
  click(*w, "optStdTPNo");
  choose(*w, "cboPressure", "mbar");
  platform::ResetBeepCount();
  ASSERT_TRUE(typeInto(*w, "txtPressure", "10."));
  EXPECT_EQ(w->txtPressure->text(), "10");
  EXPECT_EQ(platform::BeepCount(), 1);
}

TEST_F(SightWindow, ACompleteSunReductionPrintsTheFormAndTheLawOfCosinesBox) {
  TypeSunSight();
  click(*w, "cmdReduce");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

  // The window reads its boxes as the sight was typed: the form and box are those of the sight.
  sight::SightState state;
  const sight::ReduceResult expected = sight::ReduceSight(fixture::SunSightInputs(), state);
  ASSERT_EQ(expected.Stop, sight::ReduceStop::None);
  EXPECT_EQ(PrintedLines(), TextsOf(expected.Form.Lines) + TextsOf(expected.Box.Lines));
  EXPECT_EQ(LineWith(PrintedLines(), "Body").mid(34, 16), "Body    Sun L.L.");  // columns 35 and 43
  // The form starts 2500 twips down (six pixels lower, under the rule in the fonts used), the
  // box 6460, in Courier New.
  const auto &texts = surfaceOf(*w).texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_NEAR(texts.front().pixel.y(), 2500.0 / 15 + 6, 0.01);
  EXPECT_EQ(texts.front().fontName, "Courier New");
  for (const auto &t : texts)
    if (t.text.contains("INTERCEPT and AZIMUTH")) {
      EXPECT_NEAR(t.pixel.y(), 6460.0 / 15, 0.01);
    }

  // Hc, Z and Zn worked again from the LHA, latitude and declination the box prints.
  const double lha = Number(LineWith(PrintedLines(), "-------> LHA"), "LHA\\s+([0-9.]+)°$");
  const double lat =
      Number(LineWith(PrintedLines(), "-------> Lat"), "Lat \\(\\+\\)\\s+([0-9.]+)°$");
  const QString decLine = LineWith(PrintedLines(), "-------> Dec");
  double dec = Number(decLine, "Dec \\([+-]\\)\\s*([0-9.]+)°$");
  if (decLine.contains("Dec (-)")) dec = -dec;
  const double hc = Deg(std::asin(std::cos(Rad(lha)) * std::cos(Rad(lat)) * std::cos(Rad(dec)) +
                                  std::sin(Rad(lat)) * std::sin(Rad(dec))));
  EXPECT_NEAR(Number(LineWith(PrintedLines(), "= sin Hc"), "Hc ([0-9.]+)°$"), hc, 2e-5);
  const double z = Deg(std::acos((std::sin(Rad(dec)) - std::sin(Rad(lat)) * std::sin(Rad(hc))) /
                                 (std::cos(Rad(lat)) * std::cos(Rad(hc)))));
  EXPECT_NEAR(Number(LineWith(PrintedLines(), "= cos Z"), "Z  N ([0-9.]+)° W"), z, 0.051);
  const double zn = std::floor(360.0 - z + 0.5);  // a body west (LHA below 180) in north latitude
  EXPECT_EQ(Number(LineWith(PrintedLines(), "Zn "), "Zn (\\d{3})°"), zn);
  // The intercept from the altitudes as printed.
  const double hcMin = Number(LineStarting("Hc "), "^Hc\\s+(\\d+)°") * 60 +
                       Number(LineStarting("Hc "), "°([0-9.]+)'");
  const double hoMin = Number(LineStarting("Ho "), "^Ho\\s+(\\d+)°") * 60 +
                       Number(LineStarting("Ho "), "°([0-9.]+)'");
  const QString a = LineWith(PrintedLines(), " nm ");
  EXPECT_NEAR(Number(a, "a\\s+([0-9.]+) nm"), std::fabs(hoMin - hcMin), 1e-9);
  EXPECT_TRUE(a.contains(hoMin > hcMin ? "T  Ho > Hc....Toward" : "A  Hc > Ho....Away"));

  // The values other windows read, and the buttons after a reduction.
  const Form1::Data &d = w->data();
  EXPECT_NEAR(d.Lat, 41 + 22.5 / 60, 1e-12);
  EXPECT_EQ(d.ZN, zn);
  EXPECT_NEAR(d.LHA, lha, 5e-6);
  EXPECT_FALSE(d.FlagMD());
  EXPECT_TRUE(w->cmdSave->isVisible());
  EXPECT_TRUE(w->cmdMerDiag->isVisible());
  EXPECT_TRUE(w->cmdMerDiag->isEnabled());
  EXPECT_TRUE(w->cmdEqT->isVisible());
  EXPECT_TRUE(w->findChild<QWidget *>("lblM")->isVisible());

  // Reduce twice without a change: the same output.
  const QStringList first = surfaceLines(*w);
  click(*w, "cmdReduce");
  EXPECT_EQ(surfaceLines(*w), first);
}

TEST_F(SightWindow, TheTimeDiagramOfASunSightShowsTheApparentSun) {
  TypeSunSight();
  click(*w, "cmdReduce");
  const platform::Surface &s = surfaceOf(*w);
  QStringList labels;
  for (const auto &t : s.texts())
    if (!IsPrintedLine(t)) labels << t.text;
  EXPECT_EQ(labels, (QStringList{"g", "G", "o"}));
  // The equator circle of radius 700 about the pole, 4805 twips from the left, 4510 down.
  int circles = 0;
  for (const auto &sh : s.shapes()) {
    if (sh.kind != platform::SurfaceShape::Kind::Circle) continue;
    ++circles;
    EXPECT_NEAR(sh.p1.x(), 4805.0 / 15, 0.01);
    EXPECT_NEAR(sh.p1.y(), 4510.0 / 15, 0.01);
    EXPECT_NEAR(sh.rx, 700.0 / 15, 0.01);
  }
  EXPECT_EQ(circles, 1);
  // Greenwich is 71 15.3' east of the meridian (straight up) for a DR 71 15.3' W.
  for (const auto &t : s.texts()) {
    if (t.text != "G") continue;
    const double angle = std::atan2(t.user.y() - 100, t.user.x());
    EXPECT_NEAR(Deg(angle), 90 - (71 + 15.3 / 60), 1e-6);
  }
}

// No button, label or rule covers the printed output, and no printed text is printed over
// another, in every mode: the full reduction of each kind of body in both forms of the
// altitude box, the equation of time held, and Polaris by latitude and by full reduction with
// sights saved (Establish Fix shown).
TEST_F(SightWindow, NothingCoversThePrintedOutputInAnyMode) {
  auto expectReadable = [this](const char *what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(surfaceOf(*w).texts().empty());
    for (const QString &c : CoveredInk(*w)) ADD_FAILURE() << c.toStdString();
  };
  TypeSunSight();
  for (const char *form : {"optHoSRForm", "optHoParameters"}) {
    click(*w, form);
    for (const char *body : {"Sun", "Moon", "Jupiter", "Sirius"}) {
      choose(*w, "cboBody", body);
      click(*w, "cmdReduce");
      ASSERT_TRUE(w->cmdSave->isVisible());
      expectReadable(body);
      QTest::mousePress(w->cmdEqT, Qt::LeftButton);
      processEvents();
      expectReadable("EqT held");
      QTest::mouseRelease(w->cmdEqT, Qt::LeftButton);
      processEvents();
      click(*w, "cmdSave");
    }
  }
  ASSERT_TRUE(w->cmdFix->isVisible());
  choose(*w, "cboBody", "Polaris");
  for (const char *form : {"optHoSRForm", "optHoParameters"}) {
    click(*w, form);
    choose(*w, "cboPolaris", "Latitude by altitude of Polaris");
    click(*w, "cmdReduce");
    ASSERT_TRUE(w->cmdFix->isVisible());
    expectReadable("Polaris latitude");
    choose(*w, "cboPolaris", "Full reduction of Polaris sight");
    click(*w, "cmdReduce");
    expectReadable("Polaris full reduction");
  }
}

// The time diagram's labels (and the equation of time's, the button held) print over no other
// text of the diagram: not over one another, the meridian's "M" and "m", the form's "ALMANAC -
// Dec" or any other text in the diagram's box, nor under the EqT button. A label whose place at
// radius 850 on its ray meets nothing stays there; one that would meet another moves, inside
// the box and outside the circle. First a Sun sight at local noon near 180 degrees, where "M",
// the apparent Sun's "o" and "g" stand together at the top and "G" on "ALMANAC - Dec", then a
// seeded spread of bodies, times and longitudes.
TEST_F(SightWindow, TimeDiagramLabelsMeetNoOtherText) {
  const double px = platform::kTwipsPerPixel;
  const QRectF box(3480 / px, 3550 / px, 2640 / px, 2020 / px);  // between the form's lines
  // The middle column down to the law-of-cosines box, where the equation of time may go.
  const QRectF column(3480 / px, 3550 / px, 2640 / px, 2910 / px);
  const QPointF pole(4805 / px, 4510 / px);
  auto meet = [](const QRectF &a, const QRectF &b, double gap) {
    return a.left() < b.right() + gap && b.left() < a.right() + gap && a.top() < b.bottom() + gap &&
           b.top() < a.bottom() + gap;
  };
  // A printed text's line as the surface paints it, in window pixels.
  const QPointF origin = surfaceOf(*w).mapTo(w, QPoint(0, 0));
  auto lineOf = [&origin](const platform::SurfaceText &t, QPointF pixel) {
    return QRectF(std::round(pixel.x()) + origin.x(), std::round(pixel.y()) + origin.y(), t.width,
                  t.lineHeight);
  };
  int sights = 0, moved = 0, stayed = 0;
  auto check = [&](const std::string &what) {
    SCOPED_TRACE(what);
    const platform::Surface &s = surfaceOf(*w);
    // The rays from the pole, in drawing order: the meridian's two branches, then one for each
    // label in printing order (the other Sun's last while EqT is held).
    std::vector<double> rays;
    for (const platform::SurfaceShape &sh : s.shapes())
      if (sh.kind == platform::SurfaceShape::Kind::Line && sh.u1 == QPointF(0, 0) &&
          std::fabs(std::hypot(sh.u2.x(), sh.u2.y()) - 700) < 1e-6)
        rays.push_back(std::atan2(sh.u2.y(), sh.u2.x()));
    ASSERT_GE(rays.size(), 4u);
    ASSERT_NEAR(Deg(rays[0]), 90, 1e-9);
    rays.erase(rays.begin(), rays.begin() + 2);
    // What the labels must not meet: the lines of the form with characters in the middle
    // column (across the column), "M" and "m" where their labels show them, the EqT button.
    std::vector<std::pair<QRectF, QString>> fixed;
    QRectF almanac;
    std::vector<const platform::SurfaceText *> labels;
    for (const platform::SurfaceText &t : s.texts()) {
      if (!IsPrintedLine(t)) {
        labels.push_back(&t);
        continue;
      }
      const QFontMetricsF fm(t.font);
      const QRectF line = lineOf(t, t.pixel);
      bool inColumn = false;
      for (int i = 0; i < t.text.size(); ++i) {
        if (t.text[i].isSpace()) continue;
        const double x = line.left() + fm.horizontalAdvance(t.text.left(i));
        inColumn =
            inColumn || (x + fm.horizontalAdvance(t.text[i]) > column.left() && x < column.right());
      }
      if (inColumn)
        fixed.push_back(
            {QRectF(column.left(), line.top(), column.width(), line.height()), t.text.trimmed()});
      const int at = t.text.indexOf("ALMANAC - Dec");
      if (at >= 0)
        almanac = QRectF(line.left() + fm.horizontalAdvance(t.text.left(at)), line.top(),
                         fm.horizontalAdvance("ALMANAC - Dec"), line.height());
    }
    ASSERT_FALSE(almanac.isNull());
    ASSERT_TRUE(almanac.intersects(box));
    for (const QLabel *l : {w->lblM, w->lblSmallm}) {
      ASSERT_TRUE(l->isVisible());
      const QFontMetrics fm(l->font());
      const QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                          QSize(fm.horizontalAdvance(l->text()), fm.height()),
                                          l->contentsRect());
      fixed.push_back({QRectF(r.translated(l->pos())), l->text()});
    }
    fixed.push_back({QRectF(w->cmdEqT->geometry()), "EqT"});
    // The equation of time is the last text while the button is held.
    const bool held = w->cmdEqT->isDown();
    ASSERT_EQ(labels.size(), rays.size() + (held ? 1 : 0));
    std::vector<QRectF> placed;
    for (std::size_t k = 0; k < labels.size(); ++k) {
      const platform::SurfaceText &t = *labels[k];
      const QRectF r = lineOf(t, t.pixel);
      const std::string name = t.text.toStdString();
      EXPECT_FALSE(meet(r, almanac, 0)) << name;
      for (const auto &[f, text] : fixed)
        EXPECT_FALSE(meet(r, f, 0)) << name << " over " << text.toStdString();
      for (const QRectF &p : placed) EXPECT_FALSE(meet(r, p, 0)) << name;
      if (k < rays.size()) {
        // Its place on the ray, and whether that place meets anything (a pixel's gap apart).
        const QPointF own(850 * std::cos(rays[k]), 850 * std::sin(rays[k]) + 100);
        const QRectF ownBox = lineOf(t, QPointF((own.x() + 4805) / px, (4510 - own.y()) / px));
        bool met = false, near = false;
        std::vector<QRectF> around = placed;
        for (const auto &f : fixed) around.push_back(f.first);
        for (const QRectF &o : around) {
          met = met || meet(ownBox, o, 0);
          near = near || meet(ownBox, o, 1.5);
        }
        if (!near) {
          EXPECT_NEAR(t.user.x(), own.x(), 1e-6) << name;
          EXPECT_NEAR(t.user.y(), own.y(), 1e-6) << name;
          ++stayed;
        }
        if (met) {
          EXPECT_GT(std::hypot(t.user.x() - own.x(), t.user.y() - own.y()), 1) << name;
          ++moved;
        }
        if (met || near) {
          // Moved: inside the box, outside the circle's ink.
          EXPECT_TRUE(box.contains(r)) << name;
          const double dx = std::max({r.left() - pole.x(), 0.0, pole.x() - r.right()});
          const double dy = std::max({r.top() - pole.y(), 0.0, pole.y() - r.bottom()});
          EXPECT_GE(std::hypot(dx, dy), 700 / px) << name;
        }
      } else {
        EXPECT_TRUE(column.contains(r)) << name;
      }
      placed.push_back(r);
    }
  };
  auto reduce = [&](const char *body, const char *lon, const char *side, const char *time,
                    const char *hs) {
    choose(*w, "cboBody", body);
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", lon));
    // 180 degrees takes no minutes.
    if (w->txtLoMin->isEnabled()) {
      ASSERT_TRUE(typeInto(*w, "txtLoMin", "0"));
    }
    choose(*w, "cboLo", side);
    ASSERT_TRUE(typeInto(*w, "txtTime", time));
    ASSERT_TRUE(typeInto(*w, "txtHsDeg", hs));
    click(*w, "cmdReduce");
    ASSERT_TRUE(w->cmdEqT->isVisible());
    const std::string what = std::string(body) + " " + lon + side + " " + time;
    check(what);
    QTest::mousePress(w->cmdEqT, Qt::LeftButton);
    processEvents();
    check(what + " EqT held");
    QTest::mouseRelease(w->cmdEqT, Qt::LeftButton);
    processEvents();
    ++sights;
  };

  TypeSunSight();
  // Local noon at 179 W: "M", "o" and "g" at the top, "G" at the foot over "ALMANAC - Dec".
  reduce("Sun", "179", "W ", "120900", "47");
  const auto &texts = surfaceOf(*w).texts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[texts.size() - 3].text, "g");
  EXPECT_EQ(texts[texts.size() - 2].text, "G");
  EXPECT_EQ(texts[texts.size() - 1].text, "o");
  ASSERT_GE(moved, 3);

  wtest::Seeded next(4202);
  const char *const bodies[] = {"Sun",    "Moon",   "Venus",     "Mars",   "Jupiter",
                                "Saturn", "Sirius", "Aldebaran", "Kochab", "Achernar"};
  const char *const edges[] = {"0", "90", "180", "179"};
  for (int trial = 0; trial < 24; ++trial) {
    const std::string lon = trial < 4 ? edges[trial] : std::to_string(next(181));
    char time[7];
    std::snprintf(time, sizeof time, "%02d%02d%02d", next(24), next(60), next(60));
    const std::string hs = std::to_string(10 + next(70));
    reduce(bodies[next(10)], lon.c_str(), next(2) ? "W " : "E ", time, hs.c_str());
  }
  EXPECT_EQ(sights, 25);
  EXPECT_GT(stayed, 50);
  EXPECT_GT(moved, 20);
}

TEST_F(SightWindow, EqTHeldShowsTheMeanSunAndTheEquationOfTimeUntilReleased) {
  TypeSunSight();
  click(*w, "cmdReduce");
  const QStringList before = surfaceLines(*w);
  const size_t texts = surfaceOf(*w).texts().size();

  // Any mouse button: the right one here.
  QTest::mousePress(w->cmdEqT, Qt::RightButton);
  processEvents();
  const auto &after = surfaceOf(*w).texts();
  ASSERT_EQ(after.size(), texts + 2);
  EXPECT_EQ(after[texts].text, "O");
  // In mid-March the apparent Sun runs about nine minutes behind the mean Sun.
  const QString eqt = after[texts + 1].text;
  const QRegularExpressionMatch m = QRegularExpression("^\\(-\\)(\\d\\d)m(\\d\\d)s$").match(eqt);
  ASSERT_TRUE(m.hasMatch()) << eqt.toStdString();
  EXPECT_GE(m.captured(1).toInt(), 8);
  EXPECT_LE(m.captured(1).toInt(), 9);
  // Inside the diagram's box, where it covers nothing (see the cover test).
  EXPECT_TRUE(
      QRectF(3480 / 15.0, 3550 / 15.0, 2640 / 15.0, 1920 / 15.0).contains(after[texts + 1].pixel));

  QTest::mouseRelease(w->cmdEqT, Qt::RightButton);
  processEvents();
  EXPECT_EQ(surfaceLines(*w), before);
  EXPECT_EQ(surfaceOf(*w).texts().size(), texts);
  EXPECT_TRUE(messages().isEmpty());

  // The keyboard does not operate it.
  w->cmdEqT->setFocus();
  QTest::keyClick(w->cmdEqT, Qt::Key_Space);
  processEvents();
  EXPECT_EQ(surfaceOf(*w).texts().size(), texts);
}

// The change that leads to a refusal has already taken the earlier reduction off: the refusal
// shows its message over an empty page, and nothing of the earlier sight is saved.
TEST_F(SightWindow, RefusalsShowTheirMessageAndNoEarlierOutput) {
  struct Case {
    const char *name;
    std::function<void(Form1 &)> set;
    QString message;
    const char *focus;  // where the focus goes, or nullptr
  };
  const Case cases[] = {
      {"a day the month does not have",
       [](Form1 &f) {
         choose(f, "cboDay", "31");
         choose(f, "cboMonth", "Feb");  // "Invalid date" at once, as the date changes
       },
       "Invalid date", nullptr},
      {"off the arc read with 0 degrees",
       [](Form1 &f) { choose(f, "cboIE", "off the arc (rdg.)"); },
       "For IE off the arc (rdg.), degree value cannot be zero.", nullptr},
      {"dip short without a distance", [](Form1 &f) { click(f, "optHorizonDipShort"); },
       "You must enter a non-zero value for Ds distance", "txtDsDist"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    restartRun();
    SetUp();
    TypeSunSight();
    click(*w, "cmdReduce");
    ASSERT_FALSE(surfaceLines(*w).isEmpty());
    c.set(*w);
    EXPECT_TRUE(surfaceLines(*w).isEmpty());  // the change took the reduction off...
    EXPECT_FALSE(w->cmdSave->isEnabled());
    clearMessages();
    click(*w, "cmdReduce");
    EXPECT_EQ(messages(), QStringList{c.message});
    EXPECT_TRUE(surfaceLines(*w).isEmpty());  // ...and the refusal prints nothing
    EXPECT_FALSE(w->cmdSave->isEnabled());
    click(*w, "cmdSave");
    EXPECT_EQ(w->data().IU(), 0);
    if (c.focus) {
      EXPECT_EQ(focused(), w->findChild<QWidget *>(c.focus));
    }
  }
}

TEST_F(SightWindow, AnAltitudeOutOfRangeBlocksTheReduction) {
  TypeSunSight();
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "146"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(w->txtHsDeg->backColor(), platform::ErrorBackColor());
  clearMessages();
  click(*w, "cmdReduce");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(focused(), w->txtHsDeg);
  // Nor does the choice of the corrections' display reduce it.
  click(*w, "optHoParameters");
  EXPECT_TRUE(surfaceOf(*w).empty());
  // Put right, the sight reduces.
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "34"));
  click(*w, "cmdReduce");
  EXPECT_FALSE(surfaceOf(*w).empty());
}

TEST_F(SightWindow, TheLimbAndHorizonCautionWarnsAndChangesNothing) {
  const QString caution = sight::kLimbHorizonCaution;
  struct Step {
    const char *what;
    std::function<void(Form1 &)> act;
    bool caution;
  };
  const Step steps[] = {
      {"Center with the Sun on a natural horizon", [](Form1 &f) { click(f, "optCenter"); }, true},
      {"then an artificial horizon", [](Form1 &f) { click(f, "optHorizonArtificial"); }, false},
      {"the Moon, Upper, natural",
       [](Form1 &f) {
         choose(f, "cboBody", "Moon");
         click(f, "optUpper");
         click(f, "optHorizonNatural");
       },
       false},
      {"a bubble with the upper limb", [](Form1 &f) { click(f, "optHorizonBubble"); }, true},
      {"Lower on the bubble", [](Form1 &f) { click(f, "optLower"); }, true},
      {"Center on the bubble", [](Form1 &f) { click(f, "optCenter"); }, false},
      {"Lower again", [](Form1 &f) { click(f, "optLower"); }, true},
      {"a star with Lower and the bubble", [](Form1 &f) { choose(f, "cboBody", "Vega"); }, false},
      {"the Moon after it", [](Form1 &f) { choose(f, "cboBody", "Moon"); }, true},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.what);
    clearMessages();
    s.act(*w);
    EXPECT_EQ(messages(), s.caution ? QStringList{caution} : QStringList{});
  }
  // Every choice stays as made.
  EXPECT_EQ(w->cboBody->currentText(), "Moon");
  EXPECT_TRUE(w->optLower->isChecked());
  EXPECT_TRUE(w->optHorizonBubble->isChecked());
}

TEST_F(SightWindow, OptionsShowAndHideTheInputsASightNeeds) {
  click(*w, "optCenter");  // the dip still reads the height of eye
  EXPECT_TRUE(w->txtHE->isVisible());
  EXPECT_FALSE(w->txtDsDist->isVisible());
  click(*w, "optHorizonDipShort");
  EXPECT_TRUE(w->txtHE->isVisible());
  EXPECT_TRUE(w->txtDsDist->isVisible());
  click(*w, "optHorizonNatural");
  EXPECT_FALSE(w->txtDsDist->isVisible());
  click(*w, "optLower");
  EXPECT_TRUE(w->txtHE->isVisible());
  clearMessages();  // the cautions of the Sun's centre on these horizons

  // Polaris keeps its latitude choice only while no star or planet comes between.
  choose(*w, "cboBody", "Polaris");
  EXPECT_TRUE(w->cboPolaris->isVisible());
  EXPECT_FALSE(w->frmLimb->isVisible());
  choose(*w, "cboPolaris", "Full reduction of Polaris sight");
  choose(*w, "cboBody", "Sun");
  choose(*w, "cboBody", "Polaris");
  EXPECT_EQ(w->cboPolaris->currentText(), "Full reduction of Polaris sight");
  choose(*w, "cboBody", "Jupiter");
  EXPECT_TRUE(w->cboPlanets->isVisible());
  choose(*w, "cboBody", "Polaris");
  EXPECT_EQ(w->cboPolaris->currentText(), "Latitude by altitude of Polaris");

  // The zone description modes.
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "75"));
  EXPECT_EQ(w->txtZDh->text(), "+5");
  click(*w, "optZDUT");
  EXPECT_EQ(w->txtZDh->text(), "0");
  EXPECT_FALSE(w->chkDST->isVisible());
  click(*w, "optZDManual");
  EXPECT_TRUE(w->txtZDh->isEnabled());
  EXPECT_TRUE(w->cboZDm->isVisible());
  click(*w, "optZDAuto");
  EXPECT_EQ(w->txtZDh->text(), "+5");
  EXPECT_FALSE(w->cboZDm->isVisible());

  // The format of hs and IE empties the minutes; the units put in their standard values.
  ASSERT_TRUE(typeInto(*w, "txtHsMin", "12.4"));
  click(*w, "optHsDMS");
  EXPECT_TRUE(w->txtHsMin->text().isEmpty());
  EXPECT_TRUE(w->txtHsSec->isVisible());
  click(*w, "optStdTPNo");
  ASSERT_TRUE(typeInto(*w, "txtPressure", "30.1"));
  choose(*w, "cboPressure", "mbar");
  EXPECT_EQ(w->txtPressure->text(), "1010");
  choose(*w, "cboTemperature", "C ");
  EXPECT_EQ(w->txtTemperature->text(), "10");
  click(*w, "OptStdTPYes");
  EXPECT_EQ(w->txtTemperature->text(), "50");
  EXPECT_EQ(w->txtPressure->text(), "29.83");
  EXPECT_EQ(w->cboPressure->currentText(), "in Hg");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// The height of eye is in sight whenever the horizon chosen has a dip (natural or dip short),
// and the dip-short distance with the dip-short horizon, whatever limb and body were chosen
// before or after; the form's dip is worked from those boxes (none on the artificial or bubble
// horizon). The Sun sight's 12 ft dips 3.4' on the natural horizon; its waterline 500 yards off
// dips as worked in the test. Every body (with limbs or without), limb and horizon, in every order
// the student can click them in (a limb before a body without limbs, which hides the limb frame).
TEST_F(SightWindow, TheHorizonAloneShowsTheHeightOfEyeAndTheDipIsWorkedFromIt) {
  TypeSunSight();
  const QString shortDip = QStringLiteral("Dip (-) %1'").arg(DipShortMinutes(12, 1500), 0, 'f', 1);
  ASSERT_EQ(shortDip.toStdString(), "Dip (-) 27.6'");
  const HorizonOptions options{*w, "500", "Dip (-) 3.4'", shortDip,
                               [this](const QString &body) { choose(*w, "cboBody", body); }};
  options.runEveryPath(
      {{"Sun", true}, {"Moon", true}, {"Sirius", false}, {"Jupiter", false}},
      {{"optCenter", "Sirius"},
       {"Moon", "optCenter", "optHorizonBubble", "optHorizonNatural", "optUpper", "Jupiter"}},
      [&](bool withDip) {
        click(*w, "cmdReduce");
        const QString zt = LineStarting("ZT");
        EXPECT_FALSE(zt.isEmpty()) << messages().join('|').toStdString();
        if (withDip) {
          EXPECT_TRUE(LineStarting("Date").contains(QRegularExpression("Ht of eye +12\\.0 +ft")))
              << LineStarting("Date").toStdString();
        }
        return zt.mid(zt.indexOf("Dip")).simplified();
      });
}

// The form's limb lines (SR Form's "UL ( -30.0'", Parameters' semi-diameter) belong to the Sun
// and the Moon taken on a limb: a star or a planet prints neither, whatever the limb frame it
// hides was left on, so one sight in sight prints one form. The Moon's upper limb keeps its
// thirty minutes off.
TEST_F(SightWindow, OnlyTheSunAndTheMoonOnALimbPrintTheLimbLines) {
  TypeSunSight();
  const struct {
    const char *limb, *body, *mode;
    bool upperLine, semiDiameter;
  } kCases[] = {
      {"optLower", "Sirius", "optHoSRForm", false, false},
      {"optCenter", "Sirius", "optHoSRForm", false, false},
      {"optUpper", "Sirius", "optHoParameters", false, false},
      {"optLower", "Jupiter", "optHoParameters", false, false},
      {"optUpper", "Polaris", "optHoSRForm", false, false},
      {"optLower", "Sun", "optHoSRForm", true, false},
      {"optLower", "Sun", "optHoParameters", false, true},
      {"optCenter", "Sun", "optHoParameters", false, false},
      {"optUpper", "Moon", "optHoSRForm", true, false},
      {"optUpper", "Moon", "optHoParameters", false, true},
      {"optCenter", "Moon", "optHoSRForm", false, false},
  };
  std::map<std::string, QStringList> forms;  // body and mode: the form printed
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.limb) + ", " + c.body + ", " + c.mode);
    choose(*w, "cboBody", "Sun");
    click(*w, c.limb);
    choose(*w, "cboBody", c.body);
    click(*w, c.mode);
    click(*w, "cmdReduce");
    ASSERT_FALSE(LineStarting("GHA ").isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(!LineWith(PrintedLines(), "UL (").isEmpty(), c.upperLine)
        << LineStarting("GHA ").toStdString();
    EXPECT_EQ(!LineWith(PrintedLines(), "Semi-diameter").isEmpty(), c.semiDiameter)
        << LineStarting("GHA ").toStdString();
    if (std::string(c.body) == "Moon" && c.upperLine) {
      EXPECT_TRUE(LineStarting("GHA ").endsWith("UL ( -30.0'   (-)   30.0'"))
          << LineStarting("GHA ").toStdString();
    }
    // A body without limbs prints the same form whichever limb the hidden frame holds.
    if (std::string(c.body) == "Sun" || std::string(c.body) == "Moon") continue;
    const std::string key = std::string(c.body) + c.mode;
    if (forms.count(key)) {
      EXPECT_EQ(PrintedLines().join('\n').toStdString(), forms[key].join('\n').toStdString());
    } else {
      forms[key] = PrintedLines();
    }
  }
}

// The horizon options' captions keep two pixels of the window's face before the next option's
// button ("Dip Short" ran into "Bubble"), read from the ink of a grab.
TEST_F(SightWindow, TheHorizonOptionsKeepTheirCaptionsApart) {
  for (const QString &f : OptionsRunningIntoTheNext(
           *w,
           {"optHorizonNatural", "optHorizonArtificial", "optHorizonDipShort", "optHorizonBubble"}))
    ADD_FAILURE() << f.toStdString();
}

// A seeded history of a student's bodies, limbs, horizons, heights of eye, dip-short distances
// and forms of the corrections: a fresh window given only what the window shows (lists chosen,
// options clicked, boxes typed) shows the same inputs, and Reduce Sight prints the same form in
// both and leaves their inputs alike.
TEST_F(SightWindow, AFreshWindowGivenWhatTheWindowShowsPrintsTheSameForm) {
  SightHistory h;
  h.seed = 4101;
  h.histories = Histories(16, 64);
  h.options = {"optLower",
               "optUpper",
               "optCenter",
               "optHorizonNatural",
               "optHorizonArtificial",
               "optHorizonDipShort",
               "optHorizonBubble",
               "optHoSRForm",
               "optHoParameters"};
  h.list = "cboBody";
  h.items = {"Sun", "Moon", "Sirius", "Jupiter"};
  h.heights = {"12", "7.5", "30"};
  h.distances = {"500", "1500", ""};
  h.command = "cmdReduce";
  h.first = {"cboBody"};
  h.reopen = [this]() -> QWidget & {
    platform::ShowForm(QStringLiteral("Form3"));  // the menu stays while the window closes
    w->close();
    processEvents();
    w = &platform::Show<Form1>();
    showForTest(*w);
    return *w;
  };
  h.start = [this] { TypeSunSight(); };
  h.printed = [this] { return PrintedLines(); };
  ExpectAFreshWindowPrintsTheSame(*w, h);
}

// The zone minutes hold "00" from the opening: Manual chosen at once, or a stored place with a
// manual zone used at once (the list, hidden under Auto, comes back on "00"), reduces with whole
// hours and prints them without minutes; minutes chosen by the student print after the hours.
TEST_F(SightWindow, TheZoneMinutesStartAtNoneWhenTheWindowOpens) {
  const QRegularExpression wholeHours(QStringLiteral("^ZD {9}\\(\\+\\) 5 +Corr"));
  EXPECT_EQ(w->cboZDm->currentText(), "00");
  click(*w, "optZDManual");
  EXPECT_EQ(w->cboZDm->currentText(), "00");
  TypeSunSight();
  ASSERT_TRUE(typeInto(*w, "txtZDh", "+5"));
  click(*w, "cmdReduce");
  EXPECT_TRUE(LineStarting("ZD ").contains(wholeHours)) << LineStarting("ZD ").toStdString();
  choose(*w, "cboZDm", "30");
  click(*w, "cmdReduce");
  EXPECT_TRUE(LineStarting("ZD ").startsWith("ZD         (+) 5-30 "))
      << LineStarting("ZD ").toStdString();

  // A window opened again, and a place with a manual zone used at once.
  platform::ShowForm(QStringLiteral("Form3"));
  w->close();
  processEvents();
  w = &platform::Show<Form1>();
  showForTest(*w);
  places::PlaceFields place;
  place.LatDeg = "41";
  place.LatMin = "22.5";
  place.LoDeg = "71";
  place.LoMin = "15.3";
  place.North = true;
  place.West = true;
  place.Horizon = places::PlaceHorizon::Natural;
  place.Zone = places::PlaceZone::Manual;
  place.ZoneHours = "5";
  w->ApplyPlace(place);
  ASSERT_TRUE(w->optZDManual->isChecked());
  EXPECT_EQ(w->cboZDm->currentText(), "00");
  TypeSunSight();
  click(*w, "cmdReduce");
  EXPECT_TRUE(LineStarting("ZD ").contains(wholeHours)) << LineStarting("ZD ").toStdString();
}

TEST_F(SightWindow, ADipShortDistanceBeyondTheHorizonIsReportedOncePerReduction) {
  TypeSunSight();
  click(*w, "optHorizonDipShort");
  ASSERT_TRUE(typeInto(*w, "txtDsDist", "20"));
  choose(*w, "cboDsUnit", "nautical miles");
  clearMessages();
  click(*w, "cmdReduce");
  EXPECT_EQ(messages(), QStringList{sight::kDsBeyondHorizonMessage});
  EXPECT_TRUE(w->optHorizonNatural->isChecked());
  EXPECT_TRUE(w->txtDsDist->text().isEmpty());
  EXPECT_FALSE(w->txtDsDist->isVisible());
  EXPECT_FALSE(PrintedLines().isEmpty());
  // The natural horizon from now on: no further message.
  clearMessages();
  click(*w, "cmdReduce");
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SightWindow, TemperatureOutOfRangeWarnsAndTheReductionGoesOn) {
  TypeSunSight();
  click(*w, "optStdTPNo");
  ASSERT_TRUE(typeInto(*w, "txtTemperature", "131"));
  clearMessages();
  click(*w, "cmdReduce");
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  EXPECT_EQ(w->txtTemperature->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(PrintedLines().isEmpty());
}

TEST_F(SightWindow, ParametersReducesAtOnce) {
  TypeSunSight();
  click(*w, "optHoParameters");
  EXPECT_FALSE(LineWith(PrintedLines(), "Refraction").isEmpty());
  EXPECT_FALSE(LineWith(PrintedLines(), "Semi-diameter").isEmpty());
  click(*w, "optHoSRForm");
  EXPECT_TRUE(LineWith(PrintedLines(), "Refraction").isEmpty());
  EXPECT_FALSE(LineWith(PrintedLines(), "Main").isEmpty());
}

// An EP whose minutes print as 60.0 is the next whole degree. Alphecca at 0442 UT on 15 Mar 2024
// from 0 55.3' N 70 30.0' W: the EP latitude is 0 55.3' and the intercept's northing, which
// comes to 59.95' (59.94999999999999 in the binary sum). The EP latitude is worked again here
// from the DR and the intercept and Zn as printed, and rounded half up to 0.1' as the box shows
// it, 60.0' carried.
TEST_F(SightWindow, AnEPWhoseMinutesPrintAsSixtyCarriesIntoTheDegrees) {
  choose(*w, "cboDay", "15");
  choose(*w, "cboMonth", "Mar");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2024"));
  click(*w, "optZDUT");
  ASSERT_TRUE(typeInto(*w, "txtTime", "044200"));
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "0"));
  ASSERT_TRUE(typeInto(*w, "txtLMin", "55.3"));
  choose(*w, "cboL", "N ");
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "70"));
  ASSERT_TRUE(typeInto(*w, "txtLoMin", "30.0"));
  choose(*w, "cboLo", "W ");
  choose(*w, "cboBody", "Alphecca");
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "26"));
  ASSERT_TRUE(typeInto(*w, "txtHsMin", "37.8"));
  ASSERT_TRUE(typeInto(*w, "txtHE", "0"));
  click(*w, "cmdReduce");
  ASSERT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

  const QString a = LineWith(PrintedLines(), " nm ");
  double intercept = Number(a, "a\\s+([0-9.]+) nm");
  if (a.contains("Hc > Ho")) intercept = -intercept;
  const double zn = Number(LineWith(PrintedLines(), "Zn "), "Zn (\\d{3})°");
  const long double minutes =
      55.3L + static_cast<long double>(intercept) * std::cos(static_cast<long double>(Rad(zn)));
  const auto tenths = static_cast<long long>(std::floor(minutes * 10 + 0.5L + 1e-9L));
  const QString expected = QString("EP L %1°%2'N")
                               .arg(tenths / 600)
                               .arg(static_cast<double>(tenths % 600) / 10, 4, 'f', 1, '0');
  EXPECT_EQ(expected, "EP L 1°00.0'N");
  EXPECT_TRUE(LineStarting("EP L ").startsWith(expected)) << LineStarting("EP L ").toStdString();
  EXPECT_FALSE(surfaceLines(*w).join("\n").contains("°60.0"));
}

TEST_F(SightWindow, PolarisBeyondTheTablesClearsTheOutput) {
  TypeSunSight();
  choose(*w, "cboBody", "Polaris");
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "34"));
  click(*w, "cmdReduce");
  EXPECT_FALSE(LineWith(PrintedLines(), "LATITUDE by ALTITUDE of POLARIS").isEmpty());
  EXPECT_FALSE(w->cmdSave->isVisible());
  EXPECT_FALSE(w->cmdEqT->isVisible());
  EXPECT_FALSE(w->findChild<QWidget *>("lblM")->isVisible());

  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "70"));
  clearMessages();
  click(*w, "cmdReduce");
  EXPECT_EQ(messages(), QStringList{sight::kPolarisRangeMessage});
  EXPECT_TRUE(surfaceOf(*w).empty());
}

TEST_F(SightWindow, SaveForFixKeepsTheReductionAsItWasAndRefusesAFiftyFirst) {
  TypeSunSight();
  click(*w, "cmdReduce");
  click(*w, "cmdSave");
  Form1::Data &d = w->data();
  ASSERT_EQ(d.IU(), 1);
  EXPECT_EQ(d.Store.Sight(1).DRLatDegText, "41");
  EXPECT_EQ(d.Store.Sight(1).BodyName, "Sun");
  EXPECT_NEAR(d.Store.Sight(1).DRLat, 41 + 22.5 / 60, 1e-12);
  EXPECT_EQ(d.Store.Sight(1).Zn, d.ZN);
  EXPECT_FALSE(w->cmdSave->isVisible());  // one reduction is saved once
  EXPECT_FALSE(w->cmdFix->isVisible());

  // The DR boxes changed after Reduce: no sight the page no longer shows can be saved.
  click(*w, "cmdReduce");
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "42"));
  EXPECT_FALSE(w->cmdSave->isEnabled());
  click(*w, "cmdSave");
  EXPECT_EQ(d.IU(), 1);

  click(*w, "cmdReduce");
  click(*w, "cmdSave");
  EXPECT_EQ(d.IU(), 2);
  EXPECT_TRUE(w->cmdFix->isVisible());
  EXPECT_TRUE(w->cmdFix->isEnabled());
  d.FixData();
  EXPECT_TRUE(d.FixDataK(1).has_value());
  EXPECT_EQ(d.FixDataK(2)->DRLatDegText, "42");
  EXPECT_FALSE(d.FixDataK(3).has_value());

  // The store lasts while the window is closed and opened again; the boxes do not. The main
  // menu stays open, so closing this window does not end the program.
  platform::ShowForm(QStringLiteral("Form3"));
  w->close();
  processEvents();
  w = &platform::Show<Form1>();
  showForTest(*w);
  EXPECT_EQ(w->data().IU(), 2);
  EXPECT_TRUE(w->txtLDeg->text().isEmpty());
  EXPECT_FALSE(w->cmdSave->isVisible());
  EXPECT_TRUE(w->cmdFix->isVisible());

  // Fill the store to fifty through the window, then one more.
  TypeSunSight();
  for (int i = 3; i <= 50; ++i) {
    click(*w, "cmdReduce");
    click(*w, "cmdSave");
  }
  ASSERT_EQ(w->data().IU(), 50);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  click(*w, "cmdReduce");
  click(*w, "cmdSave");
  EXPECT_EQ(messages(), QStringList{sight::kStoreFullMessage});
  EXPECT_EQ(w->data().IU(), 50);
}

TEST_F(SightWindow, TheMainMenuOpensTheWindowAndItsHelpTopicIsThere) {
  shell::InstallWindows();
  EXPECT_TRUE(platform::FormRegistered("Form1"));
  auto &menu = platform::Show<shell::Form3>();
  QPushButton *button = menu.button("cmdReduction");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  button->click();
  EXPECT_EQ(platform::IfOpen<Form1>(), w);
  platform::SetExitRule({});

  const int topic = shell::HelpTopicIndex("txtHelpSRF");
  ASSERT_TRUE(shell::HelpTextExists(topic));
  const QStringList lines = shell::HelpText(topic).split('\n');
  EXPECT_EQ(lines.first(), "SIGHT REDUCTION & FIX");
  EXPECT_EQ(lines[1], "");
  for (const QString &l : lines) EXPECT_LE(l.size(), 155) << l.toStdString();
}

}  // namespace

// The Tab key goes through the inputs in the window's order, each option set being one stop on
// its selected option, in every state the student can put the window in: the body's own list
// where the body has one, the zone's boxes under Manual, the dip-short and temperature rows when
// shown, the commands a reduction brings; both ways round.
TEST_F(SightWindow, TabGoesThroughTheInputsInOrderStoppingOnTheSelectedOptions) {
  // The window chains the panel's bubble horizon, standard temperature and pressure and Ho form
  // apart from the panel, after its commands.
  const QStringList apart = {"optHorizonBubble", "OptStdTPYes", "optStdTPNo", "optHoSRForm",
                             "optHoParameters"};
  // The window's order of every control that can take a stop.
  const QStringList order =
      QStringList{"cboDay",   "cboMonth",   "txtYear",   "txtTime",     "txtWEMin",
                  "txtWESec", "cboWE",      "optZDAuto", "optZDManual", "txtZDh",
                  "cboZDm",   "txtSightNo", "cboBody",   "cboPolaris",  "txtLDeg",
                  "txtLMin",  "cboL",       "txtLoDeg",  "txtLoMin",    "cboLo"} +
      AltitudePanelOrder(apart) +
      QStringList{"cmdReduce",       "cmdSave",  "cmdFix",    "cmdPrint",        "optHoSRForm",
                  "optHoParameters", "chkDST",   "cmdEqT",    "OptStdTPYes",     "optStdTPNo",
                  "cmdMerDiag",      "cboSun",   "cboStars",  "cboPlanets",      "optZDUT",
                  "optLower",        "optUpper", "optCenter", "optHorizonBubble"};
  // The stops of the window as it opens (the Sun).
  const QStringList opened =
      QStringList{"cboDay", "cboMonth",  "txtYear",    "txtTime", "txtWEMin", "txtWESec",
                  "cboWE",  "optZDAuto", "txtSightNo", "cboBody", "txtLDeg",  "txtLMin",
                  "cboL",   "txtLoDeg",  "txtLoMin",   "cboLo"} +
      AltitudePanelOpened(apart) + QStringList{"cmdReduce",   "cmdPrint", "optHoSRForm", "chkDST",
                                               "OptStdTPYes", "cboSun",   "optLower"};
  const auto chain = [&](const QStringList &gone, const QStringList &added) {
    return ChainInState(order, opened, gone, added);
  };
  const auto body = [](const char *name) {
    return [name](Form1 &f) { f.cboBody->setCurrentIndex(f.cboBody->findText(name)); };
  };
  // Each state from a fresh run: the window keeps its options from one opening to the next.
  WalkEachChain<Form1>(
      {{"opened", nullptr, chain({}, {})},
       {"UT, centre, bubble, DMS",
        Clicking({"optZDUT", "optCenter", "optHorizonBubble", "optHsDMS"}),
        chain(
            {"optZDAuto", "chkDST", "optLower", "optHorizonNatural", "txtHE", "cboHE", "optHsDMm"},
            {"optZDUT", "optCenter", "optHorizonBubble", "optHsDMS", "txtHsSec", "txtIESec"})},
       {"manual zone, dip short, no standard temperature",
        Clicking({"optZDManual", "optHorizonDipShort", "optStdTPNo"}),
        chain({"optZDAuto", "optHorizonNatural", "OptStdTPYes"},
              {"optZDManual", "txtZDh", "cboZDm", "optHorizonDipShort", "txtDsDist", "cboDsUnit",
               "optStdTPNo", "txtTemperature", "cboTemperature", "txtPressure", "cboPressure"})},
       {"Polaris", body("Polaris"), chain({"cboSun", "optLower"}, {"cboPolaris"})},
       {"a star", body("Vega"), chain({"cboSun", "optLower"}, {"cboStars"})},
       {"a planet", body("Venus"), chain({"cboSun", "optLower"}, {"cboPlanets"})},
       {"the Moon", body("Moon"), chain({"cboSun"}, {})},
       {"a reduced Sun sight",
        [this](Form1 &f) {
          TypeSunSight();
          click(f, "cmdReduce");
        },
        chain({}, {"cmdSave", "cmdEqT", "cmdMerDiag"})}},
      [this](Form1 &opening) { w = &opening; });
}

// An option clicked while a box keeps the focus with a value out of range does not change.
TEST_F(SightWindow, OptionsRefuseWhileABoxIsOutOfRange) {
  TypeSunSight();
  click(*w, "cmdReduce");
  ASSERT_FALSE(surfaceLines(*w).isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "146"));
  EXPECT_TRUE(surfaceLines(*w).isEmpty());  // the altitude the form showed is gone
  for (const char *o : {"optHoParameters", "optHsDMS", "optZDUT", "optUpper"}) {
    click(*w, o);
    EXPECT_FALSE(find<QRadioButton>(*w, o)->isChecked()) << o;
  }
  EXPECT_TRUE(w->optHoSRForm->isChecked());
  EXPECT_TRUE(surfaceLines(*w).isEmpty());  // nothing reduced on the refused choices
  EXPECT_EQ(focused(), w->txtHsDeg);
  // Put right, the option takes the click.
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "34"));
  click(*w, "optHoParameters");
  EXPECT_TRUE(w->optHoParameters->isChecked());
}

// Every caption of the window, those of the altitude panel with all its rows shown, keeps its
// ink two pixels clear of the window's edges.
TEST_F(SightWindow, CaptionsKeepClearOfTheWindowsEdges) {
  for (const char *option : {"optHsDMS", "optHorizonDipShort", "optStdTPNo", "optHoParameters"})
    click(*w, option);
  ASSERT_TRUE(moveFocus(*w, "txtHsDeg"));  // no focus frame around a caption
  for (const QString &c : CaptionsNearEdges(*w)) ADD_FAILURE() << c.toStdString();
}

// The law-of-cosines box's longest lines, the Z line with a Z of three digits and the Hc line
// with a negative Hc of two (82 characters each), keep two pixels clear of the buttons beside them,
// read from the ink of the printed output itself (the buttons would hide it in a grab of the
// window).
TEST_F(SightWindow, TheLawOfCosinesBoxKeepsClearOfTheButtons) {
  struct Case {
    const char *lDeg, *lMin, *lName;
    const char *zEnd, *hcEnd;
  };
  const Case cases[] = {{"45", "20.0", "S ", "Z  S 175.6° W", "Hc 66.55188°"},
                        {"80", "0.0", "N ", "Z  N 178.2° W", "Hc -11.94000°"}};
  choose(*w, "cboDay", "10");
  choose(*w, "cboMonth", "Jan");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2025"));
  click(*w, "optZDUT");
  ASSERT_TRUE(typeInto(*w, "txtTime", "023015"));
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "146"));
  ASSERT_TRUE(typeInto(*w, "txtLoMin", "10.0"));
  choose(*w, "cboLo", "E ");
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "50"));
  ASSERT_TRUE(typeInto(*w, "txtHsMin", "10.0"));
  ASSERT_TRUE(typeInto(*w, "txtHE", "10"));
  const platform::Surface &surface = surfaceOf(*w);
  bool fixSeen = false;
  for (const Case &c : cases) {
    ASSERT_TRUE(typeInto(*w, "txtLDeg", c.lDeg));
    ASSERT_TRUE(typeInto(*w, "txtLMin", c.lMin));
    choose(*w, "cboL", c.lName);
    click(*w, "cmdReduce");
    ASSERT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    const QString z = LineWith(PrintedLines(), "= cos Z"),
                  hc = LineWith(PrintedLines(), "= sin Hc");
    EXPECT_TRUE(z.endsWith(QString::fromUtf8(c.zEnd))) << z.toStdString();
    EXPECT_TRUE(hc.endsWith(QString::fromUtf8(c.hcEnd))) << hc.toStdString();
    const QImage printed = GrabOnFace(surface);
    const QPoint origin = surface.mapTo(w, QPoint(0, 0));
    // Save for Fix and Meridian Diagram as the reduction offers them, Establish Fix once two
    // sights are saved.
    auto clear = [&](const QPushButton *b) {
      ASSERT_TRUE(b->isVisible()) << c.lDeg << " " << b->objectName().toStdString();
      const QRect around = b->geometry().adjusted(-2, -2, 2, 2).translated(-origin);
      EXPECT_TRUE(InkBox(printed, w->palette().color(QPalette::Window), around).isNull())
          << c.lDeg << c.lName << " " << b->objectName().toStdString();
    };
    clear(w->cmdSave);
    clear(w->cmdMerDiag);
    click(*w, "cmdSave");
    if (w->cmdFix->isVisible()) {
      clear(w->cmdFix);
      fixSeen = true;
    }
  }
  EXPECT_TRUE(fixSeen);
}

// The printed form and the box under it keep their ink two pixels clear of the window's edges
// (their lines started on the left edge; the widest lines of the altitude column, 96 columns,
// fill the width of the window), and no character stands on the form's two column rules or a pixel
// beside them, for every body and both forms of the altitude corrections, and for Polaris by
// latitude and by full reduction. The index error's list and the Print button keep their frames
// clear of the right edge too.
TEST_F(SightWindow, PrintedFormKeepsClearOfTheEdgesAndTheColumnRules) {
  struct Case {
    const char *body;
    const char *polaris;  // the Polaris option, or none
    const char *line;     // a line of the form that shows which one was printed
  };
  const Case cases[] = {
      {"Sun", nullptr, "GHA Sun"},
      {"Moon", nullptr, "GHA Moon"},
      {"Jupiter", nullptr, "GHA Jupiter"},
      {"Sirius", nullptr, "SHA *          258°26.7'"},
      {"Polaris", "Latitude by altitude of Polaris", "Polaris"},
      {"Polaris", "Full reduction of Polaris sight", "Dec  89°22.2'N"},
  };
  TypeSunSight();
  for (const char *form : {"optHoSRForm", "optHoParameters"}) {
    click(*w, form);
    for (const Case &c : cases) {
      const std::string what = std::string(form) + ", " + c.body + (c.polaris ? ", " : "") +
                               (c.polaris ? c.polaris : "");
      choose(*w, "cboBody", c.body);
      if (c.polaris) choose(*w, "cboPolaris", c.polaris);
      click(*w, "cmdReduce");
      ASSERT_TRUE(surfaceLines(*w).join('\n').contains(QString::fromUtf8(c.line)))
          << what << "\n"
          << surfaceLines(*w).join('\n').toStdString();
      for (const QString &e : InkNearEdges(PrintedInkBox(*w), *w))
        ADD_FAILURE() << what << ": " << e.toStdString();
      // A line that passed the right edge would leave its cut-off characters' ink unseen.
      for (const platform::SurfaceText &t : surfaceOf(*w).texts())
        EXPECT_LE(t.pixel.x() + t.width, w->width()) << what << ": " << t.text.toStdString();
      for (const char *rule : {"Line4", "Line5"})
        for (const QString &on : InkOnRule(*w, *find<QWidget>(*w, rule)))
          ADD_FAILURE() << what << ": " << on.toStdString();
    }
  }
  // The frames of the index error's list and of the Print button, drawn along their edges,
  // clear of the sides (the Print button stands at the top).
  for (const char *control : {"cboIE", "cmdPrint"})
    for (const QString &e : InkNearEdges(find<QWidget>(*w, control)->geometry(), *w))
      if (!e.startsWith("top")) ADD_FAILURE() << control << ": " << e.toStdString();
}

TEST_F(SightWindow, NoZoneIsWorkedFromALongitudeOutOfRange) {
  ASSERT_TRUE(w->optZDAuto->isChecked());
  wtest::ExpectZoneFollowsLongitude(*w, "txtZDh");
}
