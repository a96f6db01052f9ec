/*
 * Decides which connections are served at once, which wait and which are closed, within limits for
 * each address and for all together. A turn that ends or stands aside frees a place, and the same
 * call hands back the next waiting connection, which the caller must then serve. The totals
 * m_served, m_waiting and m_aside mirror the entries in m_addresses and change with them under
 * m_mutex. A socket belongs to this class while it waits and to the caller once it is in a Turn; a
 * background thread closes those that wait too long.
 */
#include "server/http/doorkeeper.h"

#include <unistd.h>

#include <algorithm>

namespace orv::server {
namespace {

// A connection may outstay the longest wait by about this much before it is cut.
constexpr auto sweepEvery = std::chrono::milliseconds(200);

} // namespace

Doorkeeper::Doorkeeper(Limits limits)
    : m_limits(limits)
    , m_sweeper([this] { cutLongWaits(); })
{}

Doorkeeper::~Doorkeeper()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // Once the sweeper has ended, the loop below can go through the addresses without the lock.
    m_sweeper.join();
    for (const auto& [address, state] : m_addresses)
        for (const Waiting& waiting : state.waiting)
            close(waiting.socket);
}

std::optional<Doorkeeper::Turn> Doorkeeper::enter(int socket, const std::string& address)
{
    const std::scoped_lock lock(m_mutex);
    const auto state = m_addresses.try_emplace(address).first;
    const int served = static_cast<int>(state->second.served.size());
    if (served < m_limits.servedPerAddress && m_served < m_limits.servedInAll)
        return admit(state, socket);
    if (m_waiting >= m_limits.waiting) {
        close(socket);
        // try_emplace may have made this entry just now, and it must not stay behind empty.
        forgetIfIdle(state);
        return std::nullopt;
    }
    state->second.waiting.push_back({socket, Clock::now()});
    ++m_waiting;
    // If the address is below its own limit, it is the total that is full, and another address
    // giving up a place helps. At its own limit, it has to wait for one of its own turns.
    if (served < m_limits.servedPerAddress)
        makeRoomFor(state->second);
    // Nothing is returned whether the socket waits or was closed, so the caller must leave it
    // alone in both cases.
    return std::nullopt;
}

std::optional<Doorkeeper::Turn> Doorkeeper::leave(const Turn& ended)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto found = m_addresses.find(ended.address); found != m_addresses.end()) {
        if (ended.hold->aside) {
            --found->second.aside;
            --m_aside;
        } else {
            std::erase(found->second.served, ended.hold);
            --m_served;
        }
        forgetIfIdle(found);
    }
    return admitNext();
}

// A refusal changes nothing, and the turn keeps its place. The test of the hold keeps one turn
// from being counted aside twice.
Doorkeeper::Aside Doorkeeper::standAside(const Turn& turn)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_addresses.find(turn.address);
    if (found == m_addresses.end() || turn.hold->aside
        || found->second.aside >= m_limits.asidePerAddress || m_aside >= m_limits.asideInAll)
        return {.granted = false, .next = std::nullopt};
    std::erase(found->second.served, turn.hold);
    --m_served;
    turn.hold->aside = true;
    ++found->second.aside;
    ++m_aside;
    return {.granted = true, .next = admitNext()};
}

// A turn that never stood aside still has its place. One that did gets a place back only if both
// limits allow it and no waiting connection could take that place; otherwise it stays aside.
bool Doorkeeper::comeBack(const Turn& turn)
{
    const std::scoped_lock lock(m_mutex);
    if (!turn.hold->aside)
        return true;
    const auto found = m_addresses.find(turn.address);
    const auto needsPlace = [&](const auto& address) {
        return !address.second.waiting.empty()
               && std::ssize(address.second.served) < m_limits.servedPerAddress;
    };
    if (found == m_addresses.end() || m_served >= m_limits.servedInAll
        || std::ssize(found->second.served) >= m_limits.servedPerAddress
        || std::ranges::any_of(m_addresses, needsPlace))
        return false;
    turn.hold->aside = false;
    --found->second.aside;
    --m_aside;
    found->second.served.push_back(turn.hold);
    ++m_served;
    return true;
}

