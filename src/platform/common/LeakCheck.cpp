#include "platform/common/LeakCheck.h"

// Defined by LeakSanitizer when the build has it; otherwise null. The name is the sanitizer's own.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace platform::common {

void checkLeaksBeforeGlGoes()
{
    if (__lsan_do_leak_check) {
        __lsan_do_leak_check();
    }
}

}  // namespace platform::common
