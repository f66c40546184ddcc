// Binding tracks to fields by name: through the component registry and Fields, transform members,
// enabled and active flags.

#include <gtest/gtest.h>

#include "engine/anim/AnimationBinding.h"
#include "tests/engine/AnimTestSupport.h"

using namespace engine;

namespace {

// Checks that a path, a component type name and a field name together resolve to a FieldBinding
// that reads and writes the right member. SetUp registers three small components by name and
// builds a Popup/Panel/Title tree, and Bind resolves against its root. Writes are checked twice,
// on the member itself and back through the binding, and refusals are checked by a fragment of
// their error text. The last test drives such bindings through a BoundClip, including after the
// target object has been destroyed.
struct AnimBindPanel : Component {
    float alpha = 1;
    int count = 0;
    bool flag = false;
    Color color;
    Vector3 offset;
    Vector2 size;
    std::string sprite;
    // Listed in Fields like the rest, so the name resolves, but a float cannot drive it. This lets
    // a test tell "found" apart from "accepts floats".
    std::vector<int> notAnimatable;
    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("count", count);
        v("flag", flag);
        v("color", color);
        v("offset", offset);
        v("size", size);
        v("sprite", sprite);
        v("notAnimatable", notAnimatable);
    }
};

// A property: Fields hands out a copy and applies what was read through a setter.
struct AnimBindProperty : Component {
    float fill = 0;
    int setterCalls = 0;
    template <class V>
    void Fields(V& v) {
        // The visitor only ever sees this local, so a write lands in f and reaches the member
        // through the branch below.
        float f = fill;
        v("fillAmount", f);
        // IsReading is true when the visitor reads values into the fields, as SetFloat does.
        // Resolving the binding and asking AcceptsFloat must not come through here, since the test
        // expects exactly one setter call after one SetFloat.
        if constexpr (V::IsReading) {
            fill = f;
            ++setterCalls;
        }
    }
};

// Registered but never added to an object, so asking for it fails because the component is absent,
// not because its type is unknown.
struct AnimBindPlain : Component {};

class AnimBinding : public animtest::AnimFixture {
protected:
    // The base runs first because it initialises the engine. The types must be registered before
    // any Resolve, which looks them up by these strings.
    void SetUp() override {
        AnimFixture::SetUp();
        ComponentRegistry::Register<AnimBindPanel>("AnimBindPanel");
        ComponentRegistry::Register<AnimBindProperty>("AnimBindProperty");
        ComponentRegistry::Register<AnimBindPlain>("AnimBindPlain");
        root = GameObject::Create("Popup");
        GameObject* panel = GameObject::Create("Panel", root->transform());
        title = GameObject::Create("Title", panel->transform());
        rootPanel = root->AddComponent<AnimBindPanel>();
        // The same component type sits on two objects, so only the path decides which one is
        // written.
        titlePanel = title->AddComponent<AnimBindPanel>();
    }
    // The path is relative to root, and an empty path means root itself.
    FieldBinding Bind(const std::string& path, const std::string& type, const std::string& field,
                      std::string* error = nullptr) {
        return FieldBinding::Resolve(root, {path, type, field}, error);
    }
    GameObject* root = nullptr;
    GameObject* title = nullptr;
    AnimBindPanel* rootPanel = nullptr;
    AnimBindPanel* titlePanel = nullptr;
};

TEST_F(AnimBinding, WritesFieldsByName) {
    struct Case {
        const char* path;
        const char* type;
        const char* field;
        float value;
        // Reads the member directly, without the binding, so a mistake made the same way in
        // SetFloat and GetFloat would still show.
        std::function<float()> read;
    } cases[] = {
        {"", "AnimBindPanel", "alpha", 0.25f, [&] { return rootPanel->alpha; }},
        {"", "AnimBindPanel", "count", 2.6f, [&] { return static_cast<float>(rootPanel->count); }},
        {"", "AnimBindPanel", "flag", 1, [&] { return rootPanel->flag ? 1.f : 0.f; }},
        {"", "AnimBindPanel", "color.a", 0.5f, [&] { return rootPanel->color.a; }},
        {"", "AnimBindPanel", "color.g", 0.1f, [&] { return rootPanel->color.g; }},
        {"", "AnimBindPanel", "offset.y", 7, [&] { return rootPanel->offset.y; }},
        {"", "AnimBindPanel", "size.x", 3, [&] { return rootPanel->size.x; }},
        {"Panel/Title", "AnimBindPanel", "alpha", 0.75f, [&] { return titlePanel->alpha; }},
        {"Panel/Title", "Transform", "localPosition.x", 4, [&] { return title->transform()->localPosition.x; }},
        {"", "Transform", "localScale.y", 2, [&] { return root->transform()->localScale.y; }},
        {"", "Transform", "localRotation", 90, [&] { return root->transform()->localRotation; }},
        {"", "Transform", "localEulerAngles.z", 45, [&] { return root->transform()->localRotation; }},
        {"Panel/Title", "GameObject", "active", 0, [&] { return title->activeSelf() ? 1.f : 0.f; }},
        {"", "AnimBindPanel", "enabled", 0, [&] { return rootPanel->enabled() ? 1.f : 0.f; }},
    };
    // The rows share one tree and run in order, so each starts from what the earlier ones wrote.
    // Bools take 0 and 1, and both localRotation and localEulerAngles.z land in the single
    // localRotation angle.
    for (auto& c : cases) {
        std::string error;
        auto b = Bind(c.path, c.type, c.field, &error);
        ASSERT_TRUE(b.IsValid()) << c.path << " " << c.field << ": " << error;
        EXPECT_TRUE(b.SetFloat(c.value)) << c.field;
        // Writing 2.6 to an int field rounds to 3; truncation would give 2.
        float expected = std::string(c.field) == "count" ? 3.f : c.value;
        EXPECT_FLOAT_EQ(c.read(), expected) << c.path << " " << c.field;
        EXPECT_FLOAT_EQ(b.GetFloat(), expected) << c.path << " " << c.field;
    }
    // Only the addressed channel moves.
    EXPECT_FLOAT_EQ(rootPanel->color.r, 1.f);
    // The offset.y row wrote 7 into this same vector, so x must still hold its initial 0.
    EXPECT_FLOAT_EQ(rootPanel->offset.x, 0.f);
}

