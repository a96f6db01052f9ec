#pragma once

#include <utility>

namespace orv {

/// Lets a callback lapse: one that is made in an epoch does nothing once the next has begun.
class Epoch
{
public:
    void advance() { ++m_number; }

    /// The epoch must outlive the callback.
    template <typename Callback>
    [[nodiscard]] auto guard(Callback callback) const
    {
        return [this, number = m_number, callback = std::move(callback)](const auto&... arguments) {
            if (number == m_number)
                callback(arguments...);
        };
    }

private:
    unsigned long long m_number = 0;
};

} // namespace orv
