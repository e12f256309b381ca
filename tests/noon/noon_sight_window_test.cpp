// The noon sight window as the student uses it: opening, the locks and filters of its boxes, the
// zone description, Get Zone Time of LAN, the Observed ZT of LAN, the noon sight with its
// refusals, the two forms of the worksheet and diagram, and the clearing of stale results.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "almanac/altitude_correction.h"
#include "noon/noon_sight_window.h"
#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/page/surface.h"
#include "platform/system/clock.h"
#include "platform/window/form.h"
#include "shell/help_topics.h"
#include "shell/main_menu.h"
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
using noon::Form5;

namespace {

class NoonWindow : public OneWindow<Form5> {
 protected:
  NoonWindow() { platform::SetClock(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); }

  bool Visible(const char *name) const { return find<QWidget>(*w, name)->isVisible(); }
  QColor Back(const char *name) const { return box(*w, name)->backColor(); }
  QString Text(const char *name) const { return box(*w, name)->text(); }
  bool Checked(const char *name) const { return find<QAbstractButton>(*w, name)->isChecked(); }

  // Block Island, 71°15.3' W, and its time of LAN.
  void TypeLongitudeAndGetLAN() {
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", "71"));
    ASSERT_TRUE(typeInto(*w, "txtLoMin", "15.3"));
    click(*w, "cmdLAN");
  }
  void TypeAltitude() {
    ASSERT_TRUE(typeInto(*w, "txtHsDeg", "46"));
    ASSERT_TRUE(typeInto(*w, "txtHsMin", "30.0"));
    ASSERT_TRUE(typeInto(*w, "txtIEmin", "2.0"));
    ASSERT_TRUE(typeInto(*w, "txtHE", "10"));
  }
};

}  // namespace

// Every item of the lists the noon sight reads names a value: a side or a unit.
TEST_F(NoonWindow, EveryListItemNamesAValue) {
  auto list = [this](const char *name) -> const QComboBox & { return *find<QComboBox>(*w, name); };
  for (const char *name : {"cboDRL", "cboLo"})
    ExpectEveryItemParses(list(name),
                          [](const std::string &t) { return numtext::ParseHemisphere(t); });
  ExpectEveryItemParses(list("cboIE"), almanac::ParseIndexErrorSide);
  ExpectEveryItemParses(list("cboHE"), almanac::ParseHeightUnit);
  ExpectEveryItemParses(list("cboDsUnit"), almanac::ParseDistanceUnit);
  ExpectEveryItemParses(list("cboTemperature"), almanac::ParseTemperatureUnit);
  ExpectEveryItemParses(list("cboPressure"), almanac::ParsePressureUnit);
}

TEST_F(NoonWindow, OpensOnTodayWithItsDesignValues) {
  EXPECT_EQ(w->windowTitle(), "Noon Sight");
  EXPECT_EQ(find<QComboBox>(*w, "cboDay")->currentText(), "15");
  EXPECT_EQ(find<QComboBox>(*w, "cboMonth")->currentText(), "Mar");
  EXPECT_EQ(Text("txtYear"), "2024");
  EXPECT_EQ(find<QComboBox>(*w, "cboLo")->currentText(), "W ");
  EXPECT_EQ(Text("txtZDh"), "+0");
  EXPECT_FALSE(box(*w, "txtZDh")->isEnabled());
  EXPECT_TRUE(DisabledTextFaults(*w).isEmpty()) << DisabledTextFaults(*w).join(' ').toStdString();
  // The index error's list shows its items whole.
  EXPECT_TRUE(CutListItems(*find<QComboBox>(*w, "cboIE")).isEmpty())
      << CutListItems(*find<QComboBox>(*w, "cboIE")).join(", ").toStdString();
  for (const char *o : {"optZDAuto", "optLower", "optHorizonNatural", "optHsDMm", "OptStdTPYes",
                        "optHoSRForm", "optNew"})
    EXPECT_TRUE(Checked(o)) << o;
  for (const char *o : {"optAzN", "optAzS", "optDRL"}) EXPECT_FALSE(Checked(o)) << o;
  for (const char *c : {"cmdNoonSight", "optNew", "optOld", "cboZDm", "txtHsSec", "txtIESec",
                        "txtDsDist", "txtTemperature", "lblN", "lbl50N", "Line6", "Line19"})
    EXPECT_FALSE(Visible(c)) << c;
  EXPECT_TRUE(Visible("chkDST"));
  EXPECT_EQ(Text("txtTemperature"), "50");
  EXPECT_EQ(Text("txtPressure"), "29.83");
  EXPECT_EQ(find<QComboBox>(*w, "cboDsUnit")->currentText(), "feet");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_TRUE(messages().isEmpty());

  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "122"));
  EXPECT_EQ(Text("txtZDh"), "+8");
  EXPECT_EQ(Back("txtZDh"), platform::LockedBackColor());
  choose(*w, "cboLo", "E ");
  EXPECT_EQ(Text("txtZDh"), "-8");
}

TEST_F(NoonWindow, DegreesAtTheirMaximumLockTheirMinutes) {
  click(*w, "optDRL");
  ASSERT_TRUE(typeInto(*w, "txtDRLMin", "12.5"));
  ASSERT_TRUE(typeInto(*w, "txtDRLDeg", "90"));
  EXPECT_EQ(Text("txtDRLMin"), "");
  EXPECT_FALSE(box(*w, "txtDRLMin")->isEnabled());
  EXPECT_EQ(Back("txtDRLMin"), platform::LockedBackColor());
  ASSERT_TRUE(typeInto(*w, "txtDRLDeg", "89"));
  EXPECT_TRUE(box(*w, "txtDRLMin")->isEnabled());
  EXPECT_EQ(Back("txtDRLMin"), platform::NormalBackColor());
  ASSERT_TRUE(typeInto(*w, "txtDRLDeg", "91"));
  EXPECT_EQ(Back("txtDRLDeg"), platform::ErrorBackColor());
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_TRUE(box(*w, "txtDRLMin")->isEnabled());
  EXPECT_FALSE(moveFocus(*w, "txtHsDeg"));  // the focus stays in the red box
  ASSERT_TRUE(typeInto(*w, "txtDRLDeg", "45"));

  click(*w, "optHsDMS");
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "145"));
  EXPECT_FALSE(box(*w, "txtHsMin")->isEnabled());
  EXPECT_FALSE(box(*w, "txtHsSec")->isEnabled());
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "144"));
  EXPECT_TRUE(box(*w, "txtHsMin")->isEnabled());
  EXPECT_TRUE(box(*w, "txtHsSec")->isEnabled());
}

