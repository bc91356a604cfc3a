#!/usr/bin/env python3
"""Workload generator for the dekompviz benchmark: input files by family and size.

Every file is a function of (family, size, variant, rng start value): the same arguments give the
same bytes. The generator only builds; it checks nothing. bench/run.py runs the tool (and, on the
sizes it can take, the literal implementation) on every file and checks that the verdicts agree
and are the intended ones.

Families (each input is components, a blank line, dependencies, in the tool's input format):

  cycle N        A1..AN, Ai -> A(i+1) and AN -> A1, components {Ai, A(i+1)}; preserving.
                 The components run from the middle down to {A1, A2}, then from the middle up to
                 {AN, A1}: the pass loop then gains about one attribute per end and pass, the
                 slowest order (about N/2 passes for some dependencies, N/4 on average).
  synthesized M  M random dependencies over about 3*sqrt(M) attributes with realistic names, left
                 sides of 1 to 4 identifying names, one name on the right, and the components of
                 3NF synthesis: one per distinct left side (holding it and its right sides) plus
                 a key component, shuffled. Preserving. The broken variant adds, as the first
                 dependency of the file (the newest-first traversal reaches it last), X -> b
                 for an existing left side X and a new name b that only the component {b, w}
                 holds, w a descriptive name that is on no left side: nothing ever brings b in.
  profiled M     M minimal-looking dependencies with left sides of 2 to 5 columns and one column
                 on the right over 40 to 60 columns, in 10 to 30 overlapping components chosen
                 first: most dependencies hold inside one component (many sharing a left side),
                 the rest follow across components from two of them (X -> u inside one
                 component, V -> y inside another with u in V and V within X + u, so X -> y).
                 Preserving. Two source columns never appear on a right side and share no
                 component; the broken variant adds, as the first dependency, X -> t with X an
                 existing left side holding the source s and t the other source: only
                 components without s hold t, and nothing determines s, so t is never reached.

Adversarial families, one for each input shape that once made the analysis or the reading grow
faster than the input (all preserving):

  collide N      the cycle over N names of 16 bytes that all have one and the same std::hash
                 value (libstdc++'s 64-bit hash is invertible block by block, so the second
                 block of each name is solved for); a name table keyed by that hash turns
                 every lookup into a walk over all earlier names.
  chain N        A1 -> A2, ..., A(N-1) -> AN and the skips Ai -> A(i+2), in file order (so the
                 newest-first list holds the chain backwards), components {Ai, A(i+1)}: every
                 skip needs the closures of {Ai} and {A(i+1)}, which run down the whole chain,
                 one link per sweep when a closure sweeps over the list.
  wide N         N chain names (more than 1024 for N > 1024, beyond bit masks of 16 words),
                 Ai -> A(i+1) with components {Ai, A(i+1)}, AN -> c with {AN, c}, and Ai -> c
                 for every i: each Z must grow down the rest of the chain before it holds c.

Adversarial families for the chase of the lossless-join test in dekompviz-explain (both
preserving and lossless):

  backchain N    A2 -> A1, ..., AN -> A(N-1), components {Ai, A(i+1)} in file order: only the
                 last component determines the schema, and only its row can complete. A chase
                 that grows the earliest or the most complete rows first grows every earlier row
                 back down the chain before it (row i reaches i columns): N^2 / 2 cells.
  chain0 N       the chain family over A0 .. A(N-1) instead of A1 .. AN: the names sort in
                 another order, the chase meets the left sides in that order, and its first row
                 waits on the rows after it, each of which grows to the end of the chain first:
                 N^2 / 2 cells, the worst shape known for the chase (bench/README.md).

Floor: the same file with one more dependency line at its end, "-> zz_floor": an empty left side
and a name that no component holds. The newest-first test meets it first and can decide at once.

Usage: bench/gen.py FAMILY SIZE [--broken] [--floor] [--start N] [-o FILE]
"""

import argparse
import math
import random
import sys

FAMILIES = ("cycle", "synthesized", "profiled", "collide", "chain", "wide", "backchain", "chain0")
FLOOR_LINE = "-> zz_floor"

_ENTITIES = (
    "customer account order invoice product supplier warehouse shipment employee payment "
    "region store campaign contract branch vendor item carrier ledger budget project ticket "
    "device session partner policy claim patient visit course"
).split()
_KEYS = "id code key no ref num".split()
_DESCRIPTIVE = (
    "name date amount status type city zip phone email price qty rate flag note group level "
    "country street total weight score currency created_at updated_at owner category label "
    "segment channel tier"
).split()


def _names(rng, count, suffixes):
    """count distinct names entity_suffix, numbered further once the plain ones run out."""
    plain = [f"{e}_{s}" for e in _ENTITIES for s in suffixes]
    rng.shuffle(plain)
    out = plain[:count]
    k = 2
    while len(out) < count:
        out.extend(f"{n}_{k}" for n in plain[: count - len(out)])
        k += 1
    return out


