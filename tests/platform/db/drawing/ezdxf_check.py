"""Checks the DXF files our tests wrote, and the sample drawings, with ezdxf.

ezdxf is an independent reader: each file must pass its audit without errors or fixes,
and where a .expect file lies beside it, show the layers, entity counts, texts and
header values listed there. Run with /usr/bin/python3, which has ezdxf."""
import pathlib
import sys

import ezdxf

KINDS = ("LINE", "CIRCLE", "ARC", "POLYLINE", "TEXT", "POINT")


def problems_of(path):
    try:
        doc = ezdxf.readfile(str(path))
    except (IOError, ezdxf.DXFStructureError) as error:
        return [f"not readable: {error}"]
    auditor = doc.audit()
    found = [f"audit error: {e.message}" for e in auditor.errors]
    found += [f"audit fix: {f.message}" for f in auditor.fixes]
    expect = path.with_suffix(".expect")
    if expect.exists():
        found += mismatches(doc, expect.read_text(encoding="utf-8"))
    return found


def mismatches(doc, expectations):
    found = []
    msp = doc.modelspace()
    # ezdxf leaves its own escapes for characters outside the code page in the text.
    texts = sorted(ezdxf.decode_dxf_unicode(e.dxf.text) for e in msp.query("TEXT"))
    wanted_texts, counts = [], {kind: 0 for kind in KINDS}
    for line in expectations.splitlines():
        what, *values = line.split("\t")
        if what == "layer":
            name, color, off, frozen, locked = values
            if not doc.layers.has_entry(name):
                found.append(f"layer {name!r} missing")
                continue
            layer = doc.layers.get(name)
            actual = (layer.color, layer.is_off(), layer.is_frozen(), layer.is_locked())
            wanted = (int(color), off == "1", frozen == "1", locked == "1")
            if actual != wanted:
                found.append(f"layer {name!r}: {actual} instead of {wanted}")
        elif what == "count":
            counts[values[0]] = int(values[1])
        elif what == "text":
            wanted_texts.append(values[0])
        elif what == "header":
            name, value = values
            if doc.header.get(name) != int(value):
                found.append(f"{name} is {doc.header.get(name)!r}, not {value}")
    for kind, count in counts.items():
        if len(msp.query(kind)) != count:
            found.append(f"{len(msp.query(kind))} {kind} instead of {count}")
    if texts != sorted(wanted_texts):
        found.append(f"texts {texts} instead of {sorted(wanted_texts)}")
    return found


def main(folders):
    files = [p for folder in folders for p in sorted(pathlib.Path(folder).glob("*.dxf"))]
    if not files:
        print("no DXF files found in", folders)
        return 1
    failed = 0
    for path in files:
        found = problems_of(path)
        print(("FAIL " if found else "ok   ") + str(path))
        for problem in found:
            print("     " + problem)
        failed += bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
