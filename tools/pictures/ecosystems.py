"""Ecosystems: food webs, rainforests, hot deserts and cold environments."""

from atlas import Map
from canvas import SMALL, Figure
from charts import EXAMPLE, MONTHS, Chart, by_category, figure_text, pie
from geometry import between, polar, spline
from palette import (
    AMBER,
    BARK,
    BLUE,
    BRAND,
    GRASS,
    GREEN,
    INK,
    LEAF,
    MUTED,
    ORANGE,
    PALE_AMBER,
    PALE_GREEN,
    PALE_RED,
    PURPLE,
    RED,
    ROCK,
    SAND,
    SEA,
    SKY,
    SOIL,
    WATER,
    WHITE,
)
from scenery import sun, tree


def food_web():
    figure = Figure("A food web in an oak wood", "Arrows point from the food to the feeder")
    places = {
        "Oak tree": (225, 258),
        "Caterpillar": (60, 190),
        "Aphid": (172, 190),
        "Wood mouse": (282, 190),
        "Squirrel": (392, 190),
        "Blue tit": (70, 122),
        "Ladybird": (200, 122),
        "Sparrowhawk": (70, 54),
        "Tawny owl": (282, 54),
        "Fox": (392, 54),
    }
    eaters = {
        "Oak tree": ("Caterpillar", "Aphid", "Wood mouse", "Squirrel"),
        "Caterpillar": ("Blue tit",),
        "Aphid": ("Blue tit", "Ladybird"),
        "Wood mouse": ("Tawny owl", "Fox"),
        "Squirrel": ("Fox",),
        "Blue tit": ("Sparrowhawk",),
    }
    for food, feeders in eaters.items():
        for feeder in feeders:
            (x0, y0), (x1, y1) = places[food], places[feeder]
            start, tip = between((x0, y0 - 14), (x1, y0 - 14), 0.2), between(
                (x1, y1 + 16), (x0, y1 + 16), 0.15
            )
            figure.arrow([start, tip], MUTED)
    for name, (x, y) in places.items():
        fill = {258: PALE_GREEN, 190: PALE_AMBER}.get(y, PALE_RED)
        figure.rect(x - 47, y - 14, 94, 28, fill, MUTED, rx=14, stroke_width=0.8)
        figure.text(x, y, name, bold=True)
    return figure


def rainforest_layers():
    figure = Figure("The layers of a tropical rainforest", "Typical heights")
    chart = Chart(figure, (0, 1), (0, 50), (56, 40, 396, 274))
    chart.block((0, 0), (1, 50), SKY)
    chart.y_axis("Height (m)", 10)
    for i, x in enumerate(range(88, 380, 35)):
        tree(figure, x, 274, 138 + i * 7 % 11, 31, LEAF if i % 2 else "#3F8F52")
    for i, x in enumerate(range(78, 390, 43)):
        tree(figure, x, 274, 66 + i * 5 % 14, 18, GRASS)
    for x, height in ((140, 202), (300, 211)):
        tree(figure, x, 274, height, 40, GREEN)
        roots = spline([(x - 22, 274), (x - 8, 263), (x - 2, 238)])
        figure.shape(roots + [(2 * x - px, py) for px, py in reversed(roots)], BARK)
    for x in (70, 98, 182, 212, 248, 346, 378):
        fronds = [[(x, 274), polar((x, 274), 15, bearing)] for bearing in range(-60, 61, 30)]
        figure.lines(fronds, GREEN, 2.5, stroke_linecap="round")
    figure.rect(56, 274, 340, 7, SOIL)
    for letter, x, y in (("A", 326, 92), ("B", 380, 150), ("C", 384, 210), ("D", 384, 264)):
        figure.tag(424, y, letter, (x, y))
    figure.tag(264, 242, "E", (294, 266))
    return figure


