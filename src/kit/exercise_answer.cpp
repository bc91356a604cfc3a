// exercise_answer: the question of each kind, asked of the read input. See the header.
#include "kit/exercise_answer.h"

#include "kit/course_text.h"

namespace dekompviz::course {

std::string feladatBemenet(const FeladatT& f) {
  // A synthesis is printed as the decomposition and dependencies it is: the one writer of input.
  return bemenetkent(feladatSema(f), SzintezisT{f.vagasok, f.F, false, {}, {}});
}

FeladatValaszT megold(const FeladatT& f, ForrasT& forras) {
  readSourceBytes(feladatBemenet(f), forras);
  FeladatValaszT v;
  v.forras = &forras;
  KeresT keres;
  switch (f.fajta) {
    case FeladatFajtaT::kKulcsok:
      keres.kulcsok = true;
      break;
    case FeladatFajtaT::kFedes:
      keres.fedes = true;
      break;
    case FeladatFajtaT::kNormalForma:
      keres.normal = true;
      break;
    case FeladatFajtaT::kSzintezis:
      keres.szintezis3 = true;
      break;
    case FeladatFajtaT::kMegorzes:
    case FeladatFajtaT::kVesztesegmentes:
      // The chase's steps and final tableau are the answer of a lossless exercise.
      v.nyommal = f.fajta == FeladatFajtaT::kVesztesegmentes;
      v.magyarazat = magyaraz(forras.bemenet, v.nyommal);
      return v;
  }
  v.jelentes = elemez(semaOf(forras.bemenet), keres);
  return v;
}

explain::NezetT valaszNezet(const FeladatValaszT& v, NyelvT ny) {
  explain::NezetT nezet;
  nezet.nyelv = ny;
  nezet.nyommal = v.nyommal;
  nezet.figyelmeztetesekkel = false;
  nezet.mutatott = explain::kivalaszt(*v.forras, *v.magyarazat, false, std::nullopt);
  return nezet;
}

}  // namespace dekompviz::course
