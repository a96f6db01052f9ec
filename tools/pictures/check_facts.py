#!/usr/bin/env python3
"""Checks what the do-it pictures say they show: the bank's data holds what they draw now, each
value is written on its picture or lies within the range of the axis that it is read off, and the
words of its label and part are written on the picture, or its label is a place within
the range of the axis along which it lies.
"""

import json
import re
import sys
from html import unescape

import draw


def texts(svg):
    """The picture's texts, with its minus signs as hyphens."""
    found = re.findall(r"<text[^>]*>([^<]*)</text>", svg)
    return [unescape(text).replace("−", "-") for text in found]


def is_written(value, written):
    whole = re.compile(rf"(?<![\d.]){re.escape(value)}(?![\d.])")
    return any(whole.search(text) for text in written)


def lies_on(value, axis):
    number = re.match(r"-?[\d ]+(\.\d+)?", value)
    low, high = sorted(axis)
    return number is not None and low <= float(number.group().replace(" ", "")) <= high


def faults(name, figure):
    svg = figure.svg()
    written = texts(svg)
    words = {word.strip(":,;") for text in written for word in text.split()}
    for fact in figure.facts(axes=True):
        axis, along = fact.pop("axis"), fact.pop("along")
        if not is_written(fact["value"], written) and not (axis and lies_on(fact["value"], axis)):
            yield f"{name}: {fact} is neither written nor on an axis"
        if along and not lies_on(fact["label"].replace(":", "."), along):
            yield f"{name}: the label of {fact} is no place along its axis"
        for role in ("label", "part"):
            if not along or role != "label":
                if not set(fact[role].split()) <= words:
                    yield f"{name}: the {role} of {fact} is not written on the picture"


def main():
    stored = json.loads(draw.FACTS.read_text(encoding="utf-8"))
    found = {}
    problems = []
    for name, drawing in draw.all_pictures().items():
        if name.startswith(draw.DOIT):
            figure = drawing()
            found[name.removeprefix(draw.DOIT)] = figure.facts()
            problems += faults(name, figure)
    if draw.facts_text(found) != draw.facts_text(stored):
        problems.append(f"{draw.FACTS.name} is not what the pictures draw: run draw.py")
    print("\n".join(problems) or f"{sum(map(len, found.values()))} facts hold")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
