#include "Engine/Host/LargePages.h"
#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace Velkor {

void RestartWithLargeHeapPages(char** argv) {
#if defined(__GLIBC__) && !defined(VELKOR_SANITIZED)
    constexpr std::string_view Name = "glibc.malloc.hugetlb", Setting = "glibc.malloc.hugetlb=1";
    const char* given = std::getenv("GLIBC_TUNABLES");
    std::string tunables = given ? given : "";
    // Set by the start before this one, or by whoever started the program.
    if (tunables.find(Name) != std::string::npos)
        return;
    tunables += tunables.empty() ? Setting : fmt::format(":{}", Setting);
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0)
        return;
    // By its own name, which is what the system shows for it.
    std::array<char, 4096> path{};
    if (readlink("/proc/self/exe", path.data(), path.size() - 1) > 0)
        execv(path.data(), argv);
    // Where the program cannot be found again, it goes on with small pages.
    Log::Warning("Could not start over with large pages for the heap: {}", std::strerror(errno));
#else
    // The sanitizers' heap is their own.
    static_cast<void>(argv);
#endif
}

} // namespace Velkor
