/*
 * Counts what is spent, not what is left, so a new allowance starts full at zero and refills count
 * down towards it.
 */
#include "data/allowance.h"

#include <algorithm>
#include <utility>

namespace Vor_Data {

bool Allowance::admits(std::int64_t cost) const {
    // With most 10 and 9 spent, a cost of 5 passes here, leaving 14 spent.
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

} // namespace Vor_Data
