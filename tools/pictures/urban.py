"""Cities: their growth, land use and people."""

import math

from atlas import Map
from canvas import SMALL, Figure, Swatch
from charts import EXAMPLE, Chart
from geometry import arc, polar
from palette import (
    AMBER,
    BRAND,
    GRASS,
    INK,
    MUTED,
    ORANGE,
    PAPER,
    PURPLE,
    ROCK,
    SKY,
    SLATE,
    TEAL,
    WHITE,
)
from scenery import house, tower, tree


def transect():
    figure = Figure("From the centre of a UK city to its edge", "Simplified")
    for zone, letter in enumerate("ABCD"):
        figure.rect(10 + zone * 107.5, 34, 107.5, 186, PAPER if zone % 2 else SKY)
        figure.tag(64 + zone * 107.5, 50, letter)
    for x, width, height, colour in (
        (24, 22, 110, SLATE),
        (48, 24, 150, BRAND),
        (74, 24, 124, TEAL),
        (101, 26, 80, SLATE),
    ):
        tower(figure, x, 220, width, height, colour)
    figure.shape(
        "122,220 122,190 134,180 134,190 146,180 146,190 152,190 153,154 159,154 160,220", "#A5654E"
    )
    figure.line("126,202 150,202", WHITE, 6, "5 3")
    figure.tag(150, 122, "X", (141, 192))
    for x in range(171, 220, 12):
        house(figure, x, 220, 12, SLATE)
    for x in (238, 254, 298, 314):
        house(figure, x, 220, 16)
    for x, height in ((276, 32), (346, 28), (428, 36)):
        tree(figure, x, 220, height, 12)
    figure.rect(364, 204, 48, 16, WHITE, INK, stroke_width=0.7)
    figure.rect(362, 200, 52, 6, ORANGE)
    figure.rect(10, 220, 322, 6, MUTED)
    figure.rect(332, 220, 108, 6, GRASS)
    uses = (
        "Shops, offices,\nmain station",
        "Terraces and\nclosed factories",
        "Semi-detached\nhomes, gardens",
        "Retail park\nand farmland",
    )
    for zone, (use, price) in enumerate(
        zip(uses, ("Costliest land", "Built 1850–1900", "Built 1930–1970", "Built since 1990"))
    ):
        figure.text(64 + zone * 107.5, 238, use, SMALL)
        figure.text(64 + zone * 107.5, 268, price, SMALL, MUTED)
    return figure


def megacities():
    figure = Figure("Ten very large cities (millions of people)", "UN estimates for 2018, rounded")
    world = Map(figure, "world", (8, 36, 442, 276))
    world.base()
    for name, lon, lat, millions, (dx, dy) in (
        ("Tokyo", 139.7, 35.7, 37, (26, -18)),
        ("Delhi", 77.2, 28.6, 29, (0, -19)),
        ("Shanghai", 121.5, 31.2, 26, (36, 19)),
        ("São Paulo", -46.6, -23.5, 22, (8, 19)),
        ("Mexico City", -99.1, 19.4, 22, (-22, 19)),
        ("Mumbai", 72.9, 19.1, 20, (0, 22)),
        ("Cairo", 31.2, 30, 20, (-34, 2)),
        ("New York", -74, 40.7, 19, (0, -17)),
        ("Lagos", 3.4, 6.5, 13, (-35, -2)),
        ("Paris", 2.4, 48.9, 11, (0, -15)),
    ):
        x, y = world.at(lon, lat)
        figure.circle(x, y, 1.75 * math.sqrt(millions), ORANGE, WHITE, fill_opacity=0.85)
        figure.text(x + dx, y + dy, f"{name} {millions}", SMALL, bold=True, plate=WHITE)
        figure.fact(millions, name)
    world.parallel(0, "")
    world.text(-168, -5, "Equator", size=SMALL, colour=MUTED, anchor="start")
    return figure


def urbanisation():
    figure = Figure("People living in towns and cities", EXAMPLE)
    chart = Chart(figure, (1960, 2020), (0, 100), (56, 42, 366, 246))
    chart.y_axis("Urban population (%)", 20, 10)
    chart.x_axis("Year", 10)
    for letter, colour, shares in (
        ("A", BRAND, (70, 73, 75, 77, 78, 79, 80)),
        ("B", ORANGE, (20, 22, 25, 30, 40, 50, 65)),
        ("C", PURPLE, (10, 12, 15, 18, 21, 25, 30)),
    ):
        chart.line(zip(range(1960, 2021, 10), shares), colour, dots=True, name=f"Country {letter}")
        chart.text(
            2021.5, shares[-1], f"Country {letter}", colour=colour, anchor="start", bold=True
        )
    return figure


