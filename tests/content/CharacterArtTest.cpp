// The characters' art: all six characters, every clip in all eight directions, their shadow, dark cloud and
// name tags, and every dialogue expression at the path the dialogue popup loads.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/Sprite.h"

namespace {

using namespace content;
using Json = nlohmann::ordered_json;

// The order matters: a character's index here must equal its "type" in the table, from Zado 0 to
// Veronica 5.
const char* const kCharacters[] = {"Zado", "Phillipe", "Sheepie", "Xavier", "Sarah", "Veronica"};
// This is also the row order of the clip sheets, so South is row 0 and SouthWest row 7.
const char* const kDirections[] = {"South", "North", "East", "West", "NorthEast", "NorthWest", "SouthEast", "SouthWest"};

// The dialogue expressions the game's CharacterExpression lists, by character.
const std::map<std::string, std::vector<std::string>> kExpressions = {
    {"Zado",
     {"Zado_Neutral", "Zado_Neutral2", "Zado_Idea", "Zado_JudgingArmsCrossed", "Zado_AngryYell", "Zado_NotSure",
      "Zado_Panic", "Zado_Relieved", "Zado_Shame", "Zado_SulkShoulders", "Zado_Yikes", "Zado_Confident",
      "Zado_Singing"}},
    {"Phillipe",
     {"Phillipe_BigSmile", "Phillipe_Frown", "Phillipe_Neutral", "Phillipe_NotSure", "Phillipe_Questioning",
      "Phillipe_SexySmile", "Phillipe_Smile", "Phillipe_SmileClosedEyes", "Phillipe_Smirk", "Phillipe_Wink",
      "Phillipe_Unknown"}},
    {"Sheepie",
     {"Sheepie_HappyDelighted", "Sheepie_NeutralSad", "Sheepie_Growling", "Sheepie_Annoyed", "Sheepie_AngryYelling",
      "Sheepie_Neutral"}},
    {"Xavier",
     {"Xavier_Neutral", "Xavier_Angry", "Xavier_ConfusedDisgusted", "Xavier_EvilLaughter", "Xavier_FalseFriendly",
      "Xavier_Patronising"}},
    {"Sarah",
     {"Sarah_Neutral", "Sarah_Relieved", "Sarah_Unsure", "Sarah_RollEyes", "Sarah_Sad", "Sarah_Grin", "Sarah_Happy"}},
    {"Veronica",
     {"Veronica_Neutral", "Veronica_Conspirative", "Veronica_Contempt", "Veronica_HappyDelighted",
      "Veronica_NotSureDisgustFear", "Veronica_SmorRollEyes", "Veronica_SweetSister"}},
};

// A cheap fingerprint of a frame, and whether anything was drawn in it.
struct FrameLook {
    uint64_t hash = 1469598103934665603ull;
    // Counts sampled pixels with alpha above one half, not all the pixels of the frame.
    int opaque = 0;
};

// Reads every third pixel across and down, so one sample stands for about nine pixels. Alpha and
// red go into the hash, green and blue don't. Positions aren't hashed, so the same drawing in
// another cell of the sheet gives the same value, which is what lets the tests find copied frames.
FrameLook Look(const engine::Sprite& s) {
    FrameLook f;
    const engine::Rect r = s.rect();
    for (int y = int(r.y); y < int(r.y + r.height); y += 3)
        for (int x = int(r.x); x < int(r.x + r.width); x += 3) {
            const engine::Color c = s.texture().GetPixel(x, y);
            if (c.a > 0.5f) ++f.opaque;
            f.hash = (f.hash ^ uint64_t(c.a * 255) ^ (uint64_t(c.r * 255) << 8)) * 1099511628211ull;
        }
    return f;
}

class CharacterArt : public ::testing::Test {
protected:
    // Read anew for each test, as gtest builds a fresh fixture object every time. It isn't const,
    // so indexing it with a missing key yields a null value of size 0, and the size checks fail
    // cleanly.
    Json table = ReadJson("Sprites/Characters/Characters.json");
};

TEST_F(CharacterArt, EveryCharacterHasEveryClipInAllEightDirections) {
    ASSERT_EQ(table["directions"].size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(table["directions"][i].get<std::string>(), kDirections[i]);
    ASSERT_EQ(table["characters"].size(), 6u);
    int type = 0;
    for (const char* name : kCharacters) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(table["characters"].contains(name));
        const auto& c = table["characters"][name];
        EXPECT_EQ(c["type"].get<int>(), type++);
        for (const char* clip : {"idle1", "walk", "FinishUpgrade1"}) EXPECT_TRUE(c["clips"].contains(clip)) << clip;
        // Covers whatever clips the table lists, beyond the three required above, so a newly added
        // clip is tested without a change here.
        for (const auto& [clip, info] : c["clips"].items()) {
            SCOPED_TRACE(clip);
            const int frames = info["frames"];
            // Zero frames would match an empty sheet in the size check below, and taking the first
            // frame of a row would then read past its end.
            ASSERT_GT(frames, 0);
            EXPECT_GT(info["fps"].get<double>(), 0);
            const auto sheet = engine::Sprite::LoadSheet(info["sheet"]);
            ASSERT_EQ(int(sheet.size()), frames * 8) << "one row of frames per direction";
            std::set<uint64_t> firstFrames;
            for (int row = 0; row < 8; ++row) {
                for (int f = 0; f < frames; ++f) {
                    // Frames lie row by row. With 6 frames per direction, frame 3 of East (row 2)
                    // is sprite 2 x 6 + 3 = 15. The size check above keeps this index in range.
                    const engine::Sprite& s = sheet[size_t(row * frames + f)];
                    EXPECT_GT(s.pixelsPerUnit(), 0.f);
                    EXPECT_GT(Look(s).opaque, 40) << kDirections[row] << " frame " << f << " is empty";
                }
                firstFrames.insert(Look(sheet[size_t(row * frames)]).hash);
            }
            // A set drops duplicates, so if West's first frame were an exact copy of East's, only
            // 7 values would remain.
            EXPECT_EQ(firstFrames.size(), 8u) << "each direction is drawn, not copied";
        }
        EXPECT_TRUE(engine::Sprite::Load(c["nameTag"]).valid());
        EXPECT_EQ(c["color"].size(), 4u);
        EXPECT_EQ(c["bubblePoint"].size(), 2u);
        EXPECT_GT(c["agent"]["radius"].get<double>(), 0);
    }
    EXPECT_TRUE(engine::Sprite::Load(table["shadow"]).valid());
    EXPECT_EQ(engine::Sprite::LoadSheet(table["darkCloud"]).size(), 4u);
}

TEST_F(CharacterArt, EveryExpressionHasItsPortraitWhereTheDialogueLooksForIt) {
    const std::string root = "Prefabs/Popups/DialoguePrefabs/CharacterExpressions/";
    size_t listed = 0;
    for (const auto& [name, members] : kExpressions) {
        SCOPED_TRACE(name);
        const auto& portraits = table["characters"][name]["portraits"];
        for (const std::string& m : members) {
            // This must come before the lookups below, because portraits is a const reference and
            // indexing a const JSON object needs a key that exists.
            ASSERT_TRUE(portraits.contains(m)) << m;
            // The popup loads the word after the member's last underscore from the speaker's own folder.
            EXPECT_EQ(portraits[m].get<std::string>(), root + name + "/" + m.substr(m.rfind('_') + 1));
            const engine::Sprite s = engine::Sprite::Load(portraits[m]);
            ASSERT_TRUE(s.valid()) << m;
            EXPECT_GT(Look(s).opaque, 500) << m;
            ++listed;
        }
        // A hidden speaker without an unknown look of its own shows Infos_Error from its own folder.
        ASSERT_TRUE(portraits.contains("Infos_Error"));
        EXPECT_EQ(portraits["Infos_Error"].get<std::string>(), root + name + "/Error");
        EXPECT_TRUE(engine::Sprite::Load(portraits["Infos_Error"]).valid());
    }
    // The lists hold 13 + 11 + 6 + 6 + 7 + 7 = 50 names. Infos_Error is added once, although each
    // character has a picture for it. Adding an expression to the lists means raising this total
    // too.
    EXPECT_EQ(listed + 1, 51u) << "the 50 character expressions and Infos_Error";
}

}  // namespace
