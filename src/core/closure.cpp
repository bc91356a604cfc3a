// closure: the counter-per-dependency closure. The trap of the textbook version, a dependency
// firing against the set as it stood when a sweep began, does not arise here: a dependency
// fires as soon as the last name of its left side joins, which reaches the same fixpoint.
// Preparing a list (prepareClosure) is linear in its size: equal left sides are found through a
// hash table of group numbers, and both indexes are built by counting sort.
#include "core/closure.h"

#include <algorithm>
#include <cassert>
#include <optional>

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

void join(ClosureWork& work, AttrId a, const ClosureBase* base = nullptr) {
  if (base != nullptr && work.based && base->holds[a] != 0) return;
  if (!work.joined.mark(a)) return;
  work.result.push_back(a);
  work.wanted.reach(a);
  if (work.leads.marked(a)) work.led = true;
  if (base != nullptr && !work.based && base->reachers[a] != 0) work.rebase = true;
}

// The closure holds the base's set B from now on: B's names leave the result (so that result
// and B stay apart), those of the target and the leads count as joined, and the counters start
// again from B's, to be counted down by what is left of the result.
void rebase(ClosureWork& work, const ClosureCall& call, const ClosureBase& B) {
  work.based = true;
  work.rebase = false;
  for (const AttrId t : call.target) {
    if (B.holds[t] != 0) work.wanted.reach(t);
  }
  for (const AttrId b : call.leads) {
    if (B.holds[b] != 0) work.led = true;
  }
  std::erase_if(work.result, [&](AttrId a) { return B.holds[a] != 0; });
  work.counting.nextRound();
}

}  // namespace

