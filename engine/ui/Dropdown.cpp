/*
 * Keeps a chosen index in step with its caption and builds the option list on demand. Show creates
 * a full-screen blocker under the root canvas and a list under the dropdown, each with a
 * top-sorted canvas; a click on a row sets the value and hides the list, while a click on the
 * blocker only hides it. Both objects are held in list_ and blocker_, and list_ alone decides
 * whether the dropdown counts as expanded.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {
// Above every ordinary canvas, so the list covers what it opens over.
constexpr int kListSortingOrder = 30000;

// Items are tied to their nearest canvas, so the new canvas gets its own raycaster to make its
// graphics clickable.
Canvas* AddTopCanvas(GameObject* go, int order) {
    auto* c = go->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
    go->AddComponent<GraphicRaycaster>();
    return c;
}
}  // namespace

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    // The blocker lives under the root canvas, not under this object, so it would stay behind if
    // it were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    // Out-of-range values go to the nearest option: 9 with four options becomes 3. With no options
    // the value is 0.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) {
        // The option's text or image may have changed even though the index did not, so the
        // caption is refreshed without raising the event.
        RefreshShownValue();
        return;
    }
    value_ = v;
    RefreshShownValue();
    // Raised last, so listeners already see the new value and caption.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index is checked because options can be edited directly and Fields exposes value_
    // without clamping; an invalid one shows an empty caption.
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText.Get()) t->text = o ? o->text : "";
    if (Image* i = captionImage.Get()) {
        i->sprite = o ? o->image : Sprite{};
        i->SetEnabled(o && o->image.valid());
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

std::vector<GameObject*> Dropdown::items() const {
    std::vector<GameObject*> out;
    if (GameObject* l = list_.Get())
        for (Transform* t : l->transform()->children()) out.push_back(t->gameObject());
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || options.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    Canvas* root = canvas->rootCanvas();
    RectTransform* own = RectTransform::Of(gameObject());
    Vector2 rowSize = own->rect().size();

    // A clear full-screen blocker under the list closes it when tapped.
    GameObject* blocker = GameObject::Create("Blocker", root->transform());
    RectTransform::Of(blocker)->Stretch();
    // One order below the list, so rows are hit first and taps elsewhere land on the blocker.
    AddTopCanvas(blocker, kListSortingOrder - 1);
    auto* shade = blocker->AddComponent<Image>();
    shade->color = Color::clear();
    blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
    blocker_ = blocker;

    GameObject* list = GameObject::Create("Dropdown List", transform());
    RectTransform* lrt = RectTransform::Of(list);
    // Anchored to the dropdown's bottom edge with the pivot at the top, so the list hangs below it
    // at the same width; five rows of height 30 make it 150 tall.
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 0};
    lrt->pivot = {0.5f, 1};
    lrt->sizeDelta = {0, rowSize.y * static_cast<float>(options.size())};
    lrt->SetAnchoredPosition({0, 0});
    AddTopCanvas(list, kListSortingOrder);
    list_ = list;

    GameObject* tmpl = itemTemplate.Get();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = nullptr;
        Text* label = nullptr;
        if (tmpl) {
            item = Instantiate(tmpl, list->transform());
            // The template is normally inactive, so its copy has to be switched on.
            item->SetActive(true);
            label = item->GetComponentInChildren<Text>(true);
        } else {
            item = GameObject::Create("Item", list->transform());
            item->AddComponent<Image>();
            GameObject* text = GameObject::Create("Text", item->transform());
            RectTransform::Of(text)->Stretch();
            label = text->AddComponent<Text>();
            label->color = Color::black();
            label->alignment = TextAnchor::MiddleLeft;
            if (Text* caption = captionText.Get()) label->fontSize = caption->fontSize;
        }
        item->name = "Item " + std::to_string(i) + ": " + options[i].text;
        RectTransform* irt = RectTransform::Of(item);
        irt->anchorMin = {0, 1};
        irt->anchorMax = {1, 1};
        irt->pivot = {0.5f, 1};
        irt->sizeDelta = {0, rowSize.y};
        // Rows stack downwards from the top edge: with height 30, row 2 sits at -60.
        irt->SetAnchoredPosition({0, -rowSize.y * static_cast<float>(i)});
        if (label) label->text = options[i].text;
        Button* b = item->GetComponent<Button>();
        if (!b) b = item->AddComponent<Button>();
        // Captured by value, so each row keeps its own index after the loop moves on.
        int index = static_cast<int>(i);
        b->onClick.AddListener([this, index] {
            SetValue(index);
            Hide();
        });
    }
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Destroy(l);
    if (GameObject* b = blocker_.Get()) Destroy(b);
    // Cleared at once, so IsExpanded is false and Show can open a new list whenever the old
    // objects actually go away.
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine
