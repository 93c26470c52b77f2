#pragma once

// The forum texts a roster exports to, numbered as the forum export has always numbered them (codes 5 and
// 6 were never given out, and any code that names no format gives the empty text).
enum class ForumFormat : int {
    PlainText = 0,
    // BBCode for the publisher's forum, compact and full.
    ForumCompact = 1,
    ForumFull = 2,
    // The roster link inside a forum BBCode link.
    LinkBBCode = 3,
    // BBCode for a generic phpBB forum.
    GenericPhpBB = 4,
    // The roster link as a "vornhald://" URL.
    LinkUrl = 7,
};
