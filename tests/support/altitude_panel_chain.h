// The altitude panel's part of the tab chain of a window that shows it (the sight reduction and
// noon sight windows), for ChainInState (tab_ring.h):
//
//   const QStringList order = QStringList{..., "cboLo"} + wtest::AltitudePanelOrder() + ...;
#pragma once

#include <QStringList>

namespace wtest {

// Every control of the altitude panel that can take a stop, in the panel's order: the hs/IE
// format, hs, the index error and its side, the horizon, the height of eye, the dip-short
// distance, standard temperature and pressure, the temperature and the pressure, the form of the Ho
// corrections; less `elsewhere`, those the window chains apart from the panel.
inline QStringList AltitudePanelOrder(const QStringList &elsewhere = {}) {
  const QStringList panel = {"optHsDMm",
                             "optHsDMS",
                             "txtHsDeg",
                             "txtHsMin",
                             "txtHsSec",
                             "txtIEdeg",
                             "txtIEmin",
                             "txtIESec",
                             "cboIE",
                             "optHorizonNatural",
                             "optHorizonArtificial",
                             "optHorizonDipShort",
                             "optHorizonBubble",
                             "txtHE",
                             "cboHE",
                             "txtDsDist",
                             "cboDsUnit",
                             "OptStdTPYes",
                             "optStdTPNo",
                             "txtTemperature",
                             "cboTemperature",
                             "txtPressure",
                             "cboPressure",
                             "optHoSRForm",
                             "optHoParameters"};
  QStringList order;
  for (const QString &c : panel)
    if (!elsewhere.contains(c)) order << c;
  return order;
}

// Those of them that stop as the panel opens, in its design state (DM.m, the natural horizon,
// standard temperature and pressure, SR Form: the seconds, dip-short, temperature and pressure
// rows hidden); less `elsewhere`.
inline QStringList AltitudePanelOpened(const QStringList &elsewhere = {}) {
  const QStringList opened = {"optHsDMm", "txtHsDeg",    "txtHsMin",          "txtIEdeg",
                              "txtIEmin", "cboIE",       "optHorizonNatural", "txtHE",
                              "cboHE",    "OptStdTPYes", "optHoSRForm"};
  QStringList stops;
  for (const QString &c : AltitudePanelOrder(elsewhere))
    if (opened.contains(c)) stops << c;
  return stops;
}

}  // namespace wtest