TEST_F(NoonWindow, KeyFiltersAndTheManualZone) {
  platform::ResetBeepCount();
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "7a+."));
  EXPECT_EQ(Text("txtLoDeg"), "7");
  EXPECT_EQ(platform::BeepCount(), 3);
  ASSERT_TRUE(typeInto(*w, "txtYear", "20-2x4"));
  EXPECT_EQ(Text("txtYear"), "2024");

  click(*w, "optZDManual");
  EXPECT_TRUE(box(*w, "txtZDh")->isEnabled());
  EXPECT_TRUE(Visible("cboZDm"));
  ASSERT_TRUE(typeInto(*w, "txtZDh", "-5"));
  EXPECT_EQ(Text("txtZDh"), "-5");
  ASSERT_TRUE(typeInto(*w, "txtZDh", "5-'%"));
  EXPECT_EQ(Text("txtZDh"), "5");
  ASSERT_TRUE(typeInto(*w, "txtZDh", "+12"));
  EXPECT_EQ(Back("txtZDh"), platform::NormalBackColor());
  ASSERT_TRUE(typeInto(*w, "txtZDh", "-13"));
  EXPECT_EQ(Back("txtZDh"), platform::NormalBackColor());
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtZDh", "13"));
  EXPECT_EQ(Back("txtZDh"), platform::ErrorBackColor());
  EXPECT_EQ(lastMessage(), "Out of Range");
  ASSERT_TRUE(typeInto(*w, "txtZDh", "4"));

  click(*w, "optZDUT");
  EXPECT_EQ(Text("txtZDh"), "0");
  EXPECT_FALSE(box(*w, "txtZDh")->isEnabled());
  EXPECT_FALSE(Visible("chkDST"));
}

// Before the first time of LAN any complete time is taken; afterwards only times near noon.
TEST_F(NoonWindow, ObservedTimeBeforeAndAfterTheTimeOfLAN) {
  ASSERT_TRUE(typeInto(*w, "txtTime", "150000"));
  EXPECT_TRUE(Visible("cmdNoonSight"));
  EXPECT_TRUE(Visible("optOld"));
  EXPECT_TRUE(messages().isEmpty());

  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "75"));  // clears the time and hides the command
  EXPECT_EQ(Text("txtTime"), "");
  EXPECT_FALSE(Visible("cmdNoonSight"));
  click(*w, "cmdLAN");
  EXPECT_EQ(Text("txtTime").size(), 6);
  EXPECT_TRUE(Visible("cmdNoonSight"));

  ASSERT_TRUE(typeInto(*w, "txtTime", "111327"));
  EXPECT_EQ(Back("txtTime"), platform::ErrorBackColor());
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(Visible("cmdNoonSight"));
  EXPECT_FALSE(moveFocus(*w, "txtHsDeg"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "111328"));
  EXPECT_EQ(Back("txtTime"), platform::NormalBackColor());
  EXPECT_TRUE(Visible("cmdNoonSight"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "124428"));
  EXPECT_FALSE(Visible("cmdNoonSight"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "1244"));  // incomplete: may be left, no command
  EXPECT_FALSE(Visible("cmdNoonSight"));
  EXPECT_TRUE(moveFocus(*w, "txtHsDeg"));

  // With daylight saving the window moves an hour later.
  click(*w, "chkDST");
  ASSERT_TRUE(typeInto(*w, "txtTime", "121328"));
  EXPECT_TRUE(Visible("cmdNoonSight"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "134428"));
  EXPECT_FALSE(Visible("cmdNoonSight"));
}

TEST_F(NoonWindow, TimeOfLANThenTheNoonSight) {
  TypeLongitudeAndGetLAN();
  EXPECT_EQ(Text("txtTime"), "115344");
  QStringList lines = surfaceLines(*w);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "         TIME OF LAN");
  EXPECT_EQ(lines.last(), "     ZT of LAN   11-53-44");
  const auto &texts = surfaceOf(*w).texts();
  EXPECT_NEAR(texts.front().user.y(), 2400, 1);

  // No "At LAN" choice: the message, and a blank page.
  TypeAltitude();
  click(*w, "cmdNoonSight");
  EXPECT_EQ(lastMessage(), "You must select a sun azimuth or DR L at LAN.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());

  click(*w, "optAzS");
  EXPECT_FALSE(box(*w, "txtDRLDeg")->isEnabled());
  EXPECT_EQ(Back("txtDRLDeg"), platform::SystemColor(15));
  EXPECT_TRUE(DisabledTextFaults(*w).isEmpty()) << DisabledTextFaults(*w).join(' ').toStdString();
  click(*w, "cmdNoonSight");
  EXPECT_TRUE(LineWith(*w, "LATITUDE BY MERIDIAN TRANSIT").startsWith("               ALTITUDE"));
  EXPECT_TRUE(LineWith(*w, "L=Dec+Co-Alt").endsWith("41°34.8'N"));
  EXPECT_TRUE(LineWith(*w, "Lo by obs. ZT of LAN").endsWith("71°15.4'W"));
  EXPECT_TRUE(LineWith(*w, "TIME OF LAN").size() > 0);
  for (const char *c : {"lbl50N", "lbl50S", "lblEquator", "Line6", "Line14"})
    EXPECT_TRUE(Visible(c)) << c;
  EXPECT_FALSE(Visible("lblN"));
  EXPECT_FALSE(LineWith(*w, "Observer").isEmpty());
  EXPECT_FALSE(LineWith(*w, "Co-Alt").isEmpty());

  // The old form: the same sight in the other layout, the half circle with N, S and Z.
  click(*w, "optOld");
  EXPECT_TRUE(LineWith(*w, "Latitude Computation").startsWith("               ALTITUDE"));
  EXPECT_TRUE(LineWith(*w, "Lat ").endsWith("41°34.8'N"));
  for (const char *c : {"lblN", "lblS", "lblZ"}) EXPECT_TRUE(Visible(c)) << c;
  EXPECT_FALSE(Visible("Line6"));
  EXPECT_FALSE(LineWith(*w, "Pn").isEmpty());
  // Parameters re-runs it too.
  click(*w, "optHoParameters");
  EXPECT_FALSE(LineWith(*w, "Semi-diameter").isEmpty());
  click(*w, "optNew");
  EXPECT_FALSE(Visible("lblN"));
  EXPECT_TRUE(Visible("Line6"));

  // Changing the altitude takes the noon sight off and leaves the time of LAN, which does not
  // read it; changing the date clears both.
  ASSERT_TRUE(typeInto(*w, "txtHsMin", "31.0"));
  EXPECT_TRUE(LineWith(*w, "LATITUDE BY MERIDIAN TRANSIT").isEmpty());
  EXPECT_TRUE(LineWith(*w, "Lo by obs. ZT of LAN").isEmpty());
  EXPECT_FALSE(Visible("Line6"));
  EXPECT_EQ(surfaceLines(*w), lines);
  choose(*w, "cboDay", "16");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(Visible("cmdNoonSight"));
  EXPECT_FALSE(Visible("Line6"));
  EXPECT_EQ(Text("txtTime"), "");
}

