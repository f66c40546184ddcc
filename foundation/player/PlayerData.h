/*
 * Holds a few plain profile values behind accessor pairs that share one name: the overload without
 * an argument reads, the one with an argument writes. A setter changes memory only, so a change
 * lasts beyond the run only after a separate save.
 */
#pragma once
// The small profile record: chosen name, rated flag and shop segment; kept on the device only.

#include <string>

#include "foundation/save/SaveData.h"
#include "foundation/time/UnixDateTime.h"

class PlayerData : public Pellwick::Save::SaveData<PlayerData> {
public:
    static constexpr const char* kSaveKey = "PlayerData";

    const std::string& Name() const { return name_; }
    void Name(const std::string& v) { name_ = v; }
    int Id() const { return id_; }
    void Id(int v) { id_ = v; }
    Tansy::UnixDateTime DateStart() const { return dateStart_; }
    void DateStart(Tansy::UnixDateTime v) { dateStart_ = v; }
    bool Rated() const { return rated_; }
    void Rated(bool v) { rated_ = v; }
    int Gold() const { return gold_; }
    void Gold(int v) { gold_ = v; }
    int Booster1() const { return booster1_; }
    void Booster1(int v) { booster1_ = v; }
    int Segment() const { return segment_; }
    void Segment(int v) { segment_ = v; }

    // The visitor sees just the members listed here, so a new member must be added to be saved.
    // The quoted names identify the values; changing one breaks the link to values stored under
    // the old name.
    template <class V>
    void Fields(V& v) {
        v("Name", name_);
        v("Id", id_);
        v("DateStart", dateStart_);
        v("Rated", rated_);
        v("Gold", gold_);
        v("Booster1", booster1_);
        v("Segment", segment_);
    }

private:
    std::string name_;
    int id_ = 0;
    Tansy::UnixDateTime dateStart_;
    bool rated_ = false;
    int gold_ = 0;
    int booster1_ = 0;
    int segment_ = 0;
};
