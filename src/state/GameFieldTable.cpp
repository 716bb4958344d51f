#include "state/GameFields.h"

#include <array>
#include <string>
#include <string_view>

#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// Every field of Game_Variables in declaration order.
const GameField kFields[] = {
#define GAME_FIELD(type, name, init, saved, rule, close) \
  {#name, FieldTypeOf<type>(), &GV::name, SaveFlag::saved == SaveFlag::Saved, field_rule::rule},
#include "state/GameFieldList.h"
#undef GAME_FIELD
};

}  // namespace

// The close column: Keep leaves the field, Init gives it its value at process start, To(v)
// gives it v.
namespace field_close {
struct KeepTag {};
struct InitTag {};
inline constexpr KeepTag Keep{};
inline constexpr InitTag Init{};
template <typename V>
struct ToValue {
  V value;
};
template <typename V>
constexpr ToValue<V> To(V value) {
  return {value};
}
template <typename T>
void Apply(T&, const T&, KeepTag) {}
template <typename T>
void Apply(T& field, const T& init, InitTag) {
  field = init;
}
template <typename T, typename V>
void Apply(T& field, const T&, ToValue<V> to) {
  field = to.value;
}
}  // namespace field_close

std::span<const GameField> GameFields() { return kFields; }

void Game_Variables::ResetToProcessStart() {
#define GAME_FIELD(type, name, init, saved, rule, close) name = init;
#include "state/GameFieldList.h"
#undef GAME_FIELD
}

void Game_Variables::StartLikeEveryNewGame() {
  // Only these: the other fields whose close value differs (Language, backtoMain) are not
  // what a game plays with.
  auto ofEveryNewGame = [](std::string_view name) { return name == "PreisproBecher" || name == "NeonSign"; };
#define GAME_FIELD(type, name, init, saved, rule, close) \
  if (ofEveryNewGame(#name)) field_close::Apply(name, type{init}, field_close::close);
#include "state/GameFieldList.h"
#undef GAME_FIELD
}

void Game_Variables::ResetOnGameClose() {
#define GAME_FIELD(type, name, init, saved, rule, close) field_close::Apply(name, type{init}, field_close::close);
#include "state/GameFieldList.h"
#undef GAME_FIELD
}
