#pragma once
/// The opener of machines that have no browser (the headless one, tests): it opens nothing and remembers every
/// link it was given, opened or refused, in order.

#include <string>
#include <vector>

#include "runtime/net/LinkOpener.h"

namespace runtime {

class RecordingLinkOpener : public LinkOpener {
public:
    struct Entry {
        std::string url;
        bool opened = false;

        bool operator==(const Entry&) const = default;
    };

    bool open(const std::string& url) override;

    /// Links that passed the check, in order.
    std::vector<std::string> opened() const;
    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace runtime
