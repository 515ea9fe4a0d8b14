/*
 * Starts the social SDK and, when its callback arrives, reports the app as active.
 */
#pragma once

#include "Engine/Inject/Inject.h"
#include "Platform/Social.h"

namespace Velkor {

class SocialSdkManager : public Service {
public:
    bool Initialized() const { return _initialized; }

private:
    void Initialize() override { _sdk.Start({*this, &SocialSdkManager::HandleStarted}); }

    void HandleStarted() {
        Log::Info("[SOCIAL] The SDK is initialised");
        // Set before `ActivateApp`, so `Initialized()` is already true during that call.
        _initialized = true;
        _sdk.ActivateApp();
    }

    ISocialSdk& _sdk = Inject();
    bool _initialized = false;
};

} // namespace Velkor
