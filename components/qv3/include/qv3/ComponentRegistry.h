#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv3 {

// The per-user registry of components: a small text file under the user's config folder with
// one line "class=library path" for each registered class. Lines starting with "#" are notes.
class ComponentRegistry
{
public:
    explicit ComponentRegistry(std::filesystem::path file = defaultFile());

    // <user config folder>/Maravel LLC/Components.conf; the config folder is XDG_CONFIG_HOME
    // (else ~/.config) on Linux and APPDATA on Windows; empty when the user has none.
    static std::filesystem::path defaultFile();

    const std::filesystem::path &file() const { return m_file; }

    // The library registered for the class, if any.
    std::optional<std::filesystem::path> libraryFor(const std::string &classId) const;
    // Records the library for the class, replacing an earlier entry; the file is replaced whole,
    // so a reader never sees half of it. False, with error set, when it cannot be written.
    bool registerClass(const std::string &classId, const std::filesystem::path &library,
                       std::string &error) const;

private:
    std::filesystem::path m_file;
};

} // namespace qv3
