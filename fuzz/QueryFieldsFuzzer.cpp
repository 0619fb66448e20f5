// Reads arbitrary bytes as a request target of the demo service, the way its routes read the
// query: the fields after the first "?", each field's first value and count. Malformed text is
// no fields; a crash, undefined behaviour, an exception or a field that its own name does not
// find is a finding.

#include "QueryFields.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string target(reinterpret_cast<const char *>(data), size);
    const std::optional<QueryFields> fields = QueryFields::fromTarget(target);
    if (!fields)
        return 0;
    for (const auto &[name, value] : fields->all()) {
        if (fields->count(name) < 1 || !fields->value(name))
            __builtin_trap();
    }
    return 0;
}
