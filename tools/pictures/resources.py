"""Energy, water and food."""

from canvas import SMALL, Figure
from charts import EXAMPLE, MONTHS, Chart, by_category, pie
from geometry import points, spline
from palette import (
    AMBER,
    BARK,
    BLUE,
    BRAND,
    GREEN,
    INK,
    LAND,
    LEAF,
    MUTED,
    ORANGE,
    PALE_GREEN,
    PURPLE,
    RED,
    ROCK,
    SAND,
    SEA,
    SKY,
    SLATE,
    SOIL,
    WATER,
    WHITE,
)
from scenery import cloud, house, tower, tree


def electricity_mix():
    figure = Figure("How one country generated its electricity", EXAMPLE)
    sources = {"Coal": INK, "Oil": BARK, "Gas": AMBER, "Nuclear": PURPLE, "Renewables": LEAF}
    years = {1990: (65, 10, 0, 20, 5), 2020: (5, 0, 40, 15, 40)}
    for x, (year, shares) in zip((116, 334), years.items()):
        used = [(share, colour) for share, colour in zip(shares, sources.values()) if share]
        pie(figure, (x, 146), 78, *zip(*used), part=year)
        figure.text(x, 146, year, 15, bold=True)
    figure.key(34, 264, sources.items(), across=76)
    return figure


def shale_gas():
    figure = Figure("Getting gas out of deep rock", EXAMPLE)
    chart = Chart(figure, (0, 1), (2400, 0), (60, 84, 438, 276))
    figure.rect(60, 34, 378, 50, SKY)
    for top, base, colour, name in (
        (0, 200, SOIL, "Soil and clay"),
        (200, 500, WATER, "Rock holding drinking water"),
        (500, 1100, SAND, "Sandstone"),
        (1100, 1700, "#D9DCD6", "Limestone"),
        (1700, 2300, SLATE, ""),
        (2300, 2400, ROCK, ""),
    ):
        chart.block((0, top), (1, base), colour)
        if name:
            chart.text(0.98, (top + base) / 2, name, size=SMALL, anchor="end")
    for depth in range(0, 2001, 500):
        chart.text(-0.025, depth, depth, size=SMALL, anchor="end")
        figure.line(chart.place([(-0.015, depth), (0, depth)]))
    figure.text(11, 184, "Depth (m)", SMALL, turn=-90)
    figure.line(chart.place([(0, 2000), (0.3, 2000)]), WHITE, 0.8, "3 3")
    for x in range(206, 380, 28):
        cracks = [
            [(x + dx, 244 + side * dy) for dx, dy in points("0,0 3,7 -2,12 3,20")]
            for side in (-1, 1)
        ]
        figure.lines(cracks, AMBER, 1.8)
    figure.line([(140, 84), *spline("140,206 143,226 156,240 180,244"), (388, 244)], INK, 4)
    figure.lines(["128,84 140,40 152,84", "131,73 149,73 134,62 146,62 137,51 143,51"], RED, 1.6)
    figure.arrow("126,132 126,182", BLUE, 2.2)
    figure.arrow("154,182 154,132", ORANGE, 2.2)
    figure.text(119, 148, "Water,\nsand and\nchemicals", SMALL, anchor="end")
    figure.text(162, 152, "Gas", SMALL, anchor="start")
    house(figure, 330, 84, 20)
    tree(figure, 372, 84, 32, 14)
    figure.tag(414, 244, "A")
    return figure


