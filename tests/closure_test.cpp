#include "core/closure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/closure_base.h"
#include "core/closure_engine.h"
#include "core/editable_closure.h"
#include "core/unary_ancestors.h"
#include "literal.h"
#include "test_util.h"

namespace dekompviz {

TEST(Lezaras, ClosureTable) {
  const struct {
    const char* F;
    const char* X;
    const char* want;
  } kCases[] = {
      {"", "A, B", "A,B,"},
      {"", "", ""},
      {"-> A; A -> B", "", "A,B,"},  // empty left side fires in the first sweep
      {"A -> B; B -> A", "A", "A,B,"},
      {"A -> B; A -> B", "A", "A,B,"},
      {"A -> B; B -> C; C -> D", "A", "A,B,C,D,"},
      {"C -> D; B -> C; A -> B", "A", "A,B,C,D,"},
      {"A, B -> C", "A", "A,"},
      {"A, B -> C; A -> B", "A", "A,B,C,"},
      {"A -> B", "C, Q", "C,Q,"},
      {"A ->", "A", "A,"},
      {"AB -> C", "A, B", "A,B,"},  // AB is one name
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.F) + " from " + c.X);
    const FuggosegSetT F = deps(c.F);
    EXPECT_EQ(c.want, dump(lezaras(F, attrs(c.X))));
    EXPECT_EQ(c.want, dump(literal::lezaras(F, attrs(c.X))));
  }
}

TEST(Lezaras, LongChainHasNoSweepLimit) {
  // Each sweep of the textbook closure adds one link of this chain: far more sweeps than a
  // fixed table of sets would allow.
  constexpr int kN = 60000;
  FuggosegSetT F;
  for (int i = 0; i < kN; ++i) {
    F.push_back(FuggosegT{{"A" + std::to_string(i)}, {"A" + std::to_string(i + 1)}});
  }
  EXPECT_EQ(size_t{kN + 1}, lezaras(F, {"A0"}).size());
}

}  // namespace dekompviz

