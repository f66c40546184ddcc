#include "story/actions/popup/ActionPlayVideo.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionPlayVideo::DoSpecificAction() { FinishUnplayed(); }

std::string ActionPlayVideo::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckVideo(videoName);
}

}  // namespace Tansy::TaskActions