def water_transfer():
    figure = Figure("Moving water between two regions", "An invented place")
    figure.rect(10, 34, 430, 244, LAND)
    edge = spline("200,34 214,90 186,160 196,220 170,278")
    figure.shape([(10, 34), *edge, (10, 278)], PALE_GREEN)
    figure.line(edge, MUTED, 1, "5 4")
    for x, y, size in ((34, 150, 24), (60, 128, 30), (108, 122, 22), (150, 128, 28), (40, 196, 20)):
        figure.shape([(x - size * 0.8, y), (x, y - size), (x + size * 0.8, y)], "#86AE8C")
    figure.lines(
        [spline("84,112 88,136 100,160"), spline("112,186 104,214 122,244 110,278")], BLUE, 2
    )
    figure.shape(spline("92,152 112,154 128,168 122,184 102,184 90,170", closed=True), WATER, BLUE)
    figure.line("96,186 128,186", INK, 5)
    figure.arrow("128,170 368,170", BLUE, 4)
    for x, height in ((380, 30), (398, 48), (416, 36)):
        tower(figure, x, 186, 16, height, SLATE)
    figure.text(398, 198, "City", bold=True)
    figure.text(270, 157, "Pipeline", bold=True, colour=BLUE)
    for x, name, facts in (
        (20, "Westmoor", "Rainfall: 2000 mm a year\nPopulation: 200 000"),
        (250, "Eastvale", "Rainfall: 600 mm a year\nPopulation: 3 000 000"),
    ):
        figure.text(x, 48, name, 13, anchor="start", bold=True)
        figure.text(x, 65, facts, anchor="start")
        for line in facts.splitlines():
            part, value = line.split(": ")
            figure.fact(value.removesuffix(" a year"), name, part)
    figure.tag(62, 226, "A", (104, 168))
    figure.tag(152, 216, "B", (122, 187))
    figure.scale_bar(248, 240, 40, ("0", "20", "40", "60 km"))
    figure.north_arrow(418, 232)
    return figure


def food_miles():
    figure = Figure("How far some foods travel to a UK shop", EXAMPLE)
    foods = (
        ("Lamb, New Zealand", 18500, BRAND),
        ("Asparagus, Peru", 10000, ORANGE),
        ("Bananas, Costa Rica", 8500, BRAND),
        ("Green beans, Kenya", 7000, ORANGE),
        ("Tomatoes, Spain", 2000, LEAF),
        ("Carrots, Norfolk", 200, LEAF),
    )
    chart = Chart(figure, (0, 20000), (len(foods), 0), (130, 58, 422, 246))
    chart.x_axis("Distance (km)", 5000)
    chart.row_names(name for name, _, _ in foods)
    for row, (_, distance, colour) in enumerate(foods):
        chart.block((0, row + 0.2), (distance, row + 0.8), colour)
    figure.key(130, 43, [("By sea", BRAND), ("By air", ORANGE), ("By road", LEAF)], across=84)
    return figure


def groundwater():
    figure = Figure("Water under the ground", "Not to scale")
    figure.rect(10, 34, 430, 244, SKY)
    ground = spline("10,92 90,88 180,104 280,122 350,152 384,176 412,178 440,160")
    figure.shape([*ground, (440, 240), (10, 240)], SAND, BARK)
    table = spline("10,146 110,148 170,154 206,168 226,190") + spline(
        "226,190 246,172 290,164 364,163"
    )
    figure.shape(
        [*table, (384, 177), (412, 179), (437, 163), (440, 163), (440, 240), (10, 240)], "#B5D3D6"
    )
    figure.shape([(365, 163), *[p for p in ground if p[1] > 163], (436, 163)], WATER, BLUE)
    figure.line(table, BLUE, 2, "6 3")
    figure.rect(10, 240, 430, 38, SLATE)
    figure.text(18, 224, "Chalk, full of water", anchor="start")
    figure.text(18, 259, "Clay", colour=WHITE, anchor="start", bold=True)
    for name, x, top, base in (("Well 1", 226, 110, 222), ("Well 2", 280, 121, 154)):
        figure.rect(x - 4, top, 8, base - top, WHITE, INK)
        house(figure, x, top + 1, 16, BRAND)
        figure.text(x, top - 28, name, bold=True)
    figure.rect(222.5, 190, 7, 31.5, BLUE)
    figure.text(402, 148, "River")
    cloud(figure, 74, 60, 22, ROCK)
    figure.lines([[(x, 65), (x - 4, 79)] for x in range(58, 98, 9)], BLUE, 1.4)
    for x in (56, 80):
        figure.arrow([(x, 91), (x, 118)], BLUE, 2)
    figure.tag(104, 108, "A")
    figure.tag(146, 126, "B", (146, 151))
    figure.tag(320, 206, "C")
    return figure


