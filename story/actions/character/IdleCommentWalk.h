#pragma once
// The map's idle comment walk built from the story's own actions: a walk, then the lines in bubbles,
// one after another. Registered with the map's idle-action link by the story's registration.

#include "home/HomeApi.h"

namespace Tansy::TaskActions {

class IdleActionBuilder : public ICharacterIdleActions {
public:
    std::shared_ptr<ICharacterIdleAction> CommentWalk(CharacterType character, engine::Vector2 point,
                                                      const std::vector<std::string>& lines,
                                                      float secondsPerLine) override;
    static IdleActionBuilder& Instance();
};

}  // namespace Tansy::TaskActions
