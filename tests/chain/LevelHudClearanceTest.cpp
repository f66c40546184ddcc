// No shipped level hides a hole or a stretch of path the player must see under what is drawn over the
// field: the level HUD and the chakra stone. The HUD's canvas follows the screen while the field is
// letterboxed, so it is measured at 16:9, at a tablet's 4:3 and at the tallest shape (a phone held upright,
// 720 x 1280). The panels are the game's own: the level scene's HUD object built from the scene file for
// each level, its opening played out, and every graphic it then draws measured, and the scene's chakra
// stone's sprites.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chain/GameData.h"
#include "chain/LevelElements.h"
#include "chain/WBall.h"
#include "chain/WLevel.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "chain/PathGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/player/PlayerStatsData.h"
#include "level_flow/GameSceneHUD.h"
#include "tests/support/EngineFixture.h"
#include "tools/content/paths/PathRules.h"

namespace {

using Tansy::Content::HudPanel;

struct ScreenShape {
    const char* name;
    int width, height;
};
// Levels whose layouts were drawn before this rule and still run a path, or have a hole or a boss stand,
// under the HUD or the chakra stone; they wait for layouts of their own. A level on a list that keeps
// clear fails the test, so the lists only shrink.
const std::set<int> kPathsStillUnderTheHud = {11, 17, 19, 23, 28, 29, 32, 36, 75, 76, 77};
const std::set<int> kHolesOrStandsStillUnderTheHud = {55, 60};

constexpr ScreenShape kShapes[] = {{"16:9", 1366, 768}, {"4:3", 1024, 768}, {"720 x 1280", 720, 1280}};

class LevelHudClearance : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        engine::World::Clear();
        Tansy::Data::GameData::Reset();
        Tansy::PlayerStatsData::Instance().completedLevelsCount = 0;
        engine::Screen::SetWindowSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        EngineFixture::TearDown();
    }

    // An object of the level scene, exactly as the scene file builds it: the one of that name or template.
    static engine::GameObject* BuildSceneObject(const std::string& nameOrTemplate) {
        auto scene = engine::Resources::LoadJson("Scenes/SceneGame");
        if (!scene) return nullptr;
        for (const auto& node : (*scene)["objects"])
            if (node.value("name", "") == nameOrTemplate || node.value("template", "") == nameOrTemplate)
                return engine::Templates::InstantiateJson(node, "Scenes/SceneGame");
        return nullptr;
    }

    // The chakra stone stands in the field itself, in the bottom-left corner of the design frame at every
    // screen shape: its drawn sprites, in design pixels.
    static std::vector<HudPanel> ChakraStone() {
        engine::GameObject* root = BuildSceneObject("Prefabs/Boosters/ChakraStone");
        EXPECT_NE(root, nullptr);
        if (!root) return {};
        std::vector<HudPanel> panels;
        for (auto* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (!sprite->IsVisible()) continue;
            const engine::Rect b = sprite->bounds();
            using Tansy::LevelInit::PathGeometry;
            panels.push_back({PathOf(sprite->gameObject(), nullptr), (b.xMin() + PathGeometry::tempScreenWidth) / PathGeometry::tempMultiply,
                              (PathGeometry::tempScreenHeight - b.yMax()) / PathGeometry::tempMultiply,
                              (b.xMax() + PathGeometry::tempScreenWidth) / PathGeometry::tempMultiply,
                              (PathGeometry::tempScreenHeight - b.yMin()) / PathGeometry::tempMultiply});
        }
        engine::Destroy(root);
        return panels;
    }

    static std::string PathOf(engine::GameObject* go, engine::GameObject* root) {
        std::string path = go->name;
        for (engine::Transform* t = go->transform()->parent(); t && t->gameObject() != root; t = t->parent())
            path = t->gameObject()->name + "/" + path;
        return path;
    }

    // What is drawn over the field while level n plays, in design pixels: the HUD with level n played as the
    // player's next level (so the booster bar shows from its first unlock level), its opening over and one
    // of the level's ingredients collected, and the chakra stone. (The goal bubble of the opening, the small
    // menu, the bonus's skip button and a picked booster's cancel button come and go; they are left out.)
    std::vector<HudPanel> PanelsWhilePlaying(int n, const WLevel& level) {
        Tansy::PlayerStatsData::Instance().completedLevelsCount = n - 1;
        Tansy::Data::GameData::CurrentLevel = std::make_shared<WLevel>(level);
        engine::GameObject* root = BuildSceneObject("GameHUD");
        EXPECT_NE(root, nullptr);
        if (!root) return {};
        bool shown = false;
        auto connection = GameSceneHUD::OnGameUIShown.Connect([&] { shown = true; });
        StepFrames(2, 0.1);
        GameSceneHUD* hud = GameSceneHUD::Instance();
        EXPECT_NE(hud, nullptr);
        if (!hud) return {};
        if (level.ingredientCount > 0) {
            auto* ball = engine::GameObject::Create("Ingredient")->AddComponent<WBall>();
            ball->type = level.ingredientType;
            hud->AddHudElement(*ball);
            engine::Destroy(ball->gameObject());
        }
        for (int i = 0; i < 200 && !shown; ++i) Step(0.1);
        EXPECT_TRUE(shown) << "the HUD's opening ends";
        StepFrames(20, 0.1);  // the goal icons and the ingredient land in their counters
        engine::Canvas::UpdateCanvases();

        auto* canvas = root->GetComponent<engine::Canvas>();
        const engine::Rect frame = engine::Screen::designViewport();
        const float sx = engine::Screen::kDesignWidth / frame.width, sy = engine::Screen::kDesignHeight / frame.height;
        std::vector<HudPanel> panels;
        for (const auto& item : canvas->items()) {
            if (item.alpha * item.graphic->color.a <= 0.01f) continue;
            engine::Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            for (const auto& corner : item.graphic->rectTransform()->GetWorldCorners()) {
                const engine::Vector2 s = canvas->WorldToScreenPoint(corner);
                lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
            }
            if (item.clipped) {
                lo = {std::max(lo.x, item.clip.xMin()), std::max(lo.y, item.clip.yMin())};
                hi = {std::min(hi.x, item.clip.xMax()), std::min(hi.y, item.clip.yMax())};
            }
            if (hi.x - lo.x < 1 || hi.y - lo.y < 1) continue;
            panels.push_back({PathOf(item.graphic->gameObject(), root), (lo.x - frame.x) * sx, (frame.yMax() - hi.y) * sy,
                              (hi.x - frame.x) * sx, (frame.yMax() - lo.y) * sy});
        }
        engine::Destroy(root);
        StepFrames(1);
        for (auto& panel : ChakraStone()) panels.push_back(std::move(panel));
        // A graphic inside another (a counter's icon and number on its plate) adds nothing.
        auto inside = [](const HudPanel& a, const HudPanel& b) {
            return a.x0 >= b.x0 && a.y0 >= b.y0 && a.x1 <= b.x1 && a.y1 <= b.y1;
        };
        std::vector<HudPanel> outer;
        for (size_t i = 0; i < panels.size(); ++i) {
            bool covered = false;
            for (size_t j = 0; j < panels.size() && !covered; ++j)
                covered = j != i && inside(panels[i], panels[j]) && (!inside(panels[j], panels[i]) || j < i);
            if (!covered) outer.push_back(panels[i]);
        }
        return outer;
    }
};

