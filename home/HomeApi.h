#pragma once
// The operations of the home world that the story uses, and the only home header story code includes
// (with the map's links, through which the task system registers itself).
// The map's managers register one implementation while the map scene stands; outside the map (or before
// a manager exists) every call does nothing and reports false, and the calling story code logs once and
// goes on. Each operation names its target and checks that it exists.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "foundation/records/AreaSave.h"
#include "foundation/records/CharactersSave.h"
#include "foundation/records/FurnitureType.h"
#include "foundation/records/TimeOfDaySave.h"
#include "home/MapLinks.h"
#include "home/furniture/FurnitureUpgradeStep.h"
#include "home/characters/Character.h"
#include "home/characters/CharacterOrientation.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Text;
class Transform;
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
    // The map's operations below do nothing and answer false unless the map implements them.
    // Scripted camera moves: a pan to a map point and a zoom to a camera size (0: the closest zoom), each
    // over seconds (0: at once). Both take the player's control away.
    virtual bool PanCameraTo(engine::Vector2 /*point*/, float /*seconds*/) { return false; }
    virtual bool ZoomCameraTo(float /*size*/, float /*seconds*/) { return false; }

    // Time of day: starts a blend to the time (a later change takes over from a running one).
    virtual bool ChangeTimeOfDay(TimeOfDay /*time*/, float /*seconds*/) { return false; }
    virtual bool TimeOfDayChanging() const { return false; }

    // Areas: fades an area's cover away (or removes it at once); the listener hears every area that
    // becomes unlocked while the connection lives. An area unlocked already is reported at once.
    virtual bool UnlockArea(AreaManagement::AreaType /*area*/, bool /*instant*/) { return false; }
    [[nodiscard]] virtual engine::Connection ListenAreaUnlocked(std::function<void(AreaManagement::AreaType)> /*listener*/) {
        return {};
    }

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

// One character standing on the map, as the story's character actions and speech drive it. Positions
// and directions are the map's (x, y).
class IStoryCharacter {
public:
    virtual ~IStoryCharacter() = default;

    virtual CharacterType Type() const = 0;
    virtual engine::GameObject* Node() = 0;
    // Where a speech bubble points, above the feet.
    virtual engine::Transform* Head() = 0;
    // The story's speech controller on the character (null when the template carries none).
    virtual engine::Component* SpeechController() = 0;
    // The story gives a character its speech controller the first time it speaks.
    virtual void SetSpeechController(engine::Component* controller) = 0;

    virtual engine::Vector2 Position() const = 0;
    virtual engine::Vector2 LookDirection() const = 0;
    virtual void SetLookDirection(engine::Vector2 direction) = 0;
    virtual engine::Vector2 GetLookDirection(CharacterOrientation orientation) const = 0;
    // Walks over the navigation mesh; a destination where it stands is taken at once.
    virtual void WalksTo(engine::Vector2 destination) = 0;
    virtual void SetPosition(engine::Vector2 destination) = 0;
    virtual bool DestinationReached() = 0;
    // Stops a walk where the character stands.
    virtual void StopWalking() = 0;
    // Plays a clip of the character's looks by name: its length in seconds, or a negative number when the
    // character has no such clip (nothing plays).
    virtual float PlayAnimation(const std::string& clip) = 0;
    // Back to the looks' default clip.
    virtual void RebindAnimator() = 0;
    // Keeps the camera on the character while it walks (with follow), or lets it be.
    virtual void FollowWithCamera(bool follow) = 0;

    // Looks: one fade and one darkening at a time; a request while one runs is dropped.
    virtual bool Hidden() const = 0;
    virtual bool Dark() const = 0;
    virtual void FadeCharacter(bool fadeIn, float seconds) = 0;
    virtual void DarkenCharacter(bool darken, float seconds) = 0;
    virtual void StopFade() = 0;
    virtual void PlaySay() = 0;
};

