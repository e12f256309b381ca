// The VSOP87D tables: term counts, first and last terms of every series, the
// terms of frequency zero and the order of nearly equal amplitudes.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/angles.h"
#include "series/terms.h"

namespace {

using series::Catalogue;
using series::Term;

// A coefficient the check row does not give.
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();
// Pi rounded to eleven decimals, as a literal. The table checks compare phases with EXPECT_EQ, so
// the phase stored in the series must be exactly this double. A pi written to full double
// precision is a different double and would fail those checks.
constexpr double kPi11 = 3.14159265359;  // phase pi as the data carry it

// One expected evaluator, matched by position: the first test compares kRows[i] with
// Catalogue()[i], so the rows must keep the catalogue's order. A row added, dropped or moved
// shifts every row after it, and those rows then fail on their names.
struct CheckRow {
  const char *name;
  // Compared exactly with the evaluator's power. In every row it matches the digit after L, B or R
  // in the name; the Part rows carry the power of the evaluator they follow.
  int power;
  // Exact number of terms. The first test also requires the counts over all rows to add up to
  // 1720, so changing one count means changing that total as well.
  int count;
  Term first;  // ignored when count is 0
  // In rows of count 1, first and last are the same term, written out twice. Fields set to kAny
  // are skipped by ExpectTerm, but only for phase and frequency.
  Term last;
};

// Every evaluator in the callers' order (planet, L, B, R, rising power, further
// parts after the evaluator they follow).
const CheckRow kRows[] = {
    {"EarthL0", 0, 64, {1.75347045673, 0, 0}, {0.00000025352, 3.16470953405, 4690.4798363586}},
    {"EarthL0Part2", 0, 0, {}, {}},
    {"EarthL1", 1, 34, {6283.31966747491, 0, 0}, {0.00000006101, 4.66632584188, 4690.4798363586}},
    {"EarthL2", 2, 20, {0.0005291887, 0, 0}, {0.00000002079, 3.75435330484, 0.9803210682}},
    {"EarthL3",
     3,
     7,
     {0.00000289226, 5.84384198723, 6283.0758499914},
     {0.00000000635, 5.96925937141, 242.728603974}},
    {"EarthL4", 4, 3, {0.00000114084, kPi11, 0}, {0.00000000765, 3.83803776214, 12566.1516999828}},
    {"EarthL5", 5, 1, {0.00000000878, kPi11, 0}, {0.00000000878, kPi11, 0}},
    {"EarthB0",
     0,
     5,
     {0.0000027962, 3.19870156017, 84334.6615813083},
     {0.00000031933, 4.00026369781, 1577.3435424478}},
    {"EarthB1",
     1,
     2,
     {0.0000000903, 3.8972906189, 5507.5532386674},
     {0.00000006177, 1.73038850355, 5223.6939198022}},
    {"EarthB2", 2, 0, {}, {}},
    {"EarthB3", 3, 0, {}, {}},
    {"EarthB4", 4, 0, {}, {}},
    {"EarthR0", 0, 40, {1.00013988799, 0, 0}, {0.00000026275, 4.58896850401, 10447.3878396044}},
    {"EarthR0Part2", 0, 0, {}, {}},
    {"EarthR1",
     1,
     10,
     {0.00103018608, 1.10748969588, 6283.0758499914},
     {0.00000008634, 0.27146150602, 5486.777843175}},
    {"EarthR2",
     2,
     6,
     {0.00004359385, 5.78455133738, 6283.0758499914},
     {0.00000003301, 5.47027913302, 18849.2275499742}},
    {"EarthR3",
     3,
     2,
     {0.00000144595, 4.27319435148, 6283.0758499914},
     {0.00000006729, 3.91697608662, 12566.1516999828}},
    {"EarthR4",
     4,
     1,
     {0.00000003858, 2.56384387339, 6283.0758499914},
     {0.00000003858, 2.56384387339, 6283.0758499914}},
    {"EarthR5", 5, 0, {}, {}},

    {"VenusL0", 0, 24, {3.17614666774, 0, 0}, {0.00000105547, 1.53721191253, 801.8209311238}},
    {"VenusL1", 1, 12, {10213.529430529, 0, 0}, {0.00000025056, 6.10664792855, 10404.7338123226}},
    {"VenusL2", 2, 8, {0.00054127076, 0, 0}, {0.00000006014, 0.99926757893, 191.4482661116}},
    {"VenusL3", 3, 3, {0.00000135742, 4.80389020993, 10213.285546211}, {0.00000026023, 0, 0}},
    {"VenusL4", 4, 3, {0.00000114016, kPi11, 0}, {0.00000001714, 2.51099591706, 10213.285546211}},
    {"VenusL5", 5, 1, {0.00000000874, kPi11, 0}, {0.00000000874, kPi11, 0}},
    {"VenusB0",
     0,
     9,
     {0.05923638472, 0.26702775813, 10213.285546211},
     {0.00000107971, 4.53903677647, 22003.9146348698}},
    {"VenusB1",
     1,
     4,
     {0.00513347602, 1.80364310797, 10213.285546211},
     {0.00000196586, 2.53001197486, 30639.856638633}},
    {"VenusB2",
     2,
     4,
     {0.00022377665, 3.38509143877, 10213.285546211},
     {0.00000026945, 3.87040891568, 30639.856638633}},
    {"VenusB3",
     3,
     4,
     {0.00000646671, 4.99166565277, 10213.285546211},
     {0.00000002526, 5.4449376302, 30639.856638633}},
    {"VenusB4",
     4,
     1,
     {0.00000014102, 0.31537190181, 10213.285546211},
     {0.00000014102, 0.31537190181, 10213.285546211}},
    {"VenusB5", 5, 0, {}, {}},
    {"VenusR0", 0, 12, {0.72334820905, 0, 0}, {0.00000119467, 3.01975365264, 10404.7338123226}},
    {"VenusR1", 1, 3, {0.00034551039, 0.89198710598, 10213.285546211}, {0.00000233998, kPi11, 0}},
    {"VenusR2", 2, 3, {0.00001406587, 5.0636639519, 10213.285546211}, {0.00000013059, 0, 0}},
    {"VenusR3",
     3,
     1,
     {0.00000049582, 3.2226355452, 10213.285546211},
     {0.00000049582, 3.2226355452, 10213.285546211}},
    {"VenusR4",
     4,
     1,
     {0.00000000573, 0.9222969782, 10213.285546211},
     {0.00000000573, 0.9222969782, 10213.285546211}},
    {"VenusR5", 5, 0, {}, {}},

    {"MarsL0", 0, 69, {6.20347711583, 0, 0}, {0.0000010009, 3.24343740861, 11773.3768115154}},
    {"MarsL0Part2", 0, 0, {}, {}},
    {"MarsL0Part3", 0, 0, {}, {}},
    {"MarsL1", 1, 46, {3340.85627474342, 0, 0}, {0.00000026554, 5.11271747607, 2700.7151403858}},
    {"MarsL1Part2", 1, 0, {}, {}},
    {"MarsL2",
     2,
     33,
     {0.00058015791, 2.04979463279, 3340.6124266998},
     {0.00000006311, 2.34104793674, 3097.88382272579}},
    {"MarsL3",
     3,
     12,
     {0.00001482423, 0.44434694876, 3340.6124266998},
     {0.00000003134, 0.65044714325, 553.5694028424}},
    {"MarsL4", 4, 8, {0.00000113969, kPi11, 0}, {0.00000000776, 1.31734531594, 242.728603974}},
    {"MarsL5", 5, 2, {0.00000000868, kPi11, 0}, {0.0000000071, 4.04089996521, 6681.2248533996}},
    {"MarsB0",
     0,
     16,
     {0.03197134986, 3.76832042432, 3340.6124266998},
     {0.00000139323, 2.41796344238, 8962.4553499102}},
    {"MarsB1",
     1,
     9,
     {0.00350068845, 5.36847836211, 3340.6124266998},
     {0.00000026171, 2.48293558065, 2281.2304965106}},
    {"MarsB2",
     2,
     7,
     {0.0001672669, 0.60221392419, 3340.6124266998},
     {0.00000007985, 2.24892866611, 16703.062133499}},
    {"MarsB3",
     3,
     4,
     {0.00000606506, 1.98050633529, 3340.6124266998},
     {0.0000000273, 3.45377082121, 10021.8372800994}},
    {"MarsB4", 4, 3, {0.00000013369, 0, 0}, {0.00000000744, 0.50445805257, 6681.2248533996}},
    {"MarsB5", 5, 0, {}, {}},
    {"MarsR0", 0, 45, {1.53033488276, 0, 0}, {0.00000163534, 3.79889068111, 4136.9104335162}},
    {"MarsR0Part2", 0, 0, {}, {}},
    {"MarsR0Part3", 0, 0, {}, {}},
    {"MarsR1",
     1,
     27,
     {0.0110743334, 2.0325052495, 3340.6124266998},
     {0.00000038953, 2.31900090554, 4136.9104335162}},
    {"MarsR1Part2", 1, 0, {}, {}},
    {"MarsR2",
     2,
     11,
     {0.00044242247, 0.47930603943, 3340.6124266998},
     {0.0000000995, 0.41870577185, 796.2980068164}},
    {"MarsR3",
     3,
     6,
     {0.00001113107, 5.14987350142, 3340.6124266998},
     {0.00000003477, 0.42951907576, 16703.062133499}},
    {"MarsR4",
     4,
     4,
     {0.00000019552, 3.58211650473, 3340.6124266998},
     {0.00000001532, 4.84374321619, 13362.4497067992}},
    {"MarsR5", 5, 0, {}, {}},

    {"JupiterL0", 0, 64, {0.59954691495, 0, 0}, {0.00000105895, 4.55439798236, 526.5095713569}},
    {"JupiterL0Part2", 0, 0, {}, {}},
    {"JupiterL1", 1, 61, {529.93480757497, 0, 0}, {0.00000025195, 1.60723063387, 831.8557407496}},
    {"JupiterL2",
     2,
     57,
     {0.00047233598, 4.32148323554, 7.1135470008},
     {0.00000006285, 0.49939863541, 949.1756089698}},
    {"JupiterL3",
     3,
     39,
     {0.00006501665, 2.59862880482, 7.1135470008},
     {0.00000002279, 2.3558187123, 942.062061969}},
    {"JupiterL4",
     4,
     19,
     {0.00000669483, 0.8528242109, 7.1135470008},
     {0.00000001086, 1.28604571172, 1589.0728952838}},
    {"JupiterL5", 5, 5, {0.00000049577, 5.25658966184, 7.1135470008}, {0.00000000845, kPi11, 0}},
    {"JupiterB0",
     0,
     26,
     {0.02268615703, 3.55852606718, 529.6909650946},
     {0.0000010242, kAny, kAny}},
    {"JupiterB1",
     1,
     22,
     {0.00177351787, 5.70166488486, 529.6909650946},
     {0.00000031975, kAny, kAny}},
    {"JupiterB2",
     2,
     14,
     {0.00008094051, 1.46322843658, 529.6909650946},
     {0.00000006078, kAny, kAny}},
    {"JupiterB3", 3, 9, {0.00000251624, 3.38087923084, 529.6909650946}, {0.00000002798, kPi11, 0}},
    {"JupiterB4", 4, 6, {0.0000001505, 4.52956999637, 522.5774180938}, {0.00000001322, kAny, kAny}},
    {"JupiterB5",
     5,
     1,
     {0.00000001445, 0.09198554072, 522.5774180938},
     {0.00000001445, 0.09198554072, 522.5774180938}},
    {"JupiterR0", 0, 46, {5.20887429471, 0, 0}, {0.00000542221, kAny, kAny}},
    {"JupiterR0Part2", 0, 0, {}, {}},
    {"JupiterR1",
     1,
     43,
     {0.01271801596, 2.64937511122, 529.6909650946},
     {0.00000132076, kAny, kAny}},
    {"JupiterR2",
     2,
     36,
     {0.00079644833, 1.35865896596, 529.6909650946},
     {0.00000039833, kAny, kAny}},
    {"JupiterR3",
     3,
     28,
     {0.00003519257, 6.05800633846, 529.6909650946},
     {0.00000009301, kAny, kAny}},
    {"JupiterR4",
     4,
     15,
     {0.00000128628, 0.08419309557, 536.8045120954},
     {0.00000002562, kAny, kAny}},
    {"JupiterR5", 5, 7, {0.00000011188, 4.75249399945, 536.8045120954}, {0.0000000159, kAny, kAny}},

    {"SaturnL0", 0, 90, {0.87401354029, 0, 0}, {0.00000100631, 4.96513666539, 269.9214467406}},
    {"SaturnL0Part2", 0, 0, {}, {}},
    {"SaturnL0Part3", 0, 0, {}, {}},
    {"SaturnL1", 1, 79, {213.54295595986, 0, 0}, {0.00000026493, 4.51214170121, 340.7708920448}},
    {"SaturnL1Part2", 1, 0, {}, {}},
    {"SaturnL2",
     2,
     63,
     {0.00116441181, 1.17987850633, 7.1135470008},
     {0.00000006082, 5.93416924841, 405.2575498736}},
    {"SaturnL3",
     3,
     48,
     {0.00016038734, 5.73945377424, 7.1135470008},
     {0.00000002018, 3.06693569701, 654.1243803156}},
    {"SaturnL4",
     4,
     27,
     {0.00001661894, 3.99826248978, 7.1135470008},
     {0.00000001211, 1.54685246534, 191.9584544356}},
    {"SaturnL5", 5, 12, {0.00000123615, 2.25923345732, 7.1135470008}, {0.00000001007, kPi11, 0}},
    {"SaturnB0",
     0,
     34,
     {0.0433067804, 3.60284428399, 213.299095438},
     {0.00000114218, 0.96261442133, 210.1177017003}},
    {"SaturnB0Part2", 0, 0, {}, {}},
    {"SaturnB1",
     1,
     32,
     {0.00397554998, 5.33289992556, 213.299095438},
     {0.00000027128, 4.44228739187, 11.0457002639}},
    {"SaturnB2",
     2,
     29,
     {0.00020629977, 0.50482422817, 213.299095438},
     {0.00000006192, 3.61231886519, 860.3099287528}},
    {"SaturnB3",
     3,
     21,
     {0.00000666252, 1.99006340181, 213.299095438},
     {0.00000002173, 3.71982274459, 216.4804891757}},
    {"SaturnB4",
     4,
     12,
     {0.00000080384, 1.11918414679, 206.1855484372},
     {0.00000001075, 6.18092274059, 639.897286314}},
    {"SaturnB5",
     5,
     2,
     {0.00000007895, 2.81927558645, 206.1855484372},
     {0.00000001014, 0.5118721027, 220.4126424388}},
    {"SaturnR0", 0, 44, {9.55758135801, 0, 0}, {0.00002024483, 5.05411271271, 11.0457002639}},
    {"SaturnR0Part2", 0, 0, {}, {}},
    {"SaturnR0Part3", 0, 0, {}, {}},
    {"SaturnR1",
     1,
     38,
     {0.06182981282, 0.25843515034, 213.299095438},
     {0.00000502886, 2.12958819475, 3.9321532631}},
    {"SaturnR1Part2", 1, 0, {}, {}},
    {"SaturnR2",
     2,
     32,
     {0.00436902464, 4.78671673044, 213.299095438},
     {0.00000131975, 5.93293968941, 309.2783226558}},
    {"SaturnR3",
     3,
     28,
     {0.00020315005, 3.02186626038, 213.299095438},
     {0.00000032243, 4.01146349387, 21.3406410024}},
    {"SaturnR4",
     4,
     23,
     {0.0000120205, 1.41499446465, 220.4126424388},
     {0.0000000836, 1.27239488455, 234.6397364404}},
    {"SaturnR5",
     5,
     18,
     {0.00000128612, 5.91282565136, 220.4126424388},
     {0.00000002028, 0.56025552769, 117.3198682202}},
};

// Compares one term field by field with exact double equality, so each literal must parse to the
// very double the data hold. The amplitude is always compared; a kAny amplitude would always fail,
// because NaN equals nothing.
void ExpectTerm(const Term &actual, const Term &expected, const std::string &where) {
  EXPECT_EQ(actual.A, expected.A) << where << " amplitude";
  // NaN marks a field the row leaves open. It must be tested with isnan, because NaN compares
  // unequal even to itself and can never be matched with EXPECT_EQ.
  if (!std::isnan(expected.B)) {
    EXPECT_EQ(actual.B, expected.B) << where << " phase";
  }
  if (!std::isnan(expected.C)) {
    EXPECT_EQ(actual.C, expected.C) << where << " frequency";
  }
}

// Linear search of the catalogue by name; the first match wins. When no name matches, it records a
// non-fatal failure and returns an empty evaluator. Each caller then asserts terms.size() before
// indexing, so that assert ends the test instead of an out-of-range read.
const series::Evaluator &Find(const std::string &name) {
  for (const auto &e : Catalogue()) {
    if (e.name == name) return e;
  }
  ADD_FAILURE() << "no evaluator " << name;
  // Static, so the returned reference stays valid after the function returns; a local object would
  // leave the caller holding a dangling reference.
  static const series::Evaluator none{};
  return none;
}

// Walks the catalogue and kRows side by side. For each evaluator it checks the name, power,
// variable letter, term count, and the first and last terms. It also keeps a running total of all
// terms.
TEST(SeriesTables, CountsFirstAndLastTermsOfEverySeries) {
  const auto catalogue = Catalogue();
  // Fatal on a size mismatch. Without it, the loop would read catalogue[i] past its end whenever
  // the catalogue is shorter than kRows.
  ASSERT_EQ(catalogue.size(), std::size(kRows));
  std::size_t total = 0;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const CheckRow &row = kRows[i];
    const auto &e = catalogue[i];
    // Attaches the row name to every failure raised in this iteration, including those from
    // ExpectTerm.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(e.name, row.name);
    EXPECT_EQ(e.power, row.power);
    const std::string name = row.name;
    // The search starts at index 1, skipping the planet's capital initial, so the first L, B or R
    // found is the variable letter. For example, in "MarsR0Part2" it finds 'R' at index 4. The
    // lowercase letters in "Part" cannot match.
    EXPECT_EQ(e.variable, name[name.find_first_of("LBR", 1)]);  // the capital after the planet
    // Fatal here, so front() and back() below are never called on a vector whose size differs from
    // the row. That includes an empty vector where the row expects terms.
    ASSERT_EQ(e.terms.size(), static_cast<std::size_t>(row.count));
    total += e.terms.size();
    // Zero-count rows hold only {} placeholders, and front() on their empty vectors is undefined,
    // so they stop after the size check.
    if (row.count == 0) continue;
    ExpectTerm(e.terms.front(), row.first, "first term");
    ExpectTerm(e.terms.back(), row.last, "last term");
  }
  // The sizes were asserted equal to the row counts, so this total effectively pins the sum of the
  // count column as well.
  EXPECT_EQ(total, 1720u);
}

