// Linked into every program of the sanitize build, so that the leak check reports only our own leaks.

extern "C" {

/// The graphics driver holds its memory in globals, and all that would look lost once it was unloaded.
int dlclose(void* /*library*/) {
    return 0;
}

/// The C library never frees its copy of LOCPATH, nor SDL all that it takes from D-Bus.
const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\nleak:libdbus-1.so\n";
}
}
