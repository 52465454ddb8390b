#pragma once
/// The preview of a memory round: the pictures of the chosen items, shown for ten ticks of the level's clock with
/// the seconds left, then gone. The items can be found all the while. It posts nothing.

#include <string>
#include <vector>

#include "games/core/BaseScene.h"
#include "games/play/RoundTable.h"
#include "runtime/display/Picture.h"

namespace games {

class Text;

class MemoScreen : public BaseScene {
public:
    static constexpr int SHOWN_TICKS = 10;

    /// Starts the level's clock and counts from when it is made. Made with `runtime::make`.
    MemoScreen(Game& game, const MemoryStyle& style);
    ~MemoScreen() override;

    /// Shows `picture` at place `place`, its top-left corner at the place, named after the item it stands for.
    void addItem(const runtime::Ref<runtime::Picture>& picture, int place, const std::string& name);
    int ticksCounted() const { return counted_; }
    bool open() const { return !closed_; }
    void destroy() override;

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;

private:
    void onTick();
    void showCount();

    const MemoryStyle& style_;
    std::vector<runtime::Ref<runtime::Container>> places_;
    runtime::Ref<Text> count_;
    int counted_ = 0;
    bool closed_ = false;
};

}  // namespace games
