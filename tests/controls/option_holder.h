#pragma once
// A persistent that publishes every option object the way the skinned
// controls and the form do, so the tests read and write them through the
// same dotted paths a form resource uses.
#include "controls/font_options.h"
#include "controls/form_options.h"
#include "controls/window_moving.h"

class TOptionHolder : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TTeFontOptions FontOptions;
  TTeFormOptions FormOptions;
  TTeGravitation Gravitation;
  TTeDragging Dragging;
};
