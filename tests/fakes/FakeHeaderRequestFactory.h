#pragma once

#include "FakeHeaderRequest.h"
#include "platform/HeaderRequestFactory.h"

#include <deque>

// Hands each new request the next scripted exchange; past the scripted ones, a request meets a
// server that never answers. With `failCreate` no request object can be made.
class FakeHeaderRequestFactory : public HeaderRequestFactory
{
public:
    std::unique_ptr<HeaderRequest> create() override
    {
        if (failCreate)
            return nullptr;
        if (exchanges.size() <= created)
            exchanges.emplace_back();
        return std::make_unique<FakeHeaderRequest>(exchanges[created++]);
    }

    // A deque, so that exchanges stay in place while requests refer to them.
    std::deque<FakeHeaderExchange> exchanges;
    std::size_t created = 0;
    bool failCreate = false;
};
