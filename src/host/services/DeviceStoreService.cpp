#include "host/services/DeviceStoreService.h"

namespace host {

namespace {

std::string textOf(const nlohmann::json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

DeviceStoreService::DeviceStoreService(runtime::Ref<DeviceSharedObject> store) : store_(std::move(store)) {}

DeviceStoreService::~DeviceStoreService()
{
    store_->offAll(this);
}

void DeviceStoreService::created()
{
    for (const auto word : {DeviceStoreEvents::SYNCED, DeviceStoreEvents::OFFLINE}) {
        store_->listen(word, this, [this, word] { post(word); });
    }
}

void DeviceStoreService::commit()
{
    auto& values = store_->data();
    for (const auto& [key, text] : texts_) {
        const auto filled = filled_.find(key);
        // Values the host only read keep their own kind; what it changed becomes the text it wrote.
        if (filled == filled_.end() || filled->second != text) {
            values.set(key, text);
        }
    }
}

std::map<std::string, std::string>& DeviceStoreService::data()
{
    commit();
    texts_.clear();
    const auto& values = store_->data();
    for (const auto& key : values.keys()) {
        texts_[key] = textOf(*values.find(key));
    }
    filled_ = texts_;
    return texts_;
}

void DeviceStoreService::flush()
{
    commit();
    filled_ = texts_;
    // A local write that fails leaves the store marked changed, so the next flush writes it again.
    (void)store_->flush();
}

}  // namespace host
