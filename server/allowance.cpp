#include "server/allowance.h"

#include <algorithm>
#include <utility>

#include "data/config.h"

namespace Vor_Server {

bool Allowance::admits(std::int64_t cost) const {
    if (terms_.admission == Admission::while_any_left) return spent_ < terms_.most;
    return spent_ + cost <= terms_.most;
}

bool Allowance::spend(std::int64_t cost, std::int64_t lines) {
    if (!admits(cost)) {
        left_out_.lines += lines;
        left_out_.cost += cost;
        return false;
    }
    charge(cost);
    return true;
}

LeftOut Allowance::refill() {
    spent_ = std::max<std::int64_t>(spent_ - terms_.refill, 0);
    return std::exchange(left_out_, {});
}

SlotAllowances::SlotAllowances(const AllowanceTerms& terms)
    : slots_(Vor_Config::player_slots, Allowance(terms)) {}

void SlotAllowances::end_second(const std::function<void(int slot, const LeftOut& left_out)>& tell) {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        const LeftOut left_out = (*this)[slot].refill();
        if (left_out.lines > 0 || left_out.cost > 0) tell(slot, left_out);
    }
}

} // namespace Vor_Server
