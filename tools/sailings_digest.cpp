// Digest of the sailings' figures: a hash of every field of what Calculate and the simplified
// traverse table leave (the window's variables, what Calculate reports, the route it hands on and
// the box a refusal names), every step of their printouts (each print operation with its text,
// column and twips, each message, the composite box unticked) and the list of points of each
// great circle handed on, over a seeded spread of inputs for every sailing and function. A
// reshaping of the sailings' code runs it before and after; equal digests mean equal figures. With
// "list" it prints every line it hashes, so that two lists can be compared line by line where the
// digests differ.
//
// Built with the project (the target sailings_digest, tools/CMakeLists.txt) and run by hand:
//
//   cmake --build build --target sailings_digest && build/tools/sailings_digest
//
// The spread: every box left blank for each sailing and function, then 60,000 seeded cases, each
// a sailing and a function as the window offers them (the four rhumb-line sailings with Course and
// Distance, Destination L and Lo or Set and Drift, a drift angle from a prior fix, a chosen
// mid-latitude; the great circle with Initial Course and Distance, composite sailing by either
// method or none, or Destination L and Lo), and the boxes each drawn from their edges or at
// random: blank degrees or minutes, 0, 84, 85, 89°59.9', the poles and beyond, 180° and 181° of
// longitude, both hemispheres, equal, neighbouring, antipodal and meridian positions, courses of
// 000, 090, 180, 270, 359.9 and 360, distances of 0, 10800 and 10800.1, log readings and clock
// times blank, alone, equal and out of order, midnight ("2300" to "0000"), run minutes of 59, 75
// and 999, chosen mid-latitudes about the route, latitude limits of 0, 1, 89 and 90. Each case is
// worked by Calculate on a fresh state and on the state the cases before it left (as the window
// keeps it), and each Destination L and Lo by mid-latitude sailing by the traverse table too.
//
// Figures (x86-64, GCC 12):
//
//   Calculate, fresh     56d6ce90e06f1cfd (462399 lines)
//   Calculate, carried   2aa7cfa40f64c4bd (462424 lines)
//   traverse table       5bdddbac26aab752 (22564 lines)
//   great-circle lists   e9761af16dcc10fa (121493 lines)
//
// The same before and after Calculate and the traverse table came to name the input they refuse
// (the box a refusal names was then chosen by the window from what was left blank, the state and
// the messages; the calls below were written so), the run's rules came together in run.cpp and
// sailings.h was split into inputs.h, state.h, printout.h and messages.h; and again after the
// arrival display (DisplayDestination) became a driver of named steps; and again after the run's
// rules moved to numtext and the core's headers came beside their sources (the figures then were
// e559bae4dc509243, e1956362fb2916b9, 2ce400a92ad7d913 and the same great-circle lists). They
// changed, as they should, when a lone clock time came to be asked for under Set and Drift as under
// Destination L and Lo (the lines of such cases, and the carried state after them) and when the
// traverse table's distance came to follow a clock-time run time on its line (its lines only).
// The figures above stood again after Calculate came to choose between composite sailing and the
// plain great circle once, composite sailing working its route with the great circle's steps, and
// the core's sources came to name numtext through an alias.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "digest.h"
#include "sailings/core/gc_points.h"
#include "sailings/core/sailings.h"
#include "support/seeded.h"

using namespace sailings;

