#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace skyvale {

/// A text with its tags taken out and turned into spans.
struct MarkedUpText {
    struct Span {
        int start = 0;
        int length = 0;
        /// Invalid, or 0, where the text's own colour or size holds.
        QColor color;
        int size = 0;
        bool underline = false;
    };

    QString plain;
    std::vector<Span> spans;
    /// For each character of `plain`, its index in the source.
    std::vector<int> sourceIndex;
};

/// Understands <color=#RRGGBB>, <size=N> and <u> with their closing tags, and "&lt;" and "&amp;". Anything else is
/// text. What has size 0 is left out.
MarkedUpText ParseMarkup(const QString& source);

/// Makes a text from outside show exactly as it is inside markup.
QString EscapeMarkup(QString text);

} // namespace skyvale
