#include "Engine/Engine.h"
#include "Game/Core/Database/IDatabase.h"
#include "Game/Toolkit/Popups/IToastPresenter.h"

namespace Velkor {

/// Tells the player once, each time saving starts to fail, that progress is not being kept.
class SaveFailureNotice : public Component {
public:
    std::string message;
    float seconds = 4;
    FIELDS(message, seconds)

private:
    void HandleCreated() override {
        _database->SavingFails().Subscribe(*this, [this](bool fails) {
            if (fails)
                _toast->ShowMessage(message, seconds);
        });
    }

    Injected<IDatabase> _database{this};
    Injected<IToastPresenter> _toast{this};
};

REGISTER_COMPONENT(SaveFailureNotice)

} // namespace Velkor
