// explain_warnings: each check walks the input once in file order, so a warning names the
// first line where its trouble shows, and an earlier line is always the one repeated.
#include "explain_warnings.h"

#include <algorithm>
#include <map>
#include <set>

#include "explain_names.h"

namespace {

FigyelmeztetesT uj(FigyelmeztetesFajtaT fajta, size_t sor, std::vector<std::string> nevek = {}) {
  FigyelmeztetesT w;
  w.fajta = fajta;
  w.sor = sor;
  w.nevek = std::move(nevek);
  return w;
}

// The characters of a name: UTF-8 sequences where they are valid, single bytes elsewhere.
std::vector<std::string_view> karakterek(std::string_view nev) {
  std::vector<std::string_view> ki;
  for (size_t i = 0; i < nev.size();) {
    std::uint32_t cp = 0;
    const size_t n = std::max<size_t>(1, utf8Sequence(nev.substr(i), cp));
    ki.push_back(nev.substr(i, n));
    i += n;
  }
  return ki;
}

void nyilak(const AttributumSetT& s, std::vector<std::string>& ki) {
  for (const std::string& a : s) {
    if (a.find('>') != std::string::npos) ki.push_back(a);
  }
}

void nyilANevben(const MagyarazatT& m, std::vector<FigyelmeztetesT>& ki) {
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kNyilANevben, m.vagas_sorok[i]);
    w.komponens_szakaszban = true;
    nyilak(m.vagasok[i], w.nevek);
    if (!w.nevek.empty()) ki.push_back(std::move(w));
  }
  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kNyilANevben, m.fuggoseg_sorok[i]);
    nyilak(m.fuggosegek[i].left, w.nevek);
    nyilak(m.fuggosegek[i].right, w.nevek);
    // A name on both sides (the sides overlap when '>' comes first) is named once.
    std::sort(w.nevek.begin(), w.nevek.end());
    w.nevek.erase(std::unique(w.nevek.begin(), w.nevek.end()), w.nevek.end());
    if (!w.nevek.empty()) ki.push_back(std::move(w));
  }
}

// Every set of the file with its line, components first, then dependencies' sides.
template <typename Fn>
void mindenHalmaz(const MagyarazatT& m, Fn fn) {
  for (size_t i = 0; i < m.vagasok.size(); ++i) fn(m.vagasok[i], m.vagas_sorok[i]);
  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    fn(m.fuggosegek[i].left, m.fuggoseg_sorok[i]);
    fn(m.fuggosegek[i].right, m.fuggoseg_sorok[i]);
  }
}

void roviditesek(const MagyarazatT& m, std::vector<FigyelmeztetesT>& ki) {
  std::set<std::string_view> egykarakteres;
  mindenHalmaz(m, [&](const AttributumSetT& s, size_t) {
    for (const std::string& a : s) {
      if (!a.empty() && karakterek(a).size() == 1) egykarakteres.insert(a);
    }
  });
  if (egykarakteres.empty()) return;
  std::set<std::string_view> latott;
  mindenHalmaz(m, [&](const AttributumSetT& s, size_t sor) {
    for (const std::string& a : s) {
      if (!latott.insert(a).second) continue;
      const auto k = karakterek(a);
      if (k.size() < 2) continue;
      const bool mind = std::all_of(k.begin(), k.end(),
                                    [&](std::string_view c) { return egykarakteres.count(c); });
      if (!mind) continue;
      FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kRovidites, sor, {a});
      // The single names it is made of, each once, in the name's own order.
      for (const std::string_view c : k) {
        if (std::find(w.nevek.begin() + 1, w.nevek.end(), c) == w.nevek.end()) {
          w.nevek.emplace_back(c);
        }
      }
      ki.push_back(std::move(w));
    }
  });
}

void nemFedettek(const MagyarazatT& m, std::vector<FigyelmeztetesT>& ki) {
  std::set<std::string_view> fedett;
  for (const AttributumSetT& R : m.vagasok) fedett.insert(R.begin(), R.end());
  std::set<std::string_view> jelentett;
  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    AttributumSetT ujak;
    for (const AttributumSetT* oldal : {&m.fuggosegek[i].left, &m.fuggosegek[i].right}) {
      for (const std::string& a : *oldal) {
        if (!fedett.count(a) && jelentett.insert(a).second) ujak.insert(a);
      }
    }
    if (ujak.empty()) continue;
    ki.push_back(
        uj(FigyelmeztetesFajtaT::kNemFedett, m.fuggoseg_sorok[i], {ujak.begin(), ujak.end()}));
  }
}

struct ErtekSzerint {
  bool operator()(const AttributumSetT* a, const AttributumSetT* b) const { return *a < *b; }
  bool operator()(const FuggosegT* a, const FuggosegT* b) const {
    return std::tie(a->left, a->right) < std::tie(b->left, b->right);
  }
};

