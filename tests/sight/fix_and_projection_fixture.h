// The window tests of the fix window and the projection: the sight reduction window, the fix
// window and the projection of the program, and a stand-in for the sight reduction methods window
// whose lasting data is a MeridianDiagramSource with a Meridian Diagram button, linked as the
// projection's second source in place of that window.
#pragma once

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "platform/form.h"
#include "platform/links.h"
#include "platform/messages.h"
#include "sight/establish_fix_window.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"
#include "support/program_test.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fixture {

struct MethodsData : platform::FormData, sight::MeridianDiagramSource {
  sight::MeridianDiagramInput input;
  int merDiagRuns = 0;

  sight::MeridianDiagramInput MeridianInput() const override { return input; }
  bool ReductionStands() const override { return true; }
  void cmdMerDiag_Click() override;
};

class Methods : public platform::Form {
 public:
  static constexpr const char kName[] = "MethodsStandIn";
  using Data = MethodsData;

  explicit Methods(MethodsData &data) {
    cmdMerDiag = new QPushButton(QStringLiteral("&Meridian Diagram"), this);
    cmdMerDiag->setObjectName(QStringLiteral("cmdMerDiag"));
    connect(cmdMerDiag, &QPushButton::clicked, this, [&data] { data.cmdMerDiag_Click(); });
  }
  QPushButton *cmdMerDiag;
};

inline void MethodsData::cmdMerDiag_Click() {
  ++merDiagRuns;
  sight::ShowMeridianDiagram(*this);
  if (Methods *f = platform::IfOpen<Methods>()) f->cmdMerDiag->setEnabled(false);
}

// A fresh run with message boxes recorded and the program's end caught; the projection draws
// from the sight reduction window and the stand-in, and from the program's windows again
// afterwards.
class WindowTest : public wtest::ProgramTest {
 protected:
  using Source = sight::MeridianDiagramSource;

  void SetUp() override {
    platform::RegisterForm<Methods>();
    programSources_ = platform::Links<Source>();
    platform::SetLinks<Source>(
        {&platform::DataLink<Source, sight::Form1>, &platform::DataLink<Source, Methods>});
  }
  void TearDown() override {
    platform::RestartRunForTest();
    platform::SetLinks<Source>(programSources_);
  }

  static sight::Form1Data &form1() { return platform::Data<sight::Form1>(); }
  static MethodsData &form8() { return platform::Data<Methods>(); }

 private:
  std::vector<platform::Link<Source>> programSources_;
};

// ---- Sights --------------------------------------------------------------------------------

using numtext::kPi;
inline double Rad(double d) { return d * kPi / 180; }
inline double Deg(double r) { return r * 180 / kPi; }

// Exact altitude and azimuth; latitude and declination north positive, longitude west positive.
inline void AltAz(double lat, double lo, double gha, double dec, double &h, double &zn) {
  const double lha = Rad(gha - lo);
  h = Deg(std::asin(std::sin(Rad(lat)) * std::sin(Rad(dec)) +
                    std::cos(Rad(lat)) * std::cos(Rad(dec)) * std::cos(lha)));
  zn = Deg(std::atan2(-std::cos(Rad(dec)) * std::sin(lha),
                      std::sin(Rad(dec)) * std::cos(Rad(lat)) -
                          std::cos(Rad(dec)) * std::sin(Rad(lat)) * std::cos(lha)));
  if (zn < 0) zn += 360;
}

// A star observed at 40°00.0'N 70°00.0'W (Ho exact) and saved as reduced at the DR
// 40°10.0'N 70°15.0'W: intercept to 0.1', azimuth to the whole degree.
inline sight::SavedSight ObservedFromDR(const std::string &body, double gha, double dec, int h,
                                        int m, int s) {
  const double drLat = 40 + 10.0 / 60, drLo = 70 + 15.0 / 60;
  double ho, z, hc, zn;
  AltAz(40, 70, gha, dec, ho, z);
  AltAz(drLat, drLo, gha, dec, hc, zn);
  sight::SavedSight x;
  x.ZTh = h;
  x.ZTm = m;
  x.ZTs = s;
  const double a = (ho - hc) * 60;
  x.Intercept = (a < 0 ? -1 : 1) * std::floor(std::fabs(a) * 10 + 0.5) / 10;
  x.InterceptSide = x.Intercept > 0 ? "T" : (x.Intercept < 0 ? "A" : " ");
  x.Zn = std::floor(zn + 0.5);
  x.BodyName = body;
  x.DRLat = drLat;
  x.DRLatDegText = "40";
  x.DRLatMinText = "10";
  x.DRLatName = numtext::Hemisphere::N;
  x.DRLo = drLo;
  x.DRLoDegText = "70";
  x.DRLoMinText = "15";
  x.DRLoName = numtext::Hemisphere::W;
  x.GHA = gha;
  x.Dec = dec;  // same name as the north latitude when north
  x.HoDegrees = ho;
  return x;
}

// The three stars of the worked fix: west, east and south-east of the observer.
inline sight::SavedSight Star(int i, const std::string &name = {}) {
  switch (i % 3) {
    case 0: return ObservedFromDR(name.empty() ? "Arcturus" : name, 100, 20, 19, 40, 10);
    case 1: return ObservedFromDR(name.empty() ? "Vega" : name, 10, 35, 19, 42, 30);
    default: return ObservedFromDR(name.empty() ? "Antares" : name, 60, -10, 19, 41, 5);
  }
}

}  // namespace fixture
