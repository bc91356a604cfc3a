// warnings: each check walks the input once in file order, so a warning names the
// first line where its trouble shows, and an earlier line is always the one repeated.
#include "kit/warnings.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/compiled.h"
#include "core/input_reader.h"
#include "core/list_table.h"
#include "core/name_table.h"
#include "kit/utf8.h"

namespace dekompviz {

namespace {

FigyelmeztetesT uj(FigyelmeztetesFajtaT fajta, size_t sor, std::vector<std::string> nevek = {}) {
  FigyelmeztetesT w;
  w.fajta = fajta;
  w.sor = sor;
  w.nevek = std::move(nevek);
  return w;
}

// What the checks look at: the input, the line of each component and dependency, and each
// dependency as one list (wholeDependencies).
struct Bemenet {
  const CompactInput& in;
  const std::vector<size_t>& vagas_sorok;
  const std::vector<size_t>& fuggoseg_sorok;
  IdLists fuggosegek;
};

// Calls fn on each character of a name (UTF-8 sequences where they are valid, single bytes
// elsewhere) until it returns false; whether it never did. Nothing is kept: a name can be as
// long as the file.
template <typename Fn>
bool everyCharacter(std::string_view nev, Fn fn) {
  for (size_t i = 0; i < nev.size();) {
    std::uint32_t cp = 0;
    const size_t n = std::max<size_t>(1, utf8Sequence(nev.substr(i), cp));
    if (!fn(nev.substr(i, n))) return false;
    i += n;
  }
  return true;
}

// The names of ids (ascending by name) that hold a '>', appended to ki in that order.
void nyilak(const CompactInput& in, std::span<const AttrId> ids, std::vector<std::string>& ki) {
  for (const AttrId a : ids) {
    if (in.nevek[a].find('>') != std::string_view::npos) ki.emplace_back(in.nevek[a]);
  }
}

void nyilANevben(const Bemenet& b, std::vector<FigyelmeztetesT>& ki) {
  for (size_t i = 0; i < b.in.vagasok.size(); ++i) {
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kNyilANevben, b.vagas_sorok[i]);
    w.komponens_szakaszban = true;
    nyilak(b.in, b.in.vagasok[i], w.nevek);
    if (!w.nevek.empty()) ki.push_back(std::move(w));
  }
  for (size_t i = 0; i < b.in.bal.size(); ++i) {
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kNyilANevben, b.fuggoseg_sorok[i]);
    nyilak(b.in, b.in.bal[i], w.nevek);
    nyilak(b.in, b.in.jobb[i], w.nevek);
    // A name on both sides (the sides overlap when '>' comes first) is named once.
    std::sort(w.nevek.begin(), w.nevek.end());
    w.nevek.erase(std::unique(w.nevek.begin(), w.nevek.end()), w.nevek.end());
    if (!w.nevek.empty()) ki.push_back(std::move(w));
  }
}

// Each dependency as one list, left side, kSide, right side, so that equal lists are equal
// dependencies: the lists ascend by name, as sets do, so equal sets give equal lists.
constexpr AttrId kSide = NameTable::kNone;

IdLists wholeDependencies(const CompactInput& in) {
  IdLists lists;
  for (size_t i = 0; i < in.bal.size(); ++i) {
    lists.ids.insert(lists.ids.end(), in.bal[i].begin(), in.bal[i].end());
    lists.ids.push_back(kSide);
    lists.ids.insert(lists.ids.end(), in.jobb[i].begin(), in.jobb[i].end());
    lists.endList();
  }
  return lists;
}

// Every name occurrence of the file with its line, components first, then dependencies.
template <typename Fn>
void mindenNev(const Bemenet& b, Fn fn) {
  for (size_t i = 0; i < b.in.vagasok.size(); ++i) {
    for (const AttrId a : b.in.vagasok[i]) fn(a, b.vagas_sorok[i]);
  }
  for (size_t i = 0; i < b.fuggosegek.size(); ++i) {
    for (const AttrId a : b.fuggosegek[i]) {
      if (a != kSide) fn(a, b.fuggoseg_sorok[i]);
    }
  }
}

void roviditesek(const Bemenet& b, std::vector<FigyelmeztetesT>& ki) {
  const NameTable& nevek = b.in.nevek;
  const size_t n = nevek.size();
  std::vector<char> egykarakteres(n, 0);
  bool van = false;
  for (AttrId a = 0; a < n; ++a) {
    const std::string_view nev = nevek[a];
    std::uint32_t cp = 0;
    const bool egy = !nev.empty() && std::max<size_t>(1, utf8Sequence(nev, cp)) == nev.size();
    egykarakteres[a] = egy ? 1 : 0;
    van = van || egy;
  }
  if (!van) return;
  std::vector<char> latott(n, 0);
  std::vector<char> megnevezett(n, 0);  // the single names this warning lists already
  std::vector<AttrId> listed;
  mindenNev(b, [&](AttrId a, size_t sor) {
    if (latott[a]) return;
    latott[a] = 1;
    const std::string_view nev = nevek[a];
    size_t karakterek = 0;
    const bool mind = everyCharacter(nev, [&](std::string_view c) {
      ++karakterek;
      const AttrId id = nevek.find(c);
      return id != NameTable::kNone && egykarakteres[id];
    });
    if (!mind || karakterek < 2) return;
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kRovidites, sor, {std::string(nev)});
    // The single names it is made of, each once, in the name's own order.
    everyCharacter(nev, [&](std::string_view c) {
      const AttrId id = nevek.find(c);
      if (megnevezett[id] == 0) {
        megnevezett[id] = 1;
        listed.push_back(id);
        w.nevek.emplace_back(c);
      }
      return true;
    });
    for (const AttrId id : listed) megnevezett[id] = 0;
    listed.clear();
    ki.push_back(std::move(w));
  });
}