// What the map asks of a character's speech controller (the story's CharacterSpeechController): the
// task tablet and a task's start drop the lines a character still had waiting.
class ICharacterSpeech {
public:
    virtual ~ICharacterSpeech() = default;
    virtual void ClearLaterList() = 0;
    virtual bool Finished() const = 0;
};

// The map's cast, for the story. GetStoryCharacter builds a character that is not on the map yet.
class IStoryCast {
public:
    virtual ~IStoryCast() = default;
    virtual IStoryCharacter* GetStoryCharacter(CharacterType character) = 0;
    virtual std::vector<CharacterType> ActiveCharacters() const = 0;
    virtual void FadeInOutAll(bool fadeIn, float seconds) = 0;
    virtual bool AreAllVisible() const = 0;
    virtual bool AreAllInvisible() const = 0;
    virtual void ToggleCharacterHide(CharacterType character, bool isHidden) = 0;
    // The character leaves the active set and the characters' save.
    virtual void RemoveCharacter(CharacterType character) = 0;
    // The banner the dialogue writes the character's name on.
    virtual engine::Sprite NameTag(CharacterType character) const = 0;
};

class StoryCast {
public:
    static void Set(IStoryCast* cast) { cast_ = cast; }
    static void Unset(IStoryCast* cast) {
        if (cast_ == cast) cast_ = nullptr;
    }
    // The map's cast, or null outside the map.
    static IStoryCast* Get() { return cast_; }

private:
    static inline IStoryCast* cast_ = nullptr;
};

// The pieces of furniture the story walks characters to and looks at; the map's furniture registers it.
class IStoryFurniture {
public:
    virtual ~IStoryFurniture() = default;
    // The furniture's place, and the point in front of it where a character stands to use it; false when
    // the slot is not on the map.
    virtual bool FurniturePosition(FurnitureType furniture, engine::Vector2& position) const = 0;
    virtual bool FurnitureAccessPoint(FurnitureType furniture, engine::Vector2& point) const = 0;

    // The version the slot shows, and the versions an upgrade may take from it (none at its last).
    virtual bool FurnitureVersion(FurnitureType /*furniture*/, int& /*version*/) const { return false; }
    virtual std::vector<int> NextFurnitureVersions(FurnitureType /*furniture*/) const { return {}; }
    // Opens the upgrade popup over the slot's next versions for a story step, which hears the player's
    // previews, confirmation or cancel; false when the slot or the popup is missing.
    virtual bool OpenUpgradePopup(FurnitureType /*furniture*/, std::weak_ptr<IFurnitureUpgradeStep> /*step*/,
                                  bool /*autoSelectFirstOption*/) {
        return false;
    }
    // Upgrades the slot to the version (a negative one keeps the piece a popup has already swapped in),
    // records it and plays the version's transition; done runs when the new piece shows (at once without
    // a transition). False, with nothing changed, when the slot or the version's template is missing.
    virtual bool PlayFurnitureUpgrade(FurnitureType /*furniture*/, int /*version*/, std::function<void()> /*done*/) {
        return false;
    }
    // Ends the slot's running upgrade transition at once: the new piece shows and its done runs. Nothing
    // when none plays.
    virtual void EndFurnitureUpgrade(FurnitureType /*furniture*/) {}

    // The node of the piece on the map and of a furniture region ("garden", "bakery", "bedroom"), or null.
    virtual engine::GameObject* FurnitureNode(FurnitureType /*furniture*/) { return nullptr; }
    virtual engine::GameObject* FurnitureRegion(const std::string& /*region*/) { return nullptr; }
};

class StoryFurniture {
public:
    static void Set(IStoryFurniture* furniture) { furniture_ = furniture; }
    static void Unset(IStoryFurniture* furniture) {
        if (furniture_ == furniture) furniture_ = nullptr;
    }
    static IStoryFurniture* Get() { return furniture_; }

private:
    static inline IStoryFurniture* furniture_ = nullptr;
};

// A character's descriptor for the dialogue (default and unknown faces), null for a type without one.
std::unique_ptr<Character> CharacterDescriptor(CharacterType type);

}  // namespace Tansy::Home
