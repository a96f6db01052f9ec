"""Small things that several diagrams show. Each stands on the ground at (x, y)."""

from geometry import polar
from palette import AMBER, BARK, INK, LEAF, RED, WHITE


def tree(figure, x, y, height, spread, colour=LEAF):
    depth = min(spread * 0.55, height * 0.3)
    crown = y - height + depth
    figure.line([(x, y), (x, crown)], BARK, max(1.5, height / 40))
    figure.ellipse(x, crown, spread * 0.66, depth, colour)
    for side in (-1, 1):
        figure.ellipse(
            x + side * spread * 0.45, crown + depth * 0.45, spread * 0.55, depth * 0.7, colour
        )


def house(figure, x, y, width=16, roof=RED):
    half, eaves = width / 2, y - width * 0.6
    figure.rect(x - half, eaves, width, y - eaves, WHITE, INK, stroke_width=0.7)
    figure.shape([(x - half - 1.5, eaves), (x, eaves - half), (x + half + 1.5, eaves)], roof)
    figure.rect(x - width * 0.1, y - width * 0.35, width * 0.2, width * 0.35, INK)


def tower(figure, x, y, width, height, colour):
    figure.rect(x - width / 2, y - height, width, height, colour)
    floors = range(round(y - height) + 6, y - 4, 8)
    windows = [[(x - width / 2 + 3, floor), (x + width / 2 - 3, floor)] for floor in floors]
    figure.lines(windows, WHITE, 3, "3 2.5", stroke_opacity=0.75)


def cloud(figure, x, y, size, colour):
    for dx, dy, radius in ((-0.65, -0.35, 0.35), (-0.15, -0.55, 0.55), (0.55, -0.42, 0.42)):
        figure.circle(x + dx * size, y + dy * size, radius * size, colour)
    figure.rect(x - 0.65 * size, y - 0.4 * size, 1.2 * size, 0.4 * size, colour)


def sun(figure, x, y, radius):
    figure.circle(x, y, radius, AMBER)
    rays = [[polar((x, y), radius * reach, a) for reach in (1.25, 1.6)] for a in range(0, 360, 30)]
    figure.lines(rays, AMBER, 1.8)
