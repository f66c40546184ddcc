#!/usr/bin/env python3
"""Writes the story of the home game: Days/DayN.json, Days/DayN/Tasks/taskT_subtaskS.json and the story's
text (EN and SR) inside the story block of resources/Languages/*/strings.xml, plus the debug saves at the
end of days 1 and 2. The story is written here, as data; run it after changing a line.

    tools/content/story/make_story.py [REPO_ROOT]
"""
import json
import os
import re
import shutil
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../.."))
RES = os.path.join(ROOT, "resources")
MOD = ", Assembly-CSharp"
STRINGS = {}  # key -> (EN, SR)
USED = set()

CHAR = {"Zado": 0, "Phillipe": 1, "Sheepie": 2, "Xavier": 3, "Sarah": 4, "Veronica": 5}
EXPR = {"Zado_Neutral": 0, "Zado_Neutral2": 1, "Zado_Idea": 2, "Zado_JudgingArmsCrossed": 3, "Zado_AngryYell": 4,
        "Zado_NotSure": 5, "Zado_Panic": 6, "Zado_Relieved": 7, "Zado_Shame": 8, "Zado_SulkShoulders": 9,
        "Zado_Yikes": 10, "Zado_Confident": 11, "Zado_Singing": 12,
        "Phillipe_BigSmile": 50, "Phillipe_Frown": 51, "Phillipe_Neutral": 52, "Phillipe_NotSure": 53,
        "Phillipe_Questioning": 54, "Phillipe_SexySmile": 55, "Phillipe_Smile": 56, "Phillipe_SmileClosedEyes": 57,
        "Phillipe_Smirk": 58, "Phillipe_Wink": 59, "Phillipe_Unknown": 60,
        "Sheepie_HappyDelighted": 100, "Sheepie_NeutralSad": 101, "Sheepie_Growling": 103, "Sheepie_Annoyed": 105,
        "Sheepie_AngryYelling": 106, "Sheepie_Neutral": 107,
        "Xavier_Neutral": 150, "Xavier_Angry": 151, "Xavier_ConfusedDisgusted": 152, "Xavier_EvilLaughter": 153,
        "Xavier_FalseFriendly": 154, "Xavier_Patronising": 155,
        "Sarah_Neutral": 200, "Sarah_Relieved": 201, "Sarah_Unsure": 202, "Sarah_RollEyes": 203, "Sarah_Sad": 204,
        "Sarah_Grin": 205, "Sarah_Happy": 206,
        "Veronica_Neutral": 250, "Veronica_Conspirative": 251, "Veronica_Contempt": 252,
        "Veronica_HappyDelighted": 253, "Veronica_NotSureDisgustFear": 254, "Veronica_SmorRollEyes": 255,
        "Veronica_SweetSister": 256}
FURN = {}
for f in json.load(open(os.path.join(RES, "Sprites/Home/HomeMap.json")))["furniture"]:
    FURN[f["name"]] = (f["type"], f["versions"][0]["pieces"][0]["position"])
ORIENT = {"Unchanged": 0, "South": 1, "North": 2, "East": 3, "West": 4, "NorthEast": 5, "NorthWest": 6,
          "SouthEast": 7, "SouthWest": 8}
AREA = {"HouseFront": 1, "Bedroom": 2, "Kitchen": 3}
VISUAL = {"Intro": 0, "ZadoStuck": 1, "ZadoSleep": 2, "XavierIntroduction": 3, "HoleInAWall": 4, "HowlingSheepie": 5,
          "SarahBreakingAndEntering": 6, "MeetingTheNeighbour": 7, "PaintingTheFence": 8}
POPUP = {"PopupNarator": 12, "PopupNewArea": 18, "PopupChapterTransition": 29, "PopupLetter": 22}
COLLECTION = {"DoMeAFlavor": 1, "BerryTale": 2, "PieOfTheBeholder": 3}
RECIPE = {"StrawberryCake": 1, "HazelnutCake": 2, "ChocolateCake": 3}


def T(key, en, sr):
    STRINGS[key] = (en, sr)
    return key


def A(cls, **fields):
    USED.add(cls)
    out = {"ThisClassType": "Tansy.TaskActions." + cls + MOD}
    out.update(fields)
    return out


# ---- flow
def seq(*a): return A("ActionListSequential", actionList=list(a))
def sim(*a): return A("ActionListSimultaneous", actionList=list(a))
def delay(s): return A("ActionDelay", duration=s)
def todo(m): return A("ActionTodo", message=m)
def add_task(*ids): return A("AddTask", nextTaskIDs=list(ids), fromDialogue=True)
def start_task(i): return A("ActionStartTask", id=i)
def start_task_when(i, *conds): return A("ActionStartTaskConditional", id=i, taskConditions=list(conds))
def queue_tutorial(name): return A("ActionQueueTutorial", TutName=name)
def show_tutorial(name): return A("ActionShowTutorial", TutName=name)
def first_star(): return A("ActionLoadScene", sceneName=2, SendToLvl1ForFirstStar=True, showPlayPopup=False)
def wait_map(): return A("ActionWaitForSceneToLoad", Data={"SceneName": 1})
def wait_map_anim(): return A("ActionWaitForSceneLoadAnim", sceneName=1)
# ---- popups
def narrator(key, en, sr): return A("ShowStringPopup", popupType=POPUP["PopupNarator"], enqueue=False, popupContent=T(key, en, sr))
def new_area(): return A("ShowPopup", popupType=POPUP["PopupNewArea"], enqueue=False)
def chapter(name): return A("ShowStringPopup", popupType=POPUP["PopupChapterTransition"], enqueue=True, popupContent=name)
def show_visual(v, d=2.0): return A("ActionShowVisual", visualType=VISUAL[v], delay=d)
def hide_visual(v): return A("ActionHideVisual", visualType=VISUAL[v])
def video(name): return A("ActionPlayVideo", videoName=name, skipAvailable=True, skipTime=1.5, fadeInTime=0.5, fadeOutTime=0.5)
# ---- dialogue
def cia(name, hidden=False): return {"character": CHAR[name], "isHidden": hidden}
def dlg(left, right, *body):
    return [A("DialogueStart", leftCharacters=[cia(*c) if isinstance(c, tuple) else cia(c) for c in left],
              rightCharacters=[cia(*c) if isinstance(c, tuple) else cia(c) for c in right], isInstant=False)] + \
        list(body) + [A("DialogueEnd")]
