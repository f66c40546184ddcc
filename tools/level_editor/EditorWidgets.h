#pragma once
// The development tools' plain controls, built in code and placed by hand: every rectangle hangs from
// its parent's top-left corner at a position in canvas units (y downwards) with a fixed size.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/InputField.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Tansy::DevelopmentHelpers::EditorWidgets {

engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 topLeft,
                            engine::Vector2 size);
engine::Image* Panel(engine::GameObject* parent, const std::string& name, engine::Vector2 topLeft,
                     engine::Vector2 size, engine::Color colour);
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    engine::Vector2 topLeft, engine::Vector2 size, int fontSize = 13, bool bold = false);
engine::InputField* Input(engine::GameObject* parent, const std::string& name, engine::Vector2 topLeft,
                          engine::Vector2 size, engine::InputField::ContentType type);
engine::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& label,
                       engine::Vector2 topLeft, engine::Vector2 size, std::function<void()> onClick,
                       engine::Color colour = {0.86f, 0.88f, 0.92f, 1});
engine::Toggle* Toggle(engine::GameObject* parent, const std::string& name, const std::string& label,
                       engine::Vector2 topLeft, engine::Vector2 size);
engine::Dropdown* Dropdown(engine::GameObject* parent, const std::string& name, engine::Vector2 topLeft,
                           engine::Vector2 size, const std::vector<std::string>& options);

}  // namespace Tansy::DevelopmentHelpers::EditorWidgets
