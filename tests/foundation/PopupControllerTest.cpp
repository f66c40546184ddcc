// The popup framework: open and close order, the pending list, instant and forced closes, faders.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/popups/Faders.h"
#include "foundation/popups/PopupController.h"
#include "tests/support/EngineFixture.h"

using namespace Tansy::Popups;
using Tansy::HUDInputController;

namespace {

// Where the popups write what happens to them. The popups are built from prefabs and cannot be
// handed the fixture's log, so it is reached through this pointer, which is set in SetUp and null
// outside a test.
std::vector<std::string>* gLog = nullptr;
void Note(const std::string& s) {
    if (gLog) gLog->push_back(s);
}

// A popup that writes each of its hooks to the log, so that tests can compare the order of a whole
// opening and closing. OnShow goes on to the base class after its entry; the other hooks only
// write.
class RecordingPopup : public Popup {
public:
    void OnInitialized(const PopupParams& param) override {
        // The first parameter is optional: ParamAt gives a pointer, and the text is added only
        // when there is one.
        auto* text = ParamAt<std::string>(param, 0);
        Note("OnInitialized " + Name() + (text ? " " + *text : ""));
    }
    void ActionAfterOpen() override { Note("ActionAfterOpen " + Name()); }
    void OnShow(const PopupParams& param) override {
        Note("OnShow " + Name());
        Popup::OnShow(param);
    }
    void ActionAfterClose() override { Note("ActionAfterClose " + Name()); }
    void FaderPressedOnAction() override { Note("FaderPressedOnAction " + Name()); }
    void CloseButtonAction() override { Note("CloseButtonAction " + Name()); }
    std::string Name() const { return engine::EnumToString(popupType); }
    template <class V>
    void Fields(V& v) {
        // Passing the visitor on to the base class lets the prefab's "fields" set hasFader and
        // hidesTopHUD on this type.
        Popup::Fields(v);
    }
};

// Builds a popup controller and a HUD, each with its own canvas and raycaster, and writes the
// clips and prefabs the popups are made from. Three popup types get a prefab; PopupShop has none,
// which the test of a missing template relies on. Popups, signals and test callbacks write to one
// log, so their order can be compared.
class PopupControllerTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The name has to match the "type" in the popup prefabs written further down, and be known
        // before the first popup is built.
        engine::ComponentRegistry::Register<RecordingPopup>("TestRecordingPopup");
        UseTempResources();
        gLog = &log;
        // The show clip lasts 0.3 s and the hide clip 0.2 s. The times passed to Steps in the
        // tests are chosen around these lengths, so changing one means checking the other.
        WriteResource("Animations/Popups/PopupShow.json", R"({"length": 0.3, "tracks": []})");
        WriteResource("Animations/Popups/PopupHide.json", R"({"length": 0.2, "tracks": []})");
        WriteResource("Prefabs/Popups/BlackFader.json", R"({"name": "BlackFader",
            "components": [{"type": "Image"}, {"type": "Button"}, {"type": "ClosingFader"}]})");
        for (const char* name : {"PopupNotice", "PopupLetter", "PopupReward"})
            WriteResource(std::string("Prefabs/Popups/") + name + ".json",
                          std::string(R"({"name": ")") + name + R"(", "components": [{"type": "TestRecordingPopup",
                              "fields": {"hasFader": true, "hidesTopHUD": true}}],
                              "children": [{"name": "Root"}]})");
        initConnection = PopupController::OnPopupInit.Connect(
            [this](bool top, bool bottom) { log.push_back(fmt::format("OnPopupInit {} {}", top, bottom)); });
        // The signal carries a null popup when the popup was destroyed before its close ended, and
        // the log then says "gone".
        hideConnection = PopupController::OnPopupHide.Connect([this](Popup* p) {
            log.push_back("OnPopupHide " + (p ? engine::EnumToString(p->popupType) : std::string("gone")));
        });

        engine::World::BeginConstruction();
        auto* go = engine::GameObject::Create("PopupController");
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        controller = go->AddComponent<PopupController>();
        auto* hud = engine::GameObject::Create("HUD");
        hud->AddComponent<engine::Canvas>();
        hudRaycaster = hud->AddComponent<engine::GraphicRaycaster>();
        // The HUD is handed over before the objects are activated, so the input controller has it
        // from its first frame.
        hud->AddComponent<HUDInputController>()->sceneHUD = hud;
        engine::World::EndConstruction();
        engine::World::Activate(go);
        engine::World::Activate(hud);
        popupRaycaster = go->GetComponent<engine::GraphicRaycaster>();
        Step();
    }
    void TearDown() override {
        // The signals are cut first, because clearing the world may still end popups and their
        // handlers write to this fixture's log. gLog is dropped only after the world is empty, as
        // a popup's hooks use it.
        initConnection.Disconnect();
        hideConnection.Disconnect();
        engine::World::Clear();
        PopupController::ResetInstance();
        HUDInputController::ResetInstance();
        gLog = nullptr;
        EngineFixture::TearDown();
    }
    // A popup that animates blocks the HUD and the popup canvas alike, so input counts as on only
    // when both raycasters are enabled.
    bool InputOn() const { return hudRaycaster->enabled() && popupRaycaster->enabled(); }
    void Steps(double seconds) {
        // Frames of 0.05 s. The small margin absorbs rounding: if the added steps came out a hair
        // below the wanted time, an extra frame would run.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
    }

    std::vector<std::string> log;
    PopupController* controller = nullptr;
    engine::Ref<engine::GraphicRaycaster> hudRaycaster, popupRaycaster;
    engine::Connection initConnection, hideConnection;
};