std::optional<Doorkeeper::Turn> Doorkeeper::admitNext()
{
    if (m_served >= m_limits.servedInAll)
        return std::nullopt;
    // The waiting connection of the address that is served on fewest, and of those the oldest.
    auto next = m_addresses.end();
    for (auto candidate = m_addresses.begin(); candidate != m_addresses.end(); ++candidate) {
        const Address& state = candidate->second;
        if (state.waiting.empty() || std::ssize(state.served) >= m_limits.servedPerAddress)
            continue;
        // With one address served on 2 and another on 1, the second goes first however long the
        // first has waited. At equal numbers the older front wins, and the front is an address's
        // oldest since enter appends at the back.
        if (next == m_addresses.end() || state.served.size() < next->second.served.size()
            || (state.served.size() == next->second.served.size()
                && state.waiting.front().since < next->second.waiting.front().since))
            next = candidate;
    }
    if (next == m_addresses.end())
        return std::nullopt;
    const int socket = next->second.waiting.front().socket;
    next->second.waiting.pop_front();
    --m_waiting;
    return admit(next, socket);
}

// The caller holds the lock and has checked the limits. The entry and the Turn share the hold, so
// a request to yield made here reaches whoever serves the connection.
Doorkeeper::Turn Doorkeeper::admit(Addresses::iterator address, int socket)
{
    auto hold = std::make_shared<Hold>();
    address->second.served.push_back(hold);
    ++m_served;
    return {socket, address->first, std::move(hold)};
}

void Doorkeeper::makeRoomFor(const Address& newcomer)
{
    // The address that keeps most, if that is more than the newcomer would have with all of its
    // waiting connections let in: were it no more, making room would only swap which of the two
    // holds fewer.
    const Address* richest = nullptr;
    // A newcomer with 1 served and 2 waiting sets the mark at 3: an address that keeps 4 is asked
    // to yield, one that keeps 3 is not.
    std::size_t most = newcomer.served.size() + newcomer.waiting.size();
    for (const auto& [name, state] : m_addresses) {
        if (const std::size_t kept = state.kept(); kept > most) {
            richest = &state;
            most = kept;
        }
    }
    if (!richest)
        return;
    // Of its connections, the one that has least of its request in hand.
    Hold* least = nullptr;
    for (const auto& hold : richest->served) {
        if (!hold->yield && (!least || hold->received < least->received))
            least = hold.get();
    }
    // There is a hold to mark, since the richest keeps more than `most`, which is at least 1 with
    // the newcomer waiting. This only asks; the place comes free when that turn leaves or stands
    // aside.
    least->yield = true;
}

bool Doorkeeper::Address::idle() const
{
    return served.empty() && waiting.empty() && aside == 0;
}

// Turns already asked to yield do not count: with 5 served and 2 of them asked, an address keeps
// 3.
std::size_t Doorkeeper::Address::kept() const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(served, [](const auto& hold) { return !hold->yield; }));
}

// Erasing ends the iterator's life, so callers must not use it afterwards.
void Doorkeeper::forgetIfIdle(Addresses::iterator address)
{
    if (address->second.idle())
        m_addresses.erase(address);
}

void Doorkeeper::cutLongWaits()
{
    std::unique_lock lock(m_mutex);
    // The wait lets go of the lock while it sleeps. It returns false when the time is up, which
    // starts a sweep, and true when stopping, which ends the loop.
    while (!m_wake.wait_for(lock, sweepEvery, [this] { return m_stopping; })) {
        const Clock::time_point oldest = Clock::now() - m_limits.longestWait;
        for (auto address = m_addresses.begin(); address != m_addresses.end();) {
            Address& state = address->second;
            while (!state.waiting.empty() && state.waiting.front().since < oldest) {
                close(state.waiting.front().socket);
                state.waiting.pop_front();
                --m_waiting;
            }
            address = state.idle() ? m_addresses.erase(address) : std::next(address);
        }
    }
}

} // namespace orv::server
