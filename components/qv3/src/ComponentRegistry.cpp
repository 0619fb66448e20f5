/*
 * Keeps a per-user text file of "class=library path" lines that maps class names to libraries.
 * Each lookup rereads the file and takes the first matching line. Registering rewrites the whole
 * file: it drops every old entry for the class, appends the new one, writes a ".new" file and
 * renames it over the old file.
 */
#include "qv3/ComponentRegistry.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace qv3 {

namespace fs = std::filesystem;

namespace {

// Returns an empty path when no variable gives a folder. On Unix an XDG_CONFIG_HOME that is not
// absolute is ignored and HOME/.config is used instead.
fs::path userConfigFolder()
{
#if defined(_WIN32)
    if (const char *appData = std::getenv("APPDATA"); appData && *appData)
        return fs::path(appData);
#else
    if (const char *config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return fs::path(config);
    if (const char *home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config";
#endif
    return {};
}

// A missing or unreadable file gives no lines. A trailing carriage return is dropped so files with
// CRLF endings still match.
std::vector<std::string> readLines(const fs::path &file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The '=' must come right after the name, so for classId "ab" the line "ab=x" matches but "abc=x"
// does not.
bool isEntryOf(const std::string &line, const std::string &classId)
{
    return line.size() > classId.size() && line.compare(0, classId.size(), classId) == 0
        && line[classId.size()] == '=';
}

} // namespace

ComponentRegistry::ComponentRegistry(fs::path file)
    : m_file(std::move(file))
{
}

// Empty when there is no config folder, and registerClass then refuses to write.
fs::path ComponentRegistry::defaultFile()
{
    const fs::path folder = userConfigFolder();
    return folder.empty() ? fs::path() : folder / "Maravel LLC" / "Components.conf";
}

std::optional<fs::path> ComponentRegistry::libraryFor(const std::string &classId) const
{
    for (const std::string &line : readLines(m_file)) {
        if (isEntryOf(line, classId))
            return fs::u8path(line.substr(classId.size() + 1));
    }
    return std::nullopt;
}

bool ComponentRegistry::registerClass(const std::string &classId, const fs::path &library,
                                      std::string &error) const
{
    if (m_file.empty()) {
        error = "the user has no config folder to keep the registry in";
        return false;
    }
    const std::string path = library.u8string();
    // The name ends at the first '=' and every entry must stay on one line, so names holding '=',
    // '#' or line breaks and paths holding line breaks are refused.
    if (classId.empty() || classId.find_first_of("=#\r\n") != std::string::npos
        || path.find_first_of("\r\n") != std::string::npos) {
        error = "a class name or library path that the registry cannot hold";
        return false;
    }

    std::vector<std::string> lines;
    for (const std::string &line : readLines(m_file)) {
        if (!isEntryOf(line, classId))
            lines.push_back(line);
    }
    // The header line is not an entry, so it survives later rewrites and is added only when the
    // file held nothing else.
    if (lines.empty())
        lines.push_back("# Registered components: class=library path");
    lines.push_back(classId + "=" + path);

    std::error_code code;
    fs::create_directories(m_file.parent_path(), code);
    fs::path temporary = m_file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const std::string &line : lines)
            out << line << '\n';
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.u8string();
            return false;
        }
    }
    // The old file is only replaced once the new one has been fully written and flushed. On
    // failure the temporary file is removed.
    fs::rename(temporary, m_file, code);
    if (code) {
        error = "cannot replace " + m_file.u8string() + ": " + code.message();
        fs::remove(temporary, code);
        return false;
    }
    return true;
}

} // namespace qv3