def cycle(n, rng, broken=False):
    del rng
    if broken:
        raise ValueError("the cycle family has no broken variant")
    a = [f"A{i}" for i in range(1, n + 1)]
    deps = [([a[i]], [a[(i + 1) % n]]) for i in range(n)]
    # Component j is {A(j+1), A(j+2)} (0-based j; the last one is {AN, A1}).
    half = n // 2
    order = list(range(half - 1, -1, -1)) + list(range(half, n))
    comps = [[a[j], a[(j + 1) % n]] for j in order]
    return comps, deps


def _key(attrs, deps):
    """A key of the schema: the names on no right side, grown greedily until they determine all."""
    rhs = {y for _, right in deps for y in right}
    users = {}
    missing = []
    for k, (left, _) in enumerate(deps):
        missing.append(len(left))
        for x in left:
            users.setdefault(x, []).append(k)
    closed = set()

    def add(x):
        todo = [x]
        while todo:
            z = todo.pop()
            if z in closed:
                continue
            closed.add(z)
            for k in users.get(z, ()):
                missing[k] -= 1
                if missing[k] == 0:
                    todo.extend(deps[k][1])

    key = [x for x in attrs if x not in rhs]
    for x in key:
        add(x)
    for x in attrs:
        if x not in closed:
            key.append(x)
            add(x)
    return key


