#pragma once
/// The tweens alive on each target, across every group of a scheduler: what overwriting looks through, since
/// two tweens moving one property fight whichever module made them.

#include <unordered_map>
#include <vector>

namespace runtime {

class Tween;

class TweenIndex {
public:
    /// Oldest first.
    const std::vector<Tween*>& on(const void* target) const;
    void add(const void* target, Tween& tween);
    void remove(const void* target, const Tween& tween);

private:
    std::unordered_map<const void*, std::vector<Tween*>> tweens_;
};

}  // namespace runtime
