// Linked into every test program. Pango has fontconfig load the machine's default configuration once per
// process, and fontconfig loses a few bytes while parsing it; those bytes are not ours to free. Fontconfig is
// built without frame pointers, so the quick unwinder sees only that fontconfig made them, and the leak check
// leaves out what fontconfig itself allocated.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
