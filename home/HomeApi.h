#pragma once
// The operations of the home world that the story uses, and the only home header story code includes
// (with the map's links, through which the task system registers itself).
// The map's managers register one implementation while the map scene stands; outside the map (or before
// a manager exists) every call does nothing and reports false, and the calling story code logs once and
// goes on. Each operation names its target and checks that it exists.

#include "engine/core/Math.h"
#include "foundation/records/CharactersSave.h"
#include "home/MapLinks.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Tansy::Home {

class IHomeApi {
public:
    virtual ~IHomeApi() = default;

    // Characters: stop every idle walk and comment before a task plays; write their places and looks.
    virtual bool StopAllIdling() = 0;
    virtual bool SaveCharactersData() = 0;
    // Drops the lines a character still had waiting to be said.
    virtual bool ClearLaterList(CharacterType character) = 0;
    virtual bool HasCharacter(CharacterType character) const = 0;

    // Furniture: write every slot's current version.
    virtual bool SaveAllFurnitureVersions() = 0;

    // Camera: the player's pan and zoom while no task plays.
    virtual bool DisableUserControl() = 0;
    virtual bool EnableUserControl() = 0;

    // Map HUD: a task starts (the new-task mark and both bars hide) or ends (they come back).
    virtual bool OnTaskStart() = 0;
    virtual bool OnTaskEnd() = 0;
    // Shows or hides a bar; force shows it even while a task plays.
    virtual bool SetTopHudIsActive(bool active, bool force) = 0;
    virtual bool SetBottomHudIsActive(bool active, bool force) = 0;
    // The HUD's star counter text (start of the tablet's star flight), raised above popups or put back.
    virtual engine::Text* StarsCounterText() = 0;
    virtual bool RaiseStarsCounter(bool raised) = 0;
    // Where the new-task cards fly to, and its shake when one lands.
    virtual engine::RectTransform* TabletButton() = 0;
    virtual bool ShakeTabletIcon() = 0;
};

class HomeApi {
public:
    static void Set(IHomeApi* home) { home_ = home; }
    static void Unset(IHomeApi* home) {
        if (home_ == home) home_ = nullptr;
    }
    // The map's home world, or null outside the map.
    static IHomeApi* Get() { return home_; }

private:
    static inline IHomeApi* home_ = nullptr;
};

}  // namespace Tansy::Home