def biomes():
    figure = Figure("Three of the world's biomes", "Simplified")
    world = Map(figure, "world", (8, 36, 442, 252))
    forests = (
        "-79,6 -62,8 -49,1 -47,-5 -58,-11 -70,-13 -77,-5",
        "-13,8 -2,7 10,6 27,4 29,-3 21,-5 10,-4 -10,3",
        "95,16 106,15 124,18 130,2 152,-4 148,-10 120,-7 104,-8 94,4",
        "-92,17 -84,17 -77,8 -83,7",
    )
    deserts = (
        "-17,20 -10,29 10,32 32,30 46,31 60,31 73,29 72,25 58,22 48,15 30,16 5,17",
        "114,-23 124,-19 138,-21 143,-28 135,-31 120,-29",
        "12,-19 21,-21 23,-27 16,-30",
        "-117,35 -109,34 -103,28 -108,26 -115,26",
        "-72,-17 -68,-21 -69,-28 -72,-27",
    )
    tundras = (
        "-168,61 -158,67 -130,68 -110,64 -95,59 -78,57 -61,57 -62,72 -76,77 -80,80 -168,80",
        "20,70 42,67 70,66 100,70 135,70 160,68 172,62 190,63 190,80 20,80",
    )
    world.base(
        [(spline(outline, closed=True), GREEN) for outline in forests]
        + [(spline(outline, closed=True), AMBER) for outline in deserts]
        + [(outline, "#A793CC") for outline in tundras]
    )
    for latitude, name in ((23.5, "23½°N"), (0, "0°"), (-23.5, "23½°S")):
        world.parallel(latitude, name)
    figure.tag(*world.at(-28, -12), "X", world.at(-60, -4))
    figure.tag(*world.at(-36, 35), "Y", world.at(5, 26))
    figure.key(
        70, 269, [("Biome A", GREEN), ("Biome B", AMBER), ("Biome C", "#A793CC")], across=120
    )
    return figure


def nutrient_cycle():
    figure = Figure(
        "The nutrient cycle in a tropical rainforest", "Larger circles hold more nutrients"
    )
    for x, y, radius, fill, name in (
        (225, 96, 58, GRASS, "Biomass"),
        (120, 208, 24, PALE_AMBER, "Litter"),
        (330, 208, 32, SOIL, "Soil"),
    ):
        figure.circle(x, y, radius, fill, MUTED)
        figure.text(x, y, name, 13, bold=True)
    figure.arrow("182,142 139,187", BRAND, 4)
    figure.arrow("148,208 294,208", BRAND, 5)
    figure.arrow("306,181 267,141", BRAND, 5)
    figure.arrow("56,150 99,189", BLUE, 2.5)
    figure.arrow("101,227 62,258", RED, 2.5)
    figure.arrow("356,232 394,262", RED, 4)
    figure.arrow("398,152 357,184", BLUE, 2.5)
    figure.text(50, 138, "Rainfall")
    figure.text(56, 270, "Run-off")
    figure.text(396, 124, "Input\nfrom rock")
    for x, y, letter in ((146, 150, "A"), (218, 228, "B"), (305, 151, "C"), (356, 258, "D")):
        figure.tag(x, y, letter)
    return figure


def desert_plants():
    figure = Figure("Plants of a hot desert", f"{EXAMPLE}; plants not to scale")
    chart = Chart(figure, (0, 1), (20, 0), (56, 160, 438, 276))
    figure.rect(56, 34, 382, 126, SKY)
    chart.block((0, 0), (1, 15), SAND)
    chart.block((0, 15), (1, 20), WATER)
    for depth in range(0, 21, 5):
        chart.text(-0.02, depth, depth, size=SMALL, anchor="end")
    figure.text(18, 218, "Depth (m)", SMALL, turn=-90)
    figure.text(64, 262, "Rock and sand full of water", anchor="start")
    sun(figure, 244, 60, 12)
    limbs = ["150,152 150,66", spline("150,128 128,122 124,92"), spline("150,114 172,108 176,80")]
    figure.lines(limbs, LEAF, 15, stroke_linecap="round")
    figure.lines(limbs, GREEN, 1)
    spines = [
        (x, y)
        for x, ys in ((150, (68, 80, 92, 140, 150)), (124, (94, 106)), (176, (82, 94)))
        for y in ys
    ]
    figure.lines(
        [[(x + s * 7, y), (x + s * 12, y - 3)] for x, y in spines for s in (-1, 1)], INK, 0.8
    )
    figure.lines(
        [
            spline([(150, 160), (150 + reach * 0.4, 162 + sag), (150 + reach, 163 + sag)])
            for reach, sag in ((-84, 1), (-56, 6), (60, 6), (96, 1))
        ],
        BARK,
        1.5,
    )
    tree(figure, 346, 160, 78, 48, "#7FA653")
    figure.line(spline("346,158 343,190 348,222 345,260"), BARK, 3)
    figure.lines(
        ["344,182 330,196", "346,206 361,220", "346,246 332,262", "346,246 359,264"], BARK, 1.3
    )
    figure.text(150, 46, "Cactus", bold=True)
    figure.text(346, 70, "Mesquite", bold=True)
    figure.tag(86, 80, "A", (113, 92))
    figure.tag(204, 134, "B", (153, 134))
    figure.tag(196, 200, "C", (186, 168))
    figure.tag(304, 222, "D", (347, 222))
    figure.tag(410, 222, "E", (410, 247))
    return figure


