"""Coasts and rivers."""

from canvas import Figure
from charts import EXAMPLE, Chart
from geometry import points, spline
from palette import (
    BARK,
    BLUE,
    GRASS,
    GREEN,
    INK,
    LEAF,
    PALE_GREEN,
    RED,
    SAND,
    SEA,
    SKY,
    SLATE,
    SOIL,
    WATER,
    WHITE,
)
from scenery import cloud, house

CHALK = "#F3EEDD"


def headland():
    figure = Figure("A chalk headland at low tide")
    figure.rect(10, 34, 430, 176, SKY)
    figure.rect(10, 196, 430, 94, WATER)
    cloud(figure, 396, 66, 20, WHITE)
    figure.shape(
        spline("10,262 90,260 190,250 300,240 400,234 424,226 400,216") + [(10, 210)],
        "#C8C3AE",
        SLATE,
    )
    top = spline("10,84 90,82 180,90 262,102")
    arch = spline("244,224 242,180 224,150 202,160 192,196 190,226")
    figure.shape(
        [*top, *points("270,130 268,170 276,204 269,213 274,224"), *arch, (10, 232)], CHALK, SLATE
    )
    figure.shape(
        "312,224 316,213 309,204 314,160 318,116 338,112 344,160 350,204 343,213 348,224",
        CHALK,
        SLATE,
    )
    figure.shape("378,224 381,208 392,203 404,208 408,224", CHALK, SLATE)
    beds = [
        "10,116 264,126",
        "10,146 208,152",
        "10,176 112,178",
        "142,179 195,180",
        "243,178 269,179",
        "316,142 341,142",
        "312,180 346,180",
    ]
    figure.lines(beds, SLATE, 0.7, "14 5 3 5", stroke_opacity=0.6)
    figure.lines([top, "318,116 338,112"], LEAF, 6)
    figure.line("60,230 56,206 63,188 57,166 62,148 59,132", INK, 2)
    figure.shape(spline("104,229 108,196 126,174 144,194 150,227"), "#39474C")
    for x, y in ((60, 276), (190, 272), (290, 262), (370, 274), (396, 252)):
        figure.line(spline([(x + 7 * i, y + 2 * (-1) ** i) for i in range(6)]), WHITE, 1.4)
    for letter, x, y, target in (
        ("A", 34, 160, (59, 176)),
        ("B", 126, 130, (126, 194)),
        ("C", 220, 62, (220, 140)),
        ("D", 328, 80, (328, 132)),
        ("E", 404, 166, (393, 212)),
        ("F", 140, 274, (130, 245)),
        ("G", 291, 170, (270, 213)),
    ):
        figure.tag(x, y, letter, target)
    return figure


def spit():
    figure = Figure("Map of a stretch of coast", "An invented place")
    figure.rect(10, 34, 430, 244, SEA)
    west = spline("10,160 100,160 190,160 222,154 232,126 250,96 280,70 296,34")
    east = spline("316,34 314,66 350,88 400,96 440,116")
    figure.shape(
        spline("226,150 236,112 262,108 296,128 320,142 312,160 250,162", closed=True), "#B9CFA4"
    )
    tufts = points("248,126 268,126 244,146 288,140 266,148 304,150")
    figure.lines(
        [[(x - 4, y - 5), (x, y), (x, y - 7), (x, y), (x + 4, y - 5)] for x, y in tufts], GREEN
    )
    outer = spline("150,200 200,202 250,194 290,180 330,172 362,162 378,138 372,122")
    inner = (
        spline("372,122 364,140 350,152")
        + spline("350,152 346,134 340,130")
        + spline("340,130 336,150 316,159 220,158")
    )
    figure.shape(
        [
            (10, 156),
            (10, 180),
            *points("44,198 44,180 80,198 80,180 116,198 116,186"),
            *outer,
            *inner,
        ],
        SAND,
        SOIL,
    )
    figure.shapes([[(10, 34), *west], [*east, (440, 34)]], GRASS, SLATE, stroke_width=0.7)
    figure.lines([[(x, 160), (x, 208)] for x in (44, 80, 116)], BARK, 3.5)
    for x, y in points("30,142 52,132 74,142 96,132 118,142"):
        house(figure, x, y, 14)
    figure.line("18,157 130,157", INK, 4)
    figure.text(74, 106, "Sandby", bold=True)
    figure.callout(368, 52, "River", "350,52 305,52")
    figure.arrow("24,268 62,230", INK, 3)
    figure.text(46, 266, "Prevailing wind", anchor="start")
    for x in (140, 174, 208):
        figure.arrow([(x, 198), (x + 31, 165)], BLUE, 1.8)
        figure.arrow([(x + 33, 166), (x + 33, 197)], RED, 1.8)
    figure.tag(290, 94, "B", (276, 134))
    figure.tag(346, 196, "A", (324, 166))
    figure.tag(100, 232, "C", (80, 204))
    figure.tag(158, 124, "D", (128, 157))
    figure.tag(150, 230, "X", (148, 190))
    figure.tag(274, 218, "Y", (241, 179))
    figure.north_arrow(418, 234)
    return figure


