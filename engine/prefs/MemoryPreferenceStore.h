#pragma once

#include <map>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace engine::prefs {

// A preference store held in memory only: the store of tests, and the current state behind the file store.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    // Nothing to make durable: always true.
    bool commit() override { return true; }

    // The value under the key, or null when absent.
    const Value* find(std::string_view key) const;
    // Stores the value under the key, whatever the key held before.
    void put(std::string_view key, Value value);

private:
    template <class T>
    T get(std::string_view key, T defaultValue) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine::prefs
