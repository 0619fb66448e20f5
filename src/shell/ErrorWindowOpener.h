#pragma once

// Opens the error report window without waiting for it; when it is already open it only comes
// forward.
class ErrorWindowOpener
{
public:
    virtual ~ErrorWindowOpener() = default;
    virtual void openErrorWindow() = 0;
};
