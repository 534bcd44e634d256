// Linked into every program of a sanitized build, so that the leak check reports our leaks and no others.

// Graphics and sound drivers stay loaded. Once unloaded, all that their own variables hold would look lost.
extern "C" int dlclose(void*) {
    return 0;
}

// System libraries that lose memory by themselves.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer guesses the bounds of a loaded driver's thread-local block. When the block happens to begin
// 16 bytes into a page it guesses wrong, and the leak check crashes on them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
