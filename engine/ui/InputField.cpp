/*
 * Runs a single-line text edit from selection to its end. A click or a selection starts the edit
 * and remembers the text; Update then feeds in typed characters and keys until Return, Escape,
 * deselection, disabling or loss of interactability leads to End. Text set from code and typed
 * text both pass through Validate one code point at a time, judged against what has been accepted
 * so far. The stored string is UTF-8 and never holds the caret, which Show adds to the displayed
 * copy.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Decodes one code point at i (advancing i); invalid bytes become U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    // Needs i < s.size(). At least one byte is consumed per call, so loops over a string finish
    // even on broken input.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For C3
    // A9 that gives 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so the next call decodes it as a start
        // of its own.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

void AppendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t CodepointCount(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        NextCodepoint(s, i);
        ++n;
    }
    return n;
}

// Drops continuation bytes from the end up to and including their lead byte, so one Backspace
// removes a whole character.
void PopCodepoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

// Steps back over continuation bytes to the lead byte and decodes from there; 0 stands for an
// empty string.
uint32_t LastCodepoint(const std::string& s) {
    if (s.empty()) return 0;
    size_t start = s.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    return NextCodepoint(s, start);
}

bool IsAsciiLetter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }
// Letters beyond ASCII are taken as letters: names in every language are welcome.
bool IsLetter(uint32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFD); }

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    if (Text* t = textComponent.Get()) t->supportRichText = false;
    // Loading writes text_ directly through Fields, so the rules and the limit are applied here,
    // without raising onValueChanged.
    text_ = Filter(text_);
    Show();
}

void InputField::OnDisable() {
    // Ends the edit with the text kept, which also switches text input off.
    if (focused_) End(false);
    Selectable::OnDisable();
}

uint32_t InputField::Validate(const std::string& text, uint32_t c) const {
    // Control characters are refused for every content type, so Backspace and Return have an
    // effect only through their key checks in Update.
    if (c < 0x20 || c == 0x7F) return 0;
    switch (contentType) {
        case ContentType::Standard:
            return c;
        case ContentType::IntegerNumber:
            if (IsDigit(c)) return c;
            // Characters are added at the end, so a minus sign can be taken only while the text is
            // empty.
            return c == '-' && text.empty() ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return c;
            if (c == '-' && text.empty()) return c;
            if (c == '.' && text.find('.') == std::string::npos) return c;
            return 0;
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case ContentType::Name: {
            uint32_t last = LastCodepoint(text);
            if (IsLetter(c)) {
                // Capitals open words and later ASCII capitals are lowered, but a letter right
                // after an apostrophe keeps its case: "o'BRIEN" becomes "O'Brien". Letters beyond
                // ASCII pass unchanged.
                bool wordStart = text.empty() || last == ' ';
                if (wordStart && c >= 'a' && c <= 'z') return c - 'a' + 'A';
                if (!wordStart && last != '\'' && c >= 'A' && c <= 'Z') return c - 'A' + 'a';
                return c;
            }
            // One apostrophe is allowed in the whole text, and neither it nor a space may come
            // first or follow a space or an apostrophe.
            if (c == '\'') return !text.empty() && last != ' ' && last != '\'' && text.find('\'') == std::string::npos ? c : 0;
            if (c == ' ') return !text.empty() && last != ' ' && last != '\'' ? c : 0;
            return 0;
        }
    }
    return 0;
}

std::string InputField::Filter(const std::string& value) const {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < value.size();) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        // Checks against the output so far rather than the input, so a refused character leaves no
        // trace: as a decimal number "1.2.3" gives "1.23".
        uint32_t c = Validate(out, NextCodepoint(value, i));
        if (!c) continue;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = Filter(value);
    Show();
}

void InputField::SetText(const std::string& value) {
    std::string old = text_;
    SetTextWithoutNotify(value);
    // Compares after filtering, so a value that the rules reduce to the present text raises
    // nothing.
    if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::AppendTyped(const std::string& utf8) {
    // Works on a copy, so a batch of several characters raises onValueChanged once, and a batch
    // refused in full raises nothing.
    std::string next = text_;
    size_t count = CodepointCount(next);
    for (size_t i = 0; i < utf8.size();) {
        uint32_t raw = NextCodepoint(utf8, i);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        uint32_t c = Validate(next, raw);
        if (!c) continue;
        AppendUtf8(next, c);
        ++count;
    }
    if (next == text_) return;
    text_ = next;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        End(false);
        return;
    }
    // Escape is tested before typing, so characters arriving in the same frame are dropped with
    // the cancelled edit.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        End(true);
        return;
    }
    if (!readOnly) {
        if (!Input::inputString().empty()) AppendTyped(Input::inputString());
        if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
            PopCodepoint(text_);
            Show();
            onValueChanged.Invoke(text_);
        }
    }
    // Return is tested after typing, so characters of the same frame are part of the final text.
    // It ends a read-only edit too.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        End(false);
        return;
    }
    // Refreshed each frame of the edit to make the caret blink.
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        std::string shown = text_;
        // A caret blinking at the end while editing.
        if (focused_ && std::fmod(Time::unscaledTime - caretStart_, 1.f) < 0.5f) shown += "|";
        t->text = shown;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
    // A repeated call during an edit must do nothing: it would overwrite original_, and Escape
    // would no longer restore the text from before the edit.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
    caretStart_ = Time::unscaledTime;
    Input::SetTextInputActive(true);
    Show();
}

void InputField::DeactivateInputField() {
    if (focused_) End(false);
}

void InputField::End(bool cancel) {
    // Cleared before the selection is dropped below, so that an OnDeselect arriving from there
    // does not end the edit a second time.
    focused_ = false;
    Input::SetTextInputActive(false);
    if (cancel && text_ != original_) {
        text_ = original_;
        onValueChanged.Invoke(text_);
    }
    Show();
    // Gives up the selection only while this object still holds it, so another object's selection
    // stays.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    // Raised last, after a cancelled edit too, with the text that remains.
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // Selecting may already start the edit through OnSelect; the direct call after it covers a
    // scene without an event system and is otherwise harmless.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() {
    if (focused_) End(false);
}

}  // namespace engine
