// The resources store and templates.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Carries both kinds of reference, to an object and to another component, beside a plain number,
// so one template can exercise the resolving of each.
class Holder : public Component {
public:
    Ref<GameObject> target;
    Ref<Holder> peer;
    int value = 0;
    // Passes the members to the visitor under the keys that a template's "fields" object uses. A
    // key not listed here, such as "bogus" below, comes back as an unknown field.
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("peer", peer);
        v("value", value);
    }
};

// The defaults matter to the wrong-type test: a rejected tint.r stays at white's 1, and a rejected
// offset.x stays at 0.
class Tinted : public Component {
public:
    Color tint = Color::white();
    Vector2 offset;
    template <class V>
    void Fields(V& v) {
        v("tint", tint);
        v("offset", offset);
    }
};

class ResourcesTest : public tansy::test::EngineFixture {
protected:
    // The names registered here are the "type" strings the JSON below uses, so registration has to
    // come before a template or scene is built.
    void SetUp() override {
        EngineFixture::SetUp();
        ComponentRegistry::Register<Holder>("TestHolder");
        ComponentRegistry::Register<Tinted>("TestTinted");
        UseTempResources();
    }
};

TEST_F(ResourcesTest, RefusesPathsLeavingTheRoot) {
    WriteResource("Game/a.json", "{}");
    // Proves the file can be loaded, so the refusals of "Game//a" and "./Game/a", which an
    // ordinary file system would resolve to this same file, come from the path check and not from
    // a missing file.
    EXPECT_NE(Resources::LoadJson("Game/a"), nullptr);
    for (const char* bad : {"../secret", "/etc/passwd", "Game/../../x", "Game//a", "C:\\x", "./Game/a", ""}) {
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
        EXPECT_FALSE(Resources::LoadText(bad).has_value()) << bad;
    }
}

TEST_F(ResourcesTest, MissingFileIsLoggedOnceAndEmpty) {
    // Capturing starts before the first load, because that is the load expected to write the
    // single line counted below.
    tansy::test::LogCapture log;
    EXPECT_EQ(Resources::LoadJson("Nope/missing"), nullptr);
    EXPECT_EQ(Resources::LoadJson("Nope/missing"), nullptr);
    EXPECT_EQ(log.Count("Nope/missing"), 1u);
    // Here the file exists but does not parse. The result is null as for a missing file, so only
    // the log tells the two apart.
    WriteResource("Bad/broken.json", "{ nope");
    EXPECT_EQ(Resources::LoadJson("Bad/broken"), nullptr);
    EXPECT_TRUE(log.Contains("not valid JSON"));
}

