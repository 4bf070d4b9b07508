// How long one client has kept the server busy of late. There is one thread, so all players lose that time.
#pragma once

#include <chrono>
#include <vector>

namespace Vor_Data_Server {

class BusyTime {
public:
    using Clock = std::chrono::steady_clock;

    void add(Clock::time_point began, Clock::time_point ended = Clock::now());
    bool over_limit(Clock::time_point now = Clock::now());

private:
    // Stretches that ended close together share one entry, which keeps the list short.
    struct Burst {
        Clock::time_point time;
        Clock::duration spent;
    };

    void forget_old_bursts(Clock::time_point now);

    std::vector<Burst> bursts_;
    Clock::duration total_{};
};

} // namespace Vor_Data_Server
