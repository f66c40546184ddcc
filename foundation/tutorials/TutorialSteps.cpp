/*
 * Reads a tutorial's step file, checks it, and turns the optional blocks of each step into the
 * data the overlays take. Load collects all the problems it finds and returns a file only if it
 * added none; Get keeps either outcome, so a broken file is read and reported once until Reset.
 * ResolveTutorialPath works apart from the catalog and looks up the live object that a step's path
 * names.
 */
#include "foundation/tutorials/TutorialSteps.h"

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/SceneController.h"

namespace Tansy::Tutorials {
namespace {

std::map<TutorialName, std::optional<TutorialFile>>& Cache() {
    // Allocated and not freed, so the map stays usable while other statics are destroyed at exit.
    // An empty optional marks a file that failed to load.
    static auto* cache = new std::map<TutorialName, std::optional<TutorialFile>>;
    return *cache;
}

template <class T>
void CheckMembers(const engine::Json& in, const std::string& where, std::vector<std::string>& errors) {
    // A value that isn't an object has no member names to compare, so it adds no error here.
    if (!in.is_object()) return;
    engine::FieldLister lister;
    T probe;
    // A default-made T lists its own field names, so the accepted names follow Fields without a
    // second list to maintain. A misspelt "raduis" is reported as unknown instead of quietly
    // leaving the default in place.
    probe.Fields(lister);
    std::set<std::string> known;
    for (auto& e : lister.entries) known.insert(e.name);
    for (auto it = in.begin(); it != in.end(); ++it)
        if (!known.count(it.key())) errors.push_back(where + ": unknown member \"" + it.key() + "\"");
}

void CheckStepMembers(const engine::Json& step, const std::string& where, std::vector<std::string>& errors) {
    CheckMembers<TutorialStep>(step, where, errors);
    if (!step.is_object()) return;
    // The probe argument serves only to pass the type. The block's name joins the location, so an
    // error reads like "steps[2].pointer: unknown member ...".
    auto sub = [&](const char* name, auto probe) {
        if (auto it = step.find(name); it != step.end())
            CheckMembers<decltype(probe)>(*it, where + "." + name, errors);
    };
    sub("highlight", TutorialStepHighlight{});
    sub("pointer", TutorialStepPointer{});
    sub("text", TutorialStepText{});
    sub("fade", TutorialStepFade{});
    sub("cutout", TutorialStepCutout{});
}

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

HighlightData TutorialStep::Highlight() const {
    HighlightData d;
    // The block's presence is the switch. Without it the struct keeps its defaults; the other
    // converters below work the same way.
    d.ShowsHighlight = highlight.has_value();
    if (highlight) d.Radius = highlight->radius;
    return d;
}

PointerData TutorialStep::Pointer() const {
    PointerData d;
    d.ShowsArrow = pointer.has_value();
    if (pointer) {
        // The angle is in degrees, counted from the right towards up: 0 gives (1, 0) and 90 gives
        // (0, 1), apart from rounding.
        float a = pointer->angle * engine::Mathf::PI / 180.f;
        d.Direction = {std::cos(a), std::sin(a)};
        d.Offset = pointer->offset;
    }
    return d;
}

TTBData TutorialStep::Text() const {
    TTBData d;
    d.ShowsTTB = text.has_value();
    if (text) {
        d.TTBCoordinates = text->position;
        d.ZadoSays = text->key;
        d.TapToContinueEnabled = text->tapToContinue;
    }
    return d;
}

FadeData TutorialStep::Fade() const {
    FadeData d;
    d.ShowsFade = fade.has_value();
    // ObjectToPopOut stays empty here; this conversion sets just the two flags.
    if (fade) d.fadeButtonEnabled = fade->buttonEnabled;
    return d;
}

CutoutData TutorialStep::Cutout() const {
    CutoutData d;
    d.ShowsCutout = cutout.has_value();
    if (cutout) {
        d.maskCoordinates = cutout->position;
        d.maskScale = cutout->scale;
    }
    return d;
}

std::string TutorialCatalog::PathOf(TutorialName name) { return std::string(kFolder) + engine::EnumToString(name); }

std::optional<TutorialFile> TutorialCatalog::Load(TutorialName name, std::vector<std::string>& errors) {
    const std::string path = PathOf(name);
    auto json = engine::Resources::LoadJson(path);
    if (!json) {
        errors.push_back(path + ": missing or not JSON");
        return std::nullopt;
    }
    // The caller's list may already hold errors. Comparing sizes at the end makes the result
    // depend on this file's own problems alone.
    const size_t before = errors.size();
    // Names are checked on the raw JSON because the struct read from it has no place for a member
    // it doesn't know.
    CheckMembers<TutorialFile>(*json, path, errors);
    if (auto steps = json->find("steps"); steps != json->end() && steps->is_array())
        for (size_t i = 0; i < steps->size(); ++i)
            CheckStepMembers((*steps)[i], path + ": steps[" + std::to_string(i) + "]", errors);

    TutorialFile file;
    engine::ReadContext ctx;
    ctx.source = path;
    // A failed read doesn't return at once: the checks below still run on what was read, so one
    // load can report several problems.
    if (!engine::FromJson(*json, file, ctx)) errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());

