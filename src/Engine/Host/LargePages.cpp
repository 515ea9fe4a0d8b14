#include "Engine/Host/LargePages.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace Velkor {

std::optional<std::string> TunablesWithLargeHeapPages(std::string_view tunables) {
    constexpr std::string_view Name = "glibc.malloc.hugetlb", Setting = "glibc.malloc.hugetlb=1";
    for (const std::string_view part : Split(tunables, ":"))
        if (part.starts_with(Name) && part.substr(Name.size()).starts_with('='))
            return std::nullopt;
    return tunables.empty() ? std::string(Setting) : fmt::format("{}:{}", tunables, Setting);
}

namespace {

/// The C library's settings as they were given to the start before the start over.
constexpr const char* GivenTunables = "VELKOR_GIVEN_TUNABLES";

void SetTunables(const std::string& tunables) {
    if (tunables.empty())
        unsetenv("GLIBC_TUNABLES");
    else
        setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
}

} // namespace

bool PutBackGivenTunables() {
    const char* given = std::getenv(GivenTunables);
    if (!given)
        return false;
    SetTunables(given);
    unsetenv(GivenTunables);
    return true;
}

void RestartWithLargeHeapPages(char** argv) {
#if defined(__GLIBC__) && !defined(VELKOR_SANITIZED)
    if (PutBackGivenTunables())
        return;
    const char* givenTunables = std::getenv("GLIBC_TUNABLES");
    const std::string given = givenTunables ? givenTunables : "";
    const std::optional<std::string> tunables = TunablesWithLargeHeapPages(given);
    if (!tunables)
        return;
    if (setenv(GivenTunables, given.c_str(), 1) == 0 && setenv("GLIBC_TUNABLES", tunables->c_str(), 1) == 0) {
        // By its own name, which is what the system shows for it.
        std::array<char, 4096> path{};
        if (readlink("/proc/self/exe", path.data(), path.size() - 1) > 0)
            execv(path.data(), argv);
    }
    // Where the program cannot be found again, it goes on with small pages.
    Log::Warning("Could not start over with large pages for the heap: {}", std::strerror(errno));
    PutBackGivenTunables();
#else
    // The sanitizers' heap is their own.
    static_cast<void>(argv);
#endif
}

} // namespace Velkor
