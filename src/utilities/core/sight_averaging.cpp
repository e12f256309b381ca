#include "utilities/core/sight_averaging.h"

#include "numtext/deg_min.h"
#include "numtext/numtext.h"

namespace utilities {
namespace {

using numtext::Int;
using numtext::Mid;
using numtext::Val;

}  // namespace

double WatchTimeSeconds(const std::string &time) {
  return 3600 * Val(Mid(time, 1, 2)) + 60 * Val(Mid(time, 3, 2)) + Val(Mid(time, 5, 2));
}

double AltitudeSeconds(const SightLineText &line) {
  return 3600 * Val(line.HsDeg) + 60 * Val(line.HsMin) + Val(line.HsSec);
}

bool HasTime(const SightLineText &line) { return !line.Time.empty(); }

bool HasAltitude(const SightLineText &line) {
  return !line.HsDeg.empty() || !line.HsMin.empty() || !line.HsSec.empty();
}

bool IsEmptyLine(const SightLineText &line) { return !HasTime(line) && !HasAltitude(line); }

bool TimeOutOfOrder(const std::string &above, const std::string &time) {
  return time.size() == 6 && Val(above) >= Val(time);
}

RunCount CheckRun(const SightLines &lines) {
  RunCount c;
  for (std::size_t k = 1; k < lines.size(); ++k)
    if (TimeOutOfOrder(lines[k - 1].Time, lines[k].Time)) {
      c.Check = RunCheck::OutOfOrder;
      return c;
    }
  int times = 0, altitudes = 0;
  for (const SightLineText &l : lines) {
    if (HasTime(l)) ++times;
    if (HasAltitude(l)) ++altitudes;
  }
  if (times != altitudes) {
    c.Check = RunCheck::DataMismatch;
    return c;
  }
  c.N = times;
  if (c.N < 2) {
    c.Check = RunCheck::TooFewLines;
    return c;
  }
  for (int i = 0; i < c.N; ++i)
    if (IsEmptyLine(lines[static_cast<std::size_t>(i)])) c.Check = RunCheck::MissingData;
  return c;
}

namespace {

// The ticks of lines 0 to N-1 into the analysis, with the number of ticked lines and the sum of
// their watch times squared.
void CountTicked(const SightLines &lines, SightAnalysis &a) {
  for (int i = 0; i < a.N; ++i) {
    const SightLineText &l = lines[static_cast<std::size_t>(i)];
    a.Ticked[static_cast<std::size_t>(i)] = l.Ticked;
    if (!l.Ticked) continue;
    const double t = WatchTimeSeconds(l.Time);
    a.n += 1;
    a.SumT2 += t * t;
  }
}

// T and H of each ticked line, and the sums of T, H and T times H.
void SumTicked(const SightLines &lines, SightAnalysis &a) {
  for (int i = 0; i < a.N; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!a.Ticked[k]) continue;
    a.T[k] = WatchTimeSeconds(lines[k].Time);
    a.H[k] = AltitudeSeconds(lines[k]);
    a.SumT += a.T[k];
    a.SumH += a.H[k];
    a.SumTH += a.T[k] * a.H[k];
  }
}

// The least-squares line of the ticked sights: the means, the slope and the intercept. A
// computation fault when every ticked sight has the same watch time.
void FitLine(SightAnalysis &a) {
  a.MeanH = a.SumH / a.n;
  a.MeanT = a.SumT / a.n;
  const double denominator = a.SumT2 - a.n * a.MeanT * a.MeanT;
  if (denominator == 0)
    throw numtext::ComputationFault("the checked sights all have the same watch time");
  a.SlopeSeconds = (a.SumTH - a.n * a.MeanT * a.MeanH) / denominator;
  a.Slope = a.SlopeSeconds / 60;
  a.Intercept = a.MeanH / 60 - a.Slope * a.MeanT;
}

// Each ticked sight's residual, measured less fitted. Single-precision step: each residual is
// worked in double and rounded to a single.
void ResidualsOfTicked(SightAnalysis &a) {
  for (int i = 0; i < a.N; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (a.Ticked[k])
      a.Residual[k] = static_cast<float>(a.H[k] / 60 - (a.Intercept + a.Slope * a.T[k]));
  }
}

// From each ticked line to the next ticked line below it: dt, dh and their rate.
void DifferencesOfTicked(SightAnalysis &a) {
  for (int i = 0; i < a.N; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!a.Ticked[k]) continue;
    for (int j = i + 1; j < a.N; ++j) {
      const auto m = static_cast<std::size_t>(j);
      if (!a.Ticked[m]) continue;
      SightDifference d;
      d.Next = j;
      d.Seconds = static_cast<int>(a.T[m] - a.T[k]);
      // Single-precision step: dh is rounded to a single, and the rate is that single over the
      // whole seconds, rounded to a single.
      d.Minutes = static_cast<float>((a.H[m] - a.H[k]) / 60);
      if (d.Seconds != 0) d.Rate = static_cast<float>(static_cast<double>(d.Minutes) / d.Seconds);
      a.Difference[k] = d;
      break;
    }
  }
}

}  // namespace

