#pragma once

// The advertising rules of a day: the day's strength from the running campaigns, reckoned
// when a day starts, and the countdown of the campaigns when it closes. The advertising
// menu books the campaigns.
struct AdvertisingDay {
  // The day's advertising strength (`Werbung`), at most 20; all campaigns at once mark the
  // goal of advertising everything in one day.
  static void WerbungAufrechnen();
  // The day close: every running campaign loses a day, the advert bonus of the day ends.
  static void WerbungNewDay();
};
