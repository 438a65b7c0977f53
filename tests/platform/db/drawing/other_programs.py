"""Drawings as other programs write them, made with ezdxf in R12, R2000 and R2018 (and in
R2000 and R2004 in the Cyrillic and Japanese code pages), and the drawings our reader saved
back from them, compared with the originals by ezdxf.

make FOLDER: empties FOLDER, then writes one NAME.dxf for each of DRAWINGS with, beside
each, a .expect file of what our reader must find in it: the polylines in drawing order
with their vertices, bulges and closed flags, the number of entities it keeps, a layer
and a text with characters outside ASCII, and the start of each line that names what it
leaves out.
compare FOLDER: each NAME-saved.dxf that our test wrote must pass ezdxf's audit and hold
the original's polylines with the same vertices and bulges, its lines, circles, texts and
layers (their names outside ASCII too), and none of the kinds that were left out.
Run with /usr/bin/python3, which has ezdxf."""
import pathlib
import re
import sys

import ezdxf

# Name: release, code page (None for ezdxf's own choice), a layer name and a text with
# characters outside ASCII. The Western ones hold characters beyond the Western code page
# too (R2007 and later write UTF-8); the others hold characters of their code page and one
# beyond it, which ezdxf writes as \U+XXXX.
DRAWINGS = {
    "r12": ("R12", None, "Wände", "Café Ω"),
    "r2000": ("R2000", None, "Wände", "Café Ω"),
    "r2018": ("R2018", None, "Wände", "Café Ω"),
    "r2000-cyrillic": ("R2000", "cp1251", "Стены", "Привет Ω ∞"),
    "r2004-japanese": ("R2004", "cp932", "壁", "日本語の図面 ∰"),
}
KEPT = ("LINE", "CIRCLE")
NOT_HELD = ", a kind of entity this drawing does not hold ("

# Vertices as x, y, bulge; the numbers are exact in binary, so they compare as equal.
CLOSED_SHAPE = [(0, 0, 0.5), (4, 0, 0), (4, 3, -1), (0, 3, 0.25)]
OPEN_SHAPE = [(10, 0, 0), (12, 0, 1), (14, 0, -0.125), (16, 2, 0)]
WIDE_SHAPE = [(20, 0, 0), (22, 1, 0.75)]
ELEVATION = 1.5
def add_block(doc):
    block = doc.blocks.new(name="MARK")
    block.add_line((0, 0), (1, 1))


def add_release12_content(msp):
    msp.add_polyline2d(CLOSED_SHAPE, format="xyb", close=True,
                       dxfattribs={"layer": "Walls", "elevation": (0, 0, ELEVATION)})
    msp.add_polyline2d(OPEN_SHAPE, format="xyb")
    return [("1", CLOSED_SHAPE, ELEVATION), ("0", OPEN_SHAPE, 0.0)], []


def add_later_content(msp):
    msp.add_lwpolyline(CLOSED_SHAPE, format="xyb", close=True,
                       dxfattribs={"layer": "Walls", "elevation": ELEVATION})
    msp.add_lwpolyline(OPEN_SHAPE, format="xyb")
    msp.add_lwpolyline(WIDE_SHAPE, format="xyb", dxfattribs={"const_width": 0.25})
    for offset in (0, 5):
        msp.add_spline([(offset, 10), (offset + 1, 12), (offset + 3, 11), (offset + 4, 13)])
    hatch = msp.add_hatch(color=2)
    hatch.paths.add_polyline_path([(30, 0), (34, 0), (34, 4)], is_closed=True)
    polylines = [("1", CLOSED_SHAPE, ELEVATION), ("0", OPEN_SHAPE, 0.0), ("0", WIDE_SHAPE, 0.0)]
    skipped = ["Drawn as thin lines: the widths of LWPOLYLINE (once, on line ",
               "Left out: HATCH" + NOT_HELD + "once, on line ",
               "Left out: SPLINE" + NOT_HELD + "2 times, the first on line "]
    return polylines, skipped


