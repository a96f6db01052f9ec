"""Economic change and development."""

from canvas import Figure
from charts import EXAMPLE, Chart
from geometry import interpolate, points, spline, steps
from palette import AMBER, BRAND, GREEN, INK, MUTED, ORANGE, PALE_GREEN, PURPLE, RED, TEAL, WHITE


def transition_model():
    figure = Figure("The demographic transition model", "A model, not one country's figures")
    chart = Chart(figure, (0, 5), (0, 50), (56, 42, 430, 256))
    births = spline(
        "0,39 .3,40 .6,38.5 1,39.5 1.5,39.5 2,38.5 2.5,27 3,16 3.5,13.5 4,12 4.5,9 5,7.5"
    )
    deaths = spline(
        "0,38 .25,41 .5,36.5 .75,40 1,38 1.5,26 2,18 2.5,13.5 3,11.5 3.5,11 4,11.3 4.5,12 5,12.5"
    )
    growing = steps(1, 4, 60)
    gap = [(x, interpolate(births, x)) for x in growing]
    chart.area(gap + [(x, interpolate(deaths, x)) for x in reversed(growing)], PALE_GREEN)
    chart.y_axis("Rate per 1000 people per year", 10)
    chart.categories([f"Stage {n}" for n in range(1, 6)])
    figure.lines([chart.place([(x, 0), (x, 50)]) for x in range(1, 6)], MUTED, 0.7)
    chart.line(spline("0,5 1,6 1.6,11 2.2,24 3,40 4,45 5,43"), PURPLE, "6 4")
    chart.text(4.5, 37.5, "Total\npopulation", colour=PURPLE)
    chart.line(births, BRAND)
    chart.line(deaths, RED)
    figure.tag(*chart.at(1.5, 46), "A", chart.at(1.5, 39.5))
    figure.tag(*chart.at(1.2, 23), "B", chart.at(1.5, 26))
    figure.tag(*chart.at(1.8, 31), "C")
    return figure


def wealth_and_health():
    figure = Figure("Income and life expectancy in 16 countries", EXAMPLE)
    chart = Chart(figure, (0, 60000), (50, 90), (56, 42, 422, 246))
    chart.y_axis("Life expectancy (years)", 10, 5)
    chart.x_axis("GNI per head (US$)", 10000)
    others = (
        "1200,58 3000,62 4500,66 7000,67 13000,73 17000,74 22000,77 27000,77 34000,79 46000,82"
        " 52000,81 57000,83"
    )
    for point in chart.place(points(others)):
        figure.circle(*point, 4, TEAL)
    named = {"P": (2000, 55), "Q": (10000, 70), "R": (30000, 60), "S": (40000, 80)}
    for letter, value in named.items():
        x, y = chart.at(*value)
        figure.circle(x, y, 4.5, BRAND)
        figure.text(x + 11, y + 10, letter, 13, bold=True)
        figure.fact(value[0], letter, "GNI per head (US$)", chart.x_range)
        figure.fact(value[1], letter, "Life expectancy (years)", chart.y_range)
    return figure


def sector_model():
    figure = Figure("The Clark-Fisher model", "A model, not one country's figures")
    chart = Chart(figure, (0, 3), (0, 80), (56, 42, 430, 256))
    chart.y_axis("Share of workers (%)", 20)
    chart.categories(["Pre-industrial", "Industrial", "Post-industrial"])
    figure.lines([chart.place([(x, 0), (x, 80)]) for x in (1, 2, 3)], MUTED, 0.7)
    for name, colour, knots, place in (
        ("Primary", GREEN, "0,72 1,48 1.5,26 2,13 3,4", (0.7, 68)),
        ("Secondary", ORANGE, "0,18 1,32 1.5,42 2,38 3,18", (0.45, 33)),
        ("Tertiary", BRAND, "0,10 1,20 1.5,32 2,49 3,65", (2.45, 66)),
        ("Quaternary", PURPLE, "2,0 2.5,4 3,13", (2.62, 15)),
    ):
        chart.line(spline(knots), colour)
        chart.text(*place, name, colour=colour, bold=True)
    return figure


def employment():
    figure = Figure("Employment in a high-income country", EXAMPLE)
    chart = Chart(figure, (0, 100), (4, 0), (50, 60, 430, 246))
    chart.x_axis("Share of workers (%)", 20)
    years = {1800: (60, 25, 15), 1900: (15, 50, 35), 1960: (6, 40, 50, 4), 2020: (3, 17, 68, 12)}
    colours = [(GREEN, WHITE), (AMBER, INK), (BRAND, WHITE), (PURPLE, WHITE)]
    chart.row_names(years)
    for row, shares in enumerate(years.values()):
        chart.stacked_row(row, shares, colours)
    names = ("Primary", "Secondary", "Tertiary", "Quaternary")
    figure.key(50, 45, [(name, fill) for name, (fill, _) in zip(names, colours)], across=98)
    return figure


def indicators():
    figure = Figure("Development indicators for four countries", EXAMPLE)
    rows = [
        ("Country", "W", "X", "Y", "Z"),
        ("GNI per head (US$)", "6500", "900", "48 000", "14 000"),
        ("Life expectancy (years)", "76", "58", "82", "69"),
        ("Adult literacy (%)", "96", "48", "99", "81"),
        ("Birth rate (per 1000)", "16", "38", "9", "22"),
        ("Death rate (per 1000)", "7", "10", "11", "8"),
        ("People per doctor", "600", "12 000", "250", "1500"),
    ]
    figure.table(38, (162, 66, 66, 66, 66), rows, 34)
    return figure


PICTURES = {
    "doit/ECO1": transition_model,
    "doit/ECO2": wealth_and_health,
    "doit/ECO3": sector_model,
    "doit/ECO4": employment,
    "doit/ECO5": indicators,
}
