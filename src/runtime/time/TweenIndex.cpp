/*
 * Files plain pointers to tweens under their target's address, adding at the back to keep them
 * oldest first; a tween must be removed before it is freed.
 */
#include "runtime/time/TweenIndex.h"

#include <algorithm>

namespace runtime {

const std::vector<Tween*>& TweenIndex::on(const void* target) const
{
    static const std::vector<Tween*> none;
    const auto it = tweens_.find(target);
    return it == tweens_.end() ? none : it->second;
}

void TweenIndex::add(const void* target, Tween& tween)
{
    tweens_[target].push_back(&tween);
}

void TweenIndex::remove(const void* target, const Tween& tween)
{
    const auto it = tweens_.find(target);
    if (it == tweens_.end()) {
        return;
    }
    std::erase(it->second, &tween);
    if (it->second.empty()) {
        // An emptied list goes too, so no entry outlasts its tweens.
        tweens_.erase(it);
    }
}

}  // namespace runtime
