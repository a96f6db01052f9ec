#!/usr/bin/env python3
"""Rebuilds coastlines.json from Natural Earth's public-domain land outlines.

Needed only when a map's region changes.
"""

import argparse
import json
from itertools import accumulate
from pathlib import Path

from atlas import COASTLINES, REGIONS
from geometry import clip_polygon, simplify


def land_rings(path):
    """The outer rings of a TopoJSON file's land, in degrees."""
    topology = json.loads(path.read_text(encoding="utf-8"))
    (sx, sy), (tx, ty) = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = [
        [(x * sx + tx, y * sy + ty) for x, y in zip(*map(accumulate, zip(*deltas)))]
        for deltas in topology["arcs"]
    ]
    for polygon in topology["objects"]["land"]["geometries"][0]["arcs"]:
        ring = [point for i in polygon[0] for point in (arcs[i] if i >= 0 else arcs[~i][::-1])]
        longitudes = [lon for lon, _ in ring]
        if max(longitudes) - min(longitudes) > 350:  # it crosses the 180th meridian
            ring = [(lon + 360 if lon < -160 else lon, lat) for lon, lat in ring]
        yield ring


def outlines(rings, region):
    west, south, east, north = region
    tolerance = (east - west) / 900
    for ring in rings:
        outline = simplify(clip_polygon(ring, west, south, east, north), tolerance)
        if len(outline) > 4:
            yield " ".join(f"{round(lon, 2):g},{round(lat, 2):g}" for lon, lat in outline)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("package", type=Path, help="folder of the unpacked npm package world-atlas")
    package = parser.parse_args().package
    coarse, fine = (list(land_rings(package / f"land-{scale}.json")) for scale in ("110m", "50m"))
    coastlines = {
        name: list(outlines(coarse if name == "world" else fine, region))
        for name, region in REGIONS.items()
    }
    COASTLINES.write_text(json.dumps(coastlines, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
