#pragma once

class MenuScreen;
class MatchScreen;
class ZapasScreen;
class TiketyScreen;
class TzapasScreen;

// What a screen reader reads on each screen: one table per screen, beside
// its layout, naming every control and picture a player meets in Czech and
// tying each figure to what it means.
void speakMenu(MenuScreen& menu);
void speakMatchPanel(MatchScreen& screen);
void speakZapas(ZapasScreen& zapas);
void speakTikety(TiketyScreen& tikety);
void speakTzapas(TzapasScreen& tzapas);
