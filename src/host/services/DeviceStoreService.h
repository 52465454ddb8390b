#pragma once
/// The device-bound store as the host's start-up uses it: the host's contract over the store, whose values the
/// host reads and writes as texts. Its "dso_synced" and "dso_offline" are the store's, passed on as they come.

#include <map>
#include <string>

#include "host/core/IDeviceSharedObject.h"
#include "host/services/DeviceSharedObject.h"

namespace host {

class DeviceStoreService : public IDeviceSharedObject {
public:
    explicit DeviceStoreService(runtime::Ref<DeviceSharedObject> store);
    ~DeviceStoreService() override;

    /// The store's values as texts (a value that is no text, as its JSON), fresh from the store at each call;
    /// what the host wrote into the map since the last call goes into the store first.
    std::map<std::string, std::string>& data() override;
    /// Writes what the host changed into the store, then pushes and writes it locally.
    void flush() override;

    DeviceSharedObject& store() const { return *store_; }

protected:
    void created() override;

private:
    /// Takes into the store every text the host changed or added since the map was last filled.
    void commit();

    runtime::Ref<DeviceSharedObject> store_;
    std::map<std::string, std::string> texts_;
    /// The texts as the map was last filled, to tell the host's changes from the server's.
    std::map<std::string, std::string> filled_;
};

}  // namespace host
