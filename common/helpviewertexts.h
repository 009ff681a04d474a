#pragma once

#include <cstdint>

// The help viewer's own words, UTF-8, in Italian, English and French; a
// loaded language gets the English ones. "%1" and "%2" stand for what each
// sentence names.
struct HelpViewerTexts
{
    const char *back;
    const char *forward;
    const char *contents;
    const char *searchField;
    const char *quoted;
    const char *resultsTitle;
    const char *resultsCount;
    const char *noResults;
    const char *missingFile;
    const char *missingTopic;
    const char *unreadableFile;
    const char *largeFile;
    const char *refusedLink;
    const char *flattenedPage;
    const char *shortenedPage;
};

const HelpViewerTexts &helpViewerTexts(std::uint8_t language);
