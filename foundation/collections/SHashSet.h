#pragma once
// A set that also keeps its items as a list (the stored form), rebuilt into the live set after loading.
// The save text writes it as a list. Enumeration order is the items' order.

#include <set>
#include <vector>

namespace Pellwick::Inspector {

template <class T>
class SHashSet {
public:
    using value_type = T;
    using const_iterator = typename std::set<T>::const_iterator;

    SHashSet() = default;
    virtual ~SHashSet() = default;
    SHashSet(const SHashSet&) = default;
    SHashSet& operator=(const SHashSet&) = default;

    virtual void OnBeforeSerialize() {
        keys.assign(hashSet.begin(), hashSet.end());
    }
    // A repeated item in the stored list ends up in the set once.
    virtual void OnAfterDeserialize() {
        hashSet.clear();
        for (auto& k : keys) hashSet.insert(k);
    }

    int Count() const { return static_cast<int>(hashSet.size()); }
    bool IsReadOnly() const { return false; }
    bool Add(const T& item) { return hashSet.insert(item).second; }
    void Clear() { hashSet.clear(); }
    bool Contains(const T& item) const { return hashSet.count(item) != 0; }
    void CopyTo(std::vector<T>& array, int index) const {
        if (index < 0 || static_cast<int>(array.size()) - index < Count()) return;
        for (auto& v : hashSet) array[static_cast<size_t>(index++)] = v;
    }
    bool Remove(const T& item) { return hashSet.erase(item) != 0; }
    const_iterator begin() const { return hashSet.begin(); }
    const_iterator end() const { return hashSet.end(); }
    size_t size() const { return hashSet.size(); }
    bool empty() const { return hashSet.empty(); }

    const std::vector<T>& StoredKeys() const { return keys; }
    void SetStored(std::vector<T> k) { keys = std::move(k); }

    std::set<T> hashSet;

private:
    std::vector<T> keys;
};

}  // namespace Pellwick::Inspector
