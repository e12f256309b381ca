// The zone description a window works from its DR longitude, driven as a student does: a
// longitude in range gives Int(|Lo| / 15 + 0.5) hours, + west; while the degrees or the minutes
// are out of range (red, "Out of Range") no zone is shown, and mending the box brings it back.
// Under the window's Manual and UT options the zone box is left as it stands.
//
//   wtest::ExpectZoneFollowsLongitude(*w, "txtZDh");                  // Auto, Manual and UT
//   wtest::ExpectZoneFollowsLongitude(*w, "txtZD", /*options=*/false); // a window without them
#pragma once

#include "support/window_test.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QString>
#include <cmath>

namespace wtest {

// The zone of a western longitude of `deg` degrees and `min` minutes.
inline QString WestZone(int deg, int min) {
  const int hours = static_cast<int>(std::floor((deg + min / 60.0) / 15 + 0.5));
  return QStringLiteral("+%1").arg(hours);
}

inline void ExpectZoneFollowsLongitude(const QWidget &w, const char *zoneBox, bool options = true) {
  const auto zone = [&] { return find<QLineEdit>(w, zoneBox)->text(); };
  struct Row {
    const char *box, *text;
    QString zone;      // the zone shown afterwards
    bool red = false;  // the box is out of range: "Out of Range" and nothing else
  };
  const Row rows[] = {
      {"txtLoMin", "30", WestZone(75, 30)}, {"txtLoDeg", "185", QString(), true},
      {"txtLoDeg", "82", WestZone(82, 30)}, {"txtLoMin", "65", QString(), true},
      {"txtLoMin", "15", WestZone(82, 15)},
  };
  ASSERT_EQ(find<QComboBox>(w, "cboLo")->currentText().trimmed(), "W");
  ASSERT_TRUE(typeInto(w, "txtLoDeg", "75"));
  for (const Row &r : rows) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(r.box, r.text).toStdString());
    clearMessages();
    ASSERT_TRUE(typeInto(w, r.box, r.text));
    EXPECT_EQ(box(w, r.box)->outOfRange(), r.red);
    EXPECT_EQ(messages(), r.red ? QStringList{"Out of Range"} : QStringList{});
    EXPECT_EQ(zone(), r.zone);
  }
  if (!options) return;
  // A zone the student set, or UT's, stands beside a red longitude.
  for (const char *option : {"optZDManual", "optZDUT"}) {
    SCOPED_TRACE(option);
    click(w, option);
    if (QLatin1String(option) == QLatin1String("optZDManual")) {
      ASSERT_TRUE(typeInto(w, zoneBox, "3"));
    }
    const QString set = zone();
    EXPECT_FALSE(set.isEmpty());
    clearMessages();
    ASSERT_TRUE(typeInto(w, "txtLoDeg", "186"));
    EXPECT_EQ(messages(), QStringList{"Out of Range"});
    EXPECT_EQ(zone(), set);
    ASSERT_TRUE(typeInto(w, "txtLoDeg", "82"));
    EXPECT_EQ(zone(), set);
  }
}

}  // namespace wtest
