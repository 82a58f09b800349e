/// A GL driver keeps memory in its globals. If it were unloaded with the window, LeakSanitizer would take that memory
/// for leaked; this way the check can stay on for our own code.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