def climate_graph():
    figure = Figure("Climate graph for a place at 3°S", EXAMPLE)
    box = (56, 56, 396, 258)
    rain = Chart(figure, (0, 12), (0, 400), box)
    rain.y_axis("Rainfall (mm)", 100, 50, colour=BLUE)
    for month, total in enumerate((260, 280, 300, 290, 240, 120, 90, 60, 80, 130, 180, 220)):
        rain.bar(month, total, WATER, labelled=True)
    rain.categories(MONTHS)
    heat = Chart(figure, (0, 12), (0, 32), box).sharing_x_axis(rain)
    heat.y_axis("Temperature (°C)", 8, right=True, colour=RED)
    means = by_category((27, 27, 27, 27, 27, 27, 27, 28, 29, 29, 28, 27))
    heat.line(means, RED, dots=True)
    for x, mean in means:
        heat.text(x, mean + 1.6, mean, size=SMALL, colour=RED, plate=WHITE)
    figure.key(130, 42, [("Rainfall", WATER), ("Temperature", RED)], across=100)
    return figure


def deforestation():
    figure = Figure("Why one region's rainforest was cleared", EXAMPLE)
    causes = {
        "Cattle ranching": (60, BRAND),
        "Subsistence farming": (15, LEAF),
        "Soya and palm oil": (10, AMBER),
        "Logging": (7, BARK),
        "Mining": (5, PURPLE),
        "Roads and dams": (3, ROCK),
    }
    pie(figure, (140, 164), 100, *zip(*causes.values()))
    figure.text(140, 157, "2000 km²\ncleared", 13, bold=True)
    figure.key(302, 100, [(name, colour) for name, (_, colour) in causes.items()], down=25)
    return figure


def sahel_rainfall():
    figure = Figure("Rainfall at a village in the Sahel", EXAMPLE)
    chart = Chart(figure, (0, 12), (-200, 150))
    chart.y_axis("Difference from the mean (mm)", 50)
    for year, gap in enumerate((80, 120, 40, -30, 60, -70, -110, -160, -50, 70, -40, 90)):
        chart.bar(year, gap, BLUE if gap > 0 else ORANGE, labelled=True)
    figure.line(chart.place([(0, 0), (12, 0)]), INK, 1.2)
    chart.categories(range(1, 13), "Year of the record")
    chart.text(0.2, -175, "Mean rainfall: 400 mm a year", anchor="start", bold=True)
    return figure


def frozen_ground():
    figure = Figure("Ground temperature at a tundra site", EXAMPLE)
    chart = Chart(figure, (-25, 10), (300, 0), (56, 42, 400, 246))
    chart.block((-25, 0), (10, 100), PALE_AMBER)
    chart.block((-25, 100), (10, 300), SEA)
    chart.y_axis("Depth (cm)", 50)
    chart.x_axis("Temperature (°C)", 5)
    figure.line(chart.place([(0, 0), (0, 300)]), INK, 1.2, "4 3")
    chart.line(spline("-20,0 -17,50 -14.5,100 -11,200 -9,300"), BLUE)
    chart.line(spline("10,0 4,50 0,100 -4,200 -6,300"), RED)
    chart.text(-17, 175, "January", colour=BLUE, bold=True)
    chart.text(-6, 175, "July", colour=RED, bold=True)
    figure.tag(424, 76, "A", (390, 76))
    figure.tag(424, 178, "B", (390, 178))
    return figure


def energy_pyramid():
    figure = Figure("Energy at each level of a pond food chain", f"{EXAMPLE}; bars not to scale")
    levels = (
        ("Algae", 20000, GRASS),
        ("Water fleas", 2000, SAND),
        ("Sticklebacks", 200, AMBER),
        ("Pike", 20, "#EE9A8A"),
    )
    for i, (name, energy, colour) in enumerate(levels):
        width, top = 340 - i * 80, 218 - i * 54
        figure.rect(250 - width / 2, top, width, 50, colour, rx=6)
        figure.text(250, top + 16, name, 13, bold=True)
        figure.text(250, top + 34, f"{figure_text(energy)} kJ")
        figure.fact(f"{figure_text(energy)} kJ", name, f"Level {i + 1}")
        figure.text(14, top + 25, f"Level {i + 1}", colour=MUTED, anchor="start")
    figure.text(438, 44, "Energy per m²\nper year", SMALL, MUTED, "end")
    return figure


PICTURES = {
    "doit/Ecosystems1": food_web,
    "doit/Ecosystems2": rainforest_layers,
    "doit/Ecosystems3": biomes,
    "doit/Ecosystems4": nutrient_cycle,
    "doit/Ecosystems5": desert_plants,
    "doit/Ecosystems6": climate_graph,
    "doit/Ecosystems7": deforestation,
    "doit/Ecosystems8": sahel_rainfall,
    "doit/Ecosystems9": frozen_ground,
    "doit/Ecosystems10": energy_pyramid,
}
