#include "host/services/ServiceLog.h"

namespace host {

ServiceLog::ServiceLog(Sink trace, Sink debug)
    : shared_(std::make_shared<Shared>(Shared{std::move(trace), std::move(debug), {}}))
{
}

void ServiceLog::trace(std::string_view line) const
{
    if (shared_->trace) {
        shared_->trace(shared_->mask.apply(line));
    }
}

void ServiceLog::debug(std::string_view line) const
{
    if (shared_->debug) {
        shared_->debug(shared_->mask.apply(line));
    }
}

}  // namespace host
