#pragma once

#include <QUrl>

// Sends HTTP requests whose answers the program does not need. The call returns at once; the
// request goes out in the background through the system's proxy settings, and whether it
// arrives shows nowhere.
class HttpSender
{
public:
    virtual ~HttpSender() = default;
    virtual void sendGet(const QUrl &address) = 0;
};
