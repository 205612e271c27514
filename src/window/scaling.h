#pragma once

// On a dense desktop Qt enlarges the whole window by the desktop's scale. In
// the 800 x 600 mode that the game switches to, that would push most of the
// window off the screen, so there one design pixel is one screen pixel.
// Elsewhere (no such mode, Wayland, a window on the desktop) the desktop's
// scale stays, so that the window is not tiny on a dense screen.
//
// Qt fixes its scale when the application object is created: call this
// before that.
void chooseScaling(bool windowed);

// Turns Qt's scaling off for this process. The desktop's settings come back
// into the environment once the application object exists, so the programs
// that the game starts see the desktop as it is.
void useDesignPixels();

// QT_SCALE_FACTOR that is no number, not finite or outside 0.25 to 8 is taken
// out of the environment, with one line on standard error: Qt would scale
// the window to nothing or past what the display can hold, and never show
// it. Call before the application object exists.
void dropUnsoundScaleFactor();

// Whether a window of the page's size can be made at this device pixel
// ratio: X takes sides of 1 to 32767 pixels.
bool pageFitsAWindow(double devicePixelRatio);
