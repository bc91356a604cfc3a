// editable_closure: closures under a dependency list kept as given (closure.h, kAsGiven) whose
// right sides lose names for good as an analysis finds them redundant, and whose entries, or
// one name of one entry, can be left out of a single closure: what the minimal cover asks, a
// closure per name of every right side with that name left out. The representation is chosen
// once, by the number of names, and nothing outside this pair forks on it:
//  - over at most 1024 names every set is a bit mask, and a closure sweeps the live entries, a
//    few word operations each; an entry leaves the sweep once it fired or once its right side
//    lies in the closure, so the sweeps shrink fast. Right sides of hundreds of names, as the
//    projection of a cycle gives, cost a few words each instead of a step per name;
//  - past that, the counters of closure.h.
// Cost: masks, at most |closure| sweeps over the live entries of (n / 64) words each (a chain
// held against the list's order takes a sweep per link); counters, at most the list once.
// Tested by tests/closure_test.cpp (both ways against the counters) and tests/course_test.cpp.
#ifndef DEKOMPVIZ_CORE_EDITABLE_CLOSURE_H_
#define DEKOMPVIZ_CORE_EDITABLE_CLOSURE_H_

#include <cstdint>
#include <span>
#include <vector>

#include "core/bit_set.h"
#include "core/closure.h"

namespace dekompviz {

class EditableClosure {
 public:
  // The list bal[e] -> jobb[e] over ids below n. masks false keeps the counters whatever n is
  // (the tests compare both ways). REQUIRES: as prepareClosure.
  EditableClosure(const IdLists& bal, const IdLists& jobb, std::uint32_t n, bool masks = true);

  // The list as given, with off telling the names switched off.
  const ClosureDeps& deps() const { return L_; }

  // Takes b off the right side of entry e for every later closure. REQUIRES: b is on it.
  void switchOff(std::uint32_t e, AttrId b);

  // Computes the closure of X as call asks (its target, leads and skips; a trace or a budget is
  // for the counters of closure.h alone). REQUIRES: X ascending, every id below n.
  ClosureEnd closure(std::span<const AttrId> X, const ClosureCall& call);

  // Whether a joined in the last closure.
  bool joined(AttrId a) const;
  // How many names the last closure held where it ended: the measure of its work that an
  // analysis weighs its own shortcuts against.
  size_t joinedCount() const { return words_ > 0 ? count_ : work_.result.size(); }

 private:
  ClosureDeps L_;
  ClosureWork work_;
  size_t words_ = 0;                       // 0: counters
  std::vector<std::uint64_t> bal_, jobb_;  // masks: entry e at words [e * words_, ...)
  BitSet S_, target_, leads_, skipped_;
  std::vector<std::uint32_t> live_;
  size_t count_ = 0;  // masks: names in S_
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_EDITABLE_CLOSURE_H_
