// Checks the leak suppressions of the sanitizer build (scripts/lsan.supp):
// a leak that only the system's font configuration library makes is let
// pass, and a leak of our own is still reported.
//   qv_leak_check system - leaks patterns that libfontconfig allocated
//   qv_leak_check own    - leaks blocks of its own
// The library is opened at run time, so the check needs no headers of it.
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

// Where a leaked block is kept for a moment, so that the compiler keeps the
// allocation; cleared at once, so that no pointer to the block is left.
void* volatile g_block = nullptr;

using PatternCreate = void* (*)();

__attribute__((noinline)) void LeakFontconfigPattern(PatternCreate create)
{
    g_block = create();
    g_block = nullptr;
}

__attribute__((noinline)) void LeakOwnBlock()
{
    g_block = new char[288];
    g_block = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s system|own\n", argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "system") == 0) {
        // Kept open: the report names the library by its file.
        void* library = ::dlopen("libfontconfig.so.1", RTLD_NOW);
        void* symbol = library != nullptr ? ::dlsym(library, "FcPatternCreate") : nullptr;
        if (symbol == nullptr) {
            std::fprintf(stderr, "libfontconfig.so.1 or its FcPatternCreate not found\n");
            return 2;
        }
        for (int i = 0; i < 8; ++i) {
            LeakFontconfigPattern(reinterpret_cast<PatternCreate>(symbol));
        }
    } else {
        for (int i = 0; i < 8; ++i) {
            LeakOwnBlock();
        }
    }
    return 0;
}
