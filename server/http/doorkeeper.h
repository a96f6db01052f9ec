#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orv::server {

/// Lets each client address be served on only so many connections at once, and all of them on only
/// so many. One more waits, on no thread, until a connection ends, and is cut if it waits too long.
/// Cutting it at once would not do: a client that reconnects at once would keep the queue of
/// connections not yet accepted full, and every other device's would wait in it, or be dropped.
///
/// When all are taken, one that comes from an address served on fewer than another is not kept
/// waiting for that other's connections to end by themselves: one of them is asked to end, whatever
/// it is doing, the one that has least of its request in hand first. The next to be served is
/// always one of the address that is served on fewest, so that devices that hold many, from
/// however many addresses, trickling or not, cannot shut another out.
///
/// A served connection that has only to wait before it answers, as a refused sign-in does, may
/// stand aside meanwhile: its place goes to one that waits, so that a crowd of such answers keeps
/// no other device waiting at the door. So many may stand aside from each address, and from all
/// together. Once it has answered, it is served on if a place is free that no waiting connection
/// needs, and otherwise it ends.
class Doorkeeper
{
public:
    using Clock = std::chrono::steady_clock;

    struct Limits
    {
        int servedPerAddress;
        int servedInAll;
        std::size_t waiting; ///< in all
        Clock::duration longestWait;
        int asidePerAddress;
        int asideInAll;
    };

    /// What a served connection and the doorkeeper both see.
    struct Hold
    {
        /// Set when it is to end at its next read or wait for its peer, to make room for another.
        std::atomic<bool> yield = false;
        /// The bytes of its current request that have come; none while it waits for a request.
        std::atomic<qint64> received = 0;
        /// Whether it stands aside. The doorkeeper's own, under its lock.
        bool aside = false;
    };

    /// A connection that is served.
    struct Turn
    {
        int socket;
        std::string address;
        std::shared_ptr<Hold> hold;
    };

    explicit Doorkeeper(Limits limits);
    /// Closes the connections that still wait.
    ~Doorkeeper();
    Doorkeeper(const Doorkeeper&) = delete;
    Doorkeeper& operator=(const Doorkeeper&) = delete;

    /// The turn of `socket` when it may be served now. Otherwise it waits, and this closes it in
    /// the end.
    [[nodiscard]] std::optional<Turn> enter(int socket, const std::string& address);
    /// Ends the service of one connection. Returns the waiting connection that is to be served in
    /// its place, if any.
    [[nodiscard]] std::optional<Turn> leave(const Turn& ended);

    struct Aside
    {
        bool granted;
        /// To be served on another thread, since the one that stands aside goes on waiting.
        std::optional<Turn> next;
    };
    /// Gives up the place of a served connection that has only to wait before it answers, when no
    /// more than may stand aside already do. It still leaves, once it has ended.
    [[nodiscard]] Aside standAside(const Turn& turn);
    /// Whether a connection that has stood aside may be served on, once it has answered: when there
    /// is a place for it that no waiting connection needs. Otherwise it is to end.
    [[nodiscard]] bool comeBack(const Turn& turn);

private:
    struct Waiting
    {
        int socket;
        Clock::time_point since;
    };
    struct Address
    {
        std::vector<std::shared_ptr<Hold>> served;
        std::deque<Waiting> waiting;
        int aside = 0;

        /// Neither served, waiting nor aside, and so to be forgotten.
        [[nodiscard]] bool idle() const;
        /// Served, and not asked to end.
        [[nodiscard]] std::size_t kept() const;
    };
    using Addresses = std::map<std::string, Address, std::less<>>;

    Turn admit(Addresses::iterator address, int socket);
    /// The waiting connection to be served next, when there is a place for it.
    std::optional<Turn> admitNext();
    void makeRoomFor(const Address& newcomer);
    void forgetIfIdle(Addresses::iterator address);
    void cutLongWaits();

    const Limits m_limits;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    Addresses m_addresses;
    int m_served = 0;
    int m_aside = 0;
    std::size_t m_waiting = 0;
    std::thread m_sweeper;
};

} // namespace orv::server
