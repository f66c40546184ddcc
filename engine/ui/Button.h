#pragma once
// A push button: a click (press and release over it) invokes onClick when it is interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("onClick", onClick);
    }
};

}  // namespace engine