def line(expr, key, en, sr, unlock=None, unknown=False):
    out = A("DialogueSentence", expression=EXPR[expr], text=T(key, en, sr), isUnknownCharacter=unknown)
    if unlock is not None: out["addNewTask"] = list(unlock)
    return out
def ask(asker, key, en, sr, *answers):
    return A("TimelineUserChoice", choiceQuestion=T(key, en, sr), askerOfTheQuestion=CHAR[asker], choiceNumber=-1,
             choices=[A("Choice", choiceText=T(k, e, s), actionList=list(body)) for (k, e, s, body) in answers])
def introduce(name, right=True, hidden=False):
    return A("ActionIntroduceCharacterInDialogue", Data={"characterInAction": cia(name, hidden), "isOnRightSide": right})
def dismiss(name): return A("ActionRemoveCharacterFromDialogue", Data={"characterToRemoveFromDialogue": CHAR[name]})
def say(who, key, en, sr, t=2.5, orient="Unchanged"):
    return A("SayInGame", toSay=T(key, en, sr), actionTime=t, delay=0, character=CHAR[who], orientationBeforeAction=ORIENT[orient])
def say_later(who, key, en, sr, wait=2.0, t=2.5):
    return A("SayLaterInGame", toSay=T(key, en, sr), delay=wait, actionTime=t, character=CHAR[who], orientationBeforeAction=0)
# ---- characters
def walk(who, x, y, orient="South", camera=False, start=None, background=False):
    d = {"character": CHAR[who], "orientationAfterAction": ORIENT[orient], "destination": [x, y],
         "useStartingLocation": start is not None, "startingLocation": list(start or (0, 0)),
         "MoveCamera": camera, "FinishAndMoveInBackground": background}
    return A("MoveCharacter", Data=d)
def walk_to(who, slot, orient="North", camera=True):
    return A("MoveCharacterToFurniture", character=CHAR[who], orientationAfterAction=ORIENT[orient],
             furnitureID=FURN[slot][0], MoveCamera=camera)
def jump(who, x, y, orient="South"): return A("ActionTeleportCharacterToCoords", character=CHAR[who], rotationAfter=ORIENT[orient], fadeIn=True, fadeOut=True, executeOnlyOnce=True, position=[x, y])
def jump_to(who, slot, orient="South"): return A("ActionTeleportCharacterToFurniture", character=CHAR[who], rotationAfter=ORIENT[orient], fadeIn=True, fadeOut=True, executeOnlyOnce=True, furnitureType=FURN[slot][0])
def turn(who, orient): return A("ActionRotateCharacter", Data={"Character": CHAR[who], "DesiredRotation": ORIENT[orient], "RotationDuration": 0.25})
def look_at(a, b): return A("LookAtCharacter", characterFrom=CHAR[a], characterTo=CHAR[b])
def look_at_furniture(a, slot): return A("LookAtFurniture", characterFrom=CHAR[a], furnitureID=FURN[slot][0])
def anim(who, clip): return A("PlayCharacterAnimation", character=CHAR[who], orientationAfterAction=0, animation=clip)
def darken(names, dark, t=0.6, everyone=False): return A("ActionDarkenCharacters", everyone=everyone, characters=[CHAR[n] for n in names], inOut=dark, duration=t)
def fade_all(fade_in, t=0.6): return A("ActionFadeCharacters", fadeIn=fade_in, duration=t)
def hide(*entries): return A("ActionToggleHideCharacters", charactersToToggle=[{"characterType": CHAR[n], "isTransparent": tr, "isHidden": h} for (n, tr, h) in entries])
def depart(who, x, y): return A("ActionDepart", Data={"moveCharacterData": {"character": CHAR[who], "orientationAfterAction": 0, "destination": [x, y], "useStartingLocation": False, "startingLocation": [0, 0], "MoveCamera": False, "FinishAndMoveInBackground": False}})
# ---- map
def upgrade(slot, auto=False): return A("UpgradeFurniture", focusElement=True, ZoomAmount=0.8, autoSelectFirstOptionInPopup=auto, toUpgrade=FURN[slot][0], reference=0, relationships={})
def camera(x, y, zoom=0.0, t=1.0): return A("MoveCamera", destination=[x, y], moveDuration=t, zoomAmount=zoom, zoomDuration=t if zoom else 0, onlyZoom=False, onlyMove=zoom == 0)
def time_of_day(t, seconds=2.0): return A("ActionChangeTimeOfDay", targetTimeOfDay={"Day": 0, "Evening": 1, "Night": 2}[t], transitionDuration=seconds)
def unlock_area(a): return A("ActionUnlockArea", areaToUnlock=AREA[a], instantSkip=False)
def unlock_recipe(coll, recipe, with_collection=False): return A("ActionUnlockRecipe", popupToShow=POPUP["PopupLetter"], collectionForRecipe=coll, recipeToGive=recipe, unlockCollection=with_collection)
def hud(hide_top, hide_bottom): return A("ActionShowHideHUD", HidesTopHUD=hide_top, HidesBottomHUD=hide_bottom)
def story_transition(prefab, hide_furniture=True): return A("ActionPlayStoryTtransition", mode=1, transitionPrefab=prefab, switchExistingPrefab=hide_furniture)


