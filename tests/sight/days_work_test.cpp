// A day's work of a ship under way, as a student types it: a morning and an afternoon Sun line,
// each reduced in the sight reduction window at the DR of its own time and saved, crossed in
// Establish Fix into the running fix of the afternoon.
#include <QCheckBox>
#include <QRegularExpression>

#include <cmath>
#include <utility>

#include "numtext/angles.h"
#include "platform/system/clock.h"
#include "platform/window/form.h"
#include "sight/establish_fix_window.h"
#include "sight/sight_reduction_window.h"
#include "support/program_test.h"
#include "support/sky.h"
#include "support/window_test.h"

using namespace wtest;

namespace {

// The figures of the law-of-cosines box of the last reduction: LHA and declination (degrees, five
// decimals, the declination north positive) and Ho (degrees, to 0.1').
struct BoxFigures {
  double lha = 0, dec = 0, ho = 0;
};

class DaysWork : public OneWindow<sight::Form1> {
 protected:
  DaysWork() { platform::SetClock(QDateTime(QDate(2026, 5, 12), QTime(7, 0))); }

  // One Sun sight of 12 May 2026 (watch error 0, index error 0, height of eye 30 ft) reduced at
  // the DR 40°10'N and the longitude east given, then saved for the fix; the figures of its box.
  BoxFigures ReduceAndSave(const char *watchTime, const char *loDeg, const char *loMin,
                           const char *hsDeg, const char *hsMin) {
    choose(*w, "cboDay", "12");
    choose(*w, "cboMonth", "May");
    choose(*w, "cboLo", "E ");
    const std::pair<const char *, const char *> boxes[] = {
        {"txtYear", "2026"}, {"txtTime", watchTime}, {"txtWEMin", "0"},   {"txtWESec", "0"},
        {"txtLDeg", "40"},   {"txtLMin", "10"},      {"txtLoDeg", loDeg}, {"txtLoMin", loMin},
        {"txtHsDeg", hsDeg}, {"txtHsMin", hsMin},    {"txtIEmin", "0"},   {"txtHE", "30"}};
    for (const auto &[name, text] : boxes) EXPECT_TRUE(typeInto(*w, name, text)) << name;
    EXPECT_EQ(w->txtZDh->text(), "-1");
    click(*w, "cmdReduce");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    BoxFigures k;
    k.lha = Number(LineWith("-------> LHA"), "LHA\\s+([0-9.]+)°$");
    k.dec = Number(LineWith("-------> Dec"), "Dec \\(\\+\\)\\s*([0-9.]+)°$");
    k.ho = Angle(LineStarting(*w, "Ho  "));
    EXPECT_TRUE(w->cmdSave->isVisible());
    click(*w, "cmdSave");
    return k;
  }

  QString LineWith(const QString &part) const {
    for (const QString &l : surfaceLines(*w))
      if (l.contains(part)) return l;
    ADD_FAILURE() << "no line with " << part.toStdString();
    return {};
  }

  static double Number(const QString &line, const QString &pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(line);
    EXPECT_TRUE(m.hasMatch()) << line.toStdString() << " / " << pattern.toStdString();
    return m.captured(1).toDouble();
  }

  static QString LineStarting(const QWidget &win, const QString &prefix) {
    for (const QString &l : surfaceLines(win))
      if (l.startsWith(prefix)) return l;
    ADD_FAILURE() << "no line starting with " << prefix.toStdString();
    return {};
  }

  // The angle d°mm.m' of a fix line, in degrees.
  static double Angle(const QString &line) {
    const QRegularExpressionMatch m = QRegularExpression("(\\d+)°(\\d\\d\\.\\d)'").match(line);
    EXPECT_TRUE(m.hasMatch()) << line.toStdString();
    return m.captured(1).toDouble() + m.captured(2).toDouble() / 60;
  }
};

// The running fix of two worked sights exactly: the latitude and the longitude east (degrees) of
// the point where the second sight's circle of equal altitude crosses the first's carried by the
// run between their DRs, both DRs on 40°10'N (the second's longitude east `drLoE`): there each
// sight stands as far east of its own DR as the fix of the second. Newton's method from the DR.
void RunningFix(const BoxFigures (&k)[2], double drLoE, double &lat, double &loE) {
  auto residual = [&](int i, double L, double dLo) {
    double h, zn;
    // LHA = GHA + longitude east; the box's LHA is at the DR of the sight.
    wtest::AltAz(L, 0, k[i].lha + dLo, k[i].dec, h, zn);
    return h - k[i].ho;
  };
  lat = 40 + 10.0 / 60;
  double dLo = 0;  // east of the DRs
  for (int pass = 0; pass < 30; ++pass) {
    const double e = 1e-6;
    const double f0 = residual(0, lat, dLo), f1 = residual(1, lat, dLo);
    const double a = (residual(0, lat + e, dLo) - f0) / e, b = (residual(0, lat, dLo + e) - f0) / e;
    const double c = (residual(1, lat + e, dLo) - f1) / e, d = (residual(1, lat, dLo + e) - f1) / e;
    const double det = a * d - b * c;
    lat -= (d * f0 - b * f1) / det;
    dLo -= (a * f1 - c * f0) / det;
  }
  loE = drLoE + dLo;
}

}  // namespace

