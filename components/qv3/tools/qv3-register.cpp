// Registers a component library for the current user: qv3-register [/s] LIBRARY
// The library is loaded to learn which class it implements; with /s nothing is printed and the
// exit status alone tells the outcome (0 registered, 1 failed, 2 wrong use).

#include "SharedLibrary.h"
#include "qv3/ComponentExports.h"
#include "qv3/ComponentRegistry.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Accepts Windows-style and Unix-style spellings, with the slash form in either case.
bool isSilentSwitch(const std::string &argument)
{
    return argument == "/s" || argument == "/S" || argument == "-s" || argument == "--silent";
}

// Success goes to standard output and failures to standard error. The status is returned unchanged
// so main can return the call.
int report(bool silent, int status, const std::string &message)
{
    if (!silent)
        (status == 0 ? std::cout : std::cerr) << message << std::endl;
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    bool silent = false;
    std::string library;
    // Only one library argument is taken. A second one, an empty argument or any other dash option
    // gives status 2, so "qv3-register a.so b.so" exits with 2.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (isSilentSwitch(argument))
            silent = true;
        else if (library.empty() && !argument.empty() && argument[0] != '-')
            library = argument;
        else
            return report(silent, 2, "usage: qv3-register [/s] LIBRARY");
    }
    if (library.empty())
        return report(silent, 2, "usage: qv3-register [/s] LIBRARY");

    std::error_code code;
    // canonical requires the file to exist and yields an absolute path, so the registered path
    // does not depend on the working directory.
    const std::filesystem::path path = std::filesystem::canonical(library, code);
    if (code)
        return report(silent, 1, "qv3-register: " + library + ": " + code.message());

    const qv3::SharedLibrary loaded(path);
    if (!loaded.isLoaded())
        return report(silent, 1, "qv3-register: " + loaded.loadError());
    auto componentClass = reinterpret_cast<Qv3ComponentClassFunction *>(
        loaded.symbol(qv3::ComponentClassSymbol));
    // Both exports that createComponent looks up are required, even though only the class function
    // is called here.
    if (!componentClass || !loaded.symbol(qv3::CreateInstanceSymbol))
        return report(silent, 1, "qv3-register: " + path.u8string() + " is not a component");

    // The name is copied into a std::string before the library is unloaded at the end of main,
    // since the returned pointer comes from the library's code.
    const std::string classId = componentClass();
    const qv3::ComponentRegistry registry;
    std::string error;
    if (!registry.registerClass(classId, path, error))
        return report(silent, 1, "qv3-register: " + error);
    return report(silent, 0,
                  "Registered " + classId + " (" + path.u8string() + ") in "
                      + registry.file().u8string());
}
