// Digest of the small deviation table's figures: a hash of every field and every printed text of
// the interpolation (and of the rows asked for) over a seeded spread of cards and headings, so
// that a reshaping of the table's code can show it changes no figure. Run it before and after;
// equal digests mean equal figures. With "list" it prints every line it hashes, so that two lists
// can be compared line by line where the digests differ.
//
// Built with the project (the target deviation_digest, tools/CMakeLists.txt) and run by hand:
//
//   cmake --build build --target deviation_digest && build/tools/deviation_digest
//
// The spread: 174 full cards (the worked card; north rows of 0, 2, 3, 7, 10, 181, 200, 300, 353,
// 357, 358 and 359; no deviation; row 7 on 359; a whole turn from row 7 to the north row; equal
// rows; 120 seeded cards with deviations up to 12 degrees and 40 with headings in no order), each
// against the whole degrees 0 to 359, 359.5, 0.25, 360, 400, 719, 720 and 40 seeded headings, as a
// compass and as a magnetic heading; then the same cards with rows that hold no observation: each
// row emptied in turn, and on every seventh card each row out of range (400) and two rows emptied;
// ten cards of one observed row, and the empty card.
//
// Figures (x86-64, GCC 12):
//
//   table entries        2b4302a08bef6c0c (174 cards)
//   full cards, magnetic bff75383a8b9bbc8 (70644 headings)
//   full cards, compass  87719c8111a71867 (70644 headings)
//   cards with gaps      f1d2584299119248 (1464036 lines)
//
// The full cards' figures are those of the code before the interpolation found its interval and
// the rows it needs in one routine. The cards with gaps gave bfc6de8832708c74 before, when a
// magnetic heading asked for the north row, row 7 and every row the scan passed on the way to the
// heading: of the 732,018 magnetic lines, 255,914 were refused and are worked now, 21,110 asked
// for other rows and still do, and none that was worked is refused now or worked otherwise; the
// 732,018 compass lines are unchanged.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "digest.h"
#include "piloting/core/deviation.h"
#include "support/seeded.h"

using namespace piloting;

namespace {

using digest::Digest;
using digest::G;

std::string CardText(const MagneticColumn &c) {
  std::string s;
  for (const auto &m : c) s += (m ? G(*m) : std::string("-")) + ",";
  return s;
}

// An interpolation's figures: the row at the start of its interval, the deviation, its texts.
struct Result {
  int row = 0;
  DeviationInterpolation r;
};
std::string Fields(const Result &x) {
  const DeviationInterpolation &r = x.r;
  return G(x.row) + " " + G(r.Deviation) + " [" + r.DeviationText + "][" + r.DeviationName + "][" +
         r.OtherHeadingText + "]";
}

DeviationTable TableOf(const MagneticColumn &c) {
  DeviationTable t{};
  for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(t, i, c[i]);
  return t;
}

std::vector<double> Headings() {
  std::vector<double> h;
  for (int m = 0; m <= 359; ++m) h.push_back(m);
  for (double m : {359.5, 0.25, 360.0, 400.0, 719.0, 720.0}) h.push_back(m);
  wtest::Seeded rng(1060);
  for (int i = 0; i < 40; ++i) h.push_back(rng(0.0, 359.999));
  return h;
}

std::vector<MagneticColumn> FullCards() {
  std::vector<MagneticColumn> cards = {
      {358, 42, 88, 135, 182, 228, 272, 316},  // the worked card
      {2, 49, 94, 141, 186, 229, 272, 315},
      {0, 45, 90, 135, 180, 225, 270, 315},  // no deviation
      {3, 48, 92, 137, 182, 226, 271, 316},  // north row 3 (3 E)
      {357, 42, 87, 132, 178, 223, 268, 313},
      {200, 40, 90, 140, 180, 220, 270, 320},  // north row far above 180
      {0, 45, 90, 135, 180, 225, 270, 359},    // row 7 on 359
      {359, 44, 89, 134, 179, 224, 269, 314},
      {300, 45, 90, 135, 180, 225, 270, 300},  // a whole turn from row 7 to the north row
      {10, 10, 90, 135, 180, 225, 270, 315},   // two equal rows
      {0, 0, 0, 0, 0, 0, 0, 0},
      {181, 181, 181, 181, 181, 181, 181, 181},
      {7, 40, 97, 141, 175, 219, 267, 311},
      {353, 45, 90, 135, 180, 225, 270, 321},
  };
  wtest::Seeded rng(1050);
  for (int n = 0; n < 120; ++n) {  // realistic cards: deviations up to 12 degrees
    MagneticColumn c;
    for (int i = 0; i < kDeviationRows; ++i) {
      double m = 45 * i - (rng(25) - 12);
      if (m < 0) m += 360;
      c[i] = m;
    }
    cards.push_back(c);
  }
  for (int n = 0; n < 40; ++n) {  // cards in no order at all
    MagneticColumn c;
    for (auto &m : c) m = rng(360);
    cards.push_back(c);
  }
  return cards;
}

// The calls into the table's code: the lines a change of its interface changes.
std::vector<int> MissingMagnetic(double m, const MagneticColumn &c) {
  return FindInterval(HeadingFrom::Magnetic, m, c)->Missing;
}
std::vector<int> MissingCompass(double m, const MagneticColumn &c) {
  const auto iv = FindInterval(HeadingFrom::Compass, m, c);
  return iv ? iv->Missing : std::vector<int>{};
}
Result FromMagnetic(double m, const MagneticColumn &c, const DeviationTable &t) {
  const DeviationInterval iv = *FindInterval(HeadingFrom::Magnetic, m, c);
  return {iv.Start, Interpolate(iv, t)};
}
std::optional<Result> FromCompass(double m, const MagneticColumn &c, const DeviationTable &t) {
  const auto iv = FindInterval(HeadingFrom::Compass, m, c);
  if (!iv) return std::nullopt;
  return Result{iv->Start, Interpolate(*iv, t)};
}

std::string RowsText(const std::vector<int> &rows) {
  std::string s = "asks[";
  for (int r : rows) s += " " + std::to_string(r);
  return s + "]";
}

}  // namespace

