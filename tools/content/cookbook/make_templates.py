#!/usr/bin/env python3
"""Writes the cookbook's popup templates (PopupCookbook, PopupConfirmation, PopupLetter, PopupNewRecipe)
under resources/Prefabs/Popups/. Run from the repository root; the output is deterministic."""
import json, os

OUT = "resources/Prefabs/Popups"
BROWN, CREAM, GREEN = "#5a3a22", "#fff6e6", "#2f7d32"


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax or amin),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def node(name, comps, children=None, active=True):
    n = {"name": name, "components": comps}
    if not active: n["active"] = False
    if children: n["children"] = children
    return n


def image(sprite=None, color=(1, 1, 1, 1), raycast=False, sliced=False, aspect=True):
    f = {"color": list(color), "raycastTarget": raycast}
    if sprite: f["sprite"] = sprite
    if sliced: f["type"] = "Sliced"
    elif sprite: f["preserveAspect"] = aspect
    return {"type": "Image", "fields": f}


def text(t, size=30, color=BROWN, align="MiddleCenter", bold=False, key=None):
    f = {"text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False, "bold": bold,
         "wrap": True, "resizeTextForBestFit": True, "resizeTextMinSize": 14, "resizeTextMaxSize": size}
    c = [{"type": "Text", "fields": f}]
    if key: c.append({"type": "LocalizationElement", "fields": {"localizedKey": key}})
    return c


def button(target, method, colour="green", arg=None):
    call = {"target": {"ref": target}, "method": method}
    if arg is not None: call["argument"] = arg
    return [image(f"Sprites/UI/button_{colour}_normal", raycast=True, sliced=True),
            {"type": "Button", "fields": {"interactable": True, "transition": "SpriteSwap",
             "spriteState": {"pressedSprite": f"Sprites/UI/button_{colour}_pressed",
                             "disabledSprite": f"Sprites/UI/button_{colour}_disabled"},
             "onClick": [call] if method else []}},
            {"type": "AudioButton", "fields": {"soundType": "ButtonClick"}}]


def label(name, pos, size, t, fs=30, color=BROWN, key=None, bold=False, align="MiddleCenter"):
    return node(name, [rect(pos, size)] + text(t, fs, color, align, bold, key))


def close_button(popup):
    return node("CloseButton", [rect((-24, -24), (96, 96), (1, 1)), image("Sprites/UI/button_close_normal", raycast=True),
                                {"type": "Button", "fields": {"interactable": True, "transition": "SpriteSwap",
                                 "spriteState": {"pressedSprite": "Sprites/UI/button_close_pressed",
                                                 "disabledSprite": "Sprites/UI/button_close_disabled"},
                                 "onClick": [{"target": {"ref": popup}, "method": "Close"}]}},
                                {"type": "AudioButton", "fields": {"soundType": "ButtonCancelClick"}}])


def popup(name, comp_fields, root_size, children, extra_root=None):
    root = node("Root", [rect((0, 0), root_size), {"type": "CanvasGroup"}],
                [node("Panel", [stretch(), image("Sprites/UI/panel", raycast=True, sliced=True)])] + children)
    fields = {"hasFader": True, "hidesBottomHUD": True}
    fields.update(comp_fields)
    return {"name": name, "components": [stretch(), {"type": name, "fields": fields}], "children": [root] + (extra_root or [])}


def ref(path):
    return {"ref": path}


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


