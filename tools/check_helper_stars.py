#!/usr/bin/env python3
"""Checks the helper catalogue against an independent star catalogue.

Reads the 70 rows of src/planner/core/helper_catalogue.cpp and, for each, prints the nearest
star of a Bright Star Catalogue text file given on the command line (lines of declination in
degrees, right ascension in hours, V magnitude, name, HR number), with the separation in
arcseconds and the magnitude difference. Rows farther than 11 arcseconds or 0.4 magnitude from
every star are marked "<--".

    tools/check_helper_stars.py /path/to/BSC
"""
import math
import re
import sys
from pathlib import Path

ROW = re.compile(r"\{(-?\d+), (-?\d+), (-?\d+), (-?\d+), (-?\d+), (-?\d+), (-?[\d.]+)\},\s*// (\d+)")


def helpers():
    src = Path(__file__).resolve().parent.parent / "src/planner/core/helper_catalogue.cpp"
    for m in ROW.finditer(src.read_text()):
        h, mi, s, d, dm, ds, mag, row = m.groups()
        ra = 15 * (int(h) + int(mi) / 60 + int(s) / 3600)
        dec = abs(int(d)) + abs(int(dm)) / 60 + abs(int(ds)) / 3600
        if int(d) < 0 or int(dm) < 0 or int(ds) < 0:
            dec = -dec
        yield int(row), ra, dec, float(mag)


def catalogue(path):
    for line in Path(path).read_text(errors="replace").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split()
        try:
            dec, ra_h, mag = float(parts[0]), float(parts[1]), float(parts[2])
        except (ValueError, IndexError):
            continue
        hr = parts[-3] if len(parts) >= 3 else "?"
        yield 15 * ra_h, dec, mag, hr


def separation(ra1, dec1, ra2, dec2):
    r = math.radians
    c = (math.sin(r(dec1)) * math.sin(r(dec2)) +
         math.cos(r(dec1)) * math.cos(r(dec2)) * math.cos(r(ra1 - ra2)))
    return math.degrees(math.acos(max(-1.0, min(1.0, c)))) * 3600


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    stars = list(catalogue(sys.argv[1]))
    rows = list(helpers())
    print(f"{len(rows)} rows, {len(stars)} catalogue stars")
    for row, ra, dec, mag in rows:
        sep, s = min((separation(ra, dec, s[0], s[1]), s) for s in stars)
        flag = "" if sep <= 11 and abs(s[2] - mag) <= 0.4 else "  <--"
        print(f"{row:2d}  HR {s[3]:>5}  {sep:8.1f}\"  mag {mag:4.1f} vs {s[2]:5.2f}{flag}")


if __name__ == "__main__":
    main()
