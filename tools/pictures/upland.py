"""The contour map of an invented glaciated upland.

Places are in kilometres east and north of the map's south-west corner. Contours and spot heights
all come from height(), so a change to the land changes the answers to the map's questions.
"""

import math
from itertools import pairwise

from canvas import SMALL, Figure
from charts import Chart
from contouring import HeightGrid
from geometry import arc, interpolate, nearest_on_segment, points, runs_inside, spline, steps
from palette import BLUE, GREEN, INK, PURPLE, RED, WATER, WHITE

FIRST_EASTING, FIRST_NORTHING, ACROSS, UP = 31, 52, 5, 4
KILOMETRE = 64
BOX = (22, 6, 22 + ACROSS * KILOMETRE, 6 + UP * KILOMETRE)
# The map is read on a phone, at three quarters of its size: its words are as large as the app's.
LABEL, KEY_TEXT = 14, 13
INTERVAL = 50
# Thick enough that each contour can be counted at the width of a phone's panel; those at each
# hundred metres bolder still.
CONTOUR_WIDTH, INDEX_CONTOUR_WIDTH = 1.2, 1.7
ROUNDING = 22
CONTOUR, GRID, WOOD = "#A9642A", "#2B8FC7", "#9CCB8A"
TINTS = {0: "#F1F6E4", 200: "#FBF8E6", 400: "#FBEFD6", 600: "#F5E1C0", 800: "#ECCFA6"}

PIKE, FELL, KNOTT = (1.22, 1.82), (4.72, 2.52), (2.52, 0.42)
TARN = (1.62, 2.44)
TROUGH = spline("-0.3,3.95 0.6,3.8 1.5,3.58 2.5,3.55 3.3,3.62 4.3,3.85")  # northing, easting
# Each corrie and the valley below it, as (east, north, height of the floor).
SIDE_VALLEYS = (
    ((*TARN, 560), (1.85, 2.68, 555), (2.3, 3.1, 400), (3.3, 3.55, 170)),
    ((1.84, 1.42, 530), (2.4, 1.38, 470), (3.4, 1.42, 410)),
    ((0.86, 1.12, 575), (0.55, 0.75, 535), (-0.2, 0.1, 380)),
    ((0.52, 2.12, 565), (0.45, 2.5, 545), (0.45, 3.2, 410), (0.2, 4.3, 300)),
)


def trough_centre(north):
    return interpolate(TROUGH, north)


def height(east, north):
    """Rounded uplands, less whatever the ice has carved out of them."""
    place = east, north
    summits = ((PIKE, 985, 250), (FELL, 680, 170), (KNOTT, 740, 200), ((2.3, 2.1), 760, 170))
    rough = 9 * math.sin(4.3 * east + 2 * north) * math.sin(3.7 * north - east)
    surfaces = [max(top - fall * math.dist(place, at) for at, top, fall in summits) + rough]
    wall = max(0, abs(east - trough_centre(north)) - 0.36 - 0.22 * max(0, 1.2 - north))
    surfaces.append(112 + 9 * north + 1500 * wall**1.4 * (1 + rough / 70))
    for valley in SIDE_VALLEYS:
        for a, b in pairwise(valley):
            aside, along = nearest_on_segment(place, a[:2], b[:2])
            surfaces.append(a[2] + (b[2] - a[2]) * along + 900 * aside**2.2)
    # A soft minimum rounds off the edges where two surfaces meet.
    return -ROUNDING * math.log(sum(math.exp(-surface / ROUNDING) for surface in surfaces))


def relief(sheet):
    figure = sheet.figure
    grid = HeightGrid(height, (0, 0, ACROSS, UP), 0.025)
    levels = {
        level: [sheet.place(ring) for ring in grid.rings(level)]
        for level in range(0, 1000, INTERVAL)
    }
    for level, tint in TINTS.items():
        figure.shapes(levels[level], tint, fill_rule="evenodd")
    figure.shape(
        sheet.place(spline("4.08,3.2 4.3,3.1 4.62,3.3 4.7,3.74 4.44,3.9 4.18,3.7", closed=True)),
        WOOD,
    )

    def off_edge(point):
        return BOX[0] + 0.2 < point[0] < BOX[2] - 0.2 and BOX[1] + 0.2 < point[1] < BOX[3] - 0.2

    for level, rings in levels.items():
        runs = [run for ring in rings for run in runs_inside(ring, off_edge)]
        figure.lines(runs, CONTOUR, CONTOUR_WIDTH if level % 100 else INDEX_CONTOUR_WIDTH)
    for level, near in (
        (500, (1.4, 3.75)),
        (600, (1.4, 3.3)),
        (700, (1.4, 0.7)),
        (600, (1.3, 0.25)),
        (500, (4.72, 1.5)),
        (400, (4.75, 0.9)),
    ):
        contour_number(sheet, level, levels[level], sheet.at(*near))


