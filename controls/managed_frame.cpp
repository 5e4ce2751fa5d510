/*
 * Only the outermost THeldSurroundings fills and clears the frame's held surroundings, so nested
 * scopes share one measurement.
 */
#include "controls/managed_frame.h"

TManagedFrame::THeldSurroundings::THeldSurroundings(const TManagedFrame& frame)
    : frame_(frame), outer_(frame.held_surroundings_.has_value()) {
  if (!outer_) frame_.held_surroundings_ = frame_.Surroundings();
}

TManagedFrame::THeldSurroundings::~THeldSurroundings() {
  if (!outer_) frame_.held_surroundings_.reset();
}
