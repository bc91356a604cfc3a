// listing: plain stream output; '\n' rather than std::endl, since a flush per line costs a
// system call per line on a large dependency list.
#include "core/listing.h"

#include <algorithm>
#include <string>
#include <vector>

namespace dekompviz {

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

bool kiiras(const CompactInput& in, const ByteWriter& write) {
  const std::vector<std::string_view>& nevek = in.nevek.names();
  // Unsigned byte order of the distinct names, once: string_view compares as unsigned char.
  std::vector<AttrId> sorrend(nevek.size());
  for (AttrId a = 0; a < sorrend.size(); ++a) sorrend[a] = a;
  std::sort(sorrend.begin(), sorrend.end(),
            [&](AttrId a, AttrId b) { return nevek[a] < nevek[b]; });
  std::vector<AttrId> rang(nevek.size());
  for (AttrId r = 0; r < sorrend.size(); ++r) rang[sorrend[r]] = r;

  std::string out = "Vagasok:\n";
  std::vector<AttrId> rangok;
  // A list holds each name once already (compact_input.h).
  const auto lista = [&](std::span<const AttrId> ids) {
    rangok.clear();
    for (const AttrId a : ids) rangok.push_back(rang[a]);
    std::sort(rangok.begin(), rangok.end());
    for (const AttrId r : rangok) out.append(nevek[sorrend[r]]).push_back(',');
  };
  const auto sorvege = [&] {
    out.push_back('\n');
    if (out.size() < CompactReader::kEchoBlock) return true;
    const bool ok = write(out);
    out.clear();
    return ok;
  };
  for (size_t i = 0; i < in.vagasok.size(); ++i) {
    lista(in.vagasok[i]);
    if (!sorvege()) return false;
  }
  out += "\nfuggosegek:\n";
  for (size_t d = in.bal.size(); d-- > 0;) {  // newest first
    lista(in.bal[d]);
    out += " -> ";
    lista(in.jobb[d]);
    if (!sorvege()) return false;
  }
  return write(out);
}

}  // namespace dekompviz
