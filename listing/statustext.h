#pragma once

#include <string>
#include <string_view>

// What the status panel says when a listing had to stop before its end, in
// UTF-8: "the first 104 permutations", or in French, where the number comes
// first, "les 104 premières permutations".
std::string ShownCountText(bool french, std::string_view leadIn, std::string_view plural, int shownCount);
