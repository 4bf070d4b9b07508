/*
 * Gives each player slot an allowance on the same terms, and passes on what each refill reports as
 * left out.
 */
#include "server/allowance.h"

#include "data/config.h"

namespace Vor_Server {

SlotAllowances::SlotAllowances(const AllowanceTerms& terms)
    : slots_(Vor_Config::player_slots, Allowance(terms)) {}

void SlotAllowances::end_second(const std::function<void(int slot, const LeftOut& left_out)>& tell) {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        const LeftOut left_out = (*this)[slot].refill();
        if (left_out.lines > 0 || left_out.cost > 0) tell(slot, left_out);
    }
}

} // namespace Vor_Server
