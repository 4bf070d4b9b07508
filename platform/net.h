// TCP sockets that carry text, one character to a byte.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/handles.h"

namespace Vor_Net {

void tcp_close(_TCPsocket* socket);
void free_socket_set(_SDLNet_SocketSet* set);

using Socket = Vor_Base::Owned<_TCPsocket, tcp_close>;
using SocketSet = Vor_Base::Owned<_SDLNet_SocketSet, free_socket_set>;

// Both fields are in network byte order, as SDL_net stores them.
struct IPaddress {
    std::uint32_t host = 0;
    std::uint16_t port = 0;
};

// A failure is fatal.
FFI_SDL::Library start_net();

int net_init();
void net_quit();

// Without a host, the address to listen on.
std::optional<IPaddress> resolve_host(const char* host, std::uint16_t port);
std::optional<IPaddress> resolve_host_text(const std::optional<std::string>& host, std::uint16_t port);
std::optional<std::string> resolve_ip(IPaddress address);
std::string show_ipaddress(IPaddress address);

// A host's address, or the resolver's reason for none, such as "Unknown host".
struct ResolvedHost {
    std::optional<IPaddress> address;
    std::string failure;
};
ResolvedHost resolve_named_host(const std::string& host, std::uint16_t port);

// No socket on failure. A connected socket sends the probes of a quiet connection, which a living peer
// answers.
Socket tcp_open(IPaddress address);

// A connected socket, as from tcp_open, or the system's reason for none, such as "Connection refused".
struct OpenedSocket {
    Socket socket;
    std::string failure;
};
OpenedSocket tcp_connect(IPaddress address);
Socket tcp_accept(const Socket& listener);
IPaddress tcp_get_peer_address(const Socket& socket);

// How long the peer has shown no sign of life: neither data nor an acknowledgement, the answer to a probe
// among them. What this side sent does not count. No time when the system does not tell.
std::optional<std::chrono::milliseconds> tcp_peer_silence(const Socket& socket);
// The programs ask through one of these, so that a test can stand in for a silence of minutes.
using PeerSilence = std::function<std::optional<std::chrono::milliseconds>(const Socket&)>;

// The bytes that the socket has taken and the peer's machine has not yet acknowledged, and those of them
// that have not even gone, as the peer's window or the network holds them back. Zeros when the system does
// not tell.
struct SendQueue {
    std::size_t unacknowledged = 0;
    std::size_t unsent = 0;
};
SendQueue tcp_send_queue(const Socket& socket);

// Reads and throws away up to `most` bytes of what has arrived, without waiting. A socket closed with data
// unread resets its connection, and what it had still to send is lost.
void tcp_discard_input(const Socket& socket, std::size_t most);

// One read of at most `most` bytes. No text means that the connection is gone.
std::string tcp_recv_string(const Socket& socket, int most);

// Blocks, and gives the number of bytes that went out: fewer than all on an error or a time-out.
int tcp_send_string(const Socket& socket, std::string_view text);
bool set_send_timeout(const Socket& socket, std::chrono::milliseconds timeout);

// Never waits: gives the number of bytes that the socket took, zero when it is full, and no number when the
// connection is gone.
std::optional<std::size_t> tcp_send_nowait(const Socket& socket, std::string_view text);

// A failure is fatal.
SocketSet alloc_socket_set(int capacity);
int add_socket(const SocketSet& set, const Socket& socket);
int del_socket(const SocketSet& set, const Socket& socket);

// Counts the sockets that have something to read, and leaves on each the mark that socket_ready tests.
int check_sockets(const SocketSet& set, int timeout_ms);
bool socket_ready(const Socket& socket);

} // namespace Vor_Net
