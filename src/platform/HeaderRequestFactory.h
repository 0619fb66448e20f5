#pragma once

#include "platform/HeaderRequest.h"

#include <memory>

// Makes a fresh request object for each header probe.
class HeaderRequestFactory
{
public:
    virtual ~HeaderRequestFactory() = default;

    // Null when no request object can be made; the probe then reads nothing.
    virtual std::unique_ptr<HeaderRequest> create() = 0;
};
