#pragma once
/// A solid rectangle of content at the local origin, for tests of placement, bounds and hits.

#include "runtime/display/Container.h"

namespace runtime::testing {

class Box : public Container {
public:
    explicit Box(Size size = {10, 10}, bool takesInput = false) : size_(size), takesInput_(takesInput) {}

    void resize(Size size)
    {
        size_ = size;
        invalidate();
    }

protected:
    Rect contentBounds() const override { return {0, 0, size_.width, size_.height}; }
    bool interactive() const override { return takesInput_; }

private:
    Size size_;
    bool takesInput_;
};

}  // namespace runtime::testing
