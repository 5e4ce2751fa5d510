#pragma once
// A skin object's tree as one record of the toolkit's text form, for people
// to read and edit: children are nested "object ... end" blocks instead of
// the binary records inside the "Objects" property that skin content
// stores. Plain record work, no skin objects: the skin's own reader makes
// the objects from the flat records.
#include <span>

#include "toolkit/core/value.h"

namespace orva::skintool {

// A record as a skin object's property stream holds it (its children in
// "Objects"), with every child moved out of "Objects" into Children, at
// every depth. Damaged "Objects" bytes throw EReadError.
TObjectRecord NestChildren(const TObjectRecord& flat);
// The other way: Children go into an "Objects" property appended last, as a
// skin object writes it (child count word with the binary mark, then each
// child's class name, size and property stream). A record that has both an
// "Objects" property and child records is refused with EReadError.
TObjectRecord FlattenChildren(const TObjectRecord& nested);

}  // namespace orva::skintool
