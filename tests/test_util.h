// Test helpers: build values from short texts and print them back in the listing's own form,
// so that a failing comparison reads like console output.
#ifndef DEKOMPVIZ_TESTS_TEST_UTIL_H_
#define DEKOMPVIZ_TESTS_TEST_UTIL_H_

#include <sstream>
#include <string>
#include <string_view>

#include "core/compact_input.h"
#include "core/input_reader.h"
#include "core/listing.h"
#include "core/types.h"

namespace dekompviz {

inline std::string dump(const AttributumSetT& s) {
  std::ostringstream out;
  kiirAttributumSet(out, s);
  return out.str();
}

inline std::string dump(const FuggosegT& f) { return dump(f.left) + " -> " + dump(f.right); }

// One dependency per element, separated by "; ", in traversal order.
inline std::string dump(const FuggosegSetT& F) {
  std::string result;
  for (const FuggosegT& f : F) result += (result.empty() ? "" : "; ") + dump(f);
  return result;
}

// "A, B" -> {A, B}
inline AttributumSetT attrs(std::string_view text) {
  return readAttributumSet(std::string(text) + ",");
}

// "A -> B; B -> C" -> a list that traverses as written: the first dependency is the newest.
inline FuggosegSetT deps(std::string_view text) {
  FuggosegSetT F;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    F.push_back(readFuggoseg(text.substr(start, end - start)));
    start = end + 1;
  }
  return F;
}

// "A, B | B, C" -> [{A, B}, {B, C}]; "" -> no components; "|" -> two empty ones.
inline VagasokT vagasok(std::string_view text) {
  VagasokT v;
  if (text.empty()) return v;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('|', start);
    v.push_back(attrs(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return v;
}

// A decomposition and its dependency list.
struct TestInput {
  VagasokT v;
  FuggosegSetT F;
};

// The chain A0 -> A1 -> ... -> An over the components {Ai, Ai+1}, the component of link missing
// left out (none when missing < 0), optionally closed into a cycle by An -> A0 and {An, A0},
// and A0 -> An, derived across the whole path, first in the list. With padding k > 0, one more
// dependency P1, ..., Pk -> Q held whole by a component of its own: k + 1 more names (masks
// widen with the number of names) at little cost to the plain closure.
inline TestInput chainInput(int n, bool cycle, int missing, int padding = 0) {
  const auto nev = [](const char* prefix, int i) { return prefix + std::to_string(i); };
  TestInput in;
  for (int i = 0; i < n; ++i) {
    in.F.push_back(FuggosegT{{nev("A", i)}, {nev("A", i + 1)}});
    if (i != missing) in.v.push_back({nev("A", i), nev("A", i + 1)});
  }
  if (cycle) {
    in.F.push_back(FuggosegT{{nev("A", n)}, {nev("A", 0)}});
    in.v.push_back({nev("A", n), nev("A", 0)});
  }
  in.F.push_front(FuggosegT{{nev("A", 0)}, {nev("A", n)}});
  if (padding > 0) {
    FuggosegT p{{}, {"Q"}};
    for (int i = 1; i <= padding; ++i) p.left.insert(nev("P", i));
    in.v.push_back(unio(p.left, p.right));
    in.F.push_back(std::move(p));
  }
  return in;
}

// The compact form of v and F as a file gives it, with the names interned in another order
// than the sets give them (dependencies first, the last line first) and every list in
// descending order of names: the chase must not depend on either.
inline CompactInput compactOf(const VagasokT& v, const FuggosegSetT& F) {
  CompactInput in;
  const auto list = [&](IdLists& lists, const AttributumSetT& names) {
    for (auto it = names.rbegin(); it != names.rend(); ++it)
      lists.ids.push_back(in.nevek.intern(*it));
    lists.endList();
  };
  for (const FuggosegT& f : F) {  // newest first: the last line first
    for (const std::string& a : f.right) in.nevek.intern(a);
    for (const std::string& a : f.left) in.nevek.intern(a);
  }
  for (auto it = F.rbegin(); it != F.rend(); ++it) {  // the lists in file order
    list(in.bal, it->left);
    list(in.jobb, it->right);
  }
  for (const AttributumSetT& R : v) list(in.vagasok, R);
  return in;
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_TEST_UTIL_H_
