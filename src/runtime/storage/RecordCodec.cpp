#include "runtime/storage/RecordCodec.h"

#include <fmt/format.h>

namespace runtime {

void RecordReading::note(std::string_view problem)
{
    if (problems_) {
        problems_->push_back(path_.empty() ? std::string(problem) : fmt::format("{}: {}", path_, problem));
    }
}

RecordReading::Step::Step(RecordReading& reading, std::string_view step)
    : reading_(reading), length_(reading.path_.size())
{
    // A field step starts with "."; at the top of the record the dot would only be noise.
    reading_.path_ += (reading_.path_.empty() && step.starts_with('.')) ? step.substr(1) : step;
}

RecordReading::Step::~Step()
{
    reading_.path_.resize(length_);
}

}  // namespace runtime
