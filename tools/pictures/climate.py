"""Climate change: its causes, its record and its future."""

from canvas import SMALL, Figure
from charts import EXAMPLE, Chart
from geometry import points, spline
from palette import AMBER, BRAND, GRASS, GREEN, INK, PALE_RED, PURPLE, RED, ROCK, SKY, SLATE, WHITE
from scenery import cloud, sun, tree


def greenhouse():
    figure = Figure("Energy entering and leaving the atmosphere", "Not to scale")

    def dome(top):
        return spline([(10, top + 22), (110, top + 6), (225, top), (340, top + 6), (440, top + 22)])

    figure.rect(10, 34, 430, 244, "#1D3342")
    for top, colour in ((104, "#BBD5E6"), (134, SKY), (238, GRASS)):
        figure.shape([*dome(top), (440, 278), (10, 278)], colour)
    sun(figure, 48, 68, 17)
    figure.arrow("68,96 146,238", AMBER, 5)
    figure.arrow("176,236 214,56", RED, 2.2)
    figure.arrow("212,234 240,126", RED, 3.5)
    figure.arrow("246,126 272,234", RED, 3.5)
    figure.text(410, 50, "Space", colour=WHITE)
    figure.text(52, 204, "Atmosphere")
    figure.text(225, 262, "Earth's surface")
    figure.shape("306,248 306,222 326,222 328,192 336,192 338,222 346,222 346,250", SLATE)
    cloud(figure, 342, 188, 15, ROCK)
    figure.text(326, 261, "Power station", SMALL)
    for x, y in ((392, 254), (418, 258)):
        tree(figure, x, y, 40, 15)
    figure.tag(122, 162, "A")
    figure.tag(206, 176, "B", (225, 182))
    figure.tag(340, 125, "C")
    figure.tag(420, 192, "D", (416, 226))
    return figure


def ice_ages():
    figure = Figure("Antarctic temperature over 400 000 years", "Simplified from ice-core records")
    chart = Chart(figure, (400, 0), (-10, 4))
    chart.y_axis("Difference from today (°C)", 2, 1)
    chart.x_axis("Thousands of years ago", 50)
    record = (
        "400,1.5 390,-2 375,-5 365,-4.5 350,-8 340,-8 330,2.6 318,-1.5 300,-5 288,-3.5 270,-8"
        " 252,-7 240,1.6 228,-5.5 215,-1.5 200,-2.5 185,-7 170,-6.5 155,-8 140,-8.4 126,3"
        " 112,-5.5 100,-3.5 90,-5 80,-3.5 65,-7.5 54,-5 38,-7 21,-9 11,-0.6 6,0 0,0"
    )
    figure.line(chart.place([(400, 0), (0, 0)]), INK, 1.2, "4 3")
    chart.line(points(record), BRAND)
    figure.tag(*chart.at(92, 2.4), "A", chart.at(126, 3))
    figure.tag(*chart.at(60, -9), "B", chart.at(21, -9))
    return figure


def carbon_dioxide():
    figure = Figure(
        "Carbon dioxide in the air at Mauna Loa, Hawaii", "Yearly means (NOAA), rounded"
    )
    chart = Chart(figure, (1955, 2025), (300, 440))
    means = dict(zip(range(1960, 2021, 10), (317, 326, 339, 354, 370, 390, 414)))
    chart.area([(1960, 300), *means.items(), (2020, 300)], PALE_RED)
    chart.y_axis("Parts per million (ppm)", 20)
    chart.x_axis("Year", 5, label=lambda year: "" if year % 10 else year)
    chart.line(means.items(), RED, dots=True)
    for year, ppm in means.items():
        chart.text(year - 1, ppm + 9, ppm, bold=True, plate=WHITE)
    return figure


def sea_level():
    figure = Figure("Three possible futures for sea level", EXAMPLE)
    chart = Chart(figure, (2000, 2100), (0, 90), (56, 42, 366, 246))
    futures = (
        ("High", RED, (0, 7, 18, 34, 55, 80)),
        ("Medium", PURPLE, (0, 7, 16, 28, 43, 60)),
        ("Low", GREEN, (0, 7, 14, 22, 31, 40)),
    )
    chart.y_axis("Rise since 2000 (cm)", 10)
    chart.x_axis("Year", 20)
    for name, colour, rises in futures:
        chart.line(spline(zip(range(2000, 2101, 20), rises)), colour)
        for year, rise in zip(range(2000, 2101, 20), rises):
            figure.fact(rise, f"{name} emissions", year, chart.y_range)
        chart.text(
            2102, rises[-1] + 3, f"{name}\nemissions", colour=colour, anchor="start", bold=True
        )
    return figure


PICTURES = {
    "doit/WEATH3": greenhouse,
    "doit/WEATH7": ice_ages,
    "doit/WEATH8": carbon_dioxide,
    "doit/WEATH10": sea_level,
}
