/*
 * Keeps the context that find returned, but hands it out only while it reports itself available,
 * otherwise null.
 */
#include "host/services/adhub/SamsungAdHubExtension.h"

namespace host {

void SamsungAdHubExtension::init()
{
    if (!context_) {
        context_ = extensions_.find(EXTENSION_ID);
    }
}

const runtime::ExtensionContext* SamsungAdHubExtension::extensionContext() const
{
    return context_ && context_->available() ? &*context_ : nullptr;
}

}  // namespace host
