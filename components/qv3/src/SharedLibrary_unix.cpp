/*
 * POSIX implementation of library loading, symbol lookup and locating the module that holds this
 * code, through dlopen, dlsym and dladdr.
 */
#include "SharedLibrary.h"

#include <dlfcn.h>

namespace qv3 {

SharedLibrary::SharedLibrary(const std::filesystem::path &path)
    : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle) {
        const char *reason = dlerror();
        m_loadError = reason ? reason : "the library could not be loaded";
    }
}

SharedLibrary::~SharedLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

void *SharedLibrary::symbol(const char *name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

std::filesystem::path currentModulePath()
{
    Dl_info info {};
    // The address of this very function lies in the module that holds it, so dladdr names that
    // module.
    if (dladdr(reinterpret_cast<void *>(&currentModulePath), &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname);
}

} // namespace qv3
