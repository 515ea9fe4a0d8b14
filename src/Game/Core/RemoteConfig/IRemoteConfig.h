#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Engine/Data/Codecs.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"

namespace Velkor {

/// Throws the `DataError` of a malformed value unless `amount` is a number of 0 or more: for costs, rewards, durations
/// and rates, which a record checks in its `void Check() const`.
void RequireAmount(double amount, std::string_view name);
void RequireAmount(const LargeNumber& amount, std::string_view name);
/// The same for each of a list of them.
template <class Amounts>
void RequireAmounts(const Amounts& amounts, std::string_view name) {
    for (const auto& amount : amounts)
        RequireAmount(amount, name);
}
/// Throws unless every number in it is finite, and in the range of a float.
void RequireFinite(const Json& json, std::string_view key);

/// The game's tunables, by key: the fetched value, else the default. What must see fetched values reads again at
/// `RemoteConfigReadySignal`. A value that is malformed or of the wrong shape is logged, and the default serves; so
/// is one with a number that is not finite, or that its record's `Check` refuses.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual bool Initialized() const = 0;
    /// The text as it stands, unchecked. Throws for a key that has no default.
    virtual std::string GetJSON(std::string_view key) const = 0;

    bool GetBoolean(std::string_view key) const { return GetClass<bool>(key); }
    /// Each key read so is an amount, a duration or a level, so that a negative one is malformed.
    float GetFloat(std::string_view key) const;
    /// A list of rates or amounts, of which none may be negative.
    std::vector<float> GetAmounts(std::string_view key) const;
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
        if (text.empty())
            return std::nullopt;
        const Json json = Json::Parse(text, key);
        RequireFinite(json, key);
        std::optional<T> record;
        ReadJson(record, json, key);
        if constexpr (requires(const T& checked) { checked.Check(); })
            if (record)
                record->Check();
        return record;
    }
};

} // namespace Velkor
