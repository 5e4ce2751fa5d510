#pragma once
// Snapping a moving skinned form to the edges around it: the edges of the
// screen's work area (or of its parent window) and, when asked, the edges
// of the other skinned forms on the screen.
#include <cstddef>
#include <vector>

#include "bitmap/toolkit_bridge.h"
#include "controls/window_moving.h"

struct TSnapTargets {
  TRect Parent;             // ParentRect of the form: the work area for a top-level form
  std::vector<TRect> Forms;  // the other visible forms with a skinned frame
};

// rect moved so that an edge within gravitation.Size() pixels of a target's
// edge lies on it; unchanged when gravitation is off. A form's shadow (its
// size taken off the right and bottom) does not count as part of it.
//
// An owned form drags along the forms docked to it (DockedForms of its
// bounds before the move): leave those out of targets.Forms.
TRect ApplyGravitation(const TRect& rect, const TTeGravitation& gravitation,
                       const TSnapTargets& targets, int shadowSize = 0);

// The indexes of the forms that touch bounds edge to edge: they share part
// of a side with it.
std::vector<std::size_t> DockedForms(const TRect& bounds, const std::vector<TRect>& forms);
