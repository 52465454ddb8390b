/*
 * Maps SDL events to runtime inputs and keeps the state this needs between events: which window
 * has the focus, whether the main one is minimised, and which number each finger holds.
 * `translate` appends inputs at once, except that focus and minimising just update the state;
 * `settle`, called after a batch, compares the outcome with what was last reported. Positions pass
 * through `geometry_`, which turns logical units into pixels and causes events of unknown windows
 * to be dropped.
 */
#include "platform/desktop/EventTranslator.h"

#include <string>

namespace platform::desktop {

namespace {

/// Appends one input. Built in place: a braced temporary of the variant trips g++ 12's uninitialised-use check.
void emit(std::vector<runtime::WindowInput>& out, std::uint32_t window, runtime::InputEvent event)
{
    auto& input = out.emplace_back();
    input.window = window;
    input.event = std::move(event);
}

}  // namespace

using runtime::Key;
using runtime::LifeCycle;
using runtime::PointerPhase;

EventTranslator::EventTranslator(std::uint32_t mainWindow, Geometry geometry)
    : mainWindow_(mainWindow), geometry_(std::move(geometry))
{
}

// Escape and the back key share one meaning. A key not listed becomes Other, but `translate` sends
// SDL's own code along with it, so it can still be told apart.
Key EventTranslator::keyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_F11:
        return Key::FullScreen;
    default:
        return Key::Other;
    }
}

void EventTranslator::translate(const SDL_Event& event, std::vector<runtime::WindowInput>& out)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointer(event.motion.windowID, PointerPhase::Move, event.motion.x, event.motion.y, 0, false, out);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as fingers; the mouse copies SDL makes of them would press twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const auto phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Press : PointerPhase::Release;
            pointer(event.button.windowID, phase, event.button.x, event.button.y, 0, false, out);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // SDL gives window 0 when it knows none for the event; the main window stands in, here and
        // for keys and text.
        const std::uint32_t window = event.tfinger.windowID ? event.tfinger.windowID : mainWindow_;
        const auto size = geometry_(window);
        if (!size) {
            break;
        }
        const auto phase = event.type == SDL_FINGERDOWN ? PointerPhase::Press
                           : event.type == SDL_FINGERUP ? PointerPhase::Release
                                                        : PointerPhase::Move;
        // Looked up before the release below frees the number, so press, moves and release of one
        // finger carry the same one.
        const int index = fingerIndex(event.tfinger.fingerId, phase == PointerPhase::Press);
        // SDL gives a finger's place as a fraction of the window. In a window 1024 units wide, 0.5
        // becomes unit 512, which `pointer` turns into pixel 1024 if the window has 2048 pixels
        // across.
        pointer(window, phase, event.tfinger.x * size->width, event.tfinger.y * size->height, index, true, out);
        if (phase == PointerPhase::Release) {
            fingers_.erase(event.tfinger.fingerId);
        }
        break;
    }
    case SDL_MOUSEWHEEL:
        wheel(event.wheel, out);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats of a held key are not filtered: each arrives as another press.
        const runtime::KeyInput key{keyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN,
                                    static_cast<int>(event.key.keysym.sym)};
        emit(out, event.key.windowID ? event.key.windowID : mainWindow_, key);
        break;
    }
    case SDL_TEXTINPUT:
        emit(out, event.text.windowID ? event.text.windowID : mainWindow_,
             runtime::TextInput{std::string(event.text.text)});
        break;
    case SDL_WINDOWEVENT:
        translateWindowEvent(event.window, out);
        break;
    case SDL_QUIT:
        emit(out, mainWindow_, runtime::LifeCycleInput{LifeCycle::Exit});
        break;
    default:
        break;
    }
}

