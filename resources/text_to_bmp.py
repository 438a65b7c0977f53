# Writes a 4-bit .bmp from a text picture (one character per pixel) at build time.
#
# Usage: text_to_bmp.py PICTURE.txt OUT.bmp
# Lines starting with ';' are comments. The bitmap keeps a colour table (4 bits per pixel)
# because CreateMappedBitmap recolours only colour-table entries: the button code maps the
# light grey background to the button face.
import struct
import sys

# Character -> (red, green, blue). The index in this list is the colour-table index.
PALETTE = [
    ('.', (192, 192, 192)),  # background, mapped by the button code
    ('#', (0, 0, 0)),
    ('o', (128, 128, 128)),
    ('w', (255, 255, 255)),
]


def read_picture(path):
    with open(path, encoding='ascii') as f:
        rows = [line.rstrip('\n') for line in f if not line.startswith(';')]
    rows = [r for r in rows if r]
    if not rows:
        sys.exit(f'{path}: no picture rows')
    width = len(rows[0])
    for number, row in enumerate(rows, 1):
        if len(row) != width:
            sys.exit(f'{path}: row {number} has {len(row)} pixels, expected {width}')
    return rows


def to_bmp(rows):
    index = {ch: i for i, (ch, _) in enumerate(PALETTE)}
    width, height = len(rows[0]), len(rows)
    stride = ((width * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up, as a positive height says
        line = bytearray(stride)
        for x, ch in enumerate(row):
            if ch not in index:
                sys.exit(f'unknown pixel character {ch!r}')
            line[x // 2] |= index[ch] << (0 if x % 2 else 4)
        pixels += line
    table = bytearray()
    for i in range(16):
        r, g, b = PALETTE[i][1] if i < len(PALETTE) else (0, 0, 0)
        table += bytes((b, g, r, 0))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(pixels), 0, 0,
                       len(PALETTE), 0)
    offset = 14 + len(info) + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return header + info + table + pixels


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: text_to_bmp.py PICTURE.txt OUT.bmp')
    data = to_bmp(read_picture(sys.argv[1]))
    with open(sys.argv[2], 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
