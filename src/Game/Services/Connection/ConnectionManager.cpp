/*
 * Pings in a loop for as long as ads are on, and freezes or releases the game when the outcome
 * changes. `Initialize` starts `Monitor`, which runs the checks and releases the game once they
 * end.
 */
#include "Game/Services/Connection/ConnectionManager.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Platform/Ping.h"

namespace Velkor {

namespace {

constexpr float SecondsBetweenAttempts = 1;

} // namespace

Task ConnectionManager::Monitor() {
    co_await CheckWhileAdsAreOn();
    // However the checks ended, there will be none to release the player later.
    OnPingSuccess();
}

Task ConnectionManager::CheckWhileAdsAreOn() {
    try {
        // Read only between rounds: if ads go off while the player is offline, the game stays
        // frozen until the current wait is over.
        while (!_removeAds.IsActive()) {
            if (co_await Check())
                OnPingSuccess();
            else
                OnPingFailed();

            const bool isConnected = _status == ConnectionStatus::Connected;
            co_await RealDelay(isConnected ? _settings.pingInterval : _settings.pingIntervalWhenOffline);
        }
    } catch (const std::exception& error) {
        Log::Error("[ConnectionManager] unexpected error: {}", error.what());
    }
}

TaskOf<bool> ConnectionManager::Check() {
    // The first success ends the round. Every failure, the last one included, is followed by a
    // one-second wait: with `maxPingAttempts` at 3, a failed round takes 3 seconds on top of the
    // pings.
    for (int attempt = 1; attempt <= _settings.maxPingAttempts; ++attempt) {
        const HttpResponse response =
            co_await _ping.Ping(_settings.pingTargetURL, static_cast<float>(_settings.pingTimeoutSeconds));
        if (response.IsSuccess())
            co_return true;

        Log::Warning("Ping #{} failed: {}", attempt, response.error);
        co_await RealDelay(SecondsBetweenAttempts);
    }
    co_return false;
}

void ConnectionManager::OnPingSuccess() {
    // The status starts as Connected, so a first successful ping fires nothing.
    if (_status == ConnectionStatus::Connected)
        return;

    Time::SetScale(1);
    _signalBus.Fire(ReconnectedSignal{});
    _popup->Hide();
    // Set last: handlers of `ReconnectedSignal` still read Disconnected from `Status()`, while
    // those of `OnConnectionStatusChange` read the new value.
    SetStatus(ConnectionStatus::Connected);
}

void ConnectionManager::OnPingFailed() {
    if (_status == ConnectionStatus::Disconnected)
        return;

    Time::SetScale(0);
    _signalBus.Fire(ConnectionLostSignal{});
    _popup->Show();
    SetStatus(ConnectionStatus::Disconnected);
}

void ConnectionManager::SetStatus(ConnectionStatus status) {
    _status = status;
    OnConnectionStatusChange.Raise(status);
}

} // namespace Velkor