// Within a series the amplitudes decrease, except where the abridged lists
// keep two nearly equal amplitudes the other way round (Mars L0 and R0) or
// two equal ones (Mars L1). Every A is positive, every phase in [0, 2 pi),
// every frequency zero or positive.
TEST(SeriesTables, TermsStandInDecreasingAmplitude) {
  // Series with no terms run no iterations, so the Part rows and empty B or R series pass
  // trivially.
  for (const auto &e : Catalogue()) {
    SCOPED_TRACE(std::string(e.name));
    for (std::size_t i = 0; i < e.terms.size(); ++i) {
      const Term &t = e.terms[i];
      EXPECT_GT(t.A, 0.0);
      EXPECT_GE(t.B, 0.0);
      // Phase must lie in [0, 2 pi). The bound is numtext::kPi, not the kPi11 literal used for
      // exact matches.
      EXPECT_LT(t.B, 2 * numtext::kPi);
      EXPECT_GE(t.C, 0.0);
      if (i == 0) continue;
      // Term i is compared with term i - 1, whose 1-based number is i. For example, i = 46
      // compares term 46 with term 47, the MarsL0 pair listed in the next test.
      const int n = static_cast<int>(i);  // 1-based number of the previous term
      // Exactly three adjacent pairs are exempt from strict decrease. Two rise: MarsL0 46 to 47
      // and MarsR0 39 to 40. One ties: MarsL1 33 to 34. Any other rise or tie fails.
      const bool rises = (e.name == "MarsL0" && n == 46) || (e.name == "MarsR0" && n == 39);
      const bool ties = e.name == "MarsL1" && n == 33;
      if (rises) {
        EXPECT_LT(e.terms[i - 1].A, t.A) << "term " << n;
      } else if (ties) {
        EXPECT_EQ(e.terms[i - 1].A, t.A) << "term " << n;
      } else {
        // Strictly greater, so any other pair of equal amplitudes in a series fails, not only a
        // rising one.
        EXPECT_GT(e.terms[i - 1].A, t.A) << "term " << n;
      }
    }
  }
}

