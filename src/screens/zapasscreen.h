/*
 * Declares the friendly-match screen's betting controls on top of the shared match panel, plus two
 * helpers that return the outcome and odds labels.
 */
#pragma once

#include "matchscreen.h"

class Image;

class ZapasScreen : public MatchScreen {
    Q_OBJECT
  public:
    static constexpr int teamCount = 16;

    explicit ZapasScreen(QWidget* parent = nullptr);

    Label* money;
    Label* Label5;
    Label* Label3;
    Label* tip;
    Label* Label4;
    TextBox* sazka;
    Label* tip1;
    Label* tip0;
    Label* tip2;
    Label* tip10;
    Label* tip02;
    Label* kurz1;
    Label* kurz0;
    Label* kurz2;
    Label* kurz10;
    Label* kurz02;
    Button* Command1;
    Label* tip_2;
    Button* cmdDalsi;
    std::array<Image*, teamCount> logo;

    // The five outcome labels and their odds labels, in the order 1, 0, 2, 10, 02.
    std::array<Label*, 5> outcomeLabels() const { return {tip1, tip0, tip2, tip10, tip02}; }
    // Index i here matches index i of outcomeLabels(). speakZapas relies on this to pair each
    // outcome with its odds.
    std::array<Label*, 5> oddsLabels() const { return {kurz1, kurz0, kurz2, kurz10, kurz02}; }
};
