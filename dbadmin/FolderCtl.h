// A folder path in a text box with a "..." button at its right end that opens
// the folder picker. The box takes any text; the host decides what to do with it.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

class FolderCtl : public QWidget {
    Q_OBJECT

public:
    explicit FolderCtl(QWidget *parent = nullptr);

    // The box's text exactly as typed or set.
    QString path() const;
    void setPath(const QString &path);
    Q_INVOKABLE void DisableUI();

    QLineEdit *mPath() const { return path_; }
    QPushButton *BrowseCmd() const { return browse_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void arrangeControls();
    void browse();

    QLineEdit *path_;
    QPushButton *browse_;
};
