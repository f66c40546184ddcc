#pragma once
// The operating system's local notifications: one channel, notifications posted with an explicit id, a
// fire time and an optional repeat, cancelled one by one or all together.
//
// On the desktop there is no system scheduler, so the stand-in keeps the posted notifications itself
// (in "notifications.json" in the data directory) and shows each one when its time comes while the game
// runs (minimised, say), through the desktop's notification service (libnotify) when a session bus is
// there, otherwise in the log. Cancelling takes a shown notification off the desktop too.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 none .. 4 high
};

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    int64_t fireTimeUnixMs = 0;
    std::optional<int64_t> repeatIntervalMs;
    bool bigTextStyle = false;
    std::string smallIcon;  // icon names of the application package
    std::string largeIcon;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("channelId", channelId);
        v("title", title);
        v("text", text);
        v("fireTimeUnixMs", fireTimeUnixMs);
        v("repeatIntervalMs", repeatIntervalMs);
        v("bigTextStyle", bigTextStyle);
        v("smallIcon", smallIcon);
        v("largeIcon", largeIcon);
    }
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Posts (or replaces) the notification with that id.
    virtual void Post(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // The notifications posted and not yet cancelled.
    virtual std::vector<LocalNotification> Pending() const = 0;
    // Called once a frame by the game's notification service with the wall clock.
    virtual void Update(int64_t /*nowUnixMs*/) {}

    static LocalNotifications& Current();
    // Installs a backend (a phone's, or a test's fake); nullptr goes back to the desktop stand-in.
    static void SetCurrent(std::unique_ptr<LocalNotifications> notifications);
};

class DesktopNotifications : public LocalNotifications {
public:
    static constexpr const char* kFile = "notifications.json";

    DesktopNotifications();
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Post(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<LocalNotification> Pending() const override;
    void Update(int64_t nowUnixMs) override;

    // How the last notification was shown: "desktop" or "log" (tests and the debug overlay).
    const std::string& LastShownVia() const { return lastShownVia_; }
    int ShownCount() const { return shownCount_; }

private:
    struct Entry {
        LocalNotification notification;
        bool shown = false;  // on the desktop now (a repeating one also waits for its next time)
        template <class V>
        void Fields(V& v) {
            v("notification", notification);
            v("shown", shown);
        }
    };
    struct Desktop;

    void Show(Entry& entry);
    void Hide(int id);
    void Load();
    void Store() const;

    std::vector<Entry> entries_;
    std::vector<NotificationChannel> channels_;
    std::unique_ptr<Desktop> desktop_;
    std::string lastShownVia_;
    int shownCount_ = 0;
};

}  // namespace engine
