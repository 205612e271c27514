#include "suites.h"

#include "rules/random.h"

#include <QTest>
#include <random>
#include <vector>

namespace {

std::vector<float> draws(Random& random, int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.next());
    }
    return values;
}

Random::SeedSource fixedSeed(std::uint32_t value)
{
    return [value] { return value; };
}

class RandomTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsStayInUnitInterval()
    {
        Random random(fixedSeed(2024));
        for (float value : draws(random, 200000)) {
            QVERIFY2(value >= 0.0f && value < 1.0f, qPrintable(QString::number(value)));
        }
    }

    // With seed 293 the engine's 8198th output is 0xFFFFFFCE; a plain
    // division of it by 2^32 in single precision comes out as 1.0.
    void largestEngineOutputStaysBelowOne()
    {
        Random random(fixedSeed(293));
        draws(random, 8197);
        const float value = random.next();
        QVERIFY(value > 0.9999f);
        QVERIFY(value < 1.0f);
    }

    // The draws are the Mersenne Twister MT19937's outputs: its 10000th
    // output from the default seed 5489 is 4123659995. Seeded lab runs and
    // their recorded results depend on this sequence.
    void drawsFollowMt19937()
    {
        Random random(fixedSeed(5489));
        draws(random, 9999);
        QCOMPARE(random.next(), static_cast<float>(4123659995u >> 8) / 16777216.0f);
    }

    // Every draw, across several refills of the buffer, is the library's
    // engine's output cut to 24 bits, whatever the seed.
    void drawsMatchTheLibrarysEngine()
    {
        for (std::uint32_t seed : {0u, 1u, 5489u, 20250101u, 0xffffffffu}) {
            Random random(fixedSeed(seed));
            std::mt19937 engine(seed);
            for (int i = 0; i < 3000; ++i) {
                const float expected = static_cast<float>(engine() >> 8) / 16777216.0f;
                QCOMPARE(random.next(), expected);
            }
        }
    }

    void sameSeedSameSequence()
    {
        Random first(fixedSeed(42));
        Random second(fixedSeed(42));
        QCOMPARE(draws(first, 1000), draws(second, 1000));

        Random other(fixedSeed(43));
        QVERIFY(draws(other, 1000) != draws(first, 1000));
    }

    void reseedRepeatsWithFixedSource()
    {
        Random random(fixedSeed(7));
        const std::vector<float> before = draws(random, 100);
        random.reseed();
        QCOMPARE(draws(random, 100), before);

        Random reseeded(fixedSeed(1));
        reseeded.seed(7);
        QCOMPARE(draws(reseeded, 100), before);
    }

    // The exact tests of the other rules rely on this.
    void scriptCyclesThenEngineResumes()
    {
        Random random(fixedSeed(5));
        random.setScript({0.25f, 0.5f});
        QCOMPARE(draws(random, 5), (std::vector<float>{0.25f, 0.5f, 0.25f, 0.5f, 0.25f}));

        random.setScript({});
        Random engineOnly(fixedSeed(5));
        QCOMPARE(draws(random, 10), draws(engineOnly, 10));
    }
};

} // namespace

std::unique_ptr<QObject> makeRandomTest() { return std::make_unique<RandomTest>(); }

#include "test_random.moc"
