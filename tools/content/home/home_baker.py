#!/usr/bin/env python3
"""Bakes the home map's resources from the art kit's table (Sprites/Home/HomeMap.json).

Writes, under the resources folder:
  Prefabs/Furniture/Data/<slot>                     the slot's version data
  Prefabs/Furniture/<Region>/<Item>/<slot>_v<N>     one template per version: the pieces' sprites, their
                                                    click colliders and depth lines
  IdleSpeechJSON/FurnitureComments/<room>/<slot>    what characters say about a piece, before and after
  IdleSpeechJSON/missing_text
  Prefabs/Areas/<Area>                              the covers of the locked areas
  Prefabs/Map/FurnitureOptionButton, FloatingMessage
  Prefabs/Popups/PopupTaskUpgradeFurniture
  Animations/Map/*                                  the HUD's bar clips and the message's fade
  Scenes/SceneMap                                   the map scene: scenery, lamps, window glows, managers,
                                                    camera with its bounds and overlay, HUD

    tools/content/home/home_baker.py [--resources DIR]

Deterministic: the same table gives byte-identical files.
"""

import argparse
import json
import math
import os
import struct
import sys

ASPECT = 1366 / 768
CLICKER_LAYER = 8  # FurnitureClicker::kLayer

# Sorting: ground pieces under everything by their order, sorted pieces by their depth line (the engine
# draws larger z first), overhead pieces above them, the time-of-day overlay above all.
ORDER_GROUND = -100
ORDER_SORTED = 0
ORDER_OVERHEAD = 100
ORDER_LAMPS = 200
ORDER_OVERLAY = 1000
BLOOM_SPRITE = "Sprites/Particles/particle_glow"
BLOOM_SIZE = 0.64  # the glow's 64 pixels at 100 a unit

ITEM_WORDS = {
    "pathway": "path", "cafedoor": "café door", "mess": "mess", "mailbox": "mailbox", "tende": "awning",
    "windows": "windows", "planks": "planks", "fence": "fence", "weeds": "flower beds",
    "terracefloor": "terrace floor", "tables": "tables", "chairs": "chairs", "cozychairs": "cosy chairs",
    "lawn": "lawn", "flowers": "flowers", "bell": "bell", "gate": "gate", "sheephouse": "dog house",
    "rails": "rails", "floor": "floor", "walls": "walls", "shelves": "shelves",
    "oldfurniture": "old furniture", "counter1": "counter", "counter2": "side counter",
    "newchairs": "chairs", "lights": "lights", "coffeemachine": "coffee machine",
    "windowseatleft": "window seat", "windowseatright": "window seat", "makeshiftbed": "makeshift bed",
    "stairs": "steps", "wallpapers": "wallpaper", "desk": "desk", "chair": "chair",
    "workingstation": "work table", "wardrobe": "wardrobe", "paravan": "screen", "mirror": "mirror",
    "readingcorner1": "reading corner", "readingcorner2": "reading lamp", "bed": "bed",
}


def cap(s):
    return s[:1].upper() + s[1:]


def parts(name):
    region, item = name.split("_", 1)
    return region, item


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def sprite_rect(res, sprite):
    """The sprite's rectangle in its own units, around its pivot: (x0, y0, x1, y1)."""
    w, h = png_size(os.path.join(res, sprite + ".png"))
    meta = {}
    side = os.path.join(res, sprite + ".sprite.json")
    if os.path.exists(side):
        with open(side) as f:
            meta = json.load(f)
    ppu = meta.get("pixelsPerUnit", 100.0)
    px, py = meta.get("pivot", [0.5, 0.5])
    w, h = w / ppu, h / ppu
    return (-px * w, -py * h, (1 - px) * w, (1 - py) * h)


def r(v):
    return round(v, 4)


