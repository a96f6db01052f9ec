"""Writes the subset of SVG that both Qt SVG (SVG Tiny) and browsers draw alike.

Lines are lists of points, or texts of the form "x,y x,y".
"""

import math
from collections import namedtuple
from itertools import pairwise
from xml.sax.saxutils import escape

from geometry import points, polar, simplify
from palette import BRAND, INK, LINE, MUTED, WHITE

TEXT_SIZE = 12
SMALL = 11

# Qt reads a list of families as one name, but it skips media rules: only browsers see this.
FALLBACK_FONT = "<style>@media screen,print{text{font-family:Inter,Arial,sans-serif}}</style>"


def number(value):
    return f"{round(value, 1) + 0:g}"


def as_points(line):
    return points(line) if isinstance(line, str) else list(line)


def path_data(line, closed):
    # Rounding comes before the differences, so that relative moves cannot drift.
    line = [(round(x, 1), round(y, 1)) for x, y in simplify(as_points(line), 0.1)]
    moves = " ".join(f"{number(b[0] - a[0])} {number(b[1] - a[1])}" for a, b in pairwise(line))
    data = f"M{number(line[0][0])} {number(line[0][1])}l{moves}".replace(" -", "-")
    return data + "z" if closed else data


def estimated_width(words):
    """Roughly how many ems a text takes in Inter."""
    return sum(0.3 if c in " ,.Iijlrtf" else 0.85 if c in "MWmw" else 0.61 for c in words)


