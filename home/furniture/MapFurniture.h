#pragma once
// A piece of furniture on the map: one version of one slot, as its template made it. It knows whether the
// player may re-choose it, pulses while it is being chosen, and carries the lines characters say about it.

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/records/FurnitureType.h"

class MapFurniture : public engine::Component {
public:
    static constexpr const char* kTag = "Furniture";
    static constexpr float kFirstRise = 0.5f;
    static constexpr float kPhase = 0.8f;

    using CommentSets = std::vector<std::vector<std::string>>;

    Tansy::FurnitureType typeID = Tansy::FurnitureType::none;
    bool alwaysUneditable = false;
    float maxShine = 0.35f;
    engine::Ref<engine::GameObject> accessPoint;
    int Version = 0;
    bool canBeCommented = false;
    std::string room;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteMaterials;

    template <class V>
    void Fields(V& v) {
        v("typeID", typeID);
        v("alwaysUneditable", alwaysUneditable);
        v("maxShine", maxShine);
        v("accessPoint", accessPoint);
        v("Version", Version);
        v("canBeCommented", canBeCommented);
    }

    void Awake() override;

    // Key 0: the comment sets of version 0; key 1: those of every later version.
    const std::map<int, CommentSets>& versionToComment() const { return versionToComment_; }
    // The sets that match this piece's version.
    const CommentSets* CommentsForVersion() const;

    bool IsEditable() const { return !alwaysUneditable && Version != 0; }
    void PlayAnimation();
    void EndIdleSelectionAnimation();
    void IdleReset();
    bool IsPulsing() const { return engine::Routines::IsRunning(pulse_); }

private:
    void LoadComments();
    void SetAdd(float value);
    engine::Routine IdleSelectionAnimation();

    std::map<int, CommentSets> versionToComment_;
    engine::RoutineHandle pulse_;
};
