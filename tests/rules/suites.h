#pragma once

#include <QObject>
#include <memory>

// One test object per rules file; main.cpp runs them one after another.
std::unique_ptr<QObject> makeNumberTextTest();
std::unique_ptr<QObject> makeRandomTest();
std::unique_ptr<QObject> makeOddsBandsTest();
std::unique_ptr<QObject> makeGoalMinutesTest();
std::unique_ptr<QObject> makeMatchMinuteTest();
std::unique_ptr<QObject> makeOutcomeTest();
std::unique_ptr<QObject> makeStakeTest();
std::unique_ptr<QObject> makePayoutTest();