def make(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for stale in list(folder.glob("*.dxf")) + list(folder.glob("*.expect")):
        stale.unlink()
    for name, (version, encoding, layer, text) in DRAWINGS.items():
        doc = ezdxf.new(version)
        if encoding:
            doc.encoding = encoding
        doc.layers.add("Walls", color=5)
        doc.layers.add(layer, color=3)
        add_block(doc)
        msp = doc.modelspace()
        msp.add_line((0, -5), (8, -5), dxfattribs={"layer": layer})
        msp.add_circle((6, 6), 1.5, dxfattribs={"thickness": 2})
        msp.add_text(text, dxfattribs={"insert": (0, 20), "height": 0.5})
        add = add_release12_content if version == "R12" else add_later_content
        polylines, skipped = add(msp)
        for x in (40, 45, 50):
            msp.add_blockref("MARK", (x, 0))
        skipped.append("Left out: INSERT" + NOT_HELD + "3 times, the first on line ")
        skipped.append("Left out: the thickness of CIRCLE (once, on line ")
        doc.saveas(folder / f"{name}.dxf")
        lines = [f"entities\t{len(polylines) + 3}", f"layer\t{layer}", f"text\t{text}"]
        for closed, shape, elevation in polylines:
            vertices = "\t".join(f"{x!r} {y!r} {float(elevation)!r} {float(b)!r}" for x, y, b in shape)
            lines.append(f"polyline\t{closed}\t{vertices}")
        # In the order of the reader's report, which sorts them.
        lines += [f"skipped\t{start}" for start in sorted(skipped)]
        (folder / f"{name}.expect").write_text("\n".join(lines) + "\n", encoding="utf-8")
    return 0


def polylines_of(doc):
    """Each polyline as (closed, [(x, y, z, bulge)]) in drawing order."""
    found = []
    for entity in doc.modelspace():
        if entity.dxftype() == "LWPOLYLINE":
            z = entity.dxf.elevation
            found.append((entity.closed, [(x, y, z, b) for x, y, b in entity.get_points("xyb")]))
        elif entity.dxftype() == "POLYLINE":
            z = entity.dxf.elevation.z
            found.append((entity.is_closed,
                          [(v.dxf.location.x, v.dxf.location.y, z, v.dxf.bulge) for v in entity.vertices]))
    return found


def unescaped(text):
    """The text with its \\U+XXXX escapes of characters outside the code page read, which
    ezdxf leaves in place (and writes in lower case)."""
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def kept_entities(doc):
    msp = doc.modelspace()
    lines = sorted((tuple(e.dxf.start), tuple(e.dxf.end), e.dxf.layer) for e in msp.query("LINE"))
    circles = sorted((tuple(e.dxf.center), e.dxf.radius) for e in msp.query("CIRCLE"))
    texts = sorted(unescaped(e.dxf.text) for e in msp.query("TEXT"))
    return lines, circles, texts


def has_green_layer(doc, name):
    """Whether doc has the layer name, whose characters outside the Western code page our
    writer escapes, in green."""
    return any(unescaped(layer.dxf.name) == name and layer.color == 3 for layer in doc.layers)


def problems_of(original_path, saved_path, layer):
    if not saved_path.exists():
        return [f"{saved_path.name} was not written"]
    original, saved = ezdxf.readfile(str(original_path)), ezdxf.readfile(str(saved_path))
    auditor = saved.audit()
    found = [f"audit error: {e.message}" for e in auditor.errors]
    found += [f"audit fix: {f.message}" for f in auditor.fixes]
    if polylines_of(saved) != polylines_of(original):
        found.append(f"polylines {polylines_of(saved)} instead of {polylines_of(original)}")
    if kept_entities(saved) != kept_entities(original):
        found.append(f"lines, circles and texts {kept_entities(saved)} instead of {kept_entities(original)}")
    if not has_green_layer(saved, layer):
        found.append(f"layer {layer!r} is missing or not green")
    for kind in ("SPLINE", "HATCH", "INSERT", "LWPOLYLINE"):
        if len(saved.modelspace().query(kind)):
            found.append(f"{kind} in the saved drawing")
    return found


def compare(folder):
    failed = 0
    for name, (_, _, layer, _) in DRAWINGS.items():
        found = problems_of(folder / f"{name}.dxf", folder / f"{name}-saved.dxf", layer)
        print(("FAIL " if found else "ok   ") + name)
        for problem in found:
            print("     " + problem)
        failed += bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    action, where = sys.argv[1], pathlib.Path(sys.argv[2])
    sys.exit(make(where) if action == "make" else compare(where))
