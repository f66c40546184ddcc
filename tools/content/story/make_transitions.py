#!/usr/bin/env python3
"""Writes the furniture animations the story plays on the map, each a template placed in its piece's region
while it plays and a default clip. Each stands where its piece stands on the map, read from the pieces'
baked templates, so run it after the map is baked.

- The story's one-off transitions: Prefabs/Furniture/<Region>/<Item>/<name>, clips under Animations/Story/.
- The upgrade transition of every version an upgrade can reach:
  Prefabs/Furniture/<Region>/<Item>/<slot>_v<N>_AnimationTransition, clip Animations/Furniture/<slot>_v<N>.
  The old look goes and the new one comes in one of two ways, from a few parameters per piece: upright
  pieces squash and shrink into a dust puff and the new look pops out of it with a little bounce; flat and
  very wide pieces (floors, lawns, walls) cross-fade under a spread of dust. Sparkles twinkle over the new
  look at the end; a few pieces that give light switch the camera's bloom on, and the biggest moment of
  each area ends with Zado's cheer.

    tools/content/story/make_transitions.py [REPO_ROOT]
"""
import json
import os
import random
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../.."))
RES = os.path.join(ROOT, "resources")
MAP_LAYER = 8
ORDER_OVERHEAD = 100
TRANSITION_SUFFIX = "_AnimationTransition"

# A sprite's rectangle around its pivot is reckoned as the map's baker reckons it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "home"))
from home_baker import sprite_rect  # noqa: E402

# Pieces that give light: their upgrade switches the camera's bloom on.
BLOOM = {"bakery_lights", "garden_windows", "bedroom_readingcorner2"}
# The biggest moment of each area: Zado cheers before the story goes on.
CHEER = {"garden_sheephouse", "bakery_counter1", "bedroom_bed"}
# Wider than this (in map units) a piece cross-fades instead of popping.
WIDE = 5.0
DUST = [1, 0.96, 0.88]
GOLD = [1, 0.88, 0.42]


def track(path, kind, field, keys, interpolation="Smooth"):
    return {"path": path, "type": kind, "field": field, "interpolation": interpolation, "keys": keys}


def r(v):
    return round(v, 3)


