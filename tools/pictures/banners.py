"""The topic banners, by frame number. The app lays the title over them, so they hold no text."""

import math
from functools import partial

from branding import draw_within, hill
from canvas import Canvas, as_points
from geometry import arc, polar, rounded_box, spline, steps
from palette import BRAND, WHITE

WIDTH, HEIGHT, CORNER = 450, 104, 14


def contours():
    return hill((362, 34), range(11, 170, 14))


def trade():
    globe = (392, 56)
    meridians = [
        [(globe[0] + (x - globe[0]) * squash, y) for x, y in arc(globe, 42)]
        for squash in (1, 0.68, 0.26)
    ]
    parallels = [[polar(globe, 42, -angle), polar(globe, 42, angle)] for angle in (58, 90, 122)]
    bars = [
        [(x, 104), (x, 104 - top), (x + 15, 104 - top), (x + 15, 104)]
        for x, top in zip(range(222, 340, 24), (16, 28, 24, 44, 60))
    ]
    trend = ["204,72 250,48 274,56 330,16", "318,16 330,16 327,28"]
    return [*meridians, *parallels, *bars, *trend]


def leaf(base, length, bearing):
    def at(along, aside):
        return polar(polar(base, along * length, bearing), aside * length, bearing + 90)

    def breadth(along):
        return 0.24 * math.sin(math.pi * along**0.85)

    lines = [[at(-0.4, 0), at(1, 0)]]
    for side in (-1, 1):
        lines.append([at(t, side * breadth(t)) for t in steps(0, 1, 30)])
        lines += [[at(t, 0), at(t + 0.16, side * breadth(t + 0.16))] for t in steps(0.1, 0.7, 4)]
    return lines


def foliage():
    return [
        *leaf((362, 100), 96, -8),
        *leaf((392, 104), 92, 32),
        *leaf((326, 100), 86, -48),
        *leaf((270, 106), 56, -70),
    ]


def volcano():
    flanks = [spline("280,104 326,80 362,40"), spline("388,40 416,74 450,94")]
    crater = [spline("362,40 375,44 388,40"), "347,59 360,66 369,57 380,69 390,58 403,61"]
    blast = [[polar((375, 42), 12, a), polar((375, 42), 32, a)] for a in range(-50, 51, 25)]
    tremor = "170,38 214,38 220,31 226,46 233,20 241,60 249,12 257,54 264,27 270,43 276,38 322,38"
    return [*flanks, *crater, *blast, tremor]


def wheat(x, top):
    lines = [[(x, 104), (x, top)]]
    for y in range(top + 12, top + 56, 11):
        for side in (-1, 1):
            grain = [(0, 0), (3, -9), (12, -14), (9, -4)]
            lines.append(spline([(x + side * dx, y + dy) for dx, dy in grain], closed=True))
    return lines


def harvest():
    furrows = [
        spline([(150 + i * 34, 104), (240 + i * 16, 62 + i * 9), (322, 50 + i * 12)])
        for i in range(4)
    ]
    return [*furrows, arc((276, 28), 13), *wheat(346, 26), *wheat(382, 12), *wheat(418, 28)]


def turbine(hub, blade, turn):
    lines = [arc(hub, 3), [(hub[0] - 3, 104), (hub[0], hub[1] + 3), (hub[0] + 3, 104)]]
    for bearing in (turn, turn + 120, turn + 240):
        root = polar(hub, 3, bearing)
        lines.append(
            [root, polar(hub, blade * 0.35, bearing + 20), polar(hub, blade, bearing), root]
        )
    return lines


def wind_farm():
    gusts = [spline("170,30 200,25 230,31 262,26"), spline("196,44 216,41 236,45")]
    return [
        *turbine((400, 44), 38, 15),
        *turbine((330, 52), 31, 70),
        *turbine((272, 64), 23, 35),
        *gusts,
    ]


def ripples():
    rings = [[(372 + x, 76 + y * 0.24) for x, y in arc((0, 0), r)] for r in range(16, 170, 25)]
    return [*rings, [(372, 10), *arc((372, 42), 15, 62, 298), (372, 10)]]


def landscape():
    ridge = "176,70 232,36 252,48 296,12 332,46 362,24 406,56 450,38"
    snow = ["277,28 288,33 296,26 304,34 313,28", "332,46 348,62"]
    river = [
        spline("322,58 300,68 330,80 286,92 276,104"),
        spline("326,58 314,68 350,81 322,94 322,104"),
    ]
    waves = [
        [(x, y + 2 * math.sin(x / 4)) for x in range(left, 451)]
        for left, y in ((384, 72), (372, 83), (360, 94))
    ]
    return [ridge, *snow, *river, *waves]


def skyline():
    lines, x = [], 206
    for width, top in (
        (26, 82),
        (24, 62),
        (32, 44),
        (24, 68),
        (32, 18),
        (24, 50),
        (32, 32),
        (24, 64),
    ):
        lines.append([(x, 104), (x, top), (x + width, top), (x + width, 104)])
        for y in range(top + 9, 100, 11):
            lines += [[(left, y), (left + 4, y)] for left in range(x + 6, x + width - 6, 8)]
        x += width + 3
    return [*lines, "340,18 340,6"]


def storm():
    eye = (368, 48)
    arms = [
        [polar(eye, 9 * math.exp(t / 105), start + t) for t in range(0, 290, 3)]
        for start in range(0, 360, 60)
    ]
    return [arc(eye, 9), *arms]


def banner(colour, motif):
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.rect(0, 0, WIDTH, HEIGHT, colour, rx=CORNER)
    inside = rounded_box(WIDTH, HEIGHT, CORNER, 0.7)
    draw_within(canvas, map(as_points, motif()), inside, WHITE, 1.3, 0.22)
    return canvas


FRAMES = [
    (BRAND, contours),
    ("#54407F", trade),
    ("#1F6B4B", foliage),
    ("#93341F", volcano),
    ("#6B5A14", harvest),
    ("#8C4A12", wind_farm),
    ("#145C8E", ripples),
    ("#3F5F3A", landscape),
    ("#3D4859", skyline),
    ("#2B4587", storm),
]

PICTURES = {f"topics/{n}": partial(banner, *frame) for n, frame in enumerate(FRAMES, 1)}
