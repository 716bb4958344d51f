#pragma once

// The codes of the day's benefit list: what the day end announces, one page each, in the
// order the day-end pass appends them.
namespace benefit {
enum Code : int {
  kNone = 0,                     // an empty entry: the report is over
  kEntsafter = 1,                // research, productivity 1: the juicer
  kBoomBox = 2,                  // research, productivity 1, with the juicer: the boom box
  kKassensystem = 3,             // research, productivity 2: the till
  kAbfüllsystem = 4,             // research, productivity 2, with the till: the filling system
  kHighendEntsafter = 5,         // research, productivity 3: the high-end juicer
  kHighendAbfüllsystem = 6,      // research, productivity 3, with it: the high-end filling
  kHighendEismaschiene = 7,      // research, productivity 4: the high-end ice machine
  kEinkaufspreis5 = 8,           // research, negotiation 1: supplies 5 % cheaper
  kKundenpreis5 = 9,             // research, negotiation 2: customers pay 5 % more
  kEinkaufspreis10 = 10,         // research, negotiation 3: supplies 10 % cheaper
  kKundenpreis10 = 11,           // research, negotiation 4: customers pay 10 % more
  kEinkaufspreis15 = 12,         // research, negotiation 5: supplies 15 % cheaper
  kKundenpreis15 = 13,           // research, negotiation 6: customers pay 15 % more
  kSocialMedia = 14,             // research, marketing 1: social media campaigns
  kZeitung = 15,                 // research, marketing 2: newspaper campaigns
  kRadio = 16,                   // research, marketing 3: radio campaigns
  kTV = 17,                      // research, marketing 4: TV campaigns
  kCupsPerPitcher6 = 18,         // research, sales 1: six cups per pitcher
  kCupsPerPitcher7 = 19,         // research, sales 2: seven cups per pitcher
  kCupsPerPitcher8 = 20,         // research, sales 3: eight cups per pitcher
  kCupsPerPitcher9 = 21,         // research, sales 4: nine cups per pitcher, the last result
  kSkatepark = 22,               // season 1: the skate park opens
  kInnenstadt = 23,              // season 1: the city centre opens
  kEinkaufszentrum = 24,         // season 1: the mall opens
  kStrand = 25,                  // season 1: the beach opens
  kFoodtruckfestival = 26,       // a page of its own; no rule announces it
  kVolleGebiete = 27,            // goal: locations at full reputation (money by their number)
  kEinnahmen = 28,               // goal: whole-game takings reached a step
  kKundenBedient = 29,           // goal: customers served reached a step
  kKundenHappy = 30,             // goal: delighted customers reached a step
  kAlleZufrieden = 31,           // goal: a day with only delighted customers
  kAlleUpgrades = 32,            // goal: every piece of equipment
  kAlleStands = 33,              // goal: every stand
  kHelloweenTown = 34,           // season 1: the first secret location opens
  kPerfektesRezept = 35,         // a perfect recipe was found
  kAllePerfektenRezepte = 36,    // goal: six perfect recipes (500 in cash)
  kAlleZiele = 37,               // goal: all goals of season 1
  kRetro = 38,                   // season 1: the second secret location opens
  kS2Street = 100,               // season 2: main street opens
  kS2Subway = 101,               // season 2: the subway opens
  kS2Park = 102,                 // season 2: the park opens
  kS2Football = 103,             // season 2: the football ground opens
  kS2Marina = 104,               // season 2: the marina opens
  kS2Einnahmen = 110,            // season-2 goal: whole-game takings reached a step
  kS2VolleGebiete = 111,         // season-2 goal: locations at full reputation
  kS2KundenHappy = 112,          // season-2 goal: delighted customers reached a step
  kS2ErstesUpgrade = 113,        // season-2 goal: the first piece of equipment
  kS2ZehnUpgrades = 114,         // season-2 goal: ten pieces of equipment
  kS2ErsterStand = 115,          // season-2 goal: the first stand bought
  kS2DreiStands = 116,           // season-2 goal: three stands bought
  kS2AlleForschung = 117,        // season-2 goal: all eighteen research steps
  kS2AlleWerbung = 118,          // season-2 goal: every campaign on one day
  kS2HappyTag = 119,             // season-2 goal: a day with only delighted customers
  kS2HappyTage = 120,            // season-2 goal: two such days in a row
  kS2GeheimerOrtGespielt = 121,  // season-2 goal: a day at the secret location
  kS2AlleZiele = 122,            // season-2 goal: all goals of season 2
  kS2Arcade = 123,               // season 2: the secret location opens (not one of the goals)
};

// A research result: codes 1 to 21.
constexpr bool IsResearch(int code) { return code >= kEntsafter && code <= kCupsPerPitcher9; }
}  // namespace benefit