TEST_F(PopupControllerTest, OpenAndCloseRunTheirStepsInOrder) {
    Popup* popup = controller->ShowPopupOver(PopupType::PopupNotice, {std::string("hello")},
                                             [this] { log.push_back("onClose"); }, [this] { log.push_back("onShow"); });
    ASSERT_NE(popup, nullptr);
    // The handle turns empty when the popup is destroyed, so it can still be tested at the end,
    // where the plain pointer could not be.
    engine::Ref<Popup> ref(popup);
    EXPECT_TRUE(popup->FaderSpawned());
    EXPECT_EQ(popup->transform()->GetChild(0)->gameObject()->name, "BlackFader(Clone)");
    // The prefab's Root has no components, so the opening itself must have added the CanvasGroup.
    EXPECT_NE(popup->transform()->Find("Root")->gameObject()->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FALSE(InputOn());  // blocked while it animates
    EXPECT_EQ(controller->GetPopup(PopupType::PopupNotice), popup);
    // 0.25 s is still inside the 0.3 s clip; the further 0.1 s goes past its end.
    Steps(0.25);
    EXPECT_FALSE(InputOn());
    Steps(0.1);
    EXPECT_TRUE(InputOn());

    popup->Close();
    popup->Close();  // ignored while closing
    EXPECT_FALSE(InputOn());
    Steps(0.3);
    EXPECT_TRUE(InputOn());
    // Input is back before the object is gone; the destroyed popup is checked one frame later.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(controller->IsAnyPopupShowing());
    // The whole course in order. The second Close left no entry, and the popup's own hook comes
    // before the caller's callback on both opening and closing.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "OnInitialized PopupNotice hello", "OnPopupInit true false", "ActionAfterOpen PopupNotice",
                       "OnShow PopupNotice", "onShow", "ActionAfterClose PopupNotice", "onClose",
                       "OnPopupHide PopupNotice"}));
}

