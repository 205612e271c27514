#pragma once

#include "page.h"

#include <array>

class Label;
class TextBox;
class PictureBox;
class Shape;
class Line;
class Button;
class Timer;

// The match panel that the friendly match and each ticket match share: the
// clubs, the score, the clock, the half-time score, the scorer lists and the
// hidden next-goal minutes and qualities. Each screen lays it out itself.
class MatchScreen : public Page {
    Q_OBJECT
  public:
    using Page::Page;

  protected:
    // Looks the two match screens give their panel alike, after building it.
    void finishMatchPanel();

  public:
    Shape* Shape1;
    PictureBox* logo_d;
    PictureBox* logo_h;
    Label* tym_d;
    Label* tym_h;
    Label* goly_d;
    Label* goly_h;
    TextBox* cas;
    Label* polocas;
    Label* polocas_d;
    Label* polocas_h;
    Label* domaci;
    Label* hoste;
    Label* kval_d;
    Label* kval_h;
    Label* strelci_d;
    Label* strelci_h;
    std::array<Line*, 8> Line_;
    Button* cmdZpet;
    Timer* Timer1;
};