// No label of the meridian diagram prints over another, in either form: "Sun" and "EQUATOR" at
// the equinox (20 March 2026, DR Lo 0 W, the Sun to the south at 60 degrees), then a seeded
// spread of dates, altitudes and sides. Each text is measured where it shows: a printed label
// in its own font, a label of the window where its alignment puts the text.
TEST_F(NoonWindow, NoLabelOfTheDiagramPrintsOverAnother) {
  auto labelsOfTheDiagram = [this] {
    std::vector<std::pair<QString, QRectF>> out;
    const QRectF area(3840 / 15.0, 6180 / 15.0, (7260 - 3840) / 15.0, (8250 - 6180) / 15.0);
    for (const platform::SurfaceText &t : surfaceOf(*w).texts()) {
      const QRectF r(std::round(t.pixel.x()), std::round(t.pixel.y()), t.width, t.lineHeight);
      if (area.contains(r.center())) out.push_back({t.text, r});
    }
    for (const char *name : {"lblN", "lblS", "lblZ", "lbl50N", "lblEquator", "lbl50S"}) {
      auto *l = find<QLabel>(*w, name);
      if (!l->isVisible()) continue;
      const QFontMetrics fm(l->font());
      const QRect text = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                             QSize(fm.horizontalAdvance(l->text()), fm.height()),
                                             l->contentsRect());
      out.push_back({l->text(), QRectF(text.translated(l->pos()))});
    }
    return out;
  };
  auto check = [&](const std::string &where) {
    SCOPED_TRACE(where);
    const auto labels = labelsOfTheDiagram();
    EXPECT_GE(labels.size(), 4u);
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t k = 0; k < i; ++k)
        EXPECT_FALSE(labels[i].second.intersects(labels[k].second))
            << labels[i].first.toStdString() << " over " << labels[k].first.toStdString();
    return labels;
  };
  auto noonSight = [this](const QString &day, const QString &month, const char *hs,
                          const char *side) {
    choose(*w, "cboDay", day);
    choose(*w, "cboMonth", month);
    ASSERT_TRUE(typeInto(*w, "txtYear", "2026"));
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", "0"));
    click(*w, "cmdLAN");
    click(*w, side);
    ASSERT_TRUE(typeInto(*w, "txtHsDeg", hs));
    ASSERT_TRUE(typeInto(*w, "txtHsMin", "0"));
    ASSERT_TRUE(typeInto(*w, "txtHE", "10"));
    click(*w, "cmdNoonSight");
  };

  noonSight("20", "Mar", "60", "optAzS");
  const auto equinox = check("20 Mar 2026");
  bool sun = false, equator = false;
  for (const auto &[text, r] : equinox) {
    sun = sun || text == "Sun";
    equator = equator || text == "EQUATOR";
  }
  EXPECT_TRUE(sun && equator);
  click(*w, "optOld");
  check("20 Mar 2026, old form");
  click(*w, "optNew");

  wtest::Seeded next(36);
  const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int trial = 0; trial < 12; ++trial) {
    const int d = 1 + next(28);
    const QString day = QString::number(d) + (d < 10 ? " " : "");
    const QString month = months[next(12)];
    const std::string hs = std::to_string(35 + next(55));
    const char *side = next(2) ? "optAzS" : "optAzN";
    noonSight(day, month, hs.c_str(), side);
    const std::string where = (day + month).toStdString() + " hs " + hs + " " + side;
    check(where);
    click(*w, "optOld");
    check(where + ", old form");
    click(*w, "optNew");
  }
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// The form options run the noon sight only while its button is offered: with no time typed
// there is nothing to reduce.
TEST_F(NoonWindow, FormOptionsRunTheNoonSightOnlyWhileItsButtonIsShown) {
  click(*w, "optAzN");
  click(*w, "optHoParameters");
  click(*w, "optHoSRForm");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(surfaceLines(*w).isEmpty());

  TypeLongitudeAndGetLAN();
  TypeAltitude();
  click(*w, "optHoParameters");
  EXPECT_FALSE(LineWith(*w, "Refraction").isEmpty());
  EXPECT_TRUE(messages().isEmpty());
}

// Get Zone Time of LAN writes the time; the student clicks into the box without retyping: the
// box judges the time it shows, so the focus leaves and the noon sight runs.
TEST_F(NoonWindow, TheComputedTimeOfLANCanBeLeft) {
  struct Case {
    const char *deg, *min, *name;
    bool manual;
    const char *zdh, *zdm;
  };
  const Case cases[] = {{"70", "15", "W ", false, "", ""}, {"45", "", "E ", true, "-3", "30"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.deg);
    choose(*w, "cboLo", c.name);
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", c.deg));
    ASSERT_TRUE(typeInto(*w, "txtLoMin", c.min));
    if (c.manual) {
      click(*w, "optZDManual");
      ASSERT_TRUE(typeInto(*w, "txtZDh", c.zdh));
      choose(*w, "cboZDm", c.zdm);
    }
    click(*w, "optAzS");
    ASSERT_TRUE(typeInto(*w, "txtHsDeg", "26"));
    ASSERT_TRUE(typeInto(*w, "txtHsMin", "41.9"));
    ASSERT_TRUE(typeInto(*w, "txtHE", "9"));
    click(*w, "cmdLAN");
    ASSERT_EQ(Text("txtTime").size(), 6);
    ASSERT_TRUE(moveFocus(*w, "txtTime"));
    EXPECT_TRUE(moveFocus(*w, "txtHsDeg"));
    ASSERT_TRUE(moveFocus(*w, "txtTime"));
    click(*w, "cmdNoonSight");
    EXPECT_FALSE(LineWith(*w, "ALMANAC - Dec").isEmpty());
    EXPECT_TRUE(messages().isEmpty());
  }
}

