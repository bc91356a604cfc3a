// listing: plain stream output; '\n' rather than std::endl, since a flush per line costs a
// system call per line on a large dependency list.
#include "listing.h"

void kiirAttributumSet(std::ostream& out, const AttributumSetT& s) {
  for (const std::string& name : s) out << name << ',';
}

void kiiras(const VagasokT& v, const FuggosegSetT& f, std::ostream& out) {
  out << "Vagasok:\n";
  for (const AttributumSetT& vagas : v) {
    kiirAttributumSet(out, vagas);
    out << '\n';
  }
  out << "\nfuggosegek:\n";
  for (const FuggosegT& fuggoseg : f) {
    kiirAttributumSet(out, fuggoseg.left);
    out << " -> ";
    kiirAttributumSet(out, fuggoseg.right);
    out << '\n';
  }
}
