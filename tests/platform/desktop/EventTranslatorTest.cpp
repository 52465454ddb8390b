/*
 * Feeds hand-made SDL events to an EventTranslator and checks the window inputs that come out. A
 * batch passes through translate one event at a time and then through settle, and the tests look
 * at the combined result. The translator keeps state between batches, such as finger numbers and
 * whether the app is active, so a test that feeds several times depends on the order of its steps.
 * No SDL window exists: window sizes come from the callback given to the translator.
 */
#include <gtest/gtest.h>

#include "platform/desktop/EventTranslator.h"

namespace platform::desktop {
namespace {

using runtime::Key;
using runtime::LifeCycle;
using runtime::PointerPhase;

constexpr std::uint32_t MAIN = 1;
constexpr std::uint32_t CONSOLE = 2;

/// A translator for two windows: the main one of 512x300 units at twice the pixels, the console at one.
struct Translator {
    // Main and console have different scales on purpose: a mouse position must be scaled by 2 in
    // the main window (1024 / 512) and by 1 in the console, so using the wrong window's size shows
    // up. An unknown window id has no size.
    EventTranslator translator{MAIN, [](std::uint32_t window) -> std::optional<runtime::ResizeInput> {
                                   if (window == MAIN) {
                                       return runtime::ResizeInput{512, 300, 1024, 600};
                                   }
                                   if (window == CONSOLE) {
                                       return runtime::ResizeInput{600, 800, 600, 800};
                                   }
                                   return std::nullopt;
                               }};

    // Stands for one round of the event loop. Settling after the last event lets changes that
    // cancel out within the batch, such as focus leaving one window and reaching another, be
    // judged by where they end.
    std::vector<runtime::WindowInput> feed(std::initializer_list<SDL_Event> events)
    {
        std::vector<runtime::WindowInput> out;
        for (const auto& event : events) {
            translator.translate(event, out);
        }
        translator.settle(out);
        return out;
    }
};

// Positions are in window units, as SDL reports them, not in pixels. `which` names the mouse;
// SDL_TOUCH_MOUSEID there marks a click that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, std::uint32_t window, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event event{};
    event.type = type;
    event.button.windowID = window;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's window
// units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.windowID = MAIN;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event windowEvent(Uint8 what, std::uint32_t window)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = window;
    return event;
}

SDL_Event key(SDL_Keycode code, bool down = true)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = MAIN;
    event.key.keysym.sym = code;
    return event;
}

// Throws std::bad_variant_access if the input holds another kind of event, which fails the test
// instead of reading the wrong one.
template <class T> const T& as(const runtime::WindowInput& input)
{
    return std::get<T>(input.event);
}

// Filters out everything else, because focus and window events may also yield inputs that these
// tests do not care about.
std::vector<LifeCycle> lifeCycles(const std::vector<runtime::WindowInput>& inputs)
{
    std::vector<LifeCycle> found;
    for (const auto& input : inputs) {
        if (const auto* change = std::get_if<runtime::LifeCycleInput>(&input.event)) {
            found.push_back(change->what);
        }
    }
    return found;
}

TEST(EventTranslator, MouseArrivesInWindowPixels)
{
    Translator t;
    // Four events go in and two come out. The right button is dropped, and so is the left click
    // made up from a touch, which would otherwise double the finger's own event.
    const auto out =
        t.feed({mouseButton(SDL_MOUSEBUTTONDOWN, MAIN, 100, 50), mouseButton(SDL_MOUSEBUTTONUP, CONSOLE, 10, 20),
                mouseButton(SDL_MOUSEBUTTONDOWN, MAIN, 5, 5, SDL_BUTTON_RIGHT),
                mouseButton(SDL_MOUSEBUTTONDOWN, MAIN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].window, MAIN);
    EXPECT_EQ(as<runtime::PointerInput>(out[0]).phase, PointerPhase::Press);
    // 100 units x 1024 / 512 = 200 pixels, and 50 x 600 / 300 = 100 below.
    EXPECT_DOUBLE_EQ(as<runtime::PointerInput>(out[0]).x, 200);
    EXPECT_DOUBLE_EQ(as<runtime::PointerInput>(out[0]).y, 100);
    EXPECT_EQ(out[1].window, CONSOLE);
    EXPECT_EQ(as<runtime::PointerInput>(out[1]).phase, PointerPhase::Release);
    EXPECT_DOUBLE_EQ(as<runtime::PointerInput>(out[1]).x, 10);
}

TEST(EventTranslator, FingersAreNumberedPointersAndNumbersAreReused)
{
    Translator t;
    const auto out = t.feed({finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 72, 0.25f, 0.f),
                             finger(SDL_FINGERUP, 71, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 73, 1.f, 1.f),
                             finger(SDL_FINGERMOTION, 72, 0.f, 0.f)});
    ASSERT_EQ(out.size(), 5u);
    // Finger 71 gets number 0 and 72 gets 1. Lifting 71 still reports 0 and then frees it, so 73
    // takes 0 while 72 keeps 1.
    const std::vector<int> pointers = {0, 1, 0, 0, 1};
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(as<runtime::PointerInput>(out[i]).pointer, pointers[i]) << i;
        EXPECT_TRUE(as<runtime::PointerInput>(out[i]).touch);
    }
    // Fractions are scaled by the pixel size: 0.5 x 1024 = 512 across and 0.5 x 600 = 300 down.
    // For finger 73, 1.0 gives the full width of 1024.
    EXPECT_DOUBLE_EQ(as<runtime::PointerInput>(out[0]).x, 512);
    EXPECT_DOUBLE_EQ(as<runtime::PointerInput>(out[0]).y, 300);
    EXPECT_DOUBLE_EQ(as<runtime::PointerInput>(out[3]).x, 1024);
}

