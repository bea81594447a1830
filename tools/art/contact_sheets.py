#!/usr/bin/env python3
"""Puts the generated pictures side by side, one sheet per group, to judge them together.

    python3 tools/art/contact_sheets.py OUTPUT_DIR

Needs ImageMagick's montage. Characters are shown dressed: each outfit is stacked
on a body with hands and a head the way the game draws them.
"""

import json
import pathlib
import subprocess
import sys
import tempfile

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
ART = REPOSITORY / "assets" / "art"


def _file(picture):
    return str(ART / (picture[len("art:"):] + ".png"))


def _sheet(files, target, tile, geometry, background="#e4e8f2"):
    subprocess.run(["montage", *files, "-tile", tile, "-geometry", geometry, "-background", background, str(target)],
                   check=True)


def _dressed(manifest, scratch):
    """Every outfit of each sex worn by a character of each race."""
    figure = manifest["figure"]
    head = figure["head"]
    files = []
    for body in manifest["bodies"]:
        clothes = next(c for c in manifest["clothes"] if c["sex"] == body["sex"])
        head_picture = next(h for h in manifest["heads"] if h["race"] == body["race"] and h["sex"] == body["sex"])
        face = _file(next(s for s in head_picture["sprites"] if s["age"] == "Young" and s["mood"] == "Default")["picture"])
        for outfit in clothes["base"] + clothes["premium"]:
            target = scratch / f"{len(files):03d}.png"
            subprocess.run(["convert", _file(body["body"]), _file(outfit["picture"]), "-composite",
                            _file(body["hand"]), "-composite", face, "-geometry", f"+{head['x']}+{head['y']}",
                            "-composite", str(target)], check=True)
            files.append(str(target))
    return files


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    manifest = json.loads((REPOSITORY / "assets" / "data" / "art.json").read_text(encoding="utf-8"))
    heads = [_file(s["picture"]) for entry in manifest["heads"] for s in entry["sprites"]]
    _sheet(heads, out / "heads.png", "18x", "96x96+2+2")
    with tempfile.TemporaryDirectory() as scratch:
        _sheet(_dressed(manifest, pathlib.Path(scratch)), out / "clothes.png", "14x", "96x192+2+2")
    phone = [_file(p) for entry in manifest["mobile"] for p in [entry["player"], *entry["darlings"], entry["mother"]]]
    _sheet(phone, out / "avatars.png", "7x", "96x96+2+2")
    _sheet([_file(entry["hand"]) for entry in manifest["mobile"]], out / "phone_hands.png", "6x", "180x320+2+2", "#f4c6c6")
    families = [_file(s["picture"]) for entry in manifest["families"] for s in entry["sprites"]]
    _sheet(families, out / "families.png", "5x", "256x192+2+2")
    trophies = [_file(e["picture"]) for group in ("victory", "bankrupt") for e in manifest[group]]
    _sheet(trophies, out / "victory_bankrupt.png", "6x", "192x192+2+2")
    work = [_file(p) for entry in manifest["work"] for p in dict.fromkeys(s["picture"] for s in entry["sprites"])]
    _sheet(work, out / "work.png", "7x", "256x192+2+2")
    ui = manifest["interface"]
    icons = [_file(p) for p in [*ui["status"].values(), *ui["tabs"].values(), ui["logo"]]]
    _sheet(icons, out / "interface.png", "12x", "96x96+4+4")
    print(f"contact sheets in {out}")


if __name__ == "__main__":
    main()