    if (file.tutorial != engine::EnumToString(name))
        errors.push_back(path + ": \"tutorial\" is \"" + file.tutorial + "\", not the file's own name");
    if (!engine::EnumFromString<SceneController::SceneName>(file.scene))
        errors.push_back(path + ": \"scene\" \"" + file.scene + "\" is no scene");
    if (file.level < 0) errors.push_back(path + ": \"level\" is negative");
    if (file.firstBallIndex < 0 || file.secondBallIndex < 0 || file.specialBallIndex < 0)
        errors.push_back(path + ": a ball index is negative");
    if (file.steps.empty()) errors.push_back(path + ": no steps");
    for (size_t i = 0; i < file.steps.size(); ++i) {
        const TutorialStep& s = file.steps[i];
        const std::string where = path + ": steps[" + std::to_string(i) + "]";
        // The isfinite test is needed beside the comparison: NaN < 0 is false, so NaN would
        // otherwise pass as a valid delay. The radius and offset checks follow the same pattern.
        if (!std::isfinite(s.delay) || s.delay < 0) errors.push_back(where + ": \"delay\" must be 0 or more");
        if (s.highlight && (!std::isfinite(s.highlight->radius) || s.highlight->radius <= 0))
            errors.push_back(where + ": the highlight's radius must be above 0");
        if (s.pointer && (!std::isfinite(s.pointer->angle) || !std::isfinite(s.pointer->offset) ||
                          s.pointer->offset < 0))
            errors.push_back(where + ": the pointer needs a finite angle and an offset of 0 or more");
        if (s.text && (s.text->key.empty() || !Finite(s.text->position)))
            errors.push_back(where + ": the text needs a key and a finite position");
        if (s.cutout && (!Finite(s.cutout->position) || !Finite(s.cutout->scale)))
            errors.push_back(where + ": the cut-out needs a finite position and scale");
    }
    if (errors.size() != before) return std::nullopt;
    return file;
}

const TutorialFile* TutorialCatalog::Get(TutorialName name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end()) {
        std::vector<std::string> errors;
        auto file = Load(name, errors);
        for (auto& e : errors) engine::Log::Error("Tutorial steps: {}", e);
        // A failure is stored too. BindAuthoredSteps asks for the file every frame, and without
        // this entry a broken one would be read and logged each time.
        it = cache.emplace(name, std::move(file)).first;
    }
    // The pointer refers into the map, whose elements don't move when others are added, so it
    // holds until Reset; don't keep it beyond that.
    return it->second ? &*it->second : nullptr;
}

void TutorialCatalog::Reset() { Cache().clear(); }

engine::GameObject* ResolveTutorialPath(const std::string& path) {
    auto slash = path.find('/');
    // A path needs something on both sides of its first slash to name an object; "Name" and
    // "Name/" both give null. For "A/B/C" the head is "A" and the rest "B/C".
    if (slash == std::string::npos || slash + 1 >= path.size()) return nullptr;
    const std::string head = path.substr(0, slash);
    std::string rest = path.substr(slash + 1);

    // Popup types are tried first, so a head that is both a popup type and a scene name means the
    // popup.
    if (auto popupType = engine::EnumFromString<Popups::PopupType>(head)) {
        auto* popups = Popups::PopupController::Instance();
        Popups::Popup* popup = popups ? popups->GetPopup(*popupType) : nullptr;
        // Null is an ordinary answer for a popup that isn't there yet; BindAuthoredSteps asks
        // again on the next frame.
        if (!popup) return nullptr;
        engine::Transform* t = popup->transform()->Find(rest);
        return t ? t->gameObject() : nullptr;
    }
    if (auto scene = engine::EnumFromString<SceneController::SceneName>(head)) {
        if (SceneController::GetActiveScene() != *scene) return nullptr;
        auto next = rest.find('/');
        // With no further slash, next is npos and the whole rest is the root's name.
        // "Canvas/Panel/Play" splits into the root "Canvas" and the path "Panel/Play" below it.
        const std::string rootName = rest.substr(0, next);
        for (engine::GameObject* root : engine::World::ActiveScene().GetRootGameObjects()) {
            if (root->name != rootName || root->IsDestroyPending()) continue;
            if (next == std::string::npos) return root;
            // Several roots may share a name, so a root without the child doesn't end the search;
            // the next one of that name is tried.
            if (engine::Transform* t = root->transform()->Find(rest.substr(next + 1))) return t->gameObject();
        }
        return nullptr;
    }
    return nullptr;
}

}  // namespace Tansy::Tutorials
