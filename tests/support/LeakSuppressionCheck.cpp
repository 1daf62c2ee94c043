// Checks the leak suppressions of the sanitizer build (scripts/lsan.supp):
// a leak that only a system library makes (the font configuration library,
// the D-Bus library, the keyboard library) is let pass, and a leak of our own
// is still reported.
//   qv_leak_check system - leaks patterns that libfontconfig allocated
//   qv_leak_check dbus   - leaks messages that libdbus-1 allocated
//   qv_leak_check xkb    - leaks contexts that libxkbcommon allocated
//   qv_leak_check own    - leaks blocks of its own
// The libraries are opened at run time, so the check needs no headers of them.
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

// dbus_message_new_signal(path, interface, name)
using SignalCreate = void* (*)(const char*, const char*, const char*);

__attribute__((noinline)) void LeakDbusMessage(SignalCreate create)
{
    g_block = create("/org/a11y/atspi/accessible/root", "org.a11y.atspi.Event.Object",
                     "StateChanged");
    g_block = nullptr;
}

// xkb_context_new(flags)
using XkbContextCreate = void* (*)(int);

__attribute__((noinline)) void LeakXkbContext(XkbContextCreate create)
{
    g_block = create(0);
    g_block = nullptr;
}

// A function of `file` looked up by name, the library kept open (the report
// names the library by its file); null, with a message, when it is missing.
void* SystemFunction(const char* file, const char* name)
{
    void* library = ::dlopen(file, RTLD_NOW);
    void* symbol = library != nullptr ? ::dlsym(library, name) : nullptr;
    if (symbol == nullptr)
        std::fprintf(stderr, "%s or its %s not found\n", file, name);
    return symbol;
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
        std::fprintf(stderr, "usage: %s system|dbus|xkb|own\n", argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "system") == 0) {
        void* symbol = SystemFunction("libfontconfig.so.1", "FcPatternCreate");
        if (symbol == nullptr)
            return 2;
        for (int i = 0; i < 8; ++i) {
            LeakFontconfigPattern(reinterpret_cast<PatternCreate>(symbol));
        }
    } else if (std::strcmp(argv[1], "dbus") == 0) {
        void* symbol = SystemFunction("libdbus-1.so.3", "dbus_message_new_signal");
        if (symbol == nullptr)
            return 2;
        for (int i = 0; i < 8; ++i) {
            LeakDbusMessage(reinterpret_cast<SignalCreate>(symbol));
        }
    } else if (std::strcmp(argv[1], "xkb") == 0) {
        void* symbol = SystemFunction("libxkbcommon.so.0", "xkb_context_new");
        if (symbol == nullptr)
            return 2;
        for (int i = 0; i < 8; ++i) {
            LeakXkbContext(reinterpret_cast<XkbContextCreate>(symbol));
        }
    } else {
        for (int i = 0; i < 8; ++i) {
            LeakOwnBlock();
        }
    }
    return 0;
}
