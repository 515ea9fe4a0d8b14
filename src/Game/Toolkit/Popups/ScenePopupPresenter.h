#pragma once

#include "Game/Toolkit/Popups/IPopupPresenter.h"

namespace Velkor {

/// Its popups sit under one parent, and are injected from the container that it is bound in.
class ScenePopupPresenter : public Service, public IPopupPresenter {
    PopupView& CreatePopup(const Template& source) override { return _popupFactory.Create(source, _popupParent); }

    Ref<SceneObject> _popupParent = Inject();
    PopupView::Factory& _popupFactory = Inject();
};

} // namespace Velkor
