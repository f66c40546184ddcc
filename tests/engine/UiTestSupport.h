#pragma once
// A headless UI scene for tests: an event system, the input system, a screen-space canvas at the
// design resolution, and helpers to build rectangles and to tap.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace tansy::test {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Settings::Set("input.mouseAsTouch", true);
        engine::Engine::AddSystem(std::make_shared<engine::InputSystem>());
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }

    engine::Canvas* MakeCanvas(const std::string& name, int order) {
        auto* go = engine::GameObject::Create(name);
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        return c;
    }

    // A rectangle under parent; with the defaults a centred 100 x 100 box.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Component* parent,
                                           engine::Vector2 anchorMin = {0.5f, 0.5f},
                                           engine::Vector2 anchorMax = {0.5f, 0.5f},
                                           engine::Vector2 pos = {0, 0}, engine::Vector2 size = {100, 100},
                                           engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    // A button with an image, centred at a canvas position (canvas origin at the screen's centre).
    engine::Button* MakeButton(const std::string& name, engine::Component* parent, engine::Vector2 pos,
                               engine::Vector2 size = {100, 100}) {
        auto* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        rt->gameObject()->AddComponent<engine::Image>();
        return rt->gameObject()->AddComponent<engine::Button>();
    }

    static engine::Vector2 ScreenCentre() { return engine::Canvas::ScreenSize() / 2; }

    void Tap(engine::Vector2 screen) {
        engine::Input::InjectMouse(screen, 0, true);
        Step();
        engine::Input::InjectMouse(screen, 0, false);
        Step();
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace tansy::test
