#include "server/combat.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "data/record_lines.h"
#include "server/chat_share.h"
#include "server/console_share.h"
#include "server/listings.h"
#include "server/world.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Data;

namespace {

// One of 1 .. sides, for up to 2^32 sides. The standard fixes what the generator gives but not what its
// distributions make of that, so the range is cut here.
std::int64_t roll(std::mt19937& random, std::int64_t sides) {
    constexpr std::int64_t outcomes = std::int64_t{1} << 32;
    while (true) {
        const auto drawn = static_cast<std::int64_t>(random());
        if (drawn < outcomes - outcomes % sides) return 1 + drawn % sides;
    }
}

// Two units with no strength between them still roll a 1, so every round has a loser.
bool attacker_wins_round(ServerState& state, int attack, int defense) {
    return attack >= roll(state.random, std::max<std::int64_t>(std::int64_t{attack} + defense, 1));
}

// True when the hit was one too many. Every player is told, on the allowance of the attacker's slot.
bool take_hit(ServerState& state, int slot, Unit& loser) {
    if (loser.hits >= loser.rank) {
        state_delete_unit(state, loser.id);
        tell_all(state, slot, delete_unit_line(loser.id));
        return true;
    }
    ++loser.hits;
    state_update_unit(state, loser);
    tell_all(state, slot, unit_line(loser));
    return false;
}

} // namespace

// The rounds go on the console as one report, and the hits to every player, on the attacker's slot's
// allowances.
void combat(ServerState& state, Unit attacker, Unit defender) {
    const int slot = attacker.owner;
    const Proto& attacking = proto_of(state, attacker);
    const Proto& defending = proto_of(state, defender);
    std::string rounds;
    for (bool over = false; !over;) {
        rounds += "combat_round\n";
        rounds += fmt::format("attack = {} / {} \n", show_unit(attacker), show_proto(attacking));
        rounds += fmt::format("defense = {} / {} \n", show_unit(defender), show_proto(defending));
        Unit& loser = attacker_wins_round(state, attacking.attack, defending.defense) ? defender : attacker;
        over = take_hit(state, slot, loser);
        rounds += fmt::format("combat_hit {:d}\n", over);
    }
    report_for(state, slot, rounds);
}

} // namespace Vor_Server
