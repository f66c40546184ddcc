// Input fields (limit and content types, typing and ending an edit), scroll views (clamping, dragging
// cancels a click, normalized position), drop-downs and text sizing.

#include "tests/engine/UiTestSupport.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiWidgetTest : public tansy::test::UiFixture {
protected:
    InputField* MakeField(Vector2 pos = {0, 0}) {
        RectTransform* rt = MakeRect("Field", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {300, 60});
        rt->gameObject()->AddComponent<Image>();
        auto* textGo = MakeRect("Text", rt, {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject();
        auto* text = textGo->AddComponent<Text>();
        text->raycastTarget = false;
        auto* field = rt->gameObject()->AddComponent<InputField>();
        field->textComponent = text;
        return field;
    }
    void Type(const std::string& s) {
        Input::InjectText(s);
        Step();
    }
    void Key(KeyCode k) {
        Input::InjectKey(k, true);
        Step();
        Input::InjectKey(k, false);
        Step();
    }
};

TEST_F(UiWidgetTest, InputFieldLimitAndContentTypes) {
    InputField* field = MakeField();
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string want;
    };
    using T = InputField::ContentType;
    const Case cases[] = {
        {T::Standard, 0, "Hello, world!", "Hello, world!"},
        {T::Standard, 5, "Hello, world!", "Hello"},
        {T::Standard, 3, "çàé€x", "çàé"},  // characters, not bytes
        {T::IntegerNumber, 0, "-12a3-4.5", "-12345"},
        {T::DecimalNumber, 0, "-1.5.2x", "-1.52"},
        {T::Alphanumeric, 0, "ab c_1!2", "abc12"},
        {T::Name, 0, "  jean  o''neil x", "Jean O'neil X"},
        {T::Name, 4, "anna maria", "Anna"},
        {T::Standard, 0, "a\tb\x7f" "c", "abc"},
    };
    for (const auto& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText("");
        field->AppendTyped(c.typed);
        EXPECT_EQ(field->text(), c.want) << EnumToString(c.type) << " typed \"" << c.typed << "\"";
        // Setting the text in code follows the same rules.
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.want) << EnumToString(c.type) << " set \"" << c.typed << "\"";
    }
}

TEST_F(UiWidgetTest, TypingIntoAFieldAndEndingTheEdit) {
    InputField* field = MakeField();
    field->characterLimit = 6;
    std::vector<std::string> ended, changed;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    Type("ignored");  // not focused: nothing typed
    EXPECT_EQ(field->text(), "");
    Tap(ScreenCentre());
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    Type("Tansy!!!");
    EXPECT_EQ(field->text(), "Tansy!");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Tansy");
    EXPECT_EQ(field->textComponent->text.rfind("Tansy", 0), 0u);
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "Tansy");
    EXPECT_EQ(changed.back(), "Tansy");
    EXPECT_EQ(field->textComponent->text, "Tansy");

    // Escape gives back the text from before the edit; a tap elsewhere ends it as it is.
    Tap(ScreenCentre());
    Type("X");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "Tansy");
    EXPECT_EQ(ended.back(), "Tansy");
    Tap(ScreenCentre());
    Type("Y");
    Tap(ScreenCentre() + Vector2{0, 300});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "TansyY");
    EXPECT_EQ(field->text(), "TansyY");
}

