#pragma once
// A queued tutorial: when its turn comes the tutorial service starts it, and the queue waits until that
// same tutorial has ended. It survives leaving the map, and it starts only in the scene its steps are
// written for: elsewhere it is released and waits for the next run of the queue (the map's next showing).

#include <memory>

#include "engine/core/Event.h"
#include "foundation/records/Queued.h"
#include "foundation/records/TutorialName.h"

namespace Tansy::QueuerSystem {

class QueuedTutorial : public QueuedKind<QueuedTutorial> {
public:
    Tutorials::TutorialName tutorialToStart = Tutorials::TutorialName::Inactive;

    static std::shared_ptr<QueuedTutorial> CreateInstance(Tutorials::TutorialName tutorialToStart);

    void Execute() override;
    bool KeptWhenMapLeft() const override { return true; }
    // Ends the item when the finished tutorial is its own; the end of any other changes nothing.
    void Finish(Tutorials::TutorialName finishedTutorialName);
    using Queued::Finish;

    template <class V>
    void Fields(V& v) {
        v("tutorialToStart", tutorialToStart);
    }

private:
    engine::Connection finished_;
    engine::Connection abandoned_;
};

}  // namespace Tansy::QueuerSystem
