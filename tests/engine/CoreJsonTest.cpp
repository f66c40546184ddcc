// The Fields visitor with JSON, the type registry and enum tables.

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace jsontest {

// Exercises the conversion between C++ objects and JSON text through one Fields visitor that
// serves both writing and reading. Record covers the plain member kinds, Script covers pointers to
// a base class, and Careless bypasses Fields with a codec of its own. The tests write with ToJson,
// read back with FromJson or FromJsonText, then compare values or search the error text.
// Polymorphic reading depends on RegisterActions having filled the type registry first. The later
// tests cover input at and beyond the limits of depth and number range.
enum class Fruit { apple = 0, pear = 1, plum = 5 };
// The gap before plum, which has value 5 but position 2, lets the tests tell a lookup by value
// from one by position in this list.
ENGINE_ENUM_NAMES(Fruit, apple, pear, plum)

struct Inner {
    int a = 1;
    std::string s = "x";
    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("s", s);
    }
};

// The defaults are mostly non-zero, so a test can tell a member that was left alone from one that
// was overwritten with zero or an empty value.
struct Record {
    int coins = 10;
    float speed = 1.5f;
    bool flag = false;
    std::string name = "default";
    Fruit fruit = Fruit::pear;
    std::vector<Inner> items;
    std::map<Fruit, int> counts;
    std::optional<int> maybe;
    long long big = 0;
    template <class V>
    void Fields(V& v) {
        // The order of these calls is the order of the JSON keys. The Online flag marks coins and
        // name only, so a call that passes Online writes and reads just those two.
        v("coins", coins, Online);
        v("speed", speed);
        v("flag", flag);
        v("name", name, Online);
        v("fruit", fruit);
        v("items", items);
        v("counts", counts);
        v("maybe", maybe);
        v("big", big);
    }
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast to Say in the tests
// needs.
struct Action {
    virtual ~Action() = default;
};
struct Move : Action {
    float x = 0;
    template <class V>
    void Fields(V& v) {
        v("x", x);
    }
};
struct Say : Action {
    std::string text;
    template <class V>
    void Fields(V& v) {
        v("text", text);
    }
};
struct Script {
    std::vector<std::shared_ptr<Action>> actions;
    template <class V>
    void Fields(V& v) {
        v("actions", actions);
    }
};
// The strings are the values that "$type" carries in the JSON, so renaming one makes data written
// under the old name unreadable.
void RegisterActions() {
    auto& registry = TypeRegistry<Action>::Instance();
    registry.Register<Move>("Move");
    registry.Register<Say>("Say");
}

}  // namespace jsontest

using namespace jsontest;

TEST(JsonTest, RoundTripKeepsMemberOrderAndValues) {
    Record r;
    r.coins = 42;
    r.speed = 2.25f;
    r.flag = true;
    r.name = "tansy";
    r.fruit = Fruit::plum;
    r.items = {{7, "seven"}, {8, "eight"}};
    r.counts = {{Fruit::apple, 3}, {Fruit::plum, 9}};
    r.maybe = 4;
    r.big = 1700000000123LL;
    Json j = ToJson(r);
    std::vector<std::string> keys;
    // Keys are collected in iteration order, so the comparison below fails on a changed order as
    // well as on a missing key.
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"coins", "speed", "flag", "name", "fruit", "items", "counts",
                                              "maybe", "big"}));
    EXPECT_EQ(j["fruit"], 5);                 // enums as numbers
    EXPECT_TRUE(j["counts"].contains("plum")); // enum keys by name

    Record back;
    std::string error;
    ASSERT_TRUE(FromJsonText(j.dump(), back, &error)) << error;
    // Record has no equality operator, so the two objects are compared through their JSON.
    EXPECT_EQ(ToJson(back), j);
}