TEST(EventTranslator, KeysTheRuntimeNames)
{
    // Several SDL keys may share one runtime key, as both Enter keys do. A key without a name of
    // its own still arrives, as Key::Other, and its SDL code tells it apart.
    const std::vector<std::pair<SDL_Keycode, Key>> table = {
        {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back}, {SDLK_F11, Key::FullScreen},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_LEFT, Key::Left},           {SDLK_a, Key::Other}};
    for (const auto& [code, expected] : table) {
        Translator t;
        const auto out = t.feed({key(code, false)});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(as<runtime::KeyInput>(out[0]).key, expected) << code;
        EXPECT_FALSE(as<runtime::KeyInput>(out[0]).down);
        EXPECT_EQ(as<runtime::KeyInput>(out[0]).code, code);
    }
}

TEST(EventTranslator, FocusMovingBetweenOurWindowsIsNoDeactivation)
{
    Translator t;
    // A translator starts out active, so gaining focus at first changes nothing.
    EXPECT_TRUE(lifeCycles(t.feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, MAIN)})).empty());
    EXPECT_TRUE(lifeCycles(t.feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, MAIN),
                                   windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, CONSOLE)}))
                    .empty());
    // Now neither window has the focus, so the app as a whole is deactivated.
    EXPECT_EQ(lifeCycles(t.feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, CONSOLE)})),
              std::vector<LifeCycle>{LifeCycle::Deactivate});
    // It is inactive already, so a further loss is not reported a second time.
    EXPECT_TRUE(lifeCycles(t.feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, MAIN)})).empty());
    EXPECT_EQ(lifeCycles(t.feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, MAIN)})),
              std::vector<LifeCycle>{LifeCycle::Activate});
}

TEST(EventTranslator, MinimisingDeactivatesAndRestoringActivates)
{
    Translator t;
    // No focus event came before this one: minimising the main window is enough by itself to
    // deactivate.
    EXPECT_EQ(lifeCycles(t.feed({windowEvent(SDL_WINDOWEVENT_MINIMIZED, MAIN)})),
              std::vector<LifeCycle>{LifeCycle::Deactivate});
    // The app is already inactive here, so minimising the console adds no second change.
    EXPECT_TRUE(lifeCycles(t.feed({windowEvent(SDL_WINDOWEVENT_MINIMIZED, CONSOLE)})).empty());
    EXPECT_EQ(lifeCycles(t.feed({windowEvent(SDL_WINDOWEVENT_RESTORED, MAIN)})),
              std::vector<LifeCycle>{LifeCycle::Activate});
}

TEST(EventTranslator, ClosingTheMainWindowExitsAndClosingAnotherIsReported)
{
    Translator t;
    const auto out = t.feed({windowEvent(SDL_WINDOWEVENT_CLOSE, CONSOLE), windowEvent(SDL_WINDOWEVENT_CLOSE, MAIN)});
    ASSERT_EQ(out.size(), 2u);
    // Closing the console yields an input that names the window and leaves the life cycle alone;
    // only the main window's closing becomes Exit.
    EXPECT_EQ(as<runtime::WindowClosedInput>(out[0]).window, CONSOLE);
    EXPECT_EQ(as<runtime::LifeCycleInput>(out[1]).what, LifeCycle::Exit);
}

TEST(EventTranslator, AWheelTurnedTowardsTheUserScrollsDown)
{
    Translator t;
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = MAIN;
    // SDL counts turns away from the user as positive, while the runtime counts scrolling down as
    // positive, so -2 becomes 2 notches.
    event.wheel.preciseY = -2;
    auto out = t.feed({event});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(as<runtime::WheelInput>(out[0]).notches, 2);
    // A flipped wheel reports its amounts with the opposite sign, so the same -2 now means -2
    // notches.
    event.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    out = t.feed({event});
    EXPECT_DOUBLE_EQ(as<runtime::WheelInput>(out[0]).notches, -2);
}

TEST(EventTranslator, ResizesCarryLogicalAndPixelSizes)
{
    Translator t;
    // The event's own size fields are left at zero, so the sizes checked below can only come from
    // the callback.
    const auto out = t.feed({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, MAIN)});
    ASSERT_EQ(out.size(), 1u);
    const auto& size = as<runtime::ResizeInput>(out[0]);
    EXPECT_EQ(size.width, 512);
    EXPECT_EQ(size.pixelWidth, 1024);
}

}  // namespace
}  // namespace platform::desktop
