#pragma once
// The home world's side of the story's home operations: while the map stands it registers itself and
// passes each call to the map's characters, furniture, camera or HUD. Each call looks its target up, so
// a missing one answers false (and the story logs it) instead of acting on a stale object.

#include "engine/Engine.h"
#include "home/HomeApi.h"

namespace Tansy::Home {

class MapHomeApi : public engine::Component, public IHomeApi, public IStoryFurniture {
public:
    template <class V>
    void Fields(V&) {}

    void Awake() override {
        HomeApi::Set(this);
        StoryFurniture::Set(this);
    }
    void OnDestroy() override {
        HomeApi::Unset(this);
        StoryFurniture::Unset(this);
    }
    bool WantsUpdates() const override { return false; }

    bool StopAllIdling() override;
    bool SaveCharactersData() override;
    bool ClearLaterList(CharacterType character) override;
    bool HasCharacter(CharacterType character) const override;
    bool SaveAllFurnitureVersions() override;
    bool DisableUserControl() override;
    bool EnableUserControl() override;
    bool PanCameraTo(engine::Vector2 point, float seconds) override;
    bool ZoomCameraTo(float size, float seconds) override;
    bool ChangeTimeOfDay(TimeOfDay time, float seconds) override;
    bool TimeOfDayChanging() const override;
    bool UnlockArea(AreaManagement::AreaType area, bool instant) override;
    engine::Connection ListenAreaUnlocked(std::function<void(AreaManagement::AreaType)> listener) override;
    bool OnTaskStart() override;
    bool OnTaskEnd() override;
    bool SetTopHudIsActive(bool active, bool force) override;
    bool SetBottomHudIsActive(bool active, bool force) override;
    engine::Text* StarsCounterText() override;
    bool RaiseStarsCounter(bool raised) override;
    engine::RectTransform* TabletButton() override;
    bool ShakeTabletIcon() override;

    // Where the story's characters walk to and look at.
    bool FurniturePosition(FurnitureType furniture, engine::Vector2& position) const override;
    bool FurnitureAccessPoint(FurnitureType furniture, engine::Vector2& point) const override;
    // What the story's furniture upgrades and transitions change.
    bool FurnitureVersion(FurnitureType furniture, int& version) const override;
    std::vector<int> NextFurnitureVersions(FurnitureType furniture) const override;
    bool OpenUpgradePopup(FurnitureType furniture, std::weak_ptr<IFurnitureUpgradeStep> step,
                          bool autoSelectFirstOption) override;
    bool PlayFurnitureUpgrade(FurnitureType furniture, int version, std::function<void()> done) override;
    void EndFurnitureUpgrade(FurnitureType furniture) override;
    engine::GameObject* FurnitureNode(FurnitureType furniture) override;
    engine::GameObject* FurnitureRegion(const std::string& region) override;
};

}  // namespace Tansy::Home