def attribute_text(attributes):
    return "".join(
        f' {name.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self._elements = []

    def svg(self):
        head = (
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
            f' viewBox="0 0 {self.width} {self.height}" font-family="Inter"'
            ' stroke-linejoin="round">'
        )
        return "\n".join([head, FALLBACK_FONT, *self._elements, "</svg>", ""])

    def _add(self, tag, content=None, **attributes):
        end = "/>" if content is None else f">{escape(content)}</{tag}>"
        self._elements.append(f"<{tag}{attribute_text(attributes)}{end}")

    def rect(self, x, y, width, height, fill, stroke=None, **style):
        box = dict(x=number(x), y=number(y), width=number(width), height=number(height))
        self._add("rect", **box, fill=fill, stroke=stroke, **style)

    def circle(self, x, y, radius, fill, stroke=None, **style):
        place = dict(cx=number(x), cy=number(y), r=number(radius))
        self._add("circle", **place, fill=fill, stroke=stroke, **style)

    def ellipse(self, x, y, rx, ry, fill, stroke=None, **style):
        place = dict(cx=number(x), cy=number(y), rx=number(rx), ry=number(ry))
        self._add("ellipse", **place, fill=fill, stroke=stroke, **style)

    def shapes(self, rings, fill, stroke=None, **style):
        data = "".join(path_data(ring, True) for ring in rings if len(ring) > 2)
        if data:
            self._add("path", d=data, fill=fill, stroke=stroke, **style)

    def shape(self, ring, fill, stroke=None, **style):
        self.shapes([ring], fill, stroke, **style)

    def lines(self, lines, colour=INK, width=1, dash=None, **style):
        data = "".join(path_data(line, False) for line in lines)
        if data:
            pen = dict(stroke=colour, stroke_width=width, stroke_dasharray=dash)
            self._add("path", d=data, fill="none", **pen, **style)

    def line(self, line, colour=INK, width=1, dash=None, **style):
        self.lines([line], colour, width, dash, **style)

    def arrow(self, line, colour=INK, width=1.6):
        line = as_points(line)
        tip, head = line[-1], 4 + 2.2 * width
        shaft = line[:-1]
        while len(shaft) > 1 and math.dist(shaft[-1], tip) < head:
            shaft.pop()
        back = math.degrees(math.atan2(shaft[-1][0] - tip[0], tip[1] - shaft[-1][1]))
        self.line([*shaft, polar(tip, head * 0.7, back)], colour, width)
        self.shape([tip, polar(tip, head, back - 27), polar(tip, head, back + 27)], colour)

    def text(self, x, y, text, size=TEXT_SIZE, colour=INK, anchor="middle", **look):
        """Text whose first line is centred on y.

        Looks: bold; turn, in degrees; plate, a colour laid under centred text on a busy ground.
        """
        weight = "bold" if look.get("bold") else None
        turn = f"rotate({number(look['turn'])} {number(x)} {number(y)})" if "turn" in look else None
        style = dict(font_size=size, font_weight=weight, text_anchor=anchor, transform=turn)
        for row, words in enumerate(str(text).splitlines()):
            middle = y + size * 1.2 * row
            if plate := look.get("plate"):
                width = estimated_width(words) * size * (1.06 if weight else 1) + 3
                box = (x - width / 2, middle - size * 0.55, width, size * 1.1)
                self.rect(*box, plate, rx=3, fill_opacity=0.85, transform=turn)
            self._add(
                "text", words, x=number(x), y=number(middle + size * 0.36), fill=colour, **style
            )


# A label or a part of a picture known by its colour, which the key names.
Swatch = namedtuple("Swatch", "colour")


class Figure(Canvas):
    """A question's picture: white, headed, and footed with where its figures come from.

    It records the values that it shows, each with the label that it belongs to and the part of
    the picture that it is in, such as a year or a column's heading, so that an answer that gives
    a value beside a label can be checked against the picture.
    """

    def __init__(self, heading=None, note=None):
        super().__init__(450, 300)
        self._facts = []
        self._keyed = {}
        self.rect(0, 0, self.width, self.height, WHITE)
        if heading:
            self.text(12, 17, heading, 14, BRAND, "start", bold=True)
        if note:
            self.text(440, 290, note, SMALL, MUTED, "end")

    def fact(self, value, label, part=None, axis=None, measure=None, along=None, adds=False):
        """Records a value that the picture shows for a label: written on it, or read off an axis
        that runs over the range given. The label and the part may be a Swatch, which the key
        names, or a function that gives the name once it is drawn. Values of one measure, such as
        the values of one axis or one row of a table, may be taken from each other; a label that
        is a place along an axis gives that axis's range. Values that add up to a whole, as the two
        sides of a population pyramid do, say so."""
        self._facts.append((value, label, part, measure, axis, along, adds))

    def facts(self, axes=False):
        """The recorded values, each as a value, a label, a part and perhaps a measure, written as
        the picture writes them, and with the ranges of the axes that it is read off if asked;
        those whose label the picture never names are left out."""

        def named(name):
            name = name() if callable(name) else name
            name = self._keyed.get(name.colour) if isinstance(name, Swatch) else name
            return "" if name is None else str(name).replace("\n", " ")

        found = []
        for value, label, part, measure, axis, along, adds in self._facts:
            if label := named(label):
                found.append(dict(value=str(value), label=label, part=named(part)))
                if measure := named(measure):
                    found[-1]["measure"] = measure
                if adds:
                    found[-1]["adds"] = True
                if axes:
                    found[-1].update(axis=axis, along=along)
        return found

    def tag(self, x, y, letter, target=None):
        """A lettered disc for a question to refer to, with a leader to what it marks."""
        if target:
            self._leader((x, y), target)
        self.circle(x, y, 10, BRAND, WHITE, stroke_width=1.5)
        self.text(x, y, letter, 13, WHITE, bold=True)

    def callout(self, x, y, text, leader, anchor="middle"):
        self._leader(*as_points(leader))
        self.text(x, y, text, anchor=anchor)

    def _leader(self, start, target):
        self.line([start, target], INK, 1.1)
        self.circle(*target, 2.2, INK, WHITE, stroke_width=0.8)

    def key(self, x, y, entries, across=0, down=17):
        """Colour swatches with their meanings, in a column or, given a pitch across, in a row."""
        for i, (label, colour) in enumerate(entries):
            self._keyed[colour] = label
            left, middle = (x + i * across, y) if across else (x, y + i * down)
            self.rect(left, middle - 6, 12, 12, colour, MUTED, rx=2, stroke_width=0.5)
            self.text(left + 17, middle, label, SMALL, anchor="start")

    def north_arrow(self, x, y):
        self.text(x, y, "N", bold=True)
        self.shape([(x, y + 8), (x + 6, y + 28), (x, y + 23), (x - 6, y + 28)], INK)

    def scale_bar(self, x, y, pitch, labels):
        for i in range(len(labels) - 1):
            self.rect(x + i * pitch, y, pitch, 4, WHITE if i % 2 else INK, INK, stroke_width=0.8)
        for i, label in enumerate(labels):
            self.text(x + i * pitch, y + 13, label, SMALL)

    def table(self, top, widths, rows, row_height):
        """The first row is the heading and the first column names each row, whose values belong
        to the heading of their column."""
        left = (self.width - sum(widths)) / 2
        for row in rows[1:]:
            for heading, cell in zip(rows[0][1:], row[1:]):
                self.fact(cell, heading, row[0], measure=row[0])
        for r, row in enumerate(rows):
            y = top + r * row_height
            if r == 0:
                self.rect(left, y, sum(widths), row_height, BRAND, rx=5)
            else:
                self.line([(left, y + row_height), (left + sum(widths), y + row_height)], LINE)
            for c, cell in enumerate(row):
                x = left + (sum(widths[:c]) + widths[c] / 2 if c else 8)
                middle = y + row_height / 2 - cell.count("\n") * TEXT_SIZE * 0.6
                colour, anchor = INK if r else WHITE, "middle" if c else "start"
                self.text(x, middle, cell, TEXT_SIZE, colour, anchor, bold=r == 0)
