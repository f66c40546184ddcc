// Rectangles from anchors, layout groups, the grid, content size fitting, the canvas scaler and image
// fill geometry, each over a table of cases.

#include "tests/engine/UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

using namespace engine;

namespace {

// Drives the UI layout code with tables of inputs and expected geometry that can be checked by
// hand. Layout tests build rectangles under the fixture's canvas with MakeRect, run a frame with
// Step so that positions are computed, then read them back through InParent and compare with
// ExpectRect. The scaler table and the image meshes need no frame, since ComputeScaleFactor and
// PopulateMesh are called directly. Cases that share the canvas switch their parent off when done.
class UiLayoutTest : public tansy::test::UiFixture {
protected:
    // The rectangle of rt in the coordinates of its parent (pivot of the parent at 0, 0).
    static Rect InParent(RectTransform* rt) {
        // Corners 0 and 2 are the lower-left and upper-right, so the diagonal alone gives position
        // and size. That holds while rt is not rotated against its parent. Going through the
        // parent's transform takes the canvas's own scale and offset out of the numbers. rt must
        // have a parent rectangle, and a Step must have run since its last change.
        auto c = rt->GetWorldCorners();
        Vector3 lo = rt->parentRect()->transform()->InverseTransformPoint(c[0]);
        Vector3 hi = rt->parentRect()->transform()->InverseTransformPoint(c[2]);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // The tolerance of 0.01 absorbs the rounding from the trip through world space and back. The
    // label names the failing table row, as the lines reported here are the same for all callers.
    static void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 0.01f) << what;
        EXPECT_NEAR(got.y, want.y, 0.01f) << what;
        EXPECT_NEAR(got.width, want.width, 0.01f) << what;
        EXPECT_NEAR(got.height, want.height, 0.01f) << what;
    }
};

