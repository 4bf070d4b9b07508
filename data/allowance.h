// What a peer's lines may cost: an amount that each line spends and that time pays back, up to what may be
// saved. Every allowance of either program is one of these; only the terms differ.
#pragma once

#include <cstdint>

namespace Vor_Data {

// How a line is let through.
enum class Admission : std::uint8_t {
    // While anything is left, however much the line costs: what it takes beyond, the next refills pay back.
    // So a cost that is known only once the line has run can be charged after it.
    while_any_left,
    // Only if all that it costs is left.
    if_all_fits,
};

struct AllowanceTerms {
    std::int64_t refill; // paid back at each refill: each second, or each tick
    std::int64_t most;   // what may be saved up
    Admission admission;
};

// What was left out since the last refill.
struct LeftOut {
    std::int64_t lines = 0;
    std::int64_t cost = 0;
};

class Allowance {
public:
    explicit Allowance(const AllowanceTerms& terms) : terms_(terms) {}

    // Whether a line of this cost may go now. Charges nothing.
    bool admits(std::int64_t cost) const;
    void charge(std::int64_t cost) { spent_ += cost; }

    // Charges the line if it may go, and otherwise counts it as left out: a text may hold several lines.
    bool spend(std::int64_t cost, std::int64_t lines = 1);

    // Pays back a refill's worth, and gives what was left out since the last refill.
    LeftOut refill();

    bool is_full() const { return spent_ == 0; }

private:
    AllowanceTerms terms_;
    std::int64_t spent_ = 0;
    LeftOut left_out_;
};

} // namespace Vor_Data
