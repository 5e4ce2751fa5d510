#pragma once
// Everything a draw could change in a tree of skin objects, as text: the
// stored properties of every object below the root, and every object's
// run-time fields and own font. Two snapshots are equal exactly when no
// field of the tree differs.
#include <string>

#include "skin/skin_object.h"

std::string SnapshotTree(const TSeSkinObject& root);