// Inner terms that fix the order: the two Mars pairs kept in increasing
// amplitude and the equal pair of Mars L1.
TEST(SeriesTables, NearlyEqualMarsTermsKeepTheirListedOrder) {
  // A term picked by evaluator name and 1-based position. Its frequency or phase may be kAny, and
  // then ExpectTerm skips it.
  struct Inner {
    const char *name;
    int number;  // 1-based
    Term term;
  };
  // The amplitudes pin the order: 46 is below 47 in MarsL0 and 39 below 40 in MarsR0, and the
  // MarsL1 pair is equal. A resort of these series by amplitude would swap these pairs and fail
  // here.
  const Inner kInner[] = {
      {"MarsL0", 46, {0.00000274028, kAny, 3340.545116397}},
      {"MarsL0", 47, {0.00000274035, kAny, 3340.6797370026}},
      {"MarsR0", 39, {0.00000208333, kAny, 3340.545116397}},
      {"MarsR0", 40, {0.00000208336, kAny, 3340.6797370026}},
      {"MarsL1", 33, {0.00000065089, kAny, kAny}},
      {"MarsL1", 34, {0.00000065089, kAny, kAny}},
  };
  for (const Inner &in : kInner) {
    const auto &e = Find(in.name);
    // Fatal before indexing, so a short series, or the empty evaluator from a failed Find, never
    // reads past the end.
    ASSERT_GE(e.terms.size(), static_cast<std::size_t>(in.number));
    ExpectTerm(e.terms[in.number - 1], in.term,
               std::string(in.name) + " term " + std::to_string(in.number));
  }
}

