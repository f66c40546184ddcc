#pragma once
// Typed multicast events with scoped connections. Dispatch runs over a snapshot of the handlers, so a
// handler may connect or disconnect handlers (itself included) while the event is being raised.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotState {
    bool connected = true;
};
}  // namespace detail

// Disconnects its handler when destroyed. Move-only; a default-constructed one is empty.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> slot) : slot_(std::move(slot)) {}
    Connection(Connection&& o) noexcept : slot_(std::move(o.slot_)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            slot_ = std::move(o.slot_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto s = slot_.lock()) s->connected = false;
        slot_.reset();
    }
    bool Connected() const {
        auto s = slot_.lock();
        return s && s->connected;
    }
    // Leaves the handler connected for the event's whole life (for handlers owned by statics).
    void Release() { slot_.reset(); }

private:
    std::weak_ptr<detail::SlotState> slot_;
};

// Holds several connections and drops them together.
class ConnectionSet {
public:
    void Add(Connection c) { connections_.push_back(std::move(c)); }
    ConnectionSet& operator+=(Connection c) {
        Add(std::move(c));
        return *this;
    }
    void Clear() { connections_.clear(); }
    size_t Size() const { return connections_.size(); }

private:
    std::vector<Connection> connections_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Handler handler) {
        Purge();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slots_.push_back(slot);
        return Connection(std::static_pointer_cast<detail::SlotState>(slot));
    }

    void Invoke(Args... args) const {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        ++dispatching_;
        for (auto& slot : snapshot) {
            if (slot->connected) slot->handler(args...);
        }
        --dispatching_;
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t HandlerCount() const {
        size_t n = 0;
        for (auto& s : slots_) n += s->connected ? 1 : 0;
        return n;
    }
    bool Empty() const { return HandlerCount() == 0; }

    void DisconnectAll() {
        for (auto& s : slots_) s->connected = false;
        Purge();
    }

private:
    struct Slot : detail::SlotState {
        Handler handler;
    };

    void Purge() {
        if (dispatching_ > 0) return;
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    mutable int dispatching_ = 0;
};

}  // namespace engine
