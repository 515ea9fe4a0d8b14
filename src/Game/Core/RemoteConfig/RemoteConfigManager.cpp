/*
 * Serves each setting from a ranked list of texts: the store's value, then the launch overrides,
 * then the built-in defaults. Typed reads offer these texts in turn to a callback, and one that is
 * malformed or refused passes the read on to the next. Start-up calls either `FetchRemoteConfig`
 * or `UseDefaults`, and both end in `SetInitialized`, which announces readiness once. Reads work
 * before that too, but see only the defaults until the fetch has begun.
 */
#include "Game/Core/RemoteConfig/RemoteConfigManager.h"

#include "Game/Core/Signals/AppSignals.h"
#include "Platform/Local/LocalRemoteStore.h"

namespace Velkor {
namespace {

constexpr const char* DefaultsPath = "Settings/RemoteDefaults";
constexpr RemoteStoreSettings StoreSettings{.fetchTimeoutMilliseconds = 10'000,
                                            .minimumFetchIntervalMilliseconds = 1000};

void WarnOfFailedFetch(std::string_view reason) {
    Log::Warning("[REMOTE CONFIG] Failed to fetch remote config. Using defaults. {}", reason);
}

} // namespace

REGISTER_ASSET(Json, DefaultsPath)

void RequireAmount(double amount, std::string_view name) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(amount >= 0) || !std::isfinite(amount))
        throw DataError(fmt::format("{} must be 0 or more, and is {}", name, amount));
}

void RequireAmount(const LargeNumber& amount, std::string_view name) {
    // The mantissa carries the sign, so checking it is enough to refuse a negative amount.
    RequireAmount(amount.Mantissa(), name);
}

void RequireFinite(const Json& json, std::string_view key) {
    // Records hold many of these numbers as floats. A value such as 1e39 is finite as a double but
    // beyond a float, so it is refused here.
    if (const double* number = json.If<double>();
        number && !(std::isfinite(*number) && std::abs(*number) <= std::numeric_limits<float>::max()))
        throw DataError(fmt::format("{}: {} is not a finite number", key, *number));
    if (const Json::Array* items = json.If<Json::Array>())
        for (const Json& item : *items)
            RequireFinite(item, key);
    if (const Json::Object* members = json.If<Json::Object>())
        for (const auto& [name, member] : *members)
            RequireFinite(member, key);
}

float IRemoteConfig::GetFloat(std::string_view key) const {
    std::optional<double> value;
    // The check runs inside the callback so that its error stays within `ReadFirst`. With a
    // fetched "-3" and a default of "5", the -3 throws and is logged, then the 5 is read and
    // returned.
    ReadFirst(key, [&](std::string_view text) {
        const std::optional<double> read = Parse<double>(text, key);
        if (read)
            RequireAmount(*read, key);
        return (value = read).has_value();
    });
    // Zero is returned only when every text was empty, null or refused.
    return static_cast<float>(value.value_or(0));
}

std::vector<float> IRemoteConfig::GetAmounts(std::string_view key) const {
    std::optional<std::vector<float>> amounts;
    ReadFirst(key, [&](std::string_view text) {
        std::optional<std::vector<float>> read = Parse<std::vector<float>>(text, key);
        if (read)
            RequireAmounts(*read, key);
        return (amounts = std::move(read)).has_value();
    });
    return std::move(amounts).value_or(std::vector<float>());
}

RemoteConfigDefaultParameters RemoteConfigDefaultParameters::Load(const std::string& overridesFile) {
    RemoteConfigDefaultParameters defaults;
    // This read stands outside the try block: without the built-in defaults there is nothing to
    // fall back on, so a failure goes to the caller. Unreadable overrides are only logged.
    defaults.builtIn = ParseRemoteValues(Runtime::Get<Resources>().ReadText(DefaultsPath, ".json"), DefaultsPath,
                                         SIZE_MAX, &defaults.repeatedKey);
    try {
        if (!overridesFile.empty())
            defaults.overrides = ReadRemoteValues(overridesFile, SIZE_MAX, &defaults.repeatedKey);
    } catch (const std::runtime_error& error) {
        Log::Warning("[REMOTE CONFIG] Failed to read the given defaults. Using the built-in ones. {}", error.what());
    }
    return defaults;
}

Task RemoteConfigManager::FetchRemoteConfig() {
    // Set before the fetch and whatever its outcome, so that values the store already holds are
    // used even when offline.
    _readsStore = true;
    if (const std::string& key = _configDefaultParameters.repeatedKey; !key.empty())
        WarnOfFailedFetch(fmt::format("The key \"{}\" has two defaults.", key));
    else if (!_store.IsInternetReachable())
        Log::Warning("[REMOTE CONFIG] Warning: Unable to fetch remote config due to network is unavailable.");
    else if (const auto error = co_await _store.FetchAndActivate(StoreSettings))
        WarnOfFailedFetch(*error);
    SetInitialized();
}

void RemoteConfigManager::UseDefaults() {
    Log::Warning("[REMOTE CONFIG] Using default remote config parameters.");
    SetInitialized();
}

void RemoteConfigManager::SetInitialized() {
    // The flag is raised before the signal fires, so listeners already see `Initialized()` as
    // true. A second call returns here and fires nothing.
    if (std::exchange(_initialized, true))
        return;
    Log::Info("[REMOTE CONFIG] Initialized");
    _signalBus.Fire(RemoteConfigReadySignal{this});
}

std::string RemoteConfigManager::GetJSON(std::string_view key) const {
    return TextsOf(key).front();
}

void RemoteConfigManager::ReadFirst(std::string_view key, const std::function<bool(std::string_view)>& read) const {
    for (const std::string& text : TextsOf(key)) {
        try {
            // A false return means the text was empty or null and the reader wants a default, so
            // the loop moves on without logging.
            if (read(text))
                return;
        } catch (const DataError& error) {
            // Insertion succeeds only for a message not seen before, so a bad value that is read
            // constantly is logged once.
            if (_reportedErrors.insert(error.what()).second)
                Log::Warning("[REMOTE CONFIG] Cannot read \"{}\". Using its default. {}", key, error.what());
        }
    }
}

std::vector<std::string> RemoteConfigManager::TextsOf(std::string_view key) const {
    std::vector<std::string> texts;
    if (auto fetched = _readsStore ? _store.GetValue(key) : std::nullopt)
        texts.push_back(std::move(*fetched));
    // The order sets the rank: an override comes before the built-in value for the same key, which
    // stays in the list as a last resort.
    for (const RemoteValues* defaults : {&_configDefaultParameters.overrides, &_configDefaultParameters.builtIn})
        if (const auto found = defaults->find(key); found != defaults->end())
            texts.push_back(found->second);
    // Throwing here is what lets `GetJSON` take the front of the list unchecked.
    if (texts.empty())
        throw std::out_of_range(fmt::format("The remote key \"{}\" has no default", key));
    return texts;
}

void RemoteConfigInstaller::Install(Container& container) {
    container.Bind<LocalRemoteStore>().As<IRemoteStore>();
    // The defaults are loaded through a method because the path of the overrides file comes from
    // the launch options.
    container.BindMethod([](Container& project) {
        return RemoteConfigDefaultParameters::Load(project.Resolve<LaunchOptions>().configDefaults);
    });
    container.Bind<RemoteConfigManager>().As<IRemoteConfig>().Eager();
    container.DeclareSignals<RemoteConfigReadySignal>();
}

} // namespace Velkor