// Every term of frequency zero of all five planets, by evaluator and 1-based
// number, with its phase (0 or pi); all other terms have a non-zero frequency.
TEST(SeriesTables, TermsOfFrequencyZeroStandWhereListed) {
  // One term whose frequency must be exactly zero. Its phase is either 0 or kPi11. Its amplitude
  // is checked only where given, not kAny.
  struct Constant {
    const char *name;
    int number;
    double phase;
    double amplitude;  // kAny where not listed
  };
  // The Earth, Venus and Mars entries leave the amplitude open; the Jupiter and Saturn entries pin
  // it. Numbers are 1-based positions within the named evaluator.
  const Constant kConstants[] = {
      {"EarthL0", 1, 0, kAny},
      {"EarthL1", 1, 0, kAny},
      {"EarthL2", 1, 0, kAny},
      {"EarthL3", 2, 0, kAny},
      {"EarthL4", 1, kPi11, kAny},
      {"EarthL5", 1, kPi11, kAny},
      {"EarthR0", 1, 0, kAny},
      {"EarthR1", 3, kPi11, kAny},
      {"EarthR2", 3, kPi11, kAny},

      {"VenusL0", 1, 0, kAny},
      {"VenusL1", 1, 0, kAny},
      {"VenusL2", 1, 0, kAny},
      {"VenusL3", 3, 0, kAny},
      {"VenusL4", 1, kPi11, kAny},
      {"VenusL5", 1, kPi11, kAny},
      {"VenusB0", 3, kPi11, kAny},
      {"VenusB1", 3, 0, kAny},
      {"VenusB2", 2, 0, kAny},
      {"VenusB3", 2, kPi11, kAny},
      {"VenusR0", 1, 0, kAny},
      {"VenusR1", 3, kPi11, kAny},
      {"VenusR2", 3, 0, kAny},

      {"MarsL0", 1, 0, kAny},
      {"MarsL1", 1, 0, kAny},
      {"MarsL2", 2, 0, kAny},
      {"MarsL3", 5, 0, kAny},
      {"MarsL4", 1, kPi11, kAny},
      {"MarsL5", 1, kPi11, kAny},
      {"MarsB0", 3, 0, kAny},
      {"MarsB1", 2, kPi11, kAny},
      {"MarsB2", 2, kPi11, kAny},
      {"MarsB3", 2, 0, kAny},
      {"MarsB4", 1, 0, kAny},
      {"MarsR0", 1, 0, kAny},
      {"MarsR1", 3, 0, kAny},
      {"MarsR2", 5, kPi11, kAny},
      {"MarsR3", 5, kPi11, kAny},

      {"JupiterL0", 1, 0, 0.59954691495},
      {"JupiterL1", 1, 0, 529.93480757497},
      {"JupiterL2", 2, 0, 0.0003896555},
      {"JupiterL3", 8, 0, 0.00000044378},
      {"JupiterL4", 2, kPi11, 0.00000114019},
      {"JupiterL5", 5, kPi11, 0.00000000845},
      {"JupiterB0", 2, 0, 0.00110090358},
      {"JupiterB1", 5, kPi11, 0.00001694232},
      {"JupiterB2", 2, kPi11, 0.00000813244},
      {"JupiterB3", 9, kPi11, 0.00000002798},
      {"JupiterB4", 4, 0, 0.00000003422},
      {"JupiterR0", 1, 0, 5.20887429471},
      {"JupiterR1", 4, 0, 0.00041390257},
      {"JupiterR2", 8, kPi11, 0.0000049792},
      {"JupiterR3", 7, kPi11, 0.00000089729},

      {"SaturnL0", 1, 0, 0.87401354029},
      {"SaturnL1", 1, 0, 213.54295595986},
      {"SaturnL2", 3, 0, 0.00090592251},
      {"SaturnL3", 36, kPi11, 0.00000003701},
      {"SaturnL4", 5, kPi11, 0.00000113953},
      {"SaturnL5", 12, kPi11, 0.00000001007},
      {"SaturnB0", 3, 0, 0.00084745939},
      {"SaturnB1", 2, kPi11, 0.00049478641},
      {"SaturnB2", 4, 0, 0.00001346067},
      {"SaturnB3", 3, 0, 0.00000398051},
      {"SaturnB4", 4, kPi11, 0.00000011844},
      {"SaturnR0", 1, 0, 9.55758135801},
      {"SaturnR1", 5, kPi11, 0.0018626154},
      {"SaturnR2", 11, 0, 0.00002326801},
      {"SaturnR3", 11, 0, 0.00000393174},
      {"SaturnR4", 19, kPi11, 0.00000009552},
  };
  // The (name, number) pairs that are exempt from the non-zero checks in the second loop. It is
  // filled while the list is checked, so it is complete before that loop starts.
  std::set<std::pair<std::string, int>> listed;
  for (const Constant &c : kConstants) {
    listed.insert({c.name, c.number});
    const auto &e = Find(c.name);
    ASSERT_GE(e.terms.size(), static_cast<std::size_t>(c.number)) << c.name;
    const Term &t = e.terms[c.number - 1];
    // Exact zero, so even a tiny stored frequency fails. The phase check that follows is exact as
    // well, against 0 or kPi11.
    EXPECT_EQ(t.C, 0.0) << c.name << " term " << c.number;
    EXPECT_EQ(t.B, c.phase) << c.name << " term " << c.number;
    if (!std::isnan(c.amplitude)) {
      EXPECT_EQ(t.A, c.amplitude) << c.name << " term " << c.number;
    }
  }
  // Every term not in the list must have a non-zero frequency and a non-zero phase. So a new
  // constant term, or a periodic term with phase exactly 0, fails here until it is listed.
  for (const auto &e : Catalogue()) {
    for (std::size_t i = 0; i < e.terms.size(); ++i) {
      // The key is built as a pair of string and 1-based number so that it matches the entries
      // inserted from kConstants.
      if (listed.count({std::string(e.name), static_cast<int>(i) + 1})) continue;
      EXPECT_NE(e.terms[i].C, 0.0) << e.name << " term " << i + 1;
      EXPECT_NE(e.terms[i].B, 0.0) << e.name << " term " << i + 1;
    }
  }
}

}  // namespace
