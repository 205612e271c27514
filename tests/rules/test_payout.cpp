/*
 * Tests settledBalance, which gives the balance after a bet, and totalOdds, which multiplies the
 * tip texts into a two-decimal total. Balances must come out whole, with halves rounded to even,
 * and the noise of binary odds must not change the result. Each totalOdds row gives eight tips,
 * padded with "1".
 */
#include "suites.h"

#include "rules/settlement.h"
#include "rules/totalodds.h"

#include <QTest>

namespace {

class PayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void settledBalance_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("stake");
        QTest::addColumn<double>("odds");
        QTest::addColumn<bool>("won");
        QTest::addColumn<double>("settled");

        // Odds written as the bands compute them (base + step - 0.05).
        QTest::newRow("won, half down to even") << 90.0 << 10.0 << 3.9 - 0.05 << true << 128.0;
        QTest::newRow("ticket, half down to even") << 90.0 << 10.0 << 3.45 << true << 124.0;
        QTest::newRow("ticket, half up to even") << 90.0 << 10.0 << 3.55 << true << 126.0;
        // A lost bet leaves the balance, which is still rounded: 89.5 becomes 90.
        QTest::newRow("lost, balance rounded") << 89.5 << 10.0 << 3.85 << false << 90.0;
        QTest::newRow("lost, half down to even") << 88.5 << 10.0 << 3.85 << false << 88.0;
        // Before the balance passes through its text, 50 + 50 x (3.2 + 0.1 - 0.05)
        // is 212.50000000000003 and 50 + 50 x (1.4 + 0.2 - 0.05) is 127.49999999999999.
        QTest::newRow("binary noise above a half")
            << 50.0 << 50.0 << 3.2 + 0.1 - 0.05 << true << 212.0;
        // Likewise the raw 127.49999999999999 would give 127, while its text, 127,5, rounds to
        // 128.
        QTest::newRow("binary noise below a half")
            << 50.0 << 50.0 << 1.4 + 0.2 - 0.05 << true << 128.0;
        QTest::newRow("three billion, lost")
            << 3000000000.0 << 10.0 << 2.0 << false << 3000000000.0;
        // 3000000000 + 20.5 = 3000000020.5 rounds to the even 3000000020.
        QTest::newRow("three billion, won") << 3000000000.0 << 10.0 << 2.05 << true << 3000000020.0;
    }
    void settledBalance()
    {
        QFETCH(double, balance);
        QFETCH(double, stake);
        QFETCH(double, odds);
        QFETCH(bool, won);
        QFETCH(double, settled);
        QCOMPARE(::settledBalance(balance, stake, odds, won), settled);
    }

    void totalOdds_data()
    {
        QTest::addColumn<QStringList>("tips");
        QTest::addColumn<QString>("total");

        QTest::newRow("eight ones") << QStringList(8, QStringLiteral("1")) << "1,00";
        QTest::newRow("1,5 and 2")
            << (QStringList{"1,5", "2"} + QStringList(6, QStringLiteral("1"))) << "3,00";
        // 1.45 x 1.55 x 2.05 = 4.607375, shown as 4,61.
        QTest::newRow("rounded to two decimals")
            << (QStringList{"1,45", "1,55", "2,05"} + QStringList(5, QStringLiteral("1")))
            << "4,61";
        // Products that land exactly on a half round up, whichever side of the
        // half their nearest double lies on (1.785 is just below, 3.995 just above).
        const auto withOnes = [](QStringList tips) {
            // Pads the tips with "1" up to eight, which leaves the product unchanged.
            return tips + QStringList(8 - tips.size(), "1");
        };
        QTest::newRow("1,05 x 1,7 = 1,785") << withOnes({"1,05", "1,7"}) << "1,79";
        QTest::newRow("2,35 x 1,7 = 3,995") << withOnes({"2,35", "1,7"}) << "4,00";
        QTest::newRow("1,75 x 1,5 = 2,625") << withOnes({"1,75", "1,5"}) << "2,63";
        QTest::newRow("2,05 x 1,5 = 3,075") << withOnes({"2,05", "1,5"}) << "3,08";
        QTest::newRow("1,45 x 1,5 = 2,175") << withOnes({"1,45", "1,5"}) << "2,18";
        QTest::newRow("1,15 x 1,5 = 1,725") << withOnes({"1,15", "1,5"}) << "1,73";
        QTest::newRow("1,1 x 1,35 x 1,1 = 1,6335") << withOnes({"1,1", "1,35", "1,1"}) << "1,63";
        // The exact product is 103.951125, which rounds to 103,95.
        QTest::newRow("9,95 x 9,95 x 1,05 = 103,95..")
            << withOnes({"9,95", "9,95", "1,05"}) << "103,95";
    }
    void totalOdds()
    {
        QFETCH(QStringList, tips);
        QFETCH(QString, total);
        QCOMPARE(::totalOdds(tips), total);
    }
};

} // namespace

std::unique_ptr<QObject> makePayoutTest() { return std::make_unique<PayoutTest>(); }

#include "test_payout.moc"
