#pragma once

// Puts the stored settings into their live copies when the game starts, wherever it
// starts (main menu, a saved game or a script): the language once one was chosen, the
// save mode, the open seasons, the temperature unit and the volumes.
void ApplyStoredSettings();