TEST_F(ResourcesTest, JsonIsParsedOnceSharedAndRefusedWhenHostile) {
    WriteResource("Game/a.json", R"({"x": [1, 2]})");
    auto first = Resources::LoadJson("Game/a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Resources::LoadJson("Game/a").get(), first.get());  // the cached tree, not a copy

    tansy::test::LogCapture log;
    WriteResource("Game/range.json", tansy::test::FixtureText("json/out-of-range-number.json"));
    EXPECT_EQ(Resources::LoadJson("Game/range"), nullptr);
    EXPECT_TRUE(log.Contains("Game/range")) << (log.lines.empty() ? "" : log.lines.back());
    // So deep that copying or freeing the tree recursively would overflow the stack.
    WriteResource("Game/deep.json", std::string(1000000, '[') + std::string(1000000, ']'));
    // The brackets balance, a million each way, so the text is well-formed JSON and depth is the
    // only ground for refusing it.
    EXPECT_EQ(Resources::LoadJson("Game/deep"), nullptr);
    EXPECT_TRUE(log.Contains("nested deeper"));
}

TEST_F(ResourcesTest, TemplateReferencesResolveAndCloneNamed) {
    WriteResource("Prefabs/Thing.json", R"({"name": "Thing",
        "components": [{"type": "TestHolder", "fields": {"target": {"ref": "Thing/Body/Eye"}, "peer": {"ref": "Thing/Body"}, "value": 3}}],
        "children": [{"name": "Body", "position": [1, 2, 0],
                      "components": [{"type": "TestHolder", "fields": {"value": 4}}],
                      "children": [{"name": "Eye"}]}]})");
    // References are paths of names from the template's root, as written in the file. They start
    // with "Thing" and still resolve although the root of the result is called "Thing(Clone)".
    GameObject* go = Templates::Instantiate("Prefabs/Thing");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Thing(Clone)");
    auto* h = go->GetComponent<Holder>();
    ASSERT_TRUE(h->target);
    EXPECT_EQ(h->target->name, "Eye");
    ASSERT_TRUE(h->peer);
    // The two Holders differ in value, 3 on the root and 4 on Body, so 4 shows that peer reached
    // Body's component and not the root's own.
    EXPECT_EQ(h->peer->value, 4);
    EXPECT_EQ(h->value, 3);

    // A live copy keeps its internal references inside the copy.
    GameObject* copy = Instantiate(go);
    ASSERT_NE(copy, nullptr);
    auto* ch = copy->GetComponent<Holder>();
    // A reference still aimed at the first instance would fail here, since that Eye hangs under go
    // and not under copy.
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
        // The same file is rewritten for each case, so Check must report on the new content under
        // an unchanged path.
        WriteResource("Prefabs/Broken.json", c.json);
        auto problems = Templates::Check("Prefabs/Broken");
        // Must be fatal: the lines below index problems[0], which an empty list does not have.
        ASSERT_FALSE(problems.empty()) << c.json;
        EXPECT_NE(problems[0].find("Prefabs/Broken"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.expect), std::string::npos) << problems[0];
        // One bad component, field or reference refuses the whole template; no partly built object
        // is returned.
        EXPECT_EQ(Templates::Instantiate("Prefabs/Broken"), nullptr);
    }
}

// A member of the wrong type in a data file is reported with where it is and its default is used: a
// scene still loads around it, a template is refused as for any other error, nothing throws.
TEST_F(ResourcesTest, MembersOfTheWrongTypeAreReportedNotThrown) {
    tansy::test::LogCapture log;
    std::string error;
    EXPECT_EQ(Templates::InstantiateJson(*ParseJson(R"({"name": ["x"]})"), "Prefabs/Named", nullptr, &error), nullptr);
    EXPECT_NE(error.find("name"), std::string::npos) << error;

    // Wrong and right members sit side by side in the same object, to show that only the wrong
    // ones fall back to a default.
    const char* scene = R"({"objects": [
        {"name": "A", "position": {"x": "left", "y": 2}, "scale": {"x": 2, "z": {"deep": 1}}},
        {"name": "B", "components": [{"type": "TestTinted",
                                      "fields": {"tint": {"r": "red", "g": 0.5}, "offset": {"x": [1], "y": 3}}}]}]})";
    // The result is false because problems were found, yet the objects have been created and are
    // looked up next.
    EXPECT_FALSE(Templates::BuildScene(*ParseJson(scene), "Scenes/Wrong", &error));
    for (const char* where : {"A: position.x", "A: scale.z", "tint.r", "offset.x"})
        EXPECT_NE(error.find(where), std::string::npos) << where << " in " << error;
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    // x was the text "left" and becomes 0, while the valid y of 2 is kept.
    EXPECT_EQ(a->transform()->localPosition, (Vector3{0, 2, 0}));
    // x is read as 2 and z is an object, so it becomes 0. The y left out of the file also reads as
    // 0, not as a scale of 1.
    EXPECT_EQ(a->transform()->localScale, (Vector3{2, 0, 0}));
    GameObject* b = GameObject::Find("B");
    ASSERT_NE(b, nullptr);
    auto* tinted = b->GetComponent<Tinted>();
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->tint.r, 1.f);
    EXPECT_EQ(tinted->tint.g, 0.5f);
    EXPECT_EQ(tinted->offset, (Vector2{0, 3}));

    Material material;
    // A shader of the wrong type makes the read return false and leaves the material on its
    // default shader.
    EXPECT_FALSE(material.ReadJson(*ParseJson(R"({"shader": 5, "name": ["n"]})"), error));
    EXPECT_EQ(material.shader(), "Sprites/Default");
    EXPECT_NE(error.find("shader"), std::string::npos) << error;
}

}  // namespace