TEST_F(AnimBinding, ComputedFieldsAreSetThroughTheirSetter) {
    auto* p = root->AddComponent<AnimBindProperty>();
    auto b = Bind("", "AnimBindProperty", "fillAmount");
    ASSERT_TRUE(b.IsValid());
    EXPECT_TRUE(b.AcceptsFloat());
    EXPECT_TRUE(b.SetFloat(0.4f));
    EXPECT_FLOAT_EQ(p->fill, 0.4f);
    EXPECT_EQ(p->setterCalls, 1);
    EXPECT_FLOAT_EQ(b.GetFloat(), 0.4f);
    std::string error;
    // The property is a plain float, so a channel suffix makes the whole name unresolvable.
    EXPECT_FALSE(Bind("", "AnimBindProperty", "fillAmount.x", &error).IsValid());
}

TEST_F(AnimBinding, ExplainsWhatCannotBeBound) {
    struct Case {
        const char* path;
        const char* type;
        const char* field;
        const char* because;
    } cases[] = {
        {"Panel/Nope", "AnimBindPanel", "alpha", "no child"},
        {"", "NoSuchComponent", "alpha", "unknown component type"},
        {"", "AnimBindPlain", "alpha", "no AnimBindPlain"},
        {"", "AnimBindPanel", "beta", "no field"},
        {"", "AnimBindPanel", "color", "needs a channel"},
        {"", "AnimBindPanel", "alpha.x", "has no channels"},
        {"", "AnimBindPanel", "offset.q", "unknown channel"},
        {"", "AnimBindPanel", "size.z", "not a channel"},
        {"", "GameObject", "layer", "active"},
    };
    // Each row breaks one part of the address. The last two panel rows differ: q names no channel
    // at all, while z is a channel name that a Vector2 does not have.
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Bind(c.path, c.type, c.field, &error).IsValid()) << c.field;
        EXPECT_NE(error.find(c.because), std::string::npos) << c.field << ": " << error;
    }
    // An unsuitable type is not a resolve error: the binding is valid, and the refusal comes from
    // AcceptsFloat and from SetFloat returning false.
    auto b = Bind("", "AnimBindPanel", "notAnimatable");
    ASSERT_TRUE(b.IsValid());
    EXPECT_FALSE(b.AcceptsFloat());
    EXPECT_FALSE(b.SetFloat(1));
}

TEST_F(AnimBinding, BoundClipSamplesAndSurvivesItsTarget) {
    auto clip = AnimationClip::FromJson(*ParseJson(R"({
        "length": 1,
        "tracks": [{"path": "Panel/Title", "type": "AnimBindPanel", "field": "color.a", "keys": [[0, 0], [1, 1]]},
                   {"type": "AnimBindPanel", "field": "missing", "keys": [[0, 0]]}],
        "spriteTracks": [{"path": "Panel/Title", "type": "AnimBindPanel", "field": "sprite",
                          "keys": [[0, "Sprites/A"], [0.5, "Sprites/B"]]}]
    })"),
                                        "test");
    ASSERT_TRUE(clip);
    int errors = 0;
    // The sink is in place only while BoundClip is built, so the count covers binding and not the
    // later sampling. It captures errors by reference and has to go before that local does.
    int sink = Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    BoundClip bound(clip, root);
    Log::RemoveSink(sink);
    EXPECT_EQ(errors, 1);  // the missing field, named once
    // color.a is interpolated, 0 to 1 over one second, giving 0.25. Sprite keys hold their value
    // until the next key, so A stays until 0.5.
    bound.Sample(0.25f);
    EXPECT_FLOAT_EQ(titlePanel->color.a, 0.25f);
    EXPECT_EQ(titlePanel->sprite, "Sprites/A");
    bound.Sample(0.75f);
    EXPECT_EQ(titlePanel->sprite, "Sprites/B");

    // Samples straight from the clip without the BoundClip. Going back to 0.1 also brings back the
    // earlier sprite.
    clip->SampleAnimation(root, 0.1f);
    EXPECT_FLOAT_EQ(titlePanel->color.a, 0.1f);
    EXPECT_EQ(titlePanel->sprite, "Sprites/A");

    // Takes effect at once, so title and titlePanel dangle from here on and must not be read
    // again.
    DestroyImmediate(title);
    bound.Sample(0.5f);  // the target has gone: nothing is written, nothing breaks
}

}  // namespace
