#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::prefs {

// The key-value preference store of ints, floats and texts. A key keeps the type it was last written with; reading
// it as another type gives the default. Reads see every write at once; writes become durable together at commit().
// Main thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // The stored value, or `defaultValue` when the key is absent or holds another type.
    virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    // Stores the value under the key, replacing whatever it held, of any type.
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    // Makes every write since the last commit durable, all or none. The frame loop calls it at the end of each
    // frame and at pause and quit; game code may call it to save at once. False when the writes could not be
    // stored; they stay pending and the next commit tries again.
    virtual bool commit() = 0;
};

}  // namespace engine::prefs