# ---------------------------------------------------------------- the cookbook
P = "PopupCookbook/Root"
row = node("RecipeRow", [rect((0, 0), (500, 104)), image("Sprites/UI/panel_inner", sliced=True),
                         {"type": "ActiveRecipeObject", "fields": {
                             "selectionOutline": ref(f"{P}/Pages/Recipes/List/RecipeRow/Outline"),
                             "selectionToggle": ref(f"{P}/Pages/Recipes/List/RecipeRow/Select"),
                             "bakeButton": ref(f"{P}/Pages/Recipes/List/RecipeRow/Bake"),
                             "recipeTitle": ref(f"{P}/Pages/Recipes/List/RecipeRow/Title"),
                             "bakeProgress": ref(f"{P}/Pages/Recipes/List/RecipeRow/Progress"),
                             "bakeProgressFill": ref(f"{P}/Pages/Recipes/List/RecipeRow/Progress/Fill"),
                             "bakeProgressPercent": ref(f"{P}/Pages/Recipes/List/RecipeRow/Progress/Percent"),
                             "inOvenImage": ref(f"{P}/Pages/Recipes/List/RecipeRow/InOven"),
                             "cakeIcon": ref(f"{P}/Pages/Recipes/List/RecipeRow/Cake")}}], [
    node("Outline", [stretch(), image("Sprites/UI/tab_active", color=(1, 0.85, 0.4, 0.55), sliced=True)], active=False),
    node("Select", [stretch(), image(color=(1, 1, 1, 0), raycast=True), {"type": "Button", "fields": {"transition": "None"}}]),
    node("Cake", [rect((-190, 0), (92, 92)), image("Images/CookBookCakes/StrawberryCake")]),
    label("Title", (-20, 22), (240, 44), "", 28, BROWN, bold=True, align="MiddleLeft"),
    node("Progress", [rect((-20, -24), (240, 34))], [
        node("Frame", [stretch(), image("Sprites/UI/bar_frame", sliced=True)]),
        node("Fill", [stretch(), {"type": "Image", "fields": {"color": [1, 1, 1, 1], "raycastTarget": False,
                                  "sprite": "Sprites/UI/bar_fill_green", "type": "Filled", "fillMethod": "Horizontal",
                                  "fillAmount": 0}}]),
        label("Percent", (0, 0), (240, 34), "0%", 22, CREAM, bold=True)]),
    node("Bake", [rect((170, 0), (130, 70))] + button("", None, "orange"),
         [label("Text", (0, 0), (120, 60), "cb_bake", 26, CREAM, "cb_bake", True)], active=True),
    node("InOven", [rect((170, 0), (80, 80)), image("Sprites/UI/icon_oven")], active=False),
])

ingredient = node("Ingredient", [rect((0, 0), (120, 130)),
                                 {"type": "CookBookIngredientObject", "fields": {
                                     "ingreedientsAmmount": ref(f"{P}/Pages/Recipes/Details/Ingredients/Ingredient/Amount"),
                                     "ingreedientIcon": ref(f"{P}/Pages/Recipes/Details/Ingredients/Ingredient/Icon")}}], [
    node("Icon", [rect((0, 18), (84, 84)), image("Images/CookBookIngredients/Strawberry")]),
    label("Amount", (0, -48), (120, 36), "0/0", 26, BROWN, bold=True)], active=False)

details = node("Details", [rect((300, 40), (500, 520)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                           {"type": "ActiveRecipeDetails", "fields": {
                               "group": ref(f"{P}/Pages/Recipes/Details"),
                               "ingredientList": ref(f"{P}/Pages/Recipes/Details/Ingredients"),
                               "recipeTitlePage2": ref(f"{P}/Pages/Recipes/Details/Title"),
                               "cakeDescriptionPage2": ref(f"{P}/Pages/Recipes/Details/Description"),
                               "cakeImagePage2": ref(f"{P}/Pages/Recipes/Details/Cake"),
                               "emptyIngredient": ref(f"{P}/Pages/Recipes/Details/Ingredients/Ingredient")}}], [
    label("Title", (0, 230), (460, 50), "", 34, BROWN, bold=True),
    node("Cake", [rect((0, 120), (170, 170)), image("Images/CookBookCakes/StrawberryCake")]),
    label("Description", (0, 10), (440, 70), "", 22, BROWN),
    node("Ingredients", [rect((0, -80), (460, 130)),
                         {"type": "HorizontalLayoutGroup", "fields": {"spacing": 16, "childAlignment": "MiddleCenter",
                                                                      "childControlWidth": False, "childControlHeight": False}}],
         [ingredient]),
])

oven = node("Oven", [rect((300, -190), (500, 190))], [
    node("OvenImage", [rect((-150, 0), (170, 170)), image("Sprites/Cookbook/Oven/oven_empty")]),
    node("OvenButton", [rect((100, -30), (270, 80))] + button("PopupCookbook", "OvenButtonPressed", "green"), [
        label("Collect", (0, 0), (250, 70), "Collect", 30, CREAM, None, True),
        label("SpeedUp", (-48, 0), (160, 60), "Speed Up", 26, CREAM, None, True),
        # The coin is the price's child: both show only while a speed-up is offered.
        node("Cost", [rect((78, 0), (90, 60))], [
            node("Amount", [rect((16, 0), (56, 50))] + text("", 26, CREAM, "MiddleCenter", True, None),
                 [node("Coin", [rect((-44, 0), (36, 36)), image("Sprites/UI/icon_coin")])])])]),
    # The clock is the time's child: both show only while the oven bakes.
    node("Timer", [rect((100, 45), (230, 44))], [
        node("Text", [rect((23, 0), (100, 44))] + text("", 30, BROWN, "MiddleCenter", True, None),
             [node("Clock", [rect((-78, 0), (36, 36)), image("Sprites/UI/icon_clock")])])]),
])

recipes_page = node("Recipes", [stretch(), {"type": "CanvasGroup"}], [
    node("LeftLeaf", [rect((-300, 0), (540, 600)), image("Sprites/UI/panel_inner", sliced=True)]),
    node("RightLeaf", [rect((300, 0), (540, 600)), image("Sprites/UI/panel_inner", sliced=True)]),
    node("List", [rect((-300, 250), (500, 520), pivot=(0.5, 1)),
                  {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "UpperCenter",
                                                             "childControlWidth": False, "childControlHeight": False}}],
         [row]),
    node("Idle", [rect((300, 90), (300, 300)), image("Sprites/UI/icon_cookbook")]),
    details, oven,
])

