// The graph modes: the reference kind a nutrient graph measures the document
// against, keyed by a short text the hosts pass ("RDI", "PMS"...), matched
// without regard to case, each with the caption shown above its graph; and the
// tab sets of the graphs windows, which are lists of these keys.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace GraphModes {

// The caption of the first mode whose key matches (case ignored); found is false
// and the caption empty for any other key.
QString Caption(const QString &key, bool *found = nullptr);
bool IsKnown(const QString &key);
// The caption for the key a host sets as the graph's mode; any other key is a
// fatal report "CXG872873" and gives found false (the caption shown stays).
QString CheckedCaption(const QString &key, bool *found = nullptr);
// Two keys name the same mode when they match without regard to case.
bool Same(const QString &a, const QString &b);
// The modes whose axis always ends at 100 %, and the one mode a pie suits.
bool IsPMS(const QString &key);
bool IsPFCA(const QString &key);
// Every key of the mode table in its order ("RDI", "PFCA", ... "UL").
QStringList Keys();

// One tab of the graphs window: its key (a mode key) and its caption.
struct Tab {
    QString key;
    QString caption;
};
// The tabs for a document type: 1 (recipe or food product) "PFCA" and "PMS";
// 2 (food record, also used when no document is open) the ten reference tabs.
// Any other type has no tab set (empty).
std::vector<Tab> TabSet(int docType);

// The graph kinds of the alternative graphs window, in the order of its list
// and of its graphs: "EAR", "AI", "UL", "RDI", "SDTMin", "SDTMax", "MinGoal",
// "MaxGoal".
QStringList AlternativeWindowKeys();

} // namespace GraphModes
