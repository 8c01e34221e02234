// Linked into every program that is built with the sanitizers.

/// Qt's FFmpeg backend loses a list of options, some 50 bytes, for each codec that it opens. FFmpeg keeps no frame
/// pointers, so its allocator is all that such a leak can be told by; our own code never calls it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libavutil.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// The leak checker misjudges where glibc keeps the thread-local data of plugins, and now and then crashes on it at
/// exit.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
