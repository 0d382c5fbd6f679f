// What the sanitizers have to be told about the graphics driver, the sound server's client and Java. Nothing of our
// own is suppressed.

extern "C" {

// Java makes faults on purpose and handles them itself, and its thread-local storage confuses the leak check.
const char* __asan_default_options() {
    return "handle_abort=1:handle_segv=0:intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libjvm.so\n";
}

const char* __tsan_default_options() {
    return "handle_segv=0";
}

// These libraries are not instrumented, so the ordering that they do keep cannot be seen. The sound library's client
// of the sound server (libpulse, libpulsecommon) hands its own memory between its own threads.
const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\nrace:libpulse\ncalled_from_lib:libjvm.so\ncalled_from_lib:libjimage.so\n";
}

// A driver that is unloaded takes with it the only pointers to what it keeps for good, which would read as leaks.
int dlclose(void*) {
    return 0;
}
}
