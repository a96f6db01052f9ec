"""Earthquakes, volcanoes and tsunamis."""

from atlas import Map
from canvas import SMALL, Figure
from charts import EXAMPLE, Chart, by_category
from geometry import arc, interpolate, points, polar, runs_inside, spline
from palette import (
    AMBER,
    BARK,
    BLUE,
    INK,
    LAND,
    MAGMA,
    ORANGE,
    PALE_AMBER,
    PALE_GREEN,
    RED,
    ROCK,
    SAND,
    SEA,
    SKY,
    SLATE,
    SOIL,
    TEAL,
    WATER,
    WHITE,
)
from scenery import cloud

INVENTED = "An invented place"


def star(figure, x, y, radius=7, colour=RED):
    tips = [polar((x, y), radius * (0.45 if i % 2 else 1), i * 36) for i in range(10)]
    figure.shape(tips, colour, WHITE, stroke_width=0.8)


def town(figure, x, y, name):
    figure.rect(x - 3.5, y - 3.5, 7, 7, INK, WHITE)
    figure.text(x, y + 13, name, bold=True, plate=WHITE)


def earth_layers():
    figure = Figure("Inside the Earth", "The crust is drawn thicker than it is")
    centre = (140, 158)
    for radius, colour, name, facts, y, reach in (
        (118, BARK, "Crust", "Solid, 5 to 70 km thick", 60, 116),
        (113, ORANGE, "Mantle", "Hot rock that creeps", 116, 90),
        (64, AMBER, "Outer core", "Liquid iron and nickel", 172, 45),
        (23, PALE_AMBER, "Inner core", "Solid iron and nickel", 228, 8),
    ):
        figure.circle(*centre, radius, colour)
        figure.callout(296, y + 15, facts, [(290, y), polar(centre, reach, y / 2 + 18)], "start")
        figure.text(296, y, name, 13, anchor="start", bold=True)
    return figure


def subduction():
    figure = Figure("Cross-section of a plate margin", "Not to scale")
    figure.rect(10, 34, 430, 100, SKY)
    figure.rect(10, 134, 430, 144, MAGMA)
    # The ocean floor, the trench, then the continental slope up to the shelf.
    figure.shape("10,100 246,100 198,186 170,162 10,150", WATER)
    slab_top = spline("10,132 140,132 158,136 172,152 188,177 250,212 346,280")
    slab_base = spline("306,280 232,234 182,206 164,180 146,162 10,160")
    land = points(
        "188,177 194,160 201,136 208,118 234,112 244,100 258,98 268,84 284,96 302,92 322,62"
        " 332,62 356,96 380,82 402,100 440,100 440,190 330,200 250,214"
    )
    figure.shape(land, SOIL, BARK)
    figure.shape(slab_top + slab_base, SLATE, INK, stroke_width=0.7)
    cloud(figure, 338, 58, 18, ROCK)
    figure.ellipse(327, 156, 21, 12, RED)
    figure.line("327,150 327,62", RED, 4)
    for x, y in ((312, 240), (326, 248)):
        figure.arrow(spline([(x, y), (x + 5, y - 34), (x + 7, 174)]), RED, 2)
    for x, y in ((206, 200), (240, 222), (274, 244)):
        star(figure, x, y, 8, "#FFD94A")
    figure.arrow("60,146 120,146", WHITE, 3)
    figure.arrow("428,150 372,150", INK, 3)
    figure.text(60, 116, "Ocean")
    figure.tag(36, 146, "A")
    figure.tag(404, 124, "B")
    figure.tag(150, 66, "C", (189, 174))
    figure.tag(286, 140, "D", (316, 155))
    figure.tag(90, 226, "E")
    star(figure, 18, 289, 8, "#E0B000")
    figure.text(30, 290, "Earthquake", SMALL, anchor="start")
    return figure


def two_earthquakes():
    figure = Figure("Two earthquakes compared", EXAMPLE)
    rows = [
        ("", "Earthquake A", "Earthquake B"),
        ("Magnitude", "7.0", "7.8"),
        ("Depth of focus (km)", "12", "35"),
        ("GNI per head (US$)", "800", "39 000"),
        ("Deaths", "9000", "300"),
        ("People made homeless", "600 000", "40 000"),
        ("Damage (US$ billion)", "6", "30"),
        ("Reinforced buildings (%)", "5", "85"),
    ]
    figure.table(34, (186, 120, 120), rows, 30.5)
    return figure


