#pragma once

class QWidget;

// A control that only the mouse could use (a menu item, a friendly tip, a
// link picture) made reachable by Tab and pressed by Space or Enter, which
// the control itself handles; the mouse never gives it the focus, so a
// mouse player sees no change. Screen readers see it as a button whose press
// action sends it that same key.
void makeKeyClickable(QWidget* widget);
bool isKeyClickable(const QWidget* widget);