# One upgrade subtask: someone walks to the piece, says what it needs, and the player picks its new look.
def fix(slot, who, key, en, sr, extra=()):
    return [walk_to(who, slot), look_at_furniture(who, slot), say(who, key, en, sr)] + list(extra) + [upgrade(slot)]


ICON = {k: "Sprites/Story/TaskIcons/" + k for k in
        ["Clean", "Repair", "Paint", "Plant", "Talk", "Bake", "Unlock", "Letter", "Search", "Night", "Morning",
         "Sleep", "Party", "Dog", "Gift", "Coffee"]}


class Task:
    def __init__(self, title, icon, percent, hidden=False):
        self.title, self.icon, self.percent, self.hidden = title, icon, percent, hidden
        self.subtasks = []  # (title key, icon, cost, actions)

    def sub(self, key, en, sr, icon, cost, actions):
        self.subtasks.append((T(key, en, sr), ICON[icon], cost, actions))
        return self


DAYS = []
REWARDS = [  # (percent, [(ConsumableType, amount)]): coins 0, lives 1 ... as the fixture's types
    [(30, [(0, 100)]), (100, [(0, 200)])],
]


def day(tasks, rewards=((30, ((0, 100),)), (100, ((0, 250),)))):
    DAYS.append((tasks, rewards))


# =============================================================================================== day 0
t0 = Task("s0_start", "Morning", 0)
t0.sub("s0_t0_title", "A new beginning", "Novi početak", "Morning", 0, [
    hud(True, True),
    video("intro"),
    show_visual("Intro", 2.5),
    narrator("s0_narr_1", "Grandma Tansy left Zado a house, a bakery and a garden. She forgot to mention the weeds.",
             "Baka Tansy je Zadi ostavila kuću, pekaru i baštu. Zaboravila je da pomene korov."),
    hide_visual("Intro"),
    unlock_area("HouseFront"),
    chapter("HouseFront"),
    hud(False, False),
    jump("Zado", -1.1, -4.4, "North"),
    camera(-1.1, -3.6, 1.6, 1.0),
    *dlg(["Zado"], [],
         line("Zado_Yikes", "s0_d0_1", "Oh. Oh no. The photos were from a better decade.", "O. Ne. Fotografije su iz nekih boljih dana."),
         line("Zado_NotSure", "s0_d0_2", "Is that a path under the weeds, or a very long snake?", "Je l' to staza ispod korova, ili vrlo dugačka zmija?"),
         line("Zado_Confident", "s0_d0_3", "Right. Gloves on. Grandma's garden will bloom again!", "Dobro. Rukavice na ruke. Bakina bašta će opet da procveta!", unlock=[1])),
    queue_tutorial("TaskTablet1"),
    first_star(),
])
# Task 1 is one subtask, which opens task 2: with two subtasks of day 0 done (the intro and the weeds,
# the first level's star spent) the tablet's second tutorial points at task 2's card.
t1 = Task("s0_path", "Clean", 20)
t1.sub("s0_t1_s0", "Pull the weeds", "Počupaj korov", "Clean", 1, fix("garden_weeds", "Zado", "s0_say_weeds",
       "These weeds have weeds.", "Ovaj korov ima svoj korov.") + [add_task(2)])
t2 = Task("s0_yard", "Search", 60)
t2.sub("s0_t1_s1", "Lay a new path", "Postavi novu stazu", "Repair", 1, fix("garden_pathway", "Zado", "s0_say_path",
       "A path! I can see my feet again.", "Staza! Opet vidim svoja stopala."))
t2.sub("s0_t2_s0", "Clear the junk", "Skloni krš", "Clean", 1, fix("garden_mess", "Zado", "s0_say_mess",
       "Three bicycles, no wheels. Classic Grandma.", "Tri bicikla, nijedan točak. Tipična baka."))
t2.sub("s0_t2_s1", "Mend the mailbox", "Popravi poštansko sanduče", "Letter", 1,
       fix("garden_mailbox", "Zado", "s0_say_mail", "Forty years of flyers. And a letter for me?", "Četrdeset godina letaka. I pismo za mene?",
           [story_transition("garden_mailbox_letter")]) + [
           *dlg(["Zado"], [("Phillipe", True)],
                line("Phillipe_Unknown", "s0_d1_1", "Psst! Don't open the red envelopes. They bite.", "Pst! Ne otvaraj crvene koverte. Ujedaju.", unknown=True),
                line("Zado_Panic", "s0_d1_2", "Who said that? The hedge?", "Ko je to rekao? Živa ograda?"),
                line("Phillipe_Unknown", "s0_d1_3", "A friend. Sleep well, new neighbour!", "Prijatelj. Lepo spavaj, nova komšinice!", unlock=[3], unknown=True)),
       ])
t3 = Task("s0_end", "Sleep", 20)
t3.sub("s0_t3_s0", "Sleep under the stars", "Spavaj pod zvezdama", "Night", 1, [
    time_of_day("Night", 2.0),
    walk("Zado", 0.6, -3.0, "South", camera=True),
    anim("Zado", "sad"),
    show_visual("ZadoSleep", 2.0),
    narrator("s0_narr_2", "The roof leaks, so Zado sleeps on the lawn. The stars don't mind.",
             "Krov prokišnjava, pa Zada spava na travnjaku. Zvezdama to ne smeta."),
    hide_visual("ZadoSleep"),
])
day([t0, t1, t2, t3])

