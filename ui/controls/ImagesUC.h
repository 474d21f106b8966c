// A picture viewer: the pictures of the user's pictures folder one at a time,
// each fitted into the pane with its proportions kept and centred above a strip
// of two buttons, "<" and ">", that step through them.
#pragma once

#include "ui/controls/UserControl.h"

#include <QImage>
#include <QList>
#include <QPair>

class QLabel;
class QPushButton;

class ImagesUC : public UserControl {
    Q_OBJECT

public:
    explicit ImagesUC(QWidget *parent = nullptr);

    // The folder whose pictures the viewers show; empty means the user's
    // pictures folder. Read when a viewer first loads its pictures.
    static void SetPicturesFolder(const QString &folder);
    static QString PicturesFolder();

    // The most pictures a viewer loads.
    static constexpr int kMaxPictures = 21;

    // The position of the picture shown (0 before the first step).
    int Position() const { return position_; }
    // The full path of the picture shown; empty while the placeholder shows.
    QString ShownPath() const;

protected:
    // The container's font and colours are not followed.
    void AmbientChanged(const QString &) override {}
    void Layout() override;

private:
    void step(int delta);
    void loadPictures();
    void showPicture(int position);

    QLabel *currentPicture_;
    QLabel *picture2_;
    QWidget *thumbnails_;
    QWidget *controlFrame_;
    QPushButton *command1_;
    QPushButton *command2_;

    int position_ = 0;
    bool loaded_ = false;
    int shown_ = -1;
    // Full path and picture, in the folder's order.
    QList<QPair<QString, QImage>> pictures_;
};
