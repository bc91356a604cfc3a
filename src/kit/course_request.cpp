// course_request: the request checked against the input, then answered. See the header.
#include "kit/course_request.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/input_reader.h"
#include "kit/course_messages.h"
#include "kit/glossary.h"
#include "kit/names.h"

namespace dekompviz::course {

namespace {

// name between single quotes, as the messages name a name that is not in the schema. Built by
// appends: GCC 12 reads "'" + std::string as a memcpy that may overlap (-Wrestrict) when inlined.
std::string idezve(std::string_view nev) {
  std::string s;
  s.reserve(nev.size() + 2);
  s.append(1, '\'').append(nev).append(1, '\'');
  return s;
}

// The ids of the names of text (as in the input, separated by commas), or the mistake naming
// option and the first name that is not in the schema.
std::variant<IdSet, HibaT> idsOf(const KerelemT& k, const SemaT& sema, const std::string& text,
                                 const char* option) {
  IdSet X;
  for (const std::string& nev : readAttributumSet(text + ",")) {
    const std::optional<AttrId> a = idOf(sema, nev);
    if (!a) {
      return HibaT{kitolt(szovegek(k.nyelv)[Szoveg::kEUnknown],
                          {option, idezve(nev), fajlNev(k.nyelv, k.input_nev)})};
    }
    X.push_back(*a);
  }
  return X;  // ascending: the set ascends by name, ids too
}

}  // namespace

bool ketFajl(AllitasT allitas) {
  return allitas == AllitasT::kEkvivalens || allitas == AllitasT::kFedes;
}

std::optional<HibaT> bemenetHiba(const KerelemT& k, const ForrasT& forras) {
  const SzovegekT& sz = szovegek(k.nyelv);
  const std::string fajl = fajlNev(k.nyelv, k.input_nev);
  // The empty schema is tested first, so a check of a decomposition on an empty file reports that
  // rather than the lack of components.
  if (forras.bemenet.nevek.size() == 0) return HibaT{kitolt(sz[Szoveg::kEEmpty], {fajl})};
  if (k.allitas == AllitasT::kSzetvagas && forras.bemenet.vagasok.size() == 0) {
    return HibaT{kitolt(sz[Szoveg::kENoComponents], {fajl})};
  }
  return std::nullopt;
}

void allitasFajlkent(ForrasT& masik) {
  // With components present the warning does say something about the file, so it is kept.
  if (masik.bemenet.vagasok.size() > 0) return;
  std::erase_if(masik.figyelmeztetesek, [](const FigyelmeztetesT& f) {
    return f.fajta == FigyelmeztetesFajtaT::kNemFedett;
  });
}

std::optional<HibaT> masikHiba(const KerelemT& k, const ForrasT& masik) {
  const SzovegekT& sz = szovegek(k.nyelv);
  const std::string fajl = fajlNev(k.nyelv, k.masik_nev);
  // Tested before the lack of dependencies: a cover file with components and nothing else is told
  // about its first component line, the more precise hint. The size test also guards the index 0.
  if (k.allitas == AllitasT::kFedes && masik.bemenet.vagasok.size() > 0) {
    return HibaT{
        kitolt(sz[Szoveg::kECoverComponents], {fajl, sorSzoveg(k.nyelv, masik.vagas_sorok[0])})};
  }
  if (masik.bemenet.bal.size() == 0) return HibaT{kitolt(sz[Szoveg::kEOtherEmpty], {fajl})};
  return std::nullopt;
}

std::variant<JelentesT, HibaT> elemezve(KerelemT k, const ForrasT& forras, const ForrasT* masik) {
  const SzovegekT& sz = szovegek(k.nyelv);
  SemaT sema = semaOf(forras.bemenet);
  if (masik) {
    auto G = fuggosegekSemaban(sema, masik->bemenet);
    if (const std::string_view* nev = std::get_if<std::string_view>(&G)) {
      return HibaT{
          kitolt(sz[Szoveg::kEUnknown], {fajlNev(k.nyelv, k.masik_nev), idezve(megjelenit(*nev)),
                                         fajlNev(k.nyelv, k.input_nev)}),
          true};
    }
    k.keres.G = std::move(std::get<std::vector<IdFuggosegT>>(G));
  }
  if (k.attrs) {
    auto X = idsOf(k, sema, *k.attrs, "--attrs");
    if (const HibaT* h = std::get_if<HibaT>(&X)) return *h;
    if (k.allitas == AllitasT::kKulcs && std::get<IdSet>(X).empty()) {
      return HibaT{sz[Szoveg::kEEmptyClaim]};
    }
    (k.allitas == AllitasT::kKulcs ? k.keres.kulcs_allitas : k.keres.lezaras_X) =
        std::move(std::get<IdSet>(X));
  }
  if (k.claim) {
    auto Y = idsOf(k, sema, *k.claim, "--claim");
    if (const HibaT* h = std::get_if<HibaT>(&Y)) return *h;
    k.keres.lezaras_allitas = std::move(std::get<IdSet>(Y));
  }
  return elemez(std::move(sema), k.keres, &forras.bemenet);
}

// Takes the first claim present. The decomposition's is read without a test, so j must hold one of
// the five claims.
int allitasStatusz(const JelentesT& j) {
  if (j.kulcs_allitas) return j.kulcs_allitas->teljesul() ? kIgaz : kHamis;
  if (j.lezaras_allitas) return j.lezaras_allitas->teljesul() ? kIgaz : kHamis;
  if (j.ekvivalencia_allitas) return j.ekvivalencia_allitas->teljesul() ? kIgaz : kHamis;
  if (j.fedes_allitas) return j.fedes_allitas->teljesul() ? kIgaz : kHamis;
  const SzetvagasAllitasT& s = *j.szetvagas_allitas;
  // Failing to hold is not enough for kHamis: when neither teljesul nor hamis is true, the limit
  // left it open and the status is 3.
  return s.teljesul() ? kIgaz : s.hamis() ? kHamis : kEldontetlen;
}

// The input's name and lines stand for F, the claim file's for G; swapping the two sources would
// point the report at the wrong file.
FajlokT fajlokOf(const KerelemT& k, const ForrasT& forras, const ForrasT& masik) {
  return FajlokT{k.input_nev, k.masik_nev, forras.fuggoseg_sorok, masik.fuggoseg_sorok};
}

}  // namespace dekompviz::course