# =============================================================================================== day 1
t0 = Task("s1_start", "Morning", 0)
t0.sub("s1_t0_title", "Good morning, neighbour", "Dobro jutro, komšija", "Talk", 0, [
    time_of_day("Day", 2.0),
    wait_map(),
    show_visual("MeetingTheNeighbour", 2.0),
    hide_visual("MeetingTheNeighbour"),
    jump("Phillipe", 0.8, -4.3, "West"),
    look_at("Zado", "Phillipe"),
    look_at("Phillipe", "Zado"),
    anim("Phillipe", "wave"),
    *dlg(["Zado"], ["Phillipe"],
         line("Phillipe_BigSmile", "s1_d0_1", "Phillipe, from next door. I brought croissants and unsolicited advice.", "Filip, iz susedstva. Doneo sam kroasane i savete koje niko nije tražio."),
         line("Zado_Relieved", "s1_d0_2", "So you're the talking hedge!", "Znači ti si živa ograda koja priča!"),
         ask("Phillipe", "s1_q0", "Shall I help with the fence, or the dog?", "Da pomognem oko ograde ili oko psa?",
             ("s1_a0", "The fence, please", "Ograda, molim", [
                 line("Phillipe_Smile", "s1_d0_a0", "Fences are my passion. Also my only hobby.", "Ograde su moja strast. I jedini hobi.")]),
             ("s1_a1", "Wait, what dog?", "Čekaj, kakav pas?", [
                 line("Phillipe_Smirk", "s1_d0_a1", "You'll hear him before you see him.", "Čućeš ga pre nego što ga vidiš.")])),
         line("Zado_Confident", "s1_d0_3", "Let's get to work!", "Idemo na posao!", unlock=[1])),
    say_later("Phillipe", "s1_later_0", "Mind the nails!", "Pazi na eksere!", 3.0, 2.0),
])
t1 = Task("s1_fence", "Repair", 35)
t1.sub("s1_t1_s0", "Fix the fence", "Popravi ogradu", "Repair", 2, fix("garden_fence", "Phillipe", "s1_say_fence",
       "Every board is leaning a different way. Democratic.", "Svaka daska se naginje na svoju stranu. Demokratski."))
t1.sub("s1_t1_s1", "Hang the gate", "Okači kapiju", "Paint", 1, fix("garden_gate", "Zado", "s1_say_gate",
       "A gate that opens AND closes. Fancy.", "Kapija koja se otvara I zatvara. Otmeno.",
       [show_visual("PaintingTheFence", 1.5), hide_visual("PaintingTheFence")]) + [start_task_when(3, 2), add_task(2)])
t2 = Task("s1_dog", "Dog", 35)
t2.sub("s1_t2_s0", "Build a doghouse", "Napravi kućicu za psa", "Dog", 2, [
    show_visual("HowlingSheepie", 1.5),
    hide_visual("HowlingSheepie"),
    jump("Sheepie", 5.0, -3.4, "West"),
    anim("Sheepie", "howl"),
    *dlg(["Zado"], ["Sheepie"],
         line("Sheepie_AngryYelling", "s1_d1_1", "AWOOOOO!", "AUUUUUU!"),
         line("Zado_Yikes", "s1_d1_2", "A sheep? No, a dog. A dog wearing a sheep.", "Ovca? Ne, pas. Pas obučen u ovcu."),
         line("Sheepie_HappyDelighted", "s1_d1_3", "Woof!", "Av!")),
] + fix("garden_sheephouse", "Zado", "s1_say_shed", "A house for Sheepie. Sheep-shaped, obviously.", "Kućica za Šipija. U obliku ovce, naravno."))
t2.sub("s1_t2_s1", "Mow the lawn", "Pokosi travnjak", "Plant", 2, fix("garden_lawn", "Zado", "s1_say_lawn",
       "Sheepie, stop eating the lawn. That's my job now.", "Šipi, prestani da jedeš travu. To je sada moj posao.") + [
    add_task(4)])
t3 = Task("s1_howl", "Dog", 0, hidden=True)
t3.sub("s1_t3_s0", "Sheepie's inspection", "Šipijeva inspekcija", "Dog", 1, [
    walk("Sheepie", 4.2, -3.2, "West", camera=True),
    turn("Sheepie", "West"),
    anim("Sheepie", "cheer"),
    say("Sheepie", "s1_say_howl", "Woof woof! (That means: nice fence.)", "Av av! (To znači: lepa ograda.)", 2.5),
])
t4 = Task("s1_end", "Gift", 30)
t4.sub("s1_t4_s0", "Polish the bell", "Ulaští zvono", "Party", 2, fix("garden_bell", "Zado", "s1_say_bell",
       "Ding! Grandma's bell still sings.", "Din! Bakino zvono još peva."))
day([t0, t1, t2, t3, t4])

