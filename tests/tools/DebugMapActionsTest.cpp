// The debug overlay's map buttons that reach the story on the map: a queued line over Zado's head and
// the dialogue popup with its three portraits.

#include <gtest/gtest.h>

#include "foundation/debug/CustomDebug.h"
#include "story/actions/character/StoryCharacters.h"
#include "story/popups/PopupDialogue.h"
#include "story/speech/CharacterSpeechController.h"
#include "tests/home/HomeFixture.h"
#include "tools/debug_menu/DebugController.h"

namespace tansy::test {
namespace {

using Tansy::CharacterType;
using Tansy::Debugs::DebugController;

// Presses the overlay's story buttons on a loaded map and watches what the story shows. SetUp
// turns the debug switch on, creates the overlay and only then loads the map, so the overlay is
// there when the map comes up. Speech and popup need frames to appear, so the test steps the game
// after each press.
class DebugMapActionsTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Tansy::DebugSettings s;
        s.isCustomDebugActive = true;
        Tansy::CustomDebug::SetDebugSettings(s);
        auto* go = engine::GameObject::Create("DebugController");
        debug = go->AddComponent<DebugController>();
        LoadMap();
    }
    void TearDown() override {
        DebugController::ResetInstance();
        // The settings are static, so the defaults are put back for whatever test runs next.
        Tansy::CustomDebug::SetDebugSettings({});
        HomeFixture::TearDown();
    }
    void Press(const std::string& name) {
        for (auto& b : debug->buttonsInSceneMap)
            if (b.name == name) return b.action();
        ADD_FAILURE() << "no button " << name;
    }
    DebugController* debug = nullptr;
};

TEST_F(DebugMapActionsTest, SpeakQueuesZadosLineAndShowDialogueOpensThePopupWithItsThreeCharacters) {
    auto* zado = Tansy::TaskActions::CharacterOnMap(CharacterType::Zado);
    ASSERT_NE(zado, nullptr);
    Press("Speak");
    auto* speech = Tansy::CharacterSpeechController::Of(*zado);
    ASSERT_NE(speech, nullptr);
    bool shown = false;
    // The line is queued rather than shown at the press, so the loop gives it up to 600 frames, 10
    // seconds, and stops at the first frame with a bubble still speaking.
    for (int i = 0; i < 60 * 10 && !shown; ++i) {
        Step();
        shown = speech->bubble && !speech->finished;
    }
    EXPECT_TRUE(shown) << "the queued line shows over Zado";

    Press("Show dialogue");
    Wait(1);
    auto* popup = Tansy::PopupDialogue::popupInstance.Get();
    ASSERT_NE(popup, nullptr);
    // A size of 3 together with the three lookups below leaves no room for another character.
    EXPECT_EQ(popup->dialogueCharacters.size(), 3u);
    for (auto c : {CharacterType::Zado, CharacterType::Sheepie, CharacterType::Phillipe})
        EXPECT_TRUE(popup->dialogueCharacters.count(c)) << engine::EnumToString(c);
}

}  // namespace
}  // namespace tansy::test
