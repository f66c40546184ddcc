#pragma once
// A dictionary that also keeps its pairs as two parallel lists (the stored form), rebuilt into the live
// map after loading. At run time it behaves as an ordinary dictionary; the save text writes it as one.
// Enumeration order is key order, so stored lists and save texts are the same on every run.

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Pellwick::Inspector {

template <class TKey, class TValue>
class SDictionary {
public:
    using Map = std::map<TKey, TValue>;
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = typename Map::value_type;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    SDictionary() = default;
    virtual ~SDictionary() = default;
    SDictionary(const SDictionary&) = default;
    SDictionary& operator=(const SDictionary&) = default;

    // The engine is about to store the object: refresh the lists from the live map.
    virtual void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (auto& [k, v] : dictionary) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    // The lists have just been loaded: rebuild the live map. A repeated key or a values list shorter
    // than the keys list is refused, as a plain dictionary would.
    virtual void OnAfterDeserialize() {
        dictionary.clear();
        for (size_t i = 0; i < keys.size(); ++i) Add(keys.at(i), values.at(i));
    }

    TValue& operator[](const TKey& key) { return dictionary[key]; }
    const TValue& at(const TKey& key) const { return dictionary.at(key); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (auto& p : dictionary) out.push_back(p.first);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (auto& p : dictionary) out.push_back(p.second);
        return out;
    }
    bool ContainsKey(const TKey& key) const { return dictionary.count(key) != 0; }
    void Add(const TKey& key, const TValue& value) {
        if (!dictionary.emplace(key, value).second) throw std::invalid_argument("SDictionary: key already present");
    }
    bool Remove(const TKey& key) { return dictionary.erase(key) != 0; }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        value = it->second;
        return true;
    }
    int Count() const { return static_cast<int>(dictionary.size()); }
    bool IsReadOnly() const { return false; }
    void Add(const value_type& pair) { Add(pair.first, pair.second); }
    void Clear() { dictionary.clear(); }
    // True when the key is present and the value occurs anywhere among the values.
    bool Contains(const value_type& pair) const {
        if (!ContainsKey(pair.first)) return false;
        for (auto& p : dictionary)
            if (p.second == pair.second) return true;
        return false;
    }
    // Writes the pairs from index on; does nothing when they would not fit.
    void CopyTo(std::vector<std::pair<TKey, TValue>>* array, int index) const {
        if (!array || index < 0 || static_cast<int>(array->size()) - index < Count()) return;
        for (auto& p : dictionary) (*array)[static_cast<size_t>(index++)] = {p.first, p.second};
    }
    bool Remove(const value_type& pair) {
        auto it = dictionary.find(pair.first);
        if (it == dictionary.end() || !(it->second == pair.second)) return false;
        dictionary.erase(it);
        return true;
    }

    iterator begin() { return dictionary.begin(); }
    iterator end() { return dictionary.end(); }
    const_iterator begin() const { return dictionary.begin(); }
    const_iterator end() const { return dictionary.end(); }
    size_t size() const { return dictionary.size(); }
    bool empty() const { return dictionary.empty(); }
    iterator find(const TKey& key) { return dictionary.find(key); }
    const_iterator find(const TKey& key) const { return dictionary.find(key); }

    const Map& Live() const { return dictionary; }
    Map& Live() { return dictionary; }
    const std::vector<TKey>& StoredKeys() const { return keys; }
    const std::vector<TValue>& StoredValues() const { return values; }
    void SetStored(std::vector<TKey> k, std::vector<TValue> v) {
        keys = std::move(k);
        values = std::move(v);
    }

private:
    std::vector<TKey> keys;
    std::vector<TValue> values;
    Map dictionary;
};

}  // namespace Pellwick::Inspector