# =============================================================================================== day 2
t0 = Task("s2_start", "Morning", 0)
t0.sub("s2_t0_title", "An unwelcome guest", "Nepozvani gost", "Talk", 0, [
    wait_map_anim(),
    show_visual("XavierIntroduction", 2.0),
    hide_visual("XavierIntroduction"),
    jump("Xavier", -1.1, -4.6, "North"),
    darken(["Zado", "Sheepie", "Phillipe"], True, 0.6),
    *dlg(["Zado"], ["Xavier"],
         line("Xavier_FalseFriendly", "s2_d0_1", "Xavier Grumbold, property developer. What a charming ruin!", "Ksavijer Grambold, investitor. Kakva šarmantna ruševina!"),
         line("Xavier_Patronising", "s2_d0_2", "I'll buy it. A car park would look lovely here.", "Kupiću je. Ovde bi se lepo uklopio parking."),
         line("Zado_AngryYell", "s2_d0_3", "Over my freshly mown lawn!", "Preko mog sveže pokošenog travnjaka!"),
         introduce("Sheepie", right=False),
         line("Sheepie_Growling", "s2_d0_4", "Grrrrr.", "Rrrrrr."),
         line("Xavier_EvilLaughter", "s2_d0_5", "We'll see, little baker. We'll see!", "Videćemo, mala pekarko. Videćemo!"),
         dismiss("Xavier"),
         line("Zado_Confident", "s2_d0_6", "Let's make this house too lovely to sell.", "Hajde da kuću napravimo previše lepom za prodaju.", unlock=[1])),
    depart("Xavier", -1.1, -5.6),
    darken(["Zado", "Sheepie", "Phillipe"], False, 0.6),
])
t1 = Task("s2_terrace", "Coffee", 40)
t1.sub("s2_t1_s0", "Lay the terrace", "Postavi terasu", "Repair", 2, fix("garden_terracefloor", "Zado", "s2_say_terrace", "Coffee on the terrace. One day.", "Kafa na terasi. Jednog dana."))
t1.sub("s2_t1_s1", "Fix the rails", "Popravi ogradu terase", "Repair", 1, fix("garden_rails", "Phillipe", "s2_say_rails", "Rails! My second passion.", "Gelenderi! Moja druga strast."))
t1.sub("s2_t1_s2", "Set the tables", "Postavi stolove", "Coffee", 2, fix("garden_tables", "Zado", "s2_say_tables", "Tables that don't wobble. Luxury.", "Stolovi koji se ne klimaju. Luksuz."))
t1.sub("s2_t1_s3", "Bring the chairs", "Donesi stolice", "Coffee", 1, fix("garden_chairs", "Zado", "s2_say_chairs", "Chairs for customers! If we ever get any.", "Stolice za goste! Ako ih ikad bude.") + [add_task(2)])
t2 = Task("s2_front", "Paint", 40)
t2.sub("s2_t2_s0", "Clean the windows", "Operi prozore", "Clean", 2, fix("garden_windows", "Zado", "s2_say_windows", "I can see inside! I regret it.", "Vidim unutra! Žao mi je što vidim."))
t2.sub("s2_t2_s1", "Nail the planks", "Zakucaj daske", "Repair", 1, fix("garden_planks", "Phillipe", "s2_say_planks", "Hammer time.", "Vreme je za čekić."))
t2.sub("s2_t2_s2", "Hang an awning", "Okači tendu", "Paint", 2, fix("garden_tende", "Zado", "s2_say_tende", "Shade for the pastries.", "Hlad za kolače."))
t2.sub("s2_t2_s3", "Fix the café door", "Popravi vrata kafea", "Repair", 2, fix("garden_cafedoor", "Zado", "s2_say_door", "A door with a handle. Progress!", "Vrata sa kvakom. Napredak!"))
t2.sub("s2_t2_s4", "Cosy corner", "Ugodan kutak", "Coffee", 2, fix("garden_cozychairs", "Phillipe", "s2_say_cozy", "I may never go home.", "Možda se nikad neću vratiti kući.") + [add_task(3)])
t3 = Task("s2_end", "Unlock", 20)
t3.sub("s2_t3_s0", "Open the bakery", "Otvori pekaru", "Unlock", 2, fix("garden_flowers", "Zado", "s2_say_flowers", "Flowers for Grandma. Now, the bakery...", "Cveće za baku. A sada, pekara...") + [
    unlock_area("Kitchen"), new_area(), chapter("Kitchen")])
day([t0, t1, t2, t3])

# =============================================================================================== day 3
t0 = Task("s3_start", "Search", 0)
t0.sub("s3_t0_title", "A hole in the wall", "Rupa u zidu", "Search", 0, [
    camera(-3.0, 2.2, 1.8, 1.0),
    show_visual("HoleInAWall", 1.5),
    hide_visual("HoleInAWall"),
    show_visual("SarahBreakingAndEntering", 1.5),
    hide_visual("SarahBreakingAndEntering"),
    hide(("Sarah", True, False)),
    jump_to("Sarah", "bakery_mess", "East"),
    anim("Sarah", "sneak"),
    *dlg(["Zado"], [("Sarah", True)],
         line("Zado_JudgingArmsCrossed", "s3_d0_1", "Whoever is behind the flour sacks: I can see your hoodie.", "Ko god da je iza džakova brašna: vidim ti duks."),
         line("Sarah_Unsure", "s3_d0_2", "...I'm a very large mouse.", "...Ja sam jako veliki miš.", unknown=True),
         line("Sarah_Sad", "s3_d0_3", "Fine. I'm Sarah. I've been sleeping here. The roof is better than the park's.", "Dobro. Ja sam Sara. Spavam ovde. Krov je bolji nego u parku."),
         line("Zado_Relieved", "s3_d0_4", "Then you're hired. Can you sweep?", "Onda si zaposlena. Znaš da metlaš?"),
         line("Sarah_Grin", "s3_d0_5", "I can sweep AND complain.", "Znam da metlam I da se žalim.", unlock=[1])),
])
t1 = Task("s3_clean", "Clean", 40)
t1.sub("s3_t1_s0", "Sweep the bakery", "Počisti pekaru", "Clean", 2, fix("bakery_mess", "Sarah", "s3_say_mess", "I found a sock. And a bigger sock.", "Našla sam čarapu. I veću čarapu."))
t1.sub("s3_t1_s1", "Out with the old", "Napolje sa starim", "Clean", 1, fix("bakery_oldfurniture", "Zado", "s3_say_old", "This cupboard is older than the house.", "Ovaj orman je stariji od kuće."))
t1.sub("s3_t1_s2", "New floor", "Novi pod", "Repair", 2, fix("bakery_floor", "Sarah", "s3_say_floor", "The floor stopped squeaking. I miss it already.", "Pod je prestao da škripi. Već mi nedostaje."))
t1.sub("s3_t1_s3", "Paint the walls", "Okreči zidove", "Paint", 2, fix("bakery_walls", "Zado", "s3_say_walls", "Goodbye, hole. Hello, colour!", "Zbogom, rupo. Zdravo, boje!", [anim("Zado", "paint")]) + [
    start_task(3), add_task(2)])