// A clock time with an hour above 23, or minutes or seconds above 59, is refused before and
// after the first time of LAN: red, "Out of Range", the focus kept and no noon sight.
TEST_F(NoonWindow, ImpossibleObservedTimesAreRefused) {
  struct Case {
    const char *time;
    bool taken;
  };
  const Case cases[] = {{"246000", false}, {"116500", false}, {"115960", false}, {"235959", true}};
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "75"));
  for (bool afterLAN : {false, true}) {
    if (afterLAN) click(*w, "cmdLAN");
    for (const Case &c : cases) {
      // After the time of LAN only a time near noon is taken: 23:59:59 is out of its window.
      const bool taken = c.taken && !afterLAN;
      SCOPED_TRACE(std::string(c.time) + (afterLAN ? " after LAN" : " before LAN"));
      clearMessages();
      ASSERT_TRUE(typeInto(*w, "txtTime", c.time));
      EXPECT_EQ(Visible("cmdNoonSight"), taken);
      EXPECT_EQ(Back("txtTime"), taken ? platform::NormalBackColor() : platform::ErrorBackColor());
      EXPECT_EQ(messages(), taken ? QStringList{} : QStringList{"Out of Range"});
      EXPECT_EQ(moveFocus(*w, "txtHsDeg"), taken);
      ASSERT_TRUE(typeInto(*w, "txtTime", ""));
      pressKey(*w, "txtTime", Qt::Key_Backspace);
    }
    ASSERT_TRUE(typeInto(*w, "txtTime", "120000"));
    EXPECT_TRUE(Visible("cmdNoonSight"));
  }
}

// Near the date line, with a zone kept a day from the longitude's own, the time of LAN that the
// window computed is taken.
TEST_F(NoonWindow, TimeOfLANAcrossTheDateLine) {
  struct Case {
    const char *name, *zdh;
  };
  for (const Case &c : {Case{"W ", "-13"}, Case{"E ", "+12"}}) {
    SCOPED_TRACE(c.zdh);
    choose(*w, "cboLo", c.name);
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", "170"));
    click(*w, "optZDManual");
    ASSERT_TRUE(typeInto(*w, "txtZDh", c.zdh));
    click(*w, "cmdLAN");
    const QString lan = Text("txtTime");
    ASSERT_EQ(lan.size(), 6);
    clearMessages();
    ASSERT_TRUE(typeInto(*w, "txtTime", lan));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(Back("txtTime"), platform::NormalBackColor());
    EXPECT_TRUE(Visible("cmdNoonSight"));
    EXPECT_TRUE(moveFocus(*w, "txtHsDeg"));
    click(*w, "optZDAuto");
  }
}

// The noon sight checks the date first: a date that does not exist reduces nothing.
TEST_F(NoonWindow, NoonSightRefusesAnImpossibleDate) {
  TypeLongitudeAndGetLAN();
  TypeAltitude();
  click(*w, "optAzS");
  const QString time = Text("txtTime");
  choose(*w, "cboMonth", "Feb");
  choose(*w, "cboDay", "31");
  ASSERT_TRUE(typeInto(*w, "txtTime", time));
  clearMessages();
  click(*w, "cmdNoonSight");
  EXPECT_EQ(messages(), QStringList{"Invalid date"});
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
}

TEST_F(NoonWindow, RefusalsOfTheNoonSight) {
  TypeLongitudeAndGetLAN();
  TypeAltitude();
  click(*w, "optAzS");

  click(*w, "optHorizonDipShort");
  EXPECT_TRUE(Visible("txtDsDist"));
  click(*w, "cmdNoonSight");
  EXPECT_EQ(lastMessage(), "You must enter a non-zero value for Ds distance");
  EXPECT_EQ(focused(), box(*w, "txtDsDist"));

  // A waterline beyond the horizon: the natural horizon is used and selected.
  ASSERT_TRUE(typeInto(*w, "txtDsDist", "9000"));
  choose(*w, "cboDsUnit", "nautical miles");
  clearMessages();
  click(*w, "cmdNoonSight");
  EXPECT_EQ(messages(), QStringList{"Dip short distance exceeded distance to natural horizon.  "
                                    "Natural horizon will be used."});
  EXPECT_TRUE(Checked("optHorizonNatural"));
  EXPECT_EQ(Text("txtDsDist"), "");
  EXPECT_FALSE(LineWith(*w, "ALMANAC - Dec").isEmpty());

  // Off the arc as read with 0 degrees: the message after the computation, a blank window.
  choose(*w, "cboIE", "off the arc (rdg.)");
  clearMessages();
  click(*w, "cmdNoonSight");
  EXPECT_EQ(messages(), QStringList{"For IE off the arc (rdg.), degree value cannot be zero."});
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
}

// A refused noon sight leaves nothing on the page beside its message, not even the time of LAN
// printed before it: the page is the blank one a window given the same boxes shows. A dip-short
// distance typed and emptied between two form options (each running the sight, refused), then
// the sight itself; and a refusal right after a worksheet.
TEST_F(NoonWindow, ARefusedNoonSightLeavesABlankPage) {
  TypeLongitudeAndGetLAN();
  TypeAltitude();
  click(*w, "optAzS");
  const auto typeDistance = [this](const char *d) {
    ASSERT_TRUE(typeInto(*w, "txtDsDist", d));
    if (!*d) pressKey(*w, "txtDsDist", Qt::Key_Delete);
  };
  const char *const kDsZero = "You must enter a non-zero value for Ds distance";

  click(*w, "optHorizonDipShort");
  click(*w, "optOld");
  EXPECT_EQ(lastMessage(), kDsZero);
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  for (const char *d : {"600", "1500", ""}) typeDistance(d);
  click(*w, "optHoSRForm");
  typeDistance("1500");
  ASSERT_TRUE(typeInto(*w, "txtHE", "10"));
  typeDistance("");
  ASSERT_TRUE(typeInto(*w, "txtHE", "7.5"));
  clearMessages();
  click(*w, "cmdNoonSight");
  EXPECT_EQ(messages(), QStringList{kDsZero});
  EXPECT_TRUE(surfaceLines(*w).isEmpty()) << surfaceLines(*w).join('\n').toStdString();

  // The sight that goes on prints the time of LAN again; emptied, the distance refuses the next.
  typeDistance("1500");
  click(*w, "cmdNoonSight");
  EXPECT_FALSE(LineWith(*w, "TIME OF LAN").isEmpty());
  EXPECT_FALSE(LineWith(*w, "Latitude Computation").isEmpty());
  typeDistance("");
  clearMessages();
  click(*w, "cmdNoonSight");
  EXPECT_EQ(messages(), QStringList{kDsZero});
  EXPECT_TRUE(surfaceLines(*w).isEmpty()) << surfaceLines(*w).join('\n').toStdString();
  for (const char *c : {"lblN", "lblS", "lblZ", "Line6"}) EXPECT_FALSE(Visible(c)) << c;
}

