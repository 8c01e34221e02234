/*
 * Declares plain records for a campaign's text, video and image tips, each holding a source text
 * or name and a list of translations by language. Every record has a `Members` template that hands
 * its fields, each under a fixed key, to whatever visitor it is given.
 */
#pragma once

#include <QString>

#include <vector>

// A campaign's tips. They are stored with it, but no screen shows them.

namespace skyvale {

struct TextTranslation {
    QString language;
    QString text;

    // The visitor gets the fields themselves, not copies, so it can read or fill them.
    void Members(auto& member)
    {
        member("language", language);
        member("text", text);
    }
};

using TextTipsTranslations = TextTranslation;

struct TextTipsUpdateData {
    QString text;
    std::vector<TextTipsTranslations> translations;

    void Members(auto& member)
    {
        member("text", text);
        // The list is handed over whole; going into its elements is the visitor's job.
        member("translations", translations);
    }
};

struct VideoTipsTranslations {
    QString language;
    QString video;

    void Members(auto& member)
    {
        member("language", language);
        member("video", video);
    }
};

struct VideoTipsUpdateData {
    QString name;
    std::vector<VideoTipsTranslations> translations;

    void Members(auto& member)
    {
        member("name", name);
        member("translations", translations);
    }
};

struct ImageTipsTranslations {
    QString language;
    QString image;

    void Members(auto& member)
    {
        member("language", language);
        member("image", image);
    }
};

struct ImageTipsUpdateData {
    QString name;
    std::vector<ImageTipsTranslations> translations;

    void Members(auto& member)
    {
        member("name", name);
        member("translations", translations);
    }
};

} // namespace skyvale
