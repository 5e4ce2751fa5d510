/*
 * Converts a record between its stored form, where child objects sit as encoded bytes inside a
 * binary "Objects" property, and a nested form, where they are records in Children. Nest and
 * Flatten recurse once per level, and each checks the depth against kMaxNesting. Cursor walks the
 * Objects bytes as little-endian words and length-prefixed blocks. Both directions work on copies
 * and return new records.
 */
#include "tools/skin-tool/object_tree_text.h"

#include <algorithm>
#include <string>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"

namespace orva::skintool {

namespace {

constexpr const char* kObjects = "Objects";
// The child count word's mark: binary records follow (class, size, stream).
constexpr std::uint32_t kBinaryMark = 0x000F0000;

// Reads forward through a byte span; every read is bounds-checked and throws EReadError instead of
// passing the end.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint32_t Word() {
        const auto b = Take(4);
        return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
    }
    std::span<const std::uint8_t> Block() {
        const std::uint32_t size = Word();
        // Sizes above 0x7FFFFFFF would be negative as a signed 32-bit length, so they are refused
        // before Take.
        if (size > 0x7FFFFFFFu) throw EReadError("A negative length in the children of a skin object");
        return Take(size);
    }

private:
    std::span<const std::uint8_t> Take(std::size_t n) {
        // Written as a subtraction from the remaining size, so a huge n cannot overflow at_ + n;
        // at_ never exceeds the span's size.
        if (n > bytes_.size() - at_) throw EReadError("The children of a skin object end early");
        const auto part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::string Text(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

void Put32(TBytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void CheckDepth(int depth) {
    if (depth > kMaxNesting) throw EReadError("Skin objects nested deeper than " + std::to_string(kMaxNesting) + " levels");
}

TObjectRecord Nest(const TObjectRecord& flat, int depth) {
    CheckDepth(depth);
    TObjectRecord nested = flat;
    const auto objects = std::find_if(nested.Properties.begin(), nested.Properties.end(),
                                      [](const TPropertyRecord& p) { return p.Name == kObjects; });
    // With no Objects property, or one that is not binary, the copy is returned unchanged.
    if (objects == nested.Properties.end() || objects->Value.Type() != TValueType::Binary) return nested;
    Cursor cursor(objects->Value.AsBinary());
    const std::uint32_t word = cursor.Word();
    const bool binary = (word & kBinaryMark) == kBinaryMark;
    // Clearing the mark bits gives the count, so 0x000F0003 means three binary records. Without
    // the mark, the word itself is the count and each stream is parsed as text form.
    const std::uint32_t count = binary ? word & 0xFFF0FFFFu : word;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string className = Text(cursor.Block());
        const auto stream = cursor.Block();
        TObjectRecord child = binary ? ReadObjectBinary(stream) : TextToObject(Text(stream));
        child.ClassName = className;  // the stored class decides what is made
        nested.Children.push_back(Nest(child, depth + 1));
    }
    // The erase comes only after every child has been parsed, and the iterator is still valid
    // because nothing was added to Properties in the meantime.
    nested.Properties.erase(objects);
    return nested;
}

TObjectRecord Flatten(const TObjectRecord& nested, int depth) {
    CheckDepth(depth);
    TObjectRecord flat = nested;
    flat.Children.clear();
    const bool hasObjects = std::any_of(flat.Properties.begin(), flat.Properties.end(),
                                        [](const TPropertyRecord& p) { return p.Name == kObjects; });
    if (hasObjects && !nested.Children.empty())
        throw EReadError("Object \"" + nested.Name + "\" has both an Objects value and child objects");
    // When there are no child records, an existing Objects value is kept as it is.
    if (hasObjects) return flat;
    TBytes children;
    // The binary mark is always set, and Objects is appended even when there are no children, so
    // an empty list writes the single word 0x000F0000.
    Put32(children, static_cast<std::uint32_t>(nested.Children.size()) | kBinaryMark);
    for (const TObjectRecord& child : nested.Children) {
        const TBytes stream = WriteObjectBinary(Flatten(child, depth + 1));
        Put32(children, static_cast<std::uint32_t>(child.ClassName.size()));
        children.insert(children.end(), child.ClassName.begin(), child.ClassName.end());
        Put32(children, static_cast<std::uint32_t>(stream.size()));
        children.insert(children.end(), stream.begin(), stream.end());
    }
    flat.Properties.push_back({kObjects, TValue::Binary(std::move(children))});
    return flat;
}

}  // namespace

TObjectRecord NestChildren(const TObjectRecord& flat) { return Nest(flat, 0); }

TObjectRecord FlattenChildren(const TObjectRecord& nested) { return Flatten(nested, 0); }

}  // namespace orva::skintool
