#pragma once
/// Shows one house advert of a list at a time and steps through them, wrapping at both ends. Every advert's
/// picture starts loading when the rotator is made.

#include <vector>

#include "host/services/Advert.h"

namespace host {

class AdvertRotator : public runtime::Sprite {
public:
    AdvertRotator(const std::vector<AdvertEntry>& entries, AdvertPorts& ports);

    /// Below 0 shows the last, at or past the count the first.
    void showAdvert(int index);
    void nextAdvert() { showAdvert(index_ + 1); }
    void previousAdvert() { showAdvert(index_ - 1); }
    void dispose();

    int index() const { return index_; }
    const Advert* current() const { return current_.get(); }
    std::size_t count() const { return adverts_.size(); }

protected:
    void created() override;

private:
    std::vector<AdvertEntry> entries_;
    AdvertPorts& ports_;
    std::vector<runtime::Ref<Advert>> adverts_;
    runtime::Ref<Advert> current_;
    int index_ = 0;
};

}  // namespace host
