// editable_closure: switching a name off clears its bit in the entry's mask as well as marking
// its position, so that both representations always see the same list.
#include "core/editable_closure.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <optional>

namespace dekompviz {

// The counter form in L_ is always built; the masks are a second copy of its lists. An early
// return leaves words_ at 0, which sends every other method to the counters.
EditableClosure::EditableClosure(const IdLists& bal, const IdLists& jobb, std::uint32_t n,
                                 bool masks)
    : L_(prepareClosure(bal, jobb, n, ClosureList::kAsGiven)) {
  const size_t words = wordsFor(n);
  if (!masks || words == 0 || words > kMaxMaskWords) return;
  words_ = words;
  bal_.reserve(L_.bal.size() * words);
  jobb_.reserve(L_.bal.size() * words);
  for (size_t e = 0; e < L_.bal.size(); ++e) {
    appendBits(bal_, L_.bal[e], words);
    appendBits(jobb_, L_.jobb[e], words);
  }
  S_.assign(words, 0);
  target_.assign(words, 0);
  leads_.assign(words, 0);
  skipped_.assign(words, 0);
}

void EditableClosure::switchOff(std::uint32_t e, AttrId b) {
  dekompviz::switchOff(L_, e, b);
  // With two words per entry, name 70 of entry 3 is bit 6 of word 3 * 2 + 1 = 7.
  if (words_ > 0) jobb_[e * words_ + b / 64] &= ~(std::uint64_t{1} << (b % 64));
}

bool EditableClosure::joined(AttrId a) const {
  return words_ > 0 ? hasBit(S_, a) : work_.joined.marked(a);
}

ClosureEnd EditableClosure::closure(std::span<const AttrId> X, const ClosureCall& call) {
  assert(call.trace == nullptr && call.budget == SIZE_MAX);
  if (words_ == 0) return counterClosure(L_, work_, X, call);
  const size_t W = words_;
  // The sets are members reused between calls, so leftovers must go first; S_ then stays as it
  // ends, for joined().
  std::fill(S_.begin(), S_.end(), 0);
  std::fill(target_.begin(), target_.end(), 0);
  std::fill(leads_.begin(), leads_.end(), 0);
  std::fill(skipped_.begin(), skipped_.end(), 0);
  for (const AttrId a : X) setBit(S_, a);
  for (const AttrId a : call.target) setBit(target_, a);
  for (const AttrId a : call.leads) setBit(leads_, a);
  // The entry whose one name this closure leaves out, if any.
  std::uint32_t skipped_entry = UINT32_MAX;
  if (call.skip_right != kNoPosition) {
    // skip_right is a position in jobb.ids, so its entry is the last one starting at or before it:
    // with starts 0, 2, 2, 5, position 2 gives index 3 - 1 = 2, passing over the empty entry 1.
    skipped_entry = static_cast<std::uint32_t>(
        std::upper_bound(L_.jobb.start.begin(), L_.jobb.start.end(), call.skip_right) -
        L_.jobb.start.begin() - 1);
    setBit(skipped_, L_.jobb.ids[call.skip_right]);
  }
  size_t& count = count_;
  count = 0;
  for (const std::uint64_t w : S_) count += static_cast<size_t>(std::popcount(w));
  const auto end = [&]() -> std::optional<ClosureEnd> {
    // An empty target would lie within any set and end the closure at once, hence the guard.
    if (!call.target.empty() && (bitsWithin(target_, S_) || bitsMeet(leads_, S_))) {
      return ClosureEnd::kTarget;
    }
    if (count == L_.n) return ClosureEnd::kWhole;
    return std::nullopt;
  };
  if (const auto ended = end()) return *ended;
  live_.clear();
  for (std::uint32_t e = 0; e < L_.bal.size(); ++e) {
    if (e < call.skip_first || e >= call.skip_last) live_.push_back(e);
  }
  for (bool grew = true; grew;) {
    grew = false;
    size_t kept = 0;
    for (const std::uint32_t e : live_) {
      const std::uint64_t* left = &bal_[e * W];
      const std::uint64_t* right = &jobb_[e * W];
      const std::uint64_t* out = e == skipped_entry ? skipped_.data() : nullptr;
      std::uint64_t adds = 0;
      std::uint64_t missing = 0;
      for (size_t w = 0; w < W; ++w) {
        adds |= right[w] & ~S_[w] & ~(out != nullptr ? out[w] : 0);
        missing |= left[w] & ~S_[w];
      }
      // S_ only grows, so an entry with nothing to add can be dropped even while its left side is
      // incomplete.
      if (adds == 0) continue;  // adds nothing, now or later
      if (missing != 0) {
        // kept never passes the reading position, so this overwrites only entries already read.
        live_[kept++] = e;
        continue;
      }
      for (size_t w = 0; w < W; ++w) {
        const std::uint64_t joins = right[w] & ~S_[w] & ~(out != nullptr ? out[w] : 0);
        // Counting only the new bits keeps count equal to the names in S_, which end() compares
        // with n.
        count += static_cast<size_t>(std::popcount(joins));
        S_[w] |= joins;
      }
      grew = true;
      if (const auto ended = end()) return *ended;
    }
    live_.resize(kept);
  }
  // A sweep fired nothing, so S_ is the full closure, even if it holds fewer than n names.
  return ClosureEnd::kWhole;
}

}  // namespace dekompviz
