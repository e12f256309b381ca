// The horizon options of the altitude panel as a student clicks them, in the windows that share
// the panel (sight reduction, noon sight): the height of eye is in sight with a horizon that has a
// dip (natural or dip short) and the dip-short distance with the dip-short horizon alone, whatever
// limb or body was chosen before or after; the worksheet's dip is worked from those boxes (none on
// the artificial or bubble horizon).
//
//   const wtest::HorizonOptions horizons{*w, "1500", "Dip (-) 3.1'", shortDip};
//   horizons.run({"optLower", "optHorizonArtificial", "optHorizonNatural"}, {"optCenter"},
//                [&](bool withDip) { click(*w, "cmdNoonSight"); return DipOnThePage(); });
//   horizons.runEveryPath({}, {}, [&](bool withDip) { ... });   // the panel's whole test
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

#include "support/window_test.h"

namespace wtest {

struct HorizonOptions {
  const QWidget &w;
  QString waterline;             // typed into the dip-short distance box where it holds another
  QString naturalDip, shortDip;  // the worksheet's dip on the natural and the dip-short horizon
  // A step that is no option ("Sun", "Sirius": a body of the window's list).
  std::function<void(const QString &)> choose{};

  // Clicks the option `step` (or chooses it); on the dip-short horizon, the waterline is typed.
  void act(const QString &step) const {
    if (!step.startsWith(QLatin1String("opt"))) {
      ASSERT_TRUE(choose) << "no option " << step.toStdString();
      choose(step);
      return;
    }
    click(w, qPrintable(step));
    if (step == QLatin1String("optHorizonDipShort") && box(w, "txtDsDist")->text() != waterline) {
      EXPECT_TRUE(typeInto(w, "txtDsDist", waterline));
    }
  }

  // Takes `start`, then `steps`; expects the rows of the horizon chosen last (the natural one
  // where no step chooses one) in sight, and the dip that `dip` reads from the worksheet it has
  // worked (told whether the horizon has a dip).
  void run(const QStringList &start, const QStringList &steps,
           const std::function<QString(bool withDip)> &dip) const {
    SCOPED_TRACE(steps.join(QStringLiteral(", ")).toStdString());
    for (const QString &s : start) act(s);
    QString horizon = QStringLiteral("optHorizonNatural");
    for (const QString &s : steps) {
      act(s);
      if (s.startsWith(QLatin1String("optHorizon"))) horizon = s;
    }
    const bool dipShort = horizon == QLatin1String("optHorizonDipShort");
    const bool withDip = dipShort || horizon == QLatin1String("optHorizonNatural");
    EXPECT_EQ(find<QWidget>(w, "txtHE")->isVisible(), withDip);
    EXPECT_EQ(find<QWidget>(w, "lblHE")->isVisible(), withDip);
    EXPECT_EQ(find<QWidget>(w, "txtDsDist")->isVisible(), dipShort);
    EXPECT_EQ(dip(withDip).toStdString(), (dipShort  ? shortDip
                                           : withDip ? naturalDip
                                                     : QStringLiteral("Dip"))
                                              .toStdString());
    clearMessages();
  }

  // A body of a window's list, and whether the panel shows the limbs for it (the Sun, the Moon).
  struct Body {
    QString name;
    bool limbs = false;
  };

  // The panel's whole test, the same on every window that shows it: from the lower limb on the
  // natural horizon (the first of `bodies` chosen first, where the window has a list of them),
  // the panel's own paths, then the window's paths `more`, then every order of a limb and a
  // horizon, and of a body of `bodies` with them (a limb chosen after a body without limbs is
  // left out: its frame is hidden).
  void runEveryPath(const QList<Body> &bodies, const QList<QStringList> &more,
                    const std::function<QString(bool withDip)> &dip) const {
    QStringList start = {"optLower", "optHorizonArtificial", "optHorizonNatural"};
    if (!bodies.isEmpty()) start.prepend(bodies.first().name);
    const QList<QStringList> kPanelPaths = {
        {},
        {"optCenter"},
        {"optCenter", "optLower"},
        {"optCenter", "optUpper"},
        {"optCenter", "optHorizonDipShort"},
        {"optCenter", "optHorizonDipShort", "optHorizonNatural"},
        {"optCenter", "optHorizonArtificial", "optHorizonNatural"},
        {"optHorizonBubble", "optCenter", "optHorizonDipShort", "optUpper"},
    };
    for (const QStringList &steps : kPanelPaths + more) run(start, steps, dip);

    const QStringList limbs = {"optLower", "optUpper", "optCenter"};
    const QStringList horizons = {"optHorizonNatural", "optHorizonArtificial", "optHorizonDipShort",
                                  "optHorizonBubble"};
    const QList<Body> choices = bodies.isEmpty() ? QList<Body>{Body{}} : bodies;
    for (const Body &body : choices)
      for (const QString &limb : limbs)
        for (const QString &horizon : horizons) {
          QStringList parts = {limb, horizon};
          if (!body.name.isEmpty()) parts.prepend(body.name);
          std::vector<int> order(parts.size());
          for (size_t k = 0; k < order.size(); ++k) order[k] = int(k);
          do {
            QStringList steps;
            for (int k : order) steps << parts[k];
            if (!body.name.isEmpty() && !body.limbs &&
                steps.indexOf(limb) > steps.indexOf(body.name))
              continue;  // the limb frame is hidden
            run(start, steps, dip);
          } while (std::next_permutation(order.begin(), order.end()));
        }
  }
};

}  // namespace wtest
