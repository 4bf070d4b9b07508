// The far end of a real loopback connection, written without the game's own socket layer.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vor_Test {

using Lines = std::vector<std::string>;

class Peer {
public:
    // Connects to this machine, with the system's receive buffer of that size if one is given, so that little
    // of what is sent waits there. A failure is fatal.
    static Peer connect_to(std::uint16_t port, int receive_buffer = 0);
    // Listens on a port that the system picks.
    static Peer listen();

    Peer(Peer&& other) noexcept;
    Peer& operator=(Peer&& other) noexcept;
    ~Peer();

    std::uint16_t port() const;
    Peer accept() const;

    void send(std::string_view bytes) const;
    void close();
    // Closes as a crashed machine would seem to: the other side is told of a reset.
    void reset();

    // The complete lines that have arrived, without their "\r\n". Waits for the first byte, if asked to.
    Lines lines(std::chrono::milliseconds patience = {});

    // Reads up to and including this line, or until the other side closes or goes quiet for long.
    Lines lines_until(std::string_view last);

    // Reads no more than `most` bytes, of those that have arrived, and gives the lines that are complete.
    Lines lines_within(std::size_t most);

    // What the system holds for this side unread.
    std::size_t unread() const;

    // Whether reading has met the end of the connection.
    bool closed() const { return closed_; }

    // All that has arrived since the connection was made, taken as lines or not.
    std::size_t bytes_received() const { return bytes_received_; }

protected:
    // Reads once, after waiting for something to arrive.
    bool receive(std::chrono::milliseconds patience, std::size_t most = std::size_t{1} << 16);

private:
    explicit Peer(int descriptor) : descriptor_(descriptor) {}
    Lines take_lines(std::size_t length);
    Lines complete_lines();

    int descriptor_ = -1;
    std::string received_;
    bool closed_ = false;
    std::size_t bytes_received_ = 0;
};

// A port that was free a moment ago.
std::uint16_t spare_port();

// Asks again and again until the condition holds, and gives up after a long while.
bool eventually(const std::function<bool()>& condition,
                std::chrono::seconds patience = std::chrono::seconds(60));

} // namespace Vor_Test
