// The settings popups' own rules: the profile name's length check.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/popups/SettingsPopups.h"
#include "foundation/save/SaveSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class PopupSettingsTest : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        engine::World::Clear();
        Pellwick::Save::SaveSystem::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(PopupSettingsTest, ProfileNameIsAcceptedByItsLengthNotByTheFieldsLimit) {
    auto* go = engine::GameObject::Create("PopupProfileName");
    auto* field = engine::GameObject::Create("Field", go->transform())->AddComponent<engine::InputField>();
    auto* ok = engine::GameObject::Create("Ok", go->transform())->AddComponent<engine::Button>();
    auto* popup = go->AddComponent<Tansy::Popups::PopupProfileName>();
    popup->inputField = field;
    popup->okButton = ok;
    popup->OnInitialized({});
    field->characterLimit = 0;  // the field's own limit says nothing about the text
    struct Case {
        const char* text;
        bool accepted;
    };
    for (auto c : {Case{"", false}, Case{"Ana", true}, Case{"Sixteen letters!", true},
                   Case{"Seventeen letters", false}, Case{"Čokoladić", true}}) {
        field->SetTextWithoutNotify(c.text);
        field->onEndEdit.Invoke(c.text);
        EXPECT_EQ(ok->interactable(), c.accepted) << c.text;
        EXPECT_EQ(popup->NameIsAcceptable(), c.accepted) << c.text;
    }
}

}  // namespace