ClosureDeps prepareClosure(const IdLists& bal, const IdLists& jobb, std::uint32_t n,
                           ClosureList list) {
  assert(bal.size() == jobb.size());
  assert(std::all_of(bal.ids.begin(), bal.ids.end(), [n](AttrId a) { return a < n; }));
  assert(std::all_of(jobb.ids.begin(), jobb.ids.end(), [n](AttrId a) { return a < n; }));
  ClosureDeps L;
  L.n = n;
  L.list = list;
  if (list == ClosureList::kAsGiven) {
    L.bal = bal;
    L.jobb = jobb;
    L.elofordul = invertLists(L.bal, n);
    for (std::uint32_t e = 0; e < L.bal.size(); ++e) {
      if (L.bal[e].empty()) L.empty_left.push_back(e);
    }
    L.off.assign(L.jobb.ids.size(), 0);
    return L;
  }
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

void switchOff(ClosureDeps& L, std::uint32_t e, AttrId b) {
  assert(L.list == ClosureList::kAsGiven);
  const auto right = L.jobb[e];
  const auto it = std::lower_bound(right.begin(), right.end(), b);
  assert(it != right.end() && *it == b);
  L.off[L.jobb.start[e] + static_cast<size_t>(it - right.begin())] = 1;
}

namespace {

// Fires entry e: the names of its right side that are on and not skipped join. Records a step
// when a trace is asked for and a name joined.
void fire(const ClosureDeps& L, ClosureWork& work, const ClosureCall& call, std::uint32_t e) {
  if (e >= call.skip_first && e < call.skip_last) return;
  const size_t before = work.result.size();
  const std::uint32_t first = L.jobb.start[e];
  for (std::uint32_t p = first; p < L.jobb.start[e + 1]; ++p) {
    if (p == call.skip_right || (!L.off.empty() && L.off[p] != 0)) continue;
    const size_t joined = work.result.size();
    join(work, L.jobb.ids[p], call.base);
    if (call.joined_through != nullptr && work.result.size() > joined) {
      (*call.joined_through)[L.jobb.ids[p]] = p;
    }
  }
  if (call.trace != nullptr && work.result.size() > before) {
    call.trace->push_back(
        {e, std::vector<AttrId>(work.result.begin() + static_cast<std::ptrdiff_t>(before),
                                work.result.end())});
  }
}

// Counts a of X into the entries whose left side holds it; true for each that it completes. An
// entry's count starts from from_base, the base's counters, when given, else from its left side.
template <typename OnComplete>
void countLeftNames(const ClosureDeps& L, ClosureWork& work,
                    const std::vector<std::uint32_t>* from_base, AttrId a, OnComplete complete) {
  for (const AttrId e : L.elofordul[a]) {
    if (work.counting.mark(e)) {
      work.missing[e] =
          from_base != nullptr ? (*from_base)[e] : static_cast<std::uint32_t>(L.bal[e].size());
    }
    if (--work.missing[e] == 0) complete(e);
  }
}

}  // namespace

ClosureEnd counterClosure(const ClosureDeps& L, ClosureWork& work, std::span<const AttrId> X,
                          const ClosureCall& call) {
  assert(call.trace == nullptr || L.list == ClosureList::kAsGiven);
  assert(call.base == nullptr || (call.trace == nullptr && call.skip_first == call.skip_last &&
                                  call.skip_right == kNoPosition));
  if (work.joined.size() != L.n || work.missing.size() != L.bal.size()) {
    work.joined.reset(L.n);
    work.leads.reset(L.n);
    work.wanted.reset(L.n);
    work.counting.reset(L.bal.size());
    work.missing.assign(L.bal.size(), 0);
  }
  work.joined.nextRound();
  work.counting.nextRound();
  work.wanted.start(call.target);
  work.leads.nextRound();
  for (const AttrId a : call.leads) work.leads.mark(a);
  work.led = false;
  work.based = false;
  work.rebase = false;
  work.result.clear();
  work.spent = 0;
  // Once work.based, the names of the base count as joined; the base's counters serve once
  // work.based too (null before).
  const size_t base_size = call.base != nullptr ? call.base->size : 0;
  const std::vector<std::uint32_t>* base_missing =
      call.base != nullptr ? &call.base->missing : nullptr;
  // How the computation ends now, if it does.
  const auto end = [&]() -> std::optional<ClosureEnd> {
    if (!call.target.empty() && (work.wanted.left() == 0 || work.led)) return ClosureEnd::kTarget;
    // With every name in, nothing can join: the rest of the list need not be looked at.
    if (work.result.size() + (work.based ? base_size : 0) == L.n) return ClosureEnd::kWhole;
    return std::nullopt;
  };
  for (const AttrId a : L.C0) join(work, a, call.base);
  for (const AttrId a : X) join(work, a, call.base);
  if (const auto e = end()) return *e;
  for (const std::uint32_t e : L.empty_left) {
    fire(L, work, call, e);
    if (const auto ended = end()) return *ended;
  }
  // result doubles as the queue: names before i have decremented their counters. A trace
  // fires the entries whose left side X holds first, in list order, as the textbook's first
  // sweep does, and goes on breadth first from the names they added.
  size_t i = 0;
  if (call.trace != nullptr) {
    work.first.clear();
    for (const AttrId a : X) {
      countLeftNames(L, work, nullptr, a, [&](std::uint32_t e) { work.first.push_back(e); });
    }
    std::sort(work.first.begin(), work.first.end());
    for (const std::uint32_t e : work.first) {
      fire(L, work, call, e);
      if (const auto ended = end()) return *ended;
    }
    i = X.size();
  }
  size_t budget = call.budget;
  while (i < work.result.size()) {
    if (work.rebase && call.base != nullptr) {
      rebase(work, call, *call.base);
      if (const auto ended = end()) return *ended;
      i = 0;
      continue;
    }
    const auto occurs = L.elofordul[work.result[i]];
    if (occurs.size() > budget) return ClosureEnd::kBudget;
    budget -= occurs.size();
    work.spent = call.budget - budget;
    std::optional<ClosureEnd> ended;
    countLeftNames(L, work, work.based ? base_missing : nullptr, work.result[i],
                   [&](std::uint32_t e) {
                     if (ended) return;
                     fire(L, work, call, e);
                     ended = end();
                   });
    if (ended) return *ended;
    ++i;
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