def write(res, path, data):
    full = os.path.join(res, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def obj(name, components=(), children=(), **extra):
    o = {"name": name}
    o.update(extra)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def ref(path):
    return {"ref": path}


# ---- world pieces ---------------------------------------------------------------------------------------

def renderer_fields(piece):
    layer = piece.get("layer", "sorted")
    order = piece.get("order", 0)
    if layer == "ground":
        so = ORDER_GROUND + order
    elif layer == "overhead":
        so = ORDER_OVERHEAD + order
    else:
        so = ORDER_SORTED
    return {"sprite": piece["sprite"], "sortingOrder": so}


def depth_line(piece):
    return [[r(p[0]), r(p[1])] for p in piece.get("depthLine", [])]


REACTIONS = {"bed": ("FurnitureBedBehaviour", "awake", "sleeping"),
             "door": ("FurnitureDoorBehaviour", "closed", "opened")}


def piece_object(res, name, piece, clicker, path=None):
    comps = [comp("SpriteRenderer", **renderer_fields(piece))]
    children = []
    reaction = piece.get("reaction")
    if reaction:
        # A piece that reacts to characters: its second picture over the first (a hair nearer), the
        # trigger area, and the cross-fade between the two.
        behaviour, first, second = REACTIONS[reaction["kind"]]
        path = path or name
        second_fields = renderer_fields(piece)
        second_fields["sprite"] = reaction["sprite"]
        children.append(obj("Reaction", [comp("SpriteRenderer", **second_fields)], position=[0, 0, -0.001]))
        comps.append(comp("PolygonCollider2D", isTrigger=True,
                          points=[[r(x), r(y)] for x, y in reaction["trigger"]]))
        comps.append(comp(behaviour, **{first: ref(path), second: ref(path + "/Reaction")}))
    if piece.get("layer", "sorted") == "sorted" and piece.get("depthLine"):
        comps.append(comp("SortingDepthLine", points=depth_line(piece)))
    extra = {"position": [r(piece["position"][0]), r(piece["position"][1]), 0]}
    if clicker:
        x0, y0, x1, y1 = sprite_rect(res, piece["sprite"])
        # The click collider is the picture's box drawn in a little, so a finger on a neighbour's edge
        # does not pick this piece.
        ix, iy = (x1 - x0) * 0.06, (y1 - y0) * 0.06
        pts = [[r(x0 + ix), r(y0 + iy)], [r(x1 - ix), r(y0 + iy)], [r(x1 - ix), r(y1 - iy)], [r(x0 + ix), r(y1 - iy)]]
        comps.append(comp("FurnitureClicker", points=pts))
        extra["layer"] = CLICKER_LAYER
    return obj(name, comps, children or None, **extra)


def inside(pt, poly):
    x, y = pt
    hit = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % len(poly)]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def edge_distance(pt, poly):
    best = float("inf")
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % len(poly)]
        dx, dy = x1 - x0, y1 - y0
        t = 0 if dx == dy == 0 else max(0, min(1, ((pt[0] - x0) * dx + (pt[1] - y0) * dy) / (dx * dx + dy * dy)))
        best = min(best, ((pt[0] - x0 - t * dx) ** 2 + (pt[1] - y0 - t * dy) ** 2) ** 0.5)
    return best


def obstacles(table, slot_name, version):
    """Every outline on the map with this slot at this version and the others at version 0."""
    out = []
    for s in table["scenery"]:
        out += [[[s["position"][0] + x, s["position"][1] + y] for x, y in o] for o in s.get("outlines", [])]
    for slot in table["furniture"]:
        v = version if slot["name"] == slot_name else min(slot["versions"], key=lambda v: v["version"])
        for piece in v["pieces"]:
            px, py = piece["position"]
            out += [[[px + x, py + y] for x, y in o] for o in piece.get("outlines", [])]
    return out


# Where a character stands to use or look at a piece: in front of (below) its front edge, on open ground
# that an agent of this radius reaches.
ACCESS_CLEARANCE = 0.22


def access_point(table, slot_name, version):
    pieces = version["pieces"]
    def front(piece):
        line = piece.get("depthLine") or [[0, 0], [0, 0]]
        return piece["position"][1] + (line[0][1] + line[1][1]) / 2
    piece = min(pieces, key=front)
    line = piece.get("depthLine") or [[0, 0], [0, 0]]
    cx = piece["position"][0] + (line[0][0] + line[1][0]) / 2
    cy = front(piece)
    walk = table["walkable"]
    blocks = obstacles(table, slot_name, version)
    # Straight in front first, then turning towards the sides and round to behind, nearer rings first.
    turns = [0] + [sign * a for a in range(20, 181, 20) for sign in (1, -1)]
    for dist in (0.3, 0.45, 0.6, 0.8, 1.0, 1.25, 1.5, 1.8):
        for turn in turns:
            a = math.radians(-90 + turn)
            pt = (cx + dist * math.cos(a), cy + dist * math.sin(a))
            if (inside(pt, walk) and edge_distance(pt, walk) > ACCESS_CLEARANCE
                    and all(not inside(pt, b) and edge_distance(pt, b) > ACCESS_CLEARANCE for b in blocks)):
                return [r(pt[0]), r(pt[1]), 0]
    raise SystemExit("no open ground near %s version %d for its access point" % (slot_name, version["version"]))


