#pragma once

#include "Engine/Core/Task.h"

namespace Velkor {
class Files;
}

/// Whole files in the data folder, for callers that go on after a failure: it is logged, never thrown.
namespace Velkor::FileManager {

/// False for no folder, and for the root of a disk.
bool IsUsableStoragePath(const std::string& path);
/// The data folder. Unlike the rest, these two throw a `FileError` when it is not usable.
Files& Storage();
std::string GetFullPath(std::string_view fileName);

/// Empty when the file is missing; nothing when it is there but cannot be read.
std::optional<std::string> TryLoadFromFile(std::string_view fileName);
/// Empty also when the file cannot be read.
std::string LoadFromFile(std::string_view fileName);

/// All or nothing, even if the process dies meanwhile.
bool WriteToFile(std::string_view fileName, std::string_view fileContents);
/// Runs file operations that change `fileName`. False when one of them failed.
bool Change(std::string_view fileName, const std::function<void(Files&)>& operations);

TaskOf<std::string> LoadFromFileAsync(Owner& asker, std::string_view fileName);
TaskOf<bool> WriteToFileAsync(Owner& asker, std::string_view fileName, std::string_view fileContents);

} // namespace Velkor::FileManager
