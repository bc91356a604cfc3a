// preservation: the dependency-preservation test. For one dependency X -> Y the textbook loop is
//
//   Z := X
//   repeat
//     W := Z
//     for each component R of the decomposition:
//       Z := Z u ((Z n R)+ n R)            (+ is the closure under F)
//   until Z == W
//   X -> Y is preserved iff Y is within Z
//
// and F is preserved iff every dependency of F is. tests/reference/literal.cpp (literal::novel,
// literal::megoriz) is this loop written out over string sets, and the tests check this file
// against it. Here the loop runs on the compiled form (compiled.h), with shortcuts that each
// give the loop's own answer for the step they replace:
//  1. "Y within Z" when Y is within X: Z starts as X; nothing to compute (trivial). Decided
//     first, so A, B -> A, B is trivial even where a component holds A and B.
//  2. "for each R" when one component R holds X and Y: the first step on R adds (X)+ n R,
//     which holds Y. A dependency found by a decomposition's own synthesis is always so: its
//     component equals X and all the right sides of X, which one lookup of that union finds
//     for the whole left side (list_table.h); other dependencies search with component_index.
//  3. "Y within Z" for a name b of Y \ X that can never join Z: a step on R adds b only from
//     Z n R within R \ {b}, and a closure grows with its start set, so when no component R
//     holding b has b in (R \ {b})+, b stays out; a name that no component holds is the plain
//     case. The dependency is lost without growing Z, which for a lost one would run to the
//     fixpoint across every component.
//  4. "Z := X" for each dependency: dependencies with the same left side share one Z (a
//     group), since Z depends on X alone; the growth stops once every right side lies in Z.
//  5. "repeat ... for each R": a work list of components instead of passes. A step on R depends
//     only on Z n R, so R is visited again only when Z gained a name in R. Every order of
//     steps reaches the least fixpoint that the passes reach.
//  6. "(Z n R)+" with Z n R empty: the closure of the empty set is computed once; of the
//     components that X does not meet, only those that hold some of it are visited.
//  7. "(Z n R)+ n R": closure_engine, with its caches, stopping once all of R is reached.
//  8. The order of the steps: a step's closure gets a budget, and one that runs out waits
//     until the cheaper steps are done (grow). Every order reaches the same fixpoint.
//  9. "Z := X" once more: Z({a}) lies within every Z that a joins, so the targets of a
//     finished group with left side {a} come with a. megoriz only counts them as reached;
//     megorizReszletesen adds the right sides of the group's dependencies to Z as steps of
//     their own that name the dependency reused, so that an explanation refers to a
//     derivation it prints once instead of printing it again for every Z that meets a.
// 10. "repeat ... until Z == W", record only: once a group with left side {a} has grown to its
//     fixpoint Z({a}) (a dependency of it is lost), a Z that meets a and lies within Z({a})
//     is Z({a}); a lost dependency then takes that Z in one step that names the dependency,
//     where walking the components again to their fixpoint is the costliest part of an
//     explanation with many lost dependencies.
// megoriz and megorizReszletesen run the same classification (1-3), the same growth of Z (4-8)
// and the same order of groups for 9, so they agree by construction; megoriz stops at the first
// lost dependency.
// Cost, for a file of n bytes: reading, grouping and the lookup of shortcut 2 are linear
// (keyed tables, list_table.h). A dependency that no whole left side settles searches the
// components of its rarest name (component_index.h): in the worst case components x |X u Y|
// for each one. Each step costs one closure, at most the merged dependency list (O(n)), plus
// the names it adds times the components that hold them; the number of steps per group is at
// most the number of components, so a decomposition whose groups each walk the whole of a
// long path of components costs groups x components closures. Shortcuts 8 and 9 make the
// shapes known to do that linear: a chain held backwards (a step towards the earlier names
// never finishes its closure), and groups along a path of more than a thousand names (each Z
// stops at the first name whose group is done). The caches are bounded by a multiple of the
// input.
#include "core/preservation.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "core/closure_engine.h"
#include "core/compiled.h"
#include "core/component_index.h"
#include "core/list_table.h"
#include "core/preservation_testing.h"
#include "core/progress.h"
#include "core/round_stamps.h"