TEST_F(UiLayoutTest, AnchorsPivotAndOffsets) {
    // With the pivot in the middle, the parent's edges lie at x = -200 and 200, y = -150 and 150;
    // the expected values below are counted from these.
    RectTransform* parent = MakeRect("Parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    struct Case {
        const char* what;
        Vector2 aMin, aMax, pivot, pos, size;
        Rect want;  // x, y of the lower-left corner, width, height, in the parent
    };
    // On a stretched axis, size is added to the anchor span: "stretch inset" is 400 - 40 = 360
    // wide and 300 - 60 = 240 high. Its centre sits at (-10, -10), so the lower-left corner is
    // (-10 - 180, -10 - 120) = (-190, -130). In "top-left corner" the pivot lands at (-200 + 5,
    // 150 - 5) = (-195, 145), and the box hangs 20 below it, giving y = 125.
    const Case cases[] = {
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -150, 400, 300}},
        {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {-190, -130, 360, 240}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}, {-195, 125, 50, 20}},
        {"pivot bottom-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}, {-100, 0, 100, 50}},
        {"horizontal stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 40}, {-190, -20, 380, 40}},
        {"right edge", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {30, 0}, {170, -150, 30, 300}},
    };
    for (const auto& c : cases) {
        RectTransform* rt = MakeRect(c.what, parent, c.aMin, c.aMax, c.pos, c.size, c.pivot);
        Step();
        ExpectRect(InParent(rt), c.want, c.what);
    }

    // Offsets are another way to say the same; resizing the parent keeps them.
    RectTransform* inset = MakeRect("inset", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Offsets run from the anchors to the matching corners: left -200 + 10 = -190, bottom -150 +
    // 20 = -130, right 200 - 30 = 170, top 150 - 40 = 110. This is the same 360 x 240 box as
    // "stretch inset".
    inset->SetOffsetMin({10, 20});
    inset->SetOffsetMax({-30, -40});
    Step();
    ExpectRect(InParent(inset), {-190, -130, 360, 240}, "offsets");
    // The parent's edges move to x = -300 and 300, so the box runs from -290 to 270, which is 560
    // wide; the vertical values stay.
    parent->sizeDelta = {600, 300};
    Step();
    ExpectRect(InParent(inset), {-290, -130, 560, 240}, "offsets after the parent grew");

    // Moving the Transform moves the anchored position with it.
    RectTransform* moved = MakeRect("moved", parent, {1, 1}, {1, 1}, {-50, -50}, {20, 20});
    // The first layout has to happen before the move, otherwise the change would count as initial
    // placement, which is tested further down.
    Step();
    // The parent is still 600 wide, so x goes from 300 - 50 = 250 to 260. The anchored position is
    // read without another Step and must already show -40.
    moved->transform()->localPosition.x += 10;
    EXPECT_NEAR(moved->anchoredPosition().x, -40, 1e-4f);
    // Shrinking the parent shows that the new anchored position is what layout keeps: the right
    // edge is now 200, so x becomes 160 and not the old 260.
    parent->sizeDelta = {400, 300};
    Step();
    EXPECT_NEAR(moved->transform()->localPosition.x, 200 - 40, 1e-4f);

    // A rectangle placed by code before its first layout stays where it was put, whether it came
    // from a template or was made in code; one left alone takes its anchored position.
    const Json tpl = *ParseJson(R"({"name": "Label", "components": [{"type": "RectTransform",
        "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-50, -50], "sizeDelta": [20, 20]}}]})");
    GameObject* fromTemplate = Templates::InstantiateJson(tpl, "test", parent->transform(), nullptr, true);
    GameObject* leftAlone = Templates::InstantiateJson(tpl, "test", parent->transform(), nullptr, true);
    // Made without MakeRect, which would set an anchored position itself.
    RectTransform* inCode = RectTransform::Of(GameObject::Create("inCode", parent->transform()));
    ASSERT_TRUE(fromTemplate && leftAlone);
    // SetPosition takes world coordinates, so the wanted local point is converted first. No Step
    // may come between creating these objects and placing them, or their first layout would
    // already be over.
    const Vector3 spot = parent->transform()->TransformPoint({30, -40, 0});
    fromTemplate->transform()->SetPosition(spot);
    inCode->transform()->SetPosition(spot);
    Step();
    for (Transform* t : {fromTemplate->transform(), inCode->transform()}) {
        EXPECT_NEAR(t->localPosition.x, 30, 1e-3f) << t->gameObject()->name;
        EXPECT_NEAR(t->localPosition.y, -40, 1e-3f) << t->gameObject()->name;
    }
    EXPECT_NEAR(leftAlone->transform()->localPosition.x, 200 - 50, 1e-3f);
    // The anchored position is worked back from the placement: local x 30 against an anchor at 200
    // gives -170, replacing the template's -50.
    EXPECT_NEAR(fromTemplate->GetComponent<RectTransform>()->anchoredPosition().x, 30 - 200, 1e-3f);
}

TEST_F(UiLayoutTest, LayoutGroupsPlaceTheirChildren) {
    // Rows with a control flag off expect the children's own 50 or 30 on that axis.
    struct Case {
        const char* what;
        bool vertical;
        RectOffset padding;
        float spacing;
        TextAnchor align;
        bool controlW, controlH, expandW, expandH;
        std::vector<Rect> want;  // children in the parent (200 x 400, pivot centred)
    };
    // First row: the left edge is -100 + 10 = -90, the first child's top is 200 - 20 = 180 and its
    // bottom 150, and the next ones follow 30 + 5 = 35 lower. "Expanded" shares 200 - 2 * 10 = 180
    // among three children, 60 each. "Lower-right" ends at 100 - 5 = 95, so 150 of children start
    // at -55.
    const Case cases[] = {
        {"vertical, top-left, own sizes", true, {10, 10, 20, 20}, 5, TextAnchor::UpperLeft, false, false, false, false,
         {{-90, 150, 50, 30}, {-90, 115, 50, 30}, {-90, 80, 50, 30}}},
        {"vertical, widths controlled", true, {10, 10, 20, 20}, 5, TextAnchor::UpperLeft, true, false, true, false,
         {{-90, 150, 180, 30}, {-90, 115, 180, 30}, {-90, 80, 180, 30}}},
        {"vertical, centred", true, {0, 0, 0, 0}, 5, TextAnchor::MiddleCenter, false, false, false, false,
         {{-25, 20, 50, 30}, {-25, -15, 50, 30}, {-25, -50, 50, 30}}},
        {"horizontal, expanded", false, {0, 0, 0, 0}, 10, TextAnchor::UpperLeft, true, false, true, false,
         {{-100, 170, 60, 30}, {-30, 170, 60, 30}, {40, 170, 60, 30}}},
        {"horizontal, lower-right", false, {0, 5, 0, 5}, 0, TextAnchor::LowerRight, false, false, false, false,
         {{-55, -195, 50, 30}, {-5, -195, 50, 30}, {45, -195, 50, 30}}},
    };
    for (const auto& c : cases) {
        RectTransform* parent = MakeRect(c.what, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 400});
        // The base type holds the settings shared by both directions, so one block of assignments
        // serves either group.
        HorizontalOrVerticalLayoutGroup* g;
        if (c.vertical) g = parent->gameObject()->AddComponent<VerticalLayoutGroup>();
        else g = parent->gameObject()->AddComponent<HorizontalLayoutGroup>();
        g->padding = c.padding;
        g->spacing = c.spacing;
        g->childAlignment = c.align;
        g->childControlWidth = c.controlW;
        g->childControlHeight = c.controlH;
        g->childForceExpandWidth = c.expandW;
        g->childForceExpandHeight = c.expandH;
        std::vector<RectTransform*> kids;
        // All children start on the same spot in the middle, so any spread between them comes from
        // the group.
        for (int i = 0; i < 3; ++i) kids.push_back(MakeRect("c" + std::to_string(i), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 30}));
        // An inactive child takes no place.
        MakeRect("hidden", parent)->gameObject()->SetActive(false);
        Step();
        for (size_t i = 0; i < kids.size(); ++i) ExpectRect(InParent(kids[i]), c.want[i], std::string(c.what) + " child " + std::to_string(i));
        // Takes the finished case out of the frames run for later ones.
        parent->gameObject()->SetActive(false);
    }
}