void komponensek(const MagyarazatT& m, std::vector<FigyelmeztetesT>& ki) {
  const VagasokT& V = m.vagasok;
  // 1. Repeats: the first component of each value, by value.
  std::map<const AttributumSetT*, size_t, ErtekSzerint> elso;
  std::vector<bool> ismetles(V.size(), false);
  for (size_t i = 0; i < V.size(); ++i) {
    const auto [it, elso_ilyen] = elso.try_emplace(&V[i], i);
    if (elso_ilyen) continue;
    ismetles[i] = true;
    FigyelmeztetesT w =
        uj(FigyelmeztetesFajtaT::kIsmetlodoKomponens, m.vagas_sorok[i], {V[i].begin(), V[i].end()});
    w.komponens = i;
    w.masik = it->second;
    w.masik_sor = m.vagas_sorok[it->second];
    ki.push_back(std::move(w));
  }
  // 2. Containment: a larger component that holds every name of R holds R's rarest name, so
  // only the components of that name are candidates. An empty R lies within any other.
  std::map<std::string_view, std::vector<size_t>> vagasai;
  size_t meret = 0;
  for (size_t i = 0; i < V.size(); ++i) {
    meret += V[i].size() + 1;
    for (const std::string& a : V[i]) vagasai[a].push_back(i);
  }
  std::optional<size_t> nem_ures;
  for (size_t i = 0; i < V.size() && !nem_ures; ++i) {
    if (!V[i].empty()) nem_ures = i;
  }
  size_t keret = bennfoglalasKeret(meret);
  for (size_t i = 0; i < V.size(); ++i) {
    if (ismetles[i]) continue;
    std::optional<size_t> tarto;
    if (V[i].empty()) {
      tarto = nem_ures;
    } else {
      const std::vector<size_t>* ritka = nullptr;
      for (const std::string& a : V[i]) {
        const auto& l = vagasai.at(a);
        if (!ritka || l.size() < ritka->size()) ritka = &l;
      }
      for (const size_t j : *ritka) {
        if (V[j].size() <= V[i].size()) continue;
        if (keret < V[i].size()) {
          FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kBennfoglalasKorlat, m.vagas_sorok[i]);
          w.komponens = i;
          ki.push_back(std::move(w));
          return;
        }
        keret -= V[i].size();
        if (std::all_of(V[i].begin(), V[i].end(),
                        [&](const std::string& a) { return V[j].count(a) > 0; })) {
          tarto = j;
          break;
        }
      }
    }
    if (!tarto) continue;
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kBennfoglaltKomponens, m.vagas_sorok[i],
                           {V[i].begin(), V[i].end()});
    w.komponens = i;
    w.masik = *tarto;
    w.masik_sor = m.vagas_sorok[*tarto];
    ki.push_back(std::move(w));
  }
}

void fuggosegek(const MagyarazatT& m, std::vector<FigyelmeztetesT>& ki) {
  std::map<const FuggosegT*, size_t, ErtekSzerint> elso;
  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    const auto [it, elso_ilyen] = elso.try_emplace(&m.fuggosegek[i], i);
    if (elso_ilyen) continue;
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kIsmetlodoFuggoseg, m.fuggoseg_sorok[i]);
    w.masik_sor = m.fuggoseg_sorok[it->second];
    ki.push_back(std::move(w));
  }
}

}  // namespace

size_t bennfoglalasKeret(size_t meret) { return std::max<size_t>(size_t{1} << 20, 16 * meret); }

void sorFigyelmeztetesek(std::string_view line, size_t sor, std::vector<FigyelmeztetesT>& ki) {
  const size_t nyil = line.find("->");
  if (nyil == std::string_view::npos) {
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kNincsNyil, sor);
    w.olvasott = readFuggoseg(line);
    ki.push_back(std::move(w));
    return;
  }
  const size_t kotojel = line.find('-');
  if (kotojel < nyil) {
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kKotojel, sor);
    w.oszlop = kotojel + 1;
    w.olvasott = readFuggoseg(line);
    // The word the '-' sits in: what the writer most likely meant as one name.
    const size_t eleje = line.find_last_of(", ", kotojel);
    const size_t vege = line.find_first_of(", ", kotojel);
    const size_t tol = eleje == std::string_view::npos ? 0 : eleje + 1;
    w.nevek.emplace_back(line.substr(tol, std::min(vege, line.size()) - tol));
    ki.push_back(std::move(w));
  }
}

void halmazFigyelmeztetesek(const MagyarazatT& m, std::vector<FigyelmeztetesT>& ki) {
  nyilANevben(m, ki);
  roviditesek(m, ki);
  nemFedettek(m, ki);
  komponensek(m, ki);
  fuggosegek(m, ki);
}
