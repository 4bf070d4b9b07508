#include "platform/net.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <SDL_net.h>
#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>

#include "base/fatal.h"
#include "data/limits.h"
#include "platform/system.h"

namespace Vor_Net {

using namespace Vor_Base;

namespace {

IPaddress peek_ipaddress(const ::IPaddress* address) {
    return address ? IPaddress{address->host, address->port} : IPaddress{};
}

::IPaddress to_sdl(IPaddress address) {
    return {address.host, address.port};
}

// SDL_net does not hand out the descriptor. Its sockets begin with the ready mark, which is public,
// and keep the descriptor right behind it.
int descriptor_of(const Socket& socket) {
    std::array<int, 2> head{};
    std::memcpy(head.data(), socket.get(), sizeof head);
    return head[1];
}

template <class Value>
void set_option(int descriptor, int level, int name, Value value) {
    setsockopt(descriptor, level, name, &value, sizeof value);
}

// A quiet connection sends nothing, so without the probes a living peer could not be told from a lost one.
// The system's own time-out counts only from the first data that goes unanswered, which may come long after
// the peer's last sign of life: the programs watch its silence themselves, and this is a last resort. A
// socket without the options still works, so failures are not errors. A listening socket has no peer to lose.
Socket kept_alive(Socket socket) {
    using namespace Vor_Config;
    if (!socket || !SDLNet_TCP_GetPeerAddress(socket.get())) return socket;
    const int descriptor = descriptor_of(socket);
    set_option(descriptor, SOL_SOCKET, SO_KEEPALIVE, 1);
    set_option(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, static_cast<int>(keepalive_idle.count()));
    set_option(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, static_cast<int>(keepalive_interval.count()));
    set_option(descriptor, IPPROTO_TCP, TCP_KEEPCNT, keepalive_probes);
    const auto unanswered = std::chrono::duration_cast<std::chrono::milliseconds>(silent_peer_limit);
    set_option(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, static_cast<unsigned>(unanswered.count()));
    return socket;
}

} // namespace

FFI_SDL::Library start_net() {
    if (net_init() != 0) fatal("cannot start SDL_net: {}", FFI_SDL::get_error());
    return FFI_SDL::Library(net_quit);
}

int net_init() {
    return SDLNet_Init();
}

void net_quit() {
    SDLNet_Quit();
}

std::optional<IPaddress> resolve_host(const char* host, std::uint16_t port) {
    ::IPaddress address{};
    if (SDLNet_ResolveHost(&address, host, port) != 0) return std::nullopt;
    return peek_ipaddress(&address);
}

std::optional<IPaddress> resolve_host_text(const std::optional<std::string>& host, std::uint16_t port) {
    return resolve_host(host ? host->c_str() : nullptr, port);
}

// SDL_net asks gethostbyname() for a name that is not an address in numbers, and keeps its reason to itself.
ResolvedHost resolve_named_host(const std::string& host, std::uint16_t port) {
    h_errno = 0;
    const std::optional<IPaddress> address = resolve_host(host.c_str(), port);
    if (address) return {address, ""};
    return {std::nullopt, h_errno != 0 ? hstrerror(h_errno) : "no address for that name"};
}

std::optional<std::string> resolve_ip(IPaddress address) {
    const ::IPaddress raw = to_sdl(address);
    const char* name = SDLNet_ResolveIP(&raw);
    if (!name) return std::nullopt;
    return name;
}

std::string show_ipaddress(IPaddress address) {
    const auto host = std::bit_cast<std::array<std::uint8_t, 4>>(address.host);
    return fmt::format("ipaddress {}.{}.{}.{}:{}", host[0], host[1], host[2], host[3], ntohs(address.port));
}

Socket tcp_open(IPaddress address) {
    ::IPaddress raw = to_sdl(address);
    return kept_alive(Socket(SDLNet_TCP_Open(&raw)));
}

// SDL_net gives only its own text, but leaves the system's reason in errno: it closes the socket after a
// failure, and that close succeeds.
OpenedSocket tcp_connect(IPaddress address) {
    errno = 0;
    Socket socket = tcp_open(address);
    if (socket) return {std::move(socket), ""};
    const int error = errno;
    return {nullptr,
            error != 0 ? std::error_code(error, std::system_category()).message() : FFI_SDL::get_error()};
}

Socket tcp_accept(const Socket& listener) {
    return kept_alive(Socket(SDLNet_TCP_Accept(listener.get())));
}

IPaddress tcp_get_peer_address(const Socket& socket) {
    return peek_ipaddress(SDLNet_TCP_GetPeerAddress(socket.get()));
}

std::optional<std::chrono::milliseconds> tcp_peer_silence(const Socket& socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(descriptor_of(socket), IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return std::nullopt;
    return std::chrono::milliseconds(std::min(info.tcpi_last_data_recv, info.tcpi_last_ack_recv));
}

SendQueue tcp_send_queue(const Socket& socket) {
    const auto ask = [&](unsigned long request) {
        int bytes = 0;
        if (ioctl(descriptor_of(socket), request, &bytes) != 0 || bytes < 0) return std::size_t{0};
        return static_cast<std::size_t>(bytes);
    };
    return {.unacknowledged = ask(SIOCOUTQ), .unsent = ask(SIOCOUTQNSD)};
}

void tcp_discard_input(const Socket& socket, std::size_t most) {
    std::array<char, 1 << 16> scrap{};
    while (most > 0) {
        const ssize_t count =
            recv(descriptor_of(socket), scrap.data(), std::min(most, scrap.size()), MSG_DONTWAIT);
        if (count <= 0) return;
        most -= static_cast<std::size_t>(count);
    }
}

void tcp_close(_TCPsocket* socket) {
    SDLNet_TCP_Close(socket);
}

std::string tcp_recv_string(const Socket& socket, int most) {
    std::string text(most, '\0');
    text.resize(std::max(SDLNet_TCP_Recv(socket.get(), text.data(), most), 0));
    return text;
}

int tcp_send_string(const Socket& socket, std::string_view text) {
    return SDLNet_TCP_Send(socket.get(), text.data(), static_cast<int>(text.size()));
}

bool set_send_timeout(const Socket& socket, std::chrono::milliseconds timeout) {
    const timeval limit{.tv_sec = timeout.count() / 1000, .tv_usec = timeout.count() % 1000 * 1000};
    return setsockopt(descriptor_of(socket), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0;
}

std::optional<std::size_t> tcp_send_nowait(const Socket& socket, std::string_view text) {
    const ssize_t count = send(descriptor_of(socket), text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
    return std::nullopt;
}

SocketSet alloc_socket_set(int capacity) {
    SocketSet set(SDLNet_AllocSocketSet(capacity));
    if (!set) fatal("cannot make a socket set: {}", FFI_SDL::get_error());
    return set;
}

void free_socket_set(_SDLNet_SocketSet* set) {
    SDLNet_FreeSocketSet(set);
}

int add_socket(const SocketSet& set, const Socket& socket) {
    return SDLNet_AddSocket(set.get(), reinterpret_cast<SDLNet_GenericSocket>(socket.get()));
}

int del_socket(const SocketSet& set, const Socket& socket) {
    return SDLNet_DelSocket(set.get(), reinterpret_cast<SDLNet_GenericSocket>(socket.get()));
}

int check_sockets(const SocketSet& set, int timeout_ms) {
    return SDLNet_CheckSockets(set.get(), timeout_ms);
}

bool socket_ready(const Socket& socket) {
    return SDLNet_SocketReady(socket.get());
}

} // namespace Vor_Net