namespace {

using digest::Digest;
using digest::G;

// Fields written "name=value;", so that a field that moves shows in a list.
struct Fields {
  std::string s;
  Fields &operator()(const char *name, double v) {
    s += std::string(name) + "=" + G(v) + ";";
    return *this;
  }
  Fields &operator()(const char *name, const std::string &v) {
    s += std::string(name) + "=[" + v + "];";
    return *this;
  }
  Fields &operator()(const char *name, bool v) { return (*this)(name, v ? 1.0 : 0.0); }
  Fields &operator()(const char *name, int v) { return (*this)(name, static_cast<double>(v)); }
  Fields &operator()(const char *name, float v) { return (*this)(name, static_cast<double>(v)); }
  Fields &operator()(const char *name, long v) { return (*this)(name, static_cast<double>(v)); }
};

std::string Side(Hemisphere h) { return numtext::HemisphereText(h); }

std::string Text(const TypedPosition &p) {
  return p.latDeg + "|" + p.latMin + "|" + Side(p.latSide) + "|" + p.lonDeg + "|" + p.lonMin + "|" +
         Side(p.lonSide);
}
std::string Text(const TypedLatitude &l) { return l.deg + "|" + l.min + "|" + Side(l.side); }

std::string Text(const SailingsInputs &in) {
  Fields f;
  f("sailing", static_cast<int>(in.sailing))("rD", in.rhumbDestination)(
      "rCD", in.rhumbCourseDistance)("SD", in.setAndDrift)("gcICD", in.gcInitialCourse)(
      "gcD", in.gcDestination)("comp", in.composite)("m1", in.byCrossings)("m2", in.byVertices)(
      "drift", in.driftFromPriorFix)("ml", in.chosenMidLat);
  f("start", Text(in.start))("dest", Text(in.destination))("course", in.course)(
      "dist", in.distance)("log", in.logStart + "|" + in.logEnd)("speed", in.speed)(
      "clock", in.clockStart + "|" + in.clockEnd)("run", in.runHours + "|" + in.runMinutes)(
      "midLat", Text(in.midLat))("prior", Text(in.priorFix))("limit", Text(in.latLimit));
  return f.s;
}

void Add(Fields &f, const char *n, const RouteLine &l) {
  f.s += std::string(n) + "{";
  f("sL", l.startLat)("sLo", l.startLon)("dL", l.destLat)("dLo", l.destLon)("c", l.course)(
      "d", l.distance)("dLat", l.dLat);
  f.s += "}";
}
void Add(Fields &f, const char *n, const CourseAngle &a) {
  f.s += std::string(n) + "{";
  f("deg", a.deg)("rad", a.rad);
  f.s += "}";
}
void Add(Fields &f, const char *n, const GreatCircleLeg &l) {
  f.s += std::string(n) + "{";
  f("fL", l.fromLat)("fLo", l.fromLon)("tL", l.toLat)("tLo", l.toLon)("dLon", l.dLon)(
      "dLonSign", l.dLonSign)("fLatSign", l.fromLatSign)("cos", l.courseAngleCos)(
      "rad", l.courseAngleRad)("deg", l.courseAngleDeg)("c", l.course)("d", l.distance);
  f.s += "}";
}
void Add(Fields &f, const DisplayedPosition &a) {
  f("aLD", a.latDeg)("aLoD", a.lonDeg)("aLM", a.latMin)("aLoM", a.lonMin)("aS", a.south)("aE",
                                                                                         a.east);
}

std::string StateText(const SailingsState &s) {
  Fields f;
  Add(f, "Line", s.Line);
  if (s.FixLeg) Add(f, "FixLeg", *s.FixLeg);
  if (s.PrintedLine) {
    Add(f, "Printed", s.PrintedLine->line);
    f("pSin", s.PrintedLine->angle.sin)("pCos", s.PrintedLine->angle.cos)(
        "pMid", s.PrintedLine->angle.midLat);
  }
  f("MidLatRefused", s.MidLatRefused)("Same", s.SamePositions)("Beyond", s.BeyondLimit);
  f("PFL", s.PriorFix.lat)("PFLo", s.PriorFix.lon)("CML", s.ChosenMidLat);
  const RhumbWorking &w = s.Rhumb;
  f("rMid", w.midLat)("rDLon", w.dLon)("rIso", w.dIsoLat)("rRatio", w.isoRatio)("rDist",
                                                                                w.distance);
  Add(f, "midA", w.midLatAngle);
  Add(f, "merA", w.mercatorAngle);
  Add(f, "accA", w.accurateAngle);
  Add(f, "typA", w.typedCourseAngle);
  f("t1", s.Run.clockStartMin)("t2", s.Run.clockEndMin)("el", s.Run.elapsedMin)("h", s.Run.hours)(
      "m", s.Run.minutes);
  f("drift", s.SetDrift.drift)("smg", s.SetDrift.speedMadeGood);
  f("M1", s.Meridional.start)("M2", s.Meridional.destination)("DMP", s.Meridional.difference);
  f("dfFix", s.DriftFromFix.courseFromFix)("dfDR", s.DriftFromFix.courseFromDR)(
      "dfA", s.DriftFromFix.angle)("dfN", s.DriftFromFix.acrossNorth);
  Add(f, s.Arrival);
  f("gcDLon", s.GC.dLon)("gcDLonSign", s.GC.dLonSign)("gcSLS", s.GC.startLatSign)(
      "gcFC", s.GC.finalCourse)("gcIQ", s.GC.initialQuadrant)("gcFQ", s.GC.finalQuadrant);
  Add(f, "gcIA", s.GC.initialCourseAngle);
  f("vL", s.Vertex.lat)("vLo", s.Vertex.lon)("vLD", s.Vertex.latDeg)("vLoD", s.Vertex.lonDeg)(
      "vLM", s.Vertex.latMin)("vLoM", s.Vertex.lonMin)("vDLon", s.Vertex.dLonRad);
  Add(f, "Rev", s.Reversed);
  f("L3", s.LatLimit);
  const CompositeRoute &c = s.Composite;
  f("cRLo", c.reachLon)("cLLo", c.leaveLon)("cRD", c.reachLonDeg)("cLD", c.leaveLonDeg)(
      "cRM", c.reachLonMin)("cLM", c.leaveLonMin)("cFC", c.firstCourse)("cLC", c.finalCourse)(
      "cD1", c.firstDist)("cD2", c.parallelDist)("cD3", c.lastDist)("cT", c.totalDist)(
      "cLeg", c.leg)("cSOL", c.startOnLimit)("cDOL", c.destOnLimit)("cA", c.crossA)("cB", c.crossB)(
      "cC", c.crossC)("cRatio", c.crossRatio)("cXLo", c.crossLonRad)("cXDLo", c.crossDLonRad)(
      "cK1", c.contactDLonRad1)("cK2", c.contactDLonRad2);
  Add(f, "Leg", s.Leg);
  const TraverseTable &t = s.Table;
  f("tNS", t.courseNS)("tEW", t.courseEW)("tC", t.courseAngle)("tF", t.courseFactor)(
      "tCC", t.compCourse)("tCF", t.compCourseFactor)("tDep", t.departure)("tDL", t.dLat)(
      "tDLM", t.dLatMin)("tMLD", t.midLatDeg)("tMLM", t.midLatMin)("tMLW", t.midLatMinWhole)(
      "tMLF", t.midLatFactor)("tDLo", t.dLon)("tDLoM", t.dLonMin);
  return f.s;
}

std::string RouteText(const Route &r) {
  Fields f;
  f("sailing", static_cast<int>(r.in.sailing))("rD", r.in.rhumbDestination)(
      "gcD", r.in.gcDestination)("comp", r.in.composite)("m1", r.in.byCrossings)(
      "m2", r.in.byVertices)("start", Text(r.in.start))("dest", Text(r.in.destination))(
      "course", r.in.course)("limit", Text(r.in.latLimit));
  Add(f, "line", r.line);
  f("sin", r.angle.sin)("cos", r.angle.cos)("mid", r.angle.midLat)("reach", r.reachLon)(
      "leave", r.leaveLon)("par", r.parallelDist)("L3", r.latLimit)("sOL", r.startOnLimit)(
      "dOL", r.destOnLimit);
  Add(f, r.arrival);
  return f.s;
}

// Every step of a printout: each print operation, each message, the composite box unticked.
std::vector<std::string> Steps(const Printout &out) {
  std::vector<std::string> lines;
  for (const PrintoutStep &step : out.Steps()) {
    switch (step.kind) {
      case PrintoutStep::Kind::Message: lines.push_back("message [" + step.text + "]"); break;
      case PrintoutStep::Kind::UntickComposite: lines.push_back("untick"); break;
      case PrintoutStep::Kind::Print: {
        std::string s = "page";
        for (const numtext::PrintOp &op : step.page.Ops()) {
          s += " " + std::to_string(static_cast<int>(op.kind));
          switch (op.kind) {
            case numtext::PrintOp::Kind::Text: s += "[" + op.text + "]"; break;
            case numtext::PrintOp::Kind::Tab: s += ":" + std::to_string(op.column); break;
            case numtext::PrintOp::Kind::MoveTo: s += ":" + G(op.x) + "," + G(op.y); break;
            case numtext::PrintOp::Kind::MoveX: s += ":" + G(op.x); break;
            case numtext::PrintOp::Kind::Bold:
            case numtext::PrintOp::Kind::Underline: s += op.on ? ":on" : ":off"; break;
            default: break;
          }
        }
        lines.push_back(s);
        break;
      }
    }
  }
  for (const std::string &l : RenderLines(out)) lines.push_back("line " + l);
  return lines;
}

// ---- The calls into the sailings' code: the lines a change of its interface changes ----------

// The box the window puts the focus in after a refused Calculate or traverse table.
std::string BoxOf(std::optional<Input> refused) {
  if (!refused) return "";
  switch (*refused) {
    case Input::StartLatitude: return "txtL1Deg";
    case Input::StartLongitude: return "txtLo1Deg";
    case Input::SecondLatitude: return "txtL2Deg";
    case Input::SecondLongitude: return "txtLo2Deg";
    case Input::PriorFixLatitude: return "txtFix1LD";
    case Input::PriorFixLongitude: return "txtFix1LoD";
    case Input::ChosenMidLatitude: return "txtMLDeg";
    case Input::Course: return "txtCourse";
    case Input::Distance: return "txtDist";
    case Input::LogStart: return "txtLog1";
    case Input::LogEnd: return "txtLog2";
    case Input::Speed: return "txtSpeed";
    case Input::RunTime: return "txtTimeh";
    case Input::ClockStart: return "txtTime1";
    case Input::ClockEnd: return "txtTime2";
  }
  return "?";
}

// What the command reports beside its printout, and the box it refused.
std::string RunCalculate(const SailingsInputs &in, SailingsState &s, Printout &out) {
  const Calculated done = Calculate(in, s, out);
  // A start on a pole is refused by its latitude, as a blank latitude is.
  const bool pole = done.refused == Input::StartLatitude && !MissingInput(in, Command::Calculate);
  return "dropped=" + std::to_string(done.compositeDropped) + " pole=" + std::to_string(pole) +
         " worked[" + Text(done.Worked(in)) + "] refused=" + BoxOf(done.refused);
}

std::string RunTraverse(const SailingsInputs &in, SailingsState &s, Printout &out) {
  return "refused=" + BoxOf(Traverse(in, s, out));
}

// ---- The spread --------------------------------------------------------------------------------

struct Draw {
  wtest::Seeded g;
  explicit Draw(unsigned seed) : g(seed) {}
  int operator()(int n) { return g(n); }
  bool chance(int percent) { return g(100) < percent; }
  std::string pick(const std::vector<std::string> &v) { return v[g(static_cast<int>(v.size()))]; }
  // A decimal with one place from 0 to `max` (tenths), at times with two places or whole.
  std::string decimal(int maxTenths) {
    const int t = g(maxTenths + 1);
    char s[32];
    if (chance(15))
      std::snprintf(s, sizeof s, "%d", t / 10);
    else if (chance(10))
      std::snprintf(s, sizeof s, "%d.%d%d", t / 10, t % 10, g(10));
    else
      std::snprintf(s, sizeof s, "%d.%d", t / 10, t % 10);
    return s;
  }
};

Hemisphere NS(Draw &d) { return d.chance(50) ? Hemisphere::N : Hemisphere::S; }
Hemisphere EW(Draw &d) { return d.chance(50) ? Hemisphere::E : Hemisphere::W; }

std::string LatDeg(Draw &d) {
  if (d.chance(30))
    return d.pick({"", "0", "00", "1", "45", "60", "80", "84", "85", "88", "89", "90", "95"});
  return std::to_string(d(91));
}
std::string Minutes(Draw &d) {
  if (d.chance(30)) return d.pick({"", "0", "00.0", "0.1", "30", "59.9", "59.99", "60", "75"});
  return d.decimal(599);
}
std::string LonDeg(Draw &d) {
  if (d.chance(30)) return d.pick({"", "0", "000", "1", "90", "179", "180", "181"});
  return std::to_string(d(181));
}

TypedPosition Position(Draw &d) {
  TypedPosition p;
  p.latDeg = LatDeg(d), p.latMin = Minutes(d), p.latSide = NS(d);
  p.lonDeg = LonDeg(d), p.lonMin = Minutes(d), p.lonSide = EW(d);
  return p;
}

// A position from another: the same, a neighbour within a degree or so (across the equator or
// 180° too), its antipode, on its meridian, on the opposite meridian, or on its parallel.
TypedPosition Near(Draw &d, const TypedPosition &from) {
  TypedPosition p = from;
  switch (d(7)) {
    case 0: return p;
    case 1:
    case 2: {
      // Whole minutes moved, both ways.
      auto move = [&d](std::string &deg, std::string &min, Hemisphere &side, int limit,
                       Hemisphere other) {
        const long long tenths =
            (side == other ? -1 : 1) * (std::stoll(deg.empty() ? "0" : deg) * 600 +
                                        static_cast<long long>(numtext::Val(min) * 10));
        long long t = tenths + (d(1201) - 600);
        side = t < 0 ? other : (other == Hemisphere::S ? Hemisphere::N : Hemisphere::W);
        t = t < 0 ? -t : t;
        if (t > limit * 600LL) t = limit * 600LL;
        deg = std::to_string(t / 600);
        char m[16];
        std::snprintf(m, sizeof m, "%lld.%lld", t % 600 / 10, t % 10);
        min = m;
      };
      move(p.latDeg, p.latMin, p.latSide, 90, Hemisphere::S);
      move(p.lonDeg, p.lonMin, p.lonSide, 180, Hemisphere::E);
      return p;
    }
    case 3:
      p.latSide = p.latSide == Hemisphere::N ? Hemisphere::S : Hemisphere::N;
      p.lonSide = p.lonSide == Hemisphere::E ? Hemisphere::W : Hemisphere::E;
      if (!p.lonDeg.empty() || !p.lonMin.empty()) {
        const double lo = numtext::Val(p.lonDeg) + numtext::Val(p.lonMin) / 60;
        long long t = 108000 - static_cast<long long>(lo * 600 + 0.5);
        if (t < 0) t = 0;
        p.lonDeg = std::to_string(t / 600);
        char m[16];
        std::snprintf(m, sizeof m, "%lld.%lld", t % 600 / 10, t % 10);
        p.lonMin = m;
      }
      return p;
    case 4: p.latDeg = LatDeg(d), p.latMin = Minutes(d), p.latSide = NS(d); return p;
    case 5:
      p.latDeg = LatDeg(d), p.latMin = Minutes(d), p.latSide = NS(d);
      p.lonSide = p.lonSide == Hemisphere::E ? Hemisphere::W : Hemisphere::E;
      if (p.lonDeg == "180" || p.lonDeg == "0") p.lonDeg = p.lonDeg == "0" ? "180" : "0";
      return p;
    default: p.lonDeg = LonDeg(d), p.lonMin = Minutes(d), p.lonSide = EW(d); return p;
  }
}

void Run(Draw &d, SailingsInputs &in) {
  in.course = d.chance(35) ? d.pick({"", "0", "000", "45", "090", "90", "180", "270", "359.9",
                                     "360", "0.1", "89.9", "135"})
                           : d.decimal(3599);
  auto none = [&in] {
    in.distance = in.logStart = in.logEnd = in.speed = in.clockStart = in.clockEnd = "";
    in.runHours = in.runMinutes = "";
  };
  none();
  const std::vector<std::pair<std::string, std::string>> logs = {
      {"", ""},       {"100", ""}, {"", "160"},     {"100", "160"},  {"160", "100"},
      {"100", "100"}, {"0", "0"},  {"0", "9999.9"}, {"100.0", "50"}, {"9999.9", "10000"}};
  const std::vector<std::pair<std::string, std::string>> clocks = {
      {"", ""},         {"0800", ""},     {"", "1200"},     {"0800", "1200"}, {"1200", "0800"},
      {"2300", "0000"}, {"0000", "2359"}, {"0000", "0000"}, {"2359", "2359"}, {"123", "1200"},
      {"0000", "0130"}, {"1030", "0930"}, {"2330", "2400"}};
  auto clock = [&d] {
    char s[8];
    std::snprintf(s, sizeof s, "%02d%02d", d(24), d(60));
    return std::string(s);
  };
  auto speed = [&d] {
    return d.chance(40) ? d.pick({"", "0", "10", "99.9", "12.5", "100"}) : d.decimal(999);
  };
  auto runTime = [&d, &in] {
    in.runHours = d.pick({"", "", "0", "2", "99", "1"});
    in.runMinutes = d.chance(50) ? d.pick({"", "0", "30", "59", "60", "75", "120", "999"})
                                 : std::to_string(d(1000));
  };
  switch (d(8)) {
    case 0:
      in.distance =
          d.chance(50)
              ? d.pick({"", "0", "0.1", "60", "100", "5394.8", "10800", "10800.1", "9999.9"})
              : d.decimal(108000);
      break;
    case 1: {
      const auto &l = logs[d(static_cast<int>(logs.size()))];
      in.logStart = l.first, in.logEnd = l.second;
      if (d.chance(20)) in.logStart = d.decimal(99999), in.logEnd = d.decimal(99999);
      break;
    }
    case 2:
      in.speed = speed();
      runTime();
      break;
    case 3: {
      in.speed = speed();
      const auto &c = clocks[d(static_cast<int>(clocks.size()))];
      in.clockStart = c.first, in.clockEnd = c.second;
      if (d.chance(30)) in.clockStart = clock(), in.clockEnd = clock();
      break;
    }
    case 4: runTime(); break;
    case 5: {
      const auto &c = clocks[d(static_cast<int>(clocks.size()))];
      in.clockStart = c.first, in.clockEnd = c.second;
      break;
    }
    case 6: break;
    default:
      // Boxes the window would close, typed together: the core reads what it is given.
      in.distance = d.pick({"", "0", "50"});
      in.logStart = d.pick({"", "100"}), in.logEnd = d.pick({"", "160", "90"});
      in.speed = speed();
      in.clockStart = d.pick({"", "0800"}), in.clockEnd = d.pick({"", "1000", "0700"});
      runTime();
      break;
  }
}

SailingsInputs Case(Draw &d) {
  SailingsInputs in;
  const int function = d(9);
  if (function < 6) {
    const Sailing rhumb[] = {Sailing::MidLat, Sailing::MercatorE, Sailing::MercatorS,
                             Sailing::AccurateRhumb};
    in.sailing = rhumb[d(4)];
    in.rhumbCourseDistance = function < 2;
    in.rhumbDestination = function >= 2 && function < 4;
    in.setAndDrift = function >= 4;
    in.gcInitialCourse = d.chance(50);
    in.gcDestination = !in.gcInitialCourse;
  } else {
    in.sailing = Sailing::GreatCircle;
    in.gcInitialCourse = function < 8;
    in.gcDestination = !in.gcInitialCourse;
    const int rhumbFunction = d(3);
    in.rhumbCourseDistance = rhumbFunction == 0;
    in.rhumbDestination = rhumbFunction == 1;
    in.setAndDrift = rhumbFunction == 2;
    if (in.gcInitialCourse && d.chance(60)) {
      in.composite = true;
      const int method = d(5);
      in.byCrossings = method < 2;
      in.byVertices = method >= 2 && method < 4;
    }
  }
  in.driftFromPriorFix = in.Rhumb() && in.setAndDrift && d.chance(40);
  // The tick of a chosen mid-latitude stays when another sailing is chosen.
  in.chosenMidLat = d.chance(in.sailing == Sailing::MidLat ? 30 : 5);

  in.start = Position(d);
  in.destination = d.chance(70) ? Near(d, in.start) : Position(d);
  if (in.driftFromPriorFix) in.priorFix = d.chance(70) ? Near(d, in.destination) : Position(d);
  Run(d, in);
  if (in.chosenMidLat) {
    in.midLat.deg = d.chance(60) ? in.start.latDeg : d.pick({"", "0", "40", "54", "55", "56"});
    in.midLat.min = d.pick({"", "0", "10", "20", "30", "40", "50"});
    in.midLat.side = d.chance(80) ? in.start.latSide : NS(d);
  }
  if (in.composite || d.chance(5)) {
    in.latLimit.deg =
        d.chance(50) ? d.pick({"", "0", "1", "40", "60", "89", "90"}) : std::to_string(d(90));
    in.latLimit.min = d.pick({"", "", "0", "30", "59.9"});
    in.latLimit.side = d.chance(70) ? in.start.latSide : NS(d);
  }
  return in;
}

// Every sailing and function with every box blank.
std::vector<SailingsInputs> Blank() {
  std::vector<SailingsInputs> cases;
  for (const Sailing sailing : {Sailing::MidLat, Sailing::MercatorE, Sailing::MercatorS,
                                Sailing::AccurateRhumb, Sailing::GreatCircle}) {
    for (int function = 0; function < 3; ++function) {
      for (bool option : {false, true}) {
        SailingsInputs in;
        in.sailing = sailing;
        in.rhumbCourseDistance = function == 0, in.rhumbDestination = function == 1;
        in.setAndDrift = function == 2;
        in.gcInitialCourse = function != 1, in.gcDestination = function == 1;
        in.composite = sailing == Sailing::GreatCircle && option && function != 1;
        in.byCrossings = in.composite;
        in.driftFromPriorFix = option && function == 2 && sailing != Sailing::GreatCircle;
        in.chosenMidLat = option && sailing == Sailing::MidLat;
        cases.push_back(in);
      }
    }
  }
  return cases;
}

}  // namespace

