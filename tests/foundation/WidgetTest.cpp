// Small UI widgets: bars, fills, movers, tabs, sheet players, tooltips and screen fitters.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/widgets/CustomImageFill.h"
#include "foundation/widgets/Easing.h"
#include "foundation/widgets/ItemLerper2.h"
#include "foundation/widgets/LayoutFitters.h"
#include "foundation/widgets/LoadingDots.h"
#include "foundation/widgets/ProgressBar.h"
#include "foundation/widgets/RenderBridges.h"
#include "foundation/widgets/TabController.h"
#include "foundation/widgets/TextCurveShape.h"
#include "foundation/widgets/Tooltip.h"
#include "foundation/widgets/WItemLerper.h"
#include "tests/support/EngineFixture.h"

using Tansy::Localization::LocalizationManager;

namespace {

// Each test builds its objects by hand with GameObject::Create and AddComponent, drives them
// through StepFrames or direct calls, and reads the resulting fields. The world, the language
// table and the screen size are static state shared by the whole process, so a test that changes
// them must leave them fit for the next one.
class WidgetTest : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        // The objects go first, so no widget is still alive when the language table and then the
        // base fixture's state are taken away. The tests write straight into LocalizationManager's
        // static members, and without the reset those values would carry over into later tests.
        engine::World::Clear();
        LocalizationManager::Reset();
        EngineFixture::TearDown();
    }
    // A bar whose fill sits in a 200 px wide parent.
    ProgressBar* MakeBar() {
        auto* bar = engine::GameObject::Create("Bar");
        engine::RectTransform::Of(bar);
        auto* area = engine::GameObject::Create("Area", bar->transform());
        // The fill is stretched over this area, so its right offset is measured against 200 px: a
        // fill fraction f puts the edge at (f - 1) x 200.
        engine::RectTransform::Of(area)->sizeDelta = {200, 40};
        auto* fill = engine::GameObject::Create("Fill", area->transform());
        engine::RectTransform::Of(fill)->Stretch();
        auto* label = engine::GameObject::Create("Label", bar->transform());
        auto* component = bar->AddComponent<ProgressBar>();
        component->progressBarFill = fill->AddComponent<CustomImageFill>();
        component->progressBarText = label->AddComponent<engine::Text>();
        return component;
    }
};

// The value is capped only at the top. 150 is shown as 100% with the edge at 0, while -5 passes
// through to the label and the fill: (-0.05 - 1) x 200 = -210, which is 10 px beyond the left edge
// of the area.
TEST_F(WidgetTest, ProgressBarCapsAtHundredAndMovesItsFillEdge) {
    ProgressBar* bar = MakeBar();
    auto* fill = engine::RectTransform::Of(bar->progressBarFill->gameObject());
    struct Case {
        int set;
        const char* shown;
        float rightOffset;
    };
    // All cases run on the same bar, so each one also checks that the value before it leaves
    // nothing behind.
    for (auto c : {Case{0, "0%", -200}, Case{50, "50%", -100}, Case{150, "100%", 0}, Case{-5, "-5%", -210}}) {
        bar->SetProgress(c.set);
        EXPECT_EQ(bar->progressBarText->text, c.shown);
        EXPECT_NEAR(fill->offsetMax().x, c.rightOffset, 1e-3f) << c.set;
    }
    EXPECT_EQ(bar->progress, -5);

    // A fill without a parent ignores the value and keeps the last one.
    auto* lone = engine::GameObject::Create("Lone")->AddComponent<CustomImageFill>();
    // The fraction is turned into an offset through the parent's width. With no parent there is
    // none to use, so 0.7 is dropped and the getter still gives the initial 0.
    lone->SetFillAmmount(0.7f);
    EXPECT_EQ(lone->fillAmmount(), 0.f);
}

