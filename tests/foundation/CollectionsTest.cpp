// The serialisable dictionary and set, and the priority queue behind the deferred queue's record.

#include "foundation/collections/SDictionary.h"
#include "foundation/collections/SHashSet.h"
#include "foundation/records/PriorityQueue.h"
#include "foundation/player/Booster.h"
#include "foundation/save/SaveJson.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Pellwick::Inspector::SDictionary;
using Pellwick::Inspector::SHashSet;

// Two entries go in with the larger key first, yet OnBeforeSerialize writes the parallel lists in
// ascending key order, so index 0 is key 1. OnAfterDeserialize pairs the lists up again by index.
TEST(SDictionaryTest, StoredListsFollowTheLiveMapAndRebuildIt) {
    SDictionary<int, std::string> d;
    d.Add(3, "c");
    d.Add(1, "a");
    d.OnBeforeSerialize();
    EXPECT_EQ(d.StoredKeys(), (std::vector<int>{1, 3}));
    EXPECT_EQ(d.StoredValues(), (std::vector<std::string>{"a", "c"}));
    SDictionary<int, std::string> loaded;
    loaded.SetStored(d.StoredKeys(), d.StoredValues());
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.Live(), d.Live());

    // Key and value are looked up independently: key 1 is present and "c" is present under key 3,
    // so the pair passes. The next pair fails because key 2 is absent, although "a" is stored.
    EXPECT_TRUE(d.Contains({1, "c"}));  // the value exists, under another key
    EXPECT_FALSE(d.Contains({2, "a"}));
    std::vector<std::pair<int, std::string>> shortArray(2, {0, "x"});
    // Starting at index 1 leaves one slot for two entries, and nothing is copied at all. From
    // index 0 both fit, and slot 1 receives the entry of key 3.
    d.CopyTo(&shortArray, 1);
    EXPECT_EQ(shortArray[1].second, "x");  // one element too short: untouched
    d.CopyTo(&shortArray, 0);
    EXPECT_EQ(shortArray[1].second, "c");

    SDictionary<int, std::string> broken;
    // A repeated key in the stored lists is an error here, unlike a repeated item in the set
    // below.
    broken.SetStored({1, 1}, {"a", "b"});
    EXPECT_THROW(broken.OnAfterDeserialize(), std::invalid_argument);
}

TEST(SHashSetTest, RepeatedStoredItemLoadsOnce) {
    SHashSet<int> s;
    s.SetStored({4, 4, 2});
    s.OnAfterDeserialize();
    EXPECT_EQ(s.Count(), 2);
    EXPECT_FALSE(s.Add(4));
}

TEST(SaveJsonTest, SetsAndDictionariesHaveBothForms) {
    std::map<Tansy::GameLogic::Booster, int> m{{Tansy::GameLogic::Booster::ColorBomb, 2}};
    engine::Json local, online;
    Pellwick::Save::WriteValue(local, m, Pellwick::Save::SaveForm::Local);
    Pellwick::Save::WriteValue(online, m, Pellwick::Save::SaveForm::Online);
    // The local form opens with a type tag, which the reader accepts and does not take for an
    // entry; the online form holds the entries alone. Enum keys are written by name.
    EXPECT_EQ(local.begin().key(), "$type");
    EXPECT_EQ(local["ColorBomb"], 2);
    EXPECT_EQ(online, (engine::Json{{"ColorBomb", 2}}));
    std::map<Tansy::GameLogic::Booster, int> back;
    engine::ReadContext ctx;
    EXPECT_TRUE(Pellwick::Save::ReadValue(local, back, ctx));
    EXPECT_EQ(back, m);
    // A key that names no enumerator fails the whole read.
    EXPECT_FALSE(Pellwick::Save::ReadValue(engine::Json{{"NoSuchBooster", 1}}, back, ctx));
}

TEST(PriorityQueueTest, NewItemGoesAheadOfTheHolderAndTheRunMovesBack) {
    Tansy::PriorityQueue<std::string> q;
    auto priorities = [&] {
        std::vector<int> p;
        for (auto& i : q.buffer) p.push_back(i.priority);
        return p;
    };
    q.Add("a", true);
    // Adding with false puts the item in front, one below the lowest priority: "a" holds 0, "b"
    // gets -1 and "c" gets -2, so Peek returns "c".
    q.Add("b", false);
    q.Add("c", false);
    EXPECT_EQ(priorities(), (std::vector<int>{-2, -1, 0}));
    EXPECT_EQ(q.Peek(), "c");
    q.Clear();
    for (int p : {0, 1, 2, 5}) q.Insert("p" + std::to_string(p), p);
    // "new" takes 1, which pushes p1 to 2 and p2 to 3. The shift ends at the gap, so p5 keeps 5.
    q.Insert("new", 1);
    EXPECT_EQ(priorities(), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(q.buffer[1].value, "new");
    q.Remove("missing");
    q.Remove("p1");  // renumbered to 2 by the insert; its removal leaves a gap
    EXPECT_EQ(priorities(), (std::vector<int>{0, 1, 3, 5}));
    Tansy::PriorityQueue<std::string> empty;
    EXPECT_FALSE(empty.Dequeue().has_value());
}

}  // namespace
}  // namespace tansy::test
