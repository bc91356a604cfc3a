// course_synthesis: 3NF synthesis and BCNF decomposition. See the header.
#include "course/course_synthesis.h"

#include <algorithm>
#include <string>

#include "core/preservation.h"
#include "course/course_closure.h"
#include "course/course_cover.h"
#include "course/course_keys.h"
#include "course/course_projection.h"

namespace dekompviz {

namespace {

IdSetT teljesR(std::uint32_t n) {
  IdSetT R(n);
  for (AttrId a = 0; a < n; ++a) R[a] = a;
  return R;
}

// Drops every component that lies within another (of two equal ones, the later). Each is only
// compared with the components holding its rarest name.
std::vector<IdSetT> tartalmazottElhagy(const std::vector<IdSetT>& v, std::uint32_t n) {
  std::vector<std::vector<std::uint32_t>> hol(n);
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    for (const AttrId a : v[i]) hol[a].push_back(i);
  }
  std::vector<IdSetT> out;
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    bool benne = false;
    if (v[i].empty()) {
      benne = v.size() > 1;
    } else {
      const AttrId ritka = *std::min_element(v[i].begin(), v[i].end(), [&](AttrId a, AttrId b) {
        return hol[a].size() < hol[b].size();
      });
      for (const std::uint32_t j : hol[ritka]) {
        if (j == i || !idResze(v[i], v[j])) continue;
        if (v[i] != v[j] || j < i) {
          benne = true;
          break;
        }
      }
    }
    if (!benne) out.push_back(v[i]);
  }
  return out;
}

}  // namespace

SzintezisT szintezis3NF(const SemaT& S, const std::vector<FdT>& fedes) {
  SzintezisT s;
  s.F = osszevon(fedes);
  std::vector<IdSetT> v;
  for (const FdT& f : s.F) v.push_back(idUnio(f.X, f.Y));
  s.vagasok = tartalmazottElhagy(v, S.n);
  const IdSetT R = teljesR(S.n);
  const BitSetT R_bits = bitsOf(R, S.W);
  const ZaroT Z = zaroKeszit(s.F, S.n);
  ZaroMunkaT munka;
  ZarasOpcioT o;
  o.cel = &R_bits;
  const bool van_kulcs = std::any_of(s.vagasok.begin(), s.vagasok.end(),
                                     [&](const IdSetT& C) { return zar(Z, munka, C, o); });
  if (!van_kulcs) {
    s.vagasok.push_back(egyKulcs(R, s.F, S.n));
    s.kulcs_hozzaadva = true;
  }
  return s;
}

SzintezisT bontasBCNF(const SemaT& S, const std::vector<FdT>& fedes, size_t korlat) {
  SzintezisT s;
  s.F = osszevon(fedes);
  const ZaroT Z = zaroKeszit(s.F, S.n);
  // A stack of components still to check, the next one on top, so splits stay in place.
  std::vector<IdSetT> verem{teljesR(S.n)};
  std::vector<IdSetT> kesz;
  while (!verem.empty()) {
    IdSetT C = std::move(verem.back());
    verem.pop_back();
    const VetitesT v = vetit(Z, C, korlat, true);
    if (v.megsertes) {
      const IdSetT& X = v.megsertes->X;
      const IdSetT& Y = v.megsertes->Y;
      verem.push_back(idKulonbseg(C, Y));
      verem.push_back(idUnio(X, Y));
      continue;
    }
    if (v.korlatos) s.korlatos.push_back(C);
    kesz.push_back(std::move(C));
  }
  s.vagasok = tartalmazottElhagy(kesz, S.n);

  // The lost dependencies, by the main tool's own test on the merged cover.
  VagasokT vagasok;
  for (const IdSetT& C : s.vagasok) vagasok.push_back(nevekOf(S, C));
  FuggosegSetT F;
  for (const FdT& f : s.F) F.push_front({nevekOf(S, f.X), nevekOf(S, f.Y)});
  const std::vector<MegorzesT> m = megorizReszletesen(vagasok, F);
  // m is newest first, the reverse of s.F.
  for (size_t i = 0; i < s.F.size(); ++i) {
    if (!m[s.F.size() - 1 - i].megorzott) s.elveszett.push_back(s.F[i]);
  }
  return s;
}

std::string bemenetkent(const SemaT& S, const SzintezisT& s) {
  const auto nevsor = [&](const IdSetT& ids) {
    std::string t;
    for (size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) t += ", ";
      t += S.nevek[ids[i]];
    }
    return t;
  };
  std::string out;
  for (const IdSetT& C : s.vagasok) out += nevsor(C) + "\n";
  out += "\n";
  for (const FdT& f : s.F)
    out += (f.X.empty() ? "" : nevsor(f.X) + " ") + "-> " + nevsor(f.Y) + "\n";
  return out;
}

}  // namespace dekompviz
