#pragma once
// The map's one ordered start: the characters are placed, then the camera is put on the main character,
// then the task system begins (its first story action may move characters and read the camera).

#include "engine/core/GameObject.h"

namespace Tansy {

class MapExecutionOrder : public engine::Component {
public:
    void Start() override;
    bool WantsUpdates() const override { return true; }
};

}  // namespace Tansy
