// Where the tree's two hosts differ: the control below the keyword grid and the
// stand-alone tree window of the database utilities. The load and the rework
// operations read these rules; the hosts read the layout ones.
#pragma once

#include <cstdint>

struct FDDTreeHostRules {
    // Which children of a node make bubble leaves group it: more than one plain
    // leaf, or a plain leaf beside more than one child that has children.
    enum class BubbleTrigger { PlainLeaves, PlainLeafAmongSubtrees };
    // Whose texts a group joins: the plain leaves, or every child without
    // children (groups included).
    enum class GroupJoin { PlainLeaves, AllChildless };

    // The tree view's indentation in twips; -1 keeps the view's own.
    int32_t indentation = -1;
    // New term nodes: expanded at level 1 and collapsed below, or the reverse.
    bool expandLevel1 = false;
    BubbleTrigger bubbleTrigger = BubbleTrigger::PlainLeaves;
    GroupJoin groupJoin = GroupJoin::PlainLeaves;
    // Whether merged texts keep the braces of the texts they join.
    bool keepInnerBraces = false;
    // The tree's top in the host, in twips (the window's buttons sit above it).
    int32_t treeTopTwips = 0;
    // Whether a load ends with merge nodes (after bubble leaves).
    bool mergeAfterLoad = false;
    // Whether the five command buttons are shown.
    bool commandsVisible = false;

    // The names under one base keyword, below the keyword grid.
    static FDDTreeHostRules Control();
    // Every name of the database, with the commands as buttons.
    static FDDTreeHostRules Window();
};