int main(int argc, char **argv) {
  const bool list = argc > 1 && std::strcmp(argv[1], "list") == 0;
  const std::vector<double> headings = Headings();
  const std::vector<MagneticColumn> cards = FullCards();

  Digest entries, magnetic, compass, partial;
  entries.tag = "E";
  magnetic.tag = "M";
  compass.tag = "C";
  partial.tag = "P";
  for (Digest *d : {&entries, &magnetic, &compass, &partial}) d->list = list;

  for (const MagneticColumn &c : cards) {
    const DeviationTable t = TableOf(c);
    std::string e = CardText(c) + ":";
    for (int i = 0; i <= kDeviationRows; ++i)
      e += " " + G(t[i]) + "[" + DeviationMagnitudeText(t[i]) + DeviationNameText(t[i]) + "]";
    entries.add(e);
    for (double h : headings) {
      const std::string at = CardText(c) + " " + G(h) + ": ";
      magnetic.add(at + RowsText(MissingMagnetic(h, c)) + " " + Fields(FromMagnetic(h, c, t)));
      const auto rc = FromCompass(h, c, t);
      compass.add(at + RowsText(MissingCompass(h, c)) + " " + (rc ? Fields(*rc) : "none"));
    }
  }

  // Cards with rows that hold no observation: each row emptied, or out of range, in turn; two
  // rows emptied; one row observed; none. Where rows are asked for, nothing else is hashed.
  std::vector<MagneticColumn> partCards;
  for (std::size_t n = 0; n < cards.size(); ++n) {
    const MagneticColumn &c = cards[n];
    for (int row = 0; row < kDeviationRows; ++row) {
      MagneticColumn p = c;
      p[row] = std::nullopt;
      partCards.push_back(p);
      if (n % 7 == 0) {
        p[row] = 400;
        partCards.push_back(p);
        p[row] = std::nullopt;
        p[(row + 3) % kDeviationRows] = std::nullopt;
        partCards.push_back(p);
      }
    }
    if (n < 10) {
      MagneticColumn one{};
      one[n % kDeviationRows] = c[n % kDeviationRows];
      partCards.push_back(one);
    }
  }
  partCards.push_back(MagneticColumn{});
  for (const MagneticColumn &c : partCards) {
    const DeviationTable t = TableOf(c);
    for (double h : headings) {
      const std::string at = CardText(c) + " " + G(h) + ": ";
      const std::vector<int> mm = MissingMagnetic(h, c);
      partial.add(at + "M " + RowsText(mm) + " " +
                  (mm.empty() ? Fields(FromMagnetic(h, c, t)) : ""));
      const std::vector<int> mc = MissingCompass(h, c);
      const auto rc = FromCompass(h, c, t);
      partial.add(at + "C " + RowsText(mc) + " " + (mc.empty() && rc ? Fields(*rc) : ""));
    }
  }

  if (!list) {
    std::printf("table entries        %016" PRIx64 " (%ld cards)\n", entries.h, entries.lines);
    std::printf("full cards, magnetic %016" PRIx64 " (%ld headings)\n", magnetic.h, magnetic.lines);
    std::printf("full cards, compass  %016" PRIx64 " (%ld headings)\n", compass.h, compass.lines);
    std::printf("cards with gaps      %016" PRIx64 " (%ld lines)\n", partial.h, partial.lines);
  }
  return 0;
}