def volcano_types():
    figure = Figure("Two types of volcano", "Not to scale")
    figure.rect(10, 34, 430, 186, SKY)
    for i in range(4):
        top, half = 184 + i * 9, 108 - i * 24
        dome = [
            (122 - half, 220),
            (122 - half * 0.4, top + 9 - i * 2),
            (122, top),
            (122 + half * 0.4, top + 9 - i * 2),
            (122 + half, 220),
        ]
        figure.shape(spline(dome), SLATE, WHITE, stroke_width=0.7)
    # Volcano Y's layers meet in a peak, out of which the crater takes a bowl.
    def flank(i):
        top, half = 44 + i * 24, 98 - i * 14
        return spline([(336 - half, 220), (336 - half * 0.5, top + (220 - top) * 0.62), (336, top)])

    for i in range(6):
        mirrored = [(672 - x, y) for x, y in reversed(flank(i))]
        figure.shape([*flank(i), *mirrored[1:]], SAND if i % 2 else SLATE)
    crater_width = 30
    rim = interpolate(flank(0), 336 - crater_width)
    crater_floor = rim + 24
    bowl = spline(
        [
            (336 - crater_width, rim),
            (336 - crater_width * 0.6, crater_floor - 7),
            (336, crater_floor),
            (336 + crater_width * 0.6, crater_floor - 7),
            (336 + crater_width, rim),
        ]
    )
    figure.shape([*bowl, (336 + crater_width, 34), (336 - crater_width, 34)], SKY)
    figure.line(bowl, SLATE, 1.2)
    figure.rect(10, 220, 430, 58, SOIL)
    cloud(figure, 384, 70, 30, ROCK)
    for x, top in ((122, 184), (336, crater_floor)):
        figure.ellipse(x, 252, 36, 16, RED)
        figure.line([(x, 250), (x, top)], RED, 5)
    figure.line("336,196 388,174", RED, 2.5)
    figure.line(spline("122,184 150,188 186,202"), ORANGE, 3)
    figure.text(122, 52, "Volcano X", 13, bold=True)
    figure.text(270, 52, "Volcano Y", 13, bold=True)
    figure.tag(262, 252, "A", (312, 252))
    figure.tag(274, 168, "B", (336, 168))
    figure.tag(288, 76, "C", (334, 124))
    figure.key(12, 290, [("Lava", SLATE), ("Ash", SAND), ("Magma", RED)], across=66)
    return figure


def plates():
    figure = Figure("The main tectonic plates", "Simplified")
    world = Map(figure, "world", (8, 36, 442, 214))
    world.base()
    margins = (
        "5,80 -17,68 -20,64 -33,56 -29,45 -30,39 -44,26 -45,15 -30,2 -14,-1 -13,-20 -16,-40"
        " -2,-55 28,-53 48,-38 70,-25 66,-10 67,2 57,13 44,12 34,28 36,37",
        "-30,39 -8,36 10,38 26,34 36,37 46,35 57,26 66,25 72,35 84,28 96,28 93,12 96,1 106,-9"
        " 124,-11 135,-2 152,-5 168,-14 186,-16 182,-35 166,-47 160,-58",
        "-170,52 -147,60 -130,50 -124,40 -115,31 -106,20 -93,13 -80,6 -81,-6 -72,-19 -73,-35"
        " -76,-46 -73,-56",
        "-106,20 -102,2 -112,-20 -112,-35 -120,-55",
        "-102,2 -80,3",
        "-112,-35 -95,-38 -76,-46",
        "-93,13 -80,19 -62,19 -59,14 -62,11 -80,9",
        "-59,14 -45,15",
        "190,52 176,51 164,55 145,41 142,33 147,16 135,6 135,-2",
        "142,35 132,31 121,22 128,6 135,-2",
        "70,-25 80,-40 110,-50 140,-51 156,-58",
    )
    figure.lines([world.place(margin) for margin in margins], RED, 1.5)
    for lon, lat, name in (
        (-90, 58, "North\nAmerican"),
        (75, 55, "Eurasian"),
        (18, 8, "African"),
        (-43, -24, "South\nAmerican"),
        (-141, 2, "Pacific"),
        (-93, -12, "Nazca"),
        (118, -35, "Indo-Australian"),
        (168, 24, "Pacific"),
    ):
        world.text(lon, lat, name, size=SMALL, bold=True, plate=WHITE)
    for move in (
        "-36,48 -52,48",
        "-26,48 -10,48",
        "-97,-24 -78,-24",
        "-50,-14 -68,-14",
        "79,8 82,24",
        "-121,27 -133,39",
        "-116,42 -106,32",
    ):
        figure.arrow(world.place(move), INK, 1.6)
    for letter, spot, target in (
        ("B", (-92, -48), (-73, -32)),
        ("C", (-148, 44), (-121, 37)),
        ("D", (100, 41), (84, 28)),
        ("E", (-140, 17), (-155, 20)),
    ):
        figure.tag(*world.at(*spot), letter, world.at(*target))
    iceland_inset(figure, (8, 222, 136, 296))
    figure.line("150,240 172,240", RED, 1.5)
    figure.text(178, 240, "Plate margin", SMALL, anchor="start")
    figure.arrow("150,262 172,262")
    figure.text(178, 262, "Plate movement", SMALL, anchor="start")
    return figure