TEST_F(NoonWindow, LimbsAndHorizons) {
  click(*w, "optCenter");
  EXPECT_EQ(lastMessage(), "Caution:  Improper combination of limb and horizon.");
  EXPECT_TRUE(Visible("txtHE"));  // the natural horizon's dip reads it
  clearMessages();
  click(*w, "optHorizonBubble");
  EXPECT_TRUE(messages().isEmpty());
  click(*w, "optLower");
  EXPECT_EQ(lastMessage(), "Caution:  Improper combination of limb and horizon.");
  clearMessages();
  click(*w, "optHorizonArtificial");
  click(*w, "optUpper");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(Visible("txtHE"));
  click(*w, "optHorizonNatural");
  EXPECT_TRUE(Visible("txtHE"));
  EXPECT_FALSE(Visible("txtDsDist"));
}

// The height of eye is in sight whenever the horizon chosen has a dip (natural or dip short),
// and the dip-short distance with the dip-short horizon, whatever limb was chosen before or
// after; the worksheet's dip is worked from those boxes (none on the artificial or bubble
// horizon). 10 ft dips 3.1' on the natural horizon; a waterline 1500 ft off dips as worked in
// the test. Every limb and horizon, in either order.
TEST_F(NoonWindow, TheHorizonAloneShowsTheHeightOfEyeAndTheDipIsWorkedFromIt) {
  TypeLongitudeAndGetLAN();
  TypeAltitude();
  click(*w, "optAzS");
  const QString shortDip = QStringLiteral("Dip (-) %1'").arg(DipShortMinutes(10, 1500), 0, 'f', 1);
  ASSERT_EQ(shortDip.toStdString(), "Dip (-) 23.0'");
  const HorizonOptions horizons{*w, "1500", "Dip (-) 3.1'", shortDip};
  horizons.runEveryPath({}, {}, [&](bool) {
    click(*w, "cmdNoonSight");
    QString dip;
    for (const QString &l : surfaceLines(*w))
      if (l.startsWith("   Dip")) dip = l.left(30).simplified();
    return dip;
  });
}

// The zenith distance prints as its size in degrees and minutes, with a minus where Ho passes
// 90 degrees (none on 0°00.0'), in both forms of the worksheet, worked here from the Ho printed;
// the latitude is the declination printed less (the Sun to the north) or plus (to the south)
// that zenith distance. 20 May 2001, 42°28.3' W, UT, hs 89°56.8' at 11-58-41 with 0.3' on the
// arc and 34 ft, the Sun to the north: Ho 90°06.7', z -0°06.7', latitude 20°09.6' N. Then the
// same Sun to the south, an Ho of 90° itself, and a southern summer's Sun past the zenith.
TEST_F(NoonWindow, TheZenithDistancePrintsItsSizeAndSign) {
  struct Case {
    const char *day, *month, *year, *loDeg, *lo, *time, *hsDeg, *hsMin, *side;
    const char *ho;  // as printed, where the case is a worked example
  };
  const Case kCases[] = {
      {"20", "May", "2001", "42", "W ", "115841", "89", "56.8", "optAzN", "90°06.7'"},
      {"20", "May", "2001", "42", "W ", "115841", "89", "56.8", "optAzS", "90°06.7'"},
      {"20", "May", "2001", "42", "W ", "115841", "89", "50.1", "optAzN", "90°00.0'"},
      {"21", "Dec", "2024", "150", "E ", "015800", "89", "58.0", "optAzS", nullptr},
  };
  // An angle of minutes as the worksheet prints it: its size, a minus unless it shows as 0°00.0'.
  auto angle = [](double minutes) {
    const long tenths = std::lround(std::fabs(minutes) * 10);
    return QStringLiteral("%1%2°%3'")
        .arg(minutes < 0 && tenths > 0 ? "-" : "")
        .arg(tenths / 600)
        .arg((tenths % 600) / 10.0, 4, 'f', 1, QLatin1Char('0'));
  };
  // The minutes of an angle as printed ("90°06.7'"), from the start of `text`.
  auto minutesOf = [](const QString &text) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(-?)(\\d+)°(\\d\\d\\.\\d)'")).match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    const double v = m.captured(2).toDouble() * 60 + m.captured(3).toDouble();
    return m.captured(1).isEmpty() ? v : -v;
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(std::string(c.day) + " " + c.month + " " + c.hsMin + " " + c.side);
    choose(*w, "cboDay", c.day);
    choose(*w, "cboMonth", c.month);
    ASSERT_TRUE(typeInto(*w, "txtYear", c.year));
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", c.loDeg));
    ASSERT_TRUE(typeInto(*w, "txtLoMin", "28.3"));
    choose(*w, "cboLo", c.lo);
    click(*w, "optZDUT");
    ASSERT_TRUE(typeInto(*w, "txtTime", c.time));
    ASSERT_TRUE(typeInto(*w, "txtHsDeg", c.hsDeg));
    ASSERT_TRUE(typeInto(*w, "txtHsMin", c.hsMin));
    ASSERT_TRUE(typeInto(*w, "txtIEmin", "0.3"));
    ASSERT_TRUE(typeInto(*w, "txtHE", "34"));
    click(*w, c.side);
    for (const char *form : {"optNew", "optOld"}) {
      SCOPED_TRACE(form);
      click(*w, form);
      click(*w, "cmdNoonSight");
      const bool newForm = std::string(form) == "optNew";
      const QString hoLine = LineWith(*w, "Ho   ");
      ASSERT_TRUE(hoLine.startsWith("Ho ")) << messages().join('|').toStdString();
      const QString ho = hoLine.mid(2).simplified();
      if (c.ho) {
        EXPECT_EQ(ho.toStdString(), c.ho);
      }
      const double z = 5400 - minutesOf(ho);
      const QString zLine = LineWith(*w, newForm ? "Co-Alt=90°-Ho" : "  z  ");
      const QString zPrinted = zLine.mid(zLine.indexOf(newForm ? "-Ho " : "z  ") + 3).simplified();
      EXPECT_TRUE(zPrinted.startsWith(angle(z)))
          << zLine.toStdString() << " / " << angle(z).toStdString();
      // The latitude: north positive, from the declination as printed.
      const QString decLine = LineWith(*w, newForm ? "   Dec " : "Dec (");
      const QString dec = decLine.mid(decLine.indexOf("Dec") + 3);
      const double d = minutesOf(dec.mid(dec.indexOf(QRegularExpression("\\d")))) *
                       (dec.trimmed().endsWith('S') ? -1 : 1);
      const double lat = std::string(c.side) == "optAzN" ? d - z : d + z;
      const QString latLine = LineWith(*w, newForm ? "L=Dec+Co-Alt" : "Lat ");
      EXPECT_TRUE(latLine.endsWith(angle(std::fabs(lat)) + (lat < 0 ? "S" : "N")))
          << latLine.toStdString();
      if (std::string(c.hsMin) == "56.8" && std::string(c.side) == "optAzN") {
        EXPECT_TRUE(latLine.endsWith("20°09.6'N")) << latLine.toStdString();
        EXPECT_TRUE(zPrinted.startsWith("-0°06.7'")) << zLine.toStdString();
      }
    }
  }
}

