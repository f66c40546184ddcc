/*
 * Holds its items in one vector whose priorities stay strictly ascending while changes go through
 * the methods, so the front is next out. Add picks a priority beyond one end and hands it to
 * Insert. Insert gets its index from GetInsertLocation, which also renumbers on a clash and so
 * must run once, before the vector grows.
 */
#pragma once
// A list sorted by an integer priority, lowest first. A new item at a taken priority goes ahead of the
// holder, which moves back by one together with the unbroken run of priorities behind it.

#include <optional>
#include <string>
#include <vector>

#include "fmt/format.h"

namespace Tansy {

template <class T>
class PriorityQueue {
public:
    static constexpr const char* kSaveTypeName = "Tansy.PriorityQueue";

    struct QueueItem {
        static constexpr const char* kSaveTypeName = "Tansy.PriorityQueue.QueueItem";
        int priority = 0;
        T value{};
        template <class V>
        void Fields(V& v) {
            v("priority", priority);
            v("value", value);
        }
    };

    std::vector<QueueItem> buffer;

    int size() const { return static_cast<int>(buffer.size()); }

    void Insert(T item, int priority) {
        size_t at = GetInsertLocation(priority);
        buffer.insert(buffer.begin() + static_cast<std::ptrdiff_t>(at), QueueItem{priority, std::move(item)});
    }
    void Add(T item, bool asLast) { Insert(std::move(item), GetPriority(asLast)); }
    // With 0 and 1 held, asLast gives 2 and otherwise -1, so Add moves no holder; priorities may
    // go negative.
    int GetPriority(bool asLast) const {
        if (buffer.empty()) return 0;
        return asLast ? buffer.back().priority + 1 : buffer.front().priority - 1;
    }
    // The queue must not be empty here; Dequeue, by contrast, checks for that.
    const T& Peek() const { return buffer.front().value; }
    std::optional<T> Dequeue() {
        if (buffer.empty()) return std::nullopt;
        T v = std::move(buffer.front().value);
        buffer.erase(buffer.begin());
        return v;
    }
    void Remove(const T& item) {
        for (auto it = buffer.begin(); it != buffer.end(); ++it) {
            if (it->value == item) {
                buffer.erase(it);
                return;
            }
        }
    }
    void Clear() { buffer.clear(); }

    template <class V>
    void Fields(V& v) {
        v("buffer", buffer);
    }

private:
    size_t GetInsertLocation(int priority) {
        for (size_t i = 0; i < buffer.size(); ++i) {
            // Shifting first makes the holder exceed the new priority, so the next test returns
            // its index: 1 into 0, 1, 2, 5 renumbers to 0, 2, 3, 5 and returns 1.
            if (buffer[i].priority == priority) OffsetToTheRight(i);
            if (priority < buffer[i].priority) return i;
        }
        return buffer.size();
    }
    void OffsetToTheRight(size_t start) {
        for (size_t i = start; i < buffer.size(); ++i) {
            buffer[i].priority += 1;
            if (i + 1 == buffer.size() || buffer[i].priority != buffer[i + 1].priority) return;
        }
    }
};

}  // namespace Tansy
