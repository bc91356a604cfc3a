#!/usr/bin/env python3
"""Cuts fuzz corpora down to the N inputs or fewer that keep the most coverage, to start from.

    fuzz/cut_corpus.py BINARY N OUT DIR...

BINARY is a fuzz target of the fuzz-fast preset; OUT, which must not exist, receives copies of the
chosen units of the DIRs (a unit is named by its SHA-1, so a unit in two DIRs counts once).

Every unit runs alone in a fresh process through libFuzzer's inner merge step (-merge_inner=1),
whose control file then holds all of that unit's features (FT) and edges (COV): in one process,
as -merge=1 runs, it records only what is new to the process. A greedy set cover then takes,
each time, the unit that adds the most edges not yet covered, until every edge is; then the unit
that adds the most features, until N units or nothing is left to add. Ties go to the smaller
unit. Gains only shrink as the cover grows, so a lazy heap finds the best unit without
recounting every other one.

Why not -merge=1 alone: it keeps a unit for any single new feature, taking units in size order,
and so keeps nearly the whole corpus; with -use_counters=0 it keeps every edge in a few hundred
units but ignores the hit-count features, which it then loses. The cover keeps every edge and
picks the units that carry the most features, so the same number of units keeps more of them.
A unit that aborts (a finding) records no features and is left out.
Cost: one process per unit, each replaying one unit.
"""
import heapq
import os
import shutil
import subprocess
import sys
import tempfile

FLAGS = ["-max_len=4096", "-len_control=0", "-timeout=60", "-rss_limit_mb=2048"]


def coverage(binary, path, control):
    """The features and edges of the unit at path, each a set of numbers."""
    with open(control, "w") as f:
        f.write(f"1\n0\n{path}\n")
    # A unit that aborts leaves its crash file beside the control file, not in the caller's folder.
    artifacts = os.path.join(os.path.dirname(control), "")
    subprocess.run([binary, "-merge_inner=1", f"-merge_control_file={control}",
                    f"-artifact_prefix={artifacts}"] + FLAGS,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    got = {"FT": set(), "COV": set()}
    with open(control) as f:
        for line in f:
            words = line.split()
            if words and words[0] in got:
                got[words[0]] = {int(w) for w in words[2:]}
    return got["FT"], got["COV"]


def cover(units, key, covered, chosen, full):
    """Adds to chosen, greedily, the units that add the most of key not in covered."""
    heap = [(-len(u[key]), u["size"], name) for name, u in units.items() if name not in chosen]
    heapq.heapify(heap)
    while heap and not full():
        _, size, name = heapq.heappop(heap)
        gain = len(units[name][key] - covered[key])
        if gain == 0:
            continue
        if heap and (-gain, size, name) > heap[0]:
            heapq.heappush(heap, (-gain, size, name))  # a stale gain: look again later
            continue
        chosen.append(name)
        for k in covered:
            covered[k] |= units[name][k]


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    binary, n, out, dirs = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
    if os.path.exists(out):
        sys.exit(f"{out} exists")
    paths = {}
    for d in dirs:
        for name in sorted(os.listdir(d)):
            paths.setdefault(name, os.path.join(d, name))
    units = {}
    with tempfile.TemporaryDirectory() as tmp:
        control = os.path.join(tmp, "control")
        for i, (name, path) in enumerate(sorted(paths.items())):
            ft, cov = coverage(binary, path, control)
            if ft:  # a unit that no longer runs to the end adds nothing
                units[name] = {"ft": ft, "cov": cov, "size": os.path.getsize(path)}
            if i % 500 == 499:
                print(f"{i + 1} of {len(paths)} units run", file=sys.stderr)
    covered = {"ft": set(), "cov": set()}
    chosen = []
    cover(units, "cov", covered, chosen, lambda: False)
    edges_with = len(chosen)
    cover(units, "ft", covered, chosen, lambda: len(chosen) >= n)
    all_ft = set().union(*(u["ft"] for u in units.values()))
    all_cov = set().union(*(u["cov"] for u in units.values()))
    os.makedirs(out)
    for name in chosen:
        shutil.copy(paths[name], os.path.join(out, name))
    print(f"{len(chosen)} of {len(units)} units ({edges_with} for every edge): "
          f"edges {len(covered['cov'])} of {len(all_cov)}, "
          f"features {len(covered['ft'])} of {len(all_ft)}")


if __name__ == "__main__":
    main()
