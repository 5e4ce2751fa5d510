#pragma once
// A skin as a folder an author edits: each bitmap as a PNG file, and one
// manifest, skin.txt, in the toolkit's text form:
//
//   object Skin: TSeSkinSource
//     SkinName = 'Graphite'            (and SkinVersion, Author,
//     ...                               AuthorEMail, AuthorURL)
//     Bitmaps = <
//       item
//         Name = 'topbar.bmp'          the name bitmap links use
//         FileName = 'topbar.bmp.png'  (none for an empty bitmap, which
//         Transparent = True            gives Width and Height instead)
//         AlphaBlend = False
//       end>
//     Colors = <item Key = 'CaptionNormal' Value = '0x00E8E8E8' end ...>
//     SysColors = <...>                the skin's three tables, every
//     Fonts = <...>                    entry in the order the table has
//     object Form: TSeSkinObject       the object tree, children nested
//       ...
//     end
//   end
//
// A PNG shows a bitmap as it looks: an alpha-blended bitmap keeps its
// alpha; otherwise the key colour of a transparent bitmap is clear and
// every other pixel opaque. A bitmap whose pixels that would change (an
// alpha the picture cannot show) says "Pixels = Stored", and its PNG holds
// the stored pixels as they are. Plain C++ (the PNG files are read and
// written by the caller), so the manifest's reader is fuzzed natively.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skin/skin_source.h"
#include "tools/skin-tool/picture.h"

namespace orva::skintool {

inline constexpr const char* kSkinManifest = "skin.txt";

struct FolderPicture {
    std::string fileName;  // within the folder
    Picture picture;
};

struct SkinFolder {
    std::string manifest;
    std::vector<FolderPicture> pictures;
};

SkinFolder DescribeSkinFolder(TSeSkinSource& source);

// Reads the picture a bitmap's FileName names (a name within the folder,
// checked to have no folder part); throws with the file's name.
using FolderPictureReader = std::function<Picture(const std::string& fileName)>;

// The skin the manifest describes, loaded the way a max-layout skin with
// stored bitmap flags loads. A manifest that is not what DescribeSkinFolder
// writes throws std::runtime_error (EReadError, from the text form or the
// skin's readers) saying what is wrong and where; what readPicture throws
// passes through.
std::unique_ptr<TSeSkinSource> ReadSkinFolder(std::string_view manifest, const FolderPictureReader& readPicture);

}  // namespace orva::skintool
