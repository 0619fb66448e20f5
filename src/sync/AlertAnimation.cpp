/*
 * Moves the popup one step per tick. While rising, each tick lifts it 20 twips and makes it 20
 * taller. After the rest, each tick drops it 25 twips.
 */
#include "sync/AlertAnimation.h"

#include "sync/AlertPlacement.h"

AlertAnimation::AlertAnimation(int top, int height, int screenHeight)
    : m_top(top)
    , m_height(height)
    , m_screenHeight(screenHeight)
{
}

AlertAnimation::Step AlertAnimation::tick()
{
    Step step;
    if (m_rising) {
        m_top -= 20;
        m_height += 20;
        // Starting from height 0, the 99th tick reaches 1980 and returns the long rest interval.
        // The tick after that begins the descent.
        if (m_height >= AlertPlacement::Height) {
            step.interval = RestInterval;
            m_rising = false;
        }
    } else {
        step.clearTopmost = true;
        m_top += 25;
        step.close = m_top >= m_screenHeight + 10;
    }
    step.top = m_top;
    step.height = m_height;
    return step;
}