def bake_furniture(res, table):
    for slot in table["furniture"]:
        name = slot["name"]
        region, item = parts(name)
        folder = "Prefabs/Furniture/%s/%s" % (cap(region), cap(item))
        versions = sorted(slot["versions"], key=lambda v: v["version"])
        prefabs = []
        for v in versions:
            path = "%s/%s_v%d" % (folder, name, v["version"])
            prefabs.append(path)
            root = "%s_v%d" % (name, v["version"])
            children = [piece_object(res, "%s_%d" % (name, i), p, True, "%s/%s_%d" % (root, name, i))
                        for i, p in enumerate(v["pieces"])]
            children.append(obj("AccessPoint", position=access_point(table, name, v)))
            fields = {"typeID": name, "Version": v["version"], "canBeCommented": True,
                      "accessPoint": ref(root + "/AccessPoint")}
            if slot.get("alwaysUneditable"):
                fields["alwaysUneditable"] = True
            write(res, path, obj(root, [comp("MapFurniture", **fields)], children,
                                 tag="Furniture"))
        data = {
            "furnitureVersions": [{"version": v["version"], "currentVersions": v["currentVersions"],
                                   "nextVersions": v["nextVersions"]} for v in versions],
            "versionPrefabs": prefabs,
        }
        write(res, "Prefabs/Furniture/Data/" + name, data)
        bake_comments(res, name, item)


def bake_comments(res, name, item):
    word = ITEM_WORDS.get(item, item)
    plural = word.endswith("s") and not word.endswith("ss")
    be = "are" if plural else "is"
    it = "they" if plural else "it"
    old = [
        ["The %s %s falling apart." % (word, be), "Someone should do something about %s." % ("them" if plural else "it")],
        ["Look at the %s... %s must be older than me!" % (word, it.capitalize())],
        ["I'd love to fix up the %s one day." % word],
    ]
    new = [
        ["The new %s %s lovely!" % (word, "look" if plural else "looks")],
        ["I can't stop looking at the %s." % word, "It was worth every star."],
        ["Our guests will love the %s." % word],
    ]
    region = name.split("_")[0]
    room = name  # the room of a slot is its whole name (its first two name parts)
    write(res, "IdleSpeechJSON/FurnitureComments/%s/%s" % (room, name), {"0": old, "1": new})
    del region


# ---- areas ----------------------------------------------------------------------------------------------

def bake_areas(res, table):
    for area, a in table["areas"].items():
        xs = [p[0] for p in a["shape"]]
        ys = [p[1] for p in a["shape"]]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        # The shape is drawn as the white tint sprite (16 px at 100 px per unit) stretched over it.
        shape = obj("Shape", [comp("SpriteRenderer", sprite="Sprites/Home/TimeOfDay/tint",
                                   color=[1, 1, 1, a.get("shapeAlpha", 0.4941176)], sortingOrder=ORDER_OVERHEAD + 50)],
                    position=[r(cx - a["position"][0]), r(cy - a["position"][1]), 0],
                    scale=[r((max(xs) - min(xs)) / 0.16), r((max(ys) - min(ys)) / 0.16), 1])
        cover = obj("Cover", [comp("SpriteRenderer", sprite=a["cover"], sortingOrder=ORDER_OVERHEAD + 60)])
        write(res, "Prefabs/Areas/" + area,
              obj(area, [comp("Area", type=area, areaShapeRenderer=ref("Shape"), fadeTime=1.3)], [shape, cover],
                  position=[r(a["position"][0]), r(a["position"][1]), 0]))


