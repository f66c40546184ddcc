#pragma once
// A marker the designers put on sprites they split by hand; it carries no data and does nothing.

#include "engine/core/GameObject.h"

namespace Tansy::DevelopmentHelpers {

class SplitSprite : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
};

}  // namespace Tansy::DevelopmentHelpers
