#pragma once
/// Runs LeakSanitizer's check now, in builds that have it, and turns the check at exit off.
///
/// Mesa leaves memory behind when GL contexts go, which would bury our own leaks in its reports at exit. So the
/// check runs while every context still lives: before the app lets its windows go, and before any window closes
/// while another still has a context (the case in which Mesa leaks).

namespace platform::desktop {

void checkLeaksBeforeGlGoes();

}  // namespace platform::desktop
