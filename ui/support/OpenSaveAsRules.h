// What the document Open and Save As dialog decides without a window: the texts
// of each mode, when its OK button may be pressed, how the stored last folder is
// read, and where its controls sit (in twips) for a given client size.
#pragma once

#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

namespace OpenSaveAs {

enum class Mode { Open, SaveAs };

struct Captions {
    QString window;
    QString folderCaption;
    QString okCaption;
    QString templatesCaption;
};
Captions CaptionsOf(Mode mode);

// The heading of the document list for the folder shown.
QString DocLabelText(const QString &folderName);

// Open: a document is selected. Save As: the name, trimmed of blanks, is not empty.
bool IsOkEnabled(Mode mode, bool documentSelected, const QString &name);

// The folder id kept as "LastFolderID": a numeric text rounded to a 32-bit
// whole number; anything else (empty, not a number, out of range) is none.
std::optional<int32_t> LastFolderIdFromSetting(const QString &text);

// The client area as designed, in twips; the window is never made smaller.
constexpr int kDesignWidth = 7620;
constexpr int kDesignHeight = 4050;

struct ControlPlace {
    QString name;
    QRect twips;
    friend bool operator==(const ControlPlace &, const ControlPlace &) = default;
};
// Every control's place for a client area of that size: the folder tree grows
// down, the document list grows right and down, the name box widens, and the
// name row and buttons keep their distance from the bottom and right edges.
QVector<ControlPlace> ControlPlaces(int clientWidthTwips, int clientHeightTwips);

} // namespace OpenSaveAs
