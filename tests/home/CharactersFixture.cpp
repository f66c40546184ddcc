/*
 * Gives each test a preferences store in the temporary folder and empty live records; afterwards
 * the scene, mesh, manager and records go before the store closes, and the engine's own teardown
 * comes last.
 */
#include "tests/home/CharactersFixture.h"

#include "engine/nav/NavMesh.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/SaveSystem.h"
#include "home/characters/CharactersManager.h"

namespace tansy::test {

void CharactersFixture::SetUp() {
    EngineFixture::SetUp();
    ASSERT_TRUE(engine::PlayerPrefs::Open((TempDir() / "prefs.sqlite").string()));
    Pellwick::Save::SaveSystem::Reset();
}

void CharactersFixture::TearDown() {
    engine::World::Clear();
    engine::NavMesh::Reset();
    Tansy::CharactersManager::ResetInstance();
    Pellwick::Save::SaveSystem::Reset();
    engine::PlayerPrefs::Close();
    EngineFixture::TearDown();
}

void CharactersFixture::ReloadSaves() { Pellwick::Save::SaveSystem::Reset(); }

}  // namespace tansy::test
