// A multi-line text pane that shows one text property of the open document. A
// document control on the same form finds it by its DataSource, hands itself to
// Update to load the text and again to store it, and asks Dirty and Dirty2
// whether the user changed it since. Line breaks go in and out as CR LF pairs.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>
#include <cstdint>

class QPlainTextEdit;

class CxTextBox : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty2 READ Dirty2)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(int DataProperty READ DataProperty WRITE setDataProperty)

public:
    // The document control calls Update by name with itself typed as its own
    // class, which lives above these controls. The box needs only its object
    // side, so inside the box the name stands for QObject: calls by name match
    // the document control's signature, and typed callers convert as usual.
    using DocumentControl = QObject;

    explicit CxTextBox(QWidget *parent = nullptr);

    // The text with every line break as CR LF.
    QString Text() const;
    void setText(const QString &value);
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &value) { dataSource_ = value; }
    bool Dirty2() const { return dirty_; }
    bool Dirty() const { return dirty_; }
    void setDirty(bool value) { dirty_ = value; }
    // The document property key of an index: 0 "Description", 1 "Notes", 2 "Method".
    Q_INVOKABLE QString PropName(int16_t index) const;
    // Loads the text from the document control's DataProperty under the box's
    // key, or with save stores it there; either way the box ends clean. Force
    // is accepted and plays no part: the box has no edit to commit.
    Q_INVOKABLE void Update(DocumentControl *doc, bool save = false, bool force = false);
    // Which document property the box shows (see PropName).
    int32_t DataProperty() const { return dataProperty_; }
    void setDataProperty(int32_t value) { dataProperty_ = value; }

    QPlainTextEdit *Editor() const { return edit_; }

signals:
    // The editor's own events, raised as they reach it; setting a key code or
    // character to 0 keeps the key from the editor.
    void Click();
    void DblClick();
    void KeyDown(int &KeyCode, int &Shift);
    void KeyPress(int &KeyAscii);
    void KeyUp(int &KeyCode, int &Shift);
    // Button 1 left, 2 right, 4 middle (MouseMove: the buttons held); X and Y
    // in twips from the box's top left corner.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the event has been used up by a host's cancel.
    bool relayKey(QEvent *event);
    void relayMouse(QObject *watched, QEvent *event);

    QPlainTextEdit *edit_ = nullptr;
    QString dataSource_;
    int32_t dataProperty_ = 1;
    bool dirty_ = false;
};