int main(int argc, char **argv) {
  const bool list = argc > 1 && std::strcmp(argv[1], "list") == 0;
  Digest fresh, carried, traverse, points;
  fresh.tag = "F", carried.tag = "C", traverse.tag = "T", points.tag = "P";
  for (Digest *d : {&fresh, &carried, &traverse, &points}) d->list = list;

  std::vector<SailingsInputs> cases = Blank();
  Draw draw(6801);
  for (int i = 0; i < 60000; ++i) cases.push_back(Case(draw));

  SailingsState kept;  // the window's variables, from one case to the next
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const SailingsInputs &in = cases[n];
    const std::string at = std::to_string(n) + " " + Text(in) + ": ";

    // Each command on a fresh state, on the state left, and the list of a route handed on.
    auto work = [&](Digest &dg, SailingsState &s, bool traverseTable) {
      Printout out;
      std::string report;
      try {
        report = traverseTable ? RunTraverse(in, s, out) : RunCalculate(in, s, out);
      } catch (const std::exception &e) {
        report = std::string("fault ") + e.what();
      }
      dg.add(at + report);
      for (const std::string &l : Steps(out)) dg.add(at + l);
      dg.add(at + "state " + StateText(s));
      if (traverseTable) return;
      const std::optional<Route> route = PrintedRoute(in, s);
      dg.add(at + "route " + (route ? RouteText(*route) : "none"));
      dg.add(at + "listable " + std::to_string(GreatCircleListable(in, s.LastWorked())));
      if (&dg != &fresh || !route || route->in.Rhumb() || !GreatCircleListable(in, s.LastWorked()))
        return;
      Printout list;
      try {
        PointsOnGCR(*route, list);
      } catch (const std::exception &e) {
        points.add(at + "fault " + e.what());
      }
      for (const std::string &l : Steps(list)) points.add(at + l);
    };
    SailingsState s;
    work(fresh, s, false);
    work(carried, kept, false);
    if (in.sailing == Sailing::MidLat && in.rhumbDestination) {
      SailingsState t;
      work(traverse, t, true);
    }
  }

  if (!list) {
    std::printf("Calculate, fresh     %016" PRIx64 " (%ld lines)\n", fresh.h, fresh.lines);
    std::printf("Calculate, carried   %016" PRIx64 " (%ld lines)\n", carried.h, carried.lines);
    std::printf("traverse table       %016" PRIx64 " (%ld lines)\n", traverse.h, traverse.lines);
    std::printf("great-circle lists   %016" PRIx64 " (%ld lines)\n", points.h, points.lines);
  }
  return 0;
}
