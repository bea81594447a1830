#!/usr/bin/env python3
"""Draws every character and interface picture of the game and writes its manifest.

    python3 tools/art/generate.py [--assets DIR]

Pictures are written as SVG to a scratch folder and turned into PNG with
rsvg-convert under DIR/art (default: the repository's assets). The manifest
DIR/data/art.json lists, database by database, the entries the game's picture
lookups read, each picture named "art:<path under art without .png>"; its list of
possessions repeats the pictures of the catalogue (DIR/data/catalogue/items.json),
so run it again when those change. The output only depends on this code and that
file, so running it twice gives the same files.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]


def render(pictures, art_dir):
    """Writes each picture's PNG, removing PNGs left from pictures that no longer exist."""
    with tempfile.TemporaryDirectory() as scratch:
        def convert(picture):
            target = art_dir / f"{picture.path}.png"
            target.parent.mkdir(parents=True, exist_ok=True)
            source = pathlib.Path(scratch) / (picture.path.replace("/", "__") + ".svg")
            source.write_text(picture.svg, encoding="utf-8")
            subprocess.run(["rsvg-convert", "-w", str(picture.width), "-h", str(picture.height),
                            "-o", str(target), str(source)], check=True)

        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            list(pool.map(convert, pictures))

    wanted = {art_dir / f"{picture.path}.png" for picture in pictures}
    for existing in art_dir.rglob("*.png"):
        if existing not in wanted:
            existing.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=pathlib.Path, default=REPOSITORY / "assets")
    options = parser.parse_args()
    if shutil.which("rsvg-convert") is None:
        sys.exit("rsvg-convert is missing: install librsvg2-bin")

    pictures, manifest = catalogue.build(options.assets / "data" / "catalogue" / "items.json")
    art_dir = options.assets / "art"
    render(pictures, art_dir)
    manifest_path = options.assets / "data" / "art.json"
    manifest_path.parent.mkdir(parents=True, exist_ok=True)
    manifest_path.write_text(json.dumps(manifest, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"{len(pictures)} pictures in {art_dir}, manifest {manifest_path}")


if __name__ == "__main__":
    main()
