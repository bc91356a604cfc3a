// normal_forms: the witnesses of each level. See the header.
#include "analysis/normal_forms.h"

#include <algorithm>

#include "analysis/form_shortcuts.h"

namespace dekompviz {

const char* normalFormaNev(NormalFormaT f) {
  switch (f) {
    case NormalFormaT::kBCNF:
      return "BCNF";
    case NormalFormaT::k3NF:
      return "3NF";
    case NormalFormaT::k2NF:
      return "2NF";
    case NormalFormaT::k1NF:
      return "1NF";
    case NormalFormaT::kUnknown:
      break;
  }
  // kUnknown gives null, so test the result before using it as a string.
  return nullptr;
}

namespace {

// The highest level none of nf's witnesses violates, when they are all the levels it misses.
NormalFormaT legmagasabb(const NormalFormT& nf) {
  return !nf.bcnf_tanu  ? NormalFormaT::kBCNF
         : !nf.nf3_tanu ? NormalFormaT::k3NF
         : !nf.nf2_tanu ? NormalFormaT::k2NF
                        : NormalFormaT::k1NF;
}

}  // namespace

NormalFormT normalForma(SchemaClosure& closures, const IdSet& R, std::uint32_t n, size_t korlat) {
  LimitBudget budget(korlat);
  return normalForma(closures, R, n, budget);
}

NormalFormT normalForma(SchemaClosure& closures, const IdSet& R, std::uint32_t n,
                        LimitBudget& budget) {
  NormalFormT nf;
  // No name of R follows from the others: what the visits of every subset of R would find.
  const std::optional<IdSet> M = kulcsMag(closures, R, budget);
  // M without a value means the budget ran out, which proves nothing about R, so the projection is
  // still tried.
  if (M && *M == R) {
    nf.vetites.R = R;
    nf.vetites.kulcsok = {R};
    nf.kulcsok_ismertek = true;
    nf.elsodleges = R;
    nf.forma = NormalFormaT::kBCNF;
    return nf;
  }
  nf.vetites = vetit(closures, R, n, budget);
  // A bounded projection may lack keys and dependencies, so primeness cannot be read from it;
  // single closures, paid from their own pool, decide what they can.
  if (nf.vetites.korlatos) {
    if (!M) return nf;
    const EgyenkentT e = egyenkentDont(closures, R, *M, budget);
    if (e.egyetlen_kulcs) {
      nf.vetites.kulcsok = {*M};
      nf.kulcsok_ismertek = true;
      nf.elsodleges = *M;
    }
    nf.bcnf_tanu = e.bcnf_tanu;
    nf.nf3_tanu = e.nf3_tanu;
    nf.nf2_tanu = e.nf2_tanu;
    nf.nf2_kulcs = e.nf2_kulcs;
    // A BCNF witness can be set while 3NF is still open; without dontott, a missing witness does
    // not show that a level holds.
    if (e.dontott) nf.forma = legmagasabb(nf);
    return nf;
  }
  nf.kulcsok_ismertek = true;
  const VetitesT& v = nf.vetites;
  for (const IdSet& K : v.kulcsok) nf.elsodleges = idUnio(nf.elsodleges, K);
  const auto prim = [&](AttrId a) {
    return std::binary_search(nf.elsodleges.begin(), nf.elsodleges.end(), a);
  };
  for (const IdFuggosegT& f : v.G) {
    // The loop goes on past the first BCNF witness, since its right side may be prime. Under AB ->
    // C and C -> B the keys are AB and AC: C -> B violates BCNF, but B is prime, so the form is
    // 3NF.
    if (closures.superkey(f.X, R)) continue;
    if (!nf.bcnf_tanu) nf.bcnf_tanu = f;
    if (!prim(f.Y[0])) {
      nf.nf3_tanu = f;
      break;
    }
  }
  for (const IdSet& K : v.kulcsok) {
    // Dropping one name at a time is enough, as a smaller part of K determines no more. With R =
    // {A, B, C} and A -> C the key is AB: {B} yields nothing new, {A} yields the non-prime C, so
    // the witness is A -> C.
    for (size_t c = 0; c < K.size() && !nf.nf2_tanu; ++c) {
      IdSet T = K;
      T.erase(T.begin() + static_cast<std::ptrdiff_t>(c));
      const IdSet zart = closures.within(T, R);
      for (const AttrId a : R) {
        if (!prim(a) && std::binary_search(zart.begin(), zart.end(), a)) {
          nf.nf2_tanu = IdFuggosegT{T, {a}};
          nf.nf2_kulcs = K;
          break;
        }
      }
    }
    if (nf.nf2_tanu) break;
  }
  nf.forma = legmagasabb(nf);
  return nf;
}

}  // namespace dekompviz