slot = node("CakeSlot", [rect((0, 0), (130, 170)),
                         {"type": "CollectionRecipeObject", "fields": {
                             "recipeImage": ref(f"{P}/Pages/Collections/Cakes/CakeSlot/Cake"),
                             "recipeRewardImage": ref(f"{P}/Pages/Collections/Cakes/CakeSlot/Reward"),
                             "target": ref(f"{P}/Pages/Collections/Cakes/CakeSlot/Cake"),
                             "tooltip": ref(f"{P}/Pages/Collections/Cakes/CakeSlot/Tip"),
                             "tooltipButton": ref(f"{P}/Pages/Collections/Cakes/CakeSlot/Tip")}}], [
    node("Plate", [rect((0, -10), (130, 130)), image("Sprites/UI/panel_inner", sliced=True)]),
    node("Cake", [rect((0, 0), (112, 112)), image("Sprites/Cookbook/cake_locked")]),
    # The cake's reward still to come (hidden once the cake is in the collection).
    node("Reward", [rect((44, -56), (46, 46)), image("Sprites/Cookbook/exclusive_reward")]),
    node("Tip", [stretch(), image(color=(1, 1, 1, 0), raycast=True), {"type": "Button", "fields": {"transition": "None"}},
                 {"type": "Tooltip", "fields": {"alignment": "Center", "offset": [0, 1.2, 0]}}]),
], active=False)

shop_steps = [node(f"Step{i}", [stretch(), image(f"Sprites/Cookbook/ShopWindow/step_{i}")], active=False) for i in (1, 2, 3)]
collections_page = node("Collections", [stretch(), {"type": "CanvasGroup"}], [
    node("LeftLeaf", [rect((-300, 0), (540, 600)), image("Sprites/UI/panel_inner", sliced=True)]),
    node("RightLeaf", [rect((300, 0), (540, 600)), image("Sprites/UI/panel_inner", sliced=True)]),
    label("Title", (-300, 240), (440, 60), "", 38, BROWN, bold=True),
    node("Cakes", [rect((-300, 40), (410, 220)),
                   {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "MiddleCenter",
                                                                "childControlWidth": False, "childControlHeight": False}}],
         [slot]),
    label("RewardCaption", (-300, -120), (460, 44), "Complete the collection to win:", 26, BROWN),
    node("ExclusiveReward", [rect((-300, -210), (120, 120)), image("Sprites/Cookbook/exclusive_reward")]),
    node("Left", [rect((-548, 0), (70, 90))] + button("PopupCookbook", "PreviousCollectionPage", "blue"),
         [node("Icon", [rect((0, 0), (40, 40)), image("Sprites/UI/icon_back")])]),
    node("Right", [rect((-52, 0), (70, 90))] + button("PopupCookbook", "NextCollectionPage", "blue"),
         [node("Icon", [rect((0, 0), (40, 40)), image("Sprites/UI/icon_back"),
                        ])]),
    node("ShopWindow", [rect((300, 20), (420, 420)), image("Sprites/Cookbook/ShopWindow/window", raycast=True),
                        {"type": "Button", "fields": {"transition": "None"}},
                        {"type": "Tooltip", "fields": {"alignment": "Center", "offset": [0, 2.4, 0]}},
                        {"type": "CookbookShopWindow", "fields": {
                            "tooltip": ref(f"{P}/Pages/Collections/ShopWindow"),
                            "button": ref(f"{P}/Pages/Collections/ShopWindow")}}], shop_steps),
    label("ShopCaption", (300, -240), (460, 60), "cb_shop_window", 26, BROWN, "cb_shop_window"),
])
# the right arrow's icon points the other way
collections_page["children"][7]["children"][0]["scale"] = [-1, 1, 1]