std::optional<SightAnalysis> AnalyzeRun(const SightLines &lines, int N) {
  SightAnalysis a;
  a.N = N;
  CountTicked(lines, a);
  if (a.n < 2) return std::nullopt;
  SumTicked(lines, a);
  FitLine(a);
  ResidualsOfTicked(a);
  DifferencesOfTicked(a);
  return a;
}

std::optional<SightAverages> AverageRun(const SightLines &lines, int N) {
  int n = 0;
  double sumT = 0, sumH = 0;
  for (int i = 0; i < N; ++i) {
    const SightLineText &l = lines[static_cast<std::size_t>(i)];
    if (!l.Ticked) continue;
    n += 1;
    sumT += WatchTimeSeconds(l.Time);
  }
  if (n == 0) return std::nullopt;

  SightAverages av;
  const double meanT = sumT / n;
  av.Hours = static_cast<int>(Int(meanT / 3600));
  av.Minutes = static_cast<int>(Int((meanT - 3600.0 * av.Hours) / 60));
  av.Seconds =
      static_cast<int>(numtext::RoundHalfUp(meanT - 3600.0 * av.Hours - 60.0 * av.Minutes));
  numtext::CarrySixty(av.Minutes, av.Seconds, 0);
  numtext::CarrySixty(av.Hours, av.Minutes, 0);

  for (int i = 0; i < N; ++i) {
    const SightLineText &l = lines[static_cast<std::size_t>(i)];
    if (l.Ticked) sumH += AltitudeSeconds(l);
  }
  const double meanH = sumH / n;
  av.Degrees = static_cast<int>(Int(meanH / 3600));
  // Single-precision step: the minutes of the mean altitude are rounded to a single before
  // their tenths are rounded, and the tenths are held as a single through the carry.
  const float minutes = static_cast<float>((meanH - 3600.0 * av.Degrees) / 60);
  av.AltMinutes = static_cast<float>(numtext::RoundHalfUp(minutes, 1));
  numtext::CarrySixty(av.Degrees, av.AltMinutes, 1);
  return av;
}

bool AnalysisFits(const SightAnalysis &a, const SightLines &lines, int N) {
  for (int i = 0; i < kAveragingLines; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool now = i < N && lines[k].Ticked;
    const bool fitted = i < a.N && a.Ticked[k];
    if (now != fitted) return false;
    if (now && (WatchTimeSeconds(lines[k].Time) != a.T[k] || AltitudeSeconds(lines[k]) != a.H[k]))
      return false;
  }
  return true;
}

std::vector<PrintBlock> AnalysisPrint(SightAnalysis &a) {
  using numtext::FormatSingle;
  PrintBlock residuals;
  residuals.TopTwips = 1150;
  for (int i = 0; i < a.N; ++i) {
    const auto k = static_cast<std::size_t>(i);
    PrintStep s;
    if (a.Ticked[k]) {
      // Single-precision step: the residual's tenths are rounded from its single and stored
      // back as a single, which is printed and which a later print rounds again.
      float &r = a.Residual[k];
      r = static_cast<float>(numtext::RoundHalfUp(r, 1));
      s.Printed = true;
      s.Cells.push_back({65, (r > 0 ? "+" : "") + FormatSingle(r, "#0.0")});
    }
    s.DownTwips = s.Printed ? 160 : 360;
    residuals.Steps.push_back(std::move(s));
  }

  PrintBlock differences;
  differences.TopTwips = a.Ticked[0] ? 1300 : 1400;
  for (int i = 0; i + 1 < a.N; ++i) {
    const auto k = static_cast<std::size_t>(i);
    PrintStep s;
    const std::optional<SightDifference> &d = a.Difference[k];
    if (a.Ticked[k] && d) {
      s.Printed = true;
      s.Cells.push_back({81, numtext::Format(d->Seconds, "#0")});
      s.Cells.push_back({94, FormatSingle(d->Minutes, d->Minutes > 0 ? "+#0.0" : "#0.0")});
      if (d->Rate)
        s.Cells.push_back({108, FormatSingle(*d->Rate, *d->Rate >= 0 ? "+0.00" : "0.00")});
    }
    s.DownTwips = s.Printed ? 160 : 360;
    differences.Steps.push_back(std::move(s));
  }
  return {residuals, differences};
}

PrintBlock AveragesPrint(const SightAverages &av) {
  using numtext::Format;
  PrintBlock b;
  b.TopTwips = 6000;
  PrintStep heading;
  heading.Printed = true;
  heading.Cells = {{12, "Average WT"}, {33, "Average hs"}};
  b.Steps.push_back(heading);

  PrintStep values;
  values.Printed = true;
  // The degrees end in column 35 and the sign follows them in the same text: in the window's
  // proportional font a digit is wider than a column, and a sign tabbed to column 36 of its own
  // would print over the last digit of two or three.
  const std::string degrees = Format(av.Degrees, "0");
  values.Cells = {
      {13,
       Format(av.Hours, "00") + "-" + Format(av.Minutes, "00") + "-" + Format(av.Seconds, "00")},
      {36 - numtext::Len(degrees),
       degrees + numtext::kDegree + numtext::FormatSingle(av.AltMinutes, "00.0") + "'"}};
  b.Steps.push_back(values);
  return b;
}

}  // namespace utilities
