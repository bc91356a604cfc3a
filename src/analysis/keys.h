// keys: the candidate keys of a schema under a dependency list, by the algorithm of Lucchesi
// and Osborn, and the prime attributes.
//
// By definition (tests/reference/course_reference.cpp) a key is a minimal K within R with
// K+ containing R, found there by trying every subset. Lucchesi and Osborn instead start from
// one key (the names on no right side, grown until their closure is R, then shrunk name by name
// while it stays a superkey) and, for every key K found and every dependency X -> Y, shrink
// X u (K - Y) to a new key unless it already contains a known one. Every key is reached this
// way, and no subset is ever enumerated.
// Cost: per key found, a look at the sides of every dependency (O(|F|) in all); only a
// dependency whose right side takes a name of the key that its left side does not give back
// makes a candidate set (|R| / 64 words), compared with the keys known so far name by name
// (at most the size of the keys found, and usually one name each); per new key |R| closures.
// Polynomial in the size of the input and of the output. The number of keys itself can be
// exponential (n pairs A_i <-> B_i give 2^n keys), so the search stops after max_kulcs keys and
// says so. Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_KEYS_H_
#define DEKOMPVIZ_ANALYSIS_KEYS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/schema.h"

namespace dekompviz {

struct KulcsokT {
  std::vector<IdSet> kulcsok;  // by size, then by names
  IdSet elsodleges;            // the prime attributes: the union of the keys found
  bool korlatos = false;       // stopped at max_kulcs keys: there are more
};

// The keys of R under F. REQUIRES: every id of F is in R and below n; max_kulcs >= 1.
KulcsokT kulcsokKeres(const IdSet& R, const std::vector<IdFuggosegT>& F, std::uint32_t n,
                      size_t max_kulcs);

// The first key that kulcsokKeres finds. The 3NF synthesis adds it when no component holds a
// key.
IdSet egyKulcs(const IdSet& R, const std::vector<IdFuggosegT>& F, std::uint32_t n);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_KEYS_H_
