#pragma once
// Modara's own name, notices and default title, for the framework to show.
#include "ref/identity.h"

namespace modara {

inline constexpr ref::ProductIdentity kModaraIdentity{
    "Modara",
    "A music-theory reference for scales, chords and songs",
    "1.0",
    "27-Apr-1992",
    "Modara Software, 1990-1992",
    " Modara: scales, chords, riffs and songs in every key",
};

}  // namespace modara
