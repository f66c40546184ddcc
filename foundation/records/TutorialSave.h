/*
 * Records watched tutorials as a set of names and sorts tutorials into kinds by their number.
 */
#pragma once
// The tutorials the player has watched.

#include "foundation/collections/SHashSet.h"
#include "foundation/records/TutorialName.h"
#include "foundation/save/SaveData.h"

namespace Tansy::Tutorials {

class TutorialSave : public Pellwick::Save::SaveData<TutorialSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.Tutorials.TutorialSave";

    // Adds no behaviour to the set; it exists to give it a save type name of its own.
    class SHSTutorialName : public Pellwick::Inspector::SHashSet<TutorialName> {
    public:
        static constexpr const char* kSaveTypeName = "Tansy.Tutorials.TutorialSave.SHSTutorialName";
    };

    SHSTutorialName TutorialsWatched;

    bool GetIfTutorialWatched(TutorialName name) const { return TutorialsWatched.Contains(name); }
    // Cookbook1 alone decides this; Cookbook0 is not looked at.
    bool AllCookbookTutorialsWatched() const { return TutorialsWatched.Contains(TutorialName::Cookbook1); }
    static bool IsClickTutorial(TutorialName name) { return static_cast<int>(name) <= 100; }
    // The lower bound is exclusive and the upper inclusive, so the three ranges meet without
    // overlap: 100 is a click tutorial, 101 and 300 are gameplay, 301 is text-box.
    static bool IsGameplayTutorial(TutorialName name) {
        return static_cast<int>(name) > 100 && static_cast<int>(name) <= 300;
    }
    static bool IsTTBTutorial(TutorialName name) {
        return static_cast<int>(name) > 300 && static_cast<int>(name) <= 400;
    }

    template <class V>
    void Fields(V& v) {
        v("TutorialsWatched", TutorialsWatched, Pellwick::Save::OnlineCopy);
    }
};

}  // namespace Tansy::Tutorials
