#!/usr/bin/env python3
"""Writes the story's one-off furniture animations: for each, a template under
Prefabs/Furniture/<Region>/<Item>/<name> (placed in the furniture's region while it plays) and its default
clip under Animations/Story/. Each stands where its piece of furniture stands on the map, read from the
piece's baked template, so run it after the map is baked.

    tools/content/story/make_transitions.py [REPO_ROOT]
"""
import json
import os
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../.."))
RES = os.path.join(ROOT, "resources")
MAP_LAYER = 8
ORDER_OVERHEAD = 100


def track(path, kind, field, keys, interpolation="Smooth"):
    return {"path": path, "type": kind, "field": field, "interpolation": interpolation, "keys": keys}


def piece_look(region, item, slot, version):
    """The position and sprite of one version of a piece, as the map's baker wrote them."""
    with open(os.path.join(RES, "Prefabs", "Furniture", region, item, f"{slot}_v{version}.json")) as f:
        template = json.load(f)
    child = template["children"][0]
    renderer = next(c for c in child["components"] if c["type"] == "SpriteRenderer")
    depth = next((c for c in child["components"] if c["type"] == "SortingDepthLine"), None)
    return child["position"], renderer["fields"]["sprite"], depth


def mailbox_letter():
    """The old mailbox shakes and a letter rises out of it, hangs a moment and fades."""
    name, clip = "garden_mailbox_letter", "Animations/Story/MailboxLetter"
    position, sprite, depth = piece_look("Garden", "Mailbox", "garden_mailbox", 0)
    x, y, z = position
    mailbox = {"name": "Mailbox", "position": [x, y, z], "layer": MAP_LAYER,
               "components": [{"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": 0}}]
               + ([depth] if depth else [])}
    letter = {"name": "Letter", "position": [x + 0.14, y + 0.7, z], "scale": [0.1, 0.1, 1], "layer": MAP_LAYER,
              "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Story/TaskIcons/Letter",
                                                                   "color": [1, 1, 1, 0], "sortingOrder": ORDER_OVERHEAD}}]}
    template = {"name": name, "components": [{"type": "Animation", "fields": {"clip": clip, "playAutomatically": False}}],
                "children": [mailbox, letter]}
    length = 1.8
    animation = {"length": length, "wrapMode": "Once", "tracks": [
        track("Mailbox", "Transform", "localScale.y", [[0, 1], [0.12, 0.88], [0.26, 1.08], [0.4, 0.96], [0.52, 1]]),
        track("Mailbox", "Transform", "localScale.x", [[0, 1], [0.12, 1.08], [0.26, 0.95], [0.4, 1.02], [0.52, 1]]),
        track("Letter", "Transform", "localPosition.y", [[0, y + 0.7], [0.2, y + 0.7], [0.75, y + 1.45], [length, y + 1.6]]),
        track("Letter", "Transform", "localScale.x", [[0, 0.1], [0.2, 0.1], [0.6, 0.28], [length, 0.28]]),
        track("Letter", "Transform", "localScale.y", [[0, 0.1], [0.2, 0.1], [0.6, 0.28], [length, 0.28]]),
        track("Letter", "SpriteRenderer", "color.a", [[0, 0], [0.2, 0], [0.4, 1], [1.3, 1], [length, 0]], "Linear"),
    ]}
    return name, template, clip, animation


def main():
    for name, template, clip, animation in [mailbox_letter()]:
        region, item = (part.capitalize() for part in name.split("_")[:2])
        folder = os.path.join(RES, "Prefabs", "Furniture", region, item)
        os.makedirs(os.path.dirname(os.path.join(RES, clip)), exist_ok=True)
        with open(os.path.join(folder, name + ".json"), "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")
        with open(os.path.join(RES, clip + ".json"), "w") as f:
            json.dump(animation, f, indent=1)
            f.write("\n")
        print(f"{name}: {animation['length']} s")


if __name__ == "__main__":
    main()
