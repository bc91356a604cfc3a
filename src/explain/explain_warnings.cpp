// explain_warnings: each check walks the input once in file order, so a warning names the
// first line where its trouble shows, and an earlier line is always the one repeated.
#include "explain_warnings.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/compiled.h"
#include "core/list_table.h"
#include "core/name_table.h"
#include "explain_names.h"

namespace dekompviz {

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

// The names of ids (ascending by name) that hold a '>', appended to ki in that order.
void nyilak(const CompactInput& in, std::span<const AttrId> ids, std::vector<std::string>& ki) {
  for (const AttrId a : ids) {
    if (in.nevek[a].find('>') != std::string_view::npos) ki.emplace_back(in.nevek[a]);
  }
}

void nyilANevben(const MagyarazatT& m, std::vector<FigyelmeztetesT>& ki) {
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kNyilANevben, m.vagas_sorok[i]);
    w.komponens_szakaszban = true;
    nyilak(*m.bemenet, m.bemenet->vagasok[i], w.nevek);
    if (!w.nevek.empty()) ki.push_back(std::move(w));
  }
  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kNyilANevben, m.fuggoseg_sorok[i]);
    nyilak(*m.bemenet, m.bemenet->bal[i], w.nevek);
    nyilak(*m.bemenet, m.bemenet->jobb[i], w.nevek);
    // A name on both sides (the sides overlap when '>' comes first) is named once.
    std::sort(w.nevek.begin(), w.nevek.end());
    w.nevek.erase(std::unique(w.nevek.begin(), w.nevek.end()), w.nevek.end());
    if (!w.nevek.empty()) ki.push_back(std::move(w));
  }
}

// The file's sets with their names interned again, in the order these checks meet them:
// components, then the dependencies in file order, each as left side, kSide, right side (so that
// equal lists are equal dependencies). The explanation's lists ascend by name, as sets do, so
// equal sets give equal lists.
constexpr AttrId kSide = NameTable::kNone;

struct Halmazok {
  NameTable nevek{NameTable::Storage::kView};  // views of the explanation's names
  IdLists vagasok;
  IdLists fuggosegek;
};

void internal(const MagyarazatT& m, Halmazok& h) {
  const CompactInput& in = *m.bemenet;
  for (size_t i = 0; i < in.vagasok.size(); ++i) {
    for (const AttrId a : in.vagasok[i]) h.vagasok.ids.push_back(h.nevek.intern(in.nevek[a]));
    h.vagasok.endList();
  }
  for (size_t i = 0; i < in.bal.size(); ++i) {
    for (const AttrId a : in.bal[i]) h.fuggosegek.ids.push_back(h.nevek.intern(in.nevek[a]));
    h.fuggosegek.ids.push_back(kSide);
    for (const AttrId a : in.jobb[i]) h.fuggosegek.ids.push_back(h.nevek.intern(in.nevek[a]));
    h.fuggosegek.endList();
  }
}

// Every name occurrence of the file with its line, components first, then dependencies.
template <typename Fn>
void mindenNev(const MagyarazatT& m, const Halmazok& h, Fn fn) {
  for (size_t i = 0; i < h.vagasok.size(); ++i) {
    for (const AttrId a : h.vagasok[i]) fn(a, m.vagas_sorok[i]);
  }
  for (size_t i = 0; i < h.fuggosegek.size(); ++i) {
    for (const AttrId a : h.fuggosegek[i]) {
      if (a != kSide) fn(a, m.fuggoseg_sorok[i]);
    }
  }
}

void roviditesek(const MagyarazatT& m, Halmazok& h, std::vector<FigyelmeztetesT>& ki) {
  const size_t n = h.nevek.size();
  std::vector<char> egykarakteres(n, 0);
  bool van = false;
  for (AttrId a = 0; a < n; ++a) {
    const std::string_view nev = h.nevek[a];
    std::uint32_t cp = 0;
    const bool egy = !nev.empty() && std::max<size_t>(1, utf8Sequence(nev, cp)) == nev.size();
    egykarakteres[a] = egy ? 1 : 0;
    van = van || egy;
  }
  if (!van) return;
  std::vector<char> latott(n, 0);
  mindenNev(m, h, [&](AttrId a, size_t sor) {
    if (latott[a]) return;
    latott[a] = 1;
    const std::string_view nev = h.nevek[a];
    const auto k = karakterek(nev);
    if (k.size() < 2) return;
    const bool mind = std::all_of(k.begin(), k.end(), [&](std::string_view c) {
      const AttrId id = h.nevek.find(c);
      return id != NameTable::kNone && egykarakteres[id];
    });
    if (!mind) return;
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kRovidites, sor, {std::string(nev)});
    // The single names it is made of, each once, in the name's own order.
    for (const std::string_view c : k) {
      if (std::find(w.nevek.begin() + 1, w.nevek.end(), c) == w.nevek.end()) {
        w.nevek.emplace_back(c);
      }
    }
    ki.push_back(std::move(w));
  });
}

