// Shipped popup, fader and tooltip templates: they instantiate cleanly, carry their popup component and
// name only texts and clips that exist.

#include <gtest/gtest.h>

#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/Popup.h"
#include "foundation/popups/PopupType.h"
#include "tests/support/EngineFixture.h"

using Tansy::Localization::LocalizationManager;

namespace {

// Drops the loaded language table after each test, since it is static and would carry over into
// the next one. The world is cleared first, while the table still exists.
class PopupTemplatesTest : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        engine::World::Clear();
        LocalizationManager::Reset();
        EngineFixture::TearDown();
    }
};

// Calls fn for every component entry of a template tree.
void ForEachComponent(const engine::Json& node, const std::function<void(const engine::Json&)>& fn) {
    // A node's own components come before those of its children, depth first. A node without
    // either key adds nothing.
    if (auto c = node.find("components"); c != node.end())
        for (auto& comp : *c) fn(comp);
    if (auto ch = node.find("children"); ch != node.end())
        for (auto& child : *ch) ForEachComponent(child, fn);
}

TEST_F(PopupTemplatesTest, EveryShippedTemplateInstantiatesWithItsTextsAndClips) {
    ASSERT_TRUE(LocalizationManager::LoadLanguage("EN"));
    // These two are not popups, so they skip the instantiation loop and get only the checks on
    // texts and clips.
    std::vector<std::string> paths = {"Prefabs/Tooltip", "Prefabs/Popups/BlackFader"};
    int popups = 0;
    for (auto& [type, name] : engine::EnumEntries<Tansy::Popups::PopupType>()) {
        std::string path = "Prefabs/Popups/" + std::string(name);
        // A popup type without a template is passed over, not failed; the minimum count below
        // keeps a wrong folder from skipping them all unnoticed.
        if (!engine::Resources::Exists(path)) continue;
        paths.push_back(path);
        ++popups;
        engine::GameObject* go = engine::Templates::Instantiate(path);
        ASSERT_NE(go, nullptr) << path;
        EXPECT_NE(go->GetComponent<Tansy::Popups::Popup>(), nullptr) << path << " has no popup component";
        EXPECT_NE(go->transform()->Find("Root"), nullptr) << path << " has no \"Root\" for the show clip";
        // Destroyed at once, so one popup's objects are gone before the next is built.
        engine::DestroyImmediate(go);
    }
    EXPECT_GE(popups, 7);
    // The parts popups build themselves from, and the platform stand-ins' windows.
    for (const char* folder : {"Prefabs/Shop", "Prefabs/DailyRewards", "Prefabs/Rewards", "Prefabs/Platform"}) {
        auto parts = engine::Resources::List(folder, {".json"});
        EXPECT_FALSE(parts.empty()) << folder;
        paths.insert(paths.end(), parts.begin(), parts.end());
    }
    for (auto& path : paths) {
        SCOPED_TRACE(path);
        auto problems = engine::Templates::Check(path);
        // GoogleTest evaluates the message only on failure, so front() is never called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        ForEachComponent(*engine::Templates::Load(path), [&](const engine::Json& comp) {
            auto fields = comp.value("fields", engine::Json::object());
            if (comp["type"] == "LocalizationElement") {
                std::string key = fields.value("localizedKey", "");
                EXPECT_TRUE(LocalizationManager::languageKeys.count(key)) << "no English text for \"" << key << "\"";
            }
            if (comp["type"] == "Animation" || comp["type"] == "Animator") {
                // A component that lists no clips gives an empty array and passes.
                for (auto& clip : fields.value("clips", engine::Json::array()))
                    EXPECT_TRUE(engine::Resources::Exists(clip.get<std::string>())) << clip;
            }
        });
    }
    // Checked by name, because a template need not list these clips itself.
    for (const char* clip : {"Animations/Popups/PopupShow", "Animations/Popups/PopupHide"})
        EXPECT_TRUE(engine::Resources::Exists(clip)) << clip;
}

}  // namespace