// The horizon options' captions keep two pixels of the window's face before the next option's
// button ("Dip Short" ran into "Bubble").
TEST_F(NoonWindow, TheHorizonOptionsKeepTheirCaptionsApart) {
  for (const QString &f : OptionsRunningIntoTheNext(
           *w,
           {"optHorizonNatural", "optHorizonArtificial", "optHorizonDipShort", "optHorizonBubble"}))
    ADD_FAILURE() << f.toStdString();
}

// A seeded history of a student's limbs, horizons, heights of eye, dip-short distances and forms
// after the time of LAN: a fresh window given only what the window shows (lists chosen, options
// clicked, boxes typed) shows the same inputs, and Noon Sight prints the same worksheet in both
// and leaves their inputs alike.
TEST_F(NoonWindow, AFreshWindowGivenWhatTheWindowShowsPrintsTheSameWorksheet) {
  SightHistory h;
  h.seed = 5101;
  h.histories = Histories(16, 64);
  h.options = {"optLower",
               "optUpper",
               "optCenter",
               "optHorizonNatural",
               "optHorizonArtificial",
               "optHorizonDipShort",
               "optHorizonBubble",
               "optHoSRForm",
               "optHoParameters",
               "optNew",
               "optOld",
               "optAzN",
               "optAzS"};
  h.heights = {"10", "7.5", "30"};
  h.distances = {"1500", "600", ""};
  h.command = "cmdNoonSight";
  h.reopen = [this]() -> QWidget & {
    platform::ShowForm(QStringLiteral("Form3"));  // the menu stays while the window closes
    w->close();
    processEvents();
    w = &platform::Show<Form5>();
    showForTest(*w);
    return *w;
  };
  h.start = [this] {
    TypeLongitudeAndGetLAN();
    TypeAltitude();
    click(*w, "optAzS");
  };
  h.printed = [this] { return surfaceLines(*w); };
  ExpectAFreshWindowPrintsTheSame(*w, h);
}

TEST_F(NoonWindow, TemperatureAndPressure) {
  click(*w, "optStdTPNo");
  EXPECT_TRUE(Visible("txtTemperature"));
  choose(*w, "cboTemperature", "C ");
  EXPECT_EQ(Text("txtTemperature"), "10");
  choose(*w, "cboPressure", "mbar");
  EXPECT_EQ(Text("txtPressure"), "1010");
  platform::ResetBeepCount();
  ASSERT_TRUE(typeInto(*w, "txtPressure", "94."));
  EXPECT_EQ(platform::BeepCount(), 1);
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtPressure", "940"));
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtPressure", "9400"));
  EXPECT_EQ(Back("txtPressure"), platform::ErrorBackColor());
  choose(*w, "cboPressure", "in Hg");
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtPressure", "3"));
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtPressure", "33"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  click(*w, "OptStdTPYes");
  EXPECT_EQ(Text("txtTemperature"), "50");
  EXPECT_EQ(Text("txtPressure"), "29.83");
  EXPECT_FALSE(Visible("txtPressure"));
}

// The main menu's Noon Sight button opens the window; its help topic is there.
TEST_F(NoonWindow, OpenedFromTheMainMenu) {
  const int topic = shell::HelpTopicIndex("txtHelpNoon");
  ASSERT_TRUE(shell::HelpTextExists(topic));
  EXPECT_TRUE(shell::HelpText(topic).startsWith("NOON SIGHT\n\na. Purpose:"));
  platform::RestartRunForTest();
  shell::InstallWindows();
  auto &menu = platform::Show<shell::Form3>();
  showForTest(menu);
  auto *button = find<QPushButton>(menu, "cmdNoon");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  click(menu, "cmdNoon");
  EXPECT_EQ(platform::StateOf("Form5"), platform::WindowState::OpenVisible);
}

// An impossible date is reported when chosen and again by Get Zone Time of LAN, which then does
// nothing.
TEST_F(NoonWindow, InvalidDateStopsTheTimeOfLAN) {
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "71"));
  choose(*w, "cboMonth", "Feb");
  choose(*w, "cboDay", "30");
  EXPECT_EQ(lastMessage(), "Invalid date");
  clearMessages();
  click(*w, "cmdLAN");
  EXPECT_EQ(messages(), QStringList{"Invalid date"});
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_EQ(Text("txtTime"), "");
  EXPECT_FALSE(Visible("cmdNoonSight"));
  choose(*w, "cboDay", "28");
  clearMessages();
  click(*w, "cmdLAN");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(Text("txtTime").size(), 6);
}

// A noon sight worked from a typed time, without Get Zone Time of LAN, prints the time of LAN of
// the date and longitude as they stand.
TEST_F(NoonWindow, TimeOfLANBoxWithoutTheCommand) {
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "71"));
  ASSERT_TRUE(typeInto(*w, "txtLoMin", "15.3"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "115400"));
  EXPECT_TRUE(Visible("cmdNoonSight"));
  TypeAltitude();
  click(*w, "optAzS");
  click(*w, "cmdNoonSight");
  EXPECT_EQ(LineWith(*w, "GHA Sun"), "  GHA Sun 16 h    57°49.4'");
  EXPECT_EQ(LineWith(*w, "ZT of LAN   "), "     ZT of LAN   11-53-44");
  EXPECT_EQ(LineWith(*w, "Dec 16 hr").left(20), "        Dec 16 hr   ");
}

