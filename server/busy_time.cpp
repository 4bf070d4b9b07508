/*
 * Sums the time spent on a client over a sliding window, with total_ kept equal to the sum of the
 * bursts in the list.
 */
#include "server/busy_time.h"

#include "data/limits.h"

namespace Vor_Data_Server {

using namespace Vor_Config;

void BusyTime::add(Clock::time_point began, Clock::time_point ended) {
    constexpr std::chrono::milliseconds burst_length{100};
    forget_old_bursts(ended);
    // A burst keeps the time of its first stretch: ends at 0, 60 and 120 ms make two bursts.
    if (bursts_.empty() || ended - bursts_.back().time > burst_length) bursts_.push_back({ended, {}});
    bursts_.back().spent += ended - began;
    total_ += ended - began;
}

bool BusyTime::over_limit(Clock::time_point now) {
    forget_old_bursts(now);
    return total_ > max_busy_time;
}

void BusyTime::forget_old_bursts(Clock::time_point now) {
    while (!bursts_.empty() && now - bursts_.front().time > busy_time_window) {
        total_ -= bursts_.front().spent;
        bursts_.erase(bursts_.begin());
    }
}

} // namespace Vor_Data_Server