// A closer handed to a button or a reply closes its popup once, and does nothing after the popup is gone.
TEST_F(PopupControllerTest, ACloserClosesOnceAndOutlivesItsPopup) {
    Popup* popup = controller->ShowPopupOver(PopupType::PopupNotice);
    ASSERT_NE(popup, nullptr);
    engine::Ref<Popup> ref(popup);
    // The closer is called twice while the popup lives and once after it is destroyed, and only
    // the first call may have an effect.
    auto close = popup->Closer();
    Steps(0.35);
    close();
    close();
    Steps(0.3);
    Step();
    EXPECT_FALSE(ref);
    close();
    Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "ActionAfterClose PopupNotice"), 1);
    EXPECT_FALSE(controller->IsAnyPopupShowing());
}

TEST_F(PopupControllerTest, NewestPopupIsFirstAndPendingOnesWaitForTheLastToClose) {
    Popup* a = controller->ShowPopupOver(PopupType::PopupNotice);
    Popup* b = controller->ShowPopupOver(PopupType::PopupLetter);
    ASSERT_EQ(controller->activePopups.size(), 2u);
    // New popups go to the front of the list, so index 0 is the one opened last.
    EXPECT_EQ(controller->activePopups[0].Get(), b);
    EXPECT_EQ(controller->activePopups[1].Get(), a);

    controller->ShowPopupLater(PopupType::PopupReward, {}, [this] { log.push_back("reward closed"); });
    EXPECT_EQ(controller->PendingPopupsCount(), 1);
    Steps(0.5);
    b->Close();
    Steps(0.5);
    // PopupNotice is still open, so the waiting reward has to stay closed; it opens once that last
    // popup has closed.
    EXPECT_EQ(controller->GetPopup(PopupType::PopupReward), nullptr);
    a->Close();
    Steps(0.5);
    Popup* reward = controller->GetPopup(PopupType::PopupReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(controller->PendingPopupsCount(), 0);
    reward->CloseInstant();  // the close callback runs within the call
    // No frame has been stepped since the call, so the callback and the hide signal both ran
    // inside it, with the signal last.
    EXPECT_EQ(log.back(), "OnPopupHide PopupReward");
    EXPECT_NE(std::find(log.begin(), log.end(), "reward closed"), log.end());
}

TEST_F(PopupControllerTest, MissingTemplateIsLoggedAndItsPendingEntryDropped) {
    tansy::test::LogCapture capture;
    EXPECT_EQ(controller->ShowPopupOver(PopupType::PopupShop), nullptr);
    EXPECT_TRUE(capture.Contains("Popup is null: Prefabs/Popups/PopupShop"));
    // With no popup open the waiting one is tried at once. Its entry is dropped although opening
    // failed; otherwise it would stay in the list for good.
    controller->ShowPopupLater(PopupType::PopupShop);
    EXPECT_EQ(controller->PendingPopupsCount(), 0);
    // The failed openings must not leave the input blocked, since no popup exists whose animation
    // would hand it back.
    EXPECT_TRUE(InputOn());
}

TEST_F(PopupControllerTest, ForceCloseClosesEverythingAndDropsThePending) {
    controller->ShowPopupOver(PopupType::PopupNotice, {}, [this] { log.push_back("notice closed"); });
    controller->ShowPopupOver(PopupType::PopupLetter, {}, {}, {}, true);
    controller->ShowPopupLater(PopupType::PopupReward);
    controller->ForceCloseAllPopups();
    // The list is empty as soon as the call returns, while the popups themselves are still playing
    // their hide clips.
    EXPECT_TRUE(controller->activePopups.empty());
    EXPECT_EQ(controller->PendingPopupsCount(), 0);
    Steps(1.0);
    // The closes still ran their hide clips and callbacks; the pending popup never opened.
    EXPECT_NE(std::find(log.begin(), log.end(), "notice closed"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "OnPopupHide PopupLetter"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "OnInitialized PopupReward"), log.end());
    EXPECT_EQ(engine::FindObjectsOfType<Popup>().size(), 0u);
    EXPECT_TRUE(InputOn());
}

TEST_F(PopupControllerTest, InstantOpenShowsOneFrameLaterWithoutTheClip) {
    // The last argument asks for an instant opening. Input is blocked even so until the next
    // frame, and OnShow does not run within the call.
    Popup* popup = controller->ShowPopupOver(PopupType::PopupNotice, {}, {}, {}, true);
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(std::find(log.begin(), log.end(), "OnShow PopupNotice"), log.end());
    Step();
    EXPECT_TRUE(InputOn());
    EXPECT_NE(std::find(log.begin(), log.end(), "OnShow PopupNotice"), log.end());
    auto* anim = popup->GetComponent<engine::Animation>();
    // The animation component is there all the same, so the next check is about the clip not
    // playing.
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->IsPlaying("Show"));
}