def contour_number(sheet, level, rings, near):
    """Writes a contour's height along it, where it passes closest to a point."""
    stretches = (stretch for ring in rings for stretch in zip(ring, ring[3:], ring[6:]))
    before, middle, after = min(stretches, key=lambda stretch: math.dist(stretch[1], near))
    slope = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
    tint = TINTS[max(band for band in TINTS if band <= level)]
    sheet.figure.text(*middle, level, 12, "#7E4413", plate=tint, turn=(slope + 90) % 180 - 90)


def grid_lines(sheet):
    figure = sheet.figure
    figure.lines([sheet.place([(e, 0), (e, UP)]) for e in range(ACROSS + 1)], GRID, 0.8)
    figure.lines([sheet.place([(0, n), (ACROSS, n)]) for n in range(UP + 1)], GRID, 0.8)
    tenths = [[(e, 0), (e, 0.05)] for e in steps(0, ACROSS, ACROSS * 10)]
    tenths += [[(0, n), (0.05, n)] for n in steps(0, UP, UP * 10)]
    figure.lines(map(sheet.place, tenths), GRID, 0.8)
    for east in range(ACROSS + 1):
        sheet.text(east, -0.2, FIRST_EASTING + east, size=LABEL, colour=BLUE, bold=True)
    for north in range(UP + 1):
        sheet.text(-0.18, north, FIRST_NORTHING + north, size=LABEL, colour=BLUE, bold=True)


def waters(sheet):
    figure = sheet.figure
    river = [(trough_centre(n) + 0.05 * math.sin(n * 12), n) for n in steps(0, UP, 160)]
    figure.line(sheet.place(river), BLUE, 1.6)
    becks = (
        "1.62,2.44 1.87,2.7 2.3,3.1 2.8,3.31 3.25,3.5 3.66,3.4",
        "1.9,1.42 2.4,1.38 2.9,1.41 3.5,1.4",
        "0.7,0.93 0.5,0.7 0,0.27",
        "0.45,2.55 0.45,3.2 0.27,4",
    )
    figure.lines([sheet.place(spline(beck)) for beck in becks], BLUE, 1.1)
    shore = [
        (trough_centre(2 + y) + 0.16 * math.copysign(abs(x) ** 0.7, x), 2 + y)
        for x, y in arc((0, 0), 1)
    ]
    figure.shape(sheet.place(shore), WATER, BLUE, stroke_width=0.8)
    figure.shape(
        sheet.place((TARN[0] + x + 0.25 * y, TARN[1] + y) for x, y in arc((0, 0), 0.13)),
        WATER,
        BLUE,
        stroke_width=0.8,
    )


def road(figure, line):
    figure.line(line, RED, 2.4)


def footpath(figure, line):
    figure.line(line, INK, 1.3, "4 2.5")


def summit(figure, x, y):
    figure.circle(x, y, 2.3, INK, WHITE, stroke_width=0.8)


def car_park(figure, x, y):
    figure.rect(x - 6, y - 6, 12, 12, BLUE, rx=2)
    figure.text(x, y, "P", SMALL, WHITE, bold=True)


def campsite(figure, x, y):
    figure.shape([(x, y - 6), (x + 7, y + 5), (x - 7, y + 5)], GREEN, WHITE)
    figure.shape([(x, y), (x + 2.5, y + 5), (x - 2.5, y + 5)], WHITE)


def quarry(figure, x, y):
    figure.circle(x, y, 6.5, WHITE, INK, stroke_width=0.8)
    figure.lines([[(x - 3.5, y - s), (x + 3.5, y + s)] for s in (-3.5, 3.5)], INK, 1.6)


