// The file dialog of the tree's Save: its title, proposed name, filter and
// flags, shown for saving. Tests install a script that answers in its place.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace IngredientTree {

class TreeSaveFileDialog {
public:
    enum : int32_t { HideReadOnly = 0x4 };

    QString DialogTitle;
    // "Description|pattern|..." by pairs.
    QString Filter;
    int32_t Flags = 0;
    // In: the proposed name; out: the chosen path, "" when cancelled.
    QString FileName;

    // Shows the dialog; FileName holds the answer afterwards. A name typed
    // without an extension takes the chosen filter's.
    void ShowSave(QWidget *owner);

    // What shows the dialog: (its settings, owner) -> the chosen path, "" for a cancel.
    using Runner = std::function<QString(const TreeSaveFileDialog &dialog, QWidget *owner)>;
    // Installs a runner (empty restores the real dialog) and returns the previous one.
    static Runner SetRunner(Runner runner);
};

} // namespace IngredientTree
