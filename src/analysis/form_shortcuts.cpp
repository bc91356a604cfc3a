// form_shortcuts: the core of a component and what it decides. See the header.
#include "analysis/form_shortcuts.h"

#include <algorithm>

namespace dekompviz {

namespace {

// The closures of the shortcuts, each paid by the names it starts from and ends with, plus one:
// a closure within R costs its start set and the names it adds (the list's length besides, as
// every visit of a projection does).
struct Closures {
  SchemaClosure& closures;
  const IdSet& R;
  LimitBudget& budget;
  bool spent = false;

  // (X+ n R), or nothing once the budget is spent.
  std::optional<IdSet> within(const IdSet& X) {
    if (spent) return std::nullopt;
    IdSet Z = closures.within(X, R);
    if (!budgetTake(budget.single_names, Z.size() + 1)) {
      spent = true;
      return std::nullopt;
    }
    return Z;
  }
  // Whether a lies in X+; false once the budget is spent. Paid before: X is nearly all of R.
  bool reaches(const IdSet& X, AttrId a) {
    if (spent || !budgetTake(budget.single_names, X.size() + 2)) {
      spent = true;
      return false;
    }
    return closures.reaches(X, a);
  }
};

IdSet without(IdSet X, AttrId a) {
  X.erase(std::lower_bound(X.begin(), X.end(), a));
  return X;
}

// X, a set from which a follows, less every name a still follows without, in ascending order.
// Stopping early (the budget spent) leaves a larger X from which a follows all the same.
IdSet shrink(Closures& z, IdSet X, AttrId a) {
  for (size_t i = 0; i < X.size();) {
    IdSet T = X;
    T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
    if (z.reaches(T, a)) {
      X = std::move(T);
    } else {
      if (z.spent) break;
      ++i;
    }
  }
  return X;
}

// A key of R grown from its core M by the smallest name its closure misses, then shrunk by the
// names it was grown by (the names of M are in every key); nothing when the budget ran out.
std::optional<IdSet> kulcsMagbol(Closures& z, const IdSet& M) {
  IdSet K = M;
  for (;;) {
    const std::optional<IdSet> Z = z.within(K);
    if (!Z) return std::nullopt;
    if (Z->size() == z.R.size()) break;
    const AttrId miss = *std::mismatch(Z->begin(), Z->end(), z.R.begin()).second;
    K.insert(std::upper_bound(K.begin(), K.end(), miss), miss);
  }
  for (size_t i = 0; i < K.size();) {
    if (std::binary_search(M.begin(), M.end(), K[i])) {
      ++i;
      continue;
    }
    IdSet T = K;
    T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
    const std::optional<IdSet> Z = z.within(T);
    if (!Z) return std::nullopt;
    if (Z->size() == z.R.size()) {
      K = std::move(T);
    } else {
      ++i;
    }
  }
  return K;
}

}  // namespace

std::optional<IdSet> kulcsMag(SchemaClosure& closures, const IdSet& R, LimitBudget& budget) {
  Closures z{closures, R, budget};
  IdSet M;
  for (const AttrId a : R) {
    // A name on no right side follows from nothing: no closure needed.
    if (closures.onRight(a) && z.reaches(without(R, a), a)) continue;
    if (z.spent) return std::nullopt;
    M.push_back(a);
  }
  return M;
}

EgyenkentT egyenkentDont(SchemaClosure& closures, const IdSet& R, const IdSet& M,
                         LimitBudget& budget) {
  EgyenkentT nf;
  Closures z{closures, R, budget};
  // 1. The names M determines are in no key; with all of R, M is the only key.
  const std::optional<IdSet> Z = z.within(M);
  if (!Z) return nf;
  const IdSet nem_prim = idKulonbseg(*Z, M);
  const bool egyetlen = Z->size() == R.size();
  nf.egyetlen_kulcs = egyetlen;
  // 2. 2NF, on one key: K - c determining a name that is not prime.
  const std::optional<IdSet> K = nem_prim.empty() ? std::nullopt : egyetlen ? M : kulcsMagbol(z, M);
  for (const AttrId c : K ? *K : IdSet{}) {
    const IdSet T = without(*K, c);
    const std::optional<IdSet> zart = z.within(T);
    if (!zart) return nf;
    const auto a = std::find_if(nem_prim.begin(), nem_prim.end(), [&](AttrId b) {
      return std::binary_search(zart->begin(), zart->end(), b);
    });
    if (a == nem_prim.end()) continue;
    nf.nf2_tanu = IdFuggosegT{T, {*a}};
    nf.nf2_kulcs = *K;
    // The same violation, on a smallest left side, for the levels above.
    nf.bcnf_tanu = nf.nf3_tanu = IdFuggosegT{shrink(z, T, *a), {*a}};
    nf.dontott = true;
    return nf;
  }
  if (!egyetlen) {
    // Several keys, and no name known to be non-prime: 3NF stays open, and BCNF is only
    // looked for on single names b, {b} not a superkey determining another name of R.
    if (!nem_prim.empty()) return nf;
    for (const AttrId b : R) {
      const std::optional<IdSet> zart = z.within({b});
      if (!zart) return nf;
      if (zart->size() == 1 || zart->size() == R.size()) continue;
      nf.bcnf_tanu = IdFuggosegT{{b}, {(*zart)[(*zart)[0] == b ? 1 : 0]}};
      return nf;
    }
    return nf;
  }
  // 3. BCNF, which is 3NF here: some a outside M in (R - {a, c})+ for a c of M.
  for (const AttrId a : nem_prim) {
    const IdSet Ra = without(R, a);
    for (const AttrId c : M) {
      const IdSet X = without(Ra, c);
      if (z.reaches(X, a)) {
        nf.bcnf_tanu = nf.nf3_tanu = IdFuggosegT{shrink(z, X, a), {a}};
        nf.dontott = true;
        return nf;
      }
      if (z.spent) return nf;
    }
  }
  nf.dontott = true;
  return nf;
}

}  // namespace dekompviz