orders_page = node("Orders", [stretch(), {"type": "CanvasGroup"}], [
    node("LeftLeaf", [rect((-300, 0), (540, 600)), image("Sprites/UI/panel_inner", sliced=True)]),
    node("RightLeaf", [rect((300, 0), (540, 600)), image("Sprites/UI/panel_inner", sliced=True)]),
    label("Soon", (0, 0), (700, 100), "cb_orders_soon", 34, BROWN, "cb_orders_soon", True),
])


def tab(name, x, method, key):
    return node(name, [rect((x, 330), (220, 70))] + button("PopupCookbook", method, "pink"),
                [label("Text", (0, 0), (200, 60), key, 26, CREAM, key, True),
                 node("New", [rect((100, 28), (34, 34)), image("Sprites/UI/icon_plus")], active=False)])


tabs = node("Tabs", [stretch()], [tab("RecipesTab", -300, "ShowRecipesPage", "cb_tab_recipes"),
                                   tab("CollectionsTab", 0, "ShowCollectionsPage", "cb_tab_collections"),
                                   tab("OrdersTab", 300, "ShowOrdersPage", "cb_tab_orders")])

overlay = node("NewCake", [stretch(), image(color=(0.1, 0.06, 0.02, 0.6), raycast=True)], [
    node("Cake", [rect((0, 30), (300, 300)), image("Images/CookBookCakes/StrawberryCake")]),
    label("Name", (0, -160), (600, 70), "", 44, CREAM, bold=True)], active=False)

tutorial = lambda n, kind: node(n, [stretch(), {"type": kind, "fields": {
    "holeMask": ref(f"{P}/{n}/Ring"), "shade": ref(f"{P}/{n}/Shade"), "cookbookPopup": ref("PopupCookbook")}}], [
    node("Shade", [stretch(), {"type": "CanvasGroup"}], [
        node("Dim", [stretch(), image(color=(0, 0, 0, 0.25))])], active=False),
    node("Ring", [rect((0, 0), (220, 220)), image("Sprites/UI/tutorial_ring")]),
])
tut0 = tutorial("Tutorial0", "TCookbookPart0")
tut1 = tutorial("Tutorial1", "TCookbookPart1")
# the ring is part of the shade
for t in (tut0, tut1):
    ring = t["children"].pop(1)
    t["children"][0]["children"].append(ring)
    t["components"][1]["fields"]["holeMask"] = ref(f"{P}/{t['name']}/Shade/Ring")

blocker = node("Blocker", [stretch(), image(color=(1, 1, 1, 0), raycast=True)], active=False)

