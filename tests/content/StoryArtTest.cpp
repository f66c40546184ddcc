// The story pictures and the cookbook art: every picture the story and cookbook load by name is where the
// game looks for it and loads, and every file any home-world table names loads through the engine.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/Sprite.h"

namespace {

using namespace content;
using Json = nlohmann::ordered_json;

engine::Sprite Load(const std::string& path) {
    engine::Sprite s = engine::Sprite::Load(path);
    EXPECT_TRUE(s.valid()) << path << " does not load";
    return s;
}

bool IsPicturePath(const std::string& s) {
    for (const char* root : {"Sprites/", "Images/", "Visuals/", "ChapterTransitions/", "Prefabs/"})
        if (s.rfind(root, 0) == 0) return true;
    return false;
}

// Every value or key in a table that is a game path of a picture (the interface table keys its sprites
// by path).
void ForEachPicture(const Json& j, const std::function<void(const std::string&)>& f) {
    if (j.is_string()) {
        if (IsPicturePath(j)) f(j);
    } else if (j.is_object()) {
        for (const auto& [key, v] : j.items()) {
            if (IsPicturePath(key)) f(key);
            ForEachPicture(v, f);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) ForEachPicture(v, f);
    }
}

TEST(HomeWorldTables, EveryPictureAnyHomeTableNamesLoads) {
    for (const char* table : {"Sprites/Home/HomeMap.json", "Sprites/UI/Home/HomeUi.json",
                              "Sprites/Characters/Characters.json", "Sprites/Story/Story.json",
                              "Sprites/Cookbook/Cookbook.json"}) {
        SCOPED_TRACE(table);
        const Json j = ReadJson(table);
        ASSERT_FALSE(j.is_discarded()) << "not JSON";
        size_t named = 0;
        std::set<std::string> seen;
        ForEachPicture(j, [&](const std::string& path) {
            ++named;
            if (!seen.insert(path).second) return;
            Load(path);
        });
        EXPECT_GT(named, 0u);
    }
}

TEST(StoryArt, EveryVisualTypeHasItsFullScreenPictureWhereThePopupLooks) {
    // The VisualType members; the picture popup shows "Visuals/" + the member's name.
    const char* const kVisuals[] = {"Intro",          "ZadoStuck",      "ZadoSleep",
                                    "XavierIntroduction", "HoleInAWall", "HowlingSheepie",
                                    "SarahBreakingAndEntering", "MeetingTheNeighbour", "PaintingTheFence"};
    const Json table = ReadJson("Sprites/Story/Story.json");
    ASSERT_EQ(table["visuals"].size(), std::size(kVisuals));
    for (const char* name : kVisuals) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(table["visuals"].contains(name));
        EXPECT_EQ(table["visuals"][name].get<std::string>(), std::string("Visuals/") + name);
        const PngSize s = Sprite(std::string("Visuals/") + name);
        EXPECT_EQ(s.width, 1366u);
        EXPECT_EQ(s.height, 768u);
    }
    // The chapter pictures are found as "ChapterTransitions/" + the popup's parameter, by area and the finale.
    for (const char* chapter : {"HouseFront", "Kitchen", "Bedroom", "Home"}) {
        ASSERT_TRUE(table["chapterTransitions"].contains(chapter)) << chapter;
        EXPECT_EQ(table["chapterTransitions"][chapter].get<std::string>(), std::string("ChapterTransitions/") + chapter);
        const PngSize s = Sprite(table["chapterTransitions"][chapter]);
        EXPECT_EQ(s.width, 1366u) << chapter;
    }
    for (const char* area : {"HouseFront", "Kitchen", "Bedroom"}) EXPECT_TRUE(table["newAreas"].contains(area)) << area;
    EXPECT_GE(table["taskIcons"].size(), 8u);
}

