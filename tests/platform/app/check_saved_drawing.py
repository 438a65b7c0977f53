#!/usr/bin/python3
"""Runs zvcad.exe on the demo drawing with drawing_session.scr, saves the result, and checks
the saved DXF with ezdxf alone: the audit is clean, and the entities are the demo's minus
what ERASE took, plus what the script drew and arrayed, each computed here."""
import argparse
import math
import os
import subprocess
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def number(value):
    # Six places, and -0.0 as 0.0, so that computed and read values compare as equal.
    return round(value, 6) + 0.0


def point(p):
    return (number(p[0]), number(p[1]))


def signature(entity):
    kind, layer = entity.dxftype(), entity.dxf.layer
    if kind == "LINE":
        return (kind, layer, point(entity.dxf.start), point(entity.dxf.end))
    if kind == "CIRCLE":
        return (kind, layer, point(entity.dxf.center), number(entity.dxf.radius))
    if kind == "POLYLINE":
        return (kind, layer, tuple(point(v.dxf.location) for v in entity.vertices), entity.is_closed)
    if kind == "TEXT":
        return (kind, layer, point(entity.dxf.insert), entity.dxf.text)
    return (kind, layer)


def rotated(p, centre, angle):
    dx, dy = p[0] - centre[0], p[1] - centre[1]
    c, s = math.cos(angle), math.sin(angle)
    return (centre[0] + c * dx - s * dy, centre[1] + s * dx + c * dy)


def expected_entities(demo):
    # ERASE took the Outline lines inside the window 0,0 13,9; the circle there is on the
    # locked layer Fixtures and stays.
    kept = [signature(e) for e in demo.modelspace()
            if not (e.dxftype() == "LINE" and e.dxf.layer == "Outline"
                    and max(e.dxf.start.x, e.dxf.end.x) <= 13 and max(e.dxf.start.y, e.dxf.end.y) <= 9)]
    corners = [(30, 0), (34, 0), (34, 3)]
    lines = [("LINE", "Parts", point(corners[i]), point(corners[(i + 1) % 3])) for i in range(3)]
    # 3 rows 2 apart, 4 columns 3 apart, from the circle at 40,5.
    circles = [("CIRCLE", "Parts", point((40 + 3 * column, 5 + 2 * row)), 1.0)
               for row in range(3) for column in range(4)]
    # Six turned copies of the triangle about 40,25 over a full turn.
    triangle = [(30, 20), (34, 20), (32, 23)]
    polylines = [("POLYLINE", "Parts", tuple(point(rotated(v, (40, 25), item * math.pi / 3)) for v in triangle), True)
                 for item in range(6)]
    return sorted(kept + lines + circles + polylines)


def run_session(args, saved, log):
    for stale in (saved, log):
        if os.path.exists(stale):
            os.remove(stale)
    command = [args.wine, windows_path(args.exe), windows_path(os.path.join(args.source, "examples", "demo.dxf")),
               "--script", windows_path(os.path.join(HERE, "drawing_session.scr")),
               "--save", windows_path(saved), "--log", windows_path(log), "--exit"]
    result = subprocess.run(command, timeout=120, capture_output=True)
    return result.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    saved, log = os.path.join(args.out, "session.dxf"), os.path.join(args.out, "session.log")
    failures = []
    code = run_session(args, saved, log)
    if code != 0:
        failures.append(f"zvcad.exe ended with {code}")
    log_text = open(log, encoding="utf-8").read() if os.path.exists(log) else ""
    for expected in ("1 object(s) on a locked layer.", "Undone: LINE", "Saved "):
        if expected not in log_text:
            failures.append(f"the log lacks {expected!r}")
    if "Unknown command" in log_text:
        failures.append("the log has an unknown command")
    if not os.path.exists(saved):
        failures.append("no drawing was saved")
    else:
        drawing = ezdxf.readfile(saved)
        auditor = drawing.audit()
        if auditor.has_errors or auditor.has_fixes:
            failures.append(f"audit: {len(auditor.errors)} errors, {len(auditor.fixes)} fixes")
        layers = {layer.dxf.name: layer for layer in drawing.layers}
        if "Parts" not in layers:
            failures.append("layer Parts is missing")
        if "Fixtures" not in layers or not layers["Fixtures"].is_locked():
            failures.append("layer Fixtures is not locked")
        for entity in drawing.modelspace():
            if entity.dxf.layer == "Parts" and entity.dxf.get("color", 256) != 256:
                failures.append(f"{entity.dxftype()} on Parts is not coloured by layer")
        actual = sorted(signature(e) for e in drawing.modelspace())
        expected = expected_entities(ezdxf.readfile(os.path.join(args.source, "examples", "demo.dxf")))
        if actual != expected:
            missing = [e for e in expected if e not in actual]
            extra = [e for e in actual if e not in expected]
            failures.append(f"{len(actual)} entities, {len(expected)} expected\nmissing: {missing}\nextra: {extra}")
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        print("--- log:\n" + log_text)
        return 1
    print(f"saved drawing checked: {len(expected)} entities as computed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
