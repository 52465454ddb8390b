/*
 * Looks up the GLX call that copies a rectangle of the back buffer to the window, and makes that
 * call for parts of a frame. `find` gives nothing unless the window is on X11, the renderer is a
 * software one, a GLX context is current and the extension is listed. The window's context must
 * therefore be current before `find` runs, and again for each `show`, which copies from its back
 * buffer.
 */
#include "platform/desktop/SubBufferCopy.h"

#include <SDL2/SDL_opengles2.h>
#include <SDL2/SDL_syswm.h>

#include <array>
#include <string_view>

namespace platform::desktop {

namespace {

constexpr std::string_view EXTENSION = "GLX_MESA_copy_sub_buffer";

/// Mesa's software renderers name themselves so.
bool rendersInSoftware()
{
    // The string is null when no context is current, which counts as not rendering in software.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer == nullptr) {
        return false;
    }
    const std::string_view name = renderer;
    constexpr std::array<std::string_view, 3> software{"llvmpipe", "softpipe", "swrast"};
    for (const std::string_view kind : software) {
        // The renderer's string can carry more than the bare name, so a match anywhere in it is
        // enough.
        if (name.find(kind) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

/// Whether the extension list names `extension` as a whole word.
bool lists(std::string_view extensions, std::string_view extension)
{
    // A hit inside a longer name is passed over and the search goes on one character later: "AB"
    // in "ABC AB" fails at 0, where C follows, and succeeds at 4.
    for (std::size_t at = extensions.find(extension); at != std::string_view::npos;
         at = extensions.find(extension, at + 1)) {
        const bool startsWord = at == 0 || extensions[at - 1] == ' ';
        const std::size_t end = at + extension.size();
        if (startsWord && (end == extensions.size() || extensions[end] == ' ')) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<SubBufferCopy> SubBufferCopy::find(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !rendersInSoftware()) {
        return std::nullopt;
    }
    // A GLX context, not an EGL one, is current when GLX knows it.
    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(void* display, int screen);
    const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (current == nullptr || extensions == nullptr || copy == nullptr || current() == nullptr) {
        return std::nullopt;
    }
    Display* display = info.info.x11.display;
    const char* listed = extensions(display, DefaultScreen(display));
    // An address for the function does not prove support, because GLX may return one for a call
    // the display lacks; the extension list decides.
    if (listed == nullptr || !lists(listed, EXTENSION)) {
        return std::nullopt;
    }
    return SubBufferCopy(display, info.info.x11.window, copy);
}

// `height` is that of the whole frame, not of the area. In a frame 600 high, an area at y 100 and
// 50 high starts at 600 - 100 - 50 = 450 from the bottom.
void SubBufferCopy::show(const runtime::PixelRect& area, int height) const
{
    if (area.empty()) {
        return;
    }
    // GLX counts rows from the bottom of the window.
    copy_(display_, drawable_, area.x, height - area.y - area.height, area.width, area.height);
}

}  // namespace platform::desktop
