/*
 * Deactivates its own object on enabling unless the flag is set.
 */
#include "ads/InADDError.h"

#include "state/Game_Variables.h"

void InADDError::OnEnable() {
  if (!Game_Variables::WerbungKonnteNichtAngezeigtWerden) gameObject().SetActive(false);
}
