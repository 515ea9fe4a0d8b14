#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Data/Codecs.h"

namespace Velkor {

/// The index of the content folder, and what has been loaded from it. A resource's path is that of its file without
/// the extension ("Levels/Level_1"). Paths are only ever looked up, so no text can lead outside the folder.
class Resources : public System {
public:
    Resources();

    /// With any extension when none is given.
    bool Contains(std::string_view path, std::string_view extension = {}) const;
    /// Throws a `DataError` when there is no such file.
    std::string ReadText(std::string_view path, std::string_view extension) const;
    /// The paths that begin with `prefix`, sorted.
    std::vector<std::string> List(std::string_view prefix, std::string_view extension) const;
    /// Every file with its extension, sorted.
    std::vector<std::string> AllFiles() const;

    /// Adds a file that is not on disk, or hides one that is. It must come before the first load of that path.
    void AddFile(std::string file, std::string text);

    /// The one value of that type and key, made on first use.
    std::shared_ptr<const void> Cached(TypeId type, const std::string& key,
                                       const std::function<std::shared_ptr<const void>()>& make);
    /// Those who still hold the value keep it.
    void Forget(TypeId type, const std::string& key) { _cache.erase({type, key}); }

private:
    std::string _folder;
    /// The text is empty for a file on disk.
    std::map<std::string, std::optional<std::string>, std::less<>> _files;
    std::map<std::pair<TypeId, std::string>, std::shared_ptr<const void>> _cache;
};

/// A shared, read-only resource, loaded when first used; as a field it is authored as the path.
///
/// `T` is a record, read from the JSON file of that path, or has `static std::shared_ptr<T> Load(const std::string&)`.
/// A record's `assetName` member, if it has one, gets the last part of the path.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string path) : _path(std::move(path)) {}
    /// Wraps a value made at run time, such as a patched copy.
    explicit Asset(std::shared_ptr<const T> value, std::string path = {})
        : _path(std::move(path)), _value(std::move(value)) {}

    /// Empty when there is no such resource.
    static Asset Find(std::string path) {
        return Runtime::Get<Resources>().Contains(path) ? Asset(std::move(path)) : Asset();
    }

    const std::string& Path() const { return _path; }
    explicit operator bool() const { return _value || !_path.empty(); }

    /// Throws a `DataError` when the asset is empty, missing or malformed.
    const std::shared_ptr<const T>& Shared() const {
        if (!_value)
            _value = std::static_pointer_cast<const T>(
                Runtime::Get<Resources>().Cached(TypeOf<T>, _path, [this] { return Load(_path); }));
        return _value;
    }
    const T& operator*() const { return *Shared(); }
    const T* operator->() const { return Shared().get(); }

    bool operator==(const Asset& other) const {
        return _path == other._path && (!_path.empty() || _value == other._value);
    }

private:
    static std::shared_ptr<const void> Load(const std::string& path) {
        if constexpr (requires { T::Load(path); }) {
            return T::Load(path);
        } else {
            const std::string file = path + ".json";
            auto record = std::make_shared<T>();
            if constexpr (requires { record->assetName; })
                record->assetName = path.substr(path.rfind('/') + 1);
            ReadJson(*record, Json::Parse(Runtime::Get<Resources>().ReadText(path, ".json"), file), file,
                     Strictness::Strict);
            return record;
        }
    }

    std::string _path;
    mutable std::shared_ptr<const T> _value;
};

/// The path that the JSON gives; fails unless it is empty or names a resource.
std::string ReadResourcePath(const Json& json, Reader& reader);

template <class T>
struct FieldCodec<Asset<T>> {
    static void Read(Asset<T>& asset, const Json& json, Reader& reader) {
        asset = Asset<T>(ReadResourcePath(json, reader));
    }
    static Json Write(const Asset<T>& asset) { return asset.Path(); }
};

/// Says what the JSON files under a path prefix hold, so that the content check can load them.
struct AssetKind {
    std::string_view prefix;
    void (*load)(const std::string& path);

    static bool Register(AssetKind kind);
    /// The kind with the longest prefix that matches, or null.
    static const AssetKind* Of(std::string_view path);
};

#define VELKOR_JOIN_NOW(a, b) a##b
#define VELKOR_JOIN(a, b) VELKOR_JOIN_NOW(a, b)
#define VELKOR_AT_START [[maybe_unused]] static const bool VELKOR_JOIN(registered, __COUNTER__) =

/// In a source file: `REGISTER_ASSET(EnemyPreset, "Enemies/Presets/")`.
#define REGISTER_ASSET(Type, prefix)                                                                                   \
    VELKOR_AT_START ::Velkor::AssetKind::Register(                                                                     \
        {prefix, [](const std::string& path) { ::Velkor::Asset<Type>(path).Shared(); }});

} // namespace Velkor
