/*
 * Runs the event queue, the tick timer, the socket watcher and the leaving of long work on a real
 * SDL without a display and on local connections. Ticks and network news arrive as user events,
 * which the tests count while emptying the queue. Two gates hold them back: a tick is posted only
 * while none is pending, and the watcher posts once until it is armed again. The queue and the
 * pending flag outlast a single check, so tests reset them before relying on them.
 */
#include <csignal>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/events.h"
#include "platform/socket_watcher.h"
#include "platform/system.h"
#include "platform/tick_timer.h"
#include "tests/support/peer.h"

namespace {

using namespace FFI_SDL;
using namespace testing;
using namespace Vor_Net;
using namespace Vor_Test;

class Events : public Test {
protected:
    // Members are built before this body runs, so SDL is already started when the queue is
    // emptied.
    Events() { drain(); }

    // Empties the queue and counts the events of one type in it.
    static int drain(std::uint8_t type = sdl_userevent) {
        // Events of other types are dropped, not put back.
        int count = 0;
        while (const auto event = poll_event()) count += event_type(*event) == type;
        return count;
    }

    // The filler's type is one past the tick's, so the default drain does not count it. Posting
    // fails once the queue is full, which ends the loop.
    static void fill_queue() {
        while (post_user_event(sdl_userevent + 1)) {
        }
    }