def meander():
    figure = Figure("A river in its lower course", "Not to scale")
    figure.rect(10, 31, 430, 143, PALE_GREEN)
    for bar in (
        "72,92 82,68 104,60 126,70 134,92 104,80",
        "160,120 172,142 192,150 214,140 222,118 192,132",
    ):
        figure.shape(spline(bar, closed=True), SAND)
    river = spline(
        "10,140 44,132 64,92 78,62 104,52 130,64 144,96 158,136 192,158 226,136 246,112 290,122"
        " 340,126 390,134 440,120"
    )
    figure.line(river, BLUE, 15)
    figure.line(river, WATER, 13)
    for margin in (0, 440):  # squares off the river where it leaves the map
        figure.rect(margin, 34, 10, 140, WHITE)
    cut_off = spline("312,98 298,74 312,52 344,48 366,66 358,98")
    figure.line(cut_off, BLUE, 12, stroke_linecap="round")
    figure.line(cut_off, WATER, 10, stroke_linecap="round")
    figure.arrow("282,120 322,125", INK)
    figure.line("104,36 104,92", RED, 1.6, "4 2")
    figure.text(114, 39, "X", 13, RED, bold=True)
    figure.text(104, 101, "Y", 13, RED, bold=True)
    figure.tag(404, 62, "A", (367, 70))
    figure.text(12, 188, "Cross-section from X to Y", anchor="start", bold=True)
    bed = spline("96,212 98,228 94,244 112,268 150,270 220,250 300,230 366,214")
    figure.rect(90, 224, 250, 50, WATER)
    figure.shape([(40, 212), *bed, (410, 212), (410, 280), (40, 280)], SOIL)
    figure.shape(spline("230,247 290,228 330,217 366,213") + points("340,228 280,243"), SAND)
    figure.lines(["40,212 96,212", "364,213 410,212"], LEAF, 4)
    figure.text(28, 214, "X", 13, RED, bold=True)
    figure.text(422, 214, "Y", 13, RED, bold=True)
    figure.tag(64, 244, "B", (96, 220))
    figure.tag(318, 194, "C", (318, 224))
    for x, y, letter in ((132, 242, "P"), (246, 233, "Q")):
        figure.text(x, y, letter, 13, bold=True)
    return figure


def hydrographs():
    figure = Figure("Two rivers after the same storm", EXAMPLE)
    box = (56, 42, 396, 246)
    flow = Chart(figure, (0, 40), (0, 60), box)
    flow.y_axis("Discharge (cumecs)", 10)
    flow.x_axis("Hours from the start of the storm", 4)
    rain = Chart(figure, (0, 40), (0, 30), box)
    rain.y_axis("Rainfall (mm)", 5, right=True, colour=BLUE)
    for hour, depth in ((2, 8), (4, 15), (6, 6)):
        rain.block((hour - 0.9, 0), (hour + 0.9, depth), WATER)
    rain.text(4, 16.3, "Rain", colour=BLUE, bold=True)
    flow.line(spline("0,5 4,6 7,18 10,42 12,50 14,43 18,22 24,10 32,6 40,5"), RED)
    flow.line(spline("0,5 6,5.3 12,8 18,15 24,20 30,16 36,10.5 40,8"), GREEN)
    flow.text(12, 54, "River A", colour=RED, bold=True)
    flow.text(28, 24, "River B", colour=GREEN, bold=True)
    for river, hour, peak in (("River A", 12, 50), ("River B", 24, 20)):
        figure.fact(peak, river, "Discharge (cumecs)", flow.y_range)
        figure.fact(hour, river, "Hours from the start of the storm", flow.x_range)
    figure.tag(*flow.at(5.5, 45), "X", flow.at(9.2, 36))
    figure.tag(*flow.at(20, 40), "Y", flow.at(16, 32))
    return figure


PICTURES = {
    "doit/UKPL1": headland,
    "doit/UKPL2": spit,
    "doit/UKPL3": meander,
    "doit/UKPL4": hydrographs,
}