# ---- interface helpers ----------------------------------------------------------------------------------

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(anchor_min), anchorMax=list(anchor_max or anchor_min),
                anchoredPosition=list(pos), sizeDelta=list(size), pivot=list(pivot))


def stretch():
    return rect((0, 0), (1, 1), (0, 0), (0, 0))


def image(sprite, color=(1, 1, 1, 1), raycast=False, sliced=False, **more):
    f = {"color": list(color), "raycastTarget": raycast, "sprite": sprite}
    if sliced:
        f["type"] = "Sliced"
    f.update(more)
    return comp("Image", **f)


def text(value, size=30, color="#ffffff", align="MiddleCenter", bold=True):
    return comp("Text", text=value, fontSize=size, color=color, alignment=align, bold=bold, raycastTarget=False)


def localized(key, size=30, color="#ffffff"):
    return [text(key, size, color), comp("LocalizationElement", localizedKey=key)]


def button(on_click=(), pressed=None, sound=None):
    f = {"interactable": True, "onClick": [{"target": ref(t), "method": m} for t, m in on_click]}
    if pressed:
        f["transition"] = "SpriteSwap"
        f["spriteState"] = {"pressedSprite": pressed[0], "disabledSprite": pressed[1]}
    out = [comp("Button", **f), comp("AudioButton", **({"soundType": sound} if sound else {}))]
    return out


# ---- popup, option button, floating message --------------------------------------------------------------

def bake_ui(res):
    option = obj("FurnitureOptionButton", [
        rect(size=(150, 150)),
        image("Sprites/UI/Home/option_normal", raycast=True, sliced=True),
        *button(),
        comp("FurnitureOptionButton", btn=ref("FurnitureOptionButton"), furnitureOptionImage=ref("Icon"),
             optionBkg=ref("FurnitureOptionButton"), normalBg="Sprites/UI/Home/option_normal",
             selectedBg="Sprites/UI/Home/option_selected"),
    ], [obj("Icon", [rect(size=(116, 116)), image("Sprites/UI/Home/option_normal", preserveAspect=True)])])
    write(res, "Prefabs/Map/FurnitureOptionButton", option)

    message = obj("FloatingMessage", [
        rect(size=(420, 84)),
        comp("CanvasGroup", interactable=False, blocksRaycasts=False),
        comp("Animation", clip="Animations/Map/Fade", playAutomatically=False),
        comp("FloatingMessage", textMesh=ref("Label"), animation=ref("FloatingMessage")),
    ], [
        obj("Panel", [stretch(), image("Sprites/UI/Home/floating_message", sliced=True)]),
        obj("Label", [rect((0, 0), (1, 1), (0, 4), (-40, -16)), text("", 28, "#5a3a22")]),
    ])
    write(res, "Prefabs/Map/FloatingMessage", message)

    popup = obj("PopupTaskUpgradeFurniture", [
        stretch(),
        comp("PopupUpgradeFurniture", hasFader=False, hidesTopHUD=True, hidesBottomHUD=True,
             optionButtonPrefab="Prefabs/Map/FurnitureOptionButton", cancelButton=ref("Root/CancelButton"),
             confirmButton=ref("Root/ConfirmButton"), optionsRoot=ref("Root/Options")),
    ], [obj("Root", [rect((0.5, 0), (0.5, 0), (0, 24), (900, 250), (0.5, 0)), comp("CanvasGroup")], [
        obj("Panel", [stretch(), image("Sprites/UI/panel", raycast=True, sliced=True)]),
        obj("Title", [rect((0.5, 1), (0.5, 1), (0, -34), (700, 50)), *localized("choose_style", 30, "#5a3a22")]),
        obj("Options", [rect((0.5, 0.5), (0.5, 0.5), (-20, -22), (640, 150)),
                        comp("HorizontalLayoutGroup", spacing=24, childAlignment="MiddleCenter",
                             childForceExpandWidth=False, childForceExpandHeight=False,
                             childControlWidth=False, childControlHeight=False)]),
        obj("ConfirmButton", [rect((1, 0.5), (1, 0.5), (-70, 34), (110, 110)),
                              image("Sprites/UI/button_round_green_normal", raycast=True),
                              *button([("PopupTaskUpgradeFurniture", "ConfirmUpgrade")],
                                      ("Sprites/UI/button_round_green_pressed", "Sprites/UI/button_round_green_disabled"))],
            [obj("Icon", [rect(size=(64, 64)), image("Sprites/UI/icon_check")])]),
        obj("CancelButton", [rect((1, 0.5), (1, 0.5), (-70, -80), (90, 90)),
                             image("Sprites/UI/button_round_orange_normal", raycast=True),
                             *button([("PopupTaskUpgradeFurniture", "CancelUpgrade")],
                                     ("Sprites/UI/button_round_orange_pressed", "Sprites/UI/button_round_orange_disabled"),
                                     "ButtonCancelClick")],
            [obj("Icon", [rect(size=(52, 52)), image("Sprites/UI/icon_close")])]),
    ])])
    write(res, "Prefabs/Popups/PopupTaskUpgradeFurniture", popup)


