#ifdef VELKOR_SANITIZED

// The graphics driver keeps its tables in globals. Were it unloaded before the leak check, they would look lost.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
