/*
 * Clears the shared customer registry when the component awakes and lists the queue slots each
 * frame if a debug text is attached.
 */
#include "day/testScript.h"

#include <string>

#include "engine/UI.h"

void testScript::ResetRegistry() {
  // GiveId increments first, so the next ID is 101 and no customer gets the 0 of a cleared slot.
  ID = 100;
  Warteschlange.fill(0);
}

void testScript::Awake() { ResetRegistry(); }

void testScript::Update() {
  if (Debugtext) DebugText();
}

void testScript::DebugText() {
  std::string s;
  for (int i = 0; i < 5; ++i) s += "Platz" + std::to_string(i) + " = " + std::to_string(Warteschlange[i]) + "\n";
  if (Debugtext) Debugtext->text = s;
}
