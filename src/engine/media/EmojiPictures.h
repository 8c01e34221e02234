#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <list>

namespace skyvale {

/// Emoji as the colour font draws them, each cluster whole. The colour font's letters are pictures, which the shaper
/// would unpack and measure again in every layout, so each emoji is measured once for each size and pictured once for
/// each size and pixel density; a text holds its room with a stand-in and lays the picture over it. What is kept is
/// kept for the fonts of the time: once they change, each emoji is measured and pictured anew.
class EmojiPictures {
public:
    struct Measure {
        double width = 0;
        double ascent = 0;
        /// What widens the stand-in to the emoji's width.
        double spacing = 0;
    };

    /// The pictures and measures of this thread.
    static EmojiPictures& Here();

    Measure MeasureOf(const QString& cluster, int size, bool bold);
    /// At `density` device pixels a unit, with a margin of one unit all round. The least recently drawn pictures are
    /// given up once the pictures hold more than `KeptBytes`.
    const QImage& Picture(const QString& cluster, int size, double density);

    static constexpr qsizetype KeptBytes = 16 << 20;
    qsizetype KeptBytesNow() const { return bytes_; }

private:
    void Refresh();

    struct Kept {
        QString key;
        QImage picture;
    };

    int generation_ = -1;
    QHash<QString, Measure> measured_;
    /// The most recently drawn first.
    std::list<Kept> pictures_;
    QHash<QString, std::list<Kept>::iterator> pictureAt_;
    qsizetype bytes_ = 0;
};

} // namespace skyvale
