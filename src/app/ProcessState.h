#pragma once

// Puts every class-wide value of the game back to its state at process start: the global
// record, the location parameters, the day clock, the queue registry, the text table and
// the other class-wide fields. Tests call it between cases; add new class-wide state here.
void ResetProcessState();
