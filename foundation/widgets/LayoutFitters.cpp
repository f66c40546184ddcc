/*
 * Fits UI to its text and to the screen. The text resizer and the aspect scaler work once from
 * Start, while the safe-area panel and the notch component also subscribe to scene loads and drop
 * the subscription in OnDestroy, because their handlers capture this.
 */
#include "foundation/widgets/LayoutFitters.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"

namespace {
// Length in UTF-16 code units, as the widths were measured.
size_t Utf16Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char b : text) {
        // Continuation bytes add nothing, so each character is counted at its lead byte. A
        // four-byte lead counts 2, for a surrogate pair: "a" plus one emoji gives 3.
        if ((b & 0xC0) == 0x80) continue;
        n += (b & 0xF8) == 0xF0 ? 2 : 1;
    }
    return n;
}
}  // namespace

void WFreeTextResizer::Start() { StartRoutine(Resize()); }

engine::Routine WFreeTextResizer::Resize() {
    co_await engine::Wait::EndOfFrame();
    const std::string& language = Tansy::Localization::LocalizationManager::activeLanguage;
    // The correction is written back to the field, so this must run once per component. A width of
    // 20 ends as 8 for RU, 20 for JA and 10 for a language not listed.
    if (language == "RU") charWidth -= 2;
    else if (language == "CH" || language == "CS" || language == "JA") charWidth += 10;
    charWidth -= 10;
    if (!resizableImage || !referenceText) co_return;
    // One extra character's width pads the text: 9 characters at 10 give 100.
    float width = charWidth * static_cast<float>(Utf16Length(referenceText->text) + 1);
    resizableImage->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void SafeAreaRect::Start() {
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene&) { Refresh(); });
    Refresh();
}

void SafeAreaRect::OnDestroy() { sceneLoaded_.Disconnect(); }

engine::Rect SafeAreaRect::GetSafeArea() { return engine::Screen::safeArea(); }

void SafeAreaRect::Refresh() {
    Panel = engine::RectTransform::Of(gameObject());
    // Full-stretch anchors come first, so the panel still fills its parent if the screen size is
    // not usable.
    Panel->anchorMin = {0, 0};
    Panel->anchorMax = {1, 1};
    ApplySafeArea(GetSafeArea());
}

void SafeAreaRect::ApplySafeArea(engine::Rect area) {
    if (!Panel) Panel = engine::RectTransform::Of(gameObject());
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    Panel->anchorMin = {area.x / w, area.y / h};
    // The symmetrical form mirrors the left margin on the right. On a 2000 wide screen with x 100
    // and width 1850, the right anchor is 0.95 instead of 0.975.
    Panel->anchorMax = {symetrical ? 1 - area.x / w : (area.x + area.width) / w, (area.y + area.height) / h};
}

void NotchFix::Start() {
    // Instances other than the singleton's own stop here and never subscribe.
    if (!IsInstance()) return;
    blackCamera = GetComponent<engine::Camera>();
    // Only iOS devices have a notch to cover; every other platform switches the black camera off.
    if (blackCamera) blackCamera->SetEnabled(false);
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene&) { OnSceneLoaded(); });
}

void NotchFix::OnDestroy() { sceneLoaded_.Disconnect(); }

void NotchFix::OnSceneLoaded() {
    // One below the main camera's depth, so the black camera draws first and the main view covers
    // it.
    if (auto* main = engine::Camera::main(); main && blackCamera) blackCamera->depth = main->depth - 1;
    FixSafeArea();
}

void NotchFix::FixSafeArea() {
    // The viewport is narrowed to the safe area on iOS only; this build runs on no iOS device.
}

void AspectRatioScaler::Start() {
    float h = static_cast<float>(engine::Screen::height());
    // A zero height gives ratio 0, which selects scaleSquare below. The limit is 16:9, so 4:3
    // (1.33) also takes scaleSquare.
    _ratio = h > 0 ? static_cast<float>(engine::Screen::width()) / h : 0.f;
    if (auto* scaler = GetComponent<engine::CanvasScaler>())
        scaler->matchWidthOrHeight = _ratio < 1.7777778f ? scaleSquare : scaleWide;
}
