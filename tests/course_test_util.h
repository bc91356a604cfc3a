// course_test_util: what the tests of the course analyses share: a schema read from text, its
// sets and dependencies in the reference's string form and as one string, and random inputs
// from fixed start values.
#ifndef DEKOMPVIZ_TESTS_COURSE_TEST_UTIL_H_
#define DEKOMPVIZ_TESTS_COURSE_TEST_UTIL_H_

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/normal_forms.h"
#include "analysis/schema.h"
#include "core/types.h"
#include "course_ids.h"
#include "kit/course_text.h"
#include "kit/source_file.h"

namespace dekompviz {

using course::bemenetkent;
using course::fuggosegSzoveg;
using course::halmazSzoveg;

// The schema views the names of the input it was read from: every input read here stays.
inline SemaT semaOfText(const std::string& input) {
  static std::vector<std::unique_ptr<ForrasT>> olvasottak;
  olvasottak.push_back(std::make_unique<ForrasT>());
  readSourceBytes(input, *olvasottak.back());
  return semaOf(olvasottak.back()->bemenet);
}

inline IdSet R(const SemaT& sema) { return teljesR(sema); }

inline IdSet ids(const SemaT& sema, const AttributumSetT& nevek) {
  IdSet out;
  for (const std::string& n : nevek) out.push_back(*idOf(sema, n));
  return out;
}

using course_ref::nevesen;

inline FuggosegSetT fNevesen(const SemaT& sema) { return nevesen(sema, sema.F); }

// "A -> B; B -> C" in the text's own form.
inline std::string dump(const SemaT& sema, const std::vector<IdFuggosegT>& G) {
  std::string out;
  for (const IdFuggosegT& f : G) out += (out.empty() ? "" : "; ") + fuggosegSzoveg(sema, f);
  return out;
}

inline std::string dump(const SemaT& sema, const std::vector<IdSet>& v) {
  std::string out;
  for (const IdSet& x : v) out += (out.empty() ? "" : " ") + halmazSzoveg(sema, x);
  return out;
}

inline std::string dump(const std::vector<AttributumSetT>& v) {
  std::vector<AttributumSetT> s = v;
  std::sort(s.begin(), s.end(), [](const AttributumSetT& a, const AttributumSetT& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  std::string out;
  for (const AttributumSetT& x : s) {
    std::string t;
    for (const std::string& n : x) t += (t.empty() ? "" : ", ") + n;
    out += (out.empty() ? "{" : " {") + t + "}";
  }
  return out;
}

// The reference's number for a normal form: 4 BCNF down to 1 1NF.
inline int szintje(NormalFormaT f) {
  return f == NormalFormaT::kBCNF  ? 4
         : f == NormalFormaT::k3NF ? 3
         : f == NormalFormaT::k2NF ? 2
                                   : 1;
}

inline std::vector<AttributumSetT> nevesen(const SemaT& sema, const std::vector<IdSet>& v) {
  std::vector<AttributumSetT> out;
  out.reserve(v.size());
  for (const IdSet& x : v) out.push_back(nevekOf(sema, x));
  return out;
}

// Random inputs of up to 9 single-letter names, from a fixed start value.
struct VeletlenT {
  std::mt19937 rng;
  explicit VeletlenT(unsigned start) : rng(start) {}
  int egesz(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  std::string halmaz(int n, int meret) {
    std::string s;
    for (int i = 0; i < meret; ++i)
      s += std::string(1, static_cast<char>('A' + egesz(0, n - 1))) + ",";
    return s;
  }
  std::string bemenet() {
    const int n = egesz(1, 9);
    std::string s;
    // Often the whole schema as a component: wide components meet every normal form.
    if (egesz(0, 1) == 0) s += halmaz(n, 4 * n) + "\n";
    const int vagasok = egesz(1, 3);
    for (int i = 0; i < vagasok; ++i) s += halmaz(n, egesz(1, n)) + "\n";
    s += "\n";
    const int m = egesz(0, 8);
    for (int i = 0; i < m; ++i) {
      // Rarely an empty left side, which makes everything it reaches part of no key.
      s += halmaz(n, egesz(0, 9) == 0 ? 0 : egesz(1, 3)) + " -> " + halmaz(n, egesz(1, 2)) + "\n";
    }
    return s;
  }
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_COURSE_TEST_UTIL_H_
