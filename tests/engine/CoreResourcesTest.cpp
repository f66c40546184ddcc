// The resources store and templates.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Holder : public Component {
public:
    Ref<GameObject> target;
    Ref<Holder> peer;
    int value = 0;
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("peer", peer);
        v("value", value);
    }
};
ENGINE_REGISTER_COMPONENT(Holder, "TestHolder");

class ResourcesTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseTempResources();
    }
};

TEST_F(ResourcesTest, RefusesPathsLeavingTheRoot) {
    WriteResource("Game/a.json", "{}");
    EXPECT_TRUE(Resources::LoadJson("Game/a").has_value());
    for (const char* bad : {"../secret", "/etc/passwd", "Game/../../x", "Game//a", "C:\\x", "./Game/a", ""}) {
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
        EXPECT_FALSE(Resources::LoadText(bad).has_value()) << bad;
    }
}

TEST_F(ResourcesTest, MissingFileIsLoggedOnceAndEmpty) {
    tansy::test::LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Nope/missing").has_value());
    EXPECT_FALSE(Resources::LoadJson("Nope/missing").has_value());
    EXPECT_EQ(log.Count("Nope/missing"), 1u);
    WriteResource("Bad/broken.json", "{ nope");
    EXPECT_FALSE(Resources::LoadJson("Bad/broken").has_value());
    EXPECT_TRUE(log.Contains("not valid JSON"));
}

TEST_F(ResourcesTest, TemplateReferencesResolveAndCloneNamed) {
    WriteResource("Prefabs/Thing.json", R"({"name": "Thing",
        "components": [{"type": "TestHolder", "fields": {"target": {"ref": "Thing/Body/Eye"}, "peer": {"ref": "Thing/Body"}, "value": 3}}],
        "children": [{"name": "Body", "position": [1, 2, 0],
                      "components": [{"type": "TestHolder", "fields": {"value": 4}}],
                      "children": [{"name": "Eye"}]}]})");
    GameObject* go = Templates::Instantiate("Prefabs/Thing");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Thing(Clone)");
    auto* h = go->GetComponent<Holder>();
    ASSERT_TRUE(h->target);
    EXPECT_EQ(h->target->name, "Eye");
    ASSERT_TRUE(h->peer);
    EXPECT_EQ(h->peer->value, 4);
    EXPECT_EQ(h->value, 3);

    // A live copy keeps its internal references inside the copy.
    GameObject* copy = Instantiate(go);
    ASSERT_NE(copy, nullptr);
    auto* ch = copy->GetComponent<Holder>();
    EXPECT_TRUE(ch->target->transform()->IsChildOf(copy->transform()));
    EXPECT_EQ(ch->peer->value, 4);
}

TEST_F(ResourcesTest, TemplateErrorsNameFileAndPath) {
    struct Case {
        const char* json;
        const char* expect;
    };
    for (Case c : {Case{R"({"name": "R", "children": [{"name": "C", "components": [{"type": "NoSuchThing"}]}]})",
                        "R/C: unknown component \"NoSuchThing\""},
                   Case{R"({"name": "R", "components": [{"type": "TestHolder", "fields": {"bogus": 1}}]})",
                        "unknown field \"bogus\""},
                   Case{R"({"name": "R", "components": [{"type": "TestHolder", "fields": {"target": {"ref": "R/Gone"}}}]})",
                        "broken reference \"R/Gone\""}}) {
        WriteResource("Prefabs/Broken.json", c.json);
        auto problems = Templates::Check("Prefabs/Broken");
        ASSERT_FALSE(problems.empty()) << c.json;
        EXPECT_NE(problems[0].find("Prefabs/Broken"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.expect), std::string::npos) << problems[0];
        EXPECT_EQ(Templates::Instantiate("Prefabs/Broken"), nullptr);
    }
}

}  // namespace
