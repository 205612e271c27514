#pragma once

#include <QPixmap>
#include <QString>

class ZapasScreen;
class TzapasScreen;

// Team number N (1 to 16) owns element N - 1 of the logos and stadium pictures.
namespace roster {

QPixmap logo(const ZapasScreen& zapas, int team);
QPixmap stadium(const TzapasScreen& tzapas, int team);
// A team number as the ticket keeps it, as text.
int teamNumber(const QString& text);

} // namespace roster
