#pragma once

#include "engine/Object.h"

// The panel of the day report that tells of a booked video advert that could not be
// shown: it hides itself as it comes up unless `WerbungKonnteNichtAngezeigtWerden` is set
// (at once, so that it never shows for a frame).
class InADDError : public engine::Component {
 public:
  void OnEnable() override;
};
