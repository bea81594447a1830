"""Which pictures exist, where they go and how the manifest lists them.

The manifest mirrors the game's picture databases: one list per database, each
entry keyed by race and sex (clothes: by sex) exactly as the lookups search them.
"""

import json
from dataclasses import dataclass

import figure
import heads
import interface
import outfits
import palette
import phone
import possessions
import scenes
from svg import document


@dataclass(frozen=True)
class Picture:
    path: str
    width: int
    height: int
    svg: str


SCHEME = "art:"
# A possession on the life stage is drawn about this many pixels tall.
STAGE_PICTURE = 384


def _name(*parts):
    return "_".join(str(part).lower() for part in parts)


class Collector:
    def __init__(self):
        self.pictures = []

    def add(self, path, width, height, content, gradients=None, scale=1):
        """`scale` writes a picture drawn on a small canvas at a larger size, for where it is shown big."""
        svg = document(width, height, content, gradients)
        self.pictures.append(Picture(path, round(width * scale), round(height * scale), svg))
        return SCHEME + path


def _people():
    return [(race, sex) for race in palette.RACES for sex in palette.SEXES]


def _heads(out):
    entries = []
    for race, sex in _people():
        sprites = [{"age": age, "mood": mood,
                    "picture": out.add(f"heads/{_name(race, sex, age, mood)}", heads.SIZE, heads.SIZE,
                                       heads.head(race, sex, age, mood))}
                   for age in palette.AGES for mood in palette.MOODS]
        entries.append({"race": race, "sex": sex, "sprites": sprites})
    return entries


def _bodies(out):
    return [{"race": race, "sex": sex,
             "body": out.add(f"bodies/{_name(race, sex, 'body')}", figure.WIDTH, figure.HEIGHT,
                             figure.body(race, sex)),
             "hand": out.add(f"bodies/{_name(race, sex, 'hand')}", figure.WIDTH, figure.HEIGHT,
                             figure.hands(race))}
            for race, sex in _people()]


def clothes_file(sex, index, premium):
    """Base 0..10 are the catalogue's clothes 01..11, premium 0..1 its premium 1..2."""
    if premium:
        return f"clothes/{_name(sex, 'premium')}{index + 1}"
    if index == -1:
        return f"clothes/{_name(sex, 'none')}"
    return f"clothes/{_name(sex, 'cloth')}{index + 1:02d}"


def _clothes(out):
    entries = []
    for sex in palette.SEXES:
        base, premium = outfits.wardrobe(sex)
        entries.append({
            "sex": sex,
            "base": [{"index": i, "picture": out.add(clothes_file(sex, i, False), figure.WIDTH, figure.HEIGHT, base[i]())}
                     for i in outfits.BASE_INDEXES],
            "premium": [{"index": i, "picture": out.add(clothes_file(sex, i, True), figure.WIDTH, figure.HEIGHT,
                                                        premium[i]())}
                        for i in outfits.PREMIUM_INDEXES],
        })
    return entries


def _mobile(out):
    entries = []
    for race, sex in _people():
        who = _name(race, sex)
        entries.append({
            "race": race, "sex": sex,
            "hand": out.add(f"phone/{who}_hand", phone.HAND_WIDTH, phone.HAND_HEIGHT, *phone.hand(race)),
            "player": out.add(f"phone/{who}_player", phone.AVATAR, phone.AVATAR, *phone.player(race, sex)),
            "darlings": [out.add(f"phone/{who}_darling{i}", phone.AVATAR, phone.AVATAR, *phone.darling(race, sex, i))
                         for i in range(phone.DARLING_COUNT)],
            "mother": out.add(f"phone/{who}_mother", phone.AVATAR, phone.AVATAR, *phone.mother(race)),
        })
    return entries


def _families(out):
    width, height = scenes.FAMILY_SIZE
    return [{"race": race, "sex": sex,
             "sprites": [{"index": i, "picture": out.add(f"family/{_name(race, sex)}_{i}", width, height,
                                                         *scenes.family(race, sex, i))}
                         for i in range(scenes.FAMILY_COUNT)]}
            for race, sex in _people()]


def _single(out, group, draw):
    width, height = scenes.TROPHY_SIZE
    return [{"race": race, "sex": sex,
             "picture": out.add(f"{group}/{_name(race, sex)}", width, height, *draw(race, sex))}
            for race, sex in _people()]