// The ship stood at 40°10'N 12°30'E at 0830 and at 40°10'N 10°40'E at 1530, and each DR is
// where it was. Sextant altitudes this almanac gives there: the fix is the afternoon position,
// from the afternoon's DR. The altitudes 0.2' and 0.1' higher (38°40.3' and 42°28.0'), lines that
// cut at 22°: the fix is the running fix of the worked figures, 0.7 mile south. Whichever sight
// was saved first.
TEST_F(DaysWork, MorningAndAfternoonSunsMakeARunningFix) {
  struct Case {
    const char *morningHs, *afternoonHs;
    bool atTheShip;  // the altitudes put the ship where it was
  };
  const Case cases[] = {{"40.1", "27.9", true}, {"40.3", "28.0", false}};
  for (const Case &c : cases)
    for (bool afternoonFirst : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.morningHs << " " << c.afternoonHs
                                      << (afternoonFirst ? ", afternoon saved first" : ""));
      platform::RestartRunForTest();
      w = &showWindow<sight::Form1>();
      clearMessages();
      BoxFigures k[2];
      for (bool afternoon : {afternoonFirst, !afternoonFirst}) {
        if (afternoon)
          k[1] = ReduceAndSave("153000", "10", "40", "42", c.afternoonHs);
        else
          k[0] = ReduceAndSave("083000", "12", "30", "38", c.morningHs);
      }
      ASSERT_EQ(w->data().IU(), 2);
      click(*w, "cmdFix");
      sight::Form4 *f = platform::IfOpen<sight::Form4>();
      ASSERT_NE(f, nullptr);
      showForTest(*f);
      click(*f, "Check1");
      click(*f, "Check2");
      click(*f, "cmdFix");
      ASSERT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

      EXPECT_EQ(LineStarting(*f, "Fix at ZT = "), "Fix at ZT = 15-30-00");
      const QString lat = LineStarting(*f, "Fix L  =  "), lo = LineStarting(*f, "Fix Lo = ");
      ASSERT_TRUE(lat.endsWith("'N")) << lat.toStdString();
      ASSERT_TRUE(lo.endsWith("'E")) << lo.toStdString();
      const double cosL = std::cos(numtext::Rad(40 + 10.0 / 60));
      double fixLat, fixLoE;
      RunningFix(k, 10 + 40.0 / 60, fixLat, fixLoE);
      EXPECT_LE(std::hypot(Angle(lat) - fixLat, (Angle(lo) - fixLoE) * cosL) * 60, 0.15)
          << "the running fix of the worked figures " << fixLat << " " << fixLoE;
      const double fromShip =
          std::hypot(Angle(lat) - (40 + 10.0 / 60), (Angle(lo) - (10 + 40.0 / 60)) * cosL) * 60;
      const QString distance = LineStarting(*f, "Fix is ");
      const QRegularExpressionMatch m =
          QRegularExpression("^Fix is\\s+([0-9.]+) nautical miles from 15-30-00 DR")
              .match(distance);
      ASSERT_TRUE(m.hasMatch()) << distance.toStdString();
      if (c.atTheShip) {
        EXPECT_LT(fromShip, 0.2) << lat.toStdString() << " " << lo.toStdString();
        EXPECT_LE(m.captured(1).toDouble(), 0.2);
      } else {
        EXPECT_EQ(lat, "Fix L  =  40°09.3'N");
        EXPECT_EQ(lo, "Fix Lo = 10°40.1'E");
        EXPECT_EQ(m.captured(1), "0.7");
      }
    }
}