void nemFedettek(const MagyarazatT& m, const Halmazok& h, std::vector<FigyelmeztetesT>& ki) {
  std::vector<char> fedett(h.nevek.size(), 0);
  for (const AttrId a : h.vagasok.ids) fedett[a] = 1;
  for (size_t i = 0; i < h.fuggosegek.size(); ++i) {
    AttributumSetT ujak;
    for (const AttrId a : h.fuggosegek[i]) {
      if (a == kSide || fedett[a]) continue;
      fedett[a] = 1;  // reported once, on its first line
      ujak.emplace(h.nevek[a]);
    }
    if (ujak.empty()) continue;
    ki.push_back(
        uj(FigyelmeztetesFajtaT::kNemFedett, m.fuggoseg_sorok[i], {ujak.begin(), ujak.end()}));
  }
}

// Component i's names, ascending: its list is in that order already.
std::vector<std::string> nevekOf(const MagyarazatT& m, size_t i) {
  std::vector<std::string> ki;
  for (const AttrId a : m.bemenet->vagasok[i]) ki.emplace_back(m.bemenet->nevek[a]);
  return ki;
}

void komponensek(const MagyarazatT& m, const Halmazok& h, std::vector<FigyelmeztetesT>& ki) {
  const size_t components = m.vagasok.size();
  // A component's size is its list's: a list holds each name once.
  const auto meretOf = [&](size_t i) { return h.vagasok[i].size(); };
  // 1. Repeats: the first component of each value, by value.
  ListTable elso(h.vagasok, components);
  std::vector<bool> ismetles(components, false);
  for (uint32_t i = 0; i < components; ++i) {
    const uint32_t korabbi = elso.add(i);
    if (korabbi == i) continue;
    ismetles[i] = true;
    FigyelmeztetesT w =
        uj(FigyelmeztetesFajtaT::kIsmetlodoKomponens, m.vagas_sorok[i], nevekOf(m, i));
    w.komponens = i;
    w.masik = korabbi;
    w.masik_sor = m.vagas_sorok[korabbi];
    ki.push_back(std::move(w));
  }
  // 2. Containment: a larger component that holds every name of R holds R's rarest name, so
  // only the components of that name are candidates. An empty R lies within any other. Each
  // component's ids are also kept ascending, for the subset tests' binary searches.
  const size_t n = h.nevek.size();
  IdLists vagasai;  // name -> the components that hold it, ascending
  vagasai.start.assign(n + 1, 0);
  for (const AttrId a : h.vagasok.ids) ++vagasai.start[a + 1];
  for (size_t a = 0; a < n; ++a) vagasai.start[a + 1] += vagasai.start[a];
  vagasai.ids.resize(h.vagasok.ids.size());
  std::vector<uint32_t> hely(vagasai.start.begin(), vagasai.start.end() - 1);
  IdLists rendezett = h.vagasok;
  size_t meret = 0;
  for (uint32_t i = 0; i < components; ++i) {
    meret += meretOf(i) + 1;
    for (const AttrId a : h.vagasok[i]) vagasai.ids[hely[a]++] = i;
    std::sort(rendezett.ids.begin() + rendezett.start[i],
              rendezett.ids.begin() + rendezett.start[i + 1]);
  }
  std::optional<size_t> nem_ures;
  for (size_t i = 0; i < components && !nem_ures; ++i) {
    if (meretOf(i) != 0) nem_ures = i;
  }
  size_t keret = bennfoglalasKeret(meret);
  for (size_t i = 0; i < components; ++i) {
    if (ismetles[i]) continue;
    std::optional<size_t> tarto;
    if (meretOf(i) == 0) {
      tarto = nem_ures;
    } else {
      std::span<const AttrId> ritka;
      for (const AttrId a : h.vagasok[i]) {
        if (ritka.empty() || vagasai[a].size() < ritka.size()) ritka = vagasai[a];
      }
      for (const size_t j : ritka) {
        if (meretOf(j) <= meretOf(i)) continue;
        if (keret < meretOf(i)) {
          FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kBennfoglalasKorlat, m.vagas_sorok[i]);
          w.komponens = i;
          ki.push_back(std::move(w));
          return;
        }
        keret -= meretOf(i);
        const auto Rj = rendezett[j];
        if (std::all_of(h.vagasok[i].begin(), h.vagasok[i].end(),
                        [&](AttrId a) { return std::binary_search(Rj.begin(), Rj.end(), a); })) {
          tarto = j;
          break;
        }
      }
    }
    if (!tarto) continue;
    FigyelmeztetesT w =
        uj(FigyelmeztetesFajtaT::kBennfoglaltKomponens, m.vagas_sorok[i], nevekOf(m, i));
    w.komponens = i;
    w.masik = *tarto;
    w.masik_sor = m.vagas_sorok[*tarto];
    ki.push_back(std::move(w));
  }
}

void fuggosegek(const MagyarazatT& m, const Halmazok& h, std::vector<FigyelmeztetesT>& ki) {
  ListTable elso(h.fuggosegek, h.fuggosegek.size());
  for (uint32_t i = 0; i < h.fuggosegek.size(); ++i) {
    const uint32_t korabbi = elso.add(i);
    if (korabbi == i) continue;
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kIsmetlodoFuggoseg, m.fuggoseg_sorok[i]);
    w.masik_sor = m.fuggoseg_sorok[korabbi];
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
  Halmazok h;
  internal(m, h);
  nyilANevben(m, ki);
  roviditesek(m, h, ki);
  nemFedettek(m, h, ki);
  komponensek(m, h, ki);
  fuggosegek(m, h, ki);
}

}  // namespace dekompviz
