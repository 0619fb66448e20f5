#pragma once

#include "shell/SharedFlags.h"

// Holds the catalogues for as long as it lives: `CatalogueBusy` is set, and put back as it was
// however the scope is left, an exception included. A hold taken inside another (a refresh run
// from within a check's wait) ends without releasing the outer one.
class CatalogueHold
{
public:
    explicit CatalogueHold(SharedFlags &flags)
        : m_busy(flags.CatalogueBusy)
        , m_wasBusy(flags.CatalogueBusy)
    {
        m_busy = true;
    }
    ~CatalogueHold() { m_busy = m_wasBusy; }
    CatalogueHold(const CatalogueHold &) = delete;
    CatalogueHold &operator=(const CatalogueHold &) = delete;

private:
    bool &m_busy;
    const bool m_wasBusy;
};
