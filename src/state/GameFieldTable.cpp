#include "state/GameFields.h"

#include <array>
#include <string>

#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// Every field of Game_Variables in declaration order.
const GameField kFields[] = {
#define GAME_FIELD(type, name, init, saved, rule) \
  {#name, FieldTypeOf<type>(), &GV::name, SaveFlag::saved == SaveFlag::Saved, field_rule::rule},
#include "state/GameFieldList.h"
#undef GAME_FIELD
};

}  // namespace

std::span<const GameField> GameFields() { return kFields; }

void Game_Variables::ResetToProcessStart() {
#define GAME_FIELD(type, name, init, saved, rule) name = init;
#include "state/GameFieldList.h"
#undef GAME_FIELD
}
