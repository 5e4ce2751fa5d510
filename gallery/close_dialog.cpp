/*
 * Registers the close dialog's class by name, derived from TForm.
 */
#include "gallery/close_dialog.h"

#include "toolkit/core/class_builder.h"

const TClassInfo& TCloseDialog::StaticClass() {
  static const TClassInfo info = DeclareClass<TCloseDialog, TForm>("TCloseDialog");
  return info;
}
