// A thread that turns data on a socket into one network-ready event, and then waits to be re-armed. With
// nothing to read it posts one a second after the arming all the same, so that a silent peer is noticed.
#pragma once

#include "platform/net.h"

namespace Vor_Net {

struct WatcherThread;

// Waits for the thread to end, which takes one poll at the most.
void stop_socket_watcher(WatcherThread* watcher);

using SocketWatcher = Vor_Base::Owned<WatcherThread, stop_socket_watcher>;

// The set must outlive the watcher and stay unchanged. Its sockets may be read only between an event and
// the re-arming that answers it. A failure is fatal.
[[nodiscard]] SocketWatcher start_socket_watcher(const SocketSet& set);

void rearm_socket_watcher(const SocketWatcher& watcher);

} // namespace Vor_Net
