// strong_parts: one frame per name on an explicit stack; a frame walks the entries of its name's
// occurrences and, inside each, the names of the right side.
#include "core/strong_parts.h"

#include <algorithm>

namespace dekompviz {

// Gives each name a number when it is first met and keeps in low the smallest number it is known
// to lead back to among names not yet assigned a part. A name whose low is still its own number
// completes a part, which is popped off stack. largestPart then counts the names per part number.
std::vector<std::uint32_t> stronglyConnectedComponents(const ClosureDeps& L) {
  constexpr std::uint32_t kUnseen = UINT32_MAX;
  const std::uint32_t n = L.n;
  std::vector<std::uint32_t> index(n, kUnseen), low(n, 0), component(n, kUnseen);
  std::vector<std::uint32_t> stack;
  struct Frame {
    std::uint32_t v;
    std::uint32_t e;  // position in elofordul[v]
    std::uint32_t b;  // position in jobb of that dependency
  };
  std::vector<Frame> calls;
  std::uint32_t next_index = 0;
  std::uint32_t components = 0;

  for (std::uint32_t root = 0; root < n; ++root) {
    if (index[root] != kUnseen) continue;
    calls.push_back({root, 0, 0});
    index[root] = low[root] = next_index++;
    stack.push_back(root);
    while (!calls.empty()) {
      Frame& f = calls.back();
      const auto occurs = L.elofordul[f.v];
      std::uint32_t w = kUnseen;
      while (f.e < occurs.size()) {
        const std::uint32_t e = occurs[f.e];
        const auto right = L.jobb[e];
        // Only a left side of exactly one name gives edges; other entries are passed over whole.
        if (L.bal[e].size() != 1 || f.b >= right.size()) {
          ++f.e;
          f.b = 0;
          continue;
        }
        // b advances before w is visited, so the frame resumes at the following name.
        const std::uint32_t p = L.jobb.start[e] + f.b++;
        if (!L.off.empty() && L.off[p] != 0) continue;
        w = right[p - L.jobb.start[e]];
        break;
      }
      if (w != kUnseen) {
        if (index[w] == kUnseen) {
          index[w] = low[w] = next_index++;
          stack.push_back(w);
          // This push may reallocate calls and leave f dangling, so nothing may use f before the
          // loop fetches it again.
          calls.push_back({w, 0, 0});
        } else if (component[w] == kUnseen) {
          // Names already given a part are ignored: they cannot lead back to v.
          low[f.v] = std::min(low[f.v], index[w]);
        }
        continue;
      }
      const std::uint32_t v = f.v;
      calls.pop_back();
      if (!calls.empty()) low[calls.back().v] = std::min(low[calls.back().v], low[v]);
      if (low[v] == index[v]) {
        std::uint32_t x;
        do {
          x = stack.back();
          stack.pop_back();
          component[x] = components;
        } while (x != v);
        ++components;
      }
    }
  }
  return component;
}

std::vector<AttrId> largestPart(const std::vector<std::uint32_t>& part) {
  std::vector<std::uint32_t> sizes;
  for (const std::uint32_t c : part) {
    // For part = {1, 0, 1}, sizes ends as {1, 2} and the result is names 0 and 2.
    if (c >= sizes.size()) sizes.resize(c + 1, 0);
    ++sizes[c];
  }
  std::vector<AttrId> names;
  if (sizes.empty()) return names;
  const auto largest =
      static_cast<std::uint32_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
  if (sizes[largest] < 2) return names;
  for (AttrId a = 0; a < part.size(); ++a) {
    if (part[a] == largest) names.push_back(a);
  }
  return names;
}

}  // namespace dekompviz