namespace dekompviz {
namespace {

// The closure of X under the list with entries skip_first .. skip_last - 1 left out, the name
// at skip_right and every switched-off name taken off: the plain sweeps of the textbook.
std::vector<char> plainClosure(const IdLists& bal, const IdLists& jobb,
                               const std::vector<char>& off, std::uint32_t n,
                               const std::vector<AttrId>& X, const ClosureCall& call) {
  std::vector<char> in(n, 0);
  for (const AttrId a : X) in[a] = 1;
  for (bool grew = true; grew;) {
    grew = false;
    for (std::uint32_t e = 0; e < bal.size(); ++e) {
      if (e >= call.skip_first && e < call.skip_last) continue;
      const auto left = bal[e];
      if (!std::all_of(left.begin(), left.end(), [&](AttrId a) { return in[a] != 0; })) continue;
      for (std::uint32_t p = jobb.start[e]; p < jobb.start[e + 1]; ++p) {
        if (p == call.skip_right || off[p] != 0 || in[jobb.ids[p]] != 0) continue;
        in[jobb.ids[p]] = 1;
        grew = true;
      }
    }
  }
  return in;
}

// Random lists over few and over many names (masks and counters), names switched off as the
// rounds go, entries and single names left out: both ways give the plain closure, and a target
// that the closure holds is reported reached.
TEST(EditableClosure, MasksAndCountersAgreeWithThePlainClosure) {
  std::mt19937 rng(23);
  for (int round = 0; round < 300; ++round) {
    const std::uint32_t n = round % 3 == 0 ? 1100 : 2 + static_cast<std::uint32_t>(rng() % 9);
    const std::uint32_t used = std::min<std::uint32_t>(n, 10);  // the names the list mentions
    IdLists bal;
    IdLists jobb;
    for (int e = static_cast<int>(rng() % 10); e > 0; --e) {
      for (IdLists* side : {&bal, &jobb}) {
        std::vector<AttrId> s;
        for (std::uint32_t a = 0; a < used; ++a) {
          if (rng() % 4 == 0) s.push_back(n - 1 - a);
        }
        std::sort(s.begin(), s.end());
        side->ids.insert(side->ids.end(), s.begin(), s.end());
        side->endList();
      }
    }
    EditableClosure masks(bal, jobb, n);
    EditableClosure counters(bal, jobb, n, false);
    std::vector<char> off(jobb.ids.size(), 0);
    for (int step = 0; step < 12; ++step) {
      std::vector<AttrId> X;
      for (std::uint32_t a = 0; a < used; ++a) {
        if (rng() % 3 == 0) X.push_back(n - 1 - a);
      }
      std::sort(X.begin(), X.end());
      ClosureCall call;
      if (bal.size() > 0 && rng() % 2 == 0) {
        call.skip_first = static_cast<std::uint32_t>(rng() % bal.size());
        call.skip_last = call.skip_first + 1;
      }
      if (!jobb.ids.empty() && rng() % 2 == 0) {
        call.skip_right = static_cast<std::uint32_t>(rng() % jobb.ids.size());
      }
      const std::vector<char> want = plainClosure(bal, jobb, off, n, X, call);
      for (EditableClosure* c : {&masks, &counters}) {
        c->closure(X, call);
        for (std::uint32_t a = 0; a < n; ++a) ASSERT_EQ(want[a] != 0, c->joined(a)) << round;
      }
      const AttrId a = n - 1 - static_cast<AttrId>(rng() % used);
      ClosureCall targeted = call;
      targeted.target = std::span<const AttrId>(&a, 1);
      for (EditableClosure* c : {&masks, &counters}) {
        ASSERT_EQ(want[a] != 0, c->closure(X, targeted) == ClosureEnd::kTarget) << round;
      }
      if (!jobb.ids.empty() && rng() % 2 == 0) {
        const auto p = static_cast<std::uint32_t>(rng() % jobb.ids.size());
        if (off[p] == 0) {
          const auto e = static_cast<std::uint32_t>(
              std::upper_bound(jobb.start.begin(), jobb.start.end(), p) - jobb.start.begin() - 1);
          off[p] = 1;
          masks.switchOff(e, jobb.ids[p]);
          counters.switchOff(e, jobb.ids[p]);
        }
      }
    }
  }
}

// Random lists, mostly of one-name left sides so that large strongly connected parts form, with
// some wider ones that reach into a part from outside it: a closure that goes on from the base
// of the largest part (once a name above it joins) is the plain closure, with or without a
// target and its leads, and so is what the engine answers from its caches, a tiny one included.
TEST(ClosureBase, ClosuresFromTheBaseAgreeWithThePlainClosure) {
  std::mt19937 rng(41);
  int based = 0;
  for (int round = 0; round < 200; ++round) {
    const std::uint32_t n = 3 + static_cast<std::uint32_t>(rng() % 20);
    IdLists bal;
    IdLists jobb;
    for (auto e = static_cast<int>(rng() % (size_t{2} * n)); e > 0; --e) {
      std::vector<AttrId> left{static_cast<AttrId>(rng() % n)};
      if (rng() % 4 == 0) left.push_back(static_cast<AttrId>(rng() % n));
      std::sort(left.begin(), left.end());
      left.erase(std::unique(left.begin(), left.end()), left.end());
      bal.ids.insert(bal.ids.end(), left.begin(), left.end());
      bal.endList();
      jobb.ids.push_back(static_cast<AttrId>(rng() % n));
      jobb.endList();
    }
    const ClosureDeps L = prepareClosure(bal, jobb, n);
    ClosureOptions small;
    small.mode = ClosureMode::kCounters;
    small.cache_budget = 8;
    ClosureEngine engine(bal, jobb, n, bal.ids.size() + jobb.ids.size(), small);
    std::vector<std::uint32_t> part(n);
    for (AttrId a = 0; a < n; ++a) part[a] = engine.sccOf(a);
    UnaryAncestors ancestors(L);
    const std::optional<ClosureBase> B = largestPartBase(L, part, ancestors);
    if (!B) continue;
    ClosureWork work;
    for (int step = 0; step < 12; ++step) {
      std::vector<AttrId> X;
      for (AttrId a = 0; a < n; ++a) {
        if (rng() % 8 == 0) X.push_back(a);
      }
      const std::vector<char> off(jobb.ids.size(), 0);
      const std::vector<char> want = plainClosure(bal, jobb, off, n, X, ClosureCall{});
      ClosureCall call;
      call.base = &*B;
      ASSERT_EQ(ClosureEnd::kWhole, counterClosure(L, work, X, call)) << round;
      based += work.based ? 1 : 0;
      for (AttrId a = 0; a < n; ++a) {
        const bool in = work.joined.marked(a) || (work.based && B->holds[a] != 0);
        ASSERT_EQ(want[a] != 0, in) << round << " " << a;
      }
      const auto a = static_cast<AttrId>(rng() % n);
      if (std::binary_search(X.begin(), X.end(), a)) continue;
      call.target = std::span<const AttrId>(&a, 1);
      if (step % 2 == 0) call.leads = ancestors.find(L, a, call, 3);
      ASSERT_EQ(want[a] != 0, counterClosure(L, work, X, call) == ClosureEnd::kTarget) << round;
      ASSERT_EQ(want[a] != 0, engine.reaches(X, a)) << round;
    }
  }
  EXPECT_GT(based, 100);  // the base served, not only the plain path
}

}  // namespace
}  // namespace dekompviz