namespace dekompviz {

namespace {

enum class Kind : std::uint8_t { kTrivial, kInside, kLost, kNeedsZ };

// Dependencies that need Z, by left side (shortcut 4).
struct Group {
  std::uint32_t first;                 // a dependency with this left side
  std::vector<AttrId> targets;         // the group's right sides minus X, repeats kept
  std::vector<std::uint32_t> members;  // its dependencies
};

struct Classification {
  std::vector<Kind> kind;            // per dependency
  std::vector<std::uint32_t> where;  // kInside: the component; kLost, kNeedsZ: the group
  std::vector<Group> groups;
};

bool within(std::span<const AttrId> a, std::span<const AttrId> b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// Shortcuts 1, 2 and the plain case of 3, and the groups of 4. A lost dependency still joins
// a group: its details need Z. With stop_at_lost, returns false at the first lost one.
// Shortcut 2 is tried first for a whole left side: when one component equals X and all the
// right sides of X together, as in a decomposition found by synthesis, every dependency of X
// holds inside it at the cost of one lookup. Otherwise each dependency searches on its own
// (component_index.h).
bool classify(const Compiled& K, bool stop_at_lost, Classification& c) {
  const auto n = static_cast<std::uint32_t>(K.bal.size());
  c.kind.assign(n, Kind::kNeedsZ);
  c.where.assign(n, 0);
  // Shortcut 1, and the other dependencies by left side: by_left lists them left side after
  // left side, in order of first appearance, each left side's in traversal order.
  ListTable lefts(K.bal, n);
  std::vector<std::uint32_t> left_of(n, ListTable::kNone);  // first dependency -> left side
  std::vector<std::uint32_t> left_start{0};
  for (std::uint32_t d = 0; d < n; ++d) {
    if (within(K.jobb[d], K.bal[d])) {
      c.kind[d] = Kind::kTrivial;
      continue;
    }
    const std::uint32_t first = lefts.add(d);
    if (first == d) {
      left_of[d] = static_cast<std::uint32_t>(left_start.size() - 1);
      left_start.push_back(0);
    }
    c.where[d] = left_of[first];
    ++left_start[left_of[first] + 1];
  }
  for (size_t g = 1; g < left_start.size(); ++g) left_start[g] += left_start[g - 1];
  std::vector<std::uint32_t> by_left(left_start.back());
  {
    std::vector<std::uint32_t> at(left_start.begin(), left_start.end() - 1);
    for (std::uint32_t d = 0; d < n; ++d) {
      if (c.kind[d] != Kind::kTrivial) by_left[at[c.where[d]]++] = d;
    }
  }

  // Built on first use: a decomposition found by synthesis never needs it.
  std::optional<ComponentIndex> index;
  ListTable components(K.vagasok, K.vagasok.size());
  for (std::uint32_t r = 0; r < K.vagasok.size(); ++r) components.add(r);
  std::vector<AttrId> XY, U;
  for (size_t g = 0; g + 1 < left_start.size(); ++g) {
    const std::span<const std::uint32_t> members(by_left.data() + left_start[g],
                                                 by_left.data() + left_start[g + 1]);
    const auto X = K.bal[members[0]];
    U.clear();
    if (members.size() == 1) {
      // Most left sides have one dependency: the union of two ascending lists is a merge.
      const auto Y = K.jobb[members[0]];
      std::set_union(X.begin(), X.end(), Y.begin(), Y.end(), std::back_inserter(U));
    } else {
      U.assign(X.begin(), X.end());
      for (const std::uint32_t d : members) U.insert(U.end(), K.jobb[d].begin(), K.jobb[d].end());
      std::sort(U.begin(), U.end());
      U.erase(std::unique(U.begin(), U.end()), U.end());
    }
    if (const std::uint32_t R = components.find(U); R != ListTable::kNone) {
      for (const std::uint32_t d : members) {
        c.kind[d] = Kind::kInside;
        c.where[d] = R;
      }
      continue;
    }
    Group* group = nullptr;
    for (const std::uint32_t d : members) {
      const auto Y = K.jobb[d];
      XY.clear();
      std::set_union(X.begin(), X.end(), Y.begin(), Y.end(), std::back_inserter(XY));
      if (!index) index = buildComponentIndex(K);
      if (const auto R = componentHolding(K, *index, XY)) {
        c.kind[d] = Kind::kInside;
        c.where[d] = static_cast<std::uint32_t>(*R);
        continue;
      }
      const bool unheld = std::any_of(Y.begin(), Y.end(), [&](AttrId b) {
        return K.holders[b].empty() && !std::binary_search(X.begin(), X.end(), b);
      });
      if (unheld) {
        if (stop_at_lost) return false;
        c.kind[d] = Kind::kLost;
      }
      if (group == nullptr) {
        c.groups.push_back({d, {}, {}});
        group = &c.groups.back();
      }
      group->members.push_back(d);
      for (const AttrId b : Y) {
        if (!std::binary_search(X.begin(), X.end(), b)) group->targets.push_back(b);
      }
      c.where[d] = static_cast<std::uint32_t>(c.groups.size() - 1);
    }
  }
  return true;
}

// Whether some component R holding b has b in (R \ {b})+ (shortcut 3).
bool producible(const Compiled& K, ClosureEngine& engine, AttrId b, std::vector<AttrId>& rest,
                std::vector<AttrId>& added) {
  for (const AttrId c : K.holders[b]) {
    const auto R = K.vagasok[c];
    rest.clear();
    std::remove_copy(R.begin(), R.end(), std::back_inserter(rest), b);
    engine.closureWithin(rest, R, added);
    if (!added.empty()) return true;
  }
  return false;
}

// Shortcut 3 for the names that some component holds: marks lost every dependency with such a
// name in Y \ X. With stop_at_lost, returns false at the first one. One test per name.
bool markUnproducible(const Compiled& K, ClosureEngine& engine, bool stop_at_lost,
                      Classification& c) {
  std::vector<std::int8_t> known(K.nevek.size(), -1);
  std::vector<AttrId> rest, added;
  for (const Group& g : c.groups) {
    for (const AttrId b : g.targets) {
      if (known[b] < 0) known[b] = producible(K, engine, b, rest, added) ? 1 : 0;
      if (known[b] == 0 && stop_at_lost) return false;
    }
    for (const std::uint32_t d : g.members) {
      const auto X = K.bal[d];
      for (const AttrId b : K.jobb[d]) {
        if (known[b] == 0 && !std::binary_search(X.begin(), X.end(), b)) c.kind[d] = Kind::kLost;
      }
    }
  }
  return true;
}

constexpr std::uint32_t kNoStep = UINT32_MAX;
constexpr std::uint32_t kNoGroup = UINT32_MAX;
constexpr std::uint32_t kNoDependency = UINT32_MAX;
// The work a step may spend on its closure before it waits for the steps that are cheaper; each
// round of waiting steps gets four times as much (see grow).
constexpr size_t kFirstBudget = 16;

// One computation of Z (shortcuts 4-6), reused from group to group so that each costs what it
// touches.
struct Growth {
  RoundStamps in_Z;                       // attribute
  Countdown targets;                      // attributes of the right sides not yet in Z
  RoundStamps counted;                    // component whose in_R is valid
  RoundStamps queued;                     // component waiting in queue
  std::vector<std::uint32_t> in_R;        // component -> |Z n R|
  std::vector<std::uint32_t> entered_at;  // attribute -> the step that added it
  std::vector<std::uint32_t> queue;
  std::vector<AttrId> Z;  // in the order names joined
  // Steps that added names: a component's, or the reuse of a dependency (component kNoStep),
  // of its right side or, when whole, of the whole Z of its left side.
  struct Step {
    std::uint32_t component = kNoStep;
    std::uint32_t dependency = kNoDependency;
    bool whole = false;
  };
  std::vector<Step> steps;
  // Component -> its part of the closure of the empty set, where that is not empty.
  std::vector<std::pair<std::uint32_t, std::vector<AttrId>>> empty_closure_in;
  std::vector<AttrId> S, added;
  std::vector<std::uint32_t> deferred;  // components whose step ran out of budget
  // Attribute -> a group with left side {a} whose targets all lay in its Z, or kNoGroup. Such
  // an a in Z brings those targets with it (see grow): the verdict only counts them, the
  // record adds them by steps that reuse the group's dependencies (reuse, arrived).
  const std::vector<std::uint32_t>* proven = nullptr;
  const std::vector<Group>* groups = nullptr;
  bool reuse = false;
  std::vector<AttrId> arrived;  // names in Z with a proven or whole group not yet reused
  // Record only: attribute a -> the whole Z({a}), when a group with left side {a} grew to its
  // fixpoint (one of its dependencies is lost), or kNoGroup. Z({a}) holds every Z that a
  // joins, so when it also holds X, Z(X) is Z({a}) and needs no step on any component: a lost
  // dependency's Z, the one that runs to the fixpoint, is then a copy (see reuseWhole).
  // Groups whose Z is the same share it.
  struct Whole {
    std::uint32_t Z = kNoGroup;  // in whole_Z
    std::uint32_t dependency = kNoDependency;
  };
  std::vector<Whole> whole_of;
  std::vector<std::vector<AttrId>> whole_Z;  // each ascending
  std::span<const AttrId> X, target_list;    // of the growth under way
  std::uint32_t closed_by = kNoGroup;        // the whole_Z that Z is, when a whole gave it
  // Only when the caller asked for the record: step -> Z n R, step -> the names it added.
  bool record = false;
  std::vector<std::vector<AttrId>> step_S;
  std::vector<std::vector<AttrId>> step_added;
};

void prepare(Growth& z, const Compiled& K, const ClosureEngine& engine, bool record) {
  z.in_Z.reset(K.nevek.size());
  z.targets.reset(K.nevek.size());
  for (RoundStamps* s : {&z.counted, &z.queued}) s->reset(K.vagasok.size());
  z.in_R.assign(K.vagasok.size(), 0);
  z.entered_at.assign(K.nevek.size(), kNoStep);
  z.whole_of.assign(K.nevek.size(), {});
  z.record = record;
  const auto C0 = engine.emptyClosure();
  if (C0.empty()) return;
  for (std::uint32_t c = 0; c < K.vagasok.size(); ++c) {
    std::vector<AttrId> part;
    const auto R = K.vagasok[c];
    std::set_intersection(R.begin(), R.end(), C0.begin(), C0.end(), std::back_inserter(part));
    if (!part.empty()) z.empty_closure_in.emplace_back(c, std::move(part));
  }
}

void addToZ(Growth& z, const Compiled& K, AttrId b, std::uint32_t step, std::uint32_t from) {
  z.in_Z.mark(b);
  z.Z.push_back(b);
  z.entered_at[b] = step;
  z.targets.reach(b);
  if (z.proven != nullptr && (*z.proven)[b] != kNoGroup) {
    if (z.reuse) {
      z.arrived.push_back(b);
    } else {
      for (const AttrId t : (*z.groups)[(*z.proven)[b]].targets) z.targets.reach(t);
    }
  } else if (z.reuse && z.whole_of[b].Z != kNoGroup) {
    z.arrived.push_back(b);
  }
  for (const AttrId c : K.holders[b]) {
    if (z.counted.mark(c)) z.in_R[c] = 0;
    ++z.in_R[c];
    // A step never needs its own component again: the closure of what it added is the
    // closure it just took.
    if (c != from && z.queued.mark(c)) z.queue.push_back(c);
  }
}

// Shortcut 10 (record only): the whole Z({a}) of a name a that joined Z, when it holds X and
// lacks a target still missing: Z(X) is then Z({a}), the dependency is lost, and one step
// brings Z to its end (true). When Z({a}) holds every missing target it is left alone, so that
// a preserved dependency is always derived by components and dependencies shown preserved.
// Declining costs (|X| + |targets|) log |Z({a})|, so that a growth whose names all bring wholes
// pays no |Z({a})| for each; the one step taken costs |Z({a})| and ends the growth.
bool reuseWhole(Growth& z, const Compiled& K, AttrId a) {
  const Growth::Whole& w = z.whole_of[a];
  const std::vector<AttrId>& Za = z.whole_Z[w.Z];
  const auto holds = [&](AttrId b) { return std::binary_search(Za.begin(), Za.end(), b); };
  if (!std::all_of(z.X.begin(), z.X.end(), holds)) return false;
  const bool lacks_target = std::any_of(z.target_list.begin(), z.target_list.end(), [&](AttrId t) {
    return z.targets.waiting(t) && !holds(t);
  });
  if (!lacks_target) return false;
  z.added.clear();
  for (const AttrId b : Za) {
    if (!z.in_Z.marked(b)) z.added.push_back(b);
  }
  if (!z.added.empty()) {
    const auto step = static_cast<std::uint32_t>(z.steps.size());
    for (const AttrId b : z.added) addToZ(z, K, b, step, kNoStep);
    z.steps.push_back({kNoStep, w.dependency, true});
    if (z.record) {
      z.step_S.push_back({a});
      z.step_added.push_back(z.added);
    }
  }
  z.closed_by = w.Z;
  return true;
}

// Shortcut 9 as steps: each dependency of the proven group of a name that joined Z whose right
// side holds a target still missing adds what that side holds beyond Z; one that would bring
// only names nobody asked for is left to the components, so that a derivation names no
// dependency it does not need. The names a reuse adds may bring groups of their own, so this
// runs until none is left or the targets are reached. Each name joins a Z once, so a growth
// spends at most the right sides of the groups of its names.
void reuseProven(Growth& z, const Compiled& K) {
  while (!z.arrived.empty() && z.targets.left() > 0 && z.closed_by == kNoGroup) {
    const AttrId a = z.arrived.back();
    z.arrived.pop_back();
    if ((*z.proven)[a] == kNoGroup) {
      reuseWhole(z, K, a);
      continue;
    }
    for (const std::uint32_t d : (*z.groups)[(*z.proven)[a]].members) {
      const auto Y = K.jobb[d];
      if (std::none_of(Y.begin(), Y.end(), [&](AttrId b) { return z.targets.waiting(b); })) {
        continue;
      }
      z.added.clear();
      for (const AttrId b : K.jobb[d]) {
        if (!z.in_Z.marked(b)) z.added.push_back(b);
      }
      if (z.added.empty()) continue;
      const auto step = static_cast<std::uint32_t>(z.steps.size());
      for (const AttrId b : z.added) addToZ(z, K, b, step, kNoStep);
      z.steps.push_back({kNoStep, d});
      if (z.record) {
        z.step_S.push_back({a});
        z.step_added.push_back(z.added);
      }
    }
  }
}

// Grows Z from X until every name of targets lies in it (true) or nothing more can be added
// (false). Afterwards z.Z holds Z, and z.entered_at and z.steps tell which step added what.
bool grow(Growth& z, const Compiled& K, ClosureEngine& engine, std::span<const AttrId> X,
          std::span<const AttrId> targets) {
  for (RoundStamps* s : {&z.in_Z, &z.counted, &z.queued}) s->nextRound();
  z.targets.start(targets);
  z.Z.clear();
  z.queue.clear();
  z.arrived.clear();
  z.steps.clear();
  z.X = X;
  z.target_list = targets;
  z.closed_by = kNoGroup;
  z.step_S.clear();
  z.step_added.clear();
  for (const AttrId a : X) addToZ(z, K, a, kNoStep, kNoStep);
  reuseProven(z, K);
  // A component that meets no name of Z still gains the closure of the empty set: it waits in
  // the work list like the others, so that every step is a whole step, which replayed on its
  // own adds exactly what it added here.
  for (const auto& [c, part] : z.empty_closure_in) {
    const bool adds =
        std::any_of(part.begin(), part.end(), [&](AttrId b) { return !z.in_Z.marked(b); });
    if (adds && z.queued.mark(c)) z.queue.push_back(c);
  }
  // Steps run with a budget for their closure. One that runs out waits, still queued, until
  // the cheaper steps are done; the waiting steps then run again with four times the budget.
  // Z reaches the same fixpoint in any order of steps, and a step that was never needed is
  // never paid for in full: along a chain, the closure of a name towards the names before it
  // runs down the whole rest of the chain, while the step towards the next name costs a few
  // looks. A step's total is at most about 4/3 of what it costs unbudgeted.
  size_t budget = kFirstBudget;
  z.deferred.clear();
  for (size_t head = 0; z.targets.left() > 0 && z.closed_by == kNoGroup;) {
    if (head == z.queue.size()) {
      if (z.deferred.empty()) break;
      z.queue.swap(z.deferred);
      z.deferred.clear();
      head = 0;
      budget = budget > SIZE_MAX / 4 ? SIZE_MAX : 4 * budget;
    }
    const std::uint32_t c = z.queue[head++];
    const auto R = K.vagasok[c];
    if (z.counted.marked(c) && z.in_R[c] == R.size()) {  // R already within Z
      z.queued.unmark(c);
      continue;
    }
    z.S.clear();
    std::copy_if(R.begin(), R.end(), std::back_inserter(z.S),
                 [&](AttrId a) { return z.in_Z.marked(a); });
    if (!engine.closureWithin(z.S, R, z.added, budget)) {
      z.deferred.push_back(c);
      continue;
    }
    z.queued.unmark(c);
    if (z.added.empty()) continue;
    const auto step = static_cast<std::uint32_t>(z.steps.size());
    for (const AttrId b : z.added) addToZ(z, K, b, step, c);
    z.steps.push_back({c, kNoDependency});
    if (z.record) {
      z.step_S.push_back(z.S);
      z.step_added.push_back(z.added);
    }
    reuseProven(z, K);
  }
  return z.targets.left() == 0;
}

// The result of a dependency that needed Z, from the growth of its group.
MegorzesT fromZ(const Compiled& K, const Growth& z, std::uint32_t d, bool unproducible,
                bool record) {
  MegorzesT m;
  std::vector<AttrId> missing;
  std::uint32_t last = 0;
  bool has_step = false;
  for (const AttrId b : K.jobb[d]) {
    if (!z.in_Z.marked(b)) {
      missing.push_back(b);
    } else if (z.entered_at[b] != kNoStep) {
      last = has_step ? std::max(last, z.entered_at[b]) : z.entered_at[b];
      has_step = true;
    }
  }
  assert(!unproducible || !missing.empty());
  m.megorzott = !unproducible && missing.empty();
  size_t steps = 0;
  const auto lepes = [&](size_t i) {
    const Growth::Step& s = z.steps[i];
    return s.dependency == kNoDependency ? LepesT{s.component, std::nullopt, false}
                                         : LepesT{0, s.dependency, s.whole};
  };
  if (!m.megorzott) {
    std::vector<AttrId> Z = z.Z;
    std::sort(Z.begin(), Z.end());
    m.veszteseg = std::make_unique<VesztesegT>(VesztesegT{decode(K, Z), decode(K, missing)});
    steps = z.steps.size();
  } else if (has_step) {
    steps = last + 1;
    std::vector<LepesT> lepesek;
    lepesek.reserve(steps);
    for (size_t i = 0; i < steps; ++i) lepesek.push_back(lepes(i));
    m.lepesek = FixedArray<LepesT>(std::move(lepesek));
  }
  if (record && steps > 0) {
    std::vector<ZLepesT> naplo;
    naplo.reserve(steps);
    for (size_t i = 0; i < steps; ++i) {
      naplo.push_back({lepes(i), decode(K, z.step_S[i]), decode(K, z.step_added[i])});
    }
    m.naplo = FixedArray<ZLepesT>(std::move(naplo));
  }
  return m;
}

// The order in which groups grow their Z, for shortcut 9: groups of one name first, those
// downstream under the one-name dependencies before those that determine them, so that along a
// chain each Z stops at its first name whose group is done, in whatever order the file lists
// the chain.
std::vector<std::uint32_t> growthOrder(const Compiled& K, const ClosureEngine& engine,
                                       const Classification& c) {
  const auto rank = [&](std::uint32_t g) {
    const auto X = K.bal[c.groups[g].first];
    return X.size() == 1 ? engine.sccOf(X[0]) : UINT32_MAX;
  };
  std::vector<std::uint32_t> order(c.groups.size());
  for (std::uint32_t g = 0; g < order.size(); ++g) order[g] = g;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return rank(a) < rank(b); });
  return order;
}

}  // namespace

