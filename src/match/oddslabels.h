#pragma once

#include "rules/oddsbands.h"

#include <array>

class Label;

// Writes the five odds into their labels; with no odds the labels keep their texts.
void writeOdds(const std::array<Label*, 5>& labels, const std::optional<oddsbands::Odds>& odds);