    Library sdl = start_sdl(Display::none);
};

TEST_F(Events, OnlyPressesCarryData) {
    // An unknown event shows its type's number: SDL_KEYUP is 3, and SDL_USEREVENT + 2 is 26. The
    // user event's code 9 does not appear in its text.
    const std::pair<::SDL_Event, const char*> cases[] = {
        {{.key = {.type = SDL_KEYDOWN, .state = 1}}, "SDL_KeyboardEvent 1"},
        {{.button = {SDL_MOUSEBUTTONDOWN, 0, 3, 1, 1023, 767}}, "SDL_MouseButtonEvent 3 1 (1023,767)"},
        {{.type = SDL_QUIT}, "SDL_QuitEvent"},
        {{.user = {.type = SDL_USEREVENT, .code = 9}}, "SDL_UserEvent 0"},
        {{.type = SDL_KEYUP}, "SDL_UnknowEvent 3"},
        {{.type = SDL_USEREVENT + 2}, "SDL_UnknowEvent 26"},
    };
    // Copied, because SDL_PushEvent takes a pointer to an event that is not const.
    for (auto [event, text] : cases) {
        SDL_PushEvent(&event);
        EXPECT_EQ(show_event(wait_event()), text);
    }
}

TEST_F(Events, AKeyShowsItsCharacterAsALiteral) {
    // Within single quotes it is the single quote that needs the backslash, and the double quote
    // stands bare, the reverse of a quoted text.
    const std::pair<Uint16, const char*> cases[] = {
        {'a', "'a'"}, {'\'', R"('\'')"}, {'"', R"('"')"}, {0, R"('\NUL')"}, {8364, R"('\8364')"},
    };
    for (const auto& [unicode, literal] : cases) {
        const ::SDL_keysym key{30, SDLK_a, KMOD_LSHIFT, unicode};
        EXPECT_EQ(show_keysym(peek_keysym(&key)), std::string("SDL_keysym 30:97:1:") + literal);
    }
}

TEST_F(Events, TicksDoNotPileUpAndSurviveAFullQueue) {
    set_tick_pending(false);
    tick_callback();
    // The first call left a tick pending, so this one posts nothing.
    tick_callback();
    EXPECT_EQ(drain(), 1);

    set_tick_pending(false);
    fill_queue();
    // The post fails here. If the tick stayed marked as pending all the same, the call after the
    // drain would post nothing and the ticks would stop for good.
    tick_callback();
    EXPECT_EQ(drain(), 0);
    tick_callback();
    EXPECT_EQ(drain(), 1);
}

TEST_F(Events, TheTimerKeepsTickingWhenAnotherIsStopped) {
    const TickTimer outer = start_tick_timer(10);
    start_tick_timer(10).reset();
    for (int tick = 0; tick < 5; ++tick) {
        ASSERT_TRUE(eventually([] { return drain() > 0; }));
        // The timer posts no further tick until the last one is marked as handled.
        set_tick_pending(false);
    }
}

TEST_F(Events, TheWatcherPostsOnceForEachArmingAndSurvivesAFullQueue) {
    // Declared first and so destroyed last, after the sockets, the set and the watcher that depend
    // on it.
    const Library net = start_net();
    const Peer listener = Peer::listen();
    const Socket socket = tcp_open(resolve_host_text("127.0.0.1", listener.port()).value());
    Peer server = listener.accept();
    const SocketSet set = alloc_socket_set(1);
    add_socket(set, socket);
    const SocketWatcher watcher = start_socket_watcher(set);
    // Each call empties the queue, so it also makes room for a post that failed. Two events found
    // at once give false, so a double post is not taken for one.
    const auto announced = [] { return drain(network_ready_event) == 1; };

    fill_queue();
    server.send("abc");
    // Time for the watcher to see the data and meet the full queue.
    sdl_delay(50);
    ASSERT_TRUE(eventually(announced));
    sdl_delay(50);
    // Nothing has been read yet, but without a new arming the waiting data is not announced again.
    EXPECT_FALSE(announced());
    // Leaves "c" unread, so the next arming must announce data that had arrived before it.
    EXPECT_EQ(tcp_recv_string(socket, 2), "ab");

    rearm_socket_watcher(watcher);
    ASSERT_TRUE(eventually(announced));
    EXPECT_EQ(tcp_recv_string(socket, 2), "c");

    rearm_socket_watcher(watcher);
    // A closed connection counts as readable too, and the read then gives an empty text.
    server.close();
    ASSERT_TRUE(eventually(announced));
    EXPECT_EQ(tcp_recv_string(socket, 2), "");
}

TEST_F(Events, TheWatcherAlsoPostsOnceASecondAfterItsArmingWithNothingToRead) {
    const Library net = start_net();
    const Peer listener = Peer::listen();
    const Socket socket = tcp_open(resolve_host_text("127.0.0.1", listener.port()).value());
    // Held to the end of the test: closing it would give the watcher something to report.
    const Peer server = listener.accept();
    const SocketSet set = alloc_socket_set(1);
    add_socket(set, socket);
    const SocketWatcher watcher = start_socket_watcher(set);
    const auto announced = [] { return drain(network_ready_event) == 1; };

    for (int wake = 0; wake < 2; ++wake) {
        ASSERT_TRUE(eventually(announced, std::chrono::seconds(5)));
        rearm_socket_watcher(watcher);
    }
}

// As long work calls it between its files, for a few of its intervals.
bool leaves() {
    // Several intervals, so that a check falls due within the loop even if one was made just
    // before.
    const auto end = std::chrono::steady_clock::now() + 4 * leave_check_interval;
    try {
        while (std::chrono::steady_clock::now() < end) leave_if_asked();
    } catch (const LeaveAsked&) {
        return true;
    }
    return false;
}

::SDL_Event key_press(SDLKey sym) {
    ::SDL_Event press{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED}};
    press.key.keysym.sym = sym;
    return press;
}

TEST_F(Events, LongWorkIsLeftOnAQuitOrAnEscapeAndLeavesTheOtherPressesQueued) {
    const ::SDL_Event quit{.type = SDL_QUIT};
    const ::SDL_Event click{.button = {SDL_MOUSEBUTTONDOWN, 0, 1, 1, 10, 10}};
    const std::pair<std::vector<::SDL_Event>, bool> cases[] = {
        {{}, false},
        {{key_press(SDLK_a), click}, false},
        {{key_press(SDLK_a), key_press(SDLK_ESCAPE)}, true},
        {{click, quit}, true},
    };
    for (const auto& [pushed, left] : cases) {
        for (::SDL_Event event : pushed) SDL_PushEvent(&event);
        EXPECT_EQ(leaves(), left) << pushed.size();
        int kept = 0;
        while (poll_event()) ++kept;
        // Only work that was not left must keep every press. After a leave any count passes, and
        // the loop just clears the queue for the next case.
        EXPECT_EQ(kept, left ? kept : std::ssize(pushed));
    }

    // Without SDL's handler, this signal would end the test process.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_TRUE(leaves()) << "SDL makes a quit of SIGTERM";
}

// Pointer motion would fill the queue during a long start, and then a press that comes after it is lost.
TEST_F(Events, LongWorkDropsThePointersMotionSoThatAnEscapeFindsRoom) {
    ::SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION}};
    while (SDL_PushEvent(&motion) == 0) {
    }
    EXPECT_FALSE(leaves());
    ::SDL_Event escape = key_press(SDLK_ESCAPE);
    // The push succeeds only if the work before it took motion out of the full queue.
    ASSERT_EQ(SDL_PushEvent(&escape), 0);
    EXPECT_TRUE(leaves());
}

