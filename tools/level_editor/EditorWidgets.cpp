/*
 * Builds each control as a game object with a fixed rectangle and then adds components to it. Rect
 * is the base step: Panel puts an image on it and Label puts text on it, while the input, button
 * and dropdown start from a Panel that is both their background and their target graphic, with a
 * Label as a child for the text. Callers get the component back rather than the game object.
 */
#include "tools/level_editor/EditorWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Tansy::DevelopmentHelpers::EditorWidgets {

using engine::Vector2;

engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* rt = engine::RectTransform::Of(go);
    // With both anchors and the pivot at (0, 1), the parent's top-left corner, sizeDelta is the
    // plain size and the rectangle does not stretch with its parent.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->sizeDelta = size;
    // Callers count y downwards and the anchored position counts it upwards, so {10, 36} becomes
    // (10, -36).
    rt->SetAnchoredPosition({topLeft.x, -topLeft.y});
    return rt;
}

engine::Image* Panel(engine::GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size,
                     engine::Color colour) {
    auto* image = Rect(parent, name, topLeft, size)->gameObject()->AddComponent<engine::Image>();
    image->color = colour;
    return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, Vector2 topLeft,
                    Vector2 size, int fontSize, bool bold) {
    auto* label = Rect(parent, name, topLeft, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = {0.1f, 0.1f, 0.12f, 1};
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->supportRichText = false;
    // A label lies on top of its control, so it must let taps through to the graphic beneath.
    label->raycastTarget = false;
    return label;
}

engine::InputField* Input(engine::GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size,
                          engine::InputField::ContentType type) {
    auto* background = Panel(parent, name, topLeft, size, engine::Color::white());
    auto* go = background->gameObject();
    // Starting 4 units in and 8 units narrower leaves a margin of 4 on both sides: a 70 wide input
    // has 62 for its text.
    auto* text = Label(go, "Text", "", {4, 0}, {size.x - 8, size.y}, 13);
    text->wrap = false;
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = text;
    field->contentType = type;
    field->targetGraphic = background;
    return field;
}

engine::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& label,
                       Vector2 topLeft, Vector2 size, std::function<void()> onClick, engine::Color colour) {
    auto* background = Panel(parent, name, topLeft, size, colour);
    auto* go = background->gameObject();
    auto* text = Label(go, "Label", label, {0, 0}, size, 13, true);
    text->alignment = engine::TextAnchor::MiddleCenter;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = background;
    // An empty function is left out, because calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Toggle* Toggle(engine::GameObject* parent, const std::string& name, const std::string& label,
                       Vector2 topLeft, Vector2 size) {
    auto* root = Rect(parent, name, topLeft, size)->gameObject();
    // Centres the 18 unit box in the row: a height of 24 puts it 3 units down.
    auto* box = Panel(root, "Box", {0, (size.y - 18) / 2}, {18, 18}, engine::Color::white());
    auto* check = Panel(box->gameObject(), "Checkmark", {4, 4}, {10, 10}, {0.15f, 0.45f, 0.2f, 1});
    check->raycastTarget = false;
    Label(root, "Label", label, {24, 0}, {size.x - 24, size.y}, 13);
    // The whole row takes the tap.
    auto* hit = root->AddComponent<engine::Image>();
    // Alpha 0 keeps this image invisible while it still covers the row for raycasts.
    hit->color = {1, 1, 1, 0};
    auto* toggle = root->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    toggle->targetGraphic = box;
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

engine::Dropdown* Dropdown(engine::GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size,
                           const std::vector<std::string>& options) {
    auto* background = Panel(parent, name, topLeft, size, engine::Color::white());
    auto* go = background->gameObject();
    auto* caption = Label(go, "Label", "", {4, 0}, {size.x - 8, size.y}, 13);
    auto* dropdown = go->AddComponent<engine::Dropdown>();
    dropdown->captionText = caption;
    dropdown->targetGraphic = background;
    dropdown->AddOptions(options);
    dropdown->RefreshShownValue();
    return dropdown;
}

}  // namespace Tansy::DevelopmentHelpers::EditorWidgets