TEST(JsonTest, MissingKeepsDefaultsUnknownIgnoredBadValuesReported) {
    Record r;
    std::string error;
    ASSERT_TRUE(FromJsonText(R"({"coins": 5, "unknown": [1, 2], "nested": {"x": 1}})", r, &error)) << error;
    EXPECT_EQ(r.coins, 5);
    EXPECT_EQ(r.name, "default");
    EXPECT_EQ(r.fruit, Fruit::pear);

    Record bad;
    // Reading goes on after a bad member: one call has to keep "name" and report both "coins" and
    // the fault inside the list.
    EXPECT_FALSE(FromJsonText(R"({"coins": "lots", "name": "kept", "items": [{"a": "no"}]})", bad, &error));
    EXPECT_EQ(bad.coins, 10);  // the bad member keeps its default, the good one is read
    EXPECT_EQ(bad.name, "kept");
    EXPECT_NE(error.find("coins"), std::string::npos);
    // A nested error is located by its path: the list member, the index in brackets, then the
    // member of the element.
    EXPECT_NE(error.find("items[0].a"), std::string::npos);

    EXPECT_FALSE(FromJsonText("{not json", r, &error));
    EXPECT_FALSE(FromJsonText(R"({"counts": {"banana": 1}})", r, &error));
    EXPECT_NE(error.find("banana"), std::string::npos);
}

TEST(JsonTest, OnlineFlagSelectsTopLevelFields) {
    Record r;
    r.coins = 3;
    r.name = "n";
    r.speed = 9;
    Json online = ToJson(r, Online);
    EXPECT_EQ(online, Json::parse(R"({"coins": 3, "name": "n"})"));
    Record target;
    target.speed = 7;
    ASSERT_TRUE(FromJson(Json::parse(R"({"coins": 1, "speed": 100})"), target, nullptr, Online));
    EXPECT_EQ(target.coins, 1);
    EXPECT_EQ(target.speed, 7);  // not an online field: untouched
}

TEST(JsonTest, PolymorphicOnlyThroughRegisteredNames) {
    RegisterActions();
    Script s;
    s.actions = {std::make_shared<Move>(), std::make_shared<Say>()};
    static_cast<Move&>(*s.actions[0]).x = 2;
    static_cast<Say&>(*s.actions[1]).text = "hi";
    Json j = ToJson(s);
    EXPECT_EQ(j["actions"][0].begin().key(), "$type");  // the type name comes first
    EXPECT_EQ(j["actions"][1]["$type"], "Say");
    Script back;
    ASSERT_TRUE(FromJson(j, back));
    ASSERT_EQ(back.actions.size(), 2u);
    // The cast yields Say only if the "$type" name, not the declared pointer type, chose the class
    // to create.
    EXPECT_EQ(dynamic_cast<Say*>(back.actions[1].get())->text, "hi");

    Script hostile;
    std::string error;
    EXPECT_FALSE(FromJsonText(R"({"actions": [{"$type": "System.Diagnostics.Process", "x": 1}]})", hostile, &error));
    EXPECT_NE(error.find("unknown type"), std::string::npos);
    // An object without "$type" fails too, as nothing then says which class to create.
    EXPECT_FALSE(FromJsonText(R"({"actions": [{"x": 1}]})", hostile, &error));
}

TEST(JsonTest, EnumNameTable) {
    EXPECT_EQ(EnumToString(Fruit::plum), "plum");
    // A value with no entry in the table is written as its number, while an unknown name has no
    // value to fall back on and gives nullopt.
    EXPECT_EQ(EnumToString(static_cast<Fruit>(77)), "77");
    EXPECT_EQ(EnumFromString<Fruit>("pear"), Fruit::pear);
    EXPECT_EQ(EnumFromString<Fruit>("kiwi"), std::nullopt);
}

namespace jsontest {
// A codec that reads a member the way careless code does, letting the library throw on a wrong type.
struct Careless {
    int n = 0;
};
}  // namespace jsontest

// This specialization takes the place of the Fields visitor for Careless, which has no Fields
// method.
template <>
struct engine::JsonCodec<jsontest::Careless> {
    static void Write(Json& out, const jsontest::Careless& c) { out = Json{{"n", c.n}}; }
    static bool Read(const Json& in, jsontest::Careless& c, ReadContext&) {
        // Both calls can throw: at() when "n" is missing, get<int>() when it holds a string.
        // Nothing is caught here, so the caller of the codec has to turn the exception into a
        // failed read.
        c.n = in.at("n").get<int>();
        return true;
    }
};

