// An invisible text measurer: the width a text takes in a font, in twips, as the
// grid's editing code asks for it.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>

class TextWidthCtl : public QWidget {
    Q_OBJECT
public:
    explicit TextWidthCtl(QWidget *parent = nullptr);
    void SetFont(const QFont &font) { mFont = font; }
    QFont Font() const { return mFont; }
    int32_t TextWidth(const QString &text) const;

private:
    QFont mFont;
};
