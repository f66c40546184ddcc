/*
 * Fills GameData in two stages. Awake loads the level record, then the path file which that record
 * names, then converts its flower points, so the order of the three calls matters. Start adds the
 * cookbook's ingredient to the loaded record. When either load fails, CurrentLevel is null and
 * LeaveForMap asks for another scene; the steps that follow then find no level or an empty point
 * list and do nothing.
 */
#include "chain/GameDataLoader.h"

#include "chain/GameData.h"
#include "chain/PathGeometry.h"
#include "foundation/scenes/LevelEditorMode.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace Tansy::Data {

void GameDataLoader::Awake() {
    SetCurrentLevel();
    SetLevelElements();
    SetFlowerCoords();
}

void GameDataLoader::Start() { SetIngredientElements(); }

void GameDataLoader::SetCurrentLevel() {
    GameData::Reset();
    int level = debugLVL ? debugLvlToLoad : GameData::LevelToPlay();
    // The editor's folder applies just when debugLVL is off; a debug level is loaded without it.
    if (!debugLVL && !levelEditorFolder.empty()) GameData::CurrentLevel = WLevel::LoadLevel(level, levelEditorFolder);
    else GameData::CurrentLevel = WLevel::LoadLevel(level);
    if (!GameData::CurrentLevel) {
        LeaveForMap("level " + std::to_string(level) + " has no readable level file");
    } else if (auto why = GameData::CurrentLevel->UnplayableReason(); !why.empty()) {
        // Cleared here because SetLevelElements and SetIngredientElements take a null level as the
        // sign to stop.
        GameData::CurrentLevel.reset();
        LeaveForMap("level " + std::to_string(level) + " cannot be played: " + why);
    }
}

// Reads into a local object and moves it to GameData after the last check, so a broken path file
// leaves no half-read points there.
void GameDataLoader::SetLevelElements() {
    if (!GameData::CurrentLevel) return;
    std::string path = LevelElements::ResourcePath(GameData::CurrentLevel->pathIndex);
    auto json = engine::Resources::LoadJson(path);
    std::string why;
    ::LevelElements elements;
    if (!json) {
        why = "its path file " + path + " is missing or does not parse";
    } else {
        engine::ReadContext ctx;
        ctx.source = path;
        if (!engine::FromJson(*json, elements, ctx)) why = "its path file is broken: " + ctx.AllErrors();
        else if (auto reason = Tansy::LevelInit::PathGeometry::UnplayableReason(elements); !reason.empty())
            why = "its path file " + path + " cannot be built: " + reason;
        else if (GameData::CurrentLevel->levelType == LevelType::ZOZIDIR && elements.zozidirCoordinates.empty())
            why = "it is a boss level and its path file " + path + " has no zozidirCoordinates";
    }
    if (!why.empty()) {
        // Copied before the reset, which may destroy the record the message needs.
        int level = GameData::CurrentLevel->levelIndex;
        GameData::CurrentLevel.reset();
        LeaveForMap("level " + std::to_string(level) + " cannot be played: " + why);
        return;
    }
    GameData::LevelElements = std::move(elements);
}

void GameDataLoader::SetFlowerCoords() {
    GameData::FlowerCordinates.clear();
    for (const auto& p : GameData::LevelElements.flowerCoordinates)
        GameData::FlowerCordinates.push_back(Tansy::LevelInit::PathGeometry::DesignToWorld(p));
}

void GameDataLoader::SetIngredientElements() {
    auto& level = GameData::CurrentLevel;
    if (!level) return;
    auto* cookbook = Tansy::Cookbook::CookbookLevelService::Get();
    if (debugLVL && includeIngreedients) {
        if (cookbook) level->ingredientType = cookbook->GetBallTypeByIngredient(ingreedientType);
        else engine::Log::Warning("GameDataLoader: no cookbook is running to give the debug ingredient");
        return;
    }
    auto ingredient =
        cookbook ? cookbook->GetIngredientTypeForLevel(*level) : Tansy::Cookbook::IngredientType::None;
    // None stands both for no running cookbook and for no ingredient on this level, so an active
    // ingredient implies a non-null cookbook, which the next line relies on.
    GameData::isIngredientActive = ingredient != Tansy::Cookbook::IngredientType::None;
    if (GameData::isIngredientActive) level->ingredientType = cookbook->GetBallTypeByIngredient(ingredient);
}

// Empties the path data but not CurrentLevel, which its callers have already left null.
void GameDataLoader::LeaveForMap(const std::string& why) {
    GameData::LevelElements = {};
    GameData::FlowerCordinates.clear();
    // A level played from the level editor goes back to the editor.
    const char* scene = Tansy::LevelEditorMode::active ? Tansy::LevelEditorMode::editorScene : fallbackScene;
    if (engine::SceneManager::Exists(scene)) {
        engine::Log::Error("{}; leaving the level scene for {}", why, scene);
        engine::SceneManager::LoadScene(scene);
    } else {
        engine::Log::Error("{}; the level scene stays empty ({} does not exist)", why, scene);
    }
}

}  // namespace Tansy::Data
