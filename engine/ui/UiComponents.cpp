#include "engine/ui/UiComponents.h"

#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform, "RectTransform");
ENGINE_REGISTER_COMPONENT(Canvas, "Canvas");
ENGINE_REGISTER_COMPONENT(CanvasScaler, "CanvasScaler");
ENGINE_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup");
ENGINE_REGISTER_COMPONENT(GraphicRaycaster, "GraphicRaycaster");
ENGINE_REGISTER_COMPONENT(EventSystem, "EventSystem");
ENGINE_REGISTER_COMPONENT(Image, "Image");
ENGINE_REGISTER_COMPONENT(RectMask2D, "RectMask2D");
ENGINE_REGISTER_COMPONENT(Button, "Button");
ENGINE_REGISTER_COMPONENT(Toggle, "Toggle");
ENGINE_REGISTER_COMPONENT(ToggleGroup, "ToggleGroup");
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup");
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup");
ENGINE_REGISTER_COMPONENT(GridLayoutGroup, "GridLayoutGroup");
ENGINE_REGISTER_COMPONENT(ContentSizeFitter, "ContentSizeFitter");
ENGINE_REGISTER_COMPONENT(Text, "Text");
ENGINE_REGISTER_COMPONENT(InputField, "InputField");
ENGINE_REGISTER_COMPONENT(Dropdown, "Dropdown");
ENGINE_REGISTER_COMPONENT(ScrollRect, "ScrollRect");

namespace detail {
void LinkUiComponents() {}
}  // namespace detail

}  // namespace engine
