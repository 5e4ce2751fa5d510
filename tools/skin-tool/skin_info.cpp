/*
 * Writes the "info" report: the theme item and filter lines, the skin's header strings, the bitmap
 * list, then every top-level object with its subtree, depth first. Each object's properties come
 * from its own saved text form, filtered line by line. Its Objects value is dropped there, so each
 * child is shown only once, as an entry of its own below its parent.
 */
#include "tools/skin-tool/skin_info.h"

#include <sstream>
#include <string>

#include "skin/property_stream.h"

namespace orva::skintool {

namespace {

const char* YesNo(bool b) { return b ? "yes" : "no"; }

// The list is numbered from 1 for readers while the loop index stays zero-based for GetImage; the
// third bitmap prints as "  3. ".
void WriteBitmaps(std::ostream& out, const TteBitmapList& bitmaps) {
    out << "bitmaps: " << bitmaps.Count() << '\n';
    for (int i = 0; i < bitmaps.Count(); ++i) {
        const TteBitmap& b = *bitmaps.GetImage(i);
        out << "  " << i + 1 << ". \"" << b.Name << "\" " << b.Width() << 'x' << b.Height()
            << " transparent=" << YesNo(b.Transparent) << " alphablend=" << YesNo(b.AlphaBlend) << '\n';
    }
}

// The object's own properties in the text form of its property stream: the
// lines between its "object" line and its "end", without the "Objects"
// value, whose children are listed as objects of their own.
void WriteProperties(std::ostream& out, const TSeSkinObject& object, const std::string& indent) {
    std::istringstream text(SaveSkinObjectText(object));
    std::string line;
    std::getline(text, line);  // "object Name: Class"
    // True while inside an Objects value that spans several lines; such a value ends at the first
    // line whose last character is '}'.
    bool inChildren = false;
    while (std::getline(text, line)) {
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const std::string body = line.substr(first);
        if (inChildren) {
            // Blank lines were skipped above, so body is never empty and back() has a character to
            // read.
            inChildren = body.back() != '}';
            continue;
        }
        if (body.rfind("Objects = {", 0) == 0) {
            inChildren = body.back() != '}';
            continue;
        }
        // The first "end" outside the Objects value closes this object, so any later lines are
        // never read.
        if (body == "end") break;
        out << indent << body << '\n';
    }
}

void WriteObject(std::ostream& out, const TSeSkinObject& object, int depth) {
    // Depth 0 indents by 2 spaces and depth 1 by 4; property lines get a further "  | " so they
    // sit under their object's line.
    const std::string indent(static_cast<std::size_t>(depth) * 2 + 2, ' ');
    out << indent << object.Name() << ": " << object.ClassInfo().Name << " (" << object.Count() << " children)\n";
    WriteProperties(out, object, indent + "  | ");
    for (int i = 0; i < object.Count(); ++i) WriteObject(out, *object.Child(i), depth + 1);
}

}  // namespace

void WriteSkinInfo(std::ostream& out, const LoadedSkin& skin) {
    TSeSkinSource& source = *skin.source;
    if (skin.themeItem) out << "theme item: \"" << *skin.themeItem << "\"\n";
    out << "filter: " << skin.filter->GetFilterName() << " (" << skin.filter->Info().Name << ", ."
        << skin.filter->GetFileExtension() << (skin.signature ? "" : ", read without a signature") << ")\n";
    out << "name: \"" << source.SkinName << "\"\n"
        << "version: \"" << source.SkinVersion << "\"\n"
        << "author: \"" << source.Author << "\"\n"
        << "e-mail: \"" << source.AuthorEMail << "\"\n"
        << "url: \"" << source.AuthorURL << "\"\n";
    WriteBitmaps(out, source.Bitmaps());
    out << "objects: " << source.GetCount() << '\n';
    for (int i = 0; i < source.GetCount(); ++i) WriteObject(out, *source.GetObject(i), 0);
}

}  // namespace orva::skintool