namespace {
// Wraps inner in depth pairs of brackets: Nested(2, "1") gives "[[1]]".
std::string Nested(size_t depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}
}  // namespace

TEST(JsonTest, ParseTurnsEveryLibraryErrorAndDeepNestingIntoAFailure) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The limit counts objects and arrays together: in the fourth case one object around
    // kMaxJsonDepth arrays makes 257 levels, one more than the 256 allowed.
    for (const auto& c : {Case{"number out of range", R"({"coins": 1e999})", "out of range"},
                          Case{"negative number out of range", "[1, -2e400]", "out of range"},
                          Case{"nested one too deep", Nested(kMaxJsonDepth + 1), "nested deeper than 256"},
                          Case{"objects nested too deep", "{\"a\":" + Nested(kMaxJsonDepth) + "}", "nested deeper"},
                          Case{"a million arrays", Nested(1000000), "nested deeper"},
                          Case{"syntax", "{\"a\": [1, 2}", "parse error"}}) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The limit itself, and brackets inside strings, which do not nest anything.
    auto atLimit = ParseJson(Nested(kMaxJsonDepth));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(JsonNestingDepth(*atLimit), kMaxJsonDepth);
    // The string holds 1000 bracket pairs, an escaped quote and two more opening brackets. A depth
    // count that took the escaped quote for the end of the string would count those last two, but
    // only the outer array nests, so the depth is 1.
    auto quoted = ParseJson("[\"" + Nested(1000) + "\\\"[[\"]");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(JsonNestingDepth(*quoted), 1);
    EXPECT_EQ(JsonNestingDepth(Json(3)), 0);
}

TEST(JsonTest, NumbersOutsideAFieldsRangeAreReportedNotWrapped) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text is valid JSON, so the failure has to come from checking the number against the
    // type of the member it is read into.
    for (const auto& c : {Case{R"({"coins": 18446744073709551615})", "coins"},  // wraps to -1 as signed
                          Case{R"({"big": 9223372036854775808})", "big"},
                          Case{R"({"coins": 3000000000.0})", "coins"},            // float beyond int
                          Case{R"({"coins": -3e9})", "coins"},
                          Case{R"({"speed": 1e300})", "speed"},                   // beyond float
                          Case{R"({"fruit": 9999999999})", "fruit"}}) {
        SCOPED_TRACE(c.text);
        Record r;
        std::string error;
        EXPECT_FALSE(FromJsonText(c.text, r, &error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
        EXPECT_EQ(ToJson(r), ToJson(Record{}));  // every field keeps its default
    }
    Record fits;
    // The accepted side of the same limits: 2147483647.0 is written as a float but is whole and is
    // the largest int, the value for big is the largest long long, and -3e38 lies within float,
    // which ends near 3.4e38.
    ASSERT_TRUE(FromJsonText(R"({"coins": 2147483647.0, "big": 9223372036854775807, "speed": -3e38})", fits));
    EXPECT_EQ(fits.coins, 2147483647);
    EXPECT_EQ(fits.big, 9223372036854775807LL);
}

TEST(JsonTest, ACodecThatLetsTheLibraryThrowFailsTheRead) {
    Careless c;
    std::string error;
    EXPECT_FALSE(FromJsonText(R"({"n": "seven"})", c, &error));
    EXPECT_NE(error.find("type_error"), std::string::npos) << error;
    // The missing key throws another kind of exception than the wrong type above, and it must end
    // as a failed read as well.
    EXPECT_FALSE(FromJsonText(R"({"m": 1})", c, &error));
    // The same object is read again to show that the earlier failures do not stop a good read.
    EXPECT_TRUE(FromJsonText(R"({"n": 7})", c, &error)) << error;
    EXPECT_EQ(c.n, 7);
}
