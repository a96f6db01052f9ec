"""The contour backdrop, the app icon and the picture shown where a question has none."""

import math

from canvas import Canvas, Figure
from geometry import polar, rounded_box, runs_inside, steps
from palette import AMBER, BRAND, PAPER, WHITE


def hill(summit, radii, stretch=1.25):
    """Nested contours round a summit, their spurs twisting a little from each to the next."""

    def contour(radius):
        twist = math.log(radius) * 0.9
        for degrees in steps(0, 360, 360):
            angle = math.radians(degrees)
            swell = 0.11 * math.sin(3 * angle + twist) + 0.05 * math.sin(5 * angle - twist + 1)
            x, y = polar((0, 0), radius * (1 + swell), degrees)
            yield summit[0] + x * stretch, summit[1] + y

    return [list(contour(radius)) for radius in radii]


def draw_within(canvas, lines, inside, colour, width, opacity):
    runs = [run for line in lines for run in runs_inside(line, inside)]
    canvas.lines(runs, colour, width, stroke_opacity=opacity)


def backdrop():
    canvas = Canvas(480, 800)
    radii = [15 + 15 * i + 0.42 * i * i for i in range(32)]
    draw_within(canvas, hill((390, 80), radii), rounded_box(480, 800, 1, 0), WHITE, 1.2, 0.15)
    return canvas


def icon():
    canvas = Canvas(256, 256)
    canvas.rect(0, 0, 256, 256, BRAND, rx=56)
    for i, contour in enumerate(hill((152, 106), range(32, 210, 29), 1.1)):
        draw_within(canvas, [contour], rounded_box(256, 256, 56, 1), WHITE, 6, 0.95 * 0.68**i)
    canvas.shape("152,91 165,114 139,114", AMBER, AMBER, stroke_width=4)
    return canvas


def placeholder():
    figure = Figure()
    figure.rect(0, 0, 450, 300, PAPER)
    contours = hill((225, 150), range(40, 260, 22))
    draw_within(figure, contours, rounded_box(450, 300, 1, 0), BRAND, 1.2, 0.18)
    figure.shape("225,138 237,159 213,159", BRAND, fill_opacity=0.45)
    return figure


PICTURES = {"contours": backdrop, "icon": icon, "doit/none": placeholder}