TEST_F(UiLayoutTest, GridFillsCellsFromItsCorner) {
    struct Case {
        const char* what;
        TextAnchor align;
        GridLayoutGroup::Corner corner;
        // Pairs of child index and expected rectangle; a row lists just the cells that tell its
        // setting apart.
        std::vector<std::pair<int, Rect>> want;
    };
    // Columns are 100 + 10 = 110 apart and rows 50 + 10 = 60. Child 3 is in the second column and
    // second row: x = -150 + 110 = -40, y = 100 - 60 = 40. Centred, the block of 210 x 170 starts
    // at x = -105 with its top at 85. From the upper-right corner the block stays on the left, but
    // child 0 takes the right column.
    const Case cases[] = {
        {"upper-left", TextAnchor::UpperLeft, GridLayoutGroup::Corner::UpperLeft,
         {{0, {-150, 100, 100, 50}}, {3, {-40, 40, 100, 50}}, {4, {-150, -20, 100, 50}}}},
        {"centred", TextAnchor::MiddleCenter, GridLayoutGroup::Corner::UpperLeft,
         {{0, {-105, 35, 100, 50}}, {4, {-105, -85, 100, 50}}}},
        {"from upper-right", TextAnchor::UpperLeft, GridLayoutGroup::Corner::UpperRight,
         {{0, {-40, 100, 100, 50}}, {1, {-150, 100, 100, 50}}}},
    };
    for (const auto& c : cases) {
        RectTransform* parent = MakeRect(c.what, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
        auto* grid = parent->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        // Five children in two columns make three rows, the last one half full.
        grid->constraintCount = 2;
        grid->childAlignment = c.align;
        grid->startCorner = c.corner;
        std::vector<RectTransform*> kids;
        // The children are 100 x 100 by default, so the expected height of 50 shows that the cell
        // size replaces their own.
        for (int i = 0; i < 5; ++i) kids.push_back(MakeRect("c" + std::to_string(i), parent));
        Step();
        for (auto& [i, want] : c.want) ExpectRect(InParent(kids[static_cast<size_t>(i)]), want, std::string(c.what) + " cell " + std::to_string(i));
        parent->gameObject()->SetActive(false);
    }
}

TEST_F(UiLayoutTest, ContentSizeFitterTakesThePreferredSize) {
    RectTransform* list = MakeRect("List", canvas, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 10}, {0.5f, 1});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 20, 20};
    group->spacing = 5;
    // Heights are left to the children, so each adds its own 30 to the preferred height.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) MakeRect("c" + std::to_string(i), list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 30});
    // Rebuilds at once, so the height can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list->rect().height, 20 + 30 * 3 + 5 * 2 + 20);
    // A fourth child adds 30 + 5 to the 140 from before. This time an ordinary frame has to notice
    // the change, with no forced rebuild.
    MakeRect("c3", list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 30});
    Step();
    EXPECT_FLOAT_EQ(list->rect().height, 175);
}