TEST_F(PopupControllerTest, FaderActsOnTheFirstTapOnly) {
    Popup* popup = controller->ShowPopupOver(PopupType::PopupNotice);
    Steps(0.5);
    auto* fader = popup->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(fader, nullptr);
    // Both taps fall in the same frame, before the closing popup could be destroyed.
    fader->onClick.Invoke();
    fader->onClick.Invoke();
    EXPECT_EQ(std::count(log.begin(), log.end(), "FaderPressedOnAction PopupNotice"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "CloseButtonAction PopupNotice"), 1);
    // The popup closes although its CloseButtonAction only writes to the log, so the closing does
    // not depend on an override calling the base class.
    EXPECT_TRUE(popup->isClosing);
}

// The input is blocked when an animation starts and given back when it ends. Here the object
// vanishes in between, once during the show clip and once during the hide clip, and the input has
// to come back both times.
TEST_F(PopupControllerTest, APopupDestroyedWhileItAnimatesStillHandsBackTheInput) {
    for (bool whileClosing : {false, true}) {
        SCOPED_TRACE(whileClosing ? "destroyed while closing" : "destroyed while opening");
        log.clear();
        Popup* popup = controller->ShowPopupOver(PopupType::PopupNotice, {}, [this] { log.push_back("onClose"); });
        ASSERT_NE(popup, nullptr);
        if (whileClosing) {
            // Lets the 0.3 s show clip end first, so that Close starts from a popup that is fully
            // open.
            Steps(0.5);
            popup->Close();
        }
        EXPECT_FALSE(InputOn());
        engine::Destroy(popup->gameObject());
        Steps(0.5);
        EXPECT_TRUE(InputOn());
        EXPECT_FALSE(controller->IsAnyPopupShowing());
        auto has = [this](const char* entry) { return std::find(log.begin(), log.end(), entry) != log.end(); };
        // Checked in the opening pass only: in the other pass the popup did open fully, so its
        // entry belongs in the log.
        if (!whileClosing) {
            EXPECT_FALSE(has("ActionAfterOpen PopupNotice"));
        }
        EXPECT_FALSE(has("ActionAfterClose PopupNotice"));
        // A close that had begun still reports its end, for the popup that is gone.
        EXPECT_EQ(has("onClose"), whileClosing);
        EXPECT_EQ(has("OnPopupHide gone"), whileClosing);
    }
}

TEST_F(PopupControllerTest, SelfCloseNeedsAPositiveDelay) {
    for (float after : {0.f, -1.f, 0.5f}) {
        Popup* popup = controller->ShowPopupOver(PopupType::PopupNotice);
        // The switches are set after the popup is created but before its show clip ends, which is
        // early enough because they take effect once it is shown.
        popup->closeSelfOnShow = true;
        popup->closeSelfAfter = after;
        // For the delay of 0.5 s the show clip, the wait and the hide clip add up to 1.0 s, so 1.5
        // s leaves time to spare.
        Steps(1.5);
        EXPECT_EQ(controller->GetPopup(PopupType::PopupNotice) != nullptr, after <= 0) << after;
        // With a delay of 0 or -1 the popup is still open; it is closed here so that the next pass
        // starts with none.
        controller->ForceCloseAllPopups();
        Steps(0.5);
    }
}

}  // namespace
