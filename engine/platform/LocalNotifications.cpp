/*
 * Keeps posted notifications in a list and shows each when its time has come, through libnotify
 * where that is built in and reachable, otherwise in the log. Nothing fires by itself: Update has
 * to be called regularly with the current time, and it compares that time with every entry.
 * Changes to the list are saved to a JSON file that the constructor loads, so entries and their
 * shown state outlast a restart. The nested Desktop type alone touches libnotify and owns its
 * handles.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"

#if TANSY_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace engine {

namespace {
std::unique_ptr<LocalNotifications>& Installed() {
    static auto* backend = new std::unique_ptr<LocalNotifications>();  // leaked: outlives static tear-down
    return *backend;
}
}  // namespace

LocalNotifications& LocalNotifications::Current() {
    auto& backend = Installed();
    if (!backend) backend = std::make_unique<DesktopNotifications>();
    return *backend;
}

void LocalNotifications::SetCurrent(std::unique_ptr<LocalNotifications> notifications) {
    Installed() = std::move(notifications);
}

// ---- the desktop stand-in ---------------------------------------------------------------------------

// The desktop's notification service, when there is one to talk to.
struct DesktopNotifications::Desktop {
#if TANSY_HAVE_LIBNOTIFY
    bool ready = false;
    // Owns one reference per handle, keyed by notification id. Close and the destructor release
    // it.
    std::map<int, NotifyNotification*> shown;

    Desktop() {
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // Without a session bus, ready stays false and Show returns false, which sends the text to
        // the log instead.
        if (!bus || !*bus) return;
        ready = notify_is_initted() || notify_init("Tansy");
    }
    ~Desktop() {
        // Releases the handles without closing them, so this does not ask the desktop to take the
        // notifications down.
        for (auto& [id, n] : shown) g_object_unref(n);
    }
    bool Show(const LocalNotification& n, const std::string& iconFile) {
        if (!ready) return false;
        // Takes down an earlier one with the same id. Otherwise the assignment to shown[n.id]
        // would overwrite its handle without releasing it.
        Close(n.id);
        NotifyNotification* note =
            notify_notification_new(n.title.c_str(), n.text.c_str(), iconFile.empty() ? nullptr : iconFile.c_str());
        notify_notification_set_urgency(note, NOTIFY_URGENCY_NORMAL);
        GError* error = nullptr;
        if (!notify_notification_show(note, &error)) {
            Log::Warning("notifications: the desktop refused one ({}); it goes to the log",
                         error ? error->message : "no reason given");
            if (error) g_error_free(error);
            g_object_unref(note);
            return false;
        }
        shown[n.id] = note;
        return true;
    }
    void Close(int id) {
        auto it = shown.find(id);
        if (it == shown.end()) return;
        notify_notification_close(it->second, nullptr);
        g_object_unref(it->second);
        shown.erase(it);
    }
#else
    // Built without libnotify, false makes the caller fall back to the log.
    bool Show(const LocalNotification&, const std::string&) { return false; }
    void Close(int) {}
#endif
};

// Defined here, like the destructor, because unique_ptr needs the complete Desktop type to destroy
// it, and the header only declares it.
DesktopNotifications::DesktopNotifications() : desktop_(std::make_unique<Desktop>()) { Load(); }
DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
}

void DesktopNotifications::Post(const LocalNotification& notification) {
    Hide(notification.id);
    std::erase_if(entries_, [&](const Entry& e) { return e.notification.id == notification.id; });
    // Starts as not shown even when it replaces a shown one, so the new content appears at the
    // first Update at or after its fire time.
    entries_.push_back({notification, false});
    Store();
}

void DesktopNotifications::Cancel(int id) {
    Hide(id);
    auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.notification.id == id; });
    if (entries_.size() != before) Store();
}

void DesktopNotifications::CancelAll() {
    for (const Entry& e : entries_) Hide(e.notification.id);
    if (!entries_.empty()) {
        entries_.clear();
        Store();
    }
}

std::vector<LocalNotification> DesktopNotifications::Pending() const {
    std::vector<LocalNotification> out;
    for (const Entry& e : entries_) out.push_back(e.notification);
    return out;
}

void DesktopNotifications::Update(int64_t nowUnixMs) {
    bool changed = false;
    for (Entry& e : entries_) {
        LocalNotification& n = e.notification;
        if (n.fireTimeUnixMs > nowUnixMs) continue;
        // A one-shot that was shown stays in the list, and so in Pending(), until it is cancelled.
        // This test keeps it from being shown again, also after a restart.
        if (e.shown && !n.repeatIntervalMs) continue;
        Show(e);
        // A repeating one waits for its next time after now; missed repeats are not shown one by one.
        if (n.repeatIntervalMs && *n.repeatIntervalMs > 0) {
            int64_t step = *n.repeatIntervalMs;
            // Moves to the first time strictly after now while keeping the original rhythm. With
            // fire time 1000, step 500 and now 2300, 1300 / 500 + 1 = 3 steps give 2500. When now
            // equals the fire time, it moves one step.
            n.fireTimeUnixMs += ((nowUnixMs - n.fireTimeUnixMs) / step + 1) * step;
        }
        changed = true;
    }
    // Saved once after the loop, however many entries fired.
    if (changed) Store();
}

void DesktopNotifications::Show(Entry& entry) {
    const LocalNotification& n = entry.notification;
    std::string icon;
    if (!n.largeIcon.empty())
        if (auto file = Resources::Resolve("Sprites/Notifications/" + n.largeIcon, {".png"})) icon = file->string();
    // Set whichever way it is shown, since the log counts as shown too.
    entry.shown = true;
    ++shownCount_;
    if (desktop_->Show(n, icon)) {
        lastShownVia_ = "desktop";
        return;
    }
    lastShownVia_ = "log";
    Log::Info("notification {}: {}: {}", n.id, n.title, n.text);
}

void DesktopNotifications::Hide(int id) { desktop_->Close(id); }

void DesktopNotifications::Load() {
    const auto file = std::filesystem::path(Paths::DataDir()) / kFile;
    std::error_code ec;
    // No file yet is the normal first run, so it starts empty without an error.
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (!FromJsonText(text, entries_, &error)) {
        Log::Error("notifications: \"{}\" cannot be read {}; starting with none", file.string(), error);
        // Drops entries that may have been read before the failure, so the list is not left half
        // filled.
        entries_.clear();
    }
}

void DesktopNotifications::Store() const {
    const auto file = std::filesystem::path(Paths::DataDir()) / kFile;
    const auto temp = file.string() + ".tmp";
    {
        // Written to a temporary file first, so a failed write leaves the previous file in place.
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temp, std::ios::trunc);
        out << ToJson(entries_).dump(2) << "\n";
        if (!out) {
            Log::Warning("notifications: \"{}\" cannot be written", temp);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) Log::Warning("notifications: \"{}\" cannot be replaced: {}", file.string(), ec.message());
}

}  // namespace engine
