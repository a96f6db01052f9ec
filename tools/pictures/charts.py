"""Axes, bars, lines and pies, placed by data values."""

from canvas import SMALL, Swatch
from geometry import arc, polar
from palette import INK, LINE, MUTED, WHITE

EXAMPLE = "Example data"
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()


def figure_text(value):
    text = f"{value:,}".replace(",", " ") if value >= 10000 else str(value)
    return text.replace("-", "−")


class Chart:
    """A plot area. Two charts on one box give a graph with two vertical axes."""

    def __init__(self, figure, x_range, y_range, box=(56, 42, 430, 246)):
        self.figure, self.x_range, self.y_range = figure, x_range, y_range
        self.left, self.top, self.right, self.bottom = box
        # What names each category or row, and each value along the x axis; a second chart on
        # the same box has the first one's x axis.
        self._names = {}
        self._x_labels = {}
        self._x_axis_of = self
        self._titles = {}

    def sharing_x_axis(self, chart):
        """This chart, drawn on the box of another, whose x axis names its values too."""
        self._x_axis_of = chart
        return self

    def measure(self, axis="y"):
        """A function that gives the title of an axis, whose values are of one measure."""
        return lambda: self._titles.get(axis)

    def name_at(self, index):
        """A function that gives the name of a category or row, once it is named, here or on the
        chart whose x axis this one shares."""
        return lambda: self._x_axis_of._names.get(index)

    def at(self, x, y):
        (x0, x1), (y0, y1) = self.x_range, self.y_range
        return (
            self.left + (x - x0) / (x1 - x0) * (self.right - self.left),
            self.bottom - (y - y0) / (y1 - y0) * (self.bottom - self.top),
        )

    def place(self, values):
        return [self.at(*value) for value in values]

    def y_axis(self, title, step, grid=None, right=False, colour=INK):
        """Numbers at every step; grid lines at every step too, unless the axis is the second."""
        self._titles["y"] = title
        low, high = sorted(self.y_range)
        edge, outwards = (self.right, 1) if right else (self.left, -1)
        if not right:
            levels = range(low, high + 1, grid or step)
            self.figure.lines([self.place((x, y) for x in self.x_range) for y in levels], LINE, 0.8)
        for value in range(low, high + 1, step):
            x, y = edge + outwards * 6, self.at(0, value)[1]
            self.figure.text(x, y, figure_text(value), SMALL, colour, "start" if right else "end")
        self.figure.line([(edge, self.top), (edge, self.bottom)], MUTED)
        middle = (self.top + self.bottom) / 2
        self.figure.text(edge + outwards * 41, middle, title, SMALL, colour, turn=90 * outwards)

    def x_axis(self, title, step, grid=None, label=figure_text):
        self._titles["x"] = title
        low, high = sorted(self.x_range)
        places = range(low, high + 1, grid or step)
        self._x_labels = {value: str(label(value)) for value in places}
        places = range(low, high + 1, grid or step)
        self.figure.lines([self.place((x, y) for y in self.y_range) for x in places], LINE, 0.8)
        self._base(title, [(value, label(value)) for value in range(low, high + 1, step)])

    def categories(self, names, title=None):
        """Names for a chart whose x range is 0 to their number: each has one unit of it."""
        self._names = dict(enumerate(map(str, names)))
        self._base(title, [(i + 0.5, name) for i, name in enumerate(names)])

    def _base(self, title, labels):
        self.figure.line([(self.left, self.bottom), (self.right, self.bottom)], MUTED)
        for value, label in labels:
            self.figure.text(self.at(value, 0)[0], self.bottom + 11, label, SMALL)
        if title:
            self.figure.text((self.left + self.right) / 2, self.bottom + 27, title, SMALL)

    def block(self, corner, opposite, colour, **style):
        (left, right), (top, bottom) = map(sorted, zip(self.at(*corner), self.at(*opposite)))
        self.figure.rect(left, top, right - left, bottom - top, colour, **style)

    def bar(self, index, value, colour, labelled=False):
        self.figure.fact(value, self.name_at(index), Swatch(colour), self.y_range, self.measure())
        self.block((index + 0.13, max(0, self.y_range[0])), (index + 0.87, value), colour)
        if labelled:
            x, y = self.at(index + 0.5, value)
            self.figure.text(
                x, y + (8 if value < 0 else -8), figure_text(value), SMALL, plate=WHITE
            )

    def stacked_row(self, index, values, colours, name=None):
        """One horizontal divided bar; colours holds a (fill, text) pair for each value. It is in
        the row of its name, or of the name that row_names gives it."""
        start = 0
        for value, (fill, ink) in zip(values, colours):
            part = name or self.name_at(index)
            self.figure.fact(value, Swatch(fill), part, self.x_range, self.measure("x"))
            self.block((start, index + 0.16), (start + value, index + 0.84), fill, stroke=WHITE)
            self.text(start + value / 2, index + 0.5, value, colour=ink, bold=True)
            start += value

    def row_names(self, names):
        self._names = dict(enumerate(map(str, names)))
        for i, name in enumerate(self._names.values()):
            self.figure.text(self.left - 7, self.at(0, i + 0.5)[1], name, SMALL, anchor="end")

    def line(self, values, colour, dash=None, dots=False, name=None):
        """A line through the values; with dots, each is a value that the picture shows, at its
        category or its place along the x axis, on the line of the name or of its colour."""
        values = list(values)
        self.figure.line(self.place(values), colour, 2.4, dash)
        along = None if self._x_axis_of._names else self.x_range
        for x, y in values if dots else ():
            self.figure.circle(*self.at(x, y), 3.2, colour, WHITE)
            line = name or Swatch(colour)
            self.figure.fact(y, self._named_x(x), line, self.y_range, self.measure(), along)

    def _named_x(self, x):
        """A function that gives the name of a place along the x axis: its category's, or what
        the axis writes there, if it writes anything."""
        axis = self._x_axis_of
        return lambda: axis._names.get(x - 0.5) if axis._names else axis._x_labels.get(x) or None

    def area(self, values, colour, **style):
        self.figure.shape(self.place(values), colour, **style)

    def text(self, x, y, text, **look):
        self.figure.text(*self.at(x, y), text, **look)


def by_category(values):
    return [(i + 0.5, value) for i, value in enumerate(values)]


def pie(figure, centre, radius, shares, colours, part=None):
    """A ring of percentages, clockwise from the top, each written beside its slice, which the key
    names. A picture of several pies names the part that each shows."""
    start = 0
    for share, colour in zip(shares, colours):
        figure.fact(f"{share}%", Swatch(colour), part, measure="%")
        stop = start + share * 3.6
        ring = arc(centre, radius, start, stop) + arc(centre, radius * 0.45, stop, start)
        figure.shape(ring, colour, WHITE, stroke_width=1.5)
        figure.text(*polar(centre, radius + 19, (start + stop) / 2), f"{share}%", bold=True)
        start = stop
