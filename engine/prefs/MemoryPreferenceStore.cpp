/*
 * Holds each value as a variant in an ordered map, where the variant's current alternative is the
 * key's type. The typed getters share get and the typed setters share put, so the type rule lives
 * in one place.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine::prefs {

// Only the exact alternative matches, without conversion: a key holding the int 3 gives the
// default when read as a float, not 3.0.
template <class T>
T MemoryPreferenceStore::get(std::string_view key, T defaultValue) const {
    const Value* value = find(key);
    if (!value) return defaultValue;
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : defaultValue;
}

std::int32_t MemoryPreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return get(key, defaultValue);
}

float MemoryPreferenceStore::getFloat(std::string_view key, float defaultValue) const { return get(key, defaultValue); }

std::string MemoryPreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    return get(key, std::string(defaultValue));
}

void MemoryPreferenceStore::setInt(std::string_view key, std::int32_t value) { put(key, value); }

void MemoryPreferenceStore::setFloat(std::string_view key, float value) { put(key, value); }

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

bool MemoryPreferenceStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::deleteAll() { values_.clear(); }

// The pointer stays valid until the key is deleted; a later put on the same key changes the value
// it points to.
const MemoryPreferenceStore::Value* MemoryPreferenceStore::find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// The map compares string views directly, so a key string is built only for a new key.
void MemoryPreferenceStore::put(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
}

}  // namespace engine::prefs
