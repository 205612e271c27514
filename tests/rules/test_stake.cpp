/*
 * Tests stake::check, which judges a stake typed as text against the balance, and stake::message,
 * which gives the Czech text for each verdict. Text that cannot be read as a plain decimal counts
 * as below the minimum of 10. The minimum is checked before the balance, and an accepted stake has
 * an empty message.
 */
#include "suites.h"

#include "rules/stake.h"

#include <QTest>

// Registration lets Verdict serve as a QTest column type and a QFETCH target.
Q_DECLARE_METATYPE(stake::Verdict)

namespace {

class StakeTest : public QObject {
    Q_OBJECT

  private slots:
    void check_data()
    {
        using stake::Verdict;
        QTest::addColumn<QString>("stake");
        QTest::addColumn<double>("balance");
        QTest::addColumn<Verdict>("verdict");

        QTest::newRow("minimum") << "10" << 100.0 << Verdict::Accepted;
        QTest::newRow("whole balance") << "100" << 100.0 << Verdict::Accepted;
        QTest::newRow("decimal comma") << "12,5" << 100.0 << Verdict::Accepted;
        QTest::newRow("decimal point") << "12.5" << 100.0 << Verdict::Accepted;
        // Amounts past the 32-bit int range must still be read and compared.
        QTest::newRow("past 32-bit int") << "3000000000" << 3000000000.0 << Verdict::Accepted;

        QTest::newRow("just below minimum") << "9,99" << 100.0 << Verdict::BelowMinimum;
        QTest::newRow("zero") << "0" << 100.0 << Verdict::BelowMinimum;
        QTest::newRow("negative") << "-20" << 100.0 << Verdict::BelowMinimum;
        QTest::newRow("empty") << "" << 100.0 << Verdict::BelowMinimum;
        QTest::newRow("letters") << "deset" << 100.0 << Verdict::BelowMinimum;
        // Exponent text is refused like other unreadable text, even with the balance to cover it.
        QTest::newRow("exponent") << "1e3" << 5000.0 << Verdict::BelowMinimum;
        QTest::newRow("two separators") << "10,5,0" << 100.0 << Verdict::BelowMinimum;
        // Failing both checks gives BelowMinimum, so the minimum wins.
        QTest::newRow("below minimum and too poor") << "5" << 3.0 << Verdict::BelowMinimum;

        QTest::newRow("balance 5, stake 10") << "10" << 5.0 << Verdict::NotEnoughMoney;
        QTest::newRow("one over balance") << "101" << 100.0 << Verdict::NotEnoughMoney;
        // The balance is compared with the exact amount, so 100,5 exceeds 100.
        QTest::newRow("a fraction over balance") << "100,5" << 100.0 << Verdict::NotEnoughMoney;
    }
    void check()
    {
        QFETCH(QString, stake);
        QFETCH(double, balance);
        QFETCH(stake::Verdict, verdict);
        QCOMPARE(stake::check(stake, balance), verdict);
    }

    void messages()
    {
        QCOMPARE(stake::message(stake::Verdict::BelowMinimum),
                 QStringLiteral("Minimální vklad je 10 Kč"));
        QCOMPARE(stake::message(stake::Verdict::NotEnoughMoney),
                 QStringLiteral("Nemáš tolik peněz"));
        // Accepted has no message.
        QVERIFY(stake::message(stake::Verdict::Accepted).isEmpty());
    }
};

} // namespace

std::unique_ptr<QObject> makeStakeTest() { return std::make_unique<StakeTest>(); }

#include "test_stake.moc"
