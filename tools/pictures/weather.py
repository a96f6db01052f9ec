"""Weather systems and weather hazards."""

from atlas import Map
from canvas import SMALL, Figure
from charts import EXAMPLE, Chart
from geometry import arc, spline
from palette import AMBER, BLUE, BRAND, GREEN, INK, ORANGE, PURPLE, RED, SKY, SLATE, WHITE


def storm_section():
    figure = Figure("Cross-section of a tropical storm", "Height exaggerated")
    figure.rect(10, 34, 430, 210, "#B4D7EC")
    figure.rect(10, 244, 430, 34, BLUE)
    figure.text(225, 262, "Ocean surface: 28°C", colour=WHITE, bold=True)
    for side in (-1, 1):

        def mirrored(line, side=side):
            return [(225 + side * x, y) for x, y in line]

        for reach, top in ((112, 128), (164, 168)):
            figure.ellipse(225 + side * reach, 208, 23, 9, SLATE)
            for y in range(top, 208, 12):
                for puff in (-1, 1):
                    figure.circle(
                        225 + side * reach + puff * (4 + (y - top) / 9), y + puff * 2, 12, WHITE
                    )
        figure.ellipse(225 + side * 51, 214, 31, 9, SLATE)
        wall = spline(
            "22,206 22,160 28,104 44,66 110,56 196,68 150,84 96,96 80,130 84,170 80,206 50,213",
            closed=True,
        )
        figure.shape(mirrored(wall), WHITE)
        rain = [*range(28, 80, 6), 106, 114, 122, 162, 170]
        figure.lines([mirrored([(x, 220), (x - 3, 242)]) for x in rain], BLUE, 1.2)
        figure.arrow(mirrored(spline("52,186 50,140 60,96 92,74 150,69")), RED, 2.4)
        figure.arrow(mirrored([(208, 232), (130, 232)]), INK, 2)
    figure.arrow("225,84 225,170", BLUE, 2.4)
    figure.tag(225, 208, "A")
    figure.tag(336, 102, "B", (292, 144))
    # The key says where each air stream is, not which way it goes: that is read off the arrows.
    figure.key(
        12,
        290,
        [("Air in the cloud", RED), ("Air in clear sky", BLUE), ("Surface wind", INK)],
        across=108,
    )
    return figure


def circulation():
    figure = Figure("Air circulation in the northern hemisphere", "Simplified")
    chart = Chart(figure, (0, 90), (0, 10), (40, 44, 410, 226))
    figure.rect(10, 34, 430, 192, SKY)
    figure.rect(10, 226, 430, 6, GREEN)
    for name, start, top, colour, sense in (
        ("Hadley", 0, 9.5, RED, 1),
        ("Ferrel", 30, 7.5, PURPLE, -1),
        ("Polar", 60, 5.5, BLUE, 1),
    ):
        x, y = chart.at(start + 15, top / 2 + 0.2)
        for bearing in range(0, 360, 90):
            turn = arc((0, 0), 1, bearing - 38 * sense, bearing + 38 * sense)
            figure.arrow([(x + dx * 55, y + dy * top * 8.4) for dx, dy in turn], colour, 2.2)
        figure.text(x, y - 7, f"{name}\ncell", 13, colour, bold=True)
    for latitude, name, pressure in (
        (0, "Equator", "Low"),
        (30, "30°N", "High"),
        (60, "60°N", "Low"),
        (90, "90°N", "High"),
    ):
        x = chart.at(latitude, 0)[0]
        figure.text(x, 243, name, bold=True)
        figure.text(x, 258, f"{pressure}\npressure", SMALL)
    return figure


def air_masses():
    figure = Figure("Air masses that reach the UK")
    britain = Map(figure, "britain", (10, 34, 440, 290))
    britain.base()
    for name, nature, colour, path, place in (
        ("Arctic maritime", "Very cold, snow", PURPLE, "-3,60.9 -3.6,58.8", (4, 60.2)),
        ("Polar maritime", "Cool, showery", BLUE, "-16,58.2 -8.5,56", (-18.5, 59.6)),
        ("Tropical maritime", "Mild, cloudy", GREEN, "-14,49.4 -6.5,51", (-18.5, 48.7)),
        ("Tropical continental", "Hot, dry", RED, "2.5,47.8 -0.5,50.4", (10, 48.7)),
        ("Polar continental", "Cold in winter, dry", BRAND, "10,54.6 1,54", (10.5, 56.2)),
    ):
        figure.arrow(britain.place(path), colour, 5)
        x, y = britain.at(*place)
        figure.text(x, y, name, colour=colour, bold=True, plate=WHITE)
        figure.text(x, y + 15, nature, SMALL, plate=WHITE)
    return figure


