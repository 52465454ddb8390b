/*
 * Registers a gtest environment during static initialisation; gtest runs its SetUp before the
 * first test and its TearDown after the last. All compositors made here share its one context. A
 * failed setup is printed but fails no test: the context stays null, makeGlCompositor returns
 * null, and callers can skip.
 */
#include "GlTestContext.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <iostream>

#include "runtime/render/GlCompositor.h"

// Present only in builds with the leak sanitizer.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace runtime {
namespace {

class GlEnvironment final : public testing::Environment {
public:
    void SetUp() override
    {
        // SDL picks its driver while initialising video, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::cerr << "no video: " << SDL_GetError() << "\n";
            return;
        }
        // These attributes take effect only for windows and contexts created after them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        constexpr int kWindowSide = 16;
        window_ = SDL_CreateWindow("tests", 0, 0, kWindowSide, kWindowSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context_ = window_ != nullptr ? SDL_GL_CreateContext(window_) : nullptr;
        if (context_ == nullptr) {
            std::cerr << "no GL ES 2 context: " << SDL_GetError() << "\n";
        }
    }

    void TearDown() override
    {
        // Mesa keeps allocations until the process ends; checking for leaks while GL is still up tells ours
        // apart from those.
        if (__lsan_do_leak_check != nullptr) {
            // This replaces the sanitizer's check at process end, which then does not run.
            __lsan_do_leak_check();
        }
        // Torn down in reverse order of creation; the null checks cover a setup that stopped
        // halfway.
        if (context_ != nullptr) {
            SDL_GL_DeleteContext(context_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool ready() const { return context_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// gtest owns the environments it is given.
GlEnvironment* const environment =
    static_cast<GlEnvironment*>(testing::AddGlobalTestEnvironment(std::make_unique<GlEnvironment>().release()));

}  // namespace

std::unique_ptr<Compositor> makeGlCompositor()
{
    if (!environment->ready()) {
        return nullptr;
    }
    return std::make_unique<GlCompositor>();
}

}  // namespace runtime
