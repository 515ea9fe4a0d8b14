/*
 * Declares an implementation of `IUrlOpener` whose log and launch options are injected as it is
 * constructed.
 */
#pragma once

#include "Engine/Inject/Inject.h"
#include "Platform/UrlOpener.h"

namespace Velkor {

class LocalServiceLog;
struct LaunchOptions;

class LocalUrlOpener : public IUrlOpener {
public:
    void OpenUrl(const std::string& url) override;

private:
    LocalServiceLog& _log = Inject();
    const LaunchOptions& _launchOptions = Inject();
};

} // namespace Velkor
