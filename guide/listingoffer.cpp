#include "listingoffer.h"

#include <algorithm>
#include <numeric>

namespace Guide {
namespace {

bool isPermutations(Kind kind)
{
    return !hasOwnClass(kind);
}

// The window's simple arrangements of class n would be its permutations of
// n; its class stops at n − 1, so only the permutations list them.
KindCase asTheWindowListsIt(const KindCase &asked)
{
    if (asked.kind == Kind::SimpleArrangements && asked.k == asked.n && asked.n > 1)
        return {Kind::Permutations, asked.n, asked.n};
    return asked;
}

int windowClassMaximum(Kind kind, int n)
{
    return isPermutations(kind) ? n : UpdateClassLimit(kind, n, 1).maximum;
}

int total(const std::vector<int> &multiplicities)
{
    return std::accumulate(multiplicities.begin(), multiplicities.end(), 0);
}

} // namespace

ListingOffer listingOffer(const KindCase &asked)
{
    const KindCase wanted = asTheWindowListsIt(asked);
    ListingOffer offer;
    offer.elementsBeyondWindow = wanted.n > MaxElements;
    const int n = std::min(wanted.n, MaxElements);
    offer.classMaximum = windowClassMaximum(wanted.kind, n);
    // The permutations' class follows n down; it is not a limit of its own.
    offer.classBeyondWindow = !isPermutations(wanted.kind) && wanted.k > offer.classMaximum;
    offer.listed = {wanted.kind, n, isPermutations(wanted.kind) ? n : std::min(wanted.k, offer.classMaximum)};
    offer.asAsked = !offer.elementsBeyondWindow && !offer.classBeyondWindow;
    return offer;
}

std::optional<AnagramOffer> anagramOffer(std::span<const int> multiplicities)
{
    std::vector<int> listed(multiplicities.begin(), multiplicities.end());
    if (total(listed) < MinMultisetSize)
        return std::nullopt;
    if (int(listed.size()) > MaxMultisetSize)
        listed.resize(MaxMultisetSize);
    while (total(listed) > MaxMultisetSize)
        --*std::max_element(listed.begin(), listed.end());
    return AnagramOffer{listed, listed.size() == multiplicities.size()
                                    && std::equal(listed.begin(), listed.end(), multiplicities.begin())};
}

} // namespace Guide