def _work(out):
    """One picture per career section, listed under the key of every main job of that section."""
    width, height = scenes.WORK_SIZE
    entries = []
    for race, sex in _people():
        sprites = []
        for section, keys in scenes.SECTIONS.items():
            picture = out.add(f"work/{_name(race, sex, section)}", width, height, *scenes.work(race, sex, section))
            sprites += [{"key": key, "section": section, "picture": picture} for key in keys]
        entries.append({"race": race, "sex": sex, "sprites": sprites})
    return entries


def _interface(out):
    def icons(folder, drawings):
        return {name: out.add(f"ui/{folder}/{_name(name)}", interface.ICON, interface.ICON, draw())
                for name, draw in drawings.items()}
    return {
        "logo": out.add("ui/logo", interface.LOGO, interface.LOGO, *interface.logo()),
        "menuBackground": out.add("ui/menu_background", *interface.BACKGROUND, *interface.menu_background()),
        "slotMachine": out.add("ui/slot_machine", *interface.SLOT_MACHINE, interface.slot_machine()),
        "status": icons("status", interface.STATUS_ICONS),
        "tabs": icons("tabs", interface.TAB_ICONS),
    }


# Manifest list -> catalogue item type, and whether premium records have a list of their own.
_POSSESSION_LISTS = {"cars": ("Car", True), "homes": ("Home", True), "foods": ("Food", False),
                     "cats": ("Cat", True), "dogs": ("Dog", True)}


def _possessions(out, catalogue_file):
    """The art controller's pictures of possessions.

    Cars, homes, foods and pets show the pictures of their catalogue records, in
    catalogue order (premium ones in their own lists); clothes and families are the
    character pictures above. What the catalogue has no record for is drawn here.
    """
    possessions = {
        # Shown as big as a home on the life stage.
        "home0": out.add("ui/possessions/no_home", interface.ICON, interface.ICON, interface.no_home(),
                         scale=STAGE_PICTURE / interface.ICON),
        "cup": out.add("ui/possessions/cup", interface.ICON, interface.ICON, interface.cup()),
        "transparent": out.add("ui/possessions/transparent", interface.ICON, interface.ICON, ""),
    }
    for name, colour in interface.SLIDERS.items():
        possessions[name] = out.add(f"ui/sliders/{_name(name.removeprefix('slider'))}", *interface.SLIDER,
                                    *interface.slider(colour))
    if not catalogue_file.exists():
        return possessions
    items = json.loads(catalogue_file.read_text(encoding="utf-8"))
    for name, (item_type, premium_list) in _POSSESSION_LISTS.items():
        records = items.get(item_type, [])
        possessions[name] = [r["picture"] for r in records if not r.get("isPremium", False)]
        if premium_list:
            possessions["premium" + name.capitalize()] = [r["picture"] for r in records if r.get("isPremium", False)]
    parrots = items.get("Parrot", [])
    if parrots:
        possessions["parrot"] = parrots[0]["picture"]
    return possessions


def item_picture_path(record_key):
    """Where a catalogue record's own drawing goes: "Car13" -> "items/car13"."""
    return f"items/{record_key.lower()}"


def _items(out):
    """Catalogue records drawn here, by record key; the records name these pictures."""
    return {key: out.add(item_picture_path(key), possessions.SIZE, possessions.SIZE, content,
                         scale=STAGE_PICTURE / possessions.SIZE)
            for key, content in possessions.pictures().items()}


def build(catalogue_file):
    out = Collector()
    manifest = {
        "pictureNames": "art:<path under assets/art without .png>",
        "figure": {
            "width": figure.WIDTH, "height": figure.HEIGHT,
            "head": {"x": figure.HEAD_X, "y": figure.HEAD_Y, "width": heads.SIZE, "height": heads.SIZE},
            "drawOrder": ["body", "clothes", "hand", "head"],
        },
        "heads": _heads(out),
        "bodies": _bodies(out),
        "clothes": _clothes(out),
        "phone": {"width": phone.HAND_WIDTH, "height": phone.HAND_HEIGHT, "screen": phone.SCREEN,
                  "crack": out.add("phone/crack", phone.SCREEN["width"], phone.SCREEN["height"], *phone.crack())},
        "mobile": _mobile(out),
        "families": _families(out),
        "victory": _single(out, "victory", scenes.victory),
        "bankrupt": _single(out, "bankrupt", scenes.bankrupt),
        "work": _work(out),
        "interface": _interface(out),
        "possessions": _possessions(out, catalogue_file),
        "items": _items(out),
    }
    return out.pictures, manifest



