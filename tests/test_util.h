// Test helpers: build values from short texts and print them back in the listing's own form,
// so that a failing comparison reads like console output.
#ifndef DEKOMPVIZ_TESTS_TEST_UTIL_H_
#define DEKOMPVIZ_TESTS_TEST_UTIL_H_

#include <sstream>
#include <string>
#include <string_view>

#include "input_reader.h"
#include "listing.h"
#include "types.h"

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

#endif  // DEKOMPVIZ_TESTS_TEST_UTIL_H_
