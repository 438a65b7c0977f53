# Writes the bitmaps of the colour-map tests at build time: colour-table bitmaps of 1, 4 and
# 8 bits a pixel (one with a short colour table, one picture stored both ways up, odd widths
# so that rows are padded) and one of 24 bits, which has no table to recolour.
#
# Usage: make_mapped_bitmaps.py OUTPUT_FOLDER
import os
import struct
import sys

GREY = (192, 192, 192)
# The table repeats the grey on purpose: every entry of a mapped colour is recoloured.
TABLE = [GREY, (0, 0, 0), (255, 255, 255), (128, 128, 128), GREY, (10, 20, 30), (0, 0, 255),
         (255, 0, 0)]


def pixel_index(x, y, colours):
    return (x * 3 + y * 5 + (x * y) % 7) % colours


def rows_of(width, height, bits, colours):
    rows = []
    for y in range(height):
        indices = [pixel_index(x, y, colours) for x in range(width)]
        if bits == 24:
            data = b''.join(bytes(reversed(TABLE[i % len(TABLE)])) for i in indices)
        else:
            per_byte = 8 // bits
            data = bytearray()
            for start in range(0, width, per_byte):
                value = 0
                for i, index in enumerate(indices[start:start + per_byte]):
                    value |= index << (8 - bits * (i + 1))
                data.append(value)
            data = bytes(data)
        rows.append(data + b'\0' * (-len(data) % 4))
    return rows


def write(path, width, height, bits, table_size, top_down=False):
    colours = table_size if bits <= 8 else len(TABLE)
    table = b''
    if bits <= 8:
        entries = [TABLE[i % len(TABLE)] for i in range(table_size)]
        table = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in entries)
    rows = rows_of(width, height, bits, colours)
    pixels = b''.join(rows if top_down else reversed(rows))
    used = table_size if bits <= 8 and table_size != 1 << bits else 0
    info = struct.pack('<IiiHHIIiiII', 40, width, -height if top_down else height, 1, bits, 0,
                       len(pixels), 2835, 2835, used, 0)
    offset = 14 + len(info) + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    with open(path, 'wb') as out:
        out.write(header + info + table + pixels)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, 'mapped_1bit.bmp'), 13, 5, 1, 2)
    write(os.path.join(folder, 'mapped_4bit.bmp'), 19, 18, 4, 16)
    write(os.path.join(folder, 'mapped_8bit_short_table.bmp'), 7, 9, 8, 6)
    write(os.path.join(folder, 'mapped_8bit.bmp'), 11, 4, 8, 256)
    write(os.path.join(folder, 'mapped_8bit_top_down.bmp'), 11, 4, 8, 256, top_down=True)
    write(os.path.join(folder, 'mapped_24bit.bmp'), 5, 3, 24, 0)


main()
