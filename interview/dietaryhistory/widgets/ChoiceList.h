// The one-column list the interview's questions offer their choices in: each
// row one choice, all rows as tall as row 0, no frame and no scroll bars where
// the host makes it tall enough. A row the user clicks, also the current one
// again, or moves to with the keys is announced once as Chosen; rows the
// program selects are not.
#pragma once

#include <QListWidget>
#include <QStringList>

class ChoiceList : public QListWidget {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget *parent = nullptr);

    // Replaces the rows by the captions, none current.
    void setChoices(const QStringList &captions);
    // Makes the row current (-1 for none) without announcing it.
    void showChoice(int row);
    // The height of row 0 in pixels (also with no row).
    int rowHeight() const;

signals:
    void Chosen(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int rowAtPress_ = -2;
    int showing_ = 0;
};
