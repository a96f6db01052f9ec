#!/usr/bin/env python3
"""Redraws the pictures in ui/pictures: all of them, or those named (such as doit/UKPL5)."""

import argparse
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
FOLDER = Path(__file__).resolve().parents[2] / "ui" / "pictures"


def main():
    pictures = {name: draw for module in MODULES for name, draw in module.PICTURES.items()}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="name")
    names = parser.parse_args().names or list(pictures)
    if unknown := [name for name in names if name not in pictures]:
        parser.error(f"no such picture: {', '.join(unknown)}")
    for name in names:
        path = FOLDER / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(pictures[name]().svg(), encoding="utf-8")


if __name__ == "__main__":
    main()
