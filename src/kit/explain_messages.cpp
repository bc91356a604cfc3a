// explain_messages: the two tables. Each sentence is a captureless lambda, so a table is a plain
// constant; numbers go in with std::to_string, names come in already formatted.
#include "kit/explain_messages.h"

#include <cstdlib>

#include "core/preservation.h"
#include "kit/names.h"

namespace dekompviz::explain {

// The Hungarian sentences rely on \u escapes becoming UTF-8.
static_assert(sizeof("\u0151") == 3, "the execution character set must be UTF-8");

namespace {

using std::string;
using std::string_view;
using std::to_string;

string s(string_view v) { return string(v); }

// Component indices from 0 as "1, 2", each after elotag.
string szamok(std::span<const size_t> v, const char* elotag) {
  string out;
  for (const size_t k : v) out += (out.empty() ? "" : ", ") + s(elotag) + to_string(k + 1);
  return out;
}

const SzovegekT kAngol = {
    "Components:",
    "Dependencies:",
    [](size_t db, size_t osszes) {
      return "Dependencies (" + to_string(db) + " of " + to_string(osszes) + " shown):";
    },
    [](size_t n) { return "line " + to_string(n); },
    [](size_t k, size_t sor) {
      return "component " + to_string(k) + " (line " + to_string(sor) + ")";
    },

    "preserved: trivial, its right side lies within its left side",
    [](size_t k) { return "preserved: inside component " + to_string(k); },
    [](std::span<const size_t> komponensek) {
      return "preserved: derived across component" + s(komponensek.size() > 1 ? "s " : " ") +
             szamok(komponensek, "");
    },
    [](string_view Z, string_view hianyzik) {
      return "lost: the components reach Z = " + s(Z) + " from its left side; missing " +
             s(hianyzik);
    },

    [](size_t k, string_view kozos, string_view hozzaadott) {
      const string R = elotagSzam("R", k);
      return R + ": Z \u2229 " + R + " = " + s(kozos) + ", adds " + s(hozzaadott);
    },
    "no component adds more",
    [](size_t lepes) { return "(and " + to_string(lepes) + " more steps, not shown)"; },
    "Chase steps:",
    [](size_t sor, string_view f, size_t a, size_t b, string_view X, string_view Y) {
      return "line " + to_string(sor) + " (" + s(f) + "): rows " + to_string(a) + " and " +
             to_string(b) + " agree on " + s(X) + ", so they are made equal on " + s(Y);
    },
    "Final tableau (a: in the component; bN: the symbol of row N):",
    [](size_t r) { return "row " + to_string(r); },
    [](size_t tobbi) { return "(and " + to_string(tobbi) + " more rows, not shown)"; },

    [](size_t elveszett, size_t osszes) {
      if (elveszett == 0) return string("Dependency-preserving: yes");
      return "Dependency-preserving: no (" + to_string(elveszett) + " of " + to_string(osszes) +
             " dependencies lost)";
    },
    [](std::optional<size_t> sor) {
      return sor ? "yes (chase: row " + to_string(*sor + 1) + " becomes all a)"
                 : string("no (chase: no row becomes all a)");
    },
    "Lossless join: ",
    [](string_view nevek) { return "no (the components do not cover " + s(nevek) + ")"; },
    [](string_view unio) { return "over the union of the components, " + s(unio) + ": "; },

    [](string_view fajl, size_t elveszett, size_t osszes, bool vm) {
      return s(fajl) + ": " +
             (elveszett == 0 ? string("dependency-preserving")
                             : "not dependency-preserving (" + to_string(elveszett) + " of " +
                                   to_string(osszes) + " lost)") +
             "; lossless join: " + (vm ? "yes" : "no");
    },
    "preserved inside a component",
    "derived through components",
    "lost",
    "held by no component",
    "one attribute in two components",

    [](string_view fajl, string_view ok) { return "cannot open " + s(fajl) + ": " + s(ok); },
    [](string_view fajl) { return s(fajl) + ": Is a directory"; },
    [](string_view fajl) { return "error reading " + s(fajl); },
    "error writing standard output",
    [](string_view fajl) { return "not enough memory to explain " + s(fajl); },
    [](string_view fajl, size_t sor) {
      return "line " + to_string(sor) + " of " + s(fajl) + " holds no dependency";
    },
};

// "nem fuggosegorzo" and "fuggosegorzo", as dekompviz writes them, in UTF-8.
string itelet(size_t elveszett) {
  return megjelenit(elveszett == 0 ? kFuggosegorzo : kNemFuggosegorzo);
}

const SzovegekT kMagyar = {
    "Komponensek:",
    "F\u00FCgg\u0151s\u00E9gek:",
    [](size_t db, size_t osszes) {
      return "F\u00FCgg\u0151s\u00E9gek (l\u00E1that\u00F3: " + to_string(db) +
             ", \u00F6sszesen: " + to_string(osszes) + "):";
    },
    [](size_t n) { return to_string(n) + ". sor"; },
    [](size_t k, size_t sor) { return to_string(k) + ". komponens (" + to_string(sor) + ". sor)"; },

    "meg\u0151rz\u00F6tt: trivi\u00E1lis, a jobb oldal r\u00E9sze a bal oldalnak",
    [](size_t k) { return "meg\u0151rz\u00F6tt: az R" + to_string(k) + " komponensen bel\u00FCl"; },
    [](std::span<const size_t> komponensek) {
      return "meg\u0151rz\u00F6tt: levezethet\u0151 az " + szamok(komponensek, "R") +
             (komponensek.size() > 1 ? " komponenseken \u00E1t" : " komponensen \u00E1t");
    },
    [](string_view Z, string_view hianyzik) {
      return "elveszett: a bal oldal\u00E1b\u00F3l a komponensek csak Z = " + s(Z) +
             " halmazig jutnak; hi\u00E1nyzik: " + s(hianyzik);
    },

    [](size_t k, string_view kozos, string_view hozzaadott) {
      const string R = elotagSzam("R", k);
      return R + ": Z \u2229 " + R + " = " + s(kozos) + ", hozz\u00E1ad: " + s(hozzaadott);
    },
    "t\u00F6bbet egyik komponens sem ad",
    [](size_t lepes) {
      return "(tov\u00E1bbi l\u00E9p\u00E9sek, nem l\u00E1that\u00F3k: " + to_string(lepes) + ")";
    },
    "A tabl\u00F3 l\u00E9p\u00E9sei:",
    [](size_t sor, string_view f, size_t a, size_t b, string_view X, string_view Y) {
      return to_string(sor) + ". sor (" + s(f) + "): R" + to_string(a) + " \u00E9s R" +
             to_string(b) + " sora egyezik ezen: " + s(X) +
             ", ez\u00E9rt egyenl\u0151v\u00E9 v\u00E1lnak ezen: " + s(Y);
    },
    "V\u00E9gs\u0151 tabl\u00F3 (a: a komponensben; bN: az N. sor jele):",
    [](size_t r) { return to_string(r) + ". sor"; },
    [](size_t tobbi) {
      return "(tov\u00E1bbi sorok, nem l\u00E1that\u00F3k: " + to_string(tobbi) + ")";
    },

    [](size_t elveszett, size_t osszes) {
      if (elveszett == 0) return "Eredm\u00E9ny: " + itelet(0);
      return "Eredm\u00E9ny: " + itelet(elveszett) + " (" + to_string(osszes) +
             " f\u00FCgg\u0151s\u00E9gb\u0151l " + to_string(elveszett) + " elveszett)";
    },
    [](std::optional<size_t> sor) {
      return sor ? "igen (tabl\u00F3: R" + to_string(*sor + 1) + " sora csupa a lesz)"
                 : string("nem (tabl\u00F3: egyik sor sem lesz csupa a)");
    },
    "Vesztes\u00E9gmentes \u00F6sszekapcsol\u00E1s: ",
    [](string_view nevek) { return "nem (a komponensek nem fedik le: " + s(nevek) + ")"; },
    [](string_view unio) {
      return "a komponensek uni\u00F3ja, " + s(unio) + " f\u00F6l\u00F6tt: ";
    },

    [](string_view fajl, size_t elveszett, size_t osszes, bool vm) {
      return s(fajl) + ": " + itelet(elveszett) +
             (elveszett == 0 ? string()
                             : " (" + to_string(osszes) + " f\u00FCgg\u0151s\u00E9gb\u0151l " +
                                   to_string(elveszett) + " elveszett)") +
             "; vesztes\u00E9gmentes \u00F6sszekapcsol\u00E1s: " + (vm ? "igen" : "nem");
    },
    "meg\u0151rz\u00F6tt: komponensen bel\u00FCl",
    "levezetett: komponenseken \u00E1t",
    "elveszett",
    "egyik komponensben sincs",
    "ugyanaz az attrib\u00FAtum k\u00E9t komponensben",

    [](string_view fajl, string_view ok) {
      return "nem nyithat\u00F3 meg: " + s(fajl) + ": " + s(ok);
    },
    [](string_view fajl) { return s(fajl) + ": ez egy k\u00F6nyvt\u00E1r"; },
    [](string_view fajl) { return "hiba olvas\u00E1s k\u00F6zben: " + s(fajl); },
    "hiba a szabv\u00E1nyos kimenet \u00EDr\u00E1sa k\u00F6zben",
    [](string_view fajl) {
      return "nincs el\u00E9g mem\u00F3ria a magyar\u00E1zathoz: " + s(fajl);
    },
    [](string_view fajl, size_t sor) {
      return s(fajl) + ": a(z) " + to_string(sor) + ". sorban nincs f\u00FCgg\u0151s\u00E9g";
    },
};

}  // namespace

const SzovegekT& szovegek(NyelvT nyelv) { return nyelv == NyelvT::kMagyar ? kMagyar : kAngol; }

}  // namespace dekompviz::explain