def bake_clips(res):
    def clip(length, tracks):
        return {"length": length, "wrapMode": "Once", "tracks": tracks}

    def track(path, type_, field, keys, interp="Smooth"):
        return {"path": path, "type": type_, "field": field, "interpolation": interp, "keys": keys}

    write(res, "Animations/Map/Fade", clip(3.0, [
        track("", "CanvasGroup", "alpha", [[0, 0], [0.15, 1], [2.4, 1], [3.0, 0]], "Linear"),
        track("", "RectTransform", "anchoredPosition.y", [[0, -10], [0.25, 0], [3.0, 24]])]))
    write(res, "Animations/Map/ShowTopHUD", clip(0.3, [track("TopBar", "RectTransform", "anchoredPosition.y", [[0, 140], [0.3, 0]])]))
    write(res, "Animations/Map/HideTopHUD", clip(0.3, [track("TopBar", "RectTransform", "anchoredPosition.y", [[0, 0], [0.3, 140]])]))
    write(res, "Animations/Map/ShowBottomHUD", clip(0.3, [track("BottomBar", "RectTransform", "anchoredPosition.y", [[0, -220], [0.3, 0]])]))
    write(res, "Animations/Map/HideBottomHUD", clip(0.3, [track("BottomBar", "RectTransform", "anchoredPosition.y", [[0, 0], [0.3, -220]])]))
    write(res, "Animations/Map/ShakeTabletIcon", clip(0.6, [track("BottomBar/TabletButton", "Transform", "localRotation",
                                                                  [[0, 0], [0.1, 12], [0.2, -12], [0.3, 9], [0.4, -6], [0.5, 3], [0.6, 0]])]))


# ---- the scene ------------------------------------------------------------------------------------------

def counter(name, icon, text_ref_name, x, extra_children=(), button_comps=()):
    return obj(name, [rect((0, 1), (0, 1), (x, -48), (200, 64), (0, 0.5)),
                      image("Sprites/UI/Home/hud_counter", raycast=bool(button_comps), sliced=True), *button_comps], [
        obj("Icon", [rect((0, 0.5), (0, 0.5), (6, 0), (72, 72), (0, 0.5)), image(icon, preserveAspect=True)]),
        obj(text_ref_name, [rect((0, 0), (1, 1), (34, 2), (-84, 0)), text("0", 32, "#5a3a22")]),
        *extra_children,
    ])


def round_button(name, x, anchor, art, icon, size=128, children=()):
    return obj(name, [rect(anchor, anchor, (x, 96), (size, size)), image(art, raycast=True), *button()],
               [obj("Icon", [rect(size=(int(size * 0.68), int(size * 0.68))), image(icon, preserveAspect=True)]),
                *children])


