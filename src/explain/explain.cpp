// explain: the line numbers come from the reader's own echo, so they follow exactly the
// section rules of read_input (blank means spaces only; the first blank line ends the
// components); the echo also gives the warnings the raw text of each dependency line.
#include "explain.h"

#include <algorithm>
#include <numeric>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "core/compiled.h"
#include "explain_warnings.h"

namespace dekompviz {

namespace {

// Sorts every list of the input by name, the order of the sets: the computations
// then number and meet the names as they do on the sets (the derivation that the explanation
// names for a dependency depends on that order). Cost: O(n log n) name comparisons for the n
// distinct names, then integer sorts of the lists.
void nevSorrendbe(CompactInput& in) {
  std::vector<uint32_t> by_name(in.nevek.size());
  std::iota(by_name.begin(), by_name.end(), 0);
  std::sort(by_name.begin(), by_name.end(),
            [&](uint32_t a, uint32_t b) { return in.nevek[a] < in.nevek[b]; });
  std::vector<uint32_t> rank(by_name.size());
  for (uint32_t i = 0; i < by_name.size(); ++i) rank[by_name[i]] = i;
  for (IdLists* lists : {&in.vagasok, &in.bal, &in.jobb}) {
    for (size_t i = 0; i < lists->size(); ++i) {
      std::sort(lists->ids.begin() + lists->start[i], lists->ids.begin() + lists->start[i + 1],
                [&](AttrId a, AttrId b) { return rank[a] < rank[b]; });
    }
  }
}

// An output buffer that hands each line written to it, without its '\n', to a function: the
// echo of a file is numbered as it is read, where a string stream held a copy of the whole
// file (and, while it grew, up to three times its size). Only a line that a write splits is
// copied.
template <typename OnLine>
class LineSplitter : public std::streambuf {
 public:
  explicit LineSplitter(OnLine on_line) : on_line_(std::move(on_line)) {}

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::string_view rest(s, static_cast<size_t>(n));
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      if (partial_.empty()) {
        on_line_(rest.substr(0, end));
      } else {
        partial_.append(rest.substr(0, end));
        on_line_(std::string_view(partial_));
        partial_.clear();
      }
      rest.remove_prefix(end + 1);
    }
    partial_.append(rest);
    return n;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
  }

 private:
  OnLine on_line_;
  std::string partial_;
};

}  // namespace

AttributumSetT VagasNezetT::operator[](size_t i) const { return toSet(*in_, in_->vagasok[i]); }

FuggosegT FuggosegNezetT::operator[](size_t i) const {
  return FuggosegT{toSet(*in_, in_->bal[i]), toSet(*in_, in_->jobb[i])};
}

OlvasasT beolvas(std::istream& input, MagyarazatT& m) {
  // The echo ends every line with '\n'.
  bool vagasok_jonnek = true;
  size_t sor = 0;
  LineSplitter lines([&](std::string_view line) {
    if (sor == 0) line = stripBom(line);  // as read_input reads the first line
    ++sor;
    if (isBlank(line)) {
      vagasok_jonnek = false;
    } else if (vagasok_jonnek) {
      m.vagas_sorok.push_back(sor);
    } else {
      m.fuggoseg_sorok.push_back(sor);
      sorFigyelmeztetesek(line, sor, m.figyelmeztetesek);
    }
  });
  std::ostream echo(&lines);
  const OlvasasT o = read_input(input, *m.bemenet, echo);
  nevSorrendbe(*m.bemenet);
  if (o != OlvasasT::kRendben) return o;
  halmazFigyelmeztetesek(m, m.figyelmeztetesek);
  std::stable_sort(
      m.figyelmeztetesek.begin(), m.figyelmeztetesek.end(),
      [](const FigyelmeztetesT& a, const FigyelmeztetesT& b) { return a.sor < b.sor; });
  return o;
}

void magyaraz(MagyarazatT& m, bool nyommal) {
  // The chase first: its working tables are the run's largest, and they are gone before the
  // results of the preservation test (one per dependency) are made.
  m.chase_naplo = ChaseNaploT{nyommal ? kChaseNaploKorlat : 0, {}, 0};
  // The whole table only to print it.
  m.osszekapcsolas = chase(*m.bemenet, nyommal, nyommal ? &m.chase_naplo : nullptr);
  // Newest first, the list's order: reversed in place into file order.
  m.megorzes = megorizReszletesen(compile(*m.bemenet), nyommal);
  std::reverse(m.megorzes.begin(), m.megorzes.end());
  m.elveszett = 0;
  for (const MegorzesT& e : m.megorzes) m.elveszett += e.megorzott ? 0 : 1;
}

std::vector<size_t> kivalaszt(const MagyarazatT& m, bool csak_elveszett,
                              std::optional<size_t> sor) {
  std::vector<size_t> ki;
  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    if (csak_elveszett && m.megorzes[i].megorzott) continue;
    if (sor && m.fuggoseg_sorok[i] != *sor) continue;
    ki.push_back(i);
  }
  return ki;
}

std::vector<EgyenlitesT> egyenlitesek(const MagyarazatT& m) {
  // The chase records one column at a time; consecutive records of one application on one
  // pair of rows belong together.
  const auto& L = m.chase_naplo.lepesek;
  std::vector<EgyenlitesT> ki;
  for (size_t i = 0; i < L.size(); ++i) {
    const size_t d = m.fuggosegek.size() - 1 - L[i].fuggoseg;  // F is newest first
    const size_t a = std::min(L[i].sor1, L[i].sor2);
    const size_t b = std::max(L[i].sor1, L[i].sor2);
    if (ki.empty() || ki.back().fuggoseg != d || ki.back().sor1 != a || ki.back().sor2 != b) {
      ki.push_back({d, a, b, {}});
    }
    ki.back().Y.insert(m.osszekapcsolas.oszlopok[L[i].oszlop]);
  }
  return ki;
}

}  // namespace dekompviz