// Focus and minimising change just the state here; `settle` decides whether they add up to a
// change worth reporting.
void EventTranslator::translateWindowEvent(const SDL_WindowEvent& event, std::vector<runtime::WindowInput>& out)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusKnown_ = true;
        focused_ = event.windowID;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focusKnown_ = true;
        // The loss may come after another window's gain. Clearing the focus regardless would then
        // forget the window that now has it.
        if (focused_ == event.windowID) {
            focused_.reset();
        }
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // Minimising a second window leaves the app in front as far as this flag goes.
        if (event.windowID == mainWindow_) {
            minimised_ = true;
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (event.windowID == mainWindow_) {
            minimised_ = false;
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (const auto size = geometry_(event.windowID)) {
            emit(out, event.windowID, *size);
        }
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // The event brings no position, so the zeros mean no place in the window.
        emit(out, event.windowID, runtime::PointerInput{PointerPhase::Leave, 0, 0, 0, false});
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (event.windowID == mainWindow_) {
            emit(out, event.windowID, runtime::LifeCycleInput{LifeCycle::Exit});
        } else {
            emit(out, event.windowID, runtime::WindowClosedInput{event.windowID});
        }
        break;
    default:
        break;
    }
}

void EventTranslator::settle(std::vector<runtime::WindowInput>& out)
{
    // Without a window manager the focus may never be given at all: until it is, the app counts as in front.
    const bool active = (!focusKnown_ || focused_.has_value()) && !minimised_;
    // `active_` starts out true, so the app counts as in front from the start and no activation is
    // sent for it; the first change reported is a deactivation.
    if (active == active_) {
        return;
    }
    active_ = active;
    emit(out, mainWindow_, runtime::LifeCycleInput{active ? LifeCycle::Activate : LifeCycle::Deactivate});
}

void EventTranslator::pointer(std::uint32_t window, PointerPhase phase, double x, double y, int index, bool touch,
                              std::vector<runtime::WindowInput>& out)
{
    const auto size = geometry_(window);
    if (!size) {
        return;
    }
    // SDL gives logical units; a high-density window has more pixels than that.
    const double across = size->width > 0 ? static_cast<double>(size->pixelWidth) / size->width : 1.0;
    // A window without height would divide by zero; the scale is 1 then, as for the width.
    const double down = size->height > 0 ? static_cast<double>(size->pixelHeight) / size->height : 1.0;
    emit(out, window, runtime::PointerInput{phase, x * across, y * down, index, touch});
}

void EventTranslator::wheel(const SDL_MouseWheelEvent& event, std::vector<runtime::WindowInput>& out)
{
    const auto size = geometry_(event.windowID);
    if (!size || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // SDL counts a turn away from the user as positive, which moves a page up; flipped, its sign is undone.
    const double turned = event.direction == SDL_MOUSEWHEEL_FLIPPED ? event.preciseY : -event.preciseY;
    int x = 0;
    int y = 0;
    // The place is asked of SDL rather than taken from the event, so it is where the mouse was
    // last known to be when the event is translated.
    SDL_GetMouseState(&x, &y);
    const double across = size->width > 0 ? static_cast<double>(size->pixelWidth) / size->width : 1.0;
    const double down = size->height > 0 ? static_cast<double>(size->pixelHeight) / size->height : 1.0;
    emit(out, event.windowID, runtime::WheelInput{x * across, y * down, turned});
}

int EventTranslator::fingerIndex(SDL_FingerID finger, bool pressing)
{
    if (const auto found = fingers_.find(finger); found != fingers_.end()) {
        return found->second;
    }
    // The lowest number no finger holds, so that a lone finger is always pointer 0.
    int index = 0;
    bool taken = true;
    // Starts over after every clash, since the map is sorted by finger and not by number. If
    // finger 5 holds 1 and finger 9 holds 0, the first pass stops at finger 9 with index 1, the
    // second at finger 5 with 2, and the third finds 2 free.
    while (taken) {
        taken = false;
        for (const auto& [id, held] : fingers_) {
            if (held == index) {
                taken = true;
                ++index;
                break;
            }
        }
    }
    // A press claims the number. A move or release of a finger not seen pressed gets a number for
    // that one event and leaves no entry behind.
    if (pressing) {
        fingers_[finger] = index;
    }
    return index;
}

}  // namespace platform::desktop
