#!/usr/bin/env python3
"""Writes each look walk's 1920x1080 capture given as a half-size PNG into this folder under the name given:
shrink.py CAPTURE.png NAME.png ... (reads the capture through `convert FILE.png ppm:-`)."""
import struct, subprocess, sys, zlib
from pathlib import Path


def read_ppm(path):
    data = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace(): at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        end = at
        while not data[end:end + 1].isspace(): end += 1
        fields.append(data[at:end])
        at = end
    assert fields[0] == b"P6" and fields[3] == b"255", path
    return int(fields[1]), int(fields[2]), data[at + 1:]


def half(width, height, pixels):
    rows = []
    for y in range(0, height - 1, 2):
        top, bottom = pixels[y * width * 3:(y + 1) * width * 3], pixels[(y + 1) * width * 3:(y + 2) * width * 3]
        row = bytearray()
        for x in range(0, width - 1, 2):
            i = x * 3
            for c in range(3):
                row.append((top[i + c] + top[i + 3 + c] + bottom[i + c] + bottom[i + 3 + c] + 2) // 4)
        rows.append(bytes(row))
    return width // 2, height // 2, rows


def write_png(path, width, height, rows):
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    folder = Path(__file__).parent
    for capture, name in zip(sys.argv[1::2], sys.argv[2::2]):
        write_png(folder / name, *half(*read_ppm(capture)))
