// An invisible measurer: how wide and how high a text is, in twips, in a font
// handed to it. Handing it the font it already has costs almost nothing, and a
// text measured before in the same font is not laid out again, so a grid may
// hand its font over and measure before every cell it draws.
#pragma once

#include "ui/controls/UserControl.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

class TextWidthCtl : public UserControl {
    Q_OBJECT

public:
    explicit TextWidthCtl(QWidget *parent = nullptr);

    float TextWidth(const QString &text) const;
    // One line's height for each line of the text (lines end at CR LF or LF).
    float TextHeight(const QString &text) const;
    // Takes the font's face and size where they differ from the measurer's;
    // bold, italic and the rest are not taken.
    void SetFont(const QFont &font);
    QFont Font() const { return font_; }

protected:
    // The container's font is not followed.
    void AmbientChanged(const QString &propertyName) override { (void)propertyName; }

private:
    QFont font_;
    QFontMetricsF metrics_;
    // Widths in pixels of the texts measured in the current font.
    mutable QHash<QString, qreal> widths_;
};
