// compiled: interning through a hash map of string_views into the caller's sets, which stay
// alive and unchanged for the whole call, so no name is copied until the final id table.
// Only the names of dependencies get ids: a name that no dependency mentions is never in a
// closure and never on a side, so it cannot change Z or the verdict, and a wide component
// line costs one lookup per name instead of a table entry.
#include "compiled.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "hash.h"

namespace {

// Open addressing over string_views: one slot array and no node per name, which matters when
// a file holds hundreds of thousands of names. Slots hold id + 1, 0 when empty. The table is at
// most half full, and the names are the file's own: with a fixed hash a crafted file could put
// them all in one cluster and make interning quadratic. So the hash is keyed with a key drawn
// per table, and a probe longer than kMaxProbe (far beyond what a random hash gives at half
// load) draws a new key and rebuilds. Ids follow first appearance, never the hash, so the output
// does not depend on the key.
struct NevTablaT {
  static constexpr size_t kMaxProbe = 64;
  std::vector<std::uint32_t> helyek;
  std::vector<std::string_view> nevek;  // provisional id -> name, in order of first appearance
  std::mt19937_64 keys{std::random_device{}()};
  std::uint64_t k0 = keys();
  std::uint64_t k1 = keys();

  explicit NevTablaT(size_t legfeljebb) {
    size_t meret = 16;
    while (meret < 2 * legfeljebb) meret *= 2;
    helyek.assign(meret, 0);
    nevek.reserve(legfeljebb);
  }

  // The slot of nev: where it is, or the empty slot where it belongs.
  std::uint32_t& hely(std::string_view nev) {
    while (true) {
      const size_t maszk = helyek.size() - 1;
      size_t i = sipHash13(k0, k1, nev) & maszk;
      for (size_t probe = 0; probe < kMaxProbe; ++probe, i = (i + 1) & maszk) {
        if (helyek[i] == 0 || nevek[helyek[i] - 1] == nev) return helyek[i];
      }
      rebuild();
    }
  }

  // A new key, and every name placed again under it.
  void rebuild() {
    k0 = keys();
    k1 = keys();
    std::fill(helyek.begin(), helyek.end(), 0);
    for (size_t id = 0; id < nevek.size(); ++id)
      hely(nevek[id]) = static_cast<std::uint32_t>(id + 1);
  }
};

// Appends the provisional ids of the names of s as one list, giving new names the next ids.
void hozzaad(IdLists& listak, NevTablaT& tabla, const AttributumSetT& s) {
  for (const std::string& nev : s) {
    std::uint32_t& h = tabla.hely(nev);
    if (h == 0) {
      tabla.nevek.push_back(nev);
      h = static_cast<std::uint32_t>(tabla.nevek.size());
    }
    listak.ids.push_back(h - 1);
  }
  listak.endList();
}

// Appends the provisional ids of the names of s that the table already holds.
void hozzaadIsmert(IdLists& listak, NevTablaT& tabla, const AttributumSetT& s) {
  for (const std::string& nev : s) {
    if (const std::uint32_t h = tabla.hely(nev); h != 0) listak.ids.push_back(h - 1);
  }
  listak.endList();
}

}  // namespace

Compiled compile(const VagasokT& vagasok, const FuggosegSetT& F) {
  Compiled K;
  size_t bal_db = 0;
  size_t jobb_db = 0;
  for (const FuggosegT& f : F) {
    bal_db += f.left.size();
    jobb_db += f.right.size();
  }
  K.bal.ids.reserve(bal_db);
  K.jobb.ids.reserve(jobb_db);
  K.bal.start.reserve(F.size() + 1);
  K.jobb.start.reserve(F.size() + 1);
  K.vagasok.start.reserve(vagasok.size() + 1);

  NevTablaT tabla(bal_db + jobb_db);
  for (const FuggosegT& f : F) {
    hozzaad(K.bal, tabla, f.left);
    hozzaad(K.jobb, tabla, f.right);
  }
  for (const AttributumSetT& R : vagasok) hozzaadIsmert(K.vagasok, tabla, R);

  K.nevek.assign(tabla.nevek.begin(), tabla.nevek.end());
  // A set's names ascend by name, not by id: sort each list by id. Lists are short, apart from
  // the odd very wide component, so this costs far less than sorting the names themselves.
  for (IdLists* listak : {&K.vagasok, &K.bal, &K.jobb}) {
    for (size_t i = 0; i < listak->size(); ++i) {
      std::sort(listak->ids.begin() + listak->start[i], listak->ids.begin() + listak->start[i + 1]);
    }
  }
  // Attribute -> components, by counting sort: visiting components in order leaves every
  // list ascending.
  std::vector<std::uint32_t> darab(K.nevek.size() + 1, 0);
  for (const AttrId a : K.vagasok.ids) ++darab[a + 1];
  for (size_t a = 0; a < K.nevek.size(); ++a) darab[a + 1] += darab[a];
  K.vagasai.start = darab;
  K.vagasai.ids.resize(K.vagasok.ids.size());
  for (size_t i = 0; i < K.vagasok.size(); ++i) {
    for (const AttrId a : K.vagasok[i]) {
      K.vagasai.ids[darab[a]++] = static_cast<AttrId>(i);
    }
  }
  return K;
}

AttributumSetT decode(const Compiled& K, std::span<const AttrId> ids) {
  AttributumSetT s;
  for (const AttrId a : ids) s.insert(K.nevek[a]);
  return s;
}
