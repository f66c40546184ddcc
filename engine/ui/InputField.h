#pragma once
// A one-line text input. A tap selects it and turns on text input (the on-screen keyboard on phones);
// typed characters pass the content type's rules and the character limit (0: none, counted in
// characters, not bytes); Backspace deletes, Return ends the edit, Escape ends it with the text it had
// before. Ending raises onEndEdit; every change of text raises onValueChanged. Typed text is shown
// without rich-text markup, so a player's "<b>" stays as typed.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text through the content type's rules and the limit.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Appends typed UTF-8 text character by character, as if typed.
    void AppendTyped(const std::string& utf8);
    // The character c may follow text under this field's rules; returns the character to insert
    // (names capitalise words) or 0 to refuse it.
    uint32_t Validate(const std::string& text, uint32_t c) const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("textComponent", textComponent);
        v("placeholder", placeholder);
        v("text", text_);
        v("characterLimit", characterLimit);
        v("contentType", contentType);
        v("readOnly", readOnly);
        v("onValueChanged", onValueChanged);
        v("onEndEdit", onEndEdit);
    }

private:
    std::string Filter(const std::string& value) const;
    void Show();
    void End(bool cancel);

    std::string text_;
    std::string original_;
    bool focused_ = false;
    float caretStart_ = 0;
};
ENGINE_ENUM_NAMES(InputField::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name)

}  // namespace engine
