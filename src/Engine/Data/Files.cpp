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

void Files::Later(std::function<void()> work) {
    if (!_inBackground) {
        work();
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        _work.push_back(std::move(work));
        if (!_worker.joinable())
            _worker = std::thread([this] { Work(); });
    }
    // Told once the lock is free, so that the writer does not wake only to wait for it.
    _changed.notify_all();
}

bool Files::IsBusy() {
    const std::scoped_lock lock(_mutex);
    return !_work.empty();
}

void Files::Settle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _work.empty(); });
}

Files::~Files() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _work.empty(); });
        _isStopping = true;
        _changed.notify_all();
    }
    if (_worker.joinable())
        _worker.join();
}

void Files::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] { return _isStopping || !_work.empty(); });
        if (_work.empty())
            return;
        // The game thread may hand over more meanwhile; the deque keeps this one where it is.
        std::function<void()>& work = _work.front();
        lock.unlock();
        work();
        lock.lock();
        _work.pop_front();
        _changed.notify_all();
    }
}

bool Files::TryLockFolder() {
    if (!_lock || _lock->IsHeldElsewhere()) {
        _disk->CreateFolder(PathOf(""));
        _lock.emplace(_folder);
    }
    return !_lock->IsHeldElsewhere();
}

} // namespace Velkor
