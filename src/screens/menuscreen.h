#pragma once

#include "page.h"

#include <array>

class Label;
class Image;
class Panel;
class Shape;
class Button;
class ComboBox;

class MenuScreen : public Page {
    Q_OBJECT
  public:
    static constexpr int backgroundCount = 6;

    explicit MenuScreen(QWidget* parent = nullptr);

    // The four hidden roster lists that the ticket draws from. Their edit
    // fields lay out text as soon as they exist, so they are added with the
    // other screens, after the menu's first frame.
    void addRosterLists();

    Label* tiket;
    Label* pratelak;
    Label* autor;
    Label* konec;
    Image* Image1;
    Panel* Frame1;
    Label* sirka;
    Label* vyska;
    ComboBox* tymy = nullptr;
    ComboBox* kvality = nullptr;
    ComboBox* cisla = nullptr;
    ComboBox* stadiony = nullptr;
    std::array<Image*, backgroundCount> Image3;

    // Inside the authors panel.
    Shape* Shape1;
    Button* cmdExit;
    Image* Image2;
    Label* Label2;
    Label* Label1;
};
