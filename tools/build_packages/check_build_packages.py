#!/usr/bin/env python3
"""Checks that every system header and library a build used comes from a Debian package that
scripts/setup installs, or that those packages pull in.

A machine that keeps what earlier sessions installed can hide a missing install step: the build
passes there and fails on a fresh machine. The compiler's dependency files (*.o.d) name every
header each object was compiled from, and the link commands (link.txt) name every library; dpkg
tells which package owns each file, and the installed packages' Depends give what the setup list
pulls in.

Usage: check_build_packages.py BUILD_DIR [--setup FILE] [--without PACKAGE]...
Exits 0 when every file is covered, 1 naming each file and its package otherwise.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]


def setup_packages(setup_file):
    """The packages named in the setup script's `packages=( ... )` list (comments dropped)."""
    text = Path(setup_file).read_text()
    match = re.search(r"^packages=\((.*?)^\)", text, re.S | re.M)
    if not match:
        sys.exit(f"check_build_packages: no packages=( ... ) list in {setup_file}")
    words = []
    for line in match.group(1).splitlines():
        words += line.split("#", 1)[0].split()
    return words


def dependency_file_paths(build_dir):
    """Every absolute path named in the compiler's dependency files."""
    paths = set()
    for dep in build_dir.rglob("*.o.d"):
        text = dep.read_text(errors="replace").replace("\\\n", " ")
        for line in text.splitlines():
            if ":" not in line:
                continue
            targets, _, prerequisites = line.partition(": ")
            for word in prerequisites.split():
                if word.startswith("/"):
                    paths.add(word)
    return paths


def compiler_file(compiler, name):
    found = subprocess.run([compiler, f"-print-file-name={name}"], capture_output=True, text=True).stdout.strip()
    return found if found.startswith("/") else None


def link_paths(build_dir):
    """The compilers and every library the link commands name, as absolute paths."""
    paths = set()
    for link in build_dir.rglob("link.txt"):
        for command in link.read_text().splitlines():
            words = shlex.split(command)
            if not words:
                continue
            compiler = words[0]
            paths.add(compiler)
            for word in words[1:]:
                if word.startswith("-l") and len(word) > 2:
                    for name in (f"lib{word[2:]}.so", f"lib{word[2:]}.a"):
                        found = compiler_file(compiler, name)
                        if found:
                            paths.add(found)
                            break
                elif word.startswith("/") and re.search(r"\.(so(\.[0-9.]+)?|a)$", word):
                    paths.add(word)
    return paths


def outside_project(path, build_dir):
    resolved = Path(os.path.realpath(path))
    for root in (SOURCE_DIR, build_dir.resolve()):
        if resolved == root or root in resolved.parents:
            return False
    return True


def candidates(path):
    """Spellings dpkg may have recorded for a path on a merged-/usr system."""
    names = [path, os.path.realpath(path), os.path.normpath(path)]
    for name in list(names):
        if name.startswith("/usr/lib/") or name.startswith("/usr/bin/"):
            names.append(name[4:])
        elif name.startswith("/lib/") or name.startswith("/bin/"):
            names.append("/usr" + name)
    seen, ordered = set(), []
    for name in names:
        if name not in seen:
            seen.add(name)
            ordered.append(name)
    return ordered


def owners(paths):
    """Maps each path to the package owning it (None when no package does)."""
    spellings = {path: candidates(path) for path in paths}
    everything = sorted({name for names in spellings.values() for name in names})
    owner_of = {}
    for start in range(0, len(everything), 500):
        chunk = everything[start:start + 500]
        result = subprocess.run(["dpkg", "-S", *chunk], capture_output=True, text=True)
        for line in result.stdout.splitlines():
            if line.startswith("diversion "):
                continue
            packages, sep, name = line.partition(": ")
            if sep and name in chunk:
                owner_of[name] = packages.split(",")[0].strip().split(":")[0]
    return {path: next((owner_of[n] for n in names if n in owner_of), None) for path, names in spellings.items()}


def installed_packages():
    """name -> (depends text, provides text, essential) for every installed package."""
    out = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${Status}\t${Depends}, ${Pre-Depends}\t${Provides}\t${Essential}\n"],
        capture_output=True, text=True, check=True).stdout
    packages = {}
    for line in out.splitlines():
        name, status, depends, provides, essential = (line.split("\t") + [""] * 5)[:5]
        if status.endswith(" installed"):
            packages[name] = (depends, provides, essential == "yes")
    return packages


def dependency_names(text):
    """Every package name of a Depends field, every alternative included."""
    names = []
    for group in text.split(","):
        for alternative in group.split("|"):
            name = alternative.strip().split(" ")[0].split(":")[0]
            if name:
                names.append(name)
    return names


def pulled_in(roots, installed):
    providers = {}
    for name, (_, provides, _) in installed.items():
        for virtual in dependency_names(provides):
            providers.setdefault(virtual, []).append(name)
    closure, pending = set(), list(roots)
    pending += [name for name, (_, _, essential) in installed.items() if essential]
    while pending:
        name = pending.pop()
        for real in ([name] if name in installed else providers.get(name, [])):
            if real in closure:
                continue
            closure.add(real)
            pending += dependency_names(installed[real][0])
    return closure


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("--setup", default=str(SOURCE_DIR / "scripts" / "setup"))
    parser.add_argument("--without", action="append", default=[], help="leave a package out of the setup list")
    args = parser.parse_args()

    roots = [name for name in setup_packages(args.setup) if name not in args.without]
    paths = {p for p in dependency_file_paths(args.build_dir) | link_paths(args.build_dir)
             if outside_project(p, args.build_dir)}
    if not paths:
        sys.exit(f"check_build_packages: no dependency files under {args.build_dir}: build it first")
    allowed = pulled_in(roots, installed_packages())

    missing = {}
    for path, package in sorted(owners(paths).items()):
        if package is None or package not in allowed:
            missing.setdefault(package, []).append(path)
    if not missing:
        print(f"check_build_packages: the {len(paths)} system files the build used come from the setup's packages")
        return 0
    for package, files in sorted(missing.items(), key=lambda item: item[0] or ""):
        shown = ", ".join(files[:3]) + (f" and {len(files) - 3} more" if len(files) > 3 else "")
        if package is None:
            print(f"check_build_packages: {shown}: in no Debian package; the build must not use it")
        else:
            print(f"check_build_packages: package {package} is used by the build ({shown}) "
                  f"but scripts/setup does not install it")
    return 1


if __name__ == "__main__":
    sys.exit(main())
