// course_schema: the input of dekompviz-course with every attribute name interned once, and the
// bit sets the analyses compute with.
//
// The schema R is the union of the components and of every name a dependency mentions; F is the
// file's dependency list, in file order. Ids are 0 .. n-1 in ascending name order (unsigned
// bytes, as AttributumSetT sorts), so an ascending id list prints as an ascending name list and
// every order the analyses define by ids is the order by names.
// Cost: interning sorts the names once (n log n comparisons); no hash table sees a name, so no
// choice of names can make it slow. Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_COURSE_COURSE_SCHEMA_H_
#define DEKOMPVIZ_COURSE_COURSE_SCHEMA_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/compiled.h"
#include "core/types.h"

namespace dekompviz {

using IdSetT = std::vector<AttrId>;          // ascending ids
using BitSetT = std::vector<std::uint64_t>;  // bit a of word a / 64: attribute a

// One dependency X -> Y over ids, both sides ascending.
struct FdT {
  IdSetT X;
  IdSetT Y;

  bool operator==(const FdT&) const = default;
};

struct SemaT {
  std::vector<std::string> nevek;  // id -> name; ascending
  std::vector<IdSetT> vagasok;     // the components, in file order
  std::vector<FdT> F;              // the dependencies, in file order
  std::uint32_t n = 0;             // |R|
  std::uint32_t W = 0;             // words of a BitSetT over R
};

// Interns vagasok and F (newest first, as read_input fills it: the result is in file order).
SemaT semaKeszit(const VagasokT& vagasok, const FuggosegSetT& F);

// The id of name, or none when name is not in R.
std::optional<AttrId> idOf(const SemaT& S, const std::string& name);

// Names of an id set, for the library's own set type and for messages.
AttributumSetT nevekOf(const SemaT& S, const IdSetT& ids);

// The order every list of dependencies is printed in: by left side (fewer attributes first,
// then by names), then by right side the same way.
bool fdKisebb(const FdT& a, const FdT& b);
// Sets by size, then by names: the order of keys and of components of a synthesis.
bool halmazKisebb(const IdSetT& a, const IdSetT& b);

// Bit set helpers. Every set of one schema has S.W words.
BitSetT bitsOf(const IdSetT& ids, std::uint32_t W);
IdSetT idsOf(const BitSetT& b);
inline bool bitBenne(const BitSetT& b, AttrId a) { return (b[a >> 6] >> (a & 63)) & 1U; }
inline void bitBe(BitSetT& b, AttrId a) { b[a >> 6] |= std::uint64_t{1} << (a & 63); }
inline void bitKi(BitSetT& b, AttrId a) { b[a >> 6] &= ~(std::uint64_t{1} << (a & 63)); }
bool bitResze(const BitSetT& a, const BitSetT& b);  // a within b
std::uint32_t bitMeret(const BitSetT& b);

// Ascending id set operations.
IdSetT idUnio(const IdSetT& a, const IdSetT& b);
IdSetT idKulonbseg(const IdSetT& a, const IdSetT& b);  // a minus b
bool idResze(const IdSetT& a, const IdSetT& b);        // a within b

}  // namespace dekompviz

#endif  // DEKOMPVIZ_COURSE_COURSE_SCHEMA_H_
