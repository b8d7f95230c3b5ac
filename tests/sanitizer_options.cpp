// The sanitizers' settings, built into each test program of the sanitizer
// build: any report fails the test, and leaks are reported except the few
// inside Qt's and fontconfig's own caches (lsan.supp says which).
extern "C" const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0:exitcode=23"; }
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" OPRAVITELNOST_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
