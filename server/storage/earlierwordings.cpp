#include "server/storage/earlierwordings.h"

#include "bank/bankrecord.h"
#include "server/storage/markbook.h"

#include <array>

namespace orv::server {
namespace {

using enum ActivityKind;

// An app of an earlier release still sends these, and stored documents hold them, so a wording
// stays here for good. Key texts are compared character for character, trailing spaces included.
constexpr std::array wordings{
    EarlierWording{Matching, 267,
                   u"Steady surface air currents that blow from the tropics towards the Equator"},
};

} // namespace

std::span<const EarlierWording> earlierWordings()
{
    return wordings;
}

void carryEarlierWordings(MarkBook& book)
{
    for (const EarlierWording& wording : wordings) {
        if (wording.kind != book.kind())
            continue;
        if (const BankRecord* record = bankRecord(wording.kind, wording.activitynum))
            book.carry(wording.key.toString(), *record);
    }
}

} // namespace orv::server
