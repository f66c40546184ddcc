/*
 * Splits the transition's name at its underscores and uses the parts to find the template, the
 * region to place it in and the furniture it may hide. In the simple mode the placed copy and the
 * furniture are handed to a routine on the task system, which restores the map and then ends the
 * action if it still exists. Skip stops that routine and restores the map itself. Paths that start
 * no routine set _finished directly, as nothing else would end the step.
 */
#include "story/actions/map/ActionPlayStoryTtransition.h"

#include <cctype>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "foundation/records/FurnitureType.h"
#include "story/StoryCatalog.h"
#include "story/actions/map/StoryMap.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

namespace {

// Splits at every underscore and keeps empty parts: "garden_mailbox_letter" gives three parts,
// "garden" gives one. Even an empty name gives one empty part, so callers may read parts[0]
// without a check.
std::vector<std::string> NameParts(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = name.find('_', start);
        parts.push_back(name.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string Capitalised(std::string part) {
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    if (!part.empty()) part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
    return part;
}

// Waits out the clip, then removes the copy and shows the furniture again. It runs on the task system and
// goes on when the task is cancelled (the map is then cleaned all the same); the action may be gone.
engine::Routine WaitForClip(ActionPlayStoryTtransition* self, std::weak_ptr<bool> alive, float seconds,
                            engine::Ref<engine::GameObject> copy, engine::Ref<engine::GameObject> existing) {
    if (seconds > 0)
        co_await engine::Wait::Seconds(seconds);
    else
        co_await engine::Wait::NextFrame();
    if (copy) engine::Destroy(copy.Get());
    if (existing) existing->SetActive(true);
    // The map is restored through the routine's own references above; self may be used only after
    // this check.
    if (alive.expired()) co_return;
    self->storyCo = {};
    self->instantiatedObject = nullptr;
    self->_finished = true;
}

// Takes the same alive token as the clip's wait, since the action may be destroyed during the
// frame.
engine::Routine WaitOneFrame(ActionPlayStoryTtransition* self, std::weak_ptr<bool> alive) {
    co_await engine::Wait::NextFrame();
    if (alive.expired()) co_return;
    self->storyCo = {};
    self->_finished = true;
}

}  // namespace

std::string ActionPlayStoryTtransition::GetPath(const std::string& transitionName) {
    const auto parts = NameParts(transitionName);
    // A name without an underscore leaves the item empty, so "garden" gives
    // "Prefabs/Furniture/Garden//garden"; the caller checks that the template exists before using
    // the path.
    const std::string item = parts.size() > 1 ? parts[1] : "";
    return "Prefabs/Furniture/" + Capitalised(parts[0]) + "/" + Capitalised(item) + "/" + transitionName;
}

engine::GameObject* ActionPlayStoryTtransition::GetParent(const std::string& transitionName) {
    auto* map = Home::StoryFurniture::Get();
    return map ? map->FurnitureRegion(NameParts(transitionName)[0]) : nullptr;
}

engine::GameObject* ActionPlayStoryTtransition::FindExistingPrefab(const std::string& fName) {
    const auto parts = NameParts(fName);
    if (parts.size() < 2) return nullptr;
    // Only the first two parts count, so "garden_mailbox_letter" looks up garden_mailbox. A name
    // that matches no furniture type gives null.
    auto type = engine::EnumFromString<FurnitureType>(parts[0] + "_" + parts[1]);
    auto* map = Home::StoryFurniture::Get();
    return type && map ? map->FurnitureNode(*type) : nullptr;
}

void ActionPlayStoryTtransition::DoSpecificAction() {
    // The mode is a plain number from the story data, so values other than 1 and 2 can arrive and
    // fall to the default case.
    switch (static_cast<TransitionMode>(mode)) {
        case TransitionMode::simpleStoryTransition:
            engine::Log::Info("Story transition: simpleStoryTransition");
            PlaySimpleStoryTransition();
            break;
        case TransitionMode::storyTransition:
            engine::Log::Info("Story transition: storyTransition");
            PlayStoryTransition();
            break;
        default:
            // Without a mode nothing would ever end the step.
            engine::Log::Error("Story: the transition {} has no mode ({}); the step is passed over", transitionPrefab, mode);
            _finished = true;
    }
}

void ActionPlayStoryTtransition::PlaySimpleStoryTransition() {
    auto* tasks = TaskSystemController::Instance();
    if (!tasks || !StoryMapFurniture("ActionPlayStoryTtransition")) {
        _finished = true;
        return;
    }
    const std::string path = GetPath(transitionPrefab);
    if (!engine::Resources::Exists(path)) {
        engine::Log::Warning("Story: no transition template at {}; nothing plays", path);
        _finished = true;
        return;
    }
    engine::GameObject* parent = GetParent(transitionPrefab);
    if (!parent) {
        engine::Log::Error("Story: the transition {} names no furniture region of the map", transitionPrefab);
        _finished = true;
        return;
    }
    // May be null, for example when the name matches no piece; the clip then plays with nothing to
    // hide.
    existingObject = FindExistingPrefab(transitionPrefab);
    engine::GameObject* copy = engine::Templates::Instantiate(path, parent->transform());
    if (!copy) {
        _finished = true;
        return;
    }
    // The copy stays hidden until the furniture has been switched, and is recorded first so that
    // Clear can find it.
    copy->SetActive(false);
    instantiatedObject = copy;
    if (existingObject) existingObject->SetActive(!switchExistingPrefab);
    copy->SetActive(true);
    auto* animation = copy->GetComponent<engine::Animation>();
    // Stays 0 when there is no animation, it does not play or it has no clip; the routine then
    // removes the copy after one frame.
    float seconds = 0;
    if (animation && animation->Play() && animation->clip) seconds = animation->clip->length;
    storyCo = tasks->StartRoutine(WaitForClip(this, AliveToken(), seconds, instantiatedObject, existingObject));
}

void ActionPlayStoryTtransition::PlayStoryTransition() {
    auto* tasks = TaskSystemController::Instance();
    if (!tasks) {
        _finished = true;
        return;
    }
    storyCo = tasks->StartRoutine(WaitOneFrame(this, AliveToken()));
}

// Works from any state: after a finished clip the copy's reference is already null, and in the
// story mode both references are empty.
void ActionPlayStoryTtransition::Clear() {
    if (instantiatedObject) engine::Destroy(instantiatedObject.Get());
    instantiatedObject = nullptr;
    if (existingObject) existingObject->SetActive(true);
}

void ActionPlayStoryTtransition::Skip() {
    // The wait is stopped before the cleaning, so it does not go on to clean up and finish a
    // second time.
    if (storyCo) engine::Routines::Stop(storyCo);
    storyCo = {};
    Clear();
    _finished = true;
}

std::string ActionPlayStoryTtransition::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckTransition(transitionPrefab);
}

}  // namespace Tansy::TaskActions
