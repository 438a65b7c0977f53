#!/usr/bin/python3
"""Opens damaged copies of the sample drawings one after another in one zvcad.exe session:
each truncated at many points and with a byte changed at many places. The session must end
normally within its time, each file must either open ("Opened ...: N objects.") or be
refused with the line at fault ("... cannot be opened: line N: ..."), in the order given,
and a refused file must leave the drawing as it was: the drawing saved at the end holds as
many objects as the last one that opened."""
import argparse
import os
import random
import re
import subprocess
import sys

import ezdxf

CUTS_PER_FILE = 100
CHANGES_PER_FILE = 100
# Bytes that make a damaged file interesting to the reader: line ends, signs, digits,
# letters, a NUL, a byte beyond ASCII.
REPLACEMENTS = b"\n\r -+.0159eExX\x00\xff"


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def damaged_copies(name, data, rng):
    """(file name, bytes) for each truncation and each changed byte, always the same ones."""
    copies = []
    for i in range(CUTS_PER_FILE):
        cut = (i * len(data)) // CUTS_PER_FILE + rng.randrange(max(1, len(data) // CUTS_PER_FILE))
        copies.append((f"{name}-cut{cut}.dxf", data[:cut]))
    for _ in range(CHANGES_PER_FILE):
        at = rng.randrange(len(data))
        changed = bytearray(data)
        changed[at] = rng.choice(REPLACEMENTS) if rng.random() < 0.7 else data[at] ^ (1 << rng.randrange(8))
        copies.append((f"{name}-at{at}.dxf", bytes(changed)))
    return copies


def write_corpus(samples, folder):
    os.makedirs(folder, exist_ok=True)
    for stale in os.listdir(folder):
        os.remove(os.path.join(folder, stale))
    rng = random.Random(20261224)
    paths = []
    for sample in samples:
        name = os.path.splitext(os.path.basename(sample))[0]
        with open(sample, "rb") as original:
            data = original.read()
        for file_name, damaged in damaged_copies(name, data, rng):
            path = os.path.join(folder, file_name)
            with open(path, "wb") as out:
                out.write(damaged)
            paths.append(windows_path(path))
    return paths


def outcomes(log_text, paths):
    """The objects each file opened with (None when refused), or a failure message."""
    found = []
    pattern = re.compile(r"^(?:Opened (.+?): (\d+) objects\.|The drawing (.+?) cannot be opened: (.*))$")
    for line in log_text.splitlines():
        match = pattern.search(line)
        if not match:
            continue
        if match.group(1):
            found.append((match.group(1), int(match.group(2)), None))
        else:
            found.append((match.group(3), None, match.group(4)))
    if [path for path, _, _ in found] != paths:
        return None, f"{len(found)} outcomes in the log for {len(paths)} files, or not in their order"
    for path, _, why in found:
        if why is not None and not re.match(r"line [1-9]\d*: \S", why):
            return None, f"{path} was refused without its line: {why}"
    return found, None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seconds", type=int, default=240)
    parser.add_argument("samples", nargs="+")
    args = parser.parse_args()
    corpus = os.path.join(args.out, "damaged")
    paths = write_corpus(args.samples, corpus)
    script, log, saved = (os.path.join(args.out, name) for name in ("open_damaged.scr", "session.log", "last.dxf"))
    for stale in (log, saved):
        if os.path.exists(stale):
            os.remove(stale)
    with open(script, "w", encoding="utf-8") as out:
        out.write("".join(f"OPEN\n{path}\n" for path in paths))
    command = [args.wine, windows_path(args.exe), "--script", windows_path(script), "--save", windows_path(saved),
               "--log", windows_path(log), "--exit"]
    try:
        code = subprocess.run(command, timeout=args.seconds, capture_output=True).returncode
    except subprocess.TimeoutExpired:
        print(f"FAILED: the session did not end within {args.seconds} s")
        return 1
    log_text = open(log, encoding="utf-8").read() if os.path.exists(log) else ""
    failures = [] if code == 0 else [f"zvcad.exe ended with {code}"]
    found, failure = outcomes(log_text, paths)
    if failure:
        failures.append(failure)
    opened = [count for _, count, _ in found or [] if count is not None]
    if found is not None and opened:
        objects = len(ezdxf.readfile(saved).modelspace()) if os.path.exists(saved) else None
        if objects != opened[-1]:
            failures.append(f"the drawing saved at the end has {objects} objects, the last one opened {opened[-1]}")
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        print("--- log:\n" + log_text[-20000:])
        return 1
    print(f"{len(paths)} damaged drawings: {len(opened)} opened, {len(paths) - len(opened)} refused with their line")
    return 0


if __name__ == "__main__":
    sys.exit(main())
