/*
 * Declares a story step set up by one value, the picture's type, which stays unfinished while the
 * picture is closing.
 */
#pragma once
// Closes a story picture and brings the map music back.

#include "engine/Engine.h"
#include "story/actions/TaskAction.h"
#include "story/popups/StoryPopups.h"
#include "story/popups/VisualType.h"

namespace Tansy::TaskActions {

class ActionHideVisual : public TaskAction {
public:
    VisualType visualType = VisualType::Intro;
    engine::Ref<Popups::PopupVisual> thisVisual;

    ~ActionHideVisual() override;
    void DoSpecificAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("visualType", visualType);
    }

private:
    void Hide(bool instant);
    // Held while the picture's hiding is awaited; its callback writes to this action, so the
    // destructor drops it.
    engine::Connection hidden_;
};

}  // namespace Tansy::TaskActions
