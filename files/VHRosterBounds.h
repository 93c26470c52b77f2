#pragma once

#include <cstddef>

// How much a roster file or link may ask the program to build. Files and links come from other players:
// every combat group costs memory, and every chosen option work in the rebuilds of its group, so a small
// hostile text could keep the program busy for minutes. The bounds stand far above real rosters (the
// groups of the bundled data take fewer than 30 options even with every option chosen once; a rule set
// offers a handful of extensions and tags, a roster takes a few of them) and are checked before anything
// is built. Both readers apply the same ones, and the link of any roster within them is one its reader
// accepts.
struct VHRosterBounds {
    static constexpr std::size_t kMaxCombatGroups = 250;
    // Group options and unit options of one combat group together.
    static constexpr std::size_t kMaxOptionsPerGroup = 256;
    // Of the whole roster.
    static constexpr std::size_t kMaxOptions = 4000;
    // Distinct tags and extensions of a roster, and the bytes of one tag or extension name.
    static constexpr std::size_t kMaxTags = 16;
    static constexpr std::size_t kMaxExtensions = 32;
    static constexpr std::size_t kMaxNameBytes = 48;
    static constexpr int kMaxTVLimit = 1000000;

    // A roster file within the bounds above is well under 1 MiB even with long names; reading one costs
    // about 18 bytes of memory per byte of file.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // A link text, as pasted (its URL form percent-encoded).
    static constexpr std::size_t kMaxLinkBytes = 68 * 1024;
    // Items of a link other than those of its combat groups (cg, cgv, cgac, cgo, u and o), which the
    // bounds of groups and options limit.
    static constexpr std::size_t kMaxLinkRosterItems = 4000;
    static constexpr std::size_t kMaxLinkItems = kMaxLinkRosterItems + 3 * kMaxCombatGroups + 2 * kMaxOptions;

    // The longest link the program writes for a roster within the bounds, in its URL form: a name written
    // as it is ("a" and "t" items) takes at most 6 bytes per byte once quoted and percent-encoded, a short
    // hash id at most 4 bytes, a unit position at most 4 digits.
    static constexpr std::size_t kLongestName = 6 * kMaxNameBytes + 8;
    static constexpr std::size_t kLongestWrittenLink =
        32 /* "vornhald://roster$rs=" and ",e" */ + kLongestName /* a */ + 11 /* tv */ + 14 /* pl */ +
        kMaxExtensions * 8 + kMaxTags * kLongestName + kMaxCombatGroups * 21 + kMaxOptions * (7 + 7);
    static_assert(kLongestWrittenLink <= kMaxLinkBytes, "the link of a roster within the bounds is too long");
};
