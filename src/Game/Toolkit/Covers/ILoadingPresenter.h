#pragma once

namespace Velkor {

/// The cover over a change of scene.
class ILoadingPresenter {
public:
    virtual ~ILoadingPresenter() = default;
    /// Blocks touches at once, and hides the screen within a third of a second.
    virtual void Show() = 0;
    /// It does this itself once the next scene has loaded.
    virtual void Hide() = 0;
};

} // namespace Velkor
