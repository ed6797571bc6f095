#!/usr/bin/env python3
"""clang-tidy over every source under src/, JOBS files side by side, each file's clean result
kept in a cache outside the checkout so that only what changed is checked again.

    tidy.py BUILD_DIR [JOBS]      (BUILD_DIR's compile_commands.json is read; JOBS: one a core)

A file's key is a hash of everything its result depends on: clang-tidy's version, every
.clang-tidy of the repository, the file's compile command and the file as the compiler's
preprocessor sees it with comments kept (every header it includes, NOLINT comments and all),
with the checkout's own path taken out so that another clone of the same sources finds the
same keys. Only clean results are kept: a file with findings is checked again every time.
The cache: ${MIRELLE_LINT_CACHE:-${XDG_CACHE_HOME:-~/.cache}/mirelle2d-lint}.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

TIDY = "clang-tidy"
# The preprocessor of the clang clang-tidy is built on, so the key sees what clang-tidy sees.
PREPROCESSOR = "/usr/lib/llvm-14/bin/clang++"


def tool_version(command):
    return subprocess.run([command, "--version"], capture_output=True, text=True, check=True).stdout


def cache_dir():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    return os.environ.get("MIRELLE_LINT_CACHE") or os.path.join(base, "mirelle2d-lint")


def configs(repo):
    """Every .clang-tidy of the repository, with its place: a file picks up the ones above it."""
    found = []
    for folder, dirs, files in os.walk(repo):
        dirs[:] = sorted(d for d in dirs if d not in (".git", "build"))
        if ".clang-tidy" in files:
            path = os.path.join(folder, ".clang-tidy")
            with open(path, "rb") as f:
                found.append(os.path.relpath(path, repo).encode() + b"\0" + f.read())
    return b"\0".join(found)


def preprocess_args(entry):
    """The entry's compile command as a preprocessor run to standard output, comments kept."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out, skip = [PREPROCESSOR], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in ("-o", "-c"):
            skip = arg == "-o"
        elif arg != entry["file"]:
            out.append(arg)
    return out + ["-E", "-C", "-o", "-", entry["file"]]


def key_of(entry, repo, common):
    text = subprocess.run(preprocess_args(entry), cwd=entry["directory"], capture_output=True, check=True).stdout
    command = entry.get("command") or " ".join(entry["arguments"])
    command = re.sub(r" -o \S+", "", command)
    digest = hashlib.sha256(common)
    for part in (command, text):
        digest.update(b"\0" + (part if isinstance(part, bytes) else part.encode()).replace(repo.encode(), b"<repo>"))
    return digest.hexdigest()


def check(entry, build, repo, common, cache):
    """(file, None) when clean (from the cache or now), else (file, clang-tidy's report)."""
    try:
        key = key_of(entry, repo, common)
    except subprocess.CalledProcessError:
        key = None  # clang-tidy says what does not compile
    marker = key and os.path.join(cache, key[:2], key)
    if marker and os.path.exists(marker):
        return entry["file"], None, True
    done = subprocess.run([TIDY, "-quiet", "-p", build, entry["file"]], capture_output=True, text=True)
    report = done.stdout + re.sub(r"(?m)^\d+ warnings? (and \d+ errors? )?generated\.\n", "", done.stderr)
    if done.returncode != 0 or re.search(r"(warning|error):", done.stdout):
        return entry["file"], report, False
    if marker:
        os.makedirs(os.path.dirname(marker), exist_ok=True)
        open(marker, "w").close()
    return entry["file"], None, False


def main():
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [e for e in json.load(f)
                   if e["file"].startswith(os.path.join(repo, "src") + os.sep) and e["file"].endswith(".cpp")]
    common = b"\0".join([tool_version(TIDY).encode(), tool_version(PREPROCESSOR).encode(), configs(repo)])
    cache = cache_dir()
    failed, cached = [], 0
    with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
        for file, report, hit in pool.map(lambda e: check(e, build, repo, common, cache), entries):
            cached += hit
            if report is not None:
                failed.append(file)
                sys.stderr.write(report)
    print("tidy: %d files, %d clean from the cache (%s), %d with findings" % (len(entries), cached, cache, len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