def pyramid():
    figure = Figure("Population of a fast-growing city", EXAMPLE)
    ages = [f"{age}–{age + 9}" for age in range(0, 70, 10)] + ["70+"]
    sides = (
        ("Males", BRAND, (300, 0), (24, 52, 202, 246), (200, 175, 300, 200, 100, 50, 25, 10)),
        ("Females", AMBER, (0, 300), (248, 52, 426, 246), (200, 175, 225, 150, 100, 50, 30, 15)),
    )
    for name, colour, span, box, thousands in sides:
        chart = Chart(figure, span, (0, len(ages)), box)
        chart.x_axis("Thousands of people", 50)
        for row, count in enumerate(thousands):
            chart.block((0, row + 0.08), (count, row + 0.92), colour)
            figure.fact(f"{count} thousand", ages[row], name, span, chart.measure("x"), adds=True)
        chart.text(150, 8.45, name, bold=True)
    for row, age in enumerate([*ages, "Age"]):
        figure.text(225, chart.at(0, row + 0.5)[1], age, SMALL)
    return figure


def unemployment():
    figure = Figure("Unemployment in the wards of a UK city", EXAMPLE)
    shades = {
        "12 or more": "#5B2A6E",
        "8 to 11": "#9A6BB0",
        "4 to 7": "#D3BCE0",
        "0 to 3": "#F4EEF8",
    }
    darkest, dark, light, lightest = shades.values()
    centre = (164, 156)

    def boundary(radius, start, stop):
        ring = arc((0, 0), radius, start, stop)
        swell = [
            1
            + 0.04 * math.sin(5 * math.atan2(y, x) + 1)
            + 0.02 * math.sin(11 * math.atan2(y, x) + radius)
            for x, y in ring
        ]
        return [(centre[0] + x * s * 1.26, centre[1] + y * s) for (x, y), s in zip(ring, swell)]

    rings = (
        (
            116,
            68,
            (
                ("Northwood", -45, light),
                ("Eastfield", 45, dark),
                ("Southlea", 135, light),
                ("Westby", 225, lightest),
            ),
        ),
        (68, 22, (("Millgate", -60, dark), ("Docks", 60, darkest), ("College", 180, light))),
    )
    for outer, inner, wards in rings:
        sweep = 360 / len(wards)
        for name, start, shade in wards:
            figure.shape(
                boundary(outer, start, start + sweep) + boundary(inner, start + sweep, start),
                shade,
                INK,
                stroke_width=0.8,
            )
            x, y = polar((0, 0), (outer + inner) / 2, start + sweep / 2)
            ink = WHITE if shade in (darkest, dark) else INK
            figure.text(centre[0] + x * 1.26, centre[1] + y, name, SMALL, ink, bold=True)
            # The map shades a class of values, which the key names, rather than a value.
            figure.fact(next(band for band, colour in shades.items() if colour == shade), name)
    figure.text(*centre, "CBD", SMALL, bold=True)
    figure.text(336, 54, "Adults out\nof work (%)", anchor="start", bold=True)
    figure.key(336, 92, shades.items(), down=20)
    figure.text(336, 176, "CBD: no data", SMALL, anchor="start")
    figure.north_arrow(372, 214)
    return figure


def commuting():
    figure = Figure("Journeys to work in a city centre", EXAMPLE)
    journeys = {
        "Car": (50, 30),
        "Bus": (20, 25),
        "Train": (15, 15),
        "Bicycle": (5, 15),
        "On foot": (10, 15),
    }
    chart = Chart(figure, (0, len(journeys)), (0, 60), (56, 58, 430, 258))
    chart.y_axis("Thousands of journeys a day", 10, 5)
    for i, counts in enumerate(journeys.values()):
        for left, count, colour in zip((0.14, 0.51), counts, (ROCK, BRAND)):
            chart.block((i + left, 0), (i + left + 0.35, count), colour)
            part = Swatch(colour)
            figure.fact(f"{count} thousand", chart.name_at(i), part, chart.y_range, chart.measure())
    chart.categories(journeys)
    figure.key(
        84, 43, [("Before the transport plan", ROCK), ("Five years after", BRAND)], across=180
    )
    return figure


PICTURES = {
    "doit/URB2": transect,
    "doit/URB3": megacities,
    "doit/URB4": urbanisation,
    "doit/URB5": pyramid,
    "doit/URB6": unemployment,
    "doit/URB7": commuting,
}
