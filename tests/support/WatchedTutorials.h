#pragma once
// Level tests that are not about the gameplay tutorials play their levels with every one of them watched,
// so no tutorial pauses the level for a tap.

#include "foundation/records/TutorialName.h"
#include "foundation/records/TutorialSave.h"

namespace tansy::test {

inline void WatchGameplayTutorials() {
    using Tansy::Tutorials::TutorialName;
    auto& save = Tansy::Tutorials::TutorialSave::Instance();
    for (int v = static_cast<int>(TutorialName::Shooter); v <= static_cast<int>(TutorialName::Pearl); ++v)
        save.TutorialsWatched.Add(static_cast<TutorialName>(v));
}

}  // namespace tansy::test
