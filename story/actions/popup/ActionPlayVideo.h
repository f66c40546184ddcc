#pragma once
// Plays a cutscene video with its subtitles. Read from the story files here; played by the story presentation.

#include <string>

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionPlayVideo : public TaskAction {
public:
    std::string videoName;
    bool skipAvailable = false;
    float skipTime = 1;
    float fadeInTime = 0;
    float fadeOutTime = 0;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("videoName", videoName);
        v("skipAvailable", skipAvailable);
        v("skipTime", skipTime);
        v("fadeInTime", fadeInTime);
        v("fadeOutTime", fadeOutTime);
    }
};

}  // namespace Tansy::TaskActions
