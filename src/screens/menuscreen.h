#pragma once

#include "screen.h"

#include <array>

class Label;
class Image;
class Panel;
class Shape;
class Button;
class ComboBox;

class MenuScreen : public Screen {
    Q_OBJECT
  public:
    static constexpr int backgroundCount = 6;

    explicit MenuScreen(QWidget* parent = nullptr);

    Label* tiket;
    Label* pratelak;
    Label* autor;
    Label* konec;
    Image* Image1;
    Panel* Frame1;
    Label* sirka;
    Label* vyska;
    ComboBox* tymy;
    ComboBox* kvality;
    ComboBox* cisla;
    ComboBox* stadiony;
    std::array<Image*, backgroundCount> Image3;

    // Inside the authors panel.
    Shape* Shape1;
    Button* cmdExit;
    Image* Image2;
    Label* Label2;
    Label* Label1;
};
