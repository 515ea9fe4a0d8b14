#pragma once

#include "Engine/Data/Files.h"

namespace Velkor {

/// A disk that takes no time, and fails when told to. A failing write leaves half of its bytes behind.
class MemoryDisk : public FileSystem {
public:
    static constexpr std::string_view Folder = "/saves";

    /// By their names in the folder.
    std::map<std::string, std::string> files;
    int operations = 0;
    int syncs = 0;

    /// Counts operations from 1 again, and fails that one, or that one and all after it. 0 fails none.
    void FailAt(int operation, bool forGood = false) {
        operations = 0;
        _firstFailure = operation;
        _lastFailure = forGood && operation > 0 ? std::numeric_limits<int>::max() : operation;
    }

    bool Holds(const std::string& bytes) const {
        return std::ranges::any_of(files, [&](const auto& file) { return file.second == bytes; });
    }

    std::optional<std::string> Read(const std::string& path) override {
        return Exists(path) ? std::optional(files[NameOf(path)]) : std::nullopt;
    }
    void Write(const std::string& path, std::string_view bytes) override {
        ++syncs;
        files[NameOf(path)].clear();
        Append(path, bytes);
    }
    void Append(const std::string& path, std::string_view bytes) override {
        files[NameOf(path)] += bytes.substr(0, bytes.size() / 2);
        Count();
        files[NameOf(path)] += bytes.substr(bytes.size() / 2);
    }
    void Rename(const std::string& from, const std::string& to) override {
        if (!Exists(from))
            throw FileError("no such file");
        files[NameOf(to)] = files.extract(NameOf(from)).mapped();
    }
    void Remove(const std::string& path) override {
        Count();
        files.erase(NameOf(path));
    }
    bool Exists(const std::string& path) override {
        Count();
        return files.contains(NameOf(path));
    }

private:
    static std::string NameOf(const std::string& path) { return path.substr(Folder.size() + 1); }

    void Count() {
        if (++operations >= _firstFailure && operations <= _lastFailure)
            throw FileError("the disk failed");
    }

    int _firstFailure = 0;
    int _lastFailure = 0;
};

} // namespace Velkor
