#!/usr/bin/env python3
"""Whether a window's X icon (_NET_WM_ICON, as `xprop -notype 32c` prints
it, on standard input) holds the program's icon at SIZE pixels as drawn in
the PNG given: Wine hands over the icon Windows would show in the task bar,
its own default icon where the program sets none.
Usage: xprop -id W -notype 32c _NET_WM_ICON | icon_matches.py ICON.png"""
import struct
import sys
import zlib


def read_png_rgba(path):
    """The pixels of an 8-bit RGBA, non-interlaced PNG, as (w, h, bytes)."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 6, 0), "not 8-bit RGBA"
    raw, stride, rows, prior = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = prior[i]
            corner = prior[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        prior = line
    return width, height, b"".join(rows)


def x_icons(text):
    """The icons of a _NET_WM_ICON property: {size: [ARGB, ...]}."""
    numbers = [int(n) for n in text.split("=", 1)[1].replace(",", " ").split()]
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        icons[(width, height)] = numbers[2:2 + width * height]
        numbers = numbers[2 + width * height:]
    return icons


def main():
    width, height, pixels = read_png_rgba(sys.argv[1])
    icons = x_icons(sys.stdin.read())
    icon = icons.get((width, height))
    if icon is None:
        print(f"no {width}x{height} icon among {sorted(icons)}")
        return 1
    # Mean difference of the colours, each weighted by the PNG's opacity,
    # and of the opacity itself: scaling and rounding stay well under 8.
    total = 0
    for i, argb in enumerate(icon):
        r, g, b, a = pixels[i * 4:i * 4 + 4]
        xa, xr, xg, xb = argb >> 24 & 255, argb >> 16 & 255, argb >> 8 & 255, argb & 255
        total += abs(a - xa) + a * (abs(r - xr) + abs(g - xg) + abs(b - xb)) / (3 * 255)
    mean = total / (width * height)
    print(f"mean difference to {sys.argv[1]}: {mean:.1f}")
    return 0 if mean < 8 else 1


sys.exit(main())