std::string megoriz(const VagasokT& szetvagas, const FuggosegSetT& F,
                    const ClosureOptions& options) {
  if (F.empty()) return kFuggosegorzo;
  return megoriz(compile(szetvagas, F), options);
}

std::string megoriz(const Compiled& K, const ClosureOptions& options) {
  if (K.bal.size() == 0) return kFuggosegorzo;
  Classification c;
  if (!classify(K, true, c)) return kNemFuggosegorzo;
  if (c.groups.empty()) return kFuggosegorzo;
  ClosureEngine engine(K, options);
  if (!markUnproducible(K, engine, true, c)) return kNemFuggosegorzo;
  Growth z;
  prepare(z, K, engine, false);
  // Shortcut 9: once a group with left side {a} has all its targets, they come with a
  // wherever it joins a later Z.
  std::vector<std::uint32_t> proven(K.nevek.size(), kNoGroup);
  z.proven = &proven;
  z.groups = &c.groups;
  for (const std::uint32_t g : growthOrder(K, engine, c)) {
    const auto X = K.bal[c.groups[g].first];
    if (!grow(z, K, engine, X, c.groups[g].targets)) return kNemFuggosegorzo;
    if (X.size() == 1) proven[X[0]] = g;
  }
  return kFuggosegorzo;
}