// LAN at the midnight of the zone the timepiece keeps. On 1 Dec 2023 at 177°16.5' E on UT the
// time written is 1 Dec's transit in its last second, and the noon sight on it takes 1 Dec's
// declination at 23 h. On 1 Jan 2013 at 14°05.0' W on ZD -11 no LAN falls on the date: the box
// says so and names the nearest, no time is written (the one the student typed stays) and the
// noon sight is not offered by it; nothing it prints is covered.
TEST_F(NoonWindow, TimeOfLANAtTheTimepiecesMidnight) {
  choose(*w, "cboDay", "1 ");
  choose(*w, "cboMonth", "Dec");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2023"));
  choose(*w, "cboLo", "E ");
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "177"));
  ASSERT_TRUE(typeInto(*w, "txtLoMin", "16.5"));
  click(*w, "optZDUT");
  click(*w, "cmdLAN");
  EXPECT_EQ(Text("txtTime"), "235959");
  EXPECT_EQ(LineWith(*w, "UT of LAN"), "     UT of LAN   23-59-59");
  click(*w, "optAzN");
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "70"));
  ASSERT_TRUE(typeInto(*w, "txtHsMin", "25.2"));
  ASSERT_TRUE(typeInto(*w, "txtHE", "0"));
  click(*w, "cmdNoonSight");
  EXPECT_EQ(LineWith(*w, "Dec 23 hr").left(20), "        Dec 23 hr   ");
  EXPECT_TRUE(LineWith(*w, "Lo by obs.").contains("177\u00B016."))
      << LineWith(*w, "Lo by obs.").toStdString();
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

  choose(*w, "cboMonth", "Jan");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2013"));
  choose(*w, "cboLo", "W ");
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "14"));
  ASSERT_TRUE(typeInto(*w, "txtLoMin", "05.0"));
  click(*w, "optZDManual");
  ASSERT_TRUE(typeInto(*w, "txtZDh", "-11"));
  for (const QString &typed : {QString(), QStringLiteral("000010")}) {
    SCOPED_TRACE(typed.toStdString());
    ASSERT_TRUE(typeInto(*w, "txtTime", typed));
    const bool offered = Visible("cmdNoonSight");
    click(*w, "cmdLAN");
    EXPECT_EQ(surfaceLines(*w),
              (QStringList{"         TIME OF LAN", "  No LAN on 1 Jan 2013", "  in ZD -11 h.",
                           "  The nearest: ZT 00-00-02", "  on 2 Jan 2013."}));
    EXPECT_EQ(Text("txtTime"), typed);
    EXPECT_EQ(Visible("cmdNoonSight"), offered);
    for (const QString &c : CoveredInk(*w)) ADD_FAILURE() << c.toStdString();
  }
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// A time typed before the first time of LAN is taken at once; where Get Zone Time of LAN then
// finds no LAN on the date it writes none, and the time the student typed stays. The box judges
// it again now that a time of LAN is computed: a time outside the noon window of the longitude's
// zone stays red with its text and offers no noon sight (no message: the box of the time of LAN
// says why), so neither Noon Sight nor a form option works from it; a time inside it is worked,
// as a fresh window works it before any time of LAN.
// 1 Jan 2013, 14°05.0' W (zone +1) on ZD -11: the time typed less 12 hours, within 11-13-28 to
// 12-44-27 of the longitude's zone.
TEST_F(NoonWindow, ATimeKeptWhereNoLANFallsIsJudgedAgain) {
  const auto typeSight = [](Form5 &f, const QString &time) {
    choose(f, "cboDay", "1 ");
    choose(f, "cboMonth", "Jan");
    EXPECT_TRUE(typeInto(f, "txtYear", "2013"));
    EXPECT_TRUE(typeInto(f, "txtLoDeg", "14"));
    EXPECT_TRUE(typeInto(f, "txtLoMin", "05.0"));
    click(f, "optZDManual");
    EXPECT_TRUE(typeInto(f, "txtZDh", "-11"));
    EXPECT_TRUE(typeInto(f, "txtTime", time));
    click(f, "optAzS");
    EXPECT_TRUE(typeInto(f, "txtHsDeg", "46"));
    EXPECT_TRUE(typeInto(f, "txtHsMin", "30.0"));
    EXPECT_TRUE(typeInto(f, "txtIEmin", "2.0"));
    EXPECT_TRUE(typeInto(f, "txtHE", "10"));  // the box left last: the time is not its holder
  };
  const std::string noLAN =
      QStringList{"         TIME OF LAN", "  No LAN on 1 Jan 2013", "  in ZD -11 h.",
                  "  The nearest: ZT 00-00-02", "  on 2 Jan 2013."}
          .join('|')
          .toStdString();
  // The time in the longitude's zone: the zone of 14°05.0' W less the zone kept, in hours.
  const int shift = static_cast<int>(std::lround((14 + 5.0 / 60) / 15)) - (-11);
  ASSERT_EQ(shift, 12);
  const auto inWindow = [shift](const QString &hhmmss) {
    const int typed =
        hhmmss.mid(0, 2).toInt() * 3600 + hhmmss.mid(2, 2).toInt() * 60 + hhmmss.mid(4, 2).toInt();
    const int t = ((typed - shift * 3600) % 86400 + 86400) % 86400;
    return t >= 11 * 3600 + 13 * 60 + 28 && t <= 12 * 3600 + 44 * 60 + 27;
  };
  const char *const kTyped[] = {"120000", "231300", "231328", "003000", "004427", "004428"};
  const QString mended = QStringLiteral("003000");
  ASSERT_TRUE(inWindow(mended));
  // What a fresh window prints for each time before any time of LAN, where the time is taken at
  // once.
  QMap<QString, QString> freshLo;
  for (const char *typed : kTyped) {
    restartRun();
    platform::SetClock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    Form5 &fresh = showWindow<Form5>();
    typeSight(fresh, QString::fromLatin1(typed));
    ASSERT_TRUE(fresh.cmdNoonSight->isVisible()) << typed;
    click(fresh, "cmdNoonSight");
    freshLo[QString::fromLatin1(typed)] = LineWith(fresh, "Lo by obs. ZT of LAN");
    ASSERT_FALSE(freshLo[QString::fromLatin1(typed)].isEmpty()) << typed;
  }
  for (const char *typed : kTyped) {
    const QString time = QString::fromLatin1(typed);
    SCOPED_TRACE(typed);
    restartRun();
    platform::SetClock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    w = &showWindow<Form5>();
    typeSight(*w, time);
    clearMessages();
    click(*w, "cmdLAN");
    EXPECT_EQ(surfaceLines(*w).join('|').toStdString(), noLAN);
    EXPECT_EQ(Text("txtTime"), time);
    if (inWindow(time)) {
      EXPECT_EQ(Back("txtTime"), platform::NormalBackColor());
      ASSERT_TRUE(Visible("cmdNoonSight"));
      click(*w, "cmdNoonSight");
      EXPECT_EQ(LineWith(*w, "Lo by obs. ZT of LAN"), freshLo[time]);
      EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
      continue;
    }
    EXPECT_EQ(Back("txtTime"), platform::ErrorBackColor());
    EXPECT_FALSE(Visible("cmdNoonSight"));
    EXPECT_FALSE(Visible("optOld"));
    click(*w, "optHoParameters");  // a form option runs no noon sight either
    EXPECT_EQ(surfaceLines(*w).join('|').toStdString(), noLAN);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    // A time inside the window mended in the box offers the noon sight again, as before.
    ASSERT_TRUE(typeInto(*w, "txtTime", mended));
    EXPECT_EQ(Back("txtTime"), platform::NormalBackColor());
    ASSERT_TRUE(Visible("cmdNoonSight"));
    click(*w, "cmdNoonSight");
    EXPECT_EQ(LineWith(*w, "Lo by obs. ZT of LAN"), freshLo[mended]);
  }
}

