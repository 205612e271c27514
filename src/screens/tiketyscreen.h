/*
 * Declares the ticket screen's controls as public members. Each per-row control is kept in an
 * eight-element array indexed by row, and the constructor fills all of them.
 */
#pragma once

#include "page.h"

#include <array>

class Label;
class TextBox;
class Shape;
class Button;
class ComboBox;

class TiketyScreen : public Page {
    Q_OBJECT
  public:
    static constexpr int rowCount = 8;
    // Each per-row control set is an array of pointers, one for each row.
    template <typename T> using Rows = std::array<T*, rowCount>;

    explicit TiketyScreen(QWidget* parent = nullptr);

    Shape* Shape1;
    Shape* Shape2;
    Rows<Label> tick;
    Rows<Label> tym_d;
    Rows<Label> pomlcka;
    Rows<Label> tym_h;
    Rows<ComboBox> tip;
    Label* hlav1;
    Label* hlav0;
    Label* hlav2;
    Label* hlav10;
    Label* hlav02;
    Rows<Label> kurz1;
    Rows<Label> kurz0;
    Rows<Label> kurz2;
    Rows<Label> kurz10;
    Rows<Label> kurz02;
    Label* konto;
    Label* Label1;
    Label* Label2;
    TextBox* sazka;
    Label* Label3;
    Label* mvyhra;
    Button* countv;
    Button* hrat;
    Button* OK;
    Button* cmdDalsi;
    Button* cmdZpet;
    Label* m;
    Label* lbltick;
    Rows<Label> count_tip;
    Rows<Label> kval_d;
    Rows<Label> kval_h;
    Rows<Label> clogo;
    Rows<Label> vlogo;
    // Entries 0 to 7 form the left column and 8 to 15 the right.
    std::array<Label*, 2 * rowCount> stadionl;

    // A row's five odds labels in the order 1, 0, 2, 10, 02.
    std::array<Label*, 5> oddsLabels(int row) const
    {
        // The order matches the tip list's items, so a chosen item index selects its odds label
        // directly.
        return {kurz1[row], kurz0[row], kurz2[row], kurz10[row], kurz02[row]};
    }
};
