#include "Engine/Data/Files.h"

#include "Engine/Core/Strings.h"

namespace Velkor {

std::string Files::PathOf(std::string_view name) const {
    if (_folder.empty())
        throw FileError("There is no data folder");
    std::string path = _folder;
    for (const std::string_view part : Split(name, "/\\")) {
        if (part == "..")
            throw FileError(fmt::format("{} leads out of the data folder", name));
        path.append(path.ends_with('/') ? "" : "/").append(part);
    }
    return path;
}

void Files::Replace(std::string_view name, std::string_view bytes) {
    // One that a failure leaves behind is overwritten by the next attempt.
    const std::string path = PathOf(name), draft = path + ".tmp";
    _disk->Write(draft, bytes);
    _disk->Rename(draft, path);
}

bool Files::TryLockFolder() {
    if (!_lock || _lock->IsHeldElsewhere()) {
        _disk->CreateFolder(PathOf(""));
        _lock.emplace(_folder);
    }
    return !_lock->IsHeldElsewhere();
}

} // namespace Velkor