TEST_F(LevelHudClearance, NoHoleOrSeenStretchOfPathLiesUnderTheHud) {
    int levels = 0;
    for (int n = 1; engine::Resources::Exists(WLevel::ResourcePath(n)); ++n, ++levels) {
        auto level = WLevel::LoadLevel(n);
        ASSERT_TRUE(level) << "level " << n;
        auto json = engine::Resources::LoadJson(LevelElements::ResourcePath(level->pathIndex));
        ASSERT_TRUE(json) << "level " << n;
        LevelElements paths;
        ASSERT_TRUE(engine::FromJson(*json, paths));
        std::vector<std::string> problems;
        for (const auto& shape : kShapes) {
            engine::Screen::SetWindowSize(shape.width, shape.height);
            const auto panels = PanelsWhilePlaying(n, *level);
            ASSERT_FALSE(panels.empty()) << "level " << n << ": the HUD drew nothing";
            const std::string name = "level " + std::to_string(n) + " at " + shape.name;
            for (auto& problem : Tansy::Content::CheckHudClearance(paths, panels, name)) problems.push_back(std::move(problem));
        }
        // A listed level waits for its paths or for its holes and stands, each list on its own.
        bool underPaths = false, places = false;
        for (const auto& problem : problems) {
            const bool path = problem.find(" passes under ") != std::string::npos;
            (path ? underPaths : places) = true;
            if (!(path ? kPathsStillUnderTheHud : kHolesOrStandsStillUnderTheHud).count(n)) ADD_FAILURE() << problem;
        }
        if (kPathsStillUnderTheHud.count(n)) {
            EXPECT_TRUE(underPaths) << "level " << n << "'s paths keep clear of the HUD now: take it off the waiting list";
        }
        if (kHolesOrStandsStillUnderTheHud.count(n)) {
            EXPECT_TRUE(places) << "level " << n << "'s holes and stands keep clear of the HUD now: take it off the waiting list";
        }
    }
    EXPECT_GE(levels, 10);
}