def solar_day():
    figure = Figure("Solar power and demand on a June day", EXAMPLE)
    chart = Chart(figure, (0, 24), (0, 50), (56, 58, 426, 246))
    chart.area(spline("4,0 6,4 9,24 12,40 15,31 18,10 21,0"), "#F8D385")
    chart.y_axis("Power (megawatts)", 10)
    chart.x_axis("Time of day", 4, label="{:02}:00".format)
    chart.line(spline("0,18 4,15 8,30 12,30 16,32 19,40 22,28 24,18"), BRAND)
    figure.key(
        110, 43, [("Solar farm output", "#F8D385"), ("Demand in the town", BRAND)], across=140
    )
    return figure


def supply_and_demand():
    figure = Figure("Water supply and demand at a holiday resort", EXAMPLE)
    chart = Chart(figure, (0, 12), (0, 90), (56, 58, 430, 258))
    chart.y_axis("Million litres per day", 10)
    chart.categories(MONTHS)
    figure.lines([chart.place([(m + 0.5, 0), (m + 0.5, 90)]) for m in range(12)], SEA, 0.8)
    chart.line(by_category((80, 75, 70, 60, 50, 40, 30, 20, 35, 55, 70, 75)), BLUE, dots=True)
    chart.line(by_category((30, 30, 30, 40, 45, 60, 70, 80, 55, 40, 30, 35)), ORANGE, dots=True)
    figure.key(100, 43, [("Supply from rivers", BLUE), ("Demand", ORANGE)], across=150)
    return figure


def water_use():
    figure = Figure("What water is used for in three countries", EXAMPLE)
    chart = Chart(figure, (0, 100), (3, 0), (130, 60, 430, 246))
    chart.x_axis("Share of all water used (%)", 20)
    colours = [(GREEN, WHITE), (AMBER, INK), (BLUE, WHITE)]
    countries = (("A", 40, (85, 5, 10)), ("B", 120, (60, 25, 15)), ("C", 240, (20, 50, 30)))
    for row, (letter, litres, shares) in enumerate(countries):
        chart.stacked_row(row, shares, colours, f"Country {letter}")
        y = chart.at(0, row + 0.5)[1]
        figure.text(12, y - 15, f"Country {letter}", anchor="start", bold=True)
        figure.fact(litres, f"Country {letter}", "Home use")
        figure.text(12, y, f"Home use: {litres} litres\nper person per day", SMALL, anchor="start")
    figure.key(130, 45, [("Agriculture", GREEN), ("Industry", AMBER), ("Homes", BLUE)], across=100)
    return figure


def sand_dam():
    figure = Figure("A sand dam on a seasonal river", "Not to scale")
    figure.rect(10, 34, 430, 244, SKY)
    figure.shape("10,130 320,130 320,232 10,160", SAND)
    figure.shape("10,152 320,152 320,240 10,240", "#B5D3D6")
    figure.shape(spline("10,158 120,186 240,218 330,230 440,240") + points("440,278 10,278"), SLATE)
    figure.shape("316,124 332,124 348,244 316,244", ROCK, INK)
    figure.rect(246, 128, 8, 78, WHITE, INK)
    figure.rect(247, 152, 6, 53, BLUE)
    figure.lines(["250,128 250,100", "250,110 262,110 262,116", "252,100 230,108"], BRAND, 3.5)
    figure.arrow("24,116 110,116", BLUE, 2.5)
    figure.text(22, 84, "Wet-season floods\ncarry sand downstream", anchor="start")
    figure.text(250, 86, "Hand pump")
    figure.callout(392, 132, "Concrete\nwall", "376,156 336,176")
    figure.text(160, 141, "Dry sand cuts evaporation", SMALL)
    figure.text(180, 170, "Water held in sand")
    figure.text(110, 240, "Impermeable bedrock", colour=WHITE, bold=True)
    return figure


PICTURES = {
    "doit/RES1": electricity_mix,
    "doit/RES2": shale_gas,
    "doit/RES3": water_transfer,
    "doit/RES4": food_miles,
    "doit/RES5": groundwater,
    "doit/RES6": solar_day,
    "doit/RES7": supply_and_demand,
    "doit/RES8": water_use,
    "doit/RES9": sand_dam,
}
