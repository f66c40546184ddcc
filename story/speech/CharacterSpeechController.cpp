/*
 * Shows a character's spoken lines in a bubble that follows the head across the screen. The
 * controller runs one line at a time: SayInGame starts it, LateUpdate ends it when its time is up
 * and otherwise feeds the next queued line. Each bubble hangs under a canvas shared by the scene,
 * and re-places itself every LateUpdate from the head's world position. The started flag guards
 * the whole cycle, and EndSayEarly is the one place that clears it.
 */
#include "story/speech/CharacterSpeechController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy {

namespace {

constexpr const char* kCanvasName = "SpeechBubbles";

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? engine::RectTransform::Of(c->gameObject()) : nullptr;
}

float CanvasScale(engine::Component* c) {
    auto* canvas = c ? c->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.f;
}

}  // namespace

// ---- SpeechBubble ---------------------------------------------------------------------------------------

void SpeechBubble::Init(engine::Camera* mapCamera, engine::Transform* head, engine::Vector3 offsetFromHead) {
    characterTransform = head;
    camera = mapCamera;
    offset = offsetFromHead;
    // The borders are worked out here from the current screen size and stay fixed for this bubble.
    // Place needs them along with the camera and head, so it runs last, and the bubble starts out
    // beside the head instead of at the template's position.
    initialScale = transform()->localScale;
    if (!content) content = gameObject()->GetComponentInChildren<engine::Text>();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    leftBorder = w * kLeft;
    rightBorder = w * kRight;
    bottomBorder = h * kBottom;
    topBorder = h * kTop;
    Place();
}

void SpeechBubble::SetText(const std::string& text) {
    if (content) content->text = text;
}

void SpeechBubble::LateUpdate() {
    if (camera) Place();
}

void SpeechBubble::Place() {
    auto* cam = camera.Get();
    auto* head = characterTransform.Get();
    auto* own = RectOf(this);
    if (!cam || !head || !own) return;
    const float scale = CanvasScale(this);
    const engine::Vector3 headScreen = cam->WorldToScreenPoint(head->position());
    const engine::Vector3 p = cam->WorldToScreenPoint(head->position() + offset);
    engine::RectTransform* bodyRect = body ? body.Get() : own;
    // Borders and projected points are in screen pixels, while sizeDelta is in canvas units, hence
    // the scaling here and the division by scale further down: 300 px at scale 1.5 is 200 units.
    const engine::Vector2 size = bodyRect->sizeDelta * scale;
    // The body's lower-left corner stays inside the safe area with the whole body.
    const float x = std::clamp(p.x, leftBorder, std::max(leftBorder, rightBorder - size.x));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With borders 40 and 600 and a body 700 high, it gives 40 instead of -100, and the
    // bubble sits on the lower border.
    const float y = std::clamp(p.y, bottomBorder, std::max(bottomBorder, topBorder - size.y));
    own->anchorMin = own->anchorMax = {0, 0};
    // With anchors and pivot at the lower-left corner, the anchored position is that corner's
    // distance from the canvas corner, which is what x and y hold.
    own->pivot = {0, 0};
    own->SetAnchoredPosition({x / scale, y / scale});

    // The head's place inside the bubble, in the bubble's own units.
    const engine::Vector2 local{(headScreen.x - x) / scale, (headScreen.y - y) / scale};
    if (auto* tracker = headTracker.Get()) tracker->SetAnchoredPosition(local);
    if (auto* t = tail.Get()) {
        // Outside this range the tail keeps its last x and leans towards the head through its
        // mirroring instead. If it stopped at 300 and the head is at 400, the difference is 100
        // and s.x becomes -1.
        if (local.x > 50 && local.x < 310) fixedPosition.x = local.x;
        const float bodyHeight = bodyRect->sizeDelta.y;
        engine::Vector3 s = t->transform()->localScale;
        // A head above the body puts the tail on the top edge, upright; any other height puts it
        // on the bottom edge, flipped.
        if (local.y > bodyHeight) {
            fixedPosition.y = bodyHeight;
            s.y = 1;
        } else {
            fixedPosition.y = 0;
            s.y = -1;
        }
        t->SetAnchoredPosition(fixedPosition);
        s.x = local.x - fixedPosition.x > 0 ? -1.f : 1.f;
        t->transform()->localScale = s;
    }
}

