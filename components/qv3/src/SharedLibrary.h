#pragma once

#include <filesystem>
#include <string>

namespace qv3 {

// A loaded shared library, unloaded when the object goes.
class SharedLibrary
{
public:
    explicit SharedLibrary(const std::filesystem::path &path);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary &) = delete;
    SharedLibrary &operator=(const SharedLibrary &) = delete;

    bool isLoaded() const { return m_handle != nullptr; }
    // The system's reason when loading failed.
    const std::string &loadError() const { return m_loadError; }
    // The exported symbol, or nullptr.
    void *symbol(const char *name) const;

private:
    void *m_handle = nullptr;
    std::string m_loadError;
};

// The full path of the library (or program) that holds this code.
std::filesystem::path currentModulePath();

} // namespace qv3