TEST_F(UiLayoutTest, CanvasScalerAtScreenSizes) {
    struct Case {
        Vector2 screen;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float want;
    };
    using M = CanvasScaler::ScreenMatchMode;
    // The expected values follow from a reference size of 1366 x 768. At 1366 x 1536 the width
    // ratio is 1 and the height ratio 2; match 0 takes the first, 1 the second, and 0.5 blends
    // them as powers, 1^0.5 * 2^0.5 = sqrt(2). Expand takes the smaller ratio, Shrink the larger.
    // In the last row both ratios are 0.5, so the match value makes no difference.
    const Case cases[] = {
        {{1366, 768}, M::MatchWidthOrHeight, 0, 1},   {{2732, 1536}, M::MatchWidthOrHeight, 0, 2},
        {{1366, 1536}, M::MatchWidthOrHeight, 0, 1},  {{1366, 1536}, M::MatchWidthOrHeight, 1, 2},
        {{1366, 1536}, M::MatchWidthOrHeight, 0.5f, std::sqrt(2.f)},
        {{2732, 768}, M::Expand, 0, 1},               {{2732, 768}, M::Shrink, 0, 2},
        {{683, 384}, M::MatchWidthOrHeight, 0.3f, 0.5f},
    };
    // Not attached to any object: the factor depends on the scaler's fields and the size passed
    // in.
    CanvasScaler scaler;
    for (const auto& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.want, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({100, 100}), 1.5f);

    // The canvas covers the screen in reference units, centred on it.
    Step();
    Vector2 screen = Canvas::ScreenSize();
    float s = canvas->scaleFactor();
    EXPECT_NEAR(RectTransform::Of(canvas->gameObject())->rect().width * s, screen.x, 0.01f);
    // With anchor and pivot both at the upper right, its corner 2 must fall on the canvas's own
    // corner, which in world space is the screen size in pixels.
    RectTransform* corner = MakeRect("corner", canvas, {1, 1}, {1, 1}, {0, 0}, {10, 10}, {1, 1});
    Step();
    auto world = corner->GetWorldCorners();
    EXPECT_NEAR(world[2].x, screen.x, 0.01f);
    EXPECT_NEAR(world[2].y, screen.y, 0.01f);
}

