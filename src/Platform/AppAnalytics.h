#pragma once

#include "Engine/Core/Task.h"

namespace Velkor {

/// One named value of an event: `{"level", 5}`.
struct AnalyticsParameter {
    AnalyticsParameter(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}
    AnalyticsParameter(std::string name, std::integral auto whole) : name(std::move(name)), value(int64_t{whole}) {}
    AnalyticsParameter(std::string name, double real) : name(std::move(name)), value(real) {}

    /// As "42", "12.5" or the text itself.
    std::string ValueText() const;

    std::string name;
    std::variant<std::string, int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Disabled, Missing, UpdateRequired };

/// The service for events with parameters, user properties and crash reports.
class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;

    /// Completes in a later frame. Nothing is sent unless the answer is `Available`.
    virtual TaskOf<DependencyStatus> CheckDependencies() = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;

    virtual void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace Velkor