// What this side sends does not end the silence; the peer's system acknowledging it does.
TEST(PeerSilence, EndsWithWhatThePeerSendsOrAcknowledges) {
    using namespace std::chrono_literals;
    const Library net = start_net();
    const Peer listener = Peer::listen();
    const Socket socket = tcp_open(resolve_host_text("127.0.0.1", listener.port()).value());
    Peer peer = listener.accept();
    const auto silence = [&] { return tcp_peer_silence(socket).value(); };
    // The limit lies below the 250 ms reached before each step, so the old silence cannot pass for
    // an ended one.
    const auto ended = [&] { return silence() < 200ms; };
    const auto soon = std::chrono::seconds(5);

    sdl_delay(300);
    EXPECT_GE(silence(), 250ms);
    ASSERT_EQ(tcp_send_nowait(socket, "ours\n"), 5U);
    EXPECT_TRUE(eventually(ended, soon));

    // Silence has to build up again, or the end brought by the acknowledgement would hide what the
    // peer's own data does.
    sdl_delay(300);
    EXPECT_GE(silence(), 250ms);
    peer.send("theirs\n");
    EXPECT_TRUE(eventually(ended, soon));
}

TEST(Addresses, ShowTheTruePort) {
    EXPECT_EQ(show_ipaddress(resolve_host_text({}, 1977).value()), "ipaddress 0.0.0.0:1977");
    // A port left in network byte order would show as 20480 instead of 80 on a little-endian
    // machine.
    EXPECT_EQ(show_ipaddress(resolve_host_text("10.1.2.200", 80).value()), "ipaddress 10.1.2.200:80");
}

TEST(StartingSdl, AFailureIsFatalAndGivesTheReason) {
    // The setting stays in the process's environment after the test, so a later test that needs
    // another driver has to set its own.
    setenv("SDL_VIDEODRIVER", "no such driver", 1);
    EXPECT_THAT([] { const Library sdl = start_sdl(Display::desktop); },
                ThrowsMessage<std::runtime_error>(MatchesRegex("cannot start SDL: .+")));
}

// No X server listens there, so every try fails as fast as it can.
TEST(StartingSdl, AnXDisplayThatDoesNotOpenIsTriedForAWhileAndNamed) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", ":65432", 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([] { const Library sdl = start_sdl(Display::desktop); },
                ThrowsMessage<std::runtime_error>(
                    MatchesRegex("cannot open the display :65432 \\(tried for 2000 ms\\): .+")));
    // Bounded only from below, since the last try may end after the patience has run out.
    EXPECT_GE(std::chrono::steady_clock::now() - start, display_patience);
}

} // namespace
