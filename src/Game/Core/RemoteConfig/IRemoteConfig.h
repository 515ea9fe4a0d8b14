#pragma once

#include "Engine/Data/Codecs.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"

namespace Velkor {

/// The game's tunables, by key: the fetched value, else the default. What must see fetched values reads again at
/// `RemoteConfigReadySignal`. A value that is malformed or of the wrong shape is logged, and the default serves.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual bool Initialized() const = 0;
    /// The text as it stands, unchecked. Throws for a key that has no default.
    virtual std::string GetJSON(std::string_view key) const = 0;

    bool GetBoolean(std::string_view key) const { return GetClass<bool>(key); }
    float GetFloat(std::string_view key) const { return static_cast<float>(GetClass<double>(key)); }
    std::string GetString(std::string_view key) const { return GetJSON(key); }

    /// An empty or null value gives the default too.
    template <class T>
    T GetClass(std::string_view key) const {
        std::optional<T> record;
        ReadFirst(key, [&](std::string_view text) { return (record = Parse<T>(text, key)).has_value(); });
        return std::move(record).value_or(T{});
    }

    /// For a key whose empty or null value means something.
    template <class T>
    std::optional<T> FindClass(std::string_view key) const {
        std::optional<T> record;
        ReadFirst(key, [&](std::string_view text) {
            record = Parse<T>(text, key);
            return true;
        });
        return record;
    }

    /// For a reader with a fallback of its own: nothing for an empty or null value, a `DataError` for a wrong one.
    template <class T>
    std::optional<T> ParseClass(std::string_view key) const {
        return Parse<T>(GetJSON(key), key);
    }

private:
    /// Offers the key's texts, the best first, until `read` takes one. A `DataError` is logged and counts as a no.
    virtual void ReadFirst(std::string_view key, const std::function<bool(std::string_view)>& read) const = 0;

    template <class T>
    static std::optional<T> Parse(std::string_view text, std::string_view key) {
        return text.empty() ? std::nullopt : ParseJson<std::optional<T>>(text, key);
    }
};

} // namespace Velkor
