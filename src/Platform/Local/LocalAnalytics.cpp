/*
 * Turns calls to the analytics, progression, attribution and social services into log lines, and
 * answers those that expect a reply. `CheckDependencies` answers through its task, and the
 * callbacks go through `AnswerNextFrame`, so a reply comes a frame later, when the caller's own
 * code has moved on. The answers are fixed, so none of them reports a failure.
 */
#include "Platform/Local/LocalAnalytics.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Waits.h"
#include "Platform/Local/LocalServiceLog.h"

namespace Velkor {
namespace {

// `answer` is taken by value, so the coroutine still holds its own copy when the calling method
// has returned and its temporary lambda is gone.
Task AnswerNextFrame(Owner&, std::function<void()> answer) {
    co_await NextFrame();
    answer();
}

} // namespace

TaskOf<DependencyStatus> LocalAppAnalytics::CheckDependencies() {
    _log.Write("analytics", "check dependencies");
    co_await NextFrame();
    co_return DependencyStatus::Available;
}

void LocalAppAnalytics::ReportUncaughtExceptionsAsFatal() {
    _log.Write("analytics", "uncaught exceptions are fatal");
}

void LocalAppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    _log.Write("analytics", "collection {}", enabled ? "on" : "off");
}

void LocalAppAnalytics::SetCrashCollectionEnabled(bool enabled) {
    _log.Write("analytics", "crash collection {}", enabled ? "on" : "off");
}

void LocalAppAnalytics::LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    // An event "level_up" with a parameter `level` whose text is "3" gives "event level_up
    // level=3". Values are not quoted, so one with spaces runs into the next name.
    std::string text(eventName);
    for (const AnalyticsParameter& parameter : parameters)
        text += fmt::format(" {}={}", parameter.name, parameter.ValueText());
    _log.Write("analytics", "event {}", text);
}

// The id names a person, and stays out of the log.
void LocalAppAnalytics::SetUserId(std::string_view) {
    _log.Write("analytics", "user id set");
}

void LocalAppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _log.Write("analytics", "property {}={}", name, value);
}

void LocalProgressionAnalytics::Start() {
    _log.Write("progression", "start");
}

void LocalProgressionAnalytics::SubscribeToAdImpressions() {
    _log.Write("progression", "subscribe to ad impressions");
}

void LocalProgressionAnalytics::SetCustomDimension(int number, const std::optional<std::string>& value) {
    // Number 2 gives "dimension 2=vip" for "vip" and "dimension 2 unset" for null. An empty string
    // still counts as set, and gives "dimension 2=".
    _log.Write("progression", "dimension {}{}", number, value ? "=" + *value : " unset");
}

void LocalProgressionAnalytics::SendDesignEvent(std::string_view id) {
    _log.Write("progression", "design {}", id);
}

void LocalProgressionAnalytics::SendProgressionEvent(ProgressionStatus status, std::string_view first,
                                                     std::string_view second) {
    // An empty `second` drops its space too, so the line does not end in a blank.
    _log.Write("progression", "{} {}{}{}", EnumName(status), first, second.empty() ? "" : " ", second);
}

void LocalProgressionAnalytics::SendBusinessEvent(const BusinessEvent& event) {
    _log.Write("progression", "business {} {} item={}/{} cart={}", event.amount, event.currency, event.itemType,
               event.itemId, event.cartType);
}

// The app token is a credential, and stays out of the log.
void LocalAttribution::Start(std::string_view, AttributionEnvironment environment,
                             Callback<AttributionInfo> onAttributionChanged) {
    _log.Write("attribution", "start {}", EnumName(environment));
    // The lambda copies the callback, which has to last until the next frame.
    AnswerNextFrame(*this, [onAttributionChanged] { onAttributionChanged({.network = "Organic"}); });
}

void LocalAttribution::TrackEvent(std::string_view token) {
    _log.Write("attribution", "event {}", token);
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    _log.Write("attribution", "ad revenue {} {} source={} network={} unit={} placement={}", revenue.revenue,
               revenue.currency, revenue.source, revenue.network, revenue.unit, revenue.placement);
}

void LocalAttribution::RequestDeviceId(Callback<std::string> onAnswer) {
    _log.Write("attribution", "request device id");
    // The same id comes back on every machine, so it cannot tell installs apart.
    AnswerNextFrame(*this, [onAnswer] { onAnswer("local-device"); });
}

void LocalSocialSdk::Start(Callback<> onStarted) {
    _log.Write("social", "start");
    AnswerNextFrame(*this, onStarted);
}

void LocalSocialSdk::ActivateApp() {
    _log.Write("social", "activate app");
}

} // namespace Velkor