// The rule itself on a small fixture: a hole under a panel, a path crossing one, a path's start under a
// panel inside its tunnel, a path that only passes beside one, and a boss stand too near one (the one
// beyond it is clear).
TEST(HudClearanceRule, FindsHolesAndSeenStretchesUnderPanels) {
    auto line = [](std::vector<PathPoint> anchors) {
        // Straight cubic segments between the anchors (points 0, 3, 6, ... are the anchors).
        BallPath path;
        for (size_t i = 0; i + 1 < anchors.size(); ++i) {
            const PathPoint a = anchors[i], b = anchors[i + 1];
            path.points.push_back(a);
            path.points.push_back({a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3});
            path.points.push_back({a.x + 2 * (b.x - a.x) / 3, a.y + 2 * (b.y - a.y) / 3});
        }
        path.points.push_back(anchors.back());
        return path;
    };
    const std::vector<HudPanel> panels = {{"Jar", 60, 190, 170, 386}};
    struct Case {
        const char* what;
        std::vector<PathPoint> anchors;
        const char* expected;  // a piece of the one problem, or "" for none
    };
    // A path runs from the midpoint of its first two anchors to that of its last two.
    const Case cases[] = {
        {"ends in the jar", {{1400, 300}, {900, 300}, {400, 300}, {130, 300}, {110, 300}}, ") is under Jar"},
        {"runs across the jar", {{-60, 280}, {-40, 280}, {400, 280}, {800, 280}, {1200, 600}},
         "path 1 passes under Jar between ("},
        {"passes beside it", {{-60, 450}, {-40, 450}, {400, 450}, {800, 450}, {1200, 600}}, ""},
        {"starts under it in its tunnel", {{70, 300}, {50, 300}, {-200, 300}, {-400, 300}, {-600, 300}}, ""},
        {"a boss stand beside the jar", {{-60, 450}, {-40, 450}, {400, 450}, {800, 450}, {1200, 600}},
         "boss stand 1 (200, 250) is under Jar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelElements e;
        e.paths.push_back(line(c.anchors));
        if (std::string(c.what) == "a boss stand beside the jar") e.zozidirCoordinates = {{200, 250}, {300, 250}};
        const auto problems = Tansy::Content::CheckHudClearance(e, panels, "fixture");
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems.front().find(c.expected), std::string::npos) << problems.front();
        }
    }
}

}  // namespace