def waterfall(figure, x, y):
    figure.shape([(x, y - 6), (x + 5, y), (x, y + 6), (x - 5, y)], BLUE, WHITE)


def building(figure, x, y):
    figure.rect(x - 2.5, y - 2.5, 5, 5, INK)


def wood(figure, x, y):
    figure.rect(x - 6, y - 6, 12, 12, WOOD)


def features(sheet):
    figure = sheet.figure
    road(figure, sheet.place((trough_centre(n) + 0.27, n) for n in steps(0, UP, 40)))
    footpath(
        figure,
        sheet.place(
            spline("3.52,3.72 3.1,3.6 2.6,3.4 2.3,2.9 2.4,2.4 2.2,2.08 1.72,1.93 1.22,1.82")
        ),
    )
    for place in points("4.18,0.62 4.19,0.5 4.2,0.38 4.22,0.26 4.29,0.56 4.3,0.44 4.32,0.32"):
        building(figure, *sheet.at(*place))
    for symbol, place in (
        (car_park, (3.52, 3.72)),
        (campsite, (3.52, 0.52)),
        (quarry, (4.72, 1.22)),
        (waterfall, (2.86, 1.41)),
    ):
        symbol(figure, *sheet.at(*place))


def lettering(sheet):
    name = dict(size=LABEL, plate=WHITE, bold=True)
    for place, (dx, dy), summit_name in (
        (PIKE, (0.1, -0.17), "Grey Pike"),
        (FELL, (0, -0.21), "Ling Fell"),
        (KNOTT, (0, -0.21), "Black Knott"),
        ((3.4, 3.14), (-0.3, 0), None),
        ((3.62, 0.16), (-0.3, 0), None),
    ):
        summit(sheet.figure, *sheet.at(*place))
        sheet.text(place[0] + dx, place[1] + dy, round(height(*place)), **name)
        if summit_name:
            sheet.figure.fact(round(height(*place)), summit_name, "Height (m)")
    # Questions ask for the grid square of a summit or a village, so each name stands mostly in it.
    for east, north, text in (
        (1.34, 1.405, "Grey\nPike"),
        (4.72, 3.0, "Ling\nFell"),
        (2.52, 0.64, "Black Knott"),
        (4.62, 0.14, "Kelby"),
    ):
        sheet.text(east, north, text, **name)
    sheet.text(1.42, 2.9, "Raven\nTarn", colour=BLUE, **name)
    sheet.text(3.55, 2, "Long Water", size=LABEL, colour="#0E4677", bold=True, turn=-90)
    for letter, place in dict(A=(0.52, 2.2), B=(1.76, 1.94), C=(2.36, 1.4), D=(2.9, 2.3)).items():
        sheet.figure.circle(*sheet.at(*place), 9, PURPLE, WHITE)
        sheet.text(*place, letter, size=LABEL, colour=WHITE, bold=True)


def margin(figure):
    def sample(draw):
        return lambda figure, x, y: draw(figure, [(x - 7, y), (x + 7, y)])

    entries = {
        "Height (m)": summit,
        "Contour": sample(lambda figure, line: figure.line(line, CONTOUR, CONTOUR_WIDTH)),
        "River": sample(lambda figure, line: figure.line(line, BLUE, 1.6)),
        "Waterfall": waterfall,
        "Road": sample(road),
        "Footpath": sample(footpath),
        "Building": building,
        "Woodland": wood,
        "Car park": car_park,
        "Campsite": campsite,
        "Quarry": quarry,
    }
    figure.north_arrow(408, 12)
    for row, (label, symbol) in enumerate(entries.items()):
        symbol(figure, 358, 57 + row * 18.5)
        figure.text(369, 57 + row * 18.5, label, KEY_TEXT, anchor="start")
    figure.scale_bar(362, 257, KILOMETRE / 2, ("0", "½", "1"))
    figure.text(394, 286, "kilometre", KEY_TEXT)


def contour_map():
    figure = Figure()
    sheet = Chart(figure, (0, ACROSS), (0, UP), BOX)
    for layer in (relief, waters, grid_lines, features, lettering):
        layer(sheet)
    margin(figure)
    return figure


PICTURES = {"doit/UKPL5": contour_map}
