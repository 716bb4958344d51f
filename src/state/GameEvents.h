#pragma once

#include "state/Signal.h"
#include "text/TextKeys.h"

namespace engine {
class GameObject;
}

// What a customer shows in its speech bubble (the picture of that number).
enum class Emotion : int {
  Taste0 = 0,         // served: the recipe met none of the location's three tastes
  Taste1 = 1,         // served: one taste met
  Taste2 = 2,         // served: two tastes met
  Taste3 = 3,         // served: all three tastes met, a delighted customer
  BeingServed = 4,    // at the counter, being served
  OutOfBusiness = 5,  // the stand has run out of lemonade
  WaitedTooLong = 6,  // gave up waiting
  TooExpensive = 7,   // refused the price
  QueueFull = 9,      // found the queue full
};

// The emotion of a served customer's taste score (0 to 3).
constexpr Emotion TasteEmotion(int score) { return static_cast<Emotion>(score); }

// Why a customer was turned away.
enum class TurnAway {
  StandEmpty,  // the stand ran out while the customer queued
  QueueFull,   // all five places were taken
};

// The game's events: the rules raise them where something happens that the player should
// see or hear, and the scene builders connect the flashes, particles, speech bubbles and
// sounds to them. No rule depends on a listener; a scene without listeners stays quiet.
struct GameEvents {
  // The money changed by `delta` in play: a sale, the advert bonus, goal money, a purchase.
  static inline Signal<float> MoneyChanged;
  // A cup was sold, in the street or in a skipped day's estimate.
  static inline Signal<> CupSold;
  // The stock of lemons, sugar, ice or cups changed during a day.
  static inline Signal<> StockChanged;
  // A customer shows an emotion; `settled` once its outcome will not change any more.
  static inline Signal<engine::GameObject&, Emotion, bool> CustomerMood;
  // A customer was served a cup and rated it with a taste score of 0 to 3.
  static inline Signal<engine::GameObject&, int> CustomerServed;
  // A customer at the counter refused the price.
  static inline Signal<engine::GameObject&> CustomerRefused;
  // A customer gave up waiting.
  static inline Signal<engine::GameObject&> CustomerGaveUp;
  // A customer was turned away.
  static inline Signal<engine::GameObject&, TurnAway> CustomerTurnedAway;
  // A street day opened: its weather and location are set.
  static inline Signal<> DayOpened;
  // The day-end report shows the announcement of a benefit code.
  static inline Signal<int> AnnouncementShown;
  // The game was won; the text key names the way (reputation, money, the lemon house).
  static inline Signal<TextKey> GameWon;
  // A purchase, a quantity change or the day start was refused.
  static inline Signal<> PurchaseRefused;
  // A pack did not fit into the stand's storage, which holds `capacity` of that supply.
  static inline Signal<int> PackDoesNotFit;
  // The seasons open to play (`UnlockedSeasons`) changed outside a day's progress: the
  // developer console's season words.
  static inline Signal<> SeasonsChanged;
};
