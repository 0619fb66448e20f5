/*
 * Installation whose packaged state is set directly by tests.
 */
#pragma once

#include "platform/Installation.h"

class FakeInstallation : public Installation
{
public:
    bool isPackaged() const override { return packaged; }

    bool packaged = false;
};