def hud():
    top = obj("TopBar", [rect((0, 1), (1, 1), (0, 0), (0, 100), (0.5, 1))], [
        counter("Lives", "Sprites/UI/icon_life", "LivesText", 24, [
            obj("LivesTimerPanel", [rect((0.5, 0), (0.5, 0), (18, -16), (110, 34)),
                                    image("Sprites/UI/Home/hud_counter", sliced=True)],
                [obj("LivesTimer", [stretch(), text("FULL", 22, "#5a3a22")])]),
            obj("MoreLives", [rect((1, 0.5), (1, 0.5), (4, 0), (44, 44)), image("Sprites/UI/Home/badge_plus")], active=False),
        ], button()),
        counter("Coins", "Sprites/UI/icon_coin", "GoldText", 254),
        counter("Stars", "Sprites/UI/icon_star", "StarsText", 484, (), button()),
        obj("SettingsButton", [rect((1, 1), (1, 1), (-64, -50), (88, 88)),
                               image("Sprites/UI/button_round_blue_normal", raycast=True),
                               *button((), ("Sprites/UI/button_round_blue_pressed", "Sprites/UI/button_round_blue_disabled"))],
            [obj("Icon", [rect(size=(54, 54)), image("Sprites/UI/icon_settings")])]),
    ])
    bottom = obj("BottomBar", [rect((0, 0), (1, 0), (0, 0), (0, 200), (0.5, 0))], [
        round_button("TabletButton", 110, (0, 0), "Sprites/UI/Home/button_tablet", "Sprites/UI/Home/icon_tablet", 128, [
            obj("NewTask", [rect((1, 1), (1, 1), (-14, -14), (48, 48)), image("Sprites/UI/Home/badge_new")], active=False)]),
        # Its own canvas, so the cookbook can draw it above the popups (ButtonVisibility).
        obj("PlayButton", [rect((0.5, 0), (0.5, 0), (0, 100), (168, 168)), image("Sprites/UI/Home/button_play", raycast=True),
                           *button(), comp("Canvas"), comp("GraphicRaycaster"),
                           comp("ButtonVisibility", btnCanvas=ref("MapHUD/BottomBar/PlayButton"))], [
            obj("Icon", [rect(pos=(0, 14), size=(96, 96)), image("Sprites/UI/Home/icon_play", preserveAspect=True)]),
            obj("LevelNumber", [rect((0.5, 0), (0.5, 0), (0, 30), (150, 44)), text("1", 34, "#ffffff")]),
        ]),
        round_button("CookbookButton", -250, (1, 0), "Sprites/UI/Home/button_cookbook", "Sprites/UI/Home/icon_cookbook", 128, [
            obj("CookbookIndicator", [rect((1, 1), (1, 1), (-14, -14), (48, 48)), image("Sprites/UI/Home/badge_new")], active=False)]),
        round_button("ShopButton", -100, (1, 0), "Sprites/UI/Home/button_shop", "Sprites/UI/Home/icon_shop", 128),
    ])
    ring = obj("LongPressRing", [rect(size=(96, 96)), image("Sprites/UI/Home/longpress_fill", fillMethod="Radial360",
                                                             fillAmount=0, type="Filled")],
               [obj("Ring", [stretch(), image("Sprites/UI/Home/longpress_ring")])], active=False)
    night = obj("NightOverlay", [stretch(), image("Sprites/Home/TimeOfDay/tint", color=(0.1, 0.12, 0.3, 0.35))], active=False)
    safe = obj("SpeechBubbleSafeArea", [rect((0, 0), (1, 1), (0, 0), (-80, -320))])
    return obj("MapHUD", [
        comp("Canvas", sortingOrder=0),
        comp("CanvasScaler", referenceResolution=[1366, 768], matchWidthOrHeight=0.5),
        comp("GraphicRaycaster"),
        comp("HUDInputController", sceneHUD=ref("MapHUD")),
        comp("Animation", clips=["Animations/Map/ShowTopHUD", "Animations/Map/HideTopHUD", "Animations/Map/ShowBottomHUD",
                                 "Animations/Map/HideBottomHUD", "Animations/Map/ShakeTabletIcon"], playAutomatically=False),
        comp("MapHUD", newTaskIndicator=ref("MapHUD/BottomBar/TabletButton/NewTask"),
             cookbookIndicator=ref("MapHUD/BottomBar/CookbookButton/CookbookIndicator"),
             tabletButton=ref("MapHUD/BottomBar/TabletButton"), playButton=ref("MapHUD/BottomBar/PlayButton"),
             cookbookButton=ref("MapHUD/BottomBar/CookbookButton"), shopButton=ref("MapHUD/BottomBar/ShopButton"),
             settingsButton=ref("MapHUD/TopBar/SettingsButton"), livesButton=ref("MapHUD/TopBar/Lives"),
             Scaler=ref("MapHUD"), livesText=ref("MapHUD/TopBar/Lives/LivesText"),
             goldText=ref("MapHUD/TopBar/Coins/GoldText"), starsText=ref("MapHUD/TopBar/Stars/StarsText"),
             starsHudButton=ref("MapHUD/TopBar/Stars"), livesTimer=ref("MapHUD/TopBar/Lives/LivesTimerPanel/LivesTimer"),
             currentLevelNumber=ref("MapHUD/BottomBar/PlayButton/LevelNumber"), nightOverlay=ref("MapHUD/NightOverlay"),
             speechBubbleSafeArea=ref("MapHUD/SpeechBubbleSafeArea"),
             playButtonVisibility=ref("MapHUD/BottomBar/PlayButton"), topHudAnimation=ref("MapHUD"),
             bottomHudAnimation=ref("MapHUD"), moreLivesIndicator=ref("MapHUD/TopBar/Lives/MoreLives")),
        comp("CheckForClicks", HUD=ref("MapHUD"), messagePrefab="Prefabs/Map/FloatingMessage",
             loadingImage=ref("MapHUD/LongPressRing")),
    ], [night, safe, top, bottom, ring])


