/*
 * Turns SDL events and injected ones into per-frame input state. Both kinds go through one queue
 * in the shared InputState: BeginFrame clears last frame's changes, polls SDL, then applies the
 * queue in order until an event would change the same button, key or finger twice in one frame.
 * That event and those behind it wait, so a quick press and release is spread over two frames. The
 * Input getters only read the result, so they show a frame's input once BeginFrame has run. Quit
 * and pause skip the queue and reach the engine during polling.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// One queued event; kind decides which of the fields count. pos is a screen position, except for
// Scroll, where it carries the wheel delta.
struct RawEvent {
    enum Kind { MouseMove, MouseButton, Scroll, TouchDown, TouchMove, TouchUp, TouchCancel, Key, Text, Resize };
    Kind kind = MouseMove;
    Vector2 pos;
    int button = 0;
    bool down = false;
    bool mouseFromTouch = false;  // a mouse event the platform made up from a finger
    long long finger = 0;         // the platform's finger id
    KeyCode key = KeyCode::None;
    std::string text;
    int width = 0, height = 0;            // window points
    int pixelWidth = 0, pixelHeight = 0;  // drawable pixels, when the platform knows them
};

struct InputState {
    Vector2 mousePos;
    bool mousePresent = false;
    // held lasts until the release, while down and up last one frame. changed marks a button that
    // already went down or up this frame, which makes Apply hold back its next change.
    std::array<bool, 3> held{}, down{}, up{}, changed{};
    bool mouseFromTouch = false;  // the last mouse button change was made up from a finger
    Vector2 scroll;
    // The same four roles as the mouse arrays above, with KeyCode values stored as ints.
    std::set<int> keysHeld, keysDown, keysUp, keysChanged;
    std::vector<Touch> touches;
    // An entry goes as soon as its finger lifts, but the touch stays in touches until the next
    // BeginFrame.
    std::map<long long, int> fingerIds;  // platform finger id -> our small id
    std::set<int> touchChanged;          // fingers that began or ended this frame
    std::string text;
    bool textActive = false;
    // Starts out different from textActive, so the first poll with video running turns text input
    // off unless the game has asked for it by then.
    bool textActiveApplied = true;  // what the platform was last told
    std::deque<RawEvent> pending;
    // Why the app is in the background: the phone sent it there, or the desktop window is minimised or
    // has lost the keyboard focus. The game hears one pause when the first reason comes and one resume
    // when the last one goes.
    bool appBackground = false, windowMinimized = false, windowUnfocused = false;
    bool pausedSent = false;
};

// Minimising a window may bring two reasons: minimised sends the pause, focus lost changes
// nothing, restored still leaves the focus missing, and only focus gained sends the resume.
void ApplyBackground(InputState& s) {
    const bool background = s.appBackground || s.windowMinimized || s.windowUnfocused;
    if (background == s.pausedSent) return;
    // Stored before the engine is told, so a nested call with the same reasons returns early
    // instead of reporting twice.
    s.pausedSent = background;
    Engine::SetApplicationPaused(background);
}

// The state is never deleted, so it can still be read while static objects are being destroyed.
InputState& S() {
    static InputState* s = new InputState;
    return *s;
}

// Goes through fingerIds like a real finger, so the game sees the mouse touch under a small id as
// well.
constexpr long long kMouseFinger = -0x4D4F555345LL;  // the platform finger id of the mouse-as-touch

// Returns the lowest id not in use. If finger 0 lifts and lands again within one frame, the ended
// touch still holds 0, so the new touch gets 1 and the two can't be confused.
int FreeFingerId(const InputState& s) {
    for (int id = 0;; ++id) {
        bool used = false;
        for (auto& [ext, ours] : s.fingerIds) used = used || ours == id;
        for (auto& t : s.touches) used = used || t.fingerId == id;  // ended this frame, still reported
        if (!used) return id;
    }
}

// Finds a touch that is still down. The pointer is into the touches vector, so it is good only
// until a touch is added or removed.
Touch* FindTouch(InputState& s, int id) {
    for (auto& t : s.touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

// Applies one event; false when it would change a state already changed this frame (it waits a frame).
bool Apply(InputState& s, const RawEvent& e) {
    switch (e.kind) {
        case RawEvent::MouseMove: {
            s.mousePos = e.pos;
            s.mousePresent = true;
            // With the left button held, a real mouse also drags its touch. Moves made up from a
            // finger are left out, because that finger reports its own touch and would be counted
            // twice.
            if (!e.mouseFromTouch && Input::mouseAsTouch() && s.held[0]) {
                RawEvent m;
                m.kind = RawEvent::TouchMove;
                m.finger = kMouseFinger;
                m.pos = e.pos;
                return Apply(s, m);
            }
            return true;
        }
        case RawEvent::MouseButton: {
            // Other buttons are used up without effect; returning false here would block the queue
            // for good.
            if (e.button < 0 || e.button > 2) return true;
            auto b = static_cast<size_t>(e.button);
            // The repeat test comes before the changed test, so a report that alters nothing is
            // dropped rather than delaying the events behind it.
            if (s.held[b] == e.down) return true;
            if (s.changed[b]) return false;
            s.mousePos = e.pos;
            s.mousePresent = true;
            s.mouseFromTouch = e.mouseFromTouch;
            s.changed[b] = true;
            s.held[b] = e.down;
            (e.down ? s.down : s.up)[b] = true;
            // The left button also begins or ends the mouse's touch, in the same frame as the
            // button change.
            if (b == 0 && !e.mouseFromTouch && Input::mouseAsTouch()) {
                RawEvent t;
                t.kind = e.down ? RawEvent::TouchDown : RawEvent::TouchUp;
                t.finger = kMouseFinger;
                t.pos = e.pos;
                Apply(s, t);
            }
            return true;
        }
        case RawEvent::Scroll:
            // Adds up, since several wheel events can arrive in one frame.
            s.scroll += e.pos;
            return true;
        case RawEvent::TouchDown: {
            auto it = s.fingerIds.find(e.finger);
            if (it != s.fingerIds.end()) {
                // The finger began this frame, so the report waits; next frame the mark is gone
                // and it is dropped as a repeat.
                if (s.touchChanged.count(it->second)) return false;
                return true;  // already down: a repeated report
            }
            int id = FreeFingerId(s);
            s.fingerIds[e.finger] = id;
            Touch t;
            t.fingerId = id;
            t.position = e.pos;
            t.phase = TouchPhase::Began;
            t.fromMouse = e.finger == kMouseFinger;
            s.touches.push_back(t);
            s.touchChanged.insert(id);
            return true;
        }
        case RawEvent::TouchMove: {
            auto it = s.fingerIds.find(e.finger);
            // A finger with no recorded start, for example one that was down when Reset ran, is
            // ignored until it lands again.
            if (it == s.fingerIds.end()) return true;
            Touch* t = FindTouch(s, it->second);
            if (!t) return true;
            // Moves within a frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10, the
            // whole distance since the last frame.
            t->deltaPosition += e.pos - t->position;
            t->position = e.pos;
            // A touch that began this frame stays Began even if it moves, so the game doesn't miss
            // its start.
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            return true;
        }
        case RawEvent::TouchUp:
        case RawEvent::TouchCancel: {
            auto it = s.fingerIds.find(e.finger);
            if (it == s.fingerIds.end()) return true;
            // A tap whose down and up arrive together shows Began in this frame; the up waits and
            // shows Ended in the next.
            if (s.touchChanged.count(it->second)) return false;
            Touch* t = FindTouch(s, it->second);
            if (t) {
                // The last stretch up to the lifting point counts towards the delta too.
                t->deltaPosition += e.pos - t->position;
                t->position = e.pos;
                t->phase = e.kind == RawEvent::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            s.touchChanged.insert(it->second);
            // Frees the platform id at once, so the same finger can land again this frame as a new
            // touch.
            s.fingerIds.erase(it);
            return true;
        }
        case RawEvent::Key: {
            int k = static_cast<int>(e.key);
            bool held = s.keysHeld.count(k) > 0;
            // A press of a held key or a release of a free one changes nothing and never waits.
            if (held == e.down) return true;
            if (s.keysChanged.count(k)) return false;
            s.keysChanged.insert(k);
            if (e.down) {
                s.keysHeld.insert(k);
                s.keysDown.insert(k);
            } else {
                s.keysHeld.erase(k);
                s.keysUp.insert(k);
            }
            return true;
        }
        case RawEvent::Text:
            // Text that arrives while text input is off is dropped; otherwise the pieces of one
            // frame are joined in order.
            if (s.textActive) s.text += e.text;
            return true;
        case RawEvent::Resize:
            // Injected resizes, and windows that can't be looked up, have no pixel size and pass
            // on only the points.
            if (e.pixelWidth > 0) Screen::SetWindowSize(e.width, e.height, e.pixelWidth, e.pixelHeight);
            else Screen::SetWindowSize(e.width, e.height);
            // Fired after Screen is updated, so listeners get the new size, as Screen reports it
            // and not as the event gave it.
            Input::windowResized.Invoke(Screen::width(), Screen::height());
            return true;
    }
    return true;
}

// Maps an SDL key to a KeyCode, or None when there is no match. Codes below 128 are cast directly,
// which relies on KeyCode using the ASCII values there; capitals are folded to small letters
// first.
KeyCode FromSdlKey(SDL_Keycode k) {
    if (k >= 'A' && k <= 'Z') return static_cast<KeyCode>(k - 'A' + 'a');
    if (k > 0 && k < 128) return static_cast<KeyCode>(k);
    switch (k) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back button is our back key
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: break;
    }
    // Relies on both enums numbering the function keys in a row: SDLK_F3 is 2 past SDLK_F1, so it
    // becomes F1 + 2.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}

// Window size in points, for touch positions that come as 0..1 of the window.
void WindowSize(Uint32 windowId, int& w, int& h) {
    // Zero marks the size as unknown, so the fallback below runs when no window is found.
    w = h = 0;
    SDL_Window* win = SDL_GetWindowFromID(windowId);
    if (!win) win = SDL_GetMouseFocus();
    if (!win) win = SDL_GetKeyboardFocus();
    if (win) SDL_GetWindowSize(win, &w, &h);
    if (w <= 0 || h <= 0) {
        // No window to ask: the screen's size in points.
        Vector2 k = Screen::windowScale();
        // Screen sizes are divided by the scale to get points: 2000 wide at a scale of 2 gives
        // 1000. A scale of zero or less counts as 1 to avoid dividing by it.
        w = static_cast<int>(static_cast<float>(Screen::width()) / (k.x > 0 ? k.x : 1));
        h = static_cast<int>(static_cast<float>(Screen::height()) / (k.y > 0 ? k.y : 1));
    }
}

// Moves waiting SDL events into the queue, behind those injected since the last frame. Events that
// end in continue are handled on the spot or ignored, and are not queued.
void PollPlatform(InputState& s) {
    // Without SDL's event system, injected events are the only input.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    // SDL is told only when the wanted state differs from the last one sent, and only once video
    // is running; until then the request stays open.
    if (SDL_WasInit(SDL_INIT_VIDEO) && s.textActiveApplied != s.textActive) {
        if (s.textActive) SDL_StartTextInput();
        else SDL_StopTextInput();
        s.textActiveApplied = s.textActive;
    }
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        RawEvent e;
        int w = 0, h = 0;
        switch (ev.type) {
            case SDL_QUIT:
                // Polling goes on after a quit, so the events behind it still reach this frame.
                Engine::Quit();
                continue;
            case SDL_APP_WILLENTERBACKGROUND:
                s.appBackground = true;
                ApplyBackground(s);
                continue;
            case SDL_APP_DIDENTERFOREGROUND:
                s.appBackground = false;
                ApplyBackground(s);
                continue;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: s.windowMinimized = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: s.windowMinimized = false; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: s.windowUnfocused = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: s.windowUnfocused = false; break;
                    default: break;
                }
                // Runs for each window event, but reports only when the combined background state
                // has changed. Of these events, only a size change goes on to the queue.
                ApplyBackground(s);
                if (ev.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
                e.kind = RawEvent::Resize;
                e.width = ev.window.data1;
                e.height = ev.window.data2;
                if (SDL_Window* win = SDL_GetWindowFromID(ev.window.windowID))
                    SDL_GetWindowSizeInPixels(win, &e.pixelWidth, &e.pixelHeight);
                break;
            case SDL_MOUSEMOTION:
                e.kind = RawEvent::MouseMove;
                e.pos = Screen::WindowToScreen({static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
                e.mouseFromTouch = ev.motion.which == SDL_TOUCH_MOUSEID;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e.kind = RawEvent::MouseButton;
                e.pos = Screen::WindowToScreen({static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
                e.down = ev.type == SDL_MOUSEBUTTONDOWN;
                e.mouseFromTouch = ev.button.which == SDL_TOUCH_MOUSEID;
                // Renumbers to 0 left, 1 right and 2 middle, as GetMouseButton expects; SDL counts
                // the middle button before the right one. Other buttons become -1, which Apply
                // drops.
                e.button = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1
                         : ev.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                break;
            case SDL_MOUSEWHEEL:
                e.kind = RawEvent::Scroll;
                e.pos = {static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)};
                // SDL reports the opposite sign when scrolling is flipped, so this gives both
                // settings the same direction.
                if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) e.pos = -e.pos;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                WindowSize(ev.tfinger.windowID, w, h);
                e.kind = ev.type == SDL_FINGERDOWN ? RawEvent::TouchDown
                       : ev.type == SDL_FINGERUP   ? RawEvent::TouchUp
                                                   : RawEvent::TouchMove;
                e.finger = static_cast<long long>(ev.tfinger.fingerId);
                // SDL gives finger positions as fractions of the window: x 0.5 in a window 800
                // points wide is 400, which is then converted to screen coordinates.
                e.pos = Screen::WindowToScreen({ev.tfinger.x * static_cast<float>(w), ev.tfinger.y * static_cast<float>(h)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (ev.key.repeat) continue;
                e.kind = RawEvent::Key;
                e.key = FromSdlKey(ev.key.keysym.sym);
                e.down = ev.type == SDL_KEYDOWN;
                // Unmapped keys would otherwise all count as None, and GetKey with an unknown
                // name, which looks up None, could then read true.
                if (e.key == KeyCode::None) continue;
                break;
            case SDL_TEXTINPUT:
                e.kind = RawEvent::Text;
                e.text = ev.text.text;
                break;
            default:
                continue;
        }
        s.pending.push_back(std::move(e));
    }
}

// Built on first use and never deleted. The keys are lower case, so callers must fold a name
// before looking it up.
const std::unordered_map<std::string, KeyCode>& KeyNames() {
    static const auto* names = [] {
        auto* m = new std::unordered_map<std::string, KeyCode>{
            {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},           {"return", KeyCode::Return},
            {"escape", KeyCode::Escape},       {"space", KeyCode::Space},       {"delete", KeyCode::Delete},
            {"up", KeyCode::UpArrow},          {"down", KeyCode::DownArrow},    {"left", KeyCode::LeftArrow},
            {"right", KeyCode::RightArrow},    {"insert", KeyCode::Insert},     {"home", KeyCode::Home},
            {"end", KeyCode::End},             {"page up", KeyCode::PageUp},    {"page down", KeyCode::PageDown},
            {"enter", KeyCode::KeypadEnter},   {"[enter]", KeyCode::KeypadEnter},
            {"left shift", KeyCode::LeftShift}, {"right shift", KeyCode::RightShift},
            {"left ctrl", KeyCode::LeftControl}, {"right ctrl", KeyCode::RightControl},
            {"left alt", KeyCode::LeftAlt},    {"right alt", KeyCode::RightAlt},
            {"-", KeyCode::Minus},             {"=", KeyCode::Equals},          {",", KeyCode::Comma},
            {".", KeyCode::Period},            {"/", KeyCode::Slash},           {"'", KeyCode::Quote},
        };
        // Letters and digits have their character codes as KeyCode values, as in FromSdlKey.
        for (char c = 'a'; c <= 'z'; ++c) (*m)[std::string(1, c)] = static_cast<KeyCode>(c);
        for (char c = '0'; c <= '9'; ++c) (*m)[std::string(1, c)] = static_cast<KeyCode>(c);
        for (int i = 1; i <= 12; ++i)
            (*m)["f" + std::to_string(i)] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i - 1);
        return m;
    }();
    return *names;
}

// Injected events take effect in the next BeginFrame and not at once, under the same
// one-change-per-frame rule as real ones.
void Push(RawEvent e) { S().pending.push_back(std::move(e)); }

}  // namespace

// Case doesn't matter. An unknown name logs an error and gives None, so the GetKey calls that take
// a name don't fail on a typo.
KeyCode Input::KeyFromName(const std::string& name) {
    std::string lower = name;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // char may hold for non-ASCII bytes.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = KeyNames().find(lower);
    if (it == KeyNames().end()) {
        Log::ErrorOnce("input.keyname." + lower, "Input: unknown key name \"" + name + "\"");
        return KeyCode::None;
    }
    return it->second;
}

Vector2 Input::mousePosition() { return S().mousePos; }
bool Input::mousePresent() { return S().mousePresent; }
// A button outside 0 to 2 reads as not pressed in this getter and the two below.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().held[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().down[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().up[static_cast<size_t>(b)]; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

// Counts touches that ended or were cancelled this frame too, so check the phase before treating
// one as a finger still down.
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range gives a default Touch instead of failing.
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
// Refers to the live list, which the next BeginFrame changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetKey(KeyCode k) { return S().keysHeld.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(static_cast<int>(k)) > 0; }
bool Input::GetKey(const std::string& n) { return GetKey(KeyFromName(n)); }
bool Input::GetKeyDown(const std::string& n) { return GetKeyDown(KeyFromName(n)); }
bool Input::GetKeyUp(const std::string& n) { return GetKeyUp(KeyFromName(n)); }
// True only in the frame a key or mouse button goes down, not while it is held.
bool Input::anyKeyDown() {
    auto& s = S();
    return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}

const std::string& Input::inputString() { return S().text; }
// Apply starts or stops taking text from this moment, but SDL hears of it at the next poll.
void Input::SetTextInputActive(bool active) { S().textActive = active; }
bool Input::textInputActive() { return S().textActive; }

// Describes the last accepted button change and keeps its value across frames until the next one.
bool Input::mouseButtonsFromTouch() { return S().mouseFromTouch; }

// Read from the settings on each call, so a change takes effect with the next mouse event applied.
bool Input::mouseAsTouch() { return Settings::GetBool("input.mouseAsTouch", true); }

void Input::InjectMouseMove(Vector2 position) {
    RawEvent e;
    e.kind = RawEvent::MouseMove;
    e.pos = position;
    Push(e);
}
void Input::InjectMouse(Vector2 position, int button, bool down) {
    // The move is queued first, so the pointer reaches the position even when the button event is
    // dropped as a repeat.
    InjectMouseMove(position);
    RawEvent e;
    e.kind = RawEvent::MouseButton;
    e.pos = position;
    e.button = button;
    e.down = down;
    Push(e);
}
void Input::InjectScroll(Vector2 delta) {
    RawEvent e;
    e.kind = RawEvent::Scroll;
    e.pos = delta;
    Push(e);
}
// finger plays the part of a platform id; the game sees the small id that FreeFingerId gives it.
void Input::InjectTouch(int finger, Vector2 position, TouchPhase phase) {
    RawEvent e;
    e.finger = finger;
    e.pos = position;
    switch (phase) {
        case TouchPhase::Began: e.kind = RawEvent::TouchDown; break;
        case TouchPhase::Moved: e.kind = RawEvent::TouchMove; break;
        case TouchPhase::Ended: e.kind = RawEvent::TouchUp; break;
        case TouchPhase::Canceled: e.kind = RawEvent::TouchCancel; break;
        // Stationary is the lack of an event, which BeginFrame sets by itself, so nothing is
        // queued.
        case TouchPhase::Stationary: return;
    }
    Push(e);
}
void Input::InjectKey(KeyCode key, bool down) {
    RawEvent e;
    e.kind = RawEvent::Key;
    e.key = key;
    e.down = down;
    Push(e);
}
void Input::InjectText(const std::string& utf8) {
    RawEvent e;
    e.kind = RawEvent::Text;
    e.text = utf8;
    Push(e);
}
void Input::InjectResize(int width, int height) {
    RawEvent e;
    e.kind = RawEvent::Resize;
    e.width = width;
    e.height = height;
    Push(e);
}

// Drops waiting events and forgets held keys, buttons and touches without reporting any release.
void Input::Reset() {
    auto& s = S();
    // This records what SDL was told, which a reset here doesn't change. Losing it would make the
    // next poll compare against the wrong state.
    bool textApplied = s.textActiveApplied;
    s = InputState{};
    s.textActiveApplied = textApplied;
}

// The state is shared by the whole process, so creating another InputSystem also wipes the input
// of the first.
InputSystem::InputSystem() {
    Input::Reset();
    // The phone's back button arrives as a key (our back key) instead of ending the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// Call once per frame before game code reads input; a second call would wipe the down and up marks
// before they are seen. The clearing must come before the queue is applied, as it also lets
// held-back events through.
void InputSystem::BeginFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.changed.fill(false);
    s.scroll = {};
    s.keysDown.clear();
    s.keysUp.clear();
    s.keysChanged.clear();
    s.text.clear();
    s.touchChanged.clear();
    // Ended touches have now been visible for one frame; removing them frees their small ids.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Fingers still down count as resting until one of this frame's events moves them.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    PollPlatform(s);

    while (!s.pending.empty()) {
        // Stopping here instead of skipping ahead keeps the events in order. A left down, up and
        // down queued together are seen in three frames, one change in each. With the marks just
        // cleared, the first event always goes through, so the queue can't get stuck.
        if (!Apply(s, s.pending.front())) break;
        s.pending.pop_front();
    }
}

void InputSystem::Shutdown() {
    // Must run while SDL video is still up, otherwise the stop is skipped.
    if (SDL_WasInit(SDL_INIT_VIDEO) && S().textActiveApplied) SDL_StopTextInput();
    Input::Reset();
}

}  // namespace engine