// Every caption of the window, those of the altitude panel with all its rows shown, keeps its
// ink two pixels clear of the window's edges ("Parameters" stood on the right edge).
TEST_F(NoonWindow, CaptionsKeepClearOfTheWindowsEdges) {
  for (const char *option : {"optHsDMS", "optHorizonDipShort", "optStdTPNo", "optHoParameters"})
    click(*w, option);
  ASSERT_TRUE(moveFocus(*w, "txtHsDeg"));  // no focus frame around a caption
  for (const QString &c : CaptionsNearEdges(*w)) ADD_FAILURE() << c.toStdString();
}

// The time of LAN box, the worksheet and the longitude line keep their ink two pixels clear of
// the window's edges (their lines started on the left edge), and no character stands on the
// rule between the worksheet's two boxes or a pixel beside it: the time of LAN alone, then the
// noon sight in both forms with both forms of the altitude corrections, the Sun north and south
// of the observer and the latitude from the DR. The Print button keeps its frame clear of the
// right edge too.
TEST_F(NoonWindow, WorksheetsKeepClearOfTheEdgesAndTheRuleBetweenTheBoxes) {
  auto expectClear = [this](const std::string &what) {
    for (const QString &e : InkNearEdges(PrintedInkBox(*w), *w))
      ADD_FAILURE() << what << ": " << e.toStdString();
    for (QWidget *rule : w->findChildren<QWidget *>())
      if (rule->objectName().isEmpty() && rule->width() == 1 && rule->isVisible())
        for (const QString &on : InkOnRule(*w, *rule))
          ADD_FAILURE() << what << ": " << on.toStdString();
  };
  TypeLongitudeAndGetLAN();
  ASSERT_FALSE(LineWith(*w, "ZT of LAN").isEmpty());
  expectClear("time of LAN");
  TypeAltitude();
  struct Case {
    const char *atLAN;     // the option under "At LAN"
    const char *latitude;  // the DR latitude's degrees, or none
  };
  const Case cases[] = {{"optAzS", nullptr}, {"optAzN", nullptr}, {"optDRL", "41"}};
  for (const Case &c : cases) {
    click(*w, c.atLAN);
    if (c.latitude) {
      ASSERT_TRUE(typeInto(*w, "txtDRLDeg", c.latitude));
    }
    for (const char *corrections : {"optHoSRForm", "optHoParameters"}) {
      click(*w, corrections);
      for (const char *form : {"optNew", "optOld"}) {
        click(*w, form);
        click(*w, "cmdNoonSight");
        const std::string what = std::string(c.atLAN) + ", " + corrections + ", " + form;
        ASSERT_FALSE(LineWith(*w, "Lo by obs. ZT of LAN").isEmpty())
            << what << "\n"
            << surfaceLines(*w).join('\n').toStdString() << messages().join('|').toStdString();
        expectClear(what);
      }
    }
  }
  // The frames of the Print button and the index error's list, drawn along their edges,
  // clear of the sides (the Print button stands at the top).
  for (const char *control : {"cmdPrint", "cboIE"})
    for (const QString &e : InkNearEdges(find<QWidget>(*w, control)->geometry(), *w))
      if (!e.startsWith("top")) ADD_FAILURE() << control << ": " << e.toStdString();
}

TEST_F(NoonWindow, NoZoneIsWorkedFromALongitudeOutOfRange) {
  ASSERT_TRUE(w->optZDAuto->isChecked());
  wtest::ExpectZoneFollowsLongitude(*w, "txtZDh");
}

// Tab follows the window in each state: the date, the longitude and the zone down the left, Get
// Zone Time of LAN, the altitude's inputs down the right, then the row beneath both, the observed
// time of LAN before Noon Sight and its forms; Print last. Both ways round.
TEST_F(NoonWindow, TabFollowsTheWindowInEachState) {
  const QStringList order =
      QStringList{"cboDay",    "cboMonth",    "txtYear",   "txtLoDeg",  "txtLoMin", "cboLo",
                  "optZDAuto", "optZDManual", "optZDUT",   "txtZDh",    "cboZDm",   "chkDST",
                  "cmdLAN",    "optLower",    "optUpper",  "optCenter", "optAzN",   "optAzS",
                  "optDRL",    "txtDRLDeg",   "txtDRLMin", "cboDRL"} +
      AltitudePanelOrder() + QStringList{"txtTime", "cmdNoonSight", "optNew", "optOld", "cmdPrint"};
  const QStringList opened = QStringList{"cboDay", "cboMonth",  "txtYear",   "txtLoDeg", "txtLoMin",
                                         "cboLo",  "optZDAuto", "chkDST",    "cmdLAN",   "optLower",
                                         "optAzN", "txtDRLDeg", "txtDRLMin", "cboDRL"} +
                             AltitudePanelOpened() + QStringList{"txtTime", "cmdPrint"};
  const auto chain = [&](const QStringList &gone, const QStringList &added) {
    return ChainInState(order, opened, gone, added);
  };
  // Each state from a fresh run: the window keeps its options from one opening to the next.
  WalkEachChain<Form5>(
      {{"opened", nullptr, chain({}, {})},
       {"manual zone, upper limb, sun to the south, DMS",
        Clicking({"optZDManual", "optUpper", "optAzS", "optHsDMS"}),
        chain({"optZDAuto", "optLower", "optAzN", "txtDRLDeg", "txtDRLMin", "cboDRL", "optHsDMm"},
              {"optZDManual", "txtZDh", "cboZDm", "optUpper", "optAzS", "optHsDMS", "txtHsSec",
               "txtIESec"})},
       {"UT, the DR latitude, dip short, no standard temperature, parameters",
        Clicking({"optZDUT", "optDRL", "optHorizonDipShort", "optStdTPNo", "optHoParameters"}),
        chain(
            {"optZDAuto", "chkDST", "optAzN", "optHorizonNatural", "OptStdTPYes", "optHoSRForm"},
            {"optZDUT", "optDRL", "optHorizonDipShort", "txtDsDist", "cboDsUnit", "optStdTPNo",
             "txtTemperature", "cboTemperature", "txtPressure", "cboPressure", "optHoParameters"})},
       {"the time of LAN worked", [this](Form5 &) { TypeLongitudeAndGetLAN(); },
        chain({}, {"cmdNoonSight", "optNew"})}},
      [this](Form5 &opening) { w = &opening; });
}
