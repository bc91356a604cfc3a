// chase: the tableau is held as small integers, one symbol per row and column, and a merge in
// a column renames the symbol in every row of that column, as the textbook does by hand.
//
// Cost: with k components, n columns and dependencies whose left sides hold |X| attributes,
// applying one dependency sorts the k rows by their symbols on X: O(k log k |X|). A worklist
// holds the dependencies still to apply: all of them at first, and after a merge in column c
// every dependency whose left side names c. There are at most k * n merges (each one removes a
// symbol from a column), each costing O(k) to rename, so the chase ends after at most
// |F| + k * n * (dependencies per column) applications; it also stops as soon as one row is
// distinguished in every schema column, which on real inputs comes early. For 30 components,
// 60 attributes and 50,000 dependencies this is a fraction of a second.
#include "chase.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <numeric>
#include <unordered_map>

namespace {

using OszlopokT = std::vector<uint32_t>;

struct TablaT {
  std::vector<std::vector<size_t>>& sym;  // sym[row][column]
  size_t sema_meret;
  std::vector<size_t> hianyzo;  // per row: schema columns not yet distinguished
  std::optional<size_t> teljes_sor;

  // Equates the symbols x and y of column c in every row. Returns true when something changed.
  bool egyesit(size_t c, size_t x, size_t y) {
    if (x == y) return false;
    // The distinguished symbol wins, otherwise the smaller row number.
    const size_t uj = (x == 0 || y == 0) ? 0 : std::min(x, y);
    for (size_t r = 0; r < sym.size(); ++r) {
      if (sym[r][c] != x && sym[r][c] != y) continue;
      if (uj == 0 && sym[r][c] != 0 && c < sema_meret && --hianyzo[r] == 0 && !teljes_sor) {
        teljes_sor = r;
      }
      sym[r][c] = uj;
    }
    return true;
  }
};

}  // namespace

ChaseT chase(const VagasokT& szetvagas, const FuggosegSetT& F, ChaseNaploT* naplo) {
  ChaseT result;
  // 1. The columns: the schema, then the attributes only dependencies name.
  AttributumSetT sema;
  for (const AttributumSetT& R : szetvagas) sema.insert(R.begin(), R.end());
  for (const FuggosegT& f : F) {
    for (const AttributumSetT* side : {&f.left, &f.right}) {
      for (const std::string& a : *side) {
        if (!sema.count(a)) result.nem_fedett.insert(a);
      }
    }
  }
  result.oszlopok.assign(sema.begin(), sema.end());
  result.oszlopok.insert(result.oszlopok.end(), result.nem_fedett.begin(), result.nem_fedett.end());
  result.sema_meret = sema.size();
  std::unordered_map<std::string_view, uint32_t> oszlop;
  for (uint32_t j = 0; j < result.oszlopok.size(); ++j) oszlop[result.oszlopok[j]] = j;

  // 2. The starting tableau: "a" inside a row's component, "b" of the row itself elsewhere.
  const size_t k = szetvagas.size();
  const size_t n = result.oszlopok.size();
  result.tabla.assign(k, std::vector<size_t>(n));
  TablaT T{result.tabla, result.sema_meret, std::vector<size_t>(k, 0), std::nullopt};
  for (size_t r = 0; r < k; ++r) {
    for (size_t j = 0; j < n; ++j) {
      const bool benne = j < result.sema_meret && szetvagas[r].count(result.oszlopok[j]);
      result.tabla[r][j] = benne ? 0 : r + 1;
      if (!benne && j < result.sema_meret) ++T.hianyzo[r];
    }
    if (T.hianyzo[r] == 0 && !T.teljes_sor) T.teljes_sor = r;
  }

  // 3. The dependencies as column numbers, and for each column the dependencies whose left
  // side names it: a merge there may make more rows agree on those left sides.
  std::vector<std::pair<OszlopokT, OszlopokT>> G;
  std::vector<std::vector<uint32_t>> bal_szerint(n);
  for (const FuggosegT& f : F) {
    OszlopokT X, Y;
    for (const std::string& a : f.left) X.push_back(oszlop.at(a));
    for (const std::string& a : f.right) Y.push_back(oszlop.at(a));
    for (const uint32_t c : X) bal_szerint[c].push_back(static_cast<uint32_t>(G.size()));
    G.emplace_back(std::move(X), std::move(Y));
  }

  // 4. Apply dependencies from the worklist until it is empty or a row is complete.
  std::deque<uint32_t> sor(G.size());
  std::iota(sor.begin(), sor.end(), 0u);
  std::vector<char> varakozik(G.size(), 1);
  std::vector<size_t> sorok(k);
  while (!sor.empty() && !T.teljes_sor && k > 1) {
    const uint32_t d = sor.front();
    sor.pop_front();
    varakozik[d] = 0;
    // Named references, not a structured binding: clang 14 cannot capture a binding in a lambda.
    const OszlopokT& X = G[d].first;
    const OszlopokT& Y = G[d].second;
    // Rows that agree on X end up next to each other. The merges below rename symbols only in
    // columns of Y outside X (on a column of X n Y the rows of a group already agree), so the
    // order stays valid while the groups are worked through.
    std::iota(sorok.begin(), sorok.end(), size_t{0});
    std::sort(sorok.begin(), sorok.end(), [&](size_t a, size_t b) {
      for (const uint32_t c : X) {
        if (T.sym[a][c] != T.sym[b][c]) return T.sym[a][c] < T.sym[b][c];
      }
      return a < b;
    });
    const auto egyezik = [&](size_t a, size_t b) {
      return std::all_of(X.begin(), X.end(),
                         [&](uint32_t c) { return T.sym[a][c] == T.sym[b][c]; });
    };
    for (size_t i = 1; i < k; ++i) {
      if (!egyezik(sorok[i - 1], sorok[i])) continue;
      for (const uint32_t c : Y) {
        if (!T.egyesit(c, T.sym[sorok[i - 1]][c], T.sym[sorok[i]][c])) continue;
        if (naplo) naplo->feljegyez({d, sorok[i - 1], sorok[i], c});
        for (const uint32_t e : bal_szerint[c]) {
          if (!varakozik[e]) {
            varakozik[e] = 1;
            sor.push_back(e);
          }
        }
      }
    }
  }
  result.teljes_sor = T.teljes_sor;
  return result;
}
