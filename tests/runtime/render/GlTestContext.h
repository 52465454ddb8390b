#pragma once
/// A GL ES 2 context for the tests, made once through SDL's offscreen video driver (Mesa's software driver on a
/// machine without a GPU) and kept until every test has run.

#include <memory>

#include "runtime/render/Compositor.h"

namespace runtime {

/// A GL compositor on the tests' context; null when this machine can make no GL ES 2 context at all.
std::unique_ptr<Compositor> makeGlCompositor();

}  // namespace runtime
