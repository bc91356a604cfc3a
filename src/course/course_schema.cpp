// course_schema: interning and the set helpers.
#include "course/course_schema.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <string_view>

namespace dekompviz {

namespace {

// Every name in s must occur in nevek, as the lower_bound result is used without a check.
IdSetT idsFor(const std::vector<std::string>& nevek, const AttributumSetT& s) {
  IdSetT ids;
  ids.reserve(s.size());
  for (const std::string& name : s) {
    ids.push_back(
        static_cast<AttrId>(std::lower_bound(nevek.begin(), nevek.end(), name) - nevek.begin()));
  }
  return ids;  // s ascends by name, so ids ascend
}

}  // namespace

// The views in all point into the caller's strings, so nothing is copied until the sorted,
// distinct names are assigned to S.nevek. The names must be complete before idsFor runs, since ids
// are positions in that list.
SemaT semaKeszit(const VagasokT& vagasok, const FuggosegSetT& F) {
  SemaT S;
  std::vector<std::string_view> all;
  for (const AttributumSetT& v : vagasok) all.insert(all.end(), v.begin(), v.end());
  for (const FuggosegT& f : F) {
    all.insert(all.end(), f.left.begin(), f.left.end());
    all.insert(all.end(), f.right.begin(), f.right.end());
  }
  // string_view compares bytes as unsigned char through char_traits<char>, as std::string does.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  S.nevek.assign(all.begin(), all.end());
  S.n = static_cast<std::uint32_t>(S.nevek.size());
  // Rounds up: 64 names need one word, 65 need two, and an empty schema none.
  S.W = (S.n + 63) / 64;
  for (const AttributumSetT& v : vagasok) S.vagasok.push_back(idsFor(S.nevek, v));
  S.F.reserve(F.size());
  // F holds the newest dependency first, so walking it backwards restores file order.
  for (auto it = F.rbegin(); it != F.rend(); ++it) {
    S.F.push_back({idsFor(S.nevek, it->left), idsFor(S.nevek, it->right)});
  }
  return S;
}

// lower_bound may stop at a larger name, hence the equality test.
std::optional<AttrId> idOf(const SemaT& S, const std::string& name) {
  const auto it = std::lower_bound(S.nevek.begin(), S.nevek.end(), name);
  if (it == S.nevek.end() || *it != name) return std::nullopt;
  return static_cast<AttrId>(it - S.nevek.begin());
}

// The end() hint suits ascending ids, whose names arrive in set order.
AttributumSetT nevekOf(const SemaT& S, const IdSetT& ids) {
  AttributumSetT s;
  for (const AttrId a : ids) s.insert(s.end(), S.nevek[a]);
  return s;
}

// Size decides first, so {5} comes before {0,1}; equal sizes compare id by id.
bool halmazKisebb(const IdSetT& a, const IdSetT& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

bool fdKisebb(const FdT& a, const FdT& b) {
  if (a.X != b.X) return halmazKisebb(a.X, b.X);
  return halmazKisebb(a.Y, b.Y);
}

BitSetT bitsOf(const IdSetT& ids, std::uint32_t W) {
  BitSetT b(W, 0);
  for (const AttrId a : ids) bitBe(b, a);
  return b;
}

// Each round clears the lowest set bit, so ids come out ascending. Bits 1 and 3 of word 1 give 65
// and 67.
IdSetT idsOf(const BitSetT& b) {
  IdSetT ids;
  for (size_t w = 0; w < b.size(); ++w) {
    for (std::uint64_t word = b[w]; word != 0; word &= word - 1) {
      ids.push_back(static_cast<AttrId>(w * 64 + std::countr_zero(word)));
    }
  }
  return ids;
}

// b needs at least as many words as a. An empty a lies within any b.
bool bitResze(const BitSetT& a, const BitSetT& b) {
  for (size_t w = 0; w < a.size(); ++w) {
    if ((a[w] & ~b[w]) != 0) return false;
  }
  return true;
}

std::uint32_t bitMeret(const BitSetT& b) {
  std::uint32_t c = 0;
  for (const std::uint64_t w : b) c += static_cast<std::uint32_t>(std::popcount(w));
  return c;
}

// Like the two functions below, needs both inputs ascending; the result is ascending too, without
// duplicates.
IdSetT idUnio(const IdSetT& a, const IdSetT& b) {
  IdSetT c;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(c));
  return c;
}

IdSetT idKulonbseg(const IdSetT& a, const IdSetT& b) {
  IdSetT c;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(c));
  return c;
}

bool idResze(const IdSetT& a, const IdSetT& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

}  // namespace dekompviz