TEST(StoryArt, CutsceneShotsShareTheirSizeAndCentreInsideThePicture) {
    const Json cutscenes = ReadJson("Sprites/Story/Story.json")["cutscenes"];
    ASSERT_TRUE(cutscenes.contains("Intro"));
    ASSERT_TRUE(cutscenes.contains("Finale"));
    for (const auto& [name, c] : cutscenes.items()) {
        SCOPED_TRACE(name);
        const uint32_t w = c["size"][0], h = c["size"][1];
        // Room to pan and zoom over the 1024 x 576 video without upscaling.
        EXPECT_GE(w, 1024u);
        EXPECT_EQ(w * 9, h * 16);
        ASSERT_FALSE(c["shots"].empty());
        for (const auto& shot : c["shots"]) {
            const PngSize s = Sprite(shot["still"]);
            EXPECT_EQ(s.width, w);
            EXPECT_EQ(s.height, h);
            for (int k = 0; k < 2; ++k) {
                EXPECT_GE(shot["focus"][k].get<double>(), 0.0);
                EXPECT_LE(shot["focus"][k].get<double>(), 1.0);
            }
        }
    }
}

TEST(CookbookArt, EveryRecipeIngredientAndCollectionHasItsPicture) {
    const Json table = ReadJson("Sprites/Cookbook/Cookbook.json");
    // A recipe's picture is "Images/CookBookCakes/" + its name, and the recipes are named by RecipeType.
    for (const char* recipe : {"StrawberryCake", "HazelnutCake", "ChocolateCake", "IFeelBlueCupcake",
                               "StrawberryBluesCupcake", "NutberryIceCream", "ChoconutPie"}) {
        SCOPED_TRACE(recipe);
        EXPECT_EQ(table["cakes"][recipe].get<std::string>(), std::string("Images/CookBookCakes/") + recipe);
        const PngSize s = Sprite(std::string("Images/CookBookCakes/") + recipe);
        EXPECT_EQ(s.width, s.height);
    }
    EXPECT_EQ(table["cakes"].size(), 7u);
    for (const char* ingredient : {"Strawberry", "Chocolate", "Blackberry", "Hazelnut", "Walnut"}) {
        SCOPED_TRACE(ingredient);
        EXPECT_EQ(table["ingredients"][ingredient].get<std::string>(),
                  std::string("Images/CookBookIngredients/") + ingredient);
        Sprite(std::string("Images/CookBookIngredients/") + ingredient);
    }
    for (const char* collection : {"DoMeAFlavor", "BerryTale", "PieOfTheBeholder"}) {
        SCOPED_TRACE(collection);
        const PngSize badge = Sprite(table["collections"][collection]["badge"]);
        const PngSize locked = Sprite(table["collections"][collection]["locked"]);
        EXPECT_EQ(badge.width, locked.width);
        EXPECT_EQ(badge.height, locked.height);
    }
}

TEST(CookbookArt, OvenFramesAndShopWindowStepsLineUpWithTheirBase) {
    const Json table = ReadJson("Sprites/Cookbook/Cookbook.json");
    // The oven's image swaps between its states in place, so every state has the same size.
    const PngSize empty = Sprite(table["oven"]["empty"]);
    std::vector<std::string> states = {table["oven"]["done"]};
    ASSERT_GE(table["oven"]["baking"].size(), 2u);
    for (const auto& f : table["oven"]["baking"]) states.push_back(f);
    for (const std::string& s : states) {
        const PngSize p = Sprite(s);
        EXPECT_EQ(p.width, empty.width) << s;
        EXPECT_EQ(p.height, empty.height) << s;
    }
    EXPECT_GT(table["oven"]["bakingFps"].get<double>(), 0);
    // Each step's decorations are toggled over the window, so they are drawn at its size.
    const PngSize window = Sprite(table["shopWindow"]["window"]);
    std::vector<std::string> overlays = {table["shopWindow"]["locked"]};
    for (const auto& s : table["shopWindow"]["steps"]) overlays.push_back(s);
    EXPECT_EQ(table["shopWindow"]["steps"].size(), 3u) << "a step per collection";
    for (const std::string& s : overlays) {
        const PngSize p = Sprite(s);
        EXPECT_EQ(p.width, window.width) << s;
        EXPECT_EQ(p.height, window.height) << s;
    }
    Sprite(table["lockedCake"]);
    Sprite(table["exclusiveReward"]);
}

}  // namespace