t2 = Task("s3_counters", "Bake", 40)
t2.sub("s3_t2_s0", "The big counter", "Veliki pult", "Bake", 2, fix("bakery_counter1", "Zado", "s3_say_c1", "Where the magic kneads to happen.", "Ovde se mesi magija."))
t2.sub("s3_t2_s1", "The cake counter", "Pult za torte", "Bake", 1, fix("bakery_counter2", "Sarah", "s3_say_c2", "I volunteer as cake tester.", "Prijavljujem se za probanje torti."))
t2.sub("s3_t2_s2", "Fill the shelves", "Napuni police", "Bake", 2, fix("bakery_shelves", "Zado", "s3_say_shelves", "Jars of things Grandma labelled 'DO NOT'.", "Tegle na kojima je baka napisala 'NE DIRAJ'.") + [add_task(4)])
t3 = Task("s3_secret", "Search", 0, hidden=True)
t3.sub("s3_t3_s0", "Sarah's secret", "Sarin tajni kutak", "Search", 1, [
    walk_to("Sarah", "bakery_oldfurniture", "West"),
    sim(anim("Sarah", "surprised"), say("Sarah", "s3_say_secret", "My secret biscuit stash survived!", "Moja tajna zaliha keksa je preživela!"), delay(1.0)),
    todo("Sarah's biscuit stash: a later chapter opens the old cupboard"),
])
t4 = Task("s3_end", "Coffee", 20)
t4.sub("s3_t4_s0", "The first cake", "Prva torta", "Bake", 2, fix("bakery_coffeemachine", "Sarah", "s3_say_coffee", "It makes coffee and a noise like a dragon.", "Pravi kafu i zvuk kao zmaj.") + [
    *dlg(["Zado"], ["Sarah"],
         line("Zado_Idea", "s3_d1_1", "Grandma's cookbook! Her chocolate cake is in here.", "Bakin kuvar! Ovde je njena čokoladna torta."),
         line("Sarah_Happy", "s3_d1_2", "Say no more. Say 'cake'.", "Ne moraš ništa više. Reci 'torta'.")),
    # The cookbook keeps the chocolate cake for this moment: it joins the collection the second level opened.
    unlock_recipe(COLLECTION["DoMeAFlavor"], RECIPE["ChocolateCake"])])
day([t0, t1, t2, t3, t4])

# =============================================================================================== day 4
t0 = Task("s4_start", "Gift", 0)
t0.sub("s4_t0_title", "Big sister", "Starija sestra", "Talk", 0, [
    fade_all(False, 0.5),
    jump("Veronica", -2.6, -0.6, "South"),
    fade_all(True, 0.5),
    anim("Veronica", "scoff"),
    *dlg(["Zado", "Sarah"], ["Veronica"],
         line("Veronica_SweetSister", "s4_d0_1", "Zado, darling! I came the moment I heard you had a house with rooms in it.", "Zado, dušo! Došla sam čim sam čula da imaš kuću sa sobama."),
         line("Zado_SulkShoulders", "s4_d0_2", "Hello, Veronica. How long are you staying?", "Zdravo, Veronika. Koliko ostaješ?"),
         line("Veronica_Conspirative", "s4_d0_3", "Until the bakery is fabulous. So, forever?", "Dok pekara ne postane fantastična. Znači, zauvek?"),
         line("Sarah_RollEyes", "s4_d0_4", "She's wearing a gown. In a bakery.", "Nosi haljinu. U pekari."),
         line("Veronica_Contempt", "s4_d0_5", "Flour is a colour, sweetie.", "Brašno je boja, dušice.", unlock=[1])),
    show_tutorial("ShowCookbook"),
])
t1 = Task("s4_seats", "Coffee", 40)
t1.sub("s4_t1_s0", "Tables for guests", "Stolovi za goste", "Coffee", 2, fix("bakery_tables", "Veronica", "s4_say_tables", "Round tables. Gossip needs curves.", "Okrugli stolovi. Tračevima trebaju obline."))
t1.sub("s4_t1_s1", "New chairs", "Nove stolice", "Coffee", 1, fix("bakery_newchairs", "Zado", "s4_say_chairs", "Chairs with four legs each. We're moving up.", "Stolice sa po četiri noge. Napredujemo."))
t1.sub("s4_t1_s2", "Left window seat", "Levo sedište kod prozora", "Coffee", 2, fix("bakery_windowseatleft", "Veronica", "s4_say_wsl", "My reading throne.", "Moj presto za čitanje."))
t1.sub("s4_t1_s3", "Right window seat", "Desno sedište kod prozora", "Coffee", 1, fix("bakery_windowseatright", "Sarah", "s4_say_wsr", "And this one is MINE.", "A ovo je MOJE.") + [add_task(2)])
t2 = Task("s4_lights", "Night", 40)
t2.sub("s4_t2_s0", "Hang the lights", "Okači svetla", "Night", 2, [time_of_day("Evening", 2.0)] + fix("bakery_lights", "Zado", "s4_say_lights", "Cosy. Very cosy.", "Ušuškano. Baš ušuškano."))
t2.sub("s4_t2_s1", "A bed for Veronica", "Krevet za Veroniku", "Sleep", 2, fix("bakery_makeshiftbed", "Veronica", "s4_say_bed", "A camp bed next to the oven. How rustic.", "Poljski krevet pored peći. Kako rustično.",
       [say_later("Sarah", "s4_later_bed", "She'll be toasty.", "Biće joj toplo.", 1.0, 2.0)]) + [add_task(3)])
