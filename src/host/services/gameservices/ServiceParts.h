#pragma once
/// What a host service that puts something on the stage is made with: the package its pictures come from, the
/// fonts of its texts, the host's timing, its log and the host's hooks. All of it outlives the service.

#include <memory>

#include "host/core/Delays.h"
#include "host/services/ServiceLog.h"
#include "host/services/gameservices/ServiceHooks.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/PackagedFiles.h"
#include "runtime/text/FontLibrary.h"

namespace host {

struct ServiceParts {
    const runtime::PackagedFiles& package;
    std::shared_ptr<const runtime::FontLibrary> fonts;
    runtime::Stage& stage;
    Delays& delays;
    ServiceLog log;
    ServiceHooks hooks;

    void addOnTop(const runtime::Ref<runtime::DisplayObject>& object) const
    {
        if (hooks.addOnTop) {
            hooks.addOnTop(object);
        } else {
            stage.addChild(object);
        }
    }
};

}  // namespace host
