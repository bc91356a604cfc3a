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
  const std::vector<std::string_view>& names = in.nevek.names();
  // Unsigned byte order of the distinct names, once: string_view compares as unsigned char.
  std::vector<AttrId> by_name(names.size());
  for (AttrId a = 0; a < by_name.size(); ++a) by_name[a] = a;
  std::sort(by_name.begin(), by_name.end(),
            [&](AttrId a, AttrId b) { return names[a] < names[b]; });
  std::vector<AttrId> rank(names.size());
  for (AttrId r = 0; r < by_name.size(); ++r) rank[by_name[r]] = r;

  std::string out = "Vagasok:\n";
  std::vector<AttrId> ranks;
  // A list holds each name once already (compact_input.h).
  const auto list = [&](std::span<const AttrId> ids) {
    ranks.clear();
    for (const AttrId a : ids) ranks.push_back(rank[a]);
    std::sort(ranks.begin(), ranks.end());
    for (const AttrId r : ranks) out.append(names[by_name[r]]).push_back(',');
  };
  const auto endLine = [&] {
    out.push_back('\n');
    if (out.size() < CompactReader::kEchoBlock) return true;
    const bool ok = write(out);
    out.clear();
    return ok;
  };
  for (size_t i = 0; i < in.vagasok.size(); ++i) {
    list(in.vagasok[i]);
    if (!endLine()) return false;
  }
  out += "\nfuggosegek:\n";
  for (size_t d = in.bal.size(); d-- > 0;) {  // newest first
    list(in.bal[d]);
    out += " -> ";
    list(in.jobb[d]);
    if (!endLine()) return false;
  }
  return write(out);
}

}  // namespace dekompviz
