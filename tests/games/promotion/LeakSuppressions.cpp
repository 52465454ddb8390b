// Pango has fontconfig load the machine's default configuration once per process, on a thread of its own, and
// fontconfig loses a few bytes while parsing it. That configuration is never used for our text and the bytes are
// not ours to free, so the leak check leaves exactly those allocations out. Fontconfig is built without frame
// pointers, so only the slow unwinder sees which call made them.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:FcInitLoadConfigAndFonts\n";
}
