#pragma once

#include "Engine/Inject/Inject.h"
#include "Platform/AppAnalytics.h"
#include "Platform/Attribution.h"
#include "Platform/ProgressionAnalytics.h"
#include "Platform/Social.h"

// Stand-ins for the services that only listen. Each call is a line in the local log, and nothing leaves the machine.
namespace Velkor {

class LocalServiceLog;

class LocalAppAnalytics : public Service, public IAppAnalytics {
public:
    TaskOf<DependencyStatus> CheckDependencies() override;
    void ReportUncaughtExceptionsAsFatal() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    LocalServiceLog& _log = Inject();
};

// No method here owes an answer, so unlike its neighbours it starts no task.
class LocalProgressionAnalytics : public IProgressionAnalytics {
public:
    void Start() override;
    void SubscribeToAdImpressions() override;
    void SetCustomDimension(int number, const std::optional<std::string>& value) override;
    void SendDesignEvent(std::string_view id) override;
    void SendProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second) override;
    void SendBusinessEvent(const BusinessEvent& event) override;

private:
    LocalServiceLog& _log = Inject();
};

/// To it, every install is organic.
class LocalAttribution : public Service, public IAttribution {
public:
    // The callback runs once for each `Start`, in a later frame, with "Organic" as the network.
    void Start(std::string_view appToken, AttributionEnvironment environment,
               Callback<AttributionInfo> onAttributionChanged) override;
    void TrackEvent(std::string_view token) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void RequestDeviceId(Callback<std::string> onAnswer) override;

private:
    LocalServiceLog& _log = Inject();
};

// `onStarted` comes a frame after `Start`, but `ActivateApp` logs its line whether or not it has
// come.
class LocalSocialSdk : public Service, public ISocialSdk {
public:
    void Start(Callback<> onStarted) override;
    void ActivateApp() override;

private:
    LocalServiceLog& _log = Inject();
};

} // namespace Velkor
