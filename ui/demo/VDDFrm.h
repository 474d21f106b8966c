// A window that hosts the picture viewer over its whole client area, at every
// size. Nothing in the program opens it.
#pragma once

#include <QDialog>

class ImagesUC;

class VDDFrm : public QDialog {
    Q_OBJECT

public:
    explicit VDDFrm(QWidget *parent = nullptr);

    Q_INVOKABLE void DisableUI();
    ImagesUC *Viewer() const { return imagesUC_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImagesUC *imagesUC_;
};