def storm_track():
    """The track keeps clear of every island: the storm comes ashore only in the USA."""
    figure = Figure("The track of a tropical storm", "An invented storm")
    sea = Map(figure, "caribbean", (10, 34, 440, 278))
    sea.base()
    for latitude in (20, 30):
        sea.parallel(latitude, f"{latitude}°N")
    days = (
        ((-58.5, 12.3), 80),
        ((-65.5, 13.6), 120),
        ((-74.5, 16.2), 160),
        ((-83, 18), 200),
        ((-86.6, 23), 220),
        ((-89, 26), 260),
        ((-90, 29.6), 210),
        ((-88.4, 33.2), 70),
    )
    figure.line(sea.place(spline([place for place, _ in days])), RED, 2)
    for day, (place, wind) in enumerate(days, 1):
        x, y = sea.at(*place)
        figure.circle(x, y, 8.5, RED, WHITE)
        figure.text(x, y, day, SMALL, WHITE, bold=True)
        dx, dy = (0, 17) if day < 5 else (-24, 0)
        figure.text(x + dx, y + dy, wind, bold=True, plate=WHITE)
        figure.fact(wind, day)
    for lon, lat, name in ((-83.6, 33, "USA"), (-96.4, 17.3, "Mexico"), (-76.4, 23.2, "Cuba")):
        sea.text(lon, lat, name, bold=True)
    sea.text(-66, 26, "Atlantic Ocean", colour=BLUE)
    figure.north_arrow(422, 46)
    figure.circle(18, 290, 6, RED)
    figure.text(29, 290, "Position each day, with wind speed in km/h", SMALL, anchor="start")
    return figure


def storm_passing():
    figure = Figure("A tropical storm passes over an island", EXAMPLE)
    box = (56, 58, 394, 246)
    wind = Chart(figure, (0, 24), (0, 250), box)
    wind.y_axis("Wind speed (km/h)", 50, colour=BRAND)
    wind.x_axis("Time of day", 4, 2, label="{:02}:00".format)
    air = Chart(figure, (0, 24), (920, 1020), box).sharing_x_axis(wind)
    air.y_axis("Air pressure (mb)", 20, right=True, colour=ORANGE)
    hours = range(0, 25, 2)
    wind.line(
        zip(hours, (40, 50, 70, 100, 150, 200, 20, 180, 140, 100, 70, 50, 40)), BRAND, dots=True
    )
    air.line(
        zip(hours, (1000, 998, 995, 990, 980, 960, 940, 960, 980, 990, 995, 998, 1000)),
        ORANGE,
        "6 3",
        dots=True,
    )
    figure.key(110, 43, [("Wind speed", BRAND), ("Air pressure (dashed)", ORANGE)], across=110)
    return figure


def hot_spell():
    figure = Figure("Two weeks in July in an English town", EXAMPLE)
    chart = Chart(figure, (0, 14), (0, 40), (56, 58, 430, 246))
    chart.y_axis("Daily maximum (°C)", 10, 5)
    figure.line(chart.place([(0, 28), (14, 28)]), INK, 1.2, "5 3")
    for day, heat in enumerate((21, 22, 24, 23, 29, 31, 34, 37, 32, 24, 22, 30, 23, 20)):
        chart.bar(day, heat, ORANGE if heat >= 28 else AMBER, labelled=True)
    chart.categories(range(1, 15), "Date in July")
    figure.line("110,43 136,43", INK, 1.2, "5 3")
    figure.text(142, 43, "Warning threshold for this county: 28°C", SMALL, anchor="start")
    return figure


PICTURES = {
    "doit/WEATH1": storm_section,
    "doit/WEATH2": circulation,
    "doit/WEATH4": air_masses,
    "doit/WEATH5": storm_track,
    "doit/WEATH6": storm_passing,
    "doit/WEATH9": hot_spell,
}
