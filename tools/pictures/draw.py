#!/usr/bin/env python3
"""Redraws the pictures in ui/pictures: all of them, or those named (such as doit/UKPL5).

What each do-it picture shows, its values and their labels, goes into the bank's data beside it,
under the name by which the bank's records refer to the picture.
"""

import argparse
import json
from pathlib import Path

import banners
import branding
import climate
import economy
import ecosystems
import landscapes
import resources
import tectonics
import upland
import urban
import weather

MODULES = (
    banners,
    branding,
    climate,
    economy,
    ecosystems,
    landscapes,
    resources,
    tectonics,
    upland,
    urban,
    weather,
)
ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "ui" / "pictures"
FACTS = ROOT / "bank" / "data" / "picturefacts.json"
DOIT = "doit/"


def all_pictures():
    return {name: draw for module in MODULES for name, draw in module.PICTURES.items()}


def facts_text(facts):
    """The facts as the data file holds them: a picture a key, in order, and a value a line."""
    pictures = [
        f"  {json.dumps(name)}: [\n"
        + ",\n".join(f"    {json.dumps(fact, ensure_ascii=False)}" for fact in found)
        + "\n  ]"
        for name, found in sorted(facts.items())
        if found
    ]
    return "{\n" + ",\n".join(pictures) + "\n}\n"


def main():
    pictures = all_pictures()
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="name")
    names = parser.parse_args().names or list(pictures)
    if unknown := [name for name in names if name not in pictures]:
        parser.error(f"no such picture: {', '.join(unknown)}")
    facts = json.loads(FACTS.read_text(encoding="utf-8")) if FACTS.exists() else {}
    for name in names:
        path = FOLDER / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        figure = pictures[name]()
        path.write_text(figure.svg(), encoding="utf-8")
        if name.startswith(DOIT):
            facts[name.removeprefix(DOIT)] = figure.facts()
    FACTS.write_text(facts_text(facts), encoding="utf-8")


if __name__ == "__main__":
    main()