# The six characters' templates, colours and name tags, in the order of their type numbers.
CHARACTERS = [("Zado", [1.0, 0.722, 0.29, 1.0]), ("Phillipe", [0.353, 0.659, 0.91, 1.0]),
              ("Sheepie", [0.722, 0.69, 0.659, 1.0]), ("Xavier", [0.541, 0.353, 0.784, 1.0]),
              ("Sarah", [0.361, 0.761, 0.306, 1.0]), ("Veronica", [0.91, 0.353, 0.627, 1.0])]


def navigation():
    return obj("Navigation", [
        comp("NavMeshSurface", collectObjects="Children", agentRadius=0.2, agentHeight=1.2, voxelSize=0.04,
             minRegionArea=0.02),
        comp("NavMeshWalkableArea"),
        comp("GenerateNavMesh2D", surf=ref("Navigation")),
        comp("MapNavigationLayout", walkableArea=ref("Navigation")),
        comp("MapNavMeshController"),
    ])


def characters():
    infos = [{"characterType": i, "characterPrefab": "Prefabs/Characters/" + name, "characterColor": color,
              "characterNameTag": "Sprites/Characters/NameTags/" + name} for i, (name, color) in enumerate(CHARACTERS)]
    return obj("Characters", [comp("CharactersManager", characterInfos=infos, characterPrefab="Prefabs/Characters/Zado")])


