#include "noon/core/meridian_diagram.h"

#include <cmath>

#include "numtext/fault.h"

namespace noon {

MeridianDiagram DisplayMeridianDiagram(NoonForm form, double noonLat, double totDE, double ho,
                                       AtLAN at, double drl) {
  MeridianDiagram d;
  d.Form = form;
  numtext::Finite(noonLat);
  numtext::Finite(totDE);
  numtext::Finite(ho);

  // Old form.
  d.Old.Equator = {90 - noonLat, 1600, 200, "Q"};
  if (noonLat >= 0)
    d.Old.Pole = {180 - noonLat, 1600, 150, "Pn"};
  else
    d.Old.Pole = {-noonLat, 1500, 150, "Ps"};
  const double h = ho / 60;
  const bool south = at == AtLAN::SunSouth || (at == AtLAN::DRL && drl >= totDE);
  d.Old.Sun = {south ? h : 180 - h, 1550, 150, "O"};

  // New form.
  d.New.SunY = NoonDiagScale(totDE);
  d.New.SunLabelY = 7160 - 18 * totDE;
  d.New.Observer = std::fabs(noonLat) <= 50;
  d.New.ObserverY = NoonDiagScale(noonLat);
  d.New.ObserverLabelY = 7160 - 18 * noonLat;
  return d;
}

}  // namespace noon
