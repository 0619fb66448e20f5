#pragma once

class QWidget;

// Keeping a window above all others, and letting it go again.
void SetTopmost(QWidget *window);
void ClearTopmost(QWidget *window);