std::string megoriz(const VagasokT& szetvagas, const FuggosegSetT& F) {
  return megoriz(szetvagas, F, ClosureOptions{});
}

std::string megoriz(const Compiled& K) { return megoriz(K, ClosureOptions{}); }

std::vector<MegorzesT> megorizReszletesen(const VagasokT& szetvagas, const FuggosegSetT& F,
                                          bool naploval) {
  return megorizReszletesen(szetvagas, F, naploval, ClosureOptions{});
}

std::vector<MegorzesT> megorizReszletesen(const Compiled& K, bool naploval) {
  return megorizReszletesen(K, naploval, ClosureOptions{});
}

std::vector<MegorzesT> megorizReszletesen(const VagasokT& szetvagas, const FuggosegSetT& F,
                                          bool naploval, const ClosureOptions& options) {
  return megorizReszletesen(compile(szetvagas, F), naploval, options);
}

std::vector<MegorzesT> megorizReszletesen(const Compiled& K, bool naploval,
                                          const ClosureOptions& options) {
  std::vector<MegorzesT> results(K.bal.size());
  Classification c;
  classify(K, false, c);
  for (size_t d = 0; d < K.bal.size(); ++d) {
    if (c.kind[d] == Kind::kInside) results[d].vagas = c.where[d];
  }
  if (c.groups.empty()) return results;
  ClosureEngine engine(K, options);
  markUnproducible(K, engine, false, c);
  Growth z;
  prepare(z, K, engine, naploval);
  // Shortcut 9 as steps that name the dependency they reuse (reuseProven).
  std::vector<std::uint32_t> proven(K.nevek.size(), kNoGroup);
  z.proven = &proven;
  z.groups = &c.groups;
  z.reuse = true;
  progress::begin(progress::Stage::kPreservation, c.groups.size());
  for (const std::uint32_t index : growthOrder(K, engine, c)) {
    progress::advance();
    const Group& g = c.groups[index];
    const auto X = K.bal[g.first];
    const bool complete = grow(z, K, engine, X, g.targets);
    for (const std::uint32_t d : g.members) {
      results[d] = fromZ(K, z, d, c.kind[d] == Kind::kLost, naploval);
    }
    if (X.size() != 1) continue;
    if (complete) {
      proven[X[0]] = index;
      continue;
    }
    // The step that reuses the whole Z names a lost dependency of the group: the group may hold
    // preserved ones too, whose right sides lie within Z.
    const auto lost = std::find_if(g.members.begin(), g.members.end(),
                                   [&](std::uint32_t d) { return !results[d].megorzott; });
    assert(lost != g.members.end());
    if (z.closed_by != kNoGroup) {
      z.whole_of[X[0]] = {z.closed_by, *lost};
    } else {
      std::vector<AttrId> Z = z.Z;
      std::sort(Z.begin(), Z.end());
      z.whole_of[X[0]] = {static_cast<std::uint32_t>(z.whole_Z.size()), *lost};
      z.whole_Z.push_back(std::move(Z));
    }
  }
  return results;
}

}  // namespace dekompviz
