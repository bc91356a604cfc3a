#!/usr/bin/env python3
"""Checks the shape of the sources: the layers, the include graph and the namespace.

    tests/layers.py SOURCE_DIR

The layers, lowest first: src/core (the engine), src/analysis (the analyses on it), src/kit (what
every front door shares), and the programs (src/main.cpp, src/explain, src/course, web/engine). A
file includes its own layer and the ones below it, each header by its path under src/
("core/types.h"); a program includes no other program. Between the parts (a header and its
source count as one part) the includes form no cycle. Every product file puts its code in
namespace dekompviz. Prints each finding; the exit status is 1 when there is one.
"""
import os
import re
import sys

LAYERS = {"core": 0, "analysis": 1, "kit": 2}
PROGRAM = 3
INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def layer_of(rel):
    top = rel.split("/")[0]
    if top == "src" and len(rel.split("/")) > 2:
        return LAYERS.get(rel.split("/")[1], PROGRAM)
    return PROGRAM


def part_of(rel):
    return os.path.splitext(rel)[0]


def main():
    root = sys.argv[1]
    files = []
    for base in ("src", "web/engine"):
        for dirpath, _, names in os.walk(os.path.join(root, base)):
            files += [os.path.relpath(os.path.join(dirpath, n), root) for n in names
                      if n.endswith((".h", ".cpp"))]
    findings = []
    edges = {}
    for rel in sorted(files):
        text = open(os.path.join(root, rel), encoding="utf-8").read()
        if not re.search(r"^namespace dekompviz(::\w+)* \{", text, re.M):
            findings.append(f"{rel}: no namespace dekompviz")
        mine = layer_of(rel)
        for inc in INCLUDE.findall(text):
            target = "src/" + inc
            if not os.path.exists(os.path.join(root, target)):
                findings.append(f'{rel}: includes "{inc}", which is not a path under src/')
                continue
            theirs = layer_of(target)
            if theirs > mine or (theirs == PROGRAM and part_of(target).split("/")[:2] !=
                                 part_of(rel).split("/")[:2]):
                findings.append(f"{rel}: includes {inc} from a layer above or beside it")
            if part_of(target) != part_of(rel):
                edges.setdefault(part_of(rel), set()).add(part_of(target))
    # Cycles between parts: a depth-first search that reports each back edge's cycle once.
    state = {}
    stack = []

    def visit(p):
        state[p] = 1
        stack.append(p)
        for q in sorted(edges.get(p, ())):
            if state.get(q) == 1:
                cycle = stack[stack.index(q):] + [q]
                findings.append("include cycle: " + " -> ".join(cycle))
            elif q not in state:
                visit(q)
        stack.pop()
        state[p] = 2

    for p in sorted(edges):
        if p not in state:
            visit(p)
    for f in findings:
        print(f)
    return 1 if findings else 0


sys.exit(main())
