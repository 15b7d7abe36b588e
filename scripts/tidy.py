#!/usr/bin/env python3
"""Runs clang-tidy with the project's .clang-tidy over every source file that a build compiles.

    scripts/tidy.py [--jobs N] [--all] [BUILD_DIR] [FILE_PATTERN]

BUILD_DIR is a built tree whose compile database is read, by default build/release; FILE_PATTERN, a regular
expression, limits the run to the files whose path from the top of the tree it matches. Only the project's own
files are checked: nothing generated into the build, nothing that npm installed.

A file that passed is remembered by a digest of everything that decides its result: clang-tidy's version, the
configuration but for its comments, the compiler's arguments, and the contents of the file and of every header that
the build found it to include. Such a file is not checked again until one of them changes, in any checkout on the
machine; --all checks every file regardless. Prints what clang-tidy finds, and exits with 1 if it found anything.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from pathlib import Path

root = Path(__file__).resolve().parent.parent
tidy = "clang-tidy-19"

# Options of g++ that clang does not know, and that would stop it before it reads the file.
foreign_options = re.compile(r"-fvect-cost-model(=.*)?$")


def cache_folder():
    caches = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.environ.get("HOME") or str(root / "build"), ".cache")
    return Path(caches) / "zunto-tidy"


def own(path):
    """Whether the file is the project's, and not made by the build or brought in by npm."""
    try:
        relative = Path(path).resolve().relative_to(root)
    except ValueError:
        return False
    return relative.parts[0] != "build" and "node_modules" not in relative.parts


def arguments_of(entry):
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    return [word for word in words if not foreign_options.match(word)]


def output_of(words):
    return words[words.index("-o") + 1] if "-o" in words else None


def headers_of(build):
    """Each object's inputs as ninja recorded them, by the object's path from the build folder."""
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True, check=True)
    inputs, current = {}, None
    for line in listing.stdout.splitlines():
        if not line.strip():
            current = None
        elif not line[0].isspace():
            target, _, state = line.partition(": ")
            current = inputs.setdefault(target, []) if "(VALID)" in state else None
        elif current is not None:
            current.append(line.strip())
    return inputs


class Digests:
    """The digest of each file's contents, read once however many translation units include it."""

    def __init__(self):
        self.known, self.paths = {}, {}

    def path(self, directory, name):
        """The input's full path, as a key for the cache: the same in every checkout."""
        if (directory, name) not in self.paths:
            self.paths[directory, name] = os.path.normpath(os.path.join(directory, name))
        return self.paths[directory, name]

    def of(self, path):
        if path not in self.known:
            try:
                self.known[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
            except OSError:
                self.known[path] = None
        return self.known[path]


def key_of(entry, words, inputs, digests, common):
    """A digest that changes whenever the file's result may change, or None where the build has not recorded it."""
    recorded = inputs.get(output_of(words) or "")
    if not recorded:
        return None
    key = hashlib.sha256(common)
    # The same file in another checkout gives the same key.
    key.update(" ".join(words).replace(str(root), "@").encode())
    for path in sorted(digests.path(entry["directory"], name) for name in recorded):
        digest = digests.of(path)
        if digest is None:
            return None
        key.update(f"\n{path.replace(str(root), '@')} {digest}".encode())
    return key.hexdigest()


def check(file, database):
    started = time.monotonic()
    done = subprocess.run([tidy, "-p", str(database), "--quiet", file], capture_output=True, text=True)
    # clang-tidy counts the warnings of the system headers that it hides; those lines say nothing.
    lines = [line for line in (done.stdout + done.stderr).splitlines()
             if not re.fullmatch(r"\d+ warnings? (and \d+ errors? )?generated\.", line) and line.strip()]
    return done.returncode == 0 and not lines, "\n".join(lines), time.monotonic() - started


def unseen(said, shown):
    """What clang-tidy said, less the findings in a header that another file has already shown."""
    kept, keeping = [], True
    for line in said.splitlines():
        if re.match(r"\S+:\d+:\d+: (warning|error): ", line):
            keeping = line not in shown
            shown.add(line)
        if keeping:
            kept.append(line)
    return "\n".join(kept)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=str(root / "build/release"))
    parser.add_argument("pattern", nargs="?", default="")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--all", action="store_true", help="check every file, also those that passed before")
    options = parser.parse_args()

    build = Path(options.build).resolve()
    database = build / "tidy"
    entries = [entry for entry in json.loads((build / "compile_commands.json").read_text())
               if own(Path(entry["directory"]) / entry["file"])]
    # clang-tidy reads the compiler's arguments from a database of its own, without what it does not understand.
    # It holds every file, whichever are checked: for one that is missing, clang-tidy would guess the arguments.
    database.mkdir(exist_ok=True)
    cleaned = [{"directory": entry["directory"], "file": entry["file"], "arguments": arguments_of(entry)}
               for entry in entries]
    (database / "compile_commands.json").write_text(json.dumps(cleaned, indent=1))
    cleaned = [entry for entry in cleaned
               if re.search(options.pattern, str((Path(entry["directory"]) / entry["file"]).resolve().relative_to(root)))]
    if not cleaned:
        print(f"clang-tidy: no file of the project matches {options.pattern!r}", file=sys.stderr)
        return 1

    version = subprocess.run([tidy, "--version"], capture_output=True, text=True, check=True).stdout
    # A comment in the configuration changes no result.
    configuration = "".join(line for line in (root / ".clang-tidy").read_text().splitlines(keepends=True)
                            if not line.lstrip().startswith("#"))
    common = (version + configuration).encode()
    inputs, digests = headers_of(build), Digests()
    passed = cache_folder()
    waiting = []
    for entry in cleaned:
        key = key_of(entry, entry["arguments"], inputs, digests, common)
        if options.all or key is None or not (passed / key[:2] / key).exists():
            waiting.append((str(Path(entry["directory"]) / entry["file"]), key))

    started, failed, shown = time.monotonic(), [], set()
    with concurrent.futures.ThreadPoolExecutor(max(1, options.jobs)) as pool:
        checks = {pool.submit(check, file, database): (file, key) for file, key in waiting}
        for future in concurrent.futures.as_completed(checks):
            file, key = checks[future]
            clean, said, _ = future.result()
            if clean:
                if key:
                    (passed / key[:2]).mkdir(parents=True, exist_ok=True)
                    (passed / key[:2] / key).touch()
            else:
                failed.append(file)
                told = unseen(said, shown) if said else f"{file}: clang-tidy failed without a word"
                if told:
                    print(told, flush=True)
    print(f"clang-tidy: {len(cleaned)} files, {len(cleaned) - len(waiting)} unchanged since they passed, "
          f"{len(waiting)} checked in {time.monotonic() - started:.0f} s with {options.jobs} jobs, "
          f"{len(failed)} with findings", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