def bake_scene(res, table):
    cam = table["camera"]
    tod = table["timeOfDay"]
    cycle = [{"tint": c["tint"], "vignetteValue": c["vignette"]} for c in tod["cycle"]]
    tint_w, tint_h = png_size(os.path.join(res, tod["overlay"] + ".png"))
    vig_w, vig_h = png_size(os.path.join(res, tod["vignette"] + ".png"))
    # The overlay is scaled by the camera's size: at size 1 the view is 2 units high.
    view_w, view_h = 2 * ASPECT * 1.04, 2 * 1.04
    overlay = obj("ViewOverlay", [], [
        obj("Tint", [comp("SpriteRenderer", sprite=tod["overlay"], sortingOrder=ORDER_OVERLAY,
                          material={"shader": "Sprites/Default", "colors": {"_Color": cycle[0]["tint"]},
                                    "floats": {"_mul": cycle[0]["vignetteValue"]}})],
            [obj("Vignette", [comp("SpriteRenderer", sprite=tod["vignette"], color=[1, 1, 1, 0], sortingOrder=ORDER_OVERLAY + 1)],
                 # In the tint's space, which is scaled up to the view.
                 scale=[r(tint_w / vig_w), r(tint_h / vig_h), 1])],
            scale=[r(view_w / (tint_w / 100)), r(view_h / (tint_h / 100)), 1]),
        # The bloom a furniture transition may switch on: a warm glow over the middle of the view, where
        # the camera has brought the piece. Off until asked for.
        obj("Bloom", [comp("SpriteRenderer", sprite=BLOOM_SPRITE, color=[1, 0.86, 0.6, 0.55],
                           sortingOrder=ORDER_OVERLAY + 2, material="Bloom")],
            active=False, scale=[r(view_w * 1.15 / BLOOM_SIZE), r(view_h * 1.35 / BLOOM_SIZE), 1]),
    ], position=[0, 0, 1], scale=[cam["maxZoom"], cam["maxZoom"], 1])
    camera = obj("Main Camera", [
        comp("Camera", orthographicSize=cam["maxZoom"], backgroundColor=[0.55, 0.74, 0.52, 1]),
        comp("CameraController", mainCamera=ref("Main Camera"), upperRightBound=ref("Bounds/UpperRight"),
             lowerLeftBound=ref("Bounds/LowerLeft"), minZoom=cam["minZoom"], maxZoom=cam["maxZoom"],
             startPosition=cam["start"], viewOverlay=ref("Main Camera/ViewOverlay"),
             bloomVolume=ref("Main Camera/ViewOverlay/Bloom")),
        # The map's pictures and characters sort by depth, farther first.
        comp("CameraSortingControll", sortingAxis=[0, 0, 1]),
    ], [overlay], tag="MainCamera", position=[cam["start"][0], cam["start"][1], -10])
    bounds = obj("Bounds", [], [obj("LowerLeft", [], position=[cam["lowerLeft"][0], cam["lowerLeft"][1], 0]),
                                obj("UpperRight", [], position=[cam["upperRight"][0], cam["upperRight"][1], 0])])
    scenery = obj("Scenery", [], [piece_object(res, s["name"], s, False) for s in table["scenery"]])
    lamps = obj("Lamps", [], [obj(l["name"], [comp("LightSource"), comp("SpriteRenderer", sprite=l["glow"], sortingOrder=ORDER_LAMPS,
                                                                           material="Additive")],
                                  position=[l["position"][0], l["position"][1], 0]) for l in table["lamps"]])
    fades = obj("WindowGlows", [], [obj("Glow%d" % i, [
        comp("SpriteRenderer", sprite=f["sprite"], color=[1, 1, 1, f["day"]], sortingOrder=ORDER_SORTED),
        comp("TimeOfDaySpriteFade", dayValue=f["day"], eveningValue=f["evening"], nightValue=f["night"]),
    ], position=[f["position"][0], f["position"][1], r(f["position"][1] - 0.02)]) for i, f in enumerate(tod["fades"])])
    furniture = obj("FurnitureManager", [comp("FurnitureManager", regions=[ref("FurnitureManager/garden"), ref("FurnitureManager/bakery"),
                                                                            ref("FurnitureManager/bedroom")])],
                    [obj("garden"), obj("bakery"), obj("bedroom")])
    areas = obj("AreaManager", [comp("AreaManager", pathToAreasRoot="Prefabs/Areas")])
    time_manager = obj("TimeOfDayManager", [comp("TimeOfDayManager", overlaySprite=ref("Main Camera/ViewOverlay/Tint"),
                                                 vignetteSprite=ref("Main Camera/ViewOverlay/Tint/Vignette"), cycleSetup=cycle)])
    scene = {"objects": [
        obj("SingletonInputController", [comp("SingletonInputController")]),
        camera,
        bounds,
        obj("EventSystem", [comp("EventSystem")]),
        scenery,
        furniture,
        areas,
        lamps,
        fades,
        time_manager,
        hud(),
        {"template": "Prefabs/Tutorial/TutorialManager"},
        obj("DailyRewardsController", [comp("DailyRewardsController")]),
        navigation(),
        characters(),
        # Last: its start places the characters, then the camera, then begins the story's day.
        obj("MapExecutionOrder", [comp("MapExecutionOrder"), comp("MapHomeApi")]),
    ]}
    write(res, "Scenes/SceneMap", scene)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--resources", default=os.path.normpath(os.path.join(here, "../../../resources")))
    args = ap.parse_args()
    res = args.resources
    with open(os.path.join(res, "Sprites/Home/HomeMap.json"), encoding="utf-8") as f:
        table = json.load(f)
    bake_furniture(res, table)
    write(res, "IdleSpeechJSON/missing_text", {"0": [["Hmm..."]], "1": [["Hmm..."]]})
    bake_areas(res, table)
    bake_ui(res)
    bake_clips(res)
    bake_scene(res, table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
