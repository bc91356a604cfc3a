// closure: the counter-per-dependency closure. The trap of the textbook version, a dependency
// firing against the set as it stood when a sweep began, does not arise here: a dependency
// fires as soon as the last name of its left side joins, which reaches the same fixpoint.
// Preparing a list (prepareClosure) is linear in its size: equal left sides are found through a
// hash table of group numbers, and both indexes are built by counting sort.
#include "core/closure.h"

#include <algorithm>
#include <cassert>

#include "core/list_table.h"

namespace dekompviz {

namespace {

// Dependencies grouped by equal left side, groups in the order their left sides first appear:
// the members of group g are members[g], in the list's order.
struct LeftSideGroups {
  std::vector<std::uint32_t> first;  // group -> a dependency with that left side
  IdLists members;
};

// A keyed table of left sides (list_table.h) instead of sorting lists of ids.
LeftSideGroups groupLeftSides(const IdLists& bal) {
  LeftSideGroups groups;
  const auto n = static_cast<std::uint32_t>(bal.size());
  std::vector<std::uint32_t> group_of(n);
  ListTable lefts(bal, n);
  for (std::uint32_t d = 0; d < n; ++d) {
    const std::uint32_t first = lefts.add(d);
    if (first == d) {
      group_of[d] = static_cast<std::uint32_t>(groups.first.size());
      groups.first.push_back(d);
    } else {
      group_of[d] = group_of[first];
    }
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> members(n);
  for (std::uint32_t d = 0; d < n; ++d) members[d] = {group_of[d], d};
  groups.members = groupByKey(groups.first.size(), members);
  return groups;
}

void join(ClosureWork& work, AttrId a) {
  if (!work.joined.mark(a)) return;
  work.result.push_back(a);
  work.wanted.reach(a);
}

}  // namespace

ClosureDeps prepareClosure(const IdLists& bal, const IdLists& jobb, std::uint32_t n) {
  assert(bal.size() == jobb.size());
  assert(std::all_of(bal.ids.begin(), bal.ids.end(), [n](AttrId a) { return a < n; }));
  assert(std::all_of(jobb.ids.begin(), jobb.ids.end(), [n](AttrId a) { return a < n; }));
  ClosureDeps L;
  L.n = n;
  const LeftSideGroups groups = groupLeftSides(bal);
  std::vector<AttrId> empty_left_reaches;
  std::vector<AttrId> right;
  for (size_t g = 0; g < groups.first.size(); ++g) {
    const auto X = bal[groups.first[g]];
    right.clear();
    for (const std::uint32_t d : groups.members[g]) {
      for (const AttrId b : jobb[d]) {
        if (!std::binary_search(X.begin(), X.end(), b)) right.push_back(b);
      }
    }
    if (right.empty()) continue;
    std::sort(right.begin(), right.end());
    right.erase(std::unique(right.begin(), right.end()), right.end());
    if (X.empty()) {
      empty_left_reaches = right;
      continue;
    }
    L.bal.ids.insert(L.bal.ids.end(), X.begin(), X.end());
    L.bal.endList();
    L.jobb.ids.insert(L.jobb.ids.end(), right.begin(), right.end());
    L.jobb.endList();
  }
  L.elofordul = invertLists(L.bal, n);

  // The empty left sides fire in every closure: compute what they reach once, here.
  ClosureWork work;
  counterClosure(L, work, empty_left_reaches);
  L.C0 = work.result;
  std::sort(L.C0.begin(), L.C0.end());
  return L;
}

ClosureEnd counterClosure(const ClosureDeps& L, ClosureWork& work, std::span<const AttrId> X,
                          std::span<const AttrId> target, size_t budget) {
  if (work.joined.size() != L.n || work.missing.size() != L.bal.size()) {
    work.joined.reset(L.n);
    work.wanted.reset(L.n);
    work.counting.reset(L.bal.size());
    work.missing.assign(L.bal.size(), 0);
  }
  work.joined.nextRound();
  work.counting.nextRound();
  work.wanted.start(target);
  work.result.clear();
  for (const AttrId a : L.C0) join(work, a);
  for (const AttrId a : X) join(work, a);
  // result doubles as the queue: names before i have decremented their counters.
  for (size_t i = 0; i < work.result.size(); ++i) {
    if (!target.empty() && work.wanted.left() == 0) return ClosureEnd::kTarget;
    const auto occurs = L.elofordul[work.result[i]];
    if (occurs.size() > budget) return ClosureEnd::kBudget;
    budget -= occurs.size();
    for (const AttrId e : occurs) {
      if (work.counting.mark(e)) work.missing[e] = static_cast<std::uint32_t>(L.bal[e].size());
      if (--work.missing[e] == 0) {
        for (const AttrId b : L.jobb[e]) join(work, b);
      }
    }
  }
  return ClosureEnd::kWhole;
}

AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X) {
  // Names of X that F never mentions get no id: they are in the closure and reach nothing.
  const Compiled K = compile(VagasokT{X}, F);
  const ClosureDeps L = prepareClosure(K.bal, K.jobb, static_cast<std::uint32_t>(K.nevek.size()));
  ClosureWork work;
  counterClosure(L, work, K.vagasok[0]);
  std::sort(work.result.begin(), work.result.end());
  return unio(X, decode(K, work.result));
}

}  // namespace dekompviz