def synthesized(m, rng, broken=False):
    n = max(12, int(3 * math.sqrt(m)))
    ids = _names(rng, max(4, n // 3), _KEYS)
    descr = _names(rng, n - len(ids), _DESCRIPTIVE)
    attrs = ids + descr
    # About three dependencies per left side, as synthesis from profiled data tends to give.
    lefts = []
    seen = set()
    while len(lefts) < max(1, m // 3):
        x = tuple(sorted(rng.sample(ids, rng.randint(1, min(4, len(ids))))))
        if x not in seen:
            seen.add(x)
            lefts.append(x)
    deps = []
    pairs = set()
    while len(deps) < m:
        x = rng.choice(lefts)
        y = rng.choice(attrs)
        if y in x or (x, y) in pairs:
            continue
        pairs.add((x, y))
        deps.append((list(x), [y]))
    groups = {}
    for x, right in deps:
        groups.setdefault(tuple(x), set(x)).update(right)
    comps = [sorted(g) for g in groups.values()]
    comps.append(sorted(_key(attrs, deps)))
    rng.shuffle(comps)
    rng.shuffle(deps)
    if broken:
        b = "legacy_ref_code"
        w = rng.choice(descr)
        deps.insert(0, (list(rng.choice(lefts)), [b]))
        comps.insert(rng.randrange(len(comps) + 1), [b, w])
    return comps, deps


def _profiled_components(rng, cols, k, s, t):
    """k overlapping components of 8 to 16 columns covering cols; s and t never share one."""
    comps = [set() for _ in range(k)]
    order = cols[:]
    rng.shuffle(order)
    for i, c in enumerate(order):  # every column gets a home component
        comps[i % k].add(c)
    for comp in comps:
        size = rng.randint(8, 16)
        while len(comp) < size:
            comp.add(rng.choice(cols))
    for comp in comps:
        if s in comp and t in comp:
            comp.discard(t)
    if not any(t in comp for comp in comps):
        next(comp for comp in comps if s not in comp).add(t)
    return [sorted(comp) for comp in comps]


def profiled(m, rng, broken=False):
    n_cols = min(60, max(40, 40 + (m - 10000) // 2000))
    k = min(30, max(10, 10 + m // 2500))
    cols = _names(rng, n_cols, _KEYS + _DESCRIPTIVE)
    s, t = cols[0], cols[1]  # the two source columns: on no right side
    comps = _profiled_components(rng, cols, k, s, t)
    sets = [set(c) for c in comps]
    home = {}
    for i, comp in enumerate(comps):
        for c in comp:
            home.setdefault(c, []).append(i)

    deps = []
    pairs = set()
    local = []  # (left, right, component) of the dependencies inside one component

    def add(x, y):
        if (x, y) in pairs:
            return False
        pairs.add((x, y))
        deps.append((list(x), [y]))
        return True

    n_local = m - m // 6
    while len(deps) < n_local:
        i = rng.randrange(k)
        comp = comps[i]
        x = tuple(sorted(rng.sample(comp, rng.randint(2, min(5, len(comp) - 1)))))
        candidates = [c for c in comp if c not in x and c not in (s, t)]
        for y in rng.sample(candidates, min(len(candidates), rng.randint(1, 6))):
            if len(deps) < n_local and add(x, y):
                local.append((x, y, i))
    tries = 0
    while len(deps) < m:
        tries += 1
        x, u, i = rng.choice(local)
        others = [j for j in home[u] if j != i and sets[j] & set(x)]
        if others and tries < 50 * m:
            j = rng.choice(others)
            common = sorted(sets[j] & set(x))
            v = tuple(sorted({u, *rng.sample(common, rng.randint(1, min(4, len(common))))}))
            ys = [c for c in comps[j] if c not in v and c not in x and c not in (s, t)]
            if ys:
                # X -> y only together with the V -> y it follows from.
                y = rng.choice(ys)
                need = 1 if (v, y) in pairs else 2
                if (x, y) not in pairs and len(deps) + need <= m:
                    if add(v, y):
                        local.append((v, y, j))
                    add(x, y)
                    continue
        # No component to cross into from here: another dependency inside one component.
        comp = comps[i]
        ys = [c for c in comp if c not in x and c not in (s, t)]
        if ys:
            y = rng.choice(ys)
            if add(x, y):
                local.append((x, y, i))
    rng.shuffle(deps)
    if broken:
        with_s = [x for x, _, _ in local if s in x] or [(s, next(c for c in comps[home[s][0]] if c != s))]
        deps.insert(0, (list(rng.choice(with_s)), [t]))
    return comps, deps


_M64 = (1 << 64) - 1
_MUL = (0xC6A4A793 << 32) + 0x5BD1E995  # libstdc++'s _Hash_bytes, 64-bit
_INV = pow(_MUL, -1, 1 << 64)
_HASH_START = 0xC70F6907  # the start value std::hash<std::string> passes
_UNSAFE = set(b",->") | set(range(0x21))  # bytes that would split or trim a name


def _shift_mix(v):
    return v ^ (v >> 47)  # its own inverse: the shift is more than half the word


def _colliding_names(n, rng):
    """n distinct 16-byte names with one std::hash value: the state after the first block is
    whatever it is, and the second block is solved so that the state after it is a constant."""
    h0 = (_HASH_START ^ (16 * _MUL)) & _M64
    target = 0x0123456789ABCDEF
    names = set()
    while len(names) < n:
        b1 = bytes(rng.choice(b"abcdefghijklmnopqrstuvwxyz") for _ in range(8))
        k1 = int.from_bytes(b1, "little")
        h1 = ((h0 ^ ((_shift_mix((k1 * _MUL) & _M64) * _MUL) & _M64)) * _MUL) & _M64
        k2 = (_shift_mix(((h1 ^ target) * _INV) & _M64) * _INV) & _M64
        b2 = k2.to_bytes(8, "little")
        if not any(c in _UNSAFE for c in b2):
            names.add((b1 + b2).decode("latin-1"))
    return sorted(names)


def collide(n, rng, broken=False):
    a = _colliding_names(n, rng)
    comps = [[a[i], a[(i + 1) % n]] for i in range(n)]
    deps = [([a[i]], [a[(i + 1) % n]]) for i in range(n)]
    return comps, deps


def chain(n, rng, broken=False, first=1):
    a = [f"A{i}" for i in range(first, n + first)]
    comps = [[a[i], a[i + 1]] for i in range(n - 1)]
    deps = [([a[i]], [a[i + 1]]) for i in range(n - 1)]
    deps += [([a[i]], [a[i + 2]]) for i in range(n - 2)]
    return comps, deps


def wide(n, rng, broken=False):
    a = [f"w{i}" for i in range(1, n + 1)]
    comps = [[a[i], a[i + 1]] for i in range(n - 1)] + [[a[-1], "c"]]
    deps = [([a[i]], [a[i + 1]]) for i in range(n - 1)] + [([a[-1]], ["c"])]
    deps += [([a[i]], ["c"]) for i in range(n - 1)]
    return comps, deps


def backchain(n, rng, broken=False):
    a = [f"A{i}" for i in range(1, n + 1)]
    comps = [[a[i], a[i + 1]] for i in range(n - 1)]
    deps = [([a[i + 1]], [a[i]]) for i in range(n - 1)]
    return comps, deps


def build(family, size, broken=False, start=1):
    rng = random.Random(f"{family}/{size}/{start}")
    return {"cycle": cycle, "synthesized": synthesized, "profiled": profiled,
            "collide": collide, "chain": chain, "wide": wide,
            "backchain": backchain,
            "chain0": lambda n, r, b: chain(n, r, b, first=0)}[family](size, rng, broken)


def render(comps, deps, floor=False):
    lines = [", ".join(c) for c in comps]
    lines.append("")
    lines.extend(f"{', '.join(x)} -> {', '.join(y)}" for x, y in deps)
    if floor:
        lines.append(FLOOR_LINE)
    return "\n".join(lines) + "\n"


def write(path, family, size, broken=False, floor=False, start=1):
    text = render(*build(family, size, broken, start), floor=floor)
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write(text)
    return len(text)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("family", choices=FAMILIES)
    p.add_argument("size", type=int)
    p.add_argument("--broken", action="store_true", help="lose exactly one dependency")
    p.add_argument("--floor", action="store_true", help="append the floor line")
    p.add_argument("--start", type=int, default=1, help="rng start value")
    p.add_argument("-o", "--output", help="output file (default: standard output)")
    a = p.parse_args()
    text = render(*build(a.family, a.size, a.broken, a.start), floor=a.floor)
    if a.output:
        with open(a.output, "w", encoding="latin-1", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.buffer.write(text.encode("latin-1"))


if __name__ == "__main__":
    main()