void nemFedettek(const Bemenet& b, std::vector<FigyelmeztetesT>& ki) {
  std::vector<char> fedett(b.in.nevek.size(), 0);
  for (const AttrId a : b.in.vagasok.ids) fedett[a] = 1;
  for (size_t i = 0; i < b.fuggosegek.size(); ++i) {
    AttributumSetT ujak;
    for (const AttrId a : b.fuggosegek[i]) {
      if (a == kSide || fedett[a]) continue;
      fedett[a] = 1;  // reported once, on its first line
      ujak.emplace(b.in.nevek[a]);
    }
    if (ujak.empty()) continue;
    ki.push_back(
        uj(FigyelmeztetesFajtaT::kNemFedett, b.fuggoseg_sorok[i], {ujak.begin(), ujak.end()}));
  }
}

// Component i's names, ascending: its list is in that order already.
std::vector<std::string> nevekOf(const CompactInput& in, size_t i) {
  std::vector<std::string> ki;
  for (const AttrId a : in.vagasok[i]) ki.emplace_back(in.nevek[a]);
  return ki;
}

void komponensek(const Bemenet& b, std::vector<FigyelmeztetesT>& ki) {
  const IdLists& vagasok = b.in.vagasok;
  const size_t components = vagasok.size();
  // A component's size is its list's: a list holds each name once.
  const auto meretOf = [&](size_t i) { return vagasok[i].size(); };
  // 1. Repeats: the first component of each value, by value.
  ListTable elso(vagasok, components);
  std::vector<bool> ismetles(components, false);
  for (uint32_t i = 0; i < components; ++i) {
    const uint32_t korabbi = elso.add(i);
    if (korabbi == i) continue;
    ismetles[i] = true;
    FigyelmeztetesT w =
        uj(FigyelmeztetesFajtaT::kIsmetlodoKomponens, b.vagas_sorok[i], nevekOf(b.in, i));
    w.komponens = i;
    w.masik = korabbi;
    w.masik_sor = b.vagas_sorok[korabbi];
    ki.push_back(std::move(w));
  }
  // 2. Containment: a larger component that holds every name of R holds R's rarest name, so
  // only the components of that name are candidates. An empty R lies within any other. Each
  // component's ids are also kept ascending, for the subset tests' binary searches.
  const size_t n = b.in.nevek.size();
  IdLists holders;  // name -> the components that hold it, ascending
  holders.start.assign(n + 1, 0);
  for (const AttrId a : vagasok.ids) ++holders.start[a + 1];
  for (size_t a = 0; a < n; ++a) holders.start[a + 1] += holders.start[a];
  holders.ids.resize(vagasok.ids.size());
  std::vector<uint32_t> hely(holders.start.begin(), holders.start.end() - 1);
  IdLists rendezett = vagasok;
  size_t meret = 0;
  for (uint32_t i = 0; i < components; ++i) {
    meret += meretOf(i) + 1;
    for (const AttrId a : vagasok[i]) holders.ids[hely[a]++] = i;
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
      for (const AttrId a : vagasok[i]) {
        if (ritka.empty() || holders[a].size() < ritka.size()) ritka = holders[a];
      }
      for (const size_t j : ritka) {
        if (meretOf(j) <= meretOf(i)) continue;
        if (keret < meretOf(i)) {
          FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kBennfoglalasKorlat, b.vagas_sorok[i]);
          w.komponens = i;
          ki.push_back(std::move(w));
          return;
        }
        keret -= meretOf(i);
        const auto Rj = rendezett[j];
        if (std::all_of(vagasok[i].begin(), vagasok[i].end(),
                        [&](AttrId a) { return std::binary_search(Rj.begin(), Rj.end(), a); })) {
          tarto = j;
          break;
        }
      }
    }
    if (!tarto) continue;
    FigyelmeztetesT w =
        uj(FigyelmeztetesFajtaT::kBennfoglaltKomponens, b.vagas_sorok[i], nevekOf(b.in, i));
    w.komponens = i;
    w.masik = *tarto;
    w.masik_sor = b.vagas_sorok[*tarto];
    ki.push_back(std::move(w));
  }
}

void fuggosegek(const Bemenet& b, std::vector<FigyelmeztetesT>& ki) {
  ListTable elso(b.fuggosegek, b.fuggosegek.size());
  for (uint32_t i = 0; i < b.fuggosegek.size(); ++i) {
    const uint32_t korabbi = elso.add(i);
    if (korabbi == i) continue;
    FigyelmeztetesT w = uj(FigyelmeztetesFajtaT::kIsmetlodoFuggoseg, b.fuggoseg_sorok[i]);
    w.masik_sor = b.fuggoseg_sorok[korabbi];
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

void halmazFigyelmeztetesek(const CompactInput& in, const std::vector<size_t>& vagas_sorok,
                            const std::vector<size_t>& fuggoseg_sorok,
                            std::vector<FigyelmeztetesT>& ki) {
  const Bemenet b{in, vagas_sorok, fuggoseg_sorok, wholeDependencies(in)};
  nyilANevben(b, ki);
  roviditesek(b, ki);
  nemFedettek(b, ki);
  komponensek(b, ki);
  fuggosegek(b, ki);
}

}  // namespace dekompviz