TEST_F(WidgetTest, LoadingDotsCycleThroughThreeDots) {
    LocalizationManager::languageKeys["loading"] = "Loading";
    auto* go = engine::GameObject::Create("Dots");
    // The text and the loadingText link are set between BeginConstruction and Activate, so the
    // component has both when it starts. The first dot is there straight after Activate, before
    // any frame is stepped.
    engine::World::BeginConstruction();
    auto* text = go->AddComponent<engine::Text>();
    text->text = "Loading";
    auto* dots = go->AddComponent<Tansy::LoadingDots>();
    dots->loadingText = text;
    engine::World::EndConstruction();
    engine::World::Activate(go);
    std::vector<std::string> seen{text->text};
    for (int i = 0; i < 4; ++i) {
        // 25 frames at 1/60 s make 0.417 s, one change of dots per round. The surplus adds up to
        // only about 0.07 s over the four rounds, too little to bring on an extra change.
        StepFrames(25, 1.0 / 60);  // just past 0.4 s
        seen.push_back(text->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading.", "Loading.."}));
}

// EaseOut runs past its peak: it reaches 1 at t = 1/1.1 and then falls to sin(0.55 pi), about
// 0.988, at t = 1. A mover that took this value as it is would stop slightly short of its target,
// so code that needs the exact end point can't rely on Ease(style, 1) being 1.
TEST_F(WidgetTest, EasingStylesMatchTheirCurves) {
    EXPECT_FLOAT_EQ(WItemLerper::Ease(LerpStyle::Linear, 0.25f), 0.25f);
    EXPECT_NEAR(WItemLerper::Ease(LerpStyle::EaseOut, 1 / 1.1f), 1.f, 1e-5f);
    EXPECT_NEAR(WItemLerper::Ease(LerpStyle::EaseOut, 1.f), std::sin(0.55f * 3.14159265f), 1e-5f);
    EXPECT_GT(WItemLerper::Ease(LerpStyle::EaseIn, 0.95f), 1.f);  // clamped by the mover
    EXPECT_FLOAT_EQ(WItemLerper::Ease(LerpStyle::SmoothEase, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(WItemLerper::Ease(LerpStyle::SmootherEase, 1.f), 1.f);
    // Easing::Linear takes start, end and t, and holds t at 1: t = 2 gives 4 rather than 6, and t
    // = 0.5 gives 2 + (4 - 2) x 0.5 = 3.
    EXPECT_FLOAT_EQ(Easing::Linear(2, 4, 2.f), 4.f);
    EXPECT_FLOAT_EQ(Easing::Linear(2, 4, 0.5f), 3.f);
}

// A flight raises OnLerpStart, moves the item in x and y only, and raises OnLerpEnd once when it
// is over. Listeners are added before ItemLerp because the start event, and with a zero time the
// end event too, comes during that call.
TEST_F(WidgetTest, MoverReachesItsTargetAndAZeroTimeFlightEndsAtOnce) {
    auto* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({4, 2, 0});
    auto* item = engine::GameObject::Create("Item");
    item->transform()->SetPosition({0, 0, 5});
    auto* lerper = item->AddComponent<WItemLerper>();
    lerper->endPosition = target->transform();
    lerper->_time = 0.5f;
    std::vector<std::string> events;
    lerper->OnLerpStart.AddListener([&] { events.push_back("start"); });
    lerper->OnLerpEnd.AddListener([&] { events.push_back("end"); });
    lerper->ItemLerp();
    EXPECT_TRUE(lerper->lerping);
    StepFrames(40);
    EXPECT_FALSE(lerper->lerping);
    // The tolerance leaves room for an easing curve that doesn't end on exactly 1. With a final
    // factor of 0.988, for example, x would be 3.95.
    EXPECT_NEAR(item->transform()->position().x, 4, 0.15f);
    EXPECT_FLOAT_EQ(item->transform()->position().z, 5);  // z stays
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));

    auto* still = engine::GameObject::Create("Still");
    auto* second = still->AddComponent<ItemLerper2>();
    second->endPosition = target->transform();
    // With a time of zero no frame is stepped here: both events arrive inside ItemLerp itself, and
    // the item is not moved to the target, so x stays 0.
    second->_time = 0;
    events.clear();
    second->OnLerpStart.AddListener([&] { events.push_back("start"); });
    second->OnLerpEnd.AddListener([&] { events.push_back("end"); });
    second->ItemLerp();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_FLOAT_EQ(still->transform()->position().x, 0);
}

TEST_F(WidgetTest, SheetFramesAndTabsPickTheirEntries) {
    EXPECT_EQ(SheetFrameIndex(0.f, 4), 0);
    // Half way through 4 frames is index 1, as 0.5 x (4 - 1) = 1.5 rounded down gives; 0.5 x 4
    // would give 2. An empty sheet gives -1, so callers must check the result before using it as
    // an index.
    EXPECT_EQ(SheetFrameIndex(0.5f, 4), 1);
    EXPECT_EQ(SheetFrameIndex(1.f, 4), 3);  // exactly 1 shows the last frame
    EXPECT_EQ(SheetFrameIndex(0.5f, 0), -1);

    auto* root = engine::GameObject::Create("Tabs");
    auto* tabs = root->AddComponent<Tansy::TabController>();
    for (int i = 0; i < 3; ++i) {
        auto* b = engine::GameObject::Create("Button" + std::to_string(i), root->transform());
        // The Image is added before the TabButton, and buttonImage is never assigned in this test:
        // the button finds the image on its own object.
        b->AddComponent<engine::Image>();
        auto* button = b->AddComponent<Tansy::TabButton>();
        button->tabActive = engine::Sprite::Load("Sprites/UI/tab_active");
        button->tabInactive = engine::Sprite::Load("Sprites/UI/tab_inactive");
        auto* content = engine::GameObject::Create("Content" + std::to_string(i), root->transform());
        tabs->tabs.push_back({button, content});
    }
    // One call settles every entry: the chosen tab's content becomes active and its button takes
    // the active sprite, while the other two contents are switched off and their buttons take the
    // inactive one.
    tabs->SwitchTab(1);
    for (int i = 0; i < 3; ++i) {
        auto& tab = tabs->tabs[static_cast<size_t>(i)];
        EXPECT_EQ(tab.tabContent->activeSelf(), i == 1);
        EXPECT_EQ(tab.tabButton->buttonImage->sprite.path(),
                  i == 1 ? "Sprites/UI/tab_active" : "Sprites/UI/tab_inactive");
    }
}

TEST_F(WidgetTest, TooltipShowsOneBubbleAtATimeAndWarnsOnNoAlignment) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* tooltip = canvas->AddComponent<Tansy::Misc::Tooltip>();
    tooltip->ShowTooltip("first");
    ASSERT_TRUE(tooltip->createdTooltip);
    // A Ref turns false once its object is destroyed, so it can tell later whether the first
    // bubble is really gone and not merely dropped by the tooltip.
    engine::Ref<Tansy::Misc::TooltipObject> first = tooltip->createdTooltip;
    EXPECT_EQ(first->text->text, "first");
    tooltip->ShowTooltip("second");
    // A call while a bubble is up keeps the same object and makes no second one, so there is never
    // more than one to hide.
    EXPECT_EQ(tooltip->createdTooltip.Get(), first.Get());
    StepFrames(90);  // a second on show, then the hide clip
    EXPECT_FALSE(first);
    EXPECT_FALSE(tooltip->createdTooltip);

    tansy::test::LogCapture log;
    // None has no position of its own. The tooltip logs a warning and uses the centre, which shows
    // as a pivot of 0.5.
    tooltip->alignment = Tansy::Misc::Tooltip::Alignment::None;
    tooltip->ShowTooltip("again");
    EXPECT_TRUE(log.Contains("Alignment: None not defined! Using Center instead."));
    EXPECT_FLOAT_EQ(tooltip->createdTooltip->textRect->pivot.x, 0.5f);
    canvas->SetActive(false);  // disabling destroys the bubble at once
    EXPECT_FALSE(tooltip->createdTooltip);
}

// The expected corners are worked out from the flat layout and compared with the bent one. The
// curve is read at the character's place between the leftmost and rightmost corner of the text,
// multiplied by CurveScale and used as the lift, and the slope there gives the turn.
TEST_F(WidgetTest, CurvedTextLiftsEachCharacterByTheCurveAndTurnsItAlongTheSlope) {
    auto* go = engine::GameObject::Create("Curved");
    engine::RectTransform::Of(go)->sizeDelta = {400, 100};
    auto* text = go->AddComponent<engine::Text>();
    text->text = "ab";
    auto* curve = go->AddComponent<Tansy::TextCurveShape>();
    curve->m_TextComponent = text;
    text->ForceMeshUpdate();
    // This is a copy, unlike the reference taken after Bend, because bending rewrites the quads in
    // place and the flat positions are needed for comparison.
    auto flat = text->layout().characters();
    ASSERT_EQ(flat.size(), 2u);
    float minX = flat[0].quad.corners[0].x, maxX = minX;
    for (auto& ch : flat)
        for (auto& c : ch.quad.corners) minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);

    // A rising line whose height grows as fast as x across the text: a 45 degree slope everywhere.
    curve->VertexCurve.interpolation = engine::Interpolation::Linear;
    curve->VertexCurve.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}};
    curve->CurveScale = maxX - minX;
    curve->Bend();
    auto& bent = text->layout().characters();
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& before = flat[i].quad.corners;  // bottom-left, bottom-right, top-right, top-left
        const auto& after = bent[i].quad.corners;
        float midX = (before[0].x + before[2].x) / 2;
        engine::Vector2 bottom{after[1].x - after[0].x, after[1].y - after[0].y};
        // tilted up to the right (the slope is a float difference quotient, hence the tolerance)
        EXPECT_NEAR(std::atan2(bottom.y, bottom.x), 3.14159265f / 4, 5e-3f);
        // The character turns about the middle of its baseline, which the curve lifts by its value there.
        float h = (before[0].y + before[2].y) / 2 - flat[i].baseline.y;  // centre above the baseline
        // The curve's value at midX is (midX - minX) / (maxX - minX), and CurveScale is maxX -
        // minX, so the width cancels out and the lift is simply the distance from the left edge.
        float lift = midX - minX;
        float r = 3.14159265f / 4;
        // The centre lies h straight above the pivot, and a turn by r carries it to (-h sin r, h
        // cos r). With h = 10 and 45 degrees that is about 7.07 to the left and 7.07 up, before
        // the lift is added to y.
        EXPECT_NEAR((after[0].x + after[2].x) / 2, midX - h * std::sin(r), 0.1f);
        EXPECT_NEAR((after[0].y + after[2].y) / 2, flat[i].baseline.y + lift + h * std::cos(r), 0.1f);
    }

    // No characters: nothing to bend and nothing breaks.
    text->text = "";
    curve->Bend();
    EXPECT_TRUE(text->layout().characters().empty());
}