t3 = Task("s4_end", "Unlock", 20)
t3.sub("s4_t3_s0", "Up the stairs", "Uz stepenice", "Unlock", 2, fix("bedroom_stairs", "Zado", "s4_say_stairs", "Stairs! There's an upstairs!", "Stepenice! Ima i sprat!") + [
    time_of_day("Day", 1.0), unlock_area("Bedroom"), new_area(), chapter("Bedroom")])
day([t0, t1, t2, t3])

# =============================================================================================== day 5
t0 = Task("s5_start", "Search", 0)
t0.sub("s5_t0_title", "The bedroom", "Spavaća soba", "Search", 0, [
    camera(3.4, 2.4, 1.8, 1.0),
    walk("Zado", 3.4, 1.2, "North", camera=True, start=(0.6, 1.6)),
    *dlg(["Zado"], ["Sarah"],
         line("Zado_Yikes", "s5_d0_1", "I've found where Grandma kept all her dust.", "Našla sam gde je baka čuvala svu prašinu."),
         line("Sarah_Neutral", "s5_d0_2", "Can the desk corner be mine? For homework. And snacks.", "Može li kutak sa stolom da bude moj? Za domaći. I grickalice."),
         line("Zado_Relieved", "s5_d0_3", "Deal.", "Dogovoreno.", unlock=[1])),
])
t1 = Task("s5_room", "Sleep", 40)
t1.sub("s5_t1_s0", "Clear the clutter", "Raščisti nered", "Clean", 1, fix("bedroom_mess", "Zado", "s5_say_mess", "A box labelled 'Zado's baby teeth'. Nope.", "Kutija sa natpisom 'Zadini mlečni zubi'. E, ne."))
t1.sub("s5_t1_s1", "Sand the floor", "Izbrusi pod", "Repair", 1, fix("bedroom_floor", "Zado", "s5_say_floor", "Smooth enough to dance on.", "Dovoljno gladak za ples."))
t1.sub("s5_t1_s2", "New wallpaper", "Nove tapete", "Paint", 2, fix("bedroom_wallpapers", "Veronica", "s5_say_wall", "Not beige. Anything but beige.", "Samo ne bež. Sve osim bež."))
t1.sub("s5_t1_s3", "A real bed", "Pravi krevet", "Sleep", 2, fix("bedroom_bed", "Zado", "s5_say_bed", "No more sleeping on the lawn!", "Nema više spavanja na travnjaku!") + [add_task(2)])
t2 = Task("s5_desk", "Letter", 40)
t2.sub("s5_t2_s0", "Sarah's desk", "Sarin sto", "Letter", 2, fix("bedroom_desk", "Sarah", "s5_say_desk", "My own desk. I might even do homework.", "Moj sto. Možda čak i uradim domaći."))
t2.sub("s5_t2_s1", "A comfy chair", "Udobna stolica", "Coffee", 1, fix("bedroom_chair", "Sarah", "s5_say_chair", "It spins!", "Vrti se!"))
t2.sub("s5_t2_s2", "The work station", "Radno mesto", "Letter", 2, fix("bedroom_workingstation", "Zado", "s5_say_ws", "Where the bakery's books get balanced.", "Ovde se sređuju računi pekare.") + [add_task(3)])
t3 = Task("s5_end", "Gift", 20)
t3.sub("s5_t3_s0", "The wardrobe", "Orman", "Gift", 2, fix("bedroom_wardrobe", "Veronica", "s5_say_wardrobe", "Finally, somewhere for my eleven gowns.", "Konačno, mesto za mojih jedanaest haljina.") + [
    *dlg(["Zado"], ["Xavier"],
         line("Xavier_ConfusedDisgusted", "s5_d1_1", "The car park plans... They don't fit any more. It's all so... nice.", "Planovi za parking... Više se ne uklapaju. Sve je tako... lepo."),
         line("Zado_Confident", "s5_d1_2", "Come to the housewarming tomorrow, Xavier. There will be cake.", "Dođi sutra na useljenje, Ksavijere. Biće torte."))])
day([t0, t1, t2, t3])

# =============================================================================================== day 6
t0 = Task("s6_start", "Party", 0)
t0.sub("s6_t0_title", "Getting ready", "Pripreme", "Party", 0, [
    *dlg(["Zado", "Veronica"], ["Sarah"],
         line("Veronica_HappyDelighted", "s6_d0_1", "A party! I'll need a mirror. And a screen to change behind.", "Žurka! Treba mi ogledalo. I paravan da se presvučem."),
         line("Sarah_Grin", "s6_d0_2", "I'm making a reading nook. Parties are loud.", "Pravim kutak za čitanje. Žurke su bučne.", unlock=[1])),
])
t1 = Task("s6_dress", "Gift", 40)
t1.sub("s6_t1_s0", "A dressing screen", "Paravan", "Gift", 1, fix("bedroom_paravan", "Veronica", "s6_say_paravan", "Every star needs a backstage.", "Svakoj zvezdi treba bekstejdž."))
t1.sub("s6_t1_s1", "The mirror", "Ogledalo", "Gift", 2, fix("bedroom_mirror", "Veronica", "s6_say_mirror", "Hello, gorgeous. Not you, Sheepie.", "Zdravo, lepotice. Ne ti, Šipi.") + [add_task(2)])
t2 = Task("s6_nook", "Letter", 40)
t2.sub("s6_t2_s0", "Reading nook", "Kutak za čitanje", "Letter", 1, fix("bedroom_readingcorner1", "Sarah", "s6_say_rc1", "Cushions: acquired.", "Jastuci: nabavljeni."))
t2.sub("s6_t2_s1", "A lamp to read by", "Lampa za čitanje", "Night", 2, fix("bedroom_readingcorner2", "Sarah", "s6_say_rc2", "Perfect. Nobody talk to me for an hour.", "Savršeno. Neka mi niko ne priča sat vremena.") + [add_task(3)])
t3 = Task("s6_end", "Party", 20)
t3.sub("s6_t3_s0", "Housewarming!", "Useljenje!", "Party", 2, [
    video("finale"),
    chapter("Home"),
    jump("Xavier", -1.1, -4.2, "North"),
    jump("Phillipe", 0.2, -3.8, "North"),
    *dlg(["Zado", "Phillipe"], ["Xavier", "Sheepie"],
         line("Xavier_Neutral", "s6_d0_3", "I brought a gift. It's a sign. It says 'NOT a car park'.", "Doneo sam poklon. Tabla. Piše 'NIJE parking'."),
         line("Phillipe_SmileClosedEyes", "s6_d0_4", "Well, I'll be. The hedge approves.", "E, vidi ti to. Živa ograda odobrava."),
         line("Sheepie_HappyDelighted", "s6_d0_5", "AWOO!", "AUU!"),
         line("Zado_Singing", "s6_d0_6", "Welcome to Grandma Tansy's bakery!", "Dobro došli u pekaru bake Tansy!")),
    anim("Zado", "cheer"),
    narrator("s6_narr_1", "The garden blooms, the oven hums, and the house is a home again. For now...",
             "Bašta cveta, peć bruji, a kuća je ponovo dom. Za sada..."),
])
day([t0, t1, t2, t3])