// ---- CharacterSpeechController --------------------------------------------------------------------------

CharacterSpeechController* CharacterSpeechController::Of(Home::IStoryCharacter& character) {
    // A controller already on the node is reused and registered again, so a character does not
    // collect several. The result is null when the character has no node.
    if (auto* existing = dynamic_cast<CharacterSpeechController*>(character.SpeechController())) return existing;
    engine::GameObject* node = character.Node();
    if (!node) return nullptr;
    auto* speech = node->GetComponent<CharacterSpeechController>();
    if (!speech) speech = node->AddComponent<CharacterSpeechController>();
    speech->headTransform = character.Head();
    character.SetSpeechController(speech);
    return speech;
}

engine::Transform* CharacterSpeechController::Canvas() {
    if (auto* t = worldCanvas.Get()) return t;
    // One bubble canvas per scene, under the HUD and the popups, made when the first line is said.
    engine::GameObject* found = nullptr;
    // Looking the canvas up by name lets the controllers of different characters share one.
    for (engine::GameObject* root : engine::World::ActiveScene().GetRootGameObjects())
        if (root && root->name == kCanvasName) found = root;
    if (!found) {
        found = engine::GameObject::Create(kCanvasName);
        found->AddComponent<engine::RectTransform>();
        auto* canvas = found->AddComponent<engine::Canvas>();
        canvas->sortingOrder = -10;
        auto* scaler = found->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1366, 768};
        scaler->matchWidthOrHeight = 0.5f;
    }
    worldCanvas = found->transform();
    return found->transform();
}

void CharacterSpeechController::SayInGame(const std::string& toSay, float seconds) {
    if (started || toSay.empty()) return;
    timeToSay = seconds;
    finished = false;
    started = true;
    startTime = UnixDateTime::Now().UnixMilliseconds;
    engine::GameObject* go = engine::Templates::Instantiate(bubblePrefab, Canvas());
    auto* made = go ? go->GetComponent<SpeechBubble>() : nullptr;
    // Without a bubble the line still counts as started, so it runs out its time and the queue
    // then moves on.
    if (!made) {
        engine::Log::Error("CharacterSpeechController: no bubble template at {}", bubblePrefab);
        if (go) engine::Destroy(go);
        return;
    }
    bubble = made;
    made->Init(engine::Camera::main(), headTransform ? headTransform.Get() : transform(), bubbleOffset);
    made->SetText(Localization::LocalizationManager::Get(toSay));
}

void CharacterSpeechController::SayLaterInGame(const std::string& toSay, float seconds) {
    _stuffToSay.emplace_back(toSay, seconds);
}

void CharacterSpeechController::LateUpdate() {
    if (started) {
        const int64_t elapsed = UnixDateTime::Now().UnixMilliseconds - startTime;
        // The limit itself still belongs to the line: for 3 seconds, 3000 ms goes on and 3001 ms
        // ends it. The next queued line starts on a later update because of the return.
        if (static_cast<float>(elapsed) / 1000.f > timeToSay) EndSayEarly();
        return;
    }
    if (_stuffToSay.empty()) return;
    auto [text, seconds] = _stuffToSay.front();
    _stuffToSay.pop_front();
    SayInGame(text, seconds);
}

void CharacterSpeechController::EndSayEarly() {
    finished = true;
    started = false;
    if (auto* b = bubble.Get()) engine::Destroy(b->gameObject());
    bubble.Reset();
}

void CharacterSpeechController::ClearLaterList() {
    _stuffToSay.clear();
    EndSayEarly();
}

void CharacterSpeechController::OnDestroy() {
    // The bubble is a child of the shared canvas, not of the character, so it would outlive the
    // character if it were not destroyed here.
    if (auto* b = bubble.Get()) engine::Destroy(b->gameObject());
}

}  // namespace Tansy
