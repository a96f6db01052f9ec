"""Maps on real coastlines, placed by longitude and latitude."""

import json
from pathlib import Path

from canvas import SMALL, as_points
from charts import Chart
from palette import LAND, MUTED, SEA, SLATE

COASTLINES = Path(__file__).with_name("coastlines.json")

# West, south, east and north, in degrees.
REGIONS = {
    "world": (-170, -58, 190, 80),
    "caribbean": (-100, 10, -55, 35),
    "indian_ocean": (35, -18, 115, 27),
    "britain": (-25, 47, 17, 61),
    "iceland": (-27, 63, -11, 66.9),
}


class Map(Chart):
    def __init__(self, figure, region, box):
        west, south, east, north = REGIONS[region]
        super().__init__(figure, (west, east), (south, north), box)
        outlines = json.loads(COASTLINES.read_text(encoding="utf-8"))[region]
        self._land = [self.place(outline) for outline in outlines]
        self._frame = self.place([(west, south), (east, south), (east, north), (west, north)])

    def place(self, values):
        return super().place(as_points(values))

    def base(self, shading=()):
        """Land and sea. Shading, as (outline, colour) pairs, shows only where it lies on land."""
        self.figure.shape(self._frame, LAND)
        for outline, colour in shading:
            self.area(outline, colour)
        self.figure.shapes(
            [self._frame, *self._land], SEA, SLATE, fill_rule="evenodd", stroke_width=0.5
        )

    def parallel(self, latitude, name):
        self.figure.line(self.place((lon, latitude) for lon in self.x_range), MUTED, 0.7, "4 3")
        self.figure.text(self.left + 4, self.at(0, latitude)[1] - 7, name, SMALL, MUTED, "start")

    def contains(self, point):
        return self.left <= point[0] <= self.right and self.top <= point[1] <= self.bottom
