#!/usr/bin/env python3
"""The layering of src/, checked (run by tools/lint.sh; docs/architecture.md explains it).

    tools/layers.py [--layers FILE] [--src DIR]      (defaults: tools/layers.txt, src)

FILE lists the folders of DIR from the top layer down, one layer a line; folders on one line
are peers; a folder in brackets ([platform]) keeps its place in the layering but is not
checked for circles inside it. A file may include a header of its own folder or of a layer
below its own, never one above (an upward include) nor a peer's (a sideways one). A file
directly in DIR belongs to the top layer. Within the tree, components (a Name.h with its
Name.cpp) form no circle: the includes and the forward declarations of another folder's
classes (`class CoinsManager;`) are followed; a header that defines a class nested in another
component's class (`class GirlClass::Girl`) is part of that component.

Every problem is printed as FILE:LINE: what; the exit status is 1 when there is one.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FORWARD = re.compile(r"^(?:class|struct)\s+(\w+)\s*;")
DEFINITION = re.compile(r"^(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?:[:{]|$)")
NESTED = re.compile(r"^(?:class|struct)\s+(\w+)::\w+(?:\s+final)?\s*(?:[:{]|$)")


def read_layers(path):
    layers = []
    for line in path.read_text().splitlines():
        line = line.split("#", 1)[0].split()
        if line:
            layers.append(line)
    rank, unchecked = {}, set()
    for depth, folders in enumerate(layers):
        for folder in folders:
            if folder.startswith("[") and folder.endswith("]"):
                folder = folder[1:-1]
                unchecked.add(folder)
            if folder in rank:
                sys.exit(f"{path}: folder '{folder}' is listed twice")
            rank[folder] = len(layers) - depth  # higher is nearer the top
    return rank, unchecked


def folder_of(rel):
    return rel.parts[0] if len(rel.parts) > 1 else ""


def component_of(rel, owner=None):
    name = str(rel.with_suffix(""))
    return owner.get(name, name) if owner else name


def scan(src):
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    lines = {p: p.read_text(errors="replace").splitlines() for p in files}
    defined = {}  # class name -> the headers defining it
    nested = {}  # header's component -> the outer class it defines a nested class of
    for p in files:
        if p.suffix == ".h":
            for text in lines[p]:
                m = NESTED.match(text)
                if m:
                    nested[component_of(p.relative_to(src))] = m.group(1)
                    continue
                m = DEFINITION.match(text)
                if m:
                    defined.setdefault(m.group(1), set()).add(p.relative_to(src))
    owner = {}  # component -> the component it is part of
    for part, outer in nested.items():
        if len(defined.get(outer, ())) == 1:
            owner[part] = component_of(next(iter(defined[outer])))
    return files, lines, defined, owner


def uses(src, path, lines, defined):
    """(line number, header used, how) for every include of a header in src and every forward
    declaration of a class defined in one header of another folder."""
    rel = path.relative_to(src)
    for number, text in enumerate(lines, 1):
        m = INCLUDE.match(text)
        if m:
            target = pathlib.Path(m.group(1))
            if (src / target).is_file():
                yield number, target, "includes"
            continue
        m = FORWARD.match(text)
        if m and len(defined.get(m.group(1), ())) == 1:
            (target,) = defined[m.group(1)]
            if folder_of(target) != folder_of(rel):
                yield number, target, f"declares {m.group(1)} of"


def circles(graph):
    """The strongly connected components of more than one node (Tarjan, iterative)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return sorted(found)


def main():
    repo = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser()
    parser.add_argument("--layers", type=pathlib.Path, default=repo / "tools" / "layers.txt")
    parser.add_argument("--src", type=pathlib.Path, default=repo / "src")
    args = parser.parse_args()
    rank, unchecked = read_layers(args.layers)
    top = max(rank.values(), default=0) + 1
    files, lines, defined, owner = scan(args.src)
    problems = []
    graph = {}
    where = {}  # (component, component) -> the first line making that edge
    for path in files:
        rel = path.relative_to(args.src)
        folder = folder_of(rel)
        if folder and folder not in rank:
            problems.append(f"{rel}:1: folder '{folder}' has no layer in {args.layers.name}")
            continue
        here = rank.get(folder, top)
        me = component_of(rel, owner)
        if folder not in unchecked:
            graph.setdefault(me, set())
        for number, target, how in uses(args.src, path, lines[path], defined):
            other = folder_of(target)
            there = rank.get(other, top)
            if other != folder and there > here:
                problems.append(f"{rel}:{number}: {how} {target}: '{other}' is above '{folder}' (upward)")
            elif other != folder and there == here:
                problems.append(f"{rel}:{number}: {how} {target}: '{other}' and '{folder}' are peers (sideways)")
            them = component_of(target, owner)
            if them != me and folder not in unchecked and other not in unchecked:
                graph[me].add(them)
                where.setdefault((me, them), f"{rel}:{number}")
    for group in circles(graph):
        members = set(group)
        edges = ", ".join(where[(a, b)] for a in group for b in sorted(graph[a] & members))
        problems.append(f"{group[0]}: circle of components {' <-> '.join(group)} (through {edges})")
    for text in problems:
        print(text)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