TEST_F(UiLayoutTest, FilledImageCoversItsShare) {
    RectTransform* rt = MakeRect("Fill", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside;  // local points
    };
    using F = Image::FillMethod;
    // The rectangle spans x from -100 to 100 and y from -50 to 50. Horizontal from origin 1 with
    // amount 0.25 covers x from 50 to 100, hence 75 inside and 25 outside. The row with amount 0
    // checks the area alone, so its points are never used.
    const Case cases[] = {
        {F::Horizontal, 0, true, 0.5f, {-50, 0}, {50, 0}},
        {F::Horizontal, 1, true, 0.25f, {75, 0}, {25, 0}},
        {F::Vertical, 0, true, 0.5f, {0, -25}, {0, 25}},
        {F::Vertical, 1, true, 0.5f, {0, 25}, {0, -25}},
        // Clockwise from the bottom: half a turn covers the left half.
        {F::Radial360, 0, true, 0.5f, {-50, 10}, {50, 10}},
        {F::Radial360, 0, false, 0.5f, {50, 10}, {-50, 10}},
        {F::Radial360, 2, true, 0.25f, {50, 25}, {-50, 25}},
        {F::Radial360, 0, true, 0.8f, {-50, 25}, {20, -40}},
        {F::Radial360, 3, true, 0.0f, {999, 999}, {0, 0}},
    };
    // Tests p against each triangle by the side of the three edges it lies on. Mixed signs mean
    // outside; accepting all-positive as well as all-negative makes the winding irrelevant, and a
    // point on an edge counts as inside.
    auto contains = [](const UiMesh& m, Vector2 p) {
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vector2 a = m.vertices[static_cast<size_t>(m.indices[i])].position;
            Vector2 b = m.vertices[static_cast<size_t>(m.indices[i + 1])].position;
            Vector2 c = m.vertices[static_cast<size_t>(m.indices[i + 2])].position;
            auto cross = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
            float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
            bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
            if (!(neg && pos)) return true;
        }
        return false;
    };
    for (const auto& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        // A new mesh per case, so no triangles carry over.
        UiMesh mesh;
        img->PopulateMesh(mesh);
        std::string what = EnumToString(c.method) + " origin " + std::to_string(c.origin) + " amount " + std::to_string(c.amount);
        // A clock sweep follows the angle, so its area is exact at whole eighths (corners and edge middles).
        if (c.method != F::Radial360 || std::fmod(c.amount * 8, 1.f) == 0) {
            // For 0.5 this is 10000 of the 20000 square units; for amount 0 the mesh must have no
            // area.
            EXPECT_NEAR(mesh.Area(), 200 * 100 * c.amount, 0.5f) << what;
        }
        if (c.amount > 0) {
            EXPECT_TRUE(contains(mesh, c.inside)) << what;
            EXPECT_FALSE(contains(mesh, c.outside)) << what;
        }
    }
}

TEST_F(UiLayoutTest, SlicedImageKeepsItsBorders) {
    RectTransform* rt = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Sliced;
    auto data = std::make_shared<Sprite::Data>();
    data->rect = {0, 0, 64, 64};
    // The borders leave a centre in the 64 x 64 sprite, so all nine parts exist.
    data->border[0] = data->border[2] = 20;  // left, right
    data->border[1] = data->border[3] = 10;  // bottom, top
    img->sprite = Sprite(data);
    UiMesh mesh;
    img->PopulateMesh(mesh);
    // Nine parts, each a quad of two triangles with six indices.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(mesh.Area(), 300 * 100, 0.5f);
    // Narrower than its borders: the borders shrink to meet.
    rt->sizeDelta = {20, 100};
    // Emptied before refilling, so Area measures one pass alone.
    mesh.Clear();
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 20 * 100, 0.5f);
    // Without the centre a frame remains: the hole is 300 - 2 * 20 = 260 by 100 - 2 * 10 = 80,
    // leaving 30000 - 20800 = 9200. The width goes back to 300 first, since at 20 the borders
    // leave no centre to drop.
    img->fillCenter = false;
    rt->sizeDelta = {300, 100};
    mesh.Clear();
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 300 * 100 - 260 * 80, 0.5f);
}

}  // namespace
