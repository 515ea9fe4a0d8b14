#pragma once

#include "Game/Core/Database/DatabaseInstaller.h"
#include "Game/Core/Database/DatabaseManager.h"
#include "Game/Core/Database/EncryptionHelper.h"
#include "Game/Core/Signals/AppSignalsInstaller.h"
#include "Support/EngineTest.h"
#include "Support/MemoryDisk.h"

namespace Velkor {

/// The save system alone, on a `MemoryDisk`.
class SaveTest : public EngineTest {
protected:
    /// The game writes in the background; tests that look at the disk between frames want it done at once.
    explicit SaveTest(bool filesInBackground = false)
        : EngineTest({.dataFolder = std::string(MemoryDisk::Folder),
                      .startTime = StartTime,
                      .utcOffset = 0,
                      .echoLogFrom = {},
                      .filesInBackground = filesInBackground}) {
        Runtime::Get<Files>().SetFileSystem(disk);
    }

    /// Forgets all that is in memory, as a new run of the game does.
    void Start() {
        services.emplace();
        AppSignalsInstaller::Install(*services);
        DatabaseInstaller::Install(*services);
        BindMore(*services);
        services->Initialize();
    }
    virtual void BindMore(Container&) {}

    template <class T>
    T& Get() {
        return services->Resolve<T>();
    }

    std::string Encrypt(std::string_view json) const { return EncryptionHelper::EncryptString(json, key); }
    std::string JsonOf(const std::string& file) { return EncryptionHelper::DecryptString(disk->files.at(file), key); }

    const std::string key = Asset<DatabaseSettings>("Settings/Database")->encryptionKey;
    std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>();
    std::optional<Container> services;
};

} // namespace Velkor