TEST_F(WidgetTest, ScreenFittersFollowTheScreen) {
    engine::Screen::SetWindowSize(1366, 768);
    auto* panel = engine::GameObject::Create("Panel");
    auto* safe = panel->AddComponent<SafeAreaRect>();
    // With the whole window usable there is no margin to mirror, so both settings must give the
    // same full anchors.
    for (bool symmetrical : {false, true}) {
        safe->symetrical = symmetrical;
        safe->Refresh();
        EXPECT_FLOAT_EQ(safe->Panel->anchorMin.x, 0);
        EXPECT_FLOAT_EQ(safe->Panel->anchorMax.x, 1);
        EXPECT_FLOAT_EQ(safe->Panel->anchorMax.y, 1);
    }
    safe->symetrical = true;
    // The area runs from 100 to 1300 of 1366, which leaves 100 px on the left and 66 px on the
    // right. The symmetrical mode uses the larger margin on both sides, so the right anchor is 1 -
    // 100/1366, about 0.927, and not 1300/1366, about 0.952.
    safe->ApplySafeArea({100, 0, 1200, 768});
    EXPECT_NEAR(safe->Panel->anchorMax.x, 1 - 100 / 1366.f, 1e-5f);

    engine::Screen::SetWindowSize(1600, 900);  // exactly 16:9 counts as wide
    auto* scaled = engine::GameObject::Create("Scaled");
    auto* scaler = scaled->AddComponent<engine::CanvasScaler>();
    auto* aspect = scaled->AddComponent<AspectRatioScaler>();
    aspect->scaleWide = 1;
    aspect->scaleSquare = 0.25f;
    // Start picks the scale from the screen size at the moment it is called, so it is called again
    // after each resize: 1600 x 900 takes scaleWide, and 1024 x 768, a ratio of 1.33, takes
    // scaleSquare.
    aspect->Start();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1);
    engine::Screen::SetWindowSize(1024, 768);
    aspect->Start();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.25f);
    // The window size is static, so the test puts back the size it began with.
    engine::Screen::SetWindowSize(1366, 768);
}

TEST_F(WidgetTest, TextBackgroundWidensWithItsTextAndLanguage) {
    struct Case {
        const char* language;
        float width;  // (charWidth adjusted - 10) x (length + 1) for "Hello"
    };
    // "Hello" counts as 5 + 1 = 6 characters. EN keeps the charWidth of 20, giving (20 - 10) x 6 =
    // 60; RU lowers it to 18, giving 8 x 6 = 48; JA raises it to 30, giving 20 x 6 = 120.
    for (auto c : {Case{"EN", 60}, Case{"RU", 48}, Case{"JA", 120}}) {
        LocalizationManager::activeLanguage = c.language;
        auto* go = engine::GameObject::Create("Resizer");
        auto* image = engine::GameObject::Create("Image", go->transform());
        auto* text = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        text->text = "Hello";
        engine::World::BeginConstruction();
        auto* resizer = go->AddComponent<WFreeTextResizer>();
        resizer->resizableImage = engine::RectTransform::Of(image);
        resizer->referenceText = text;
        resizer->charWidth = 20;
        engine::World::EndConstruction();
        engine::World::Activate(go);
        StepFrames(2);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(image)->size().x, c.width) << c.language;
    }
}

}  // namespace