cookbook = popup("PopupCookbook", {
    "page12Group": ref(f"{P}/Pages/Recipes"),
    "ovenImage": ref(f"{P}/Pages/Recipes/Oven/OvenImage"),
    "recipesParent": ref(f"{P}/Pages/Recipes/List"),
    "emptyRecipeObject": ref(f"{P}/Pages/Recipes/List/RecipeRow"),
    "speedUpButton": ref(f"{P}/Pages/Recipes/Oven/OvenButton"),
    "collectButtonText": ref(f"{P}/Pages/Recipes/Oven/OvenButton/Collect"),
    "speedUpButtonText": ref(f"{P}/Pages/Recipes/Oven/OvenButton/SpeedUp"),
    "speedUpCostText": ref(f"{P}/Pages/Recipes/Oven/OvenButton/Cost/Amount"),
    "bakingTimeText": ref(f"{P}/Pages/Recipes/Oven/Timer/Text"),
    "newCakeOverlay": ref(f"{P}/NewCake"),
    "recipeDetails": ref(f"{P}/Pages/Recipes/Details"),
    "completedRecipeImage": ref(f"{P}/NewCake/Cake"),
    "idleRepiceImage": ref(f"{P}/Pages/Recipes/Idle"),
    "completedRecipeName": ref(f"{P}/NewCake/Name"),
    "collectionsPageButtonLeft": ref(f"{P}/Pages/Collections/Left"),
    "collectionsPageButtonRight": ref(f"{P}/Pages/Collections/Right"),
    "collectionTitle": ref(f"{P}/Pages/Collections/Title"),
    "collectionsRoot": ref(f"{P}/Pages/Collections/Cakes"),
    "collectionRecipeObject": ref(f"{P}/Pages/Collections/Cakes/CakeSlot"),
    "exclusiveRewardText": ref(f"{P}/Pages/Collections/RewardCaption"),
    "exclusiveReward": ref(f"{P}/Pages/Collections/ExclusiveReward"),
    "shopWindow": ref(f"{P}/Pages/Collections/ShopWindow"),
    "shopData": [{"animClip": f"ShopStep{i}", "objectData": [
        {"objectToToggle": ref(f"{P}/Pages/Collections/ShopWindow/Step{i}"), "newState": True}]} for i in (1, 2, 3)],
    "newRecipeAvailableNotif": ref(f"{P}/Tabs/RecipesTab/New"),
    "newCollectionAvailableNotif": ref(f"{P}/Tabs/CollectionsTab/New"),
    "newOrderAvailableNotif": ref(f"{P}/Tabs/OrdersTab/New"),
    "cookbookTut0": ref(f"{P}/Tutorial0"),
    "cookbookTut1": ref(f"{P}/Tutorial1"),
    "blockerImage": ref(f"{P}/Blocker"),
    "ovenBaking": [f"Sprites/Cookbook/Oven/oven_baking_{i}" for i in range(4)],
    "pages": [ref(f"{P}/Pages/Recipes"), ref(f"{P}/Pages/Collections"), ref(f"{P}/Pages/Orders")],
    "ribbons": [ref(f"{P}/Tabs/RecipesTab"), ref(f"{P}/Tabs/CollectionsTab"), ref(f"{P}/Tabs/OrdersTab")],
    "closeButton": ref(f"{P}/CloseButton"),
}, (1200, 700), [tabs, node("Pages", [stretch()], [recipes_page, collections_page, orders_page]),
                 overlay, close_button("PopupCookbook"), tut0, tut1, blocker])
write("PopupCookbook", cookbook)

# ---------------------------------------------------------------- confirmation
C = "PopupConfirmation/Root"
write("PopupConfirmation", popup("PopupConfirmation", {
    "goldAmountText": ref(f"{C}/Yes/Amount"), "timerText": ref(f"{C}/Timer/Text"), "cakeImage": ref(f"{C}/Cake")},
    (640, 500), [
        label("Title", (0, 200), (560, 70), "cb_speed_up_title", 40, BROWN, "cb_speed_up_title", True),
        node("Cake", [rect((0, 70), (170, 170)), image("Images/CookBookCakes/StrawberryCake")]),
        node("Timer", [rect((0, -50), (260, 50))], [
            node("Clock", [rect((-100, 0), (40, 40)), image("Sprites/UI/icon_clock")]),
            label("Text", (20, 0), (200, 50), "", 34, BROWN, None, True)]),
        node("Yes", [rect((120, -170), (220, 90))] + button("PopupConfirmation", "Confirm", "green"), [
            node("Coin", [rect((-50, 0), (50, 50)), image("Sprites/UI/icon_coin")]),
            label("Amount", (20, 0), (110, 60), "", 34, CREAM, None, True)]),
        node("No", [rect((-120, -170), (220, 90))] + button("PopupConfirmation", "Decline", "pink"),
             [label("Text", (0, 0), (200, 60), "cb_not_now", 30, CREAM, "cb_not_now", True)]),
    ]))

# ---------------------------------------------------------------- letter and new recipe
for name, title_key, extra in (("PopupNewRecipe", "cb_new_recipe_title", {"closeSelfAfter": 0}),
                               ("PopupLetter", "cb_letter_title", {"closeSelfAfter": 3})):
    R = f"{name}/Root"
    write(name, popup(name, dict({"cakeImage": ref(f"{R}/Cake"), "cakeName": ref(f"{R}/Name")}, **extra), (620, 560), [
        label("Title", (0, 220), (540, 70), title_key, 40, BROWN, title_key, True),
        node("Cake", [rect((0, 40), (260, 260)), image("Images/CookBookCakes/StrawberryCake")]),
        label("Name", (0, -130), (540, 60), "", 36, BROWN, None, True),
        node("Ok", [rect((0, -220), (220, 80))] + button(name, "Close", "green"),
             [label("Text", (0, 0), (200, 60), "cb_ok", 30, CREAM, "cb_ok", True)]),
        close_button(name),
    ]))
