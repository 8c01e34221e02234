#include "engine/media/EmojiPictures.h"

#include "engine/media/Fonts.h"

#include <QPainter>

#include <cmath>

namespace skyvale {

EmojiPictures& EmojiPictures::Here()
{
    thread_local EmojiPictures emojis;
    emojis.Refresh();
    return emojis;
}

void EmojiPictures::Refresh()
{
    if (generation_ == Fonts::Generation())
        return;
    generation_ = Fonts::Generation();
    measured_.clear();
    pictures_.clear();
    pictureAt_.clear();
    bytes_ = 0;
}

EmojiPictures::Measure EmojiPictures::MeasureOf(const QString& cluster, int size, bool bold)
{
    const QString key = cluster + QChar(bold ? u'b' : u'r') + QString::number(size);
    if (const auto found = measured_.constFind(key); found != measured_.cend())
        return *found;
    const Fonts::OneLine alone(cluster, Fonts::ForEmoji(size));
    Measure emoji{.width = alone.line.horizontalAdvance(), .ascent = alone.line.ascent()};
    const QFont text = Fonts::Unhinted({"Noto Sans"}, size, bold);
    const double standIn = Fonts::OneLine(cluster, text, Fonts::StandIn()).line.horizontalAdvance();
    // The spacing widens each of the stand-in's clusters, of which the shaper may count more than one.
    const double clusters = Fonts::OneLine(cluster, text, Fonts::StandIn(1)).line.horizontalAdvance() - standIn;
    emoji.spacing = clusters > 0 ? (emoji.width - standIn) / clusters : 0;
    return *measured_.insert(key, emoji);
}

const QImage& EmojiPictures::Picture(const QString& cluster, int size, double density)
{
    const QString key = cluster + u'@' + QString::number(size) + u'x' + QString::number(density);
    if (const auto found = pictureAt_.constFind(key); found != pictureAt_.cend()) {
        // Splicing moves the entry to the front without copying it, and the iterators in
        // `pictureAt_` stay valid.
        pictures_.splice(pictures_.begin(), pictures_, *found);
        return pictures_.front().picture;
    }
    const Fonts::OneLine alone(cluster, Fonts::ForEmoji(size));
    QImage picture(int(std::ceil((alone.line.horizontalAdvance() + 2) * density)),
                   int(std::ceil((alone.line.height() + 2) * density)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(density, density);
        alone.layout.draw(&painter, {1, 1});
    }
    bytes_ += picture.sizeInBytes();
    pictures_.push_front({key, std::move(picture)});
    pictureAt_.insert(key, pictures_.begin());
    // The picture just made stays, however large it is.
    while (bytes_ > KeptBytes && pictures_.size() > 1) {
        // The key lives in the entry itself, so the index lets go of it before the entry is
        // destroyed.
        bytes_ -= pictures_.back().picture.sizeInBytes();
        pictureAt_.remove(pictures_.back().key);
        pictures_.pop_back();
    }
    return pictures_.front().picture;
}

} // namespace skyvale
