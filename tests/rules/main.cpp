/*
 * Runs the eight rules suites in order with the same arguments, after taking the session locale as
 * the game does.
 */
#include "suites.h"

#include <QTest>
#include <clocale>
#include <vector>

int main(int argc, char** argv)
{
    // The session's locale, as the game's application object takes it.
    std::setlocale(LC_ALL, "");
    std::vector<std::unique_ptr<QObject>> suites;
    suites.push_back(makeNumberTextTest());
    suites.push_back(makeRandomTest());
    suites.push_back(makeOddsBandsTest());
    suites.push_back(makeGoalMinutesTest());
    suites.push_back(makeMatchMinuteTest());
    suites.push_back(makeOutcomeTest());
    suites.push_back(makeStakeTest());
    suites.push_back(makePayoutTest());

    int failed = 0;
    for (const auto& suite : suites) {
        // qExec returns the number of failed tests, so the exit code is zero only when every suite
        // passed.
        failed += QTest::qExec(suite.get(), argc, argv);
    }
    return failed;
}
