#pragma once
/// Runs LeakSanitizer's check now, in builds that have it, and turns the check at exit off.
///
/// Mesa leaves memory behind whenever a GL context goes, which would bury our own leaks in its reports at exit.
/// So the check runs while the contexts still live: before the first window of the process closes. It runs once;
/// in a test program it covers what ran before the first window closed.

namespace platform::common {

void checkLeaksBeforeGlGoes();

}  // namespace platform::common
