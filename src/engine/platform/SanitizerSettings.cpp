// What the leak checker needs to know about the system's graphics libraries. Other builds get nothing from this file.
#ifdef __SANITIZE_ADDRESS__

/// Keeps drivers loaded to the end, so that their allocations can still be traced to them.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
