#include "ads/SkipdaySetCostumer.h"

#include <algorithm>
#include <string>

#include "day/SkipDayCostumer.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

namespace {

// The outcomes in the order the cards show them, with their colours: served and happy,
// served but not pleased, walked away.
struct CardLook {
  size_t outcome;
  const char* colour;
};
constexpr CardLook kLooks[] = {{3, "#5DBB63"}, {2, "#5DBB63"}, {1, "#FFD93B"}, {0, "#FF9F1C"},
                               {4, "#E5484D"}, {5, "#E5484D"}, {6, "#E5484D"}, {7, "#E5484D"}};
// A buyer whose outcome is not counted (still on the way when the report opened).
constexpr const char* kUnknown = "#EADFC6";
// How much bigger the cards of a crowd that fits in one row are drawn.
constexpr float kBigScale = 1.5f;

}  // namespace

void SkipdaySetCostumer::KillCards() {
  const bool preview = previewBuyers >= 0;
  int planned = std::max(0, preview ? previewBuyers : Game_Variables::PotentielleKunden);
  size_t shown = std::min(Cards.size(), static_cast<size_t>(planned));
  const auto& counter = preview ? previewCounts : SkipDayCostumer::CostumerEmotionCounter;
  // A small crowd gets bigger cards in one row; a big one two rows of small ones.
  float width = gameObject().size.x, height = gameObject().size.y;
  float scale = static_cast<float>(shown) * (cardWidth * kBigScale + gap) <= width ? kBigScale : 1.0f;
  float w = cardWidth * scale, h = cardHeight * scale;
  size_t row = scale > 1.0f ? std::max<size_t>(1, shown) : static_cast<size_t>(std::max(1, perRow));
  size_t rows = (shown + row - 1) / row;
  float top = (height - static_cast<float>(rows) * (h + 2.0f) + 2.0f) * 0.5f;
  size_t look = 0;
  int usedOfLook = 0;
  for (size_t i = 0; i < Cards.size(); ++i) {
    engine::GameObject* card = Cards[i];
    if (!card) continue;
    card->SetActive(i < shown);
    if (i >= shown) continue;
    size_t r = i / row, c = i % row;
    size_t inRow = std::min(row, shown - r * row);
    float left = (width - static_cast<float>(inRow) * (w + gap) + gap) * 0.5f;
    card->localPosition = {left + static_cast<float>(c) * (w + gap), top + static_cast<float>(r) * (h + 2.0f)};
    card->size = {w, h};
    while (look < std::size(kLooks) && usedOfLook >= counter[kLooks[look].outcome]) {
      ++look;
      usedOfLook = 0;
    }
    const char* colour = kUnknown;
    if (look < std::size(kLooks)) {
      colour = kLooks[look].colour;
      ++usedOfLook;
    }
    if (auto* img = card->GetComponent<engine::Image>()) img->color = engine::Color::Hex(colour);
  }
}

void SkipdaySetCostumer::SetCards(int Costumerid, int /*Emotion*/) {
  if (Costumerid < 0 || static_cast<size_t>(Costumerid) >= Cards.size() || !Cards[static_cast<size_t>(Costumerid)])
    return;
  Cards[static_cast<size_t>(Costumerid)]->name = "Card" + std::to_string(Costumerid + 1);
}
