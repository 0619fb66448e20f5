/*
 * Test window opener that only counts how often it was opened.
 */
#pragma once

#include "shell/ErrorWindowOpener.h"

class CountingErrorWindow : public ErrorWindowOpener
{
public:
    void openErrorWindow() override { ++opened; }

    int opened = 0;
};
