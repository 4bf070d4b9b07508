/*
 * Makes one connection by opening and one by accepting, then asks the kernel whether both carry
 * the configured limits for a silent peer. Each descriptor is found through /proc, which ties the
 * test to Linux, by the port at its far end. Both ends of each connection belong to this process,
 * so that port is what tells the socket under test from its partner.
 */
#include <filesystem>
#include <optional>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "data/limits.h"
#include "platform/net.h"
#include "tests/support/peer.h"

namespace {

using namespace testing;
using namespace Vor_Net;
using namespace Vor_Test;

// The descriptor of this process's connection to the port: the socket layer keeps its own to itself.
std::optional<int> descriptor_towards(std::uint16_t port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in peer{};
        // Set anew for each descriptor, because getpeername overwrites it.
        socklen_t size = sizeof peer;
        // Fails for plain files and listening sockets, which are thereby passed over.
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            peer.sin_family == AF_INET && ntohs(peer.sin_port) == port)
            return descriptor;
    }
    return std::nullopt;
}

int option(int descriptor, int level, int name) {
    // Stays 0 if the call fails, which then shows as a mismatch wherever a setting above 0 is
    // expected.
    int value = 0;
    socklen_t size = sizeof value;
    getsockopt(descriptor, level, name, &value, &size);
    return value;
}

// A peer that falls silent is noticed in the end, at whichever end the socket was made.
TEST(Sockets, OpenedAndAcceptedOnesAlikeWatchForASilentPeer) {
    using namespace Vor_Config;
    const FFI_SDL::Library net = start_net();

    const Peer listener = Peer::listen();
    const Socket opened = tcp_open(resolve_host_text("127.0.0.1", listener.port()).value());
    const Peer opened_far_end = listener.accept();

    const std::uint16_t port = spare_port();
    const Socket server = tcp_open(resolve_host(nullptr, port).value());
    const Peer guest = Peer::connect_to(port);
    Socket accepted;
    // The accept gives null until the guest's connection has arrived, so it is tried repeatedly.
    eventually([&] { return (accepted = tcp_accept(server)) != nullptr; });
    ASSERT_TRUE(accepted);

    // For the opened socket the far end is the listener's port; for the accepted one it is the
    // guest's own port, not the server's.
    const std::pair<const char*, std::uint16_t> ends[] = {{"opened", listener.port()},
                                                          {"accepted", guest.port()}};
    for (const auto& [end, far_port] : ends) {
        const std::optional<int> descriptor = descriptor_towards(far_port);
        ASSERT_TRUE(descriptor) << end;
        EXPECT_EQ(option(*descriptor, SOL_SOCKET, SO_KEEPALIVE), 1) << end;
        EXPECT_EQ(option(*descriptor, IPPROTO_TCP, TCP_KEEPIDLE), keepalive_idle.count()) << end;
        EXPECT_EQ(option(*descriptor, IPPROTO_TCP, TCP_KEEPINTVL), keepalive_interval.count()) << end;
        EXPECT_EQ(option(*descriptor, IPPROTO_TCP, TCP_KEEPCNT), keepalive_probes) << end;
        // The kernel counts this limit in milliseconds, but the idle time and the interval above
        // in seconds.
        EXPECT_EQ(option(*descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT),
                  std::chrono::milliseconds(silent_peer_limit).count())
            << end;
    }
}

} // namespace