def write(path, data, compact=False):
    full = os.path.join(RES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        if compact:
            # Over a hundred of these: one object a line keeps them small and still readable.
            f.write(json.dumps({k: v for k, v in data.items() if k != "children"}, separators=(",", ":"))[:-1])
            f.write(',"children":[\n')
            f.write(",\n".join(json.dumps(c, separators=(",", ":")) for c in data["children"]))
            f.write("]}\n")
        else:
            json.dump(data, f, indent=1)
            f.write("\n")


def version_pieces(region, item, slot, version):
    """Each sprite part of one version as the baker wrote it: (position, renderer fields, depth line, rect)."""
    with open(os.path.join(RES, "Prefabs", "Furniture", region, item, f"{slot}_v{version}.json")) as f:
        template = json.load(f)
    out = []
    for child in template["children"]:
        renderer = next((c for c in child["components"] if c["type"] == "SpriteRenderer"), None)
        if not renderer:
            continue
        depth = next((c for c in child["components"] if c["type"] == "SortingDepthLine"), None)
        out.append((child["position"], dict(renderer["fields"]), depth, sprite_rect(RES, renderer["fields"]["sprite"])))
    return out


def part_object(name, position, fields, depth, scale=None):
    o = {"name": name, "position": position, "layer": MAP_LAYER}
    if scale is not None:
        o["scale"] = [scale, scale, 1]
    o["components"] = [{"type": "SpriteRenderer", "fields": fields}] + ([depth] if depth else [])
    return o


def effect_object(name, position, scale, inner, sprite, color, order):
    """An effect placed and sized by the template; the shared clip animates its inner picture in its units."""
    return {"name": name, "position": [r(position[0]), r(position[1]), 0], "scale": [r(scale), r(scale), 1],
            "components": [], "children": [{"name": inner, "scale": [0.01, 0.01, 1], "layer": MAP_LAYER, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": sprite, "color": color + [0], "sortingOrder": order}}]}]}


def bounds(pieces):
    xs0, ys0, xs1, ys1 = zip(*[(p[0] + q[0], p[1] + q[1], p[0] + q[2], p[1] + q[3]) for p, _, _, q in pieces])
    return min(xs0), min(ys0), max(xs1), max(ys1)


def upgrade_clip(flat, olds, news, puffs, sparkles):
    """The clip every transition of one shape shares: only the number of parts and effects tells them apart."""
    tracks = []

    def keys(path, kind, field, values, interpolation="Smooth"):
        tracks.append(track(path, kind, field, [[r(t), r(v)] for t, v in values], interpolation))

    def scale(path, values):
        keys(path, "Transform", "localScale.x", [(t, x) for t, x, _ in values])
        keys(path, "Transform", "localScale.y", [(t, y) for t, _, y in values])

    if flat:
        length = 1.8
        for i in range(olds):
            keys(f"Old{i}", "SpriteRenderer", "color.a", [(0, 1), (0.35, 1), (1.1, 0)], "Linear")
        for i in range(news):
            keys(f"New{i}", "SpriteRenderer", "color.a", [(0, 0), (0.2, 0), (0.8, 1)], "Linear")
    else:
        length = 1.7
        for i in range(olds):
            scale(f"Old{i}", [(0, 1, 1), (0.1, 1.08, 0.9), (0.38, 0.05, 0.05)])
            keys(f"Old{i}", "SpriteRenderer", "color.a", [(0, 1), (0.26, 1), (0.38, 0)], "Linear")
        for i in range(news):
            scale(f"New{i}", [(0, 0.05, 0.05), (0.44, 0.05, 0.05), (0.72, 1.14, 1.2), (0.88, 0.94, 0.92),
                              (1.02, 1.03, 1.04), (1.14, 1, 1)])
            keys(f"New{i}", "SpriteRenderer", "color.a", [(0, 0), (0.44, 0), (0.52, 1)], "Linear")
    for j in range(puffs):
        path, start = f"Puff{j}/Dust", 0.16 + 0.06 * (j % 3)
        scale(path, [(0, 0.3, 0.3), (start, 0.3, 0.3), (start + 0.35, 1, 1), (start + 1.0, 1.25, 1.25)])
        keys(path, "Transform", "localPosition.y", [(0, 0), (start, 0), (start + 1.0, 0.35)])
        keys(path, "Transform", "localRotation", [(0, 0), (start + 1.0, (25 + 5 * (j % 4)) * (1 if j % 2 else -1))])
        keys(path, "SpriteRenderer", "color.a", [(0, 0), (start, 0), (start + 0.12, 0.95), (start + 0.5, 0.75),
                                                 (start + 1.0, 0)], "Linear")
    for k in range(sparkles):
        path, start = f"Sparkle{k}/Shine", 0.7 + 0.11 * k
        scale(path, [(0, 0.01, 0.01), (start, 0.01, 0.01), (start + 0.18, 1, 1), (start + 0.45, 0.01, 0.01)])
        keys(path, "Transform", "localRotation", [(0, 0), (start, 0), (start + 0.45, 90 if k % 2 == 0 else 45)])
        keys(path, "SpriteRenderer", "color.a", [(0, 0), (start, 0), (start + 0.1, 1), (start + 0.45, 0)], "Linear")
    style = "Fade" if flat else "Pop"
    return f"Animations/Furniture/Upgrade{style}_{olds}_{news}", {"length": length, "wrapMode": "Once", "tracks": tracks}


def upgrade_transition(slot, version):
    """The upgrade transition of one version: the first look goes and this one comes, dust and sparkles."""
    region, item = (part[:1].upper() + part[1:] for part in slot.split("_", 1))
    old = version_pieces(region, item, slot, 0)
    new = version_pieces(region, item, slot, version)
    name = f"{slot}_v{version}{TRANSITION_SUFFIX}"
    rng = random.Random(name)
    x0, y0, x1, y1 = bounds(old + new)
    flat = bool(old and old[0][1]["sortingOrder"] < 0) or x1 - x0 > WIDE
    children = []
    if flat:
        # The old look stays on top while it fades, the new one shows through it.
        for i, (pos, fields, depth, _) in enumerate(old):
            children.append(part_object(f"Old{i}", pos, dict(fields, sortingOrder=fields["sortingOrder"] + 1), depth))
        for i, (pos, fields, depth, _) in enumerate(new):
            children.append(part_object(f"New{i}", pos, dict(fields, color=[1, 1, 1, 0]), depth))
        spots = [(rng.uniform(x0 + 0.3, x1 - 0.3), rng.uniform(y0 + 0.2, y1 - 0.3), 1.6 * rng.uniform(0.85, 1.15))
                 for _ in range(8)]
    else:
        for i, (pos, fields, depth, _) in enumerate(old):
            children.append(part_object(f"Old{i}", pos, fields, depth))
        for i, (pos, fields, depth, _) in enumerate(new):
            children.append(part_object(f"New{i}", pos, dict(fields, color=[1, 1, 1, 0]), depth, scale=0.05))
        # A row of dust along the foot of each part, the puffs as big as the part is tall.
        spots = []
        for pos, _, _, (a, b, c, d) in new:
            count = 3 if len(new) == 1 else 2
            size = min(2.2, max(0.9, (d - b) * 0.9))
            for j in range(count):
                spots.append((pos[0] + a + (c - a) * (j + 0.5) / count + rng.uniform(-0.1, 0.1),
                              pos[1] + b + (d - b) * rng.uniform(0.1, 0.35), size * rng.uniform(0.85, 1.15)))
    for j, (px, py, size) in enumerate(spots):
        children.append(effect_object(f"Puff{j}", (px, py), size, "Dust", "Sprites/Particles/particle_smoke", DUST,
                                      ORDER_OVERHEAD + 10))
    # Sparkles over the new look as the dust clears.
    nx0, ny0, nx1, ny1 = bounds(new) if new else (x0, y0, x1, y1)
    sparkles = 7 if flat else 5
    for k in range(sparkles):
        star = k % 2 == 0
        size = rng.uniform(0.45, 0.7) if star else rng.uniform(0.7, 1.0)
        spot = (rng.uniform(nx0 + 0.1, nx1 - 0.1), rng.uniform(ny0 + (ny1 - ny0) * 0.3, ny1 + 0.15))
        children.append(effect_object(f"Sparkle{k}", spot, size, "Shine", "Sprites/Particles/particle_" +
                                      ("star" if star else "spark"), GOLD if star else [1, 1, 1], ORDER_OVERHEAD + 12))
    clip, animation = upgrade_clip(flat, len(old), len(new), len(spots), sparkles)
    template = {"name": name, "components": [
        {"type": "Animation", "fields": {"clip": clip, "playAutomatically": False}},
        {"type": "FurnitureTransition", "fields": {"animation": {"ref": name}, "withBloom": slot in BLOOM,
                                                   "playCharacterAnimationAfterFinish": slot in CHEER}}],
        "children": children}
    return os.path.join("Prefabs", "Furniture", region, item, name), template, clip, animation


def upgrade_transitions():
    """One for each version that some version's upgrade leads to."""
    out = []
    data = os.path.join(RES, "Prefabs", "Furniture", "Data")
    for file in sorted(os.listdir(data)):
        with open(os.path.join(data, file)) as f:
            versions = json.load(f)["furnitureVersions"]
        slot = file[:-len(".json")]
        for v in sorted({n for entry in versions for n in entry["nextVersions"]}):
            out.append(upgrade_transition(slot, v))
    return out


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
    name, template, clip, animation = mailbox_letter()
    region, item = (part.capitalize() for part in name.split("_")[:2])
    made = [(os.path.join("Prefabs", "Furniture", region, item, name), template, clip, animation)]
    made += upgrade_transitions()
    clips = {}
    for path, template, clip, animation in made:
        write(path, template, compact=path.endswith(TRANSITION_SUFFIX))
        clips[clip] = animation
    for clip, animation in clips.items():
        write(clip, animation)
    print(f"{len(made)} transitions, {len(clips)} clips")


if __name__ == "__main__":
    main()
