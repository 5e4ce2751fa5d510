#pragma once
// The two layouts of a skin's content: the basic one of the uncompressed,
// compressed and ultra-compressed filters (objects in the toolkit's text
// form), and the max one (objects as binary property streams, bitmaps with
// their flags).
enum class TSkinContentLayout { Basic, Max };
