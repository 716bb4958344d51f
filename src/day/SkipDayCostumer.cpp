/*
 * Copies the day's outcome counters into the report's texts by index, skipping unset texts.
 */
#include "day/SkipDayCostumer.h"

#include <string>

#include "engine/UI.h"

void SkipDayCostumer::Start() { Refresh(); }

void SkipDayCostumer::Refresh() {
  for (size_t i = 0; i < Costumer.size(); ++i) {
    if (Costumer[i]) Costumer[i]->text = std::to_string(CostumerEmotionCounter[i]);
  }
}
