/*
 * Declares the ticket-match screen: the shared match panel plus a stadium picture, its frame,
 * caption, a label and sixteen stadium images.
 */
#pragma once

#include "matchscreen.h"

class Image;

class TzapasScreen : public MatchScreen {
    Q_OBJECT
  public:
    static constexpr int stadiumCount = 16;

    explicit TzapasScreen(QWidget* parent = nullptr);

    PictureBox* stadiont;
    Shape* Shape2;
    Label* lblstadion;
    Label* j;
    std::array<Image*, stadiumCount> stadion;
};