def iceland_inset(figure, box):
    """Iceland enlarged, with the ridge that runs through it."""
    iceland = Map(figure, "iceland", box)
    iceland.base()
    ridge = "-27,63.3 -22.7,63.85 -20.8,64.2 -18.6,64.6 -17.1,65.2 -16.8,65.9 -17.4,66.5 -18.3,66.9"
    figure.line(iceland.place(ridge), RED, 1.5)
    figure.arrow(iceland.place("-19.4,65.05 -23,65.05"), INK, 1.6)
    figure.arrow(iceland.place("-15.4,64.9 -11.8,64.9"), INK, 1.6)
    iceland.text(-13.6, 63.45, "Iceland", size=SMALL, bold=True)
    figure.tag(*iceland.at(-12.9, 66.25), "A", iceland.at(-16.97, 65.5))


def shaking():
    figure = Figure("How strongly an earthquake was felt", INVENTED)
    figure.rect(10, 34, 316, 244, LAND)
    zones = (
        ("5  Moderate", PALE_AMBER, "22,160 60,70 170,42 290,62 316,150 270,250 150,272 56,244"),
        ("6  Strong", "#F8D385", "62,160 90,92 176,72 256,92 272,156 236,222 150,238 88,216"),
        (
            "7  Very strong",
            "#F2A466",
            "98,160 120,114 176,102 226,118 230,164 200,198 150,206 114,192",
        ),
        ("8  Severe", "#E0705A", "132,158 146,134 178,130 196,150 182,176 148,180"),
    )
    for _, colour, outline in zones:
        figure.shape(spline(outline, closed=True), colour, BARK, stroke_width=0.7)
    figure.shape(
        spline("232,214 252,204 274,214 262,238 236,240", closed=True),
        zones[2][1],
        BARK,
        stroke_width=0.7,
    )
    star(figure, 164, 156, 9, INK)
    for x, y, name in (
        (164, 108, "Arlo"),
        (254, 156, "Brenta"),
        (252, 216, "Corva"),
        (44, 156, "Duna"),
    ):
        town(figure, x, y, name)
    # Arlo stands on the line between two zones, and so has no one intensity.
    for name, intensity in (("Brenta", 6), ("Corva", 7), ("Duna", 5)):
        figure.fact(intensity, name, "Intensity")
    figure.text(336, 44, "Intensity", anchor="start", bold=True)
    figure.key(336, 64, [(name, colour) for name, colour, _ in reversed(zones)], down=19)
    star(figure, 342, 146, 8, INK)
    figure.text(353, 146, "Point X", SMALL, anchor="start")
    figure.north_arrow(384, 180)
    figure.scale_bar(338, 244, 30, ("0", "10", "20", "30"))
    figure.text(383, 271, "km", SMALL)
    return figure


def monitoring():
    figure = Figure("Monitoring a volcano", EXAMPLE)
    box = (56, 58, 396, 246)
    tremors = Chart(figure, (0, 10), (0, 120), box)
    tremors.y_axis("Earthquakes per day", 20)
    for day, count in enumerate((5, 5, 10, 10, 20, 40, 60, 100, 30, 10)):
        tremors.bar(day, count, TEAL)
    tremors.categories(range(1, 11), "Day")
    bulge = Chart(figure, (0, 10), (0, 30), box).sharing_x_axis(tremors)
    bulge.y_axis("Swelling of the ground (cm)", 5, right=True, colour=RED)
    bulge.line(by_category((3, 4, 5, 7, 10, 15, 20, 28, 10, 5)), RED, dots=True)
    figure.line(bulge.place([(8, 0), (8, 30)]), INK, 1.2, "4 3")
    bulge.text(8.15, 27.5, "Eruption", anchor="start", bold=True)
    figure.key(120, 42, [("Earthquakes", TEAL), ("Swelling", RED)], across=120)
    return figure


