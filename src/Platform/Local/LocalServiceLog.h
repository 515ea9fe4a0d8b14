#pragma once

#include "Engine/Core/Standard.h"

#include <mutex>

namespace Velkor {

class Files;

/// Where the stand-ins note each call that a real service would have got: a line each, in the data folder.
class LocalServiceLog {
public:
    static constexpr std::string_view FileName = "LocalServices.log";
    /// A full log takes the place of this one.
    static constexpr std::string_view OlderFileName = "LocalServices.old.log";
    static constexpr size_t MaxBytes = 256 * 1024;

    /// `Write("review", "rated {}", stars)` gives "1750852800 review: rated 5".
    template <class... Args>
    void Write(std::string_view service, fmt::format_string<Args...> format, Args&&... args) {
        Append(service, fmt::vformat(format, fmt::make_format_args(args...)));
    }

private:
    /// The file's side, which the save folder's thread keeps when files are written in the background.
    class Appender {
    public:
        void Append(Files& files, std::string_view line);
        /// Why the first line that could not be written was not, once.
        std::optional<std::string> TakeFailure();

    private:
        /// Unknown until the first line.
        std::optional<size_t> _size;
        std::mutex _mutex;
        std::optional<std::string> _failure;
        bool _hasFailed = false;
    };

    void Append(std::string_view service, std::string text);

    std::shared_ptr<Appender> _appender = std::make_shared<Appender>();
};

} // namespace Velkor
