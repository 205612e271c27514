/*
 * Tests numbertext's conversions between doubles and the comma-decimal text the game shows and
 * reads. It also tests the global roundHalfEven and two-decimal formatting. Each data slot builds
 * named rows and its twin slot fetches one row at a time and compares. format must give at most
 * fifteen significant digits, no trailing zeros, and exponent form outside a range, while parse
 * takes only plain decimals. writtenTextReadsBack ties format to numbertext::value, and
 * makeNumberTextTest hands the suite to the runner as a QObject.
 */
#include "suites.h"

#include "rules/numbertext.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

class NumberTextTest : public QObject {
    Q_OBJECT

  private slots:
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        // 3.9 - 0.05 is not exactly 3.85 in binary, yet it must print as 3,85; payout rows build
        // odds the same way.
        QTest::newRow("odds step") << 3.9 - 0.05 << "3,85";
        QTest::newRow("half") << 100 - 12.5 << "87,5";
        QTest::newRow("whole, no decimals") << 2.0 << "2";
        QTest::newRow("negative whole") << -2.0 << "-2";
        QTest::newRow("zero") << 0.0 << "0";
        // A negative zero prints with no minus sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        // 0.1 + 0.2 is 0.30000000000000004; the noise sits at the seventeenth significant digit,
        // so the fifteen-digit cut leaves 0,3.
        QTest::newRow("binary noise cut at 15 digits") << 0.1 + 0.2 << "0,3";
        QTest::newRow("fifteen significant digits") << 1.0 / 3 << "0,333333333333333";
        QTest::newRow("past 32-bit int") << 2147483648.0 << "2147483648";
        QTest::newRow("three billion") << 3000000000.0 << "3000000000";
        // Whole values this long print every digit, although fifteen-digit rounding alone would
        // shorten them.
        QTest::newRow("16 digits, whole") << 1234567890123456.0 << "1234567890123456";
        QTest::newRow("2^53") << 9007199254740992.0 << "9007199254740992";
        // Small magnitudes switch to exponent form with a two-digit exponent.
        QTest::newRow("below 10^-4") << 0.00001 << "1e-05";
        QTest::newRow("past 2^53") << 2e16 << "2e+16";
        // Rounding 1.7976931348623157e308 to fifteen digits would give ...232e+308, which is above
        // the largest double; the expected ...231 keeps the text readable as a finite value.
        QTest::newRow("largest double, cut to stay one")
            << std::numeric_limits<double>::max() << "1,79769313486231e+308";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numbertext::format(value), text);
    }

    // Rejected rows carry 0.0 only to fill the column; parse must return an empty optional for
    // them.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");

        // Comma and point are both accepted as the decimal separator.
        QTest::newRow("comma") << "3,85" << true << 3.85;
        QTest::newRow("point") << "3.85" << true << 3.85;
        QTest::newRow("whole") << "10" << true << 10.0;
        QTest::newRow("negative") << "-2,5" << true << -2.5;
        QTest::newRow("past 32-bit int") << "3000000000" << true << 3000000000.0;

        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("trailing letter") << "12a" << false << 0.0;
        // parse refuses exponent text even though format writes it; writtenTextReadsBack reads
        // such text through numbertext::value instead.
        QTest::newRow("exponent") << "1e3" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("point and comma") << "1.2,3" << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
        QTest::newRow("space inside") << "1 000" << false << 0.0;
        // Three thousand nines exceed the largest double, so the text must be refused rather than
        // read as infinity.
        QTest::newRow("thousands of digits") << QString(3000, '9') << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);

        const std::optional<double> parsed = numbertext::parse(text);
        QCOMPARE(parsed.has_value(), isNumber);
        if (isNumber) {
            // The value is checked only for accepted rows.
            QCOMPARE(*parsed, value);
        }
    }

    // Whatever the game writes, reading it back gives the value the text holds,
    // exponent form included (an account of 1e-05 or 2e+16 must not read as 0).
    void writtenTextReadsBack_data()
    {
        QTest::addColumn<double>("value");
        for (const double magnitude :
             {1e-9, 1.00000000031741e-05, 0.0001, 0.1 + 0.2, 87.5, 2147483648.5, 1e15 + 0.5,
              1999999999999989.5, 9007199254740993.0, 2e16, 1.5e100, 1e300, 1.79e308,
              std::numeric_limits<double>::max()}) {
            // Each magnitude gives a positive and a negative row, named by its %g form.
            QTest::addRow("%g", magnitude) << magnitude;
            QTest::addRow("-%g", magnitude) << -magnitude;
        }
    }
    void writtenTextReadsBack()
    {
        QFETCH(double, value);
        const QString written = numbertext::format(value);
        const double read = numbertext::value(written);
        // Fifteen significant digits hold the value to within 5 parts in 10^15.
        QVERIFY2(std::fabs(read - value) <= std::fabs(value) * 5e-15, qPrintable(written));
    }

    // An account less a stake shows the decimals the two amounts have.
    void difference_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("text");

        QTest::newRow("most of the account") << 262.0 << 253.82 << "8,18";
        QTest::newRow("below a koruna left") << 12.0 << 11.72 << "0,28";
        QTest::newRow("odds step") << 3.9 << 0.05 << "3,85";
        QTest::newRow("half") << 100.0 << 12.5 << "87,5";
        QTest::newRow("all of it") << 87.5 << 87.5 << "0";
        // Plain subtraction gives about 0.0100002288818359, because 2999999999.99 has no exact
        // double. Cutting at the 15th significant digit of 3000000000, the 10^-5 place, leaves
        // 0,01.
        QTest::newRow("a haler of billions") << 3000000000.0 << 2999999999.99 << "0,01";
        QTest::newRow("negative") << 10.0 << 12.5 << "-2,5";
        // 1 - 1/3 is 0.6666666666666667; the 15th digit of 1 is at 10^-14, so fourteen decimals
        // remain, rounded to ...67.
        QTest::newRow("cut at the larger's 15th digit") << 1.0 << 1.0 / 3 << "0,66666666666667";
    }
    void difference()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, text);
        QCOMPARE(numbertext::format(numbertext::difference(a, b)), text);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");

        QTest::newRow("138.5 down to even") << 138.5 << 138.0;
        QTest::newRow("139.5 up to even") << 139.5 << 140.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("below half") << 128.49 << 128.0;
        QTest::newRow("above half") << 128.51 << 129.0;
        QTest::newRow("negative half") << -2.5 << -2.0;
        QTest::newRow("three billion and a half") << 3000000000.5 << 3000000000.0;
        // This is the largest double below 0.5; floor(x + 0.5) would give 1 here, because the sum
        // rounds to 1.0.
        QTest::newRow("just below a half") << 0.49999999999999994 << 0.0;
        // The result must be a negative zero, which the signbit check below tells apart from +0.
        QTest::newRow("negative, below a half") << -0.4 << -0.0;
        // This is 2^52 - 0.5, a tie that rounds to the even 2^52.
        QTest::newRow("last double with a fraction") << 4503599627370495.5 << 4503599627370496.0;
        // From 2^52 up every double is whole and must come back unchanged.
        QTest::newRow("whole beyond 2^52") << 4503599627370497.0 << 4503599627370497.0;
        QTest::newRow("largest double") << 1.7976931348623157e308 << 1.7976931348623157e308;
        QTest::newRow("infinity") << qInf() << qInf();
    }
    // Bit for bit what std::nearbyint gives, the sign of a zero included.
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(::roundHalfEven(value), rounded);
        QCOMPARE(std::signbit(::roundHalfEven(value)), std::signbit(rounded));
        // std::nearbyint in the default to-nearest mode also rounds halves to even, so it serves
        // as the reference.
        QCOMPARE(::roundHalfEven(value), std::nearbyint(value));
    }

    // Every multiple of 1/64 from -40 to 40 and some awkward fractions in
    // between, against the library's rounding.
    void roundHalfEvenLikeTheLibrary()
    {
        // i/64.0 is exact in binary, so every half is hit exactly, and the ±1e-9 nudges land just
        // off each tie.
        for (int i = -40 * 64; i <= 40 * 64; ++i) {
            for (double nudge : {0.0, 1e-9, -1e-9}) {
                const double value = i / 64.0 + nudge;
                QCOMPARE(::roundHalfEven(value), std::nearbyint(value));
                QCOMPARE(std::signbit(::roundHalfEven(value)), std::signbit(std::nearbyint(value)));
            }
        }
        // NaN never compares equal, so it is checked with isnan.
        QVERIFY(std::isnan(::roundHalfEven(qQNaN())));
    }

    void formatTwoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("one") << 1.0 << "1,00";
        QTest::newRow("three") << 3.0 << "3,00";
        QTest::newRow("one decimal") << 2.5 << "2,50";
        QTest::newRow("rounded") << 4.607375 << "4,61";
        // The decimal value is rounded half away from zero: 1.785 is stored just below the half
        // yet gives 1,79.
        QTest::newRow("half just below in binary") << 1.785 << "1,79";
        QTest::newRow("half just above in binary") << 3.995 << "4,00";
        // An exact binary half rounds up to 2,63, not to the even 2,62.
        QTest::newRow("exact binary half") << 2.625 << "2,63";
        QTest::newRow("below a half") << 2.62499 << "2,62";
        // Rounding carries through the nines into a new integer digit.
        QTest::newRow("carry through nines") << 99.995 << "100,00";
        QTest::newRow("negative half away from zero") << -2.625 << "-2,63";
        QTest::newRow("tiny") << 0.004 << "0,00";
        QTest::newRow("tiny half") << 0.005 << "0,01";
        // Large values keep plain digits here, never exponent form.
        QTest::newRow("exponent-sized") << 1e20 << "100000000000000000000,00";
    }
    void formatTwoDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numbertext::formatTwoDecimals(value), text);
    }
};

} // namespace

std::unique_ptr<QObject> makeNumberTextTest() { return std::make_unique<NumberTextTest>(); }

#include "test_numbertext.moc"
