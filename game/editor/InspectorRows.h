#pragma once

// The properties of each kind of block. The inspector draws them and finds the one under the pointer from these alone.

#include "game/editor/Label.h"
#include "game/editor/LevelEditorInspectorView.h"

#include <span>

// A number that is changed by dragging, one step for every few pixels.
struct DraggedNumber {
    bool LevelEditorInspectorView::*dragging;
    int &(*in)(Block &block, unsigned field);
    int fewestSteps, mostSteps;
    int stepSize = 1;
    bool roundsDown = false; // rather than to the nearest step
};

struct InspectorRow {
    BlockType kind;
    unsigned line; // from 0, below the kind's name
    Label (*describe)(const Block &block, unsigned field);
    // A row has one of these, or neither when it is only a heading.
    void (*click)(Block &block) = nullptr;
    const DraggedNumber *number = nullptr;
    unsigned fieldCount = 1; // more than one make a grid, which takes further lines
};

// From the top down. None for null, and for a kind without properties.
std::span<const InspectorRow> inspectorRowsOf(const Block *block);
