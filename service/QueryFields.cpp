/*
 * Parses the query part of a request target into name and value pairs in order, keeping repeats.
 * value gives the first value of a name, and count gives how many fields have that name.
 */
#include "QueryFields.h"

#include "qv3/HexDigit.h"

namespace {

bool decode(const std::string &text, std::string &out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // A % needs two hex digits after it, and a bad or cut-off escape fails the whole
            // parse. %2B gives a plus sign, while a bare + gives a space.
            if (i + 2 >= text.size())
                return false;
            const int high = qv3::hexDigitValue(text[i + 1]);
            const int low = qv3::hexDigitValue(text[i + 2]);
            if (high < 0 || low < 0)
                return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c == '+') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return true;
}

} // namespace

std::optional<QueryFields> QueryFields::parse(const std::string &text)
{
    QueryFields fields;
    std::size_t start = 0;
    // Uses <= so that the last piece is read even when it is empty; empty pieces from && or a
    // trailing & are skipped. a=1&b=x%20y+z gives a=1 and b=x y z. A piece without = has an empty
    // value, and a piece with an empty name fails the parse.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (!piece.empty()) {
            const std::size_t equals = piece.find('=');
            std::string name;
            std::string value;
            if (!decode(piece.substr(0, equals), name)
                || (equals != std::string::npos && !decode(piece.substr(equals + 1), value))
                || name.empty())
                return std::nullopt;
            fields.m_fields.emplace_back(std::move(name), std::move(value));
        }
        start = end + 1;
    }
    return fields;
}

std::optional<QueryFields> QueryFields::fromTarget(const std::string &target)
{
    return parse(rawQuery(target));
}

std::string QueryFields::rawQuery(const std::string &target)
{
    const std::size_t question = target.find('?');
    return question == std::string::npos ? std::string() : target.substr(question + 1);
}

std::optional<std::string> QueryFields::value(const std::string &name) const
{
    for (const auto &[fieldName, fieldValue] : m_fields) {
        if (fieldName == name)
            return fieldValue;
    }
    return std::nullopt;
}

int QueryFields::count(const std::string &name) const
{
    int total = 0;
    for (const auto &field : m_fields)
        total += field.first == name ? 1 : 0;
    return total;
}
