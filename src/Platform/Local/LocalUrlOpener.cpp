/*
 * Checks an address, logs it, and passes it to the browser hook if the launch options have one. A
 * refused address gets a warning and no line in the service log.
 */
#include "Platform/Local/LocalUrlOpener.h"

#include "Engine/Core/Log.h"
#include "Platform/LaunchOptions.h"
#include "Platform/Local/LocalServiceLog.h"

#include <cctype>

namespace Velkor {
namespace {

bool IsWebAddress(std::string url) {
    for (char& letter : url)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return (url.starts_with("https://") || url.starts_with("http://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

} // namespace

void LocalUrlOpener::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url))
        return Log::Warning("Refused to open \"{}\": it is not a web address.", url);
    _log.Write("links", "open {}", url);
    if (_launchOptions.openBrowser)
        _launchOptions.openBrowser(url);
}

} // namespace Velkor
