/*
 * Windows implementation of the same services, through LoadLibraryW, GetProcAddress and
 * GetModuleHandleExW.
 */
#include "SharedLibrary.h"

#include <windows.h>

namespace qv3 {

SharedLibrary::SharedLibrary(const std::filesystem::path &path)
    : m_handle(LoadLibraryW(path.c_str()))
{
    if (!m_handle)
        m_loadError = "the library could not be loaded (system error "
            + std::to_string(GetLastError()) + ")";
}

SharedLibrary::~SharedLibrary()
{
    if (m_handle)
        FreeLibrary(static_cast<HMODULE>(m_handle));
}

void *SharedLibrary::symbol(const char *name) const
{
    return m_handle ? reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(m_handle), name))
                    : nullptr;
}

std::filesystem::path currentModulePath()
{
    HMODULE module = nullptr;
    // FROM_ADDRESS finds the module that contains currentModulePath. UNCHANGED_REFCOUNT leaves its
    // reference count alone, so there is no handle to free afterwards.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                                | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&currentModulePath), &module))
        return {};
    // Sized for the longest path Windows accepts with the extended-length prefix.
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(module, buffer, sizeof buffer / sizeof buffer[0]);
    return length == 0 ? std::filesystem::path() : std::filesystem::path(std::wstring(buffer, length));
}

} // namespace qv3
