/*
 * Indexes the content folder, reads text from it and caches what is made from that text. The
 * constructor walks the folder once into a sorted map of relative file names, which later lookups
 * consult instead of the disk; only `ReadText` opens files. `AddFile` writes into the same map, so
 * added text takes the place of a file. The list of asset kinds is separate and shared by the
 * whole program.
 */
#include "Engine/Data/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velkor {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, or under share/ once installed.
std::string FindContentFolder() {
    std::error_code error;
    // The link by which Linux names the running program. With an error code, failure gives an
    // empty path instead of throwing.
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    return fs::is_directory(programs / "content", error) ? programs / "content" : programs / "../share/velkor/content";
}

std::vector<AssetKind>& AssetKinds() {
    // Local to the function, so that it exists as soon as a static initializer in another source
    // file registers a kind.
    static std::vector<AssetKind> kinds;
    return kinds;
}

} // namespace

Resources::Resources() : _folder(Runtime::Current().options.contentFolder) {
    if (_folder.empty())
        _folder = FindContentFolder();
    std::error_code error;
    // A folder that cannot be opened gives an empty index, not an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder, error))
        if (entry.is_regular_file(error))
            _files.emplace(entry.path().lexically_relative(_folder).generic_string(), std::nullopt);
}

bool Resources::Contains(std::string_view path, std::string_view extension) const {
    // The dot ends the name: "Levels/Level_1." matches "Levels/Level_1.json" but not
    // "Levels/Level_10.json". Names that begin with `file` sort directly from `lower_bound` on, so
    // looking at one entry is enough.
    const std::string file = fmt::format("{}{}", path, extension.empty() ? "." : extension);
    const auto next = _files.lower_bound(file);
    return next != _files.end() && (extension.empty() ? next->first.starts_with(file) : next->first == file);
}

std::string Resources::ReadText(std::string_view path, std::string_view extension) const {
    const auto found = _files.find(fmt::format("{}{}", path, extension));
    if (found == _files.end())
        throw DataError(fmt::format("There is no resource \"{}{}\"", path, extension));
    // Tests whether text was added, not whether it has content, so an added empty text counts.
    if (found->second)
        return *found->second;
    const std::ifstream file(fs::path(_folder) / found->first, std::ios::binary);
    if (!file)
        throw DataError(fmt::format("{}: cannot be read", found->first));
    return (std::ostringstream() << file.rdbuf()).str();
}

std::vector<std::string> Resources::List(std::string_view prefix, std::string_view extension) const {
    std::vector<std::string> paths;
    // Names with a common prefix are neighbours in the sorted map, so the first that differs ends
    // the walk.
    for (auto at = _files.lower_bound(prefix); at != _files.end() && at->first.starts_with(prefix); ++at)
        if (at->first.ends_with(extension))
            paths.push_back(at->first.substr(0, at->first.size() - extension.size()));
    return paths;
}

std::vector<std::string> Resources::AllFiles() const {
    return List("", "");
}

void Resources::AddFile(std::string file, std::string text) {
    _files[std::move(file)] = std::move(text);
}

std::shared_ptr<const void> Resources::Cached(TypeId type, const std::string& key,
                                              const std::function<std::shared_ptr<const void>()>& make) {
    if (key.empty())
        throw DataError(fmt::format("An asset of type {} is used but was never set", type->name));
    const auto found = _cache.find({type, key});
    // `make` runs before anything is stored. If it throws, the cache is unchanged and the next
    // call tries again.
    return found != _cache.end() ? found->second : _cache.emplace(std::pair(type, key), make()).first->second;
}

std::string ReadResourcePath(const Json& json, Reader& reader) {
    std::string path;
    ReadValue(path, json, reader);
    // An empty path is a field left unset; it only fails once the asset is used, in `Cached`.
    if (!path.empty() && !Runtime::Get<Resources>().Contains(path))
        reader.Fail(fmt::format("there is no resource \"{}\"", path));
    return path;
}

bool AssetKind::Register(AssetKind kind) {
    AssetKinds().push_back(kind);
    return true;
}

const AssetKind* AssetKind::Of(std::string_view path) {
    const AssetKind* best = nullptr;
    for (const AssetKind& kind : AssetKinds())
        if (path.starts_with(kind.prefix) && (!best || kind.prefix.size() > best->prefix.size()))
            best = &kind;
    return best;
}

} // namespace Velkor
