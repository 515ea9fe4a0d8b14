#pragma once

#include "Engine/Inject/Service.h"
#include "Engine/Scene/Blueprint.h"

namespace Velkor {

/// Reads one template ahead of its use, and holds it until it is released.
class TemplateAssetLoader : public Service {
public:
    /// Ends on a later frame, so that whatever covers the wait is drawn first. A wrong template cuts it short.
    TaskOf<Template> LoadAssetAsync(Template reference);
    /// Throws for a wrong template.
    Template LoadAssetImmediate(Template reference);
    void Release();

private:
    Template _templateHandle;
};

} // namespace Velkor