TEST_F(UiWidgetTest, ScrollRectClampsAndDragCancelsClick) {
    RectTransform* view = MakeRect("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    int clicks = 0;
    MakeButton("Row", content, {0, 250}, {200, 100})->onClick.AddListener([&] { ++clicks; });
    // Buttons 50 and 550 below the content's top; the second starts outside the view.
    int hidden = 0;
    MakeButton("Far", content, {0, -250}, {200, 100})->onClick.AddListener([&] { ++hidden; });
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);

    auto drag = [&](Vector2 from, Vector2 to) {
        Input::InjectMouse(from, 0, true);
        Step();
        for (int i = 1; i <= 5; ++i) {
            Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / 5));
            Step();
        }
        Input::InjectMouse(to, 0, false);
        Step();
    };
    Vector2 c = ScreenCentre();
    // Dragging down at the top goes nowhere: clamped. The drag began on a button, which is not clicked.
    drag(c + Vector2{0, 50}, c + Vector2{0, -100});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    Tap(c + Vector2{0, 50});
    EXPECT_EQ(clicks, 1);
    Tap(c + Vector2{0, -450});  // on "Far", but outside the view that clips it
    EXPECT_EQ(hidden, 0);
    // Dragging up scrolls with the pointer from where the drag began (the first 30 px step crosses the
    // threshold); far past the end it stops at the bottom.
    drag(c, c + Vector2{0, 150});
    EXPECT_NEAR(content->anchoredPosition().y, 120, 1e-3f);
    drag(c + Vector2{0, -90}, c + Vector2{0, 90 + 2000});
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    // At the bottom the far button is in view and takes a tap.
    Tap(c + Vector2{0, -50});
    EXPECT_EQ(hidden, 1);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
    // The wheel scrolls too, within the bounds.
    Input::InjectMouseMove(c);
    Input::InjectScroll({0, -1000});
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
}

TEST_F(UiWidgetTest, ElasticContentSettlesBack) {
    RectTransform* view = MakeRect("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    view->gameObject()->AddComponent<Image>();
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    Step();
    content->SetAnchoredPosition({0, -80});  // pulled past the top
    StepFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(UiWidgetTest, DropdownPicksAnOption) {
    RectTransform* rt = MakeRect("Choice", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {200, 40});
    rt->gameObject()->AddComponent<Image>();
    auto* caption = MakeRect("Label", rt, {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject()->AddComponent<Text>();
    auto* dd = rt->gameObject()->AddComponent<Dropdown>();
    dd->captionText = caption;
    dd->AddOptions({"Easy", "Normal", "Hard"});
    int picked = -1;
    dd->onValueChanged.AddListener([&](int v) { picked = v; });
    Step();
    EXPECT_EQ(caption->text, "Easy");
    Vector2 at = ScreenCentre() + Vector2{0, 100};
    Tap(at);
    ASSERT_TRUE(dd->IsExpanded());
    ASSERT_EQ(dd->items().size(), 3u);
    // Rows hang below the caption, 40 high each: the third is 100 below its centre.
    Tap(at + Vector2{0, -100});
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(caption->text, "Hard");
    EXPECT_FALSE(dd->IsExpanded());
    // A tap outside closes the list without choosing.
    Tap(at);
    ASSERT_TRUE(dd->IsExpanded());
    Tap(ScreenCentre() + Vector2{500, -300});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    dd->SetValue(99);
    EXPECT_EQ(dd->value(), 2);
}

TEST_F(UiWidgetTest, TextSizesItselfAndFitsBest) {
    RectTransform* rt = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 40});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "Short";
    float shortWidth = text->preferredWidth();
    text->text = "A much longer line of text";
    EXPECT_GT(text->preferredWidth(), shortWidth * 2);
    // Wrapping at the rectangle's width makes it taller.
    text->text = "one two three four five six seven eight nine ten eleven twelve";
    float oneLine = TextLayout::Measure("one", TextSettings{nullptr, 20}, 0).y;
    EXPECT_GT(text->preferredHeight(), oneLine * 1.5f);
    // Best fit picks the largest size that fits the rectangle.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 6;
    text->resizeTextMaxSize = 60;
    text->text = "Fit";
    int big = text->fontSizeUsed();
    text->text = "Fit this much longer text in";
    int small = text->fontSizeUsed();
    EXPECT_GT(big, small);
    EXPECT_LE(big, 60);
    Vector2 need = TextLayout::Measure(text->text, TextSettings{nullptr, static_cast<float>(small)}, 300);
    EXPECT_LE(need.y, 40.01f);
    // Characters are there to move one by one.
    EXPECT_EQ(text->layout().characters().size(), text->text.size());
}

}  // namespace
