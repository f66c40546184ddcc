#pragma once
// The UI toolkit's component types are registered for templates in one place (UiComponents.cpp). Code
// that builds UI calls LinkUiComponents (RectTransform::Of does), which keeps the registrations linked
// from the static engine library even when a type appears only in template files.

namespace engine::detail {
void LinkUiComponents();
}
