#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The fields of a query string or a form body, in the order sent. Parsing is strict: a "%" must
// start an escape of two hexadecimal digits. A "+" stands for a space, as HTML forms send it in
// both; a plus itself travels as "%2B".
class QueryFields
{
public:
    // Nothing when the text is malformed.
    static std::optional<QueryFields> parse(const std::string &text);
    // The query part of a request target (after the first "?"), parsed.
    static std::optional<QueryFields> fromTarget(const std::string &target);
    static std::string rawQuery(const std::string &target);

    const std::vector<std::pair<std::string, std::string>> &all() const { return m_fields; }
    // The value of the first field of that name.
    std::optional<std::string> value(const std::string &name) const;
    int count(const std::string &name) const;

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};