def tsunami():
    figure = Figure("Travel time of a tsunami, in hours", EXAMPLE)
    ocean = Map(figure, "indian_ocean", (10, 34, 440, 278))
    ocean.base()
    source = ocean.at(95, 3)
    hour = ocean.at(101.6, 3)[0] - source[0]
    sweeps = ((165, 345), (160, 345), (200, 272), (226, 295), (243, 298), (251, 296), (259, 281))
    for hours, sweep in enumerate(sweeps, 1):
        figure.lines(runs_inside(arc(source, hour * hours, *sweep), ocean.contains), BLUE, 1.3)
        figure.text(
            *polar(source, hour * hours, 259 if hours > 4 else 245),
            hours,
            13,
            BLUE,
            bold=True,
            plate=SEA
        )
    star(figure, *source, 9)
    for lon, lat, name in (
        (78.5, 21, "India"),
        (44, 7.5, "Somalia"),
        (103, 16, "Thailand"),
        (106, -3, "Indonesia"),
    ):
        ocean.text(lon, lat, name, bold=True, plate=WHITE)
    figure.callout(*ocean.at(88, 18), "Sri Lanka", [ocean.at(87, 16.8), ocean.at(81.4, 7.2)])
    # The hours by the first line past each coast: Sumatra lies inside the first.
    for name, hours in (("Indonesia", 1), ("Sri Lanka", 2), ("Somalia", 7)):
        figure.fact(hours, name)
    for letter, hours, bearing in (("P", 3, 222), ("Q", 6, 280)):
        figure.tag(*polar(source, hour * hours, bearing), letter)
    figure.north_arrow(420, 226)
    star(figure, 18, 289)
    figure.text(29, 290, "Epicentre", SMALL, anchor="start")
    figure.text(100, 290, "P and Q are warning buoys", SMALL, anchor="start")
    return figure


def hazard_map():
    figure = Figure("Hazard map of a volcanic island", INVENTED)
    figure.rect(10, 34, 306, 244, SEA)
    coast = "30,150 56,78 130,48 220,50 292,84 304,160 272,232 190,266 100,258 46,216"
    figure.shape(spline(coast, closed=True), PALE_GREEN, SLATE)
    summit = (130, 146)
    figure.shape(
        spline("104,150 130,112 200,96 280,108 292,156 266,196 196,200 130,186", closed=True),
        "#CDD1D2",
    )
    figure.shape(
        spline("92,150 104,116 138,108 166,128 170,166 140,192 106,182", closed=True), "#E8826F"
    )
    for valley in ("124,186 112,220 118,261", "122,112 108,84 112,52"):
        figure.line(spline(valley), "#B08BD0", 14)
        figure.line(spline(valley), BLUE, 1.4)
    figure.shape([polar(summit, 9, bearing) for bearing in (0, 120, 240)], INK)
    for x, y, name in (
        (250, 146, "Eastley"),
        (112, 226, "Riverside"),
        (206, 232, "Palm Bay"),
        (134, 166, "Highfarm"),
    ):
        town(figure, x, y, name)
    figure.key(
        326,
        46,
        [
            ("Pyroclastic flows", "#E8826F"),
            ("Mudflows", "#B08BD0"),
            ("Heavy ash fall", "#CDD1D2"),
            ("Low risk", PALE_GREEN),
        ],
        down=19,
    )
    figure.shape([polar((332, 124), 7, bearing) for bearing in (0, 120, 240)], INK)
    figure.text(343, 122, "Crater", SMALL, anchor="start")
    figure.line("326,141 338,141", BLUE, 1.4)
    figure.text(343, 141, "River", SMALL, anchor="start")
    figure.north_arrow(376, 176)
    figure.scale_bar(334, 244, 40, ("0", "2", "4 km"))
    return figure


PICTURES = {
    "doit/HAZ1": earth_layers,
    "doit/HAZ2": subduction,
    "doit/HAZ3": two_earthquakes,
    "doit/HAZ4": volcano_types,
    "doit/HAZ5": plates,
    "doit/HAZ6": shaking,
    "doit/HAZ7": monitoring,
    "doit/HAZ8": tsunami,
    "doit/HAZ9": hazard_map,
}
