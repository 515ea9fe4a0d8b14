#pragma once

#include <cstdlib>
#include <filesystem>

namespace Velkor {

/// An empty folder, removed with all that is in it when this ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("Cannot make " + _path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "velkor-XXXXXX";
};

} // namespace Velkor