TITLES = {
    "s0_start": ("Arrival", "Dolazak"), "s0_path": ("The path", "Staza"), "s0_yard": ("The yard", "Dvorište"),
    "s0_end": ("Night falls", "Pada noć"),
}


# ---------------------------------------------------------------------------------------------- writing
def write_day(index, tasks, rewards):
    folder = os.path.join(RES, "Days", f"Day{index}", "Tasks")
    os.makedirs(folder, exist_ok=True)
    day_json = {"startingTask": 0, "endingTask": len(tasks) - 1,
                "taskList": [{"id": i, "percentageInSlider": t.percent, "isHidden": t.hidden} for i, t in enumerate(tasks)],
                "rewardList": [{"percentToGiveAt": p, "rewards": [{"type": ty, "amount": am} for ty, am in rs]} for p, rs in rewards],
                "numberOfTasks": len(tasks)}
    json.dump(day_json, open(os.path.join(RES, "Days", f"Day{index}.json"), "w"), indent=2, ensure_ascii=False)
    for ti, task in enumerate(tasks):
        for si, (title, icon, cost, actions) in enumerate(task.subtasks):
            sub = {"rootAction": seq(*actions), "costType": 1, "costAmount": cost, "icon": icon, "title": title}
            with open(os.path.join(folder, f"task{ti}_subtask{si}.json"), "w") as f:
                json.dump(sub, f, indent=2, ensure_ascii=False)
                f.write("\n")


def write_strings():
    for lang, col in (("EN", 0), ("SR", 1)):
        path = os.path.join(RES, "Languages", lang, "strings.xml")
        text = open(path, encoding="utf-8").read()
        text = re.sub(r"\n    <!-- story -->.*?<!-- /story -->", "", text, flags=re.S)
        esc = lambda s: s.replace("&", "&amp;").replace("<", "&lt;").replace("'", "\\'")
        block = "\n    <!-- story -->\n" + "".join(
            f'    <string name="{k}">{esc(v[col])}</string>\n' for k, v in sorted(STRINGS.items())) + "    <!-- /story -->"
        text = text.replace("\n</resources>", block + "\n</resources>")
        open(path, "w", encoding="utf-8").write(text)


def main():
    days_dir = os.path.join(RES, "Days")
    if os.path.isdir(days_dir):
        shutil.rmtree(days_dir)
    total = 0
    for i, (tasks, rewards) in enumerate(DAYS):
        write_day(i, tasks, rewards)
        total += sum(c for t in tasks for (_, _, c, _) in t.subtasks)
    write_strings()
    every = {"ActionListSequential", "ActionListSimultaneous", "ActionDelay", "ActionTodo", "ActionStartTask",
             "ActionStartTaskConditional", "AddTask", "ActionQueueTutorial", "ActionShowTutorial", "ActionLoadScene",
             "ActionWaitForSceneLoadAnim", "ActionWaitForSceneToLoad", "ShowPopup", "ShowStringPopup", "ActionShowVisual",
             "ActionHideVisual", "ActionPlayVideo", "DialogueStart", "DialogueSentence", "DialogueEnd",
             "TimelineUserChoice", "Choice", "ActionIntroduceCharacterInDialogue", "ActionRemoveCharacterFromDialogue",
             "SayInGame", "SayLaterInGame", "MoveCharacter", "MoveCharacterToFurniture", "ActionTeleportCharacterToCoords",
             "ActionTeleportCharacterToFurniture", "ActionRotateCharacter", "LookAtCharacter", "LookAtFurniture",
             "PlayCharacterAnimation", "ActionDarkenCharacters", "ActionFadeCharacters", "ActionToggleHideCharacters",
             "ActionDepart", "UpgradeFurniture", "MoveCamera", "ActionChangeTimeOfDay", "ActionUnlockArea",
             "ActionUnlockRecipe", "ActionShowHideHUD", "ActionPlayStoryTtransition"}
    missing = every - USED
    slots = {s for s in FURN}
    upgraded = set()
    for tasks, _ in DAYS:
        for t in tasks:
            for (_, _, _, actions) in t.subtasks:
                for a in json.dumps(actions).split('"toUpgrade": ')[1:]:
                    upgraded.add(int(a.split(",")[0]))
    unused = [s for s, (ty, _) in FURN.items() if ty not in upgraded]
    print(f"{len(DAYS)} days, {total} stars, {len(STRINGS)} texts; unused classes {sorted(missing)}; unused slots {unused}")


if __name__ == "__main__":
    main()
