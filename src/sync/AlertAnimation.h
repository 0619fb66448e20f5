#pragma once

// The popup's slide, one step per tick of its timer: up from the taskbar while it rises, six
// seconds at rest, then down and off the screen, where it closes. Measures in twips.
class AlertAnimation
{
public:
    static constexpr int FirstInterval = 500;
    static constexpr int StepInterval = 10;
    static constexpr int RestInterval = 6000;

    // `top` and `height` as placed; `screenHeight` in twips.
    AlertAnimation(int top, int height, int screenHeight);

    // What one tick asks of the window.
    struct Step
    {
        int top = 0;
        int height = 0;
        // The interval until the next tick.
        int interval = StepInterval;
        // The window no longer stays above others (it slides behind the taskbar).
        bool clearTopmost = false;
        // The timer stops and the window closes.
        bool close = false;
    };

    Step tick();

private:
    int m_top;
    int m_height;
    const int m_screenHeight;
    bool m_rising = true;
};
