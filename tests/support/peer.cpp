/*
 * Wraps one loopback TCP socket and turns the bytes that arrive into lines. Reading goes through
 * receive(), which appends one block at a time to received_; the line functions call it until they
 * have enough, then cut whole lines off the front, so that half a line waits for the next call.
 * Once a read meets the end or an error, closed_ stops further reads, but what is in received_ can
 * still be taken.
 */
#include "tests/support/peer.h"

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/fatal.h"
#include "tests/support/sandbox.h"

namespace Vor_Test {

using namespace std::chrono_literals;
using namespace Vor_Base;

namespace {

constexpr std::string_view line_end = "\r\n";

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

int new_socket() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Without this, a short line could be held back until earlier data is acknowledged.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return descriptor;
}

} // namespace

Peer Peer::connect_to(std::uint16_t port, int receive_buffer) {
    Peer peer(new_socket());
    // Set before connecting, because the window scale is agreed on while the connection is made.
    if (receive_buffer > 0)
        setsockopt(peer.descriptor_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in address = loopback(port);
    if (connect(peer.descriptor_, generic(address), sizeof address) != 0) fatal("nobody listens on {}", port);
    return peer;
}

Peer Peer::listen() {
    Peer peer(new_socket());
    sockaddr_in address = loopback(0);
    if (bind(peer.descriptor_, generic(address), sizeof address) != 0 || ::listen(peer.descriptor_, 1) != 0)
        fatal("cannot listen");
    return peer;
}

// The fields start from their defaults, so after the swap the other peer holds -1 and its
// destructor closes nothing.
Peer::Peer(Peer&& other) noexcept {
    *this = std::move(other);
}

// The descriptor held until now goes to the other peer, and is closed when that one is destroyed
// or closed.
Peer& Peer::operator=(Peer&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(received_, other.received_);
    std::swap(closed_, other.closed_);
    std::swap(bytes_received_, other.bytes_received_);
    return *this;
}

Peer::~Peer() {
    close();
}

std::uint16_t Peer::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor_, generic(address), &size);
    return ntohs(address.sin_port);
}

Peer Peer::accept() const {
    return Peer(::accept(descriptor_, nullptr, nullptr));
}

// MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
// process.
void Peer::send(std::string_view bytes) const {
    ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void Peer::close() {
    // The -1 makes a second close, or the destructor after a close, do nothing.
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

void Peer::reset() {
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    close();
}

// False means that nothing came in time or that the connection is over; closed_ tells which.
// `most` must be above zero, since recv() of no bytes returns 0, which counts as the end here.
bool Peer::receive(std::chrono::milliseconds patience, std::size_t most) {
    pollfd readable{.fd = descriptor_, .events = POLLIN};
    if (closed_ || poll(&readable, 1, static_cast<int>(patience.count())) <= 0) return false;
    std::array<char, 1 << 16> block;
    const ssize_t count = recv(descriptor_, block.data(), std::min(block.size(), most), 0);
    closed_ = count <= 0;
    if (closed_) return false;
    received_.append(block.data(), count);
    bytes_received_ += static_cast<std::size_t>(count);
    return !closed_;
}

std::size_t Peer::unread() const {
    int bytes = 0;
    ioctl(descriptor_, FIONREAD, &bytes);
    return static_cast<std::size_t>(bytes);
}

Lines Peer::take_lines(std::size_t length) {
    Lines taken = split_lines(std::string_view(received_).substr(0, length), line_end);
    received_.erase(0, length);
    return taken;
}

Lines Peer::complete_lines() {
    // With no line end yet, nothing is taken and the partial line stays.
    const std::size_t last_end = received_.rfind(line_end);
    return take_lines(last_end == std::string::npos ? 0 : last_end + line_end.size());
}

// Only the first read waits. After it the patience is zero, so the loop drains what is already
// there and stops.
Lines Peer::lines(std::chrono::milliseconds patience) {
    while (receive(patience)) patience = {};
    return complete_lines();
}

Lines Peer::lines_until(std::string_view last) {
    const std::string wanted = std::string(last).append(line_end);
    for (std::size_t from = 0;;) {
        const std::size_t found = received_.find(wanted, from);
        if (found != std::string::npos) return take_lines(found + wanted.size());
        // Steps back by the length of the wanted text, which may be split between two reads. With
        // 12 bytes received and 5 wanted, the next search starts at 7.
        from = received_.size() - std::min(received_.size(), wanted.size());
        if (!receive(40s)) return lines();
    }
}

Lines Peer::lines_within(std::size_t most) {
    // The goal is fixed before reading, so bytes left over from earlier calls do not count towards
    // `most`.
    for (const std::size_t end = received_.size() + most; received_.size() < end;) {
        if (!receive({}, end - received_.size())) break;
    }
    return complete_lines();
}

std::uint16_t spare_port() {
    // The listener lives until the end of this statement, so the port is free again when the
    // caller gets it.
    return Peer::listen().port();
}

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    // A steady clock, so that setting the system's time cannot shorten or stretch the wait. The
    // condition is asked before the clock, and thus at least once.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace Vor_Test
