"""Lines and shapes as lists of (x, y) points.

Qt SVG has no clip paths, so whatever must end at an edge is cut here before it is drawn.
"""

import math
from itertools import groupby, pairwise


def steps(start, stop, count):
    """count + 1 evenly spaced values, both ends included."""
    return [start + (stop - start) * i / count for i in range(count + 1)]


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def polar(centre, radius, degrees):
    """The point at a compass bearing: 0 is up, 90 is right."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


def arc(centre, radius, start=0, stop=360):
    count = max(2, round(abs(stop - start) / 4))
    return [polar(centre, radius, angle) for angle in steps(start, stop, count)]


def points(text):
    """Reads "x,y x,y", the compact form in which drawings give their outlines."""
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def spline(knots, closed=False):
    """A Catmull-Rom curve through the knots."""
    knots = points(knots) if isinstance(knots, str) else list(knots)
    padded = [knots[-1], *knots, *knots[:2]] if closed else [knots[0], *knots, knots[-1]]

    def blend(t, a, b, c, d):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    curve = [padded[1]]
    for four in zip(padded, padded[1:], padded[2:], padded[3:]):
        xs, ys = zip(*four)
        curve += [(blend(t, *xs), blend(t, *ys)) for t in steps(0, 1, 12)[1:]]
    return curve


def interpolate(line, x):
    """The y of a left-to-right line at x, held level beyond its ends."""
    if x <= line[0][0]:
        return line[0][1]
    for a, b in pairwise(line):
        if x <= b[0]:
            return between(a, b, (x - a[0]) / (b[0] - a[0]))[1]
    return line[-1][1]


def nearest_on_segment(point, a, b):
    """The distance to the segment, and how far along it (0 to 1) the nearest point lies."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    along = ((point[0] - a[0]) * dx + (point[1] - a[1]) * dy) / (dx * dx + dy * dy or 1)
    along = min(1, max(0, along))
    return math.dist(point, between(a, b, along)), along


def simplify(line, tolerance):
    """Douglas-Peucker: drops the points that move the line by less than the tolerance."""
    if len(line) < 3:
        return line
    gap, index = max(
        (nearest_on_segment(point, line[0], line[-1])[0], i) for i, point in enumerate(line)
    )
    if gap <= tolerance:
        return [line[0], line[-1]]
    return simplify(line[: index + 1], tolerance)[:-1] + simplify(line[index:], tolerance)


def runs_inside(line, inside):
    """The stretches of a line whose points pass the test."""
    dense = [
        between(a, b, share)
        for a, b in pairwise(line)
        for share in steps(0, 1, math.ceil(math.dist(a, b) * 4) or 1)
    ]
    runs = (list(run) for keep, run in groupby(dense, inside) if keep)
    return [run for run in runs if len(run) > 4]


def clip_polygon(ring, left, top, right, bottom):
    """Sutherland-Hodgman: the part of a polygon inside a rectangle."""
    for axis, edge, sign in ((0, left, 1), (0, right, -1), (1, top, 1), (1, bottom, -1)):
        kept = []
        for a, b in pairwise(ring + ring[:1]):
            depth_a, depth_b = (a[axis] - edge) * sign, (b[axis] - edge) * sign
            if depth_a >= 0:
                kept.append(a)
            if depth_a * depth_b < 0:
                kept.append(between(a, b, depth_a / (depth_a - depth_b)))
        ring = kept
    return ring


def rounded_box(width, height, radius, margin):
    """A test for lying at least the margin inside a rounded rectangle at the origin."""

    def inside(point):
        dx = max(radius - point[0], point[0] - (width - radius), 0)
        dy = max(radius - point[1], point[1] - (height - radius), 0)
        return math.hypot(dx, dy) <= radius - margin

    return inside
