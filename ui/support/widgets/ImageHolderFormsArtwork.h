// The toolbar pictures the image holder forms carry, drawn by code: one small
// glyph for each button key (arrows for Back and Next, a page for New, a folder
// for Open ...), in a normal, a greyed (disabled) and a brightened (hot) version.
#pragma once

#include <QImage>
#include <QString>

namespace HolderArtwork {

enum class PictureState { Normal, Disabled, Hot };

// The glyph of the key (any case; an unknown or empty key gets a plain diamond)
// drawn glyphSize pixels square into the top-left corner of a canvas-sized
// picture. Images with an alpha channel have a transparent ground; the others a
// magenta one, the colour of their top-left pixel, which the glyphs never use.
QImage ToolbarPicture(const QString &key, PictureState state, int glyphSize, int canvas, QImage::Format format);

} // namespace HolderArtwork
