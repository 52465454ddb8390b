// The device-bound store's first sync and its offline report: the defaults of setting `dso`, the stored message
// for the overlays, and the game host told that the store is ready.

#include "host/hub/AppController.h"
#include "host/hub/Host.h"
#include "host/hub/ZKGameWrapper.h"

namespace host {

void ZKGameWrapper::onDsoSynced()
{
    if (!fullyInitialized_) {
        // Before the overlays and the hub exist there is nothing to tell: wait for the end of start-up.
        heldSync_ = true;
        return;
    }
    if (!listeningForSync_) {
        return;
    }
    listeningForSync_ = false;
    host_.textDebug("DSO is ready.  Check for any default variables.");
    applyDsoDefaults();
    if (host_.appController) {
        host_.appController->gameWrapper().onDSOReady();
    }
}

void ZKGameWrapper::applyDsoDefaults()
{
    const auto defaults = host_.settings.getSetting("dso");
    if (!defaults || !host_.deviceStore) {
        return;
    }
    host_.textDebug("Found dso default values");
    auto& data = host_.deviceStore->data();
    for (const auto& entry : splitText(*defaults, ';')) {
        const auto [name, value] = nameAndValue(entry);
        const auto found = data.find(name);
        if (found == data.end()) {
            host_.textDebug("Variable:" + name +
                            " does not exist yet.  Setting default value of :" + value.value_or("null"));
            data[name] = value.value_or("");
        } else {
            host_.textDebug("Variable:" + name + " already exists. With a value of:" + found->second);
        }
    }
    host_.deviceStore->dump(host_.debug.writer());
    const std::string key = "air." + host_.settings.applicationId() + "_message";
    host_.textDebug("Checking for:" + key);
    if (const auto message = data.find(key); message != data.end()) {
        host_.textDebug("Message of:" + message->second);
        host_.overlays->checkOverlaysWithGameLocation(message->second);
        data[key] = "complete";
    }
    if (host_.settings.is("clr", "true")) {
        data[key] = "appgratis.xml";
    }
    host_.deviceStore->flush();
}

void ZKGameWrapper::onDsoOffline()
{
    if (!fullyInitialized_) {
        heldOffline_ = true;
        return;
    }
    host_.textDebug("DSO is offline.  Dumping values.");
    if (host_.deviceStore) {
        host_.deviceStore->dump(host_.debug.writer());
    }
    if (host_.appController) {
        host_.appController->gameWrapper().onDSOFailed();
    }
}

}  // namespace host
