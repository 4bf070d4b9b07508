// The server's allowances for each slot, of the one kind that both programs use.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "data/allowance.h"

namespace Vor_Server {

using Vor_Data::Admission;
using Vor_Data::Allowance;
using Vor_Data::AllowanceTerms;
using Vor_Data::LeftOut;

// The same terms for each slot. The allowances belong to the slots, not to their clients: leaving and coming
// back wins nothing.
class SlotAllowances {
public:
    explicit SlotAllowances(const AllowanceTerms& terms);

    Allowance& operator[](int slot) { return slots_.at(static_cast<std::size_t>(slot)); }

    // At the end of each second: refills each slot's, and has `tell` say what was left out of a slot's lines,
    // for each slot that had any left out.
    void end_second(const std::function<void(int slot, const LeftOut& left_out)>& tell);

private:
    std::vector<Allowance> slots_;
};

} // namespace Vor_Server
