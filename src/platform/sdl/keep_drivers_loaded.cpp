// Linked into sanitized programs only. Graphics drivers keep caches in their globals; once a driver
// is unloaded nothing points to those any more, and LeakSanitizer would report them as our leaks.
extern "C" int dlclose(void* /*library*/) { return 0; }
