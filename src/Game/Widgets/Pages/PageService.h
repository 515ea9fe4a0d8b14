#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// Makes whole-screen pages that lie over the scene's own screens.
class IPagePresenter {
public:
    virtual ~IPagePresenter() = default;

    /// A new copy at each call, which the caller shows and keeps. Throws when the template has no `T`.
    template <class T>
    T& ShowPage(const std::string& resourcePath) {
        SceneObject& page = CreatePage(Template(resourcePath));
        if (T* view = page.GetComponent<T>())
            return *view;
        page.Destroy();
        throw std::invalid_argument(fmt::format("There is no {} at {}", TypeOf<T>->name, resourcePath));
    }

private:
    virtual SceneObject& CreatePage(const Template& source) = 0;
};

/// Bind it `.With` the object that the pages go under.
class PageService : public Service, public IPagePresenter {
    SceneObject& CreatePage(const Template& source) override {
        return Instantiate(source, {.parent = _extraPagesRoot, .container = &_container});
    }

    Ref<SceneObject> _extraPagesRoot = Inject();
    Container& _container = Inject();
};

} // namespace Velkor
